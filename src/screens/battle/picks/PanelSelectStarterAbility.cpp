/*
 * Deals starter power-ups as cards and adds at most one of them to the hero per opening. Init
 * starts IEShowSelections, which fetches the offers, builds a card for each and uncovers them one
 * after another. A card press asks for a rewarded video, whose success calls SelectAbility; the
 * continue button leaves with nothing. The lock set by Init stands for an open choice, so both
 * ways out release it before Back.
 */
#include "screens/battle/picks/PanelSelectStarterAbility.h"

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/progress/ProgressGroup.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "screens/battle/picks/AbilitySelection.h"
#include "screens/battle/root/GamePanel.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/adverts/AdsHelper.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelSelectStarterAbility);

namespace {

/// Real seconds between two cards of the deal.
constexpr float kDealStep = 0.1f;

bool IsVip3() {
    return GameData::Instance() && GameData::Instance()->ProgressGroup().Vip3();
}

}  // namespace

void PanelSelectStarterAbility::Describe(Fields<PanelSelectStarterAbility>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_SkillViews", &PanelSelectStarterAbility::m_SkillViews);
    fields.Add("m_BtnContinue", &PanelSelectStarterAbility::m_BtnContinue);
}

void PanelSelectStarterAbility::OnStart() {
    m_BtnContinue->onClick.Add(this, &PanelSelectStarterAbility::BtnContinue_Pressed);
}

void PanelSelectStarterAbility::Init(int /*totalChance*/) {
    ShowSelections();
    Lock(true);
}

void PanelSelectStarterAbility::ShowSelections() {
    StartLastingRoutine(IEShowSelections());
}

Routine PanelSelectStarterAbility::IEShowSelections() {
    // Each run of the routine takes its own number. A run that wakes from its wait and finds
    // m_Deal raised stops, since the cards it holds were freed for the newer one.
    const int deal = ++m_Deal;
    ComponentExtension::Free(m_SkillViews);
    const Ref<PlayerController> hero = Battle::Player();
    m_PassiveAbilitiesDef = hero ? hero->GetAvailableStarterPowerUps() : Rows<PassiveAbilityDefinition>{};
    m_BtnContinue->Owner().SetActive(false);

    List<Ref<AbilitySelection>> dealt;
    for (int i = 0; i < m_PassiveAbilitiesDef.Count(); ++i) {
        const Shared<PassiveAbilityDefinition>& offer = m_PassiveAbilitiesDef[i];
        // The hero is not tested here: without one the list of offers is empty and the loop does
        // not run. The index in the press handler is the offer's place in m_PassiveAbilitiesDef.
        const Ref<AbilitySelection> card = AbilitySelection::Deal(m_SkillViews, offer, hero->GetAbilityStack(offer->id),
                                                                  Bind(this, [this, i] { BtnCard_Pressed(i); }));
        card->ContentAnimator()->Owner().SetActive(false);
        dealt.push_back(card);
    }

    // With nothing to offer the way on is there at once.
    if (dealt.empty()) ShowContinue();

    for (int i = 0; i < dealt.Count(); ++i) {
        if (deal != m_Deal) co_return;
        dealt[i]->ContentAnimator()->Owner().SetActive(true);
        dealt[i]->EnableButton(true);
        const bool last = i == dealt.Count() - 1;
        // Of three cards, the third brings up the continue button when its Show calls back; the
        // first two get an empty action. The number is tested again because the callback may come
        // after a newer deal.
        dealt[i]->Show(last ? Bind(this,
                                   [this, deal] {
                                       if (deal == m_Deal) ShowContinue();
                                   })
                            : Action<>{});
        co_await RealSeconds(kDealStep);
    }
}

void PanelSelectStarterAbility::ShowContinue() {
    m_BtnContinue->Owner().SetActive(true);
}

void PanelSelectStarterAbility::BtnCard_Pressed(int skillIndex) {
    if (!AdsHelper::IsRewardedVideoAvailable() && !IsVip3()) {
        if (const Ref<GamePanel> root = GamePanel::Instance())
            root->ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::ADS_UNAVAILABLE));
        return;
    }
    AdsHelper::ShowVideoRewardedAd("select_starter_ability",
                                   Bind(this,
                                        [this, skillIndex](bool success) {
                                            if (success) SelectAbility(skillIndex);
                                        }),
                                   IsVip3());
}

void PanelSelectStarterAbility::SelectAbility(int skillIndex) {
    // One starter power-up a run: a second answer of the advert finds the panel closing.
    if (!m_PassiveAbilitiesDef.HasIndex(skillIndex) || !IsLock()) return;
    const Ref<PlayerController> hero = Battle::Player();
    if (!hero) return;

    hero->AddPowerUp(m_PassiveAbilitiesDef[skillIndex], 1);
    // Inactive cards in m_SkillViews are passed over. The comparison with skillIndex relies on
    // card i showing offer i.
    for (int i = 0; i < m_SkillViews.Count(); ++i) {
        const Ref<AbilitySelection>& card = m_SkillViews[i];
        if (!card->Owner().IsActiveSelf()) continue;
        card->Highlight(i == skillIndex);
        card->EnableButton(false);
        if (i != skillIndex) card->Hide();
    }
    SendEventTracking(skillIndex);
    // Unlocking makes the test of IsLock above fail for later answers, and lets Back close the
    // panel.
    Lock(false);
    Back();
}

void PanelSelectStarterAbility::SendEventTracking(int skillIndex) const {
    // A name such as "Quick Shot" is logged as quick_shot. The index must be valid, which
    // SelectAbility has checked.
    const std::string name = Replace(ToLowerAscii(m_PassiveAbilitiesDef[skillIndex]->name), " ", "_");
    QBackendAnalytics::LogEvent("select_passive_ability", "passive_name", name);
}

void PanelSelectStarterAbility::BtnContinue_Pressed() {
    Lock(false);
    Back();
}

}  // namespace BW::UI
