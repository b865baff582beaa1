/*
 * Shows one row of the rewards list in a reusable scroll cell and handles its claim buttons. The
 * cell is given an index and enables itself; its next update asks the panel for that row and
 * switches on the header, area or map part that the row fills. A claim goes to the row's data,
 * saves the game, shows the rewards and fills that part again, so the button and marks follow the
 * new state.
 */
#include "screens/home/areas/AreaRewardScrollItem.h"

#include "data/GameData.h"
#include "data/campaign/AreaData.h"
#include "data/campaign/MapData.h"
#include "data/campaign/MapDefinition.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "screens/home/areas/PanelAreaRewards.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "ui/views/items/RewardView.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(AreaRewardScrollItem);

namespace {

/// How a row that is not yet earned shows.
constexpr float kLockedAlpha = 0.5f;

}  // namespace

void AreaRewardScrollItem::RewardsInfo::Describe(Fields<RewardsInfo>& fields) {
    fields.Add("container", &RewardsInfo::container);
    fields.Add("canvasGroup", &RewardsInfo::canvasGroup);
    fields.Add("rewardViews", &RewardsInfo::rewardViews);
    fields.Add("btnClaim", &RewardsInfo::btnClaim);
    fields.Add("completed", &RewardsInfo::completed);
    fields.Add("locked", &RewardsInfo::locked);
    fields.Add("imgFocus", &RewardsInfo::imgFocus);
    fields.Add("txtArea", &RewardsInfo::txtArea);
}

void AreaRewardScrollItem::Describe(Fields<AreaRewardScrollItem>& fields) {
    fields.Add("panel", &AreaRewardScrollItem::panel);
    fields.Add("m_Seperator", &AreaRewardScrollItem::m_Seperator);
    fields.Add("m_TxtSeperator", &AreaRewardScrollItem::m_TxtSeperator);
    fields.Add("m_AreaRewardsInfo", &AreaRewardScrollItem::m_AreaRewardsInfo);
    fields.Add("m_MapRewardsInfo", &AreaRewardScrollItem::m_MapRewardsInfo);
}

// The same index again changes nothing. A negative index leaves the cell without a row: it is
// stored, and the check in OnUpdate then drops a fill that was still pending.
void AreaRewardScrollItem::UpdateContent(int pIndex) {
    if (pIndex == m_Index) return;
    m_Index = pIndex;
    if (m_Index < 0) return;
    // Filled in the next frame, so that a whole list is laid out before any cell reads its row.
    m_Pending = true;
    SetEnabled(true);
}

void AreaRewardScrollItem::OnUpdate() {
    if (std::exchange(m_Pending, false) && m_Index >= 0) Fill();
    // Updates stay off between fills, so a resting cell does no work each frame; UpdateContent
    // turns them on again.
    SetEnabled(false);
}

void AreaRewardScrollItem::Fill() {
    if (!panel) panel = Owner().GetComponentInParent<PanelAreaRewards>();
    const AreaRewardSlot slot = panel->GetAreaReward(m_Index);
    m_Seperator->SetActive(!slot.displayName.empty());
    m_TxtSeperator->SetText(slot.displayName);
    m_AreaRewardsInfo.container->SetActive(static_cast<bool>(slot.areaData));
    m_MapRewardsInfo.container->SetActive(static_cast<bool>(slot.mapData));
    // Set for every kind of row, even to none, so a reused cell lets go of its last row's data and
    // the claim methods return early on a header.
    m_AreaData = slot.areaData;
    m_MapData = slot.mapData;
    if (slot.areaData) Init(slot.areaData);
    if (slot.mapData) Init(slot.mapData, slot.hardMode);
}

void AreaRewardScrollItem::Init(Ref<AreaData> pAreaData) {
    m_AreaData = pAreaData;
    const AreaDefinition& definition = *pAreaData->definition;
    m_AreaRewardsInfo.txtArea->SetText(Format("{0}-{1}", definition.mapId, definition.areaId));
    // This runs again for each new row and after each claim, so the old handler is removed first;
    // otherwise handlers would pile up and one click would run ClaimArea several times.
    m_AreaRewardsInfo.btnClaim->onClick.RemoveAll(this);
    m_AreaRewardsInfo.btnClaim->onClick.Add(this, &AreaRewardScrollItem::ClaimArea);
    FillRewards(m_AreaRewardsInfo, pAreaData->GetRewards(), pAreaData->CanClaimRewards(), pAreaData->Claimed());
}

void AreaRewardScrollItem::Init(Ref<MapData> pMapData, bool pHard) {
    m_MapData = pMapData;
    // Kept for ClaimTop, which has to claim the same difficulty that the button's state was worked
    // out for.
    m_HardMode = pHard;
    m_MapRewardsInfo.btnClaim->onClick.RemoveAll(this);
    m_MapRewardsInfo.btnClaim->onClick.Add(this, &AreaRewardScrollItem::ClaimTop);
    FillRewards(m_MapRewardsInfo, pMapData->Definition()->GetTopRewards(), pMapData->CanClaimTopRewards(pHard),
                pMapData->ClaimedTopRewards(pHard));
}

// With neither flag set the row is locked: half transparent, with the lock shown. A claimable or
// claimed row is fully opaque and has the focus image, but only a claimable one has the button and
// takes input.
void AreaRewardScrollItem::FillRewards(RewardsInfo& info, const RewardList& rewards, bool claimable, bool claimed) {
    const bool open = claimable || claimed;
    info.btnClaim->Owner().SetActive(claimable);
    info.completed->SetActive(claimed);
    info.canvasGroup->SetAlpha(open ? 1 : kLockedAlpha);
    info.canvasGroup->SetInteractable(claimable);
    info.imgFocus->Owner().SetActive(open);
    info.locked->SetActive(!open);

    // The last row's views are released first, then one is obtained for each reward. The list must
    // hold at least item 0, because its parent is where the views go.
    ComponentExtension::Free(info.rewardViews);
    const Ref<SceneObject> parent = info.rewardViews[0]->Owner().Parent();
    for (const RewardInfo& reward : rewards) {
        const Ref<RewardView> view = ComponentExtension::Obtain(info.rewardViews, parent);
        view->Init(reward, open, false);
        view->Owner().SetActive(true);
    }
}

// The container is checked too, because an area part hidden by a header or map row keeps its
// button's own active flag from the row before. A cell waiting for its fill still answers for its
// former row.
bool AreaRewardScrollItem::ShowsClaimableArea() const {
    return Owner().IsActive() && m_AreaRewardsInfo.container->IsActiveSelf() &&
           m_AreaRewardsInfo.btnClaim->Owner().IsActiveSelf();
}

void AreaRewardScrollItem::ClaimArea() {
    if (!m_AreaData) return;
    const std::optional<RewardList> rewards = m_AreaData->ClaimRewards();
    if (!rewards) return;
    // Saving comes before the popup, so the claim does not depend on what happens while the
    // rewards are shown.
    GameData::Instance()->Save();
    ProgressionCalls::Get().showPopupRewards(*rewards);
    Init(m_AreaData);
}

void AreaRewardScrollItem::ClaimTop() {
    if (!m_MapData) return;
    const std::optional<RewardList> rewards = m_MapData->ClaimTopRewards(m_HardMode);
    if (!rewards) return;
    GameData::Instance()->Save();
    ProgressionCalls::Get().showPopupRewards(*rewards);
    Init(m_MapData, m_HardMode);
}

}  // namespace BW::UI
