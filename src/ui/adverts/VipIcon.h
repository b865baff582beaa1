#pragma once

#include "data/events/ProgressEvents.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace BW::UI {

/// Replaces an advert icon with a VIP badge once the player holds the tier that skips that advert.
class VipIcon final : public Component {
public:
    static void Describe(Fields<VipIcon>& fields);

    /// The badge for something that reacts to that tier, or to either for 0. None if the player lacks it.
    static Asset<Sprite> BadgeFor(int tier);

    void Refresh();

    int vip = 2;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(IERefreshOnceLoaded()); }
    void OnDisable() override;

    void OnVipActivated(VipActivatedEvent) { Refresh(); }
    Routine IERefreshOnceLoaded();

    Ref<Image> m_ImgAdsIcon;
};

}  // namespace BW::UI
