#pragma once

#include "services/local/LocalBackEnd.h"
#include "services/store/StoreService.h"

namespace Orvik::Service {

/// A desktop copy came from no store: it knows of no update, and cannot take a review.
class LocalStore : public StoreService, public LocalBackEnd {
public:
    Shared<Task<UpdateInfo>> RequestUpdateInfo() override;
    Shared<TaskState> StartFlexibleUpdate(const UpdateInfo&) override { return Refuse<bool>(); }
    void CompleteUpdate() override {}
    Shared<Task<ReviewTicket>> RequestReviewFlow() override { return Refuse<ReviewTicket>(); }
    Shared<TaskState> LaunchReviewFlow(const ReviewTicket&) override { return Refuse<bool>(); }

private:
    template <class Result>
    Shared<Task<Result>> Refuse() {
        const auto task = MakeShared<Task<Result>>();
        Answer([task](bool) { *task = {{.isCompleted = true, .fault = "NotAvailable"}}; });
        return task;
    }
};

}  // namespace Orvik::Service
