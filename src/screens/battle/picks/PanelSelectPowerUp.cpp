/*
 * Deals power-up offers, gives the hero the one taken and repeats until the level-ups of the
 * opening are used up. Init(int) resets the opening and locks the panel, and ShowSelections starts
 * a routine that chooses the offers, lays out a card for each and slides the cards in one after
 * another. A press ends in SelectAbility, which either deals again or unlocks the panel and closes
 * it through Back. Offers and cards share their indices, and m_Deal lets a routine notice that a
 * newer deal has replaced its own. The counts of free re-deals and of scripted deals live on
 * between openings.
 */
#include "screens/battle/picks/PanelSelectPowerUp.h"

#include "battle/flow/Battle.h"
#include "battle/flow/BattleTutorials.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/config/RemoteConfig.h"
#include "data/ids/TutorialId.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/progress/ProgressGroup.h"
#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "screens/battle/hud/PanelGamePlay.h"
#include "screens/battle/picks/AbilitySelection.h"
#include "screens/battle/root/GamePanel.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/adverts/AdsHelper.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelSelectPowerUp);

namespace {

/// Real seconds between two cards of a deal.
constexpr float kDealStep = 0.1f;

/// Real seconds before the developers' automatic pick.
constexpr float kAutoPickDelay = 1;

/// The power-up that automatic play starts with.
constexpr int kAutoPlayPowerUp = IDs::PA_SKY_BEAM;

/// The campaign maps on which a beginner's offers are scripted, and the first map with re-deals.
constexpr int kFirstScriptedMap = 2;
constexpr int kLastScriptedMap = 3;
constexpr int kFirstReRollMap = 3;

/// Scripted deals of a campaign battle; later ones are as drafted.
constexpr int kLastScriptedDeal = 5;

bool IsVip3() {
    return GameData::Instance() && GameData::Instance()->ProgressGroup().Vip3();
}

// Without game data the level is 0, which counts as a beginner's and lies below the level that
// unlocks re-deals.
int PlayerLevel() {
    return GameData::Instance() ? GameData::Instance()->ProgressGroup().PlayerLevel() : 0;
}

bool IsCampaign(const Battle& battle) {
    return battle.Mode() == BattleMode::Campaign;
}

}  // namespace

void PanelSelectPowerUp::Describe(Fields<PanelSelectPowerUp>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_SkillViews", &PanelSelectPowerUp::m_SkillViews);
    fields.Add("m_BtnReRoll", &PanelSelectPowerUp::m_BtnReRoll);
    fields.Add("m_BtnReRollFree", &PanelSelectPowerUp::m_BtnReRollFree);
    fields.Add("m_TxtReRollFreeNum", &PanelSelectPowerUp::m_TxtReRollFreeNum);
    fields.Add("m_TxtReRollAdNum", &PanelSelectPowerUp::m_TxtReRollAdNum);
    fields.Add("m_BtnContinue", &PanelSelectPowerUp::m_BtnContinue);
    fields.Add("m_BtnGetBonus", &PanelSelectPowerUp::m_BtnGetBonus);
    fields.Add("m_SkillBonusView", &PanelSelectPowerUp::m_SkillBonusView);
    fields.Add("m_TxtExtraNum", &PanelSelectPowerUp::m_TxtExtraNum);
}

void PanelSelectPowerUp::Init() {
    // With a maximum of 0 the free button never qualifies in OnDealEnded, so these players get the
    // other re-deal button, whose handler lets them through without an advert being available.
    m_ReRollFreeMax = IsVip3() ? 0 : RemoteConfig::FreeReRollLimit();
}

void PanelSelectPowerUp::OnStart() {
    m_BtnReRoll->onClick.Add(this, &PanelSelectPowerUp::BtnReRollAll_Pressed);
    m_BtnReRollFree->onClick.Add(this, &PanelSelectPowerUp::BtnReRollAllFree_Pressed);
    if (GameSettings::Cheat().autoPlay) {
        if (const Ref<PlayerController> hero = Battle::Player()) {
            hero->SetPowerUp(DataCollection::Instance().GetPowerUp(kAutoPlayPowerUp), 1);
        }
    }
}

