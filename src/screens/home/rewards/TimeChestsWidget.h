#pragma once

#include "data/events/ProgressEvents.h"

namespace BW::UI {

class TimeChestView;

/// The three slots of the time-chest queue on the campaign page, empty ones included.
class TimeChestsWidget final : public Component {
public:
    static void Describe(Fields<TimeChestsWidget>& fields);

    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClaimTimeChest(const ClaimTimeChestEvent&) { Init(); }

    /// Item 0 is the template of the others.
    List<Ref<TimeChestView>> m_TimeChestViews;
};

}  // namespace BW::UI
