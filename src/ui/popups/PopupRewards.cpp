/*
 * Plays rewards into a table one at a time, then offers the bonus rewards for a video. Init stores
 * both lists and restarts IEReveal, which brings up the buttons only at its end. ClaimBonus,
 * handed to the video offer, collects the bonus and has IEMoveBonusViews bring its views over to
 * the main ones. OnDisable empties both lists.
 */
#include "ui/popups/PopupRewards.h"

#include "data/economy/LogicAPI.h"
#include "engine/canvas/RectTransform.h"
#include "framework/scene/ItemLists.h"
#include "ui/layout/TableAlignmentUI.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/items/RewardView.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupRewards);

namespace {

// Seconds from one view to the next.
constexpr float kRevealStep = 0.1f;
constexpr float kBonusStep = 0.15f;

}  // namespace

void PopupRewards::Describe(Fields<PopupRewards>& fields) {
    fields.Base<PanelController>();
    fields.Add("m_RewardViews", &PopupRewards::m_RewardViews);
    fields.Add("m_BtnClaim", &PopupRewards::m_BtnClaim);
    fields.Add("m_BtnClaimBonus", &PopupRewards::m_BtnClaimBonus);
    fields.Add("m_TableAlignment", &PopupRewards::m_TableAlignment);
    fields.Add("m_Content", &PopupRewards::m_Content);
    fields.Add("m_BonusRewardsContainer", &PopupRewards::m_BonusRewardsContainer);
}

void PopupRewards::OnValidate() {
    PanelController::OnValidate();
    // Only an empty list is filled, so views that were assigned by hand stay as they are.
    if (m_RewardViews.empty()) m_RewardViews = Owner().GetComponentsInChildren<RewardView>();
}

void PopupRewards::OnStart() {
    m_BtnClaim->onClick.Add(this, &PopupRewards::BtnClaim);
    m_BtnClaimBonus->onClick.Add(this, &PopupRewards::BtnClaimBonus_Pressed);
}

void PopupRewards::OnDisable() {
    PanelController::OnDisable();
    m_Rewards.clear();
    m_BonusRewards.clear();
}

void PopupRewards::Init(RewardList rewards, RewardList bonusRewards) {
    Lock(true);
    m_Rewards = std::move(rewards);
    m_BonusRewards = std::move(bonusRewards);
    ComponentExtension::Free(m_RewardViews);
    // A reveal or a bonus move from an earlier Init would otherwise go on working with the views
    // that were just freed.
    StopAllRoutines();
    StartRoutine(IEReveal());
}

Routine PopupRewards::IEReveal() {
    const Ref<SceneObject> bonusOffer = m_BtnClaimBonus->Owner().Parent();
    m_BtnClaim->Owner().SetActive(false);
    bonusOffer->SetActive(false);
    m_BonusRewardsView.clear();

    // A copy, because Init or OnDisable can change m_Rewards during the waits.
    for (const RewardInfo& reward : RewardList(m_Rewards)) {
        co_await Seconds(kRevealStep);
        const Ref<RewardView> view = ComponentExtension::Obtain(m_RewardViews, m_TableAlignment->Owner());
        view->Init(reward);
        view->Owner().SetActive(true);
        // The table's slide lasts as long as the wait before the next reward, so one view has
        // settled when the next arrives.
        m_TableAlignment->tweenTime = kRevealStep;
        AddToTable(*view);
        PlayRewardSound();
    }
    // Nothing waits inside this loop, so it needs no copy and the bonus views appear together.
    // They are remembered for IEMoveBonusViews.
    for (const RewardInfo& reward : m_BonusRewards) {
        const Ref<RewardView> view = ComponentExtension::Obtain(m_RewardViews, m_BonusRewardsContainer);
        view->Init(reward, true, true);
        view->Owner().SetActive(true);
        m_BonusRewardsView.push_back(view);
        PlayRewardSound();
    }

    m_BtnClaim->Owner().SetActive(true);
    bonusOffer->SetActive(!m_BonusRewards.empty());
    m_BtnClaimBonus->SetEnable(true);
}

void PopupRewards::AddToTable(RewardView& view) {
    const Ref<RectTransform> rect = view.GetComponent<RectTransform>();
    // With anchors and pivot all at the centre, a view's position is the offset of its middle from
    // its parent's middle, whichever container it came from.
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetPivot(Vec2(0.5f));
    m_TableAlignment->AlignByTweener();
}

void PopupRewards::BtnClaim() {
    Lock(false);
    Back();
}

void PopupRewards::BtnClaimBonus_Pressed() {
    HomeCalls::OfferRewardedVideo("rewards_bonus", Bind(this, &PopupRewards::ClaimBonus));
}

void PopupRewards::ClaimBonus() {
    LogicAPI::CollectRewards(m_BonusRewards, true);
    StartRoutine(IEMoveBonusViews());
    // Stays off while the views move, so that the bonus is not claimed twice; IEReveal turns it on
    // again.
    m_BtnClaimBonus->SetEnable(false);
}

Routine PopupRewards::IEMoveBonusViews() {
    for (const Ref<RewardView>& view : List<Ref<RewardView>>(m_BonusRewardsView)) {
        PlayRewardSound();
        view->PlayBonusEffect();
        co_await RealSeconds(kBonusStep);
        view->Owner().SetParent(m_Content);
        AddToTable(*view);
    }
    m_BtnClaimBonus->Owner().Parent()->SetActive(false);
}

}  // namespace BW::UI