// The flags and the number of picks are reset before the deal starts, since its routine reads
// them. The lock holds the panel open until the last pick or an empty draft releases it.
// m_SelectionCount, m_ReRollFreeCount and m_RemoveEpic are left alone on purpose of the
// battle-wide count: they carry over to the next opening.
void PanelSelectPowerUp::Init(int totalChance) {
    m_Rerolled = false;
    m_TutorialAbilities = false;
    m_HasPick = false;
    m_TotalChance = totalChance;
    ShowSelections();
    Lock(true);

    const Ref<Battle> battle = Battle::Instance();
    const Ref<PlayerController> hero = Battle::Player();
    if (battle && hero) {
        // Written once an opening, which is enough: after a re-deal by advert lowers the number,
        // the button stays hidden until the next opening.
        m_TxtReRollAdNum->SetText(Format("{0}/{1}", hero->record.limitRerollAds, battle->AdLimitReRoll()));
    }
    m_TxtReRollAdNum->Owner().Parent()->SetActive(!IsVip3());
}

void PanelSelectPowerUp::ShowSelections(List<int> exceptions) {
    StartLastingRoutine(IEShowSelections(std::move(exceptions)));
}

Routine PanelSelectPowerUp::IEShowSelections(List<int> exceptions) {
    // Each routine keeps its own number and compares it after every wait. If deal 4 starts while
    // deal 3 is still sliding cards in, routine 3 finds 3 != 4 and stops before it touches
    // m_Dealt, which by then holds the cards of deal 4.
    const int deal = ++m_Deal;
    const Ref<PlayerController> hero = Battle::Player();
    const Ref<Battle> battle = Battle::Instance();
    if (!hero || !battle) co_return;

    ChooseOffers(*hero, *battle, exceptions);
    // With 3 free re-deals and 1 used, the label reads "2/3".
    m_TxtReRollFreeNum->SetText(Format("{0}/{1}", m_ReRollFreeMax - m_ReRollFreeCount, m_ReRollFreeMax));
    HideReRollButtons();
    m_BtnContinue->Owner().SetActive(false);
    m_BtnGetBonus->Owner().SetActive(false);
    m_SkillBonusView->Owner().SetActive(false);
    LayOutCards(*hero);

    if (m_Dealt.empty()) {
        // Nothing qualifies: the opening would wait for a pick that can never come.
        co_await Until(Bind(this, [this] { return Displayed() && !Transiting(); }));
        // The number is compared again because a newer deal may have begun during the wait, and
        // that one must not be closed.
        if (deal == m_Deal) CloseEmptyDraft();
        co_return;
    }

    for (int i = 0; i < m_Dealt.Count(); ++i) {
        if (deal != m_Deal) co_return;
        const Ref<AbilitySelection> card = m_Dealt[i];
        // Its "Show" clip brings the content in from 1000 units to the right. Clips move objects from their rest
        // places, so moving it there first would shift where it lands.
        card->ContentAnimator()->Owner().SetActive(true);
        card->EnableButton(true);
        // Only the last card carries the callback, so the re-deal buttons cannot appear before the
        // whole row has landed.
        const bool last = i == m_Dealt.Count() - 1;
        card->Show(last ? Bind(this,
                               [this, deal] {
                                   if (deal == m_Deal) OnDealEnded();
                               })
                        : Action<>{});
        co_await RealSeconds(kDealStep);
    }
    if (deal != m_Deal) co_return;

    // Raised after the offers were chosen, so the first deal of a battle runs script case 0 and
    // the next one case 1. A deal that was replaced before this point does not count.
    m_SelectionCount += 1;
    if (GameSettings::Cheat().autoPlay) StartLastingRoutine(IEAutoSelect());
}

