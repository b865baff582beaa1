#pragma once

#include "services/Task.h"

namespace Orvik::Service {

enum class UpdateAvailability { Unknown = 0, NotAvailable = 1, Available = 2 };

struct UpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int versionCode = 0;
};

/// Permission to show the review flow once.
struct ReviewTicket {
    std::string token;
};

/// The store that the game came from: updates and reviews without leaving the game.
class StoreService {
public:
    virtual ~StoreService() = default;

    static StoreService& Get();

    /// The game's own page, for when the review flow fails.
    static void OpenStorePage();

    virtual Shared<Task<UpdateInfo>> RequestUpdateInfo() = 0;

    /// Downloads while the player plays on.
    virtual Shared<TaskState> StartFlexibleUpdate(const UpdateInfo& info) = 0;

    /// Installs what was downloaded, and restarts the game.
    virtual void CompleteUpdate() = 0;

    virtual Shared<Task<ReviewTicket>> RequestReviewFlow() = 0;
    virtual Shared<TaskState> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

}  // namespace Orvik::Service
