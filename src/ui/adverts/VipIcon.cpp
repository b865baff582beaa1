/*
 * Picks a VIP badge from the player's progress and puts it on an icon. The save may load after the
 * icon appears, so the icon refreshes when enabled, again once the save is loaded, and on each
 * VipActivatedEvent it hears while enabled.
 */
#include "ui/adverts/VipIcon.h"

#include "data/GameData.h"
#include "data/progress/ProgressGroup.h"
#include "data/settings/AssetsCollection.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/events/EventDispatcher.h"

namespace BW::UI {

REGISTER_COMPONENT(VipIcon);

namespace {

bool IsSaveLoaded() {
    return GameData::Instance() && GameData::Instance()->Initialized();
}

}  // namespace

void VipIcon::Describe(Fields<VipIcon>& fields) {
    fields.Add("vip", &VipIcon::vip);
    fields.Add("m_ImgAdsIcon", &VipIcon::m_ImgAdsIcon);
}

Asset<Sprite> VipIcon::BadgeFor(int tier) {
    if (!IsSaveLoaded()) return nullptr;
    const ProgressGroup& progress = GameData::Instance()->ProgressGroup();
    const SpritesList& icons = AssetsCollection::Instance().iconCommon;
    // Tier 3 is tested first, so a player with both gets its badge for 0. Asking for 2 still gives
    // the tier 2 badge.
    if (progress.Vip3() && (tier == 0 || tier == 3)) return icons.GetAsset("RuneIcon5_Get_Score_s");
    if (progress.Vip2() && (tier == 0 || tier == 2)) return icons.GetAsset("RuneIcon3_Get_Score_s");
    return nullptr;
}

void VipIcon::OnValidate() {
    if (!m_ImgAdsIcon) m_ImgAdsIcon = GetComponent<Image>();
}

void VipIcon::OnEnable() {
    // Catches up on a tier gained while the icon was disabled and not listening.
    Refresh();
    EventDispatcher::AddListener<VipActivatedEvent>(this, &VipIcon::OnVipActivated);
}

void VipIcon::OnDisable() {
    EventDispatcher::RemoveListener<VipActivatedEvent>(this, &VipIcon::OnVipActivated);
}

Routine VipIcon::IERefreshOnceLoaded() {
    co_await Until(IsSaveLoaded);
    Refresh();
}

void VipIcon::Refresh() {
    // Without a badge the present sprite stays.
    if (const Asset<Sprite> badge = BadgeFor(vip)) m_ImgAdsIcon->SetSprite(badge);
}

}  // namespace BW::UI