// The hero's own draft always comes first, and a script then replaces or edits it. The controls
// lesson takes precedence over the campaign script. For the latter all limits are inclusive:
// player level 6 on map 3 with a count of 5 is still scripted, while level 7, map 4 or a count of
// 6 gets the plain draft.
void PanelSelectPowerUp::ChooseOffers(PlayerController& hero, Battle& battle, const List<int>& exceptions) {
    m_PowerUpDefinitions = hero.GetAvailablePowerUps(m_RemoveEpic, exceptions);
    const BattleTutorials& tutorials = BattleTutorials::Current();
    if (tutorials.Running() && tutorials.CurTutorialId() == TutorialId::Battle_Control) {
        // Stays set for the rest of the opening and makes OnDealEnded withhold the re-deal
        // buttons.
        m_TutorialAbilities = true;
        ApplyTutorialScript();
    } else if (PlayerLevel() <= BEGINNER_LEVEL && IsCampaign(battle) &&
               battle.BattleStats()->mapId >= kFirstScriptedMap && battle.BattleStats()->mapId <= kLastScriptedMap &&
               m_SelectionCount <= kLastScriptedDeal) {
        ApplyCampaignScript();
    }
}

void PanelSelectPowerUp::LayOutCards(PlayerController& hero) {
    ComponentExtension::Free(m_SkillViews);
    m_Dealt.clear();
    for (int i = 0; i < m_PowerUpDefinitions.Count(); ++i) {
        const Shared<PassiveAbilityDefinition>& offer = m_PowerUpDefinitions[i];
        // The press captures the index, not the offer, so m_PowerUpDefinitions must keep its order
        // for as long as these cards can be pressed.
        const Ref<AbilitySelection> card = AbilitySelection::Deal(m_SkillViews, offer, hero.GetAbilityStack(offer->id),
                                                                  Bind(this, [this, i] { SelectAbility(i); }));
        card->Hide();
        card->ContentAnimator()->Owner().SetActive(false);
        m_Dealt.push_back(card);
    }
}

// Deals 0, 1 and 4 of the lesson replace the draft outright, 2 and 3 edit it, and from 5 on it
// stays as drafted.
void PanelSelectPowerUp::ApplyTutorialScript() {
    // Ids without a definition are left out, so the set can be shorter than the list.
    const auto exactly = [this](std::initializer_list<int> ids) {
        Rows<PassiveAbilityDefinition> offers;
        for (const int id : ids) {
            if (const auto definition = DataCollection::Instance().GetPowerUp(id)) offers.push_back(definition);
        }
        m_PowerUpDefinitions = offers;
    };
    switch (m_SelectionCount) {
        case 0: exactly({IDs::PA_SWING_BLADE, IDs::PA_AURA_FIRE, IDs::PA_CRIT_MASTER}); break;
        case 1: exactly({IDs::PA_PARALLEL_BULLET, IDs::PA_SPREAD_BULLET_1, IDs::PA_RICOCHET_BULLET}); break;
        case 2:
        case 3: {
            // Keep the lesson's deals away from epic surprises: each is swapped for a main power-up still to own.
            const Ref<PlayerController> hero = Battle::Player();
            for (Shared<PassiveAbilityDefinition>& offer : m_PowerUpDefinitions) {
                if (offer->rarity < IDs::RARITY_EPIC) continue;
                for (const int id : {IDs::PA_SWING_BLADE, IDs::PA_AURA_FIRE, IDs::PA_CRIT_MASTER}) {
                    if (hero->PowerUps().Contains(id)) continue;
                    if (const auto definition = DataCollection::Instance().GetPowerUp(id)) offer = definition;
                    break;
                }
            }
            // A requirement means owned by the hero, not merely on offer. That is why the steps
            // come in pairs: while PA_SWING_BLADE is missing, the first step offers it and the
            // second fails; once it is owned, the first changes nothing and the second offers
            // PA_PARALLEL_BULLET.
            RunScript({{IDs::PA_SWING_BLADE, 0},
                       {IDs::PA_PARALLEL_BULLET, IDs::PA_SWING_BLADE},
                       {IDs::PA_AURA_FIRE, 0},
                       {IDs::PA_CRIT_MASTER, IDs::PA_AURA_FIRE},
                       {IDs::PA_CORPSE_BLAST, 0},
                       {IDs::PA_CORPSE_SHARD, 0}});
            break;
        }
        case 4: exactly({IDs::PA_EXPLOSIVE_BULLET, IDs::PA_HOMING_BULLET, IDs::PA_EXO_BULLET}); break;
        default: break;
    }
}

void PanelSelectPowerUp::ApplyCampaignScript() {
    switch (m_SelectionCount) {
        case 0: RunScript({{IDs::PA_HOMING_BULLET, 0}, {IDs::PA_MISSILE, 0}, {IDs::PA_CRIT_MASTER, 0}}); break;
        case 1: RunScript({{IDs::PA_SWING_BLADE, 0}, {IDs::PA_AURA_FIRE, 0}, {IDs::PA_DMG_BOOST, 0}}); break;
        case 2:
            RunScript({{IDs::PA_CRIT_MASTER, IDs::PA_AURA_FIRE},
                       {IDs::PA_DMG_BOOST, IDs::PA_MISSILE},
                       {IDs::PA_PARALLEL_BULLET, IDs::PA_SWING_BLADE}});
            break;
        case 3:
            RunScript({{IDs::PA_CRIT_MASTER, IDs::PA_AURA_FIRE},
                       {IDs::PA_DMG_BOOST, IDs::PA_MISSILE},
                       {IDs::PA_CORE_EXPLOSION, IDs::PA_MOLOTOV}});
            break;
        case 4:
        case 5:
            // There are more steps than a deal of three has places, so their order is their
            // priority. Each id that is put in takes a place and protects it, and later steps get
            // a turn only where earlier ones were already owned or lacked their requirement.
            RunScript({{IDs::PA_MOLOTOV, 0},
                       {IDs::PA_CORE_EXPLOSION, IDs::PA_MOLOTOV},
                       {IDs::PA_MISSILE, 0},
                       {IDs::PA_DMG_BOOST, IDs::PA_MISSILE},
                       {IDs::PA_AURA_FIRE, 0},
                       {IDs::PA_CRIT_MASTER, IDs::PA_AURA_FIRE},
                       {IDs::PA_SWING_BLADE, 0},
                       {IDs::PA_PARALLEL_BULLET, IDs::PA_SWING_BLADE}});
            break;
        default: break;
    }
}

// Protects what earlier steps achieved from the later ones. Say the offers are A, B, C, all of the
// same rarity, and the script asks for X and then Y, neither owned: X replaces A and is protected,
// Y passes over X and replaces B, and the result is X, Y, C.
void PanelSelectPowerUp::RunScript(std::initializer_list<std::pair<int, int>> steps) {
    List<int> protectedIds;
    for (const auto& [id, needs] : steps) {
        const List<int> mustHave = needs ? List<int>{needs} : List<int>{};
        if (ReplacePowerUp(id, protectedIds, mustHave)) protectedIds.push_back(id);
    }
}

// True means that the step needs no more work, which includes an id that the hero owns or that is
// already on offer; RunScript protects it in these cases too. False means that the requirement is
// not met, the id has no definition or no offer may give way.
bool PanelSelectPowerUp::ReplacePowerUp(int id, const List<int>& exceptions, const List<int>& mustHave) {
    const Ref<PlayerController> hero = Battle::Player();
    if (hero->PowerUps().Contains(id)) return true;
    if (std::ranges::any_of(m_PowerUpDefinitions, [id](const auto& offer) { return offer->id == id; })) return true;
    if (!mustHave.empty() &&
        std::ranges::none_of(mustHave, [&](int needed) { return hero->PowerUps().Contains(needed); })) {
        return false;
    }
    const Shared<PassiveAbilityDefinition> definition = DataCollection::Instance().GetPowerUp(id);
    if (!definition) return false;
    for (Shared<PassiveAbilityDefinition>& offer : m_PowerUpDefinitions) {
        // An offer of equal rarity may be replaced; only a strictly higher one is kept, so a
        // script never trades a rarer offer for a more common one.
        if (exceptions.Contains(offer->id) || offer->rarity > definition->rarity) continue;
        offer = definition;
        return true;
    }
    return false;
}

// Runs when the last card has landed. Below map 3 of the campaign or below player level 5 there
// are no re-deals; other modes check the level alone. Free re-deals are used up first: with 2 of 2
// spent the other button shows instead, provided that the hero's record has some left.
void PanelSelectPowerUp::OnDealEnded() {
    if (m_TutorialAbilities || m_Rerolled) return;
    const Ref<Battle> battle = Battle::Instance();
    const Ref<PlayerController> hero = Battle::Player();
    if (!battle || !hero) return;
    if ((IsCampaign(*battle) && battle->BattleStats()->mapId < kFirstReRollMap) ||
        PlayerLevel() < RE_ROLL_UNLOCK_LEVEL) {
        HideReRollButtons();
        return;
    }
    const bool free = m_ReRollFreeCount < m_ReRollFreeMax;
    m_BtnReRollFree->Owner().SetActive(free);
    m_BtnReRoll->Owner().SetActive(!free && hero->record.limitRerollAds > 0);
}

void PanelSelectPowerUp::HideReRollButtons() {
    m_BtnReRoll->Owner().SetActive(false);
    m_BtnReRollFree->Owner().SetActive(false);
}

void PanelSelectPowerUp::BtnReRollAllFree_Pressed() {
    if (m_ReRollFreeCount >= m_ReRollFreeMax || m_Rerolled) return;
    m_ReRollFreeCount += 1;
    // Set before the deal, because ChooseOffers passes it to the draft. It also holds for later
    // deals and openings, until a re-deal by advert clears it.
    m_RemoveEpic = true;
    ReRoll();
}

void PanelSelectPowerUp::BtnReRollAll_Pressed() {
    if (!AdsHelper::IsRewardedVideoAvailable() && !IsVip3()) {
        if (const Ref<GamePanel> root = GamePanel::Instance())
            root->ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::ADS_UNAVAILABLE));
        return;
    }
    AdsHelper::ShowVideoRewardedAd("reroll_abilities",
                                   Bind(this,
                                        [this](bool success) {
                                            // One re-deal an opening, however often the advert answers.
                                            if (!success || m_Rerolled) return;
                                            // The advert may answer much later, when the hero may
                                            // be gone, so it is looked up again here. The
                                            // allowance falls only on success.
                                            if (const Ref<PlayerController> hero = Battle::Player())
                                                hero->record.limitRerollAds -= 1;
                                            m_RemoveEpic = false;
                                            ReRoll();
                                        }),
                                   IsVip3());
}

// The flag goes up first, so that the end of the new deal does not bring the buttons back. The ids
// are collected before ShowSelections, whose deal overwrites the list, and are handed to the draft
// as exceptions.
void PanelSelectPowerUp::ReRoll() {
    m_Rerolled = true;
    HideReRollButtons();
    List<int> previous;
    for (const auto& offer : m_PowerUpDefinitions) previous.push_back(offer->id);
    ShowSelections(std::move(previous));
}

void PanelSelectPowerUp::SelectAbility(int skillIndex) {
    // The test of the remaining picks stops a further press from granting a power-up after the
    // last level-up is spent.
    if (!m_PowerUpDefinitions.HasIndex(skillIndex) || m_TotalChance <= 0) return;
    const Ref<PlayerController> hero = Battle::Player();
    if (!hero) return;

    HideReRollButtons();
    m_SelectedIndex = skillIndex;
    m_TotalChance -= 1;
    const Shared<PassiveAbilityDefinition> offer = m_PowerUpDefinitions[skillIndex];
    // The stack is read on both sides of the grant so that Back can describe the change: a hero at
    // stack 1 gives 1 before and 2 after.
    m_AbilityPreStack = hero->GetAbilityStack(offer->id);
    hero->AddPowerUp(offer, 1);
    m_AbilityPostStack = hero->GetAbilityStack(offer->id);
    m_HasPick = true;

    for (int i = 0; i < m_Dealt.Count(); ++i) {
        m_Dealt[i]->Highlight(i == skillIndex);
        m_Dealt[i]->EnableButton(false);
        if (i != skillIndex) m_Dealt[i]->Hide();
    }
    // Must precede ShowSelections, since it looks the name up by index in the present offers,
    // which a new deal replaces.
    SendEventTracking(skillIndex);
    m_SkillBonusView->Owner().SetActive(false);

    // With two level-ups the first pick leaves 1 and deals again; the second leaves 0 and closes.
    // The lock has to go before Back, which does not close a locked panel.
    if (m_TotalChance > 0) {
        ShowSelections();
    } else {
        Lock(false);
        Back();
    }
}

void PanelSelectPowerUp::SendEventTracking(int skillIndex) const {
    // A power-up named "Sky Beam" is logged as "sky_beam".
    const std::string name = Replace(ToLowerAscii(m_PowerUpDefinitions[skillIndex]->name), " ", "_");
    QBackendAnalytics::LogEvent("select_passive_ability", "passive_name", name);
}

// Gives up whatever level-ups are left, as there is nothing to spend them on, and clears m_HasPick
// so that Back announces nothing.
void PanelSelectPowerUp::CloseEmptyDraft() {
    m_TotalChance = 0;
    m_HasPick = false;
    Lock(false);
    Back();
}

void PanelSelectPowerUp::Back() {
    // The base class may refuse to close, so success is read from the panel order: it was above 0
    // before the call and is 0 after it. On a refusal m_HasPick survives for a later call.
    const bool wasInStack = ParentPanel() && PanelOrder() > 0;
    TesselonPanel::Back();
    const bool closed = wasInStack && PanelOrder() == 0;
    if (!closed || !m_HasPick) return;

    // Announced once, for the last pick of the opening.
    m_HasPick = false;
    const Shared<PassiveAbilityDefinition> offer = m_PowerUpDefinitions[m_SelectedIndex];
    const Ref<GamePanel> root = GamePanel::Instance();
    if (!root || !root->GamePlayPanel()) return;
    root->GamePlayPanel()->ShowBonusMessage(offer->GetDescription(m_AbilityPreStack, m_AbilityPostStack));
}

Routine PanelSelectPowerUp::IE_HideFX() {
    for (const Ref<AbilitySelection>& card : m_Dealt) {
        // Cards that have already slid out are inactive and are skipped; after a pick this mostly
        // leaves the chosen one to hide.
        if (card->Owner().IsActiveSelf()) card->Hide();
    }
    if (m_SkillBonusView->Owner().IsActiveSelf()) m_SkillBonusView->Hide();
    minHideFXLength = 0.5f;
    co_await TesselonPanel::IE_HideFX();
}

Routine PanelSelectPowerUp::IEAutoSelect() {
    for (const Ref<AbilitySelection>& card : m_Dealt) {
        card->EnableButton(false);
        card->Hide();
    }
    co_await RealSeconds(kAutoPickDelay);
    // Takes the same path as a press, so with level-ups left it leads to another deal and another
    // automatic pick.
    if (!m_Dealt.empty()) SelectAbility(Random::Range(0, m_Dealt.Count()));
}

}  // namespace BW::UI
