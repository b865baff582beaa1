/*
 * Runs a pick-one card game from the deal to the handover of the prizes. Init resets the state of
 * an opening and locks the panel, BeforeShowing puts the cards at the start point, and IE_ShowFX
 * deals them. A pick goes through Select and Reveal, where a card gets its content as it is
 * turned; IERevealRest then turns the others and brings up the buttons. Both buttons unlock the
 * panel before Back, which passes m_SelectedCards to the battle once per opening. The advert
 * button first widens the selection to the whole set.
 */
#include "screens/battle/picks/PanelSelectRandomCard.h"

#include "battle/flow/Battle.h"
#include "battle/loot/CardPrize.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/economy/RewardDefinitions.h"
#include "data/progress/ProgressGroup.h"
#include "engine/animation/Tween.h"
#include "engine/math/Random.h"
#include "localization/LocalizationCommon.h"
#include "screens/battle/root/GamePanel.h"
#include "ui/adverts/AdsHelper.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelSelectRandomCard);

namespace {

/// Real seconds between two cards that are dealt or revealed.
constexpr float kCardStep = 0.1f;

/// Real seconds from the pick to the reveal of the rest, and from there to each button.
constexpr float kRevealDelay = 1;
constexpr float kContinueDelay = 1;

/// Cards that the advert lets the player keep: all of them.
constexpr int kKeepAll = 99;

/// Seconds that the hero cannot be hurt after the pick; longer after the advert.
constexpr float kInvincible = 1;
constexpr float kInvincibleAfterAdvert = 2;

bool IsVip3() {
    return GameData::Instance() && GameData::Instance()->ProgressGroup().Vip3();
}

}  // namespace

void PanelSelectRandomCard::Describe(Fields<PanelSelectRandomCard>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_BattleCards", &PanelSelectRandomCard::m_BattleCards);
    fields.Add("m_StartPoint", &PanelSelectRandomCard::m_StartPoint);
    fields.Add("m_FaceDownPoints", &PanelSelectRandomCard::m_FaceDownPoints);
    fields.Add("m_FaceUpPoints", &PanelSelectRandomCard::m_FaceUpPoints);
    fields.Add("m_EndPoint", &PanelSelectRandomCard::m_EndPoint);
    fields.Add("m_CollectPoint", &PanelSelectRandomCard::m_CollectPoint);
    fields.Add("m_BtnGetAll", &PanelSelectRandomCard::m_BtnGetAll);
    fields.Add("m_BtnContinue", &PanelSelectRandomCard::m_BtnContinue);
    fields.Add("m_Prompt", &PanelSelectRandomCard::m_Prompt);
}

void PanelSelectRandomCard::OnValidate() {
    TesselonPanel::OnValidate();
    m_BattleCards = Owner().GetComponentsInChildren<BattleCard>();
    for (const Ref<BattleCard>& card : m_BattleCards) card->panelSelectRandomCard = this;
}

void PanelSelectRandomCard::OnStart() {
    m_BtnContinue->onClick.Add(this, &PanelSelectRandomCard::BtnContinue_Pressed);
    m_BtnGetAll->onClick.Add(this, &PanelSelectRandomCard::BtnGetAll_Pressed);
}

void PanelSelectRandomCard::Init(int totalPowerUps) {
    m_TotalPowerUps = totalPowerUps;
    m_BtnGetAll->Owner().SetActive(false);
    m_BtnContinue->Owner().SetActive(false);
    if (m_Prompt) m_Prompt->SetActive(true);
    m_SelectedCards = {};
    m_WatchedAds = false;
    m_Selectable = 1;
    m_Revealed = 0;
    m_Collected = false;
    Lock(true);
}

void PanelSelectRandomCard::BeforeShowing() {
    TesselonPanel::BeforeShowing();
    for (const Ref<BattleCard>& card : m_BattleCards) {
        SceneObject& object = card->Owner();
        // A tween left from an earlier showing would pull the card away from the start point. The
        // transiting flag is cleared as well, because IE_HideFX waits until no card has it set.
        Tweens::Kill(object.InstanceId());
        card->transiting = false;
        card->state = CardState::Start;
        object.SetPosition(m_StartPoint->Position());
        object.SetRotation(m_StartPoint->Rotation());
        object.SetLocalScale(Vec3(1));
        card->SetFaceUp(false);
        card->HighLight(false);
    }
}

Routine PanelSelectRandomCard::IE_ShowFX() {
    co_await TesselonPanel::IE_ShowFX();
    for (int i = 0; i < m_BattleCards.Count(); ++i) {
        m_BattleCards[i]->Move(GetCardPosition(i, CardState::FaceDown), MOVE_DURATION);
        m_BattleCards[i]->state = CardState::FaceDown;
        co_await RealSeconds(kCardStep);
    }
}

// The chance climbs with the cards already turned, whatever they held: 20 for the first, 50 for
// the second and 100 from the third on. Reveal asks before it raises m_Revealed.
int PanelSelectRandomCard::GetPowerUpRate() const {
    if (m_Revealed <= 0) return 20;
    if (m_Revealed == 1) return 50;
    return 100;
}

Ref<SceneObject> PanelSelectRandomCard::GetCardPosition(int index, CardState state) const {
    // More cards than points share points: with three points, card 4 goes to point 4 % 3 = 1. Both
    // lists need at least one entry for the modulo.
    const auto wrapped = [index](const List<Ref<SceneObject>>& points) { return points[index % points.Count()]; };
    switch (state) {
        case CardState::Start: return m_StartPoint;
        case CardState::FaceDown: return wrapped(m_FaceDownPoints);
        case CardState::FaceUp: return wrapped(m_FaceUpPoints);
        case CardState::End: return m_EndPoint;
    }
    return m_StartPoint;
}

int PanelSelectRandomCard::IndexOf(const BattleCard& card) const {
    for (int i = 0; i < m_BattleCards.Count(); ++i) {
        if (m_BattleCards[i] == &card) return i;
    }
    return 0;
}

void PanelSelectRandomCard::Select(BattleCard& card, bool revealAllCards) {
    // The test comes before the search for the card, so with the opening value of 1 the first pick
    // leaves 0, and a second press does nothing, even on the kept card.
    if (m_Selectable <= 0) return;
    if (!m_SelectedCards.Contains(&card)) {
        m_SelectedCards.push_back(&card);
        m_Selectable -= 1;
        if (m_Prompt) m_Prompt->SetActive(false);
    }
    Reveal(card);
    card.Move(GetCardPosition(IndexOf(card), CardState::FaceUp), MOVE_DURATION);
    card.HighLight(true);
    if (revealAllCards) StartLastingRoutine(IERevealRest());
}

void PanelSelectRandomCard::Reveal(BattleCard& card) {
    // A card's content is drawn once; turning it again would replace a prize the player has seen.
    if (card.FaceUp()) return;
    // m_TotalPowerUps caps how many minor power-ups one game deals. With a cap of 1, a first card
    // that misses its 20 percent leaves 50 for the second; once one is dealt, the rest are gifts.
    // If the hero has none to offer, the card falls through to a gift and the cap is not used up.
    if (m_TotalPowerUps > 0 && Random::Range(0, 100) < GetPowerUpRate()) {
        const Ref<PlayerController> hero = Battle::Player();
        if (const Shared<MinorPowerUpDefinition> minor = hero ? hero->GetAvailableMinorPowerUp() : nullptr) {
            card.Init(minor, hero->GetMinorAbilityStack(minor->id));
            m_TotalPowerUps -= 1;
            m_Revealed += 1;
            card.Flip();
            return;
        }
    }
    card.Init(DataCollection::Instance().GetRandomBattleGift()->GetReward());
    m_Revealed += 1;
    card.Flip();
}

// With three cards, and the moves of the two others started, the advert button comes after 1 + 2 x
// 0.1 + 0.7 = 1.9 seconds and the continue button a second later.
Routine PanelSelectRandomCard::IERevealRest() {
    co_await RealSeconds(kRevealDelay);
    for (int i = 0; i < m_BattleCards.Count(); ++i) {
        BattleCard& card = *m_BattleCards[i];
        if (m_SelectedCards.Contains(&card)) continue;
        Reveal(card);
        if (card.Move(GetCardPosition(i, CardState::FaceUp), MOVE_DURATION)) co_await RealSeconds(kCardStep);
    }
    co_await RealSeconds(MOVE_DURATION);
    m_BtnGetAll->Owner().SetActive(true);
    co_await RealSeconds(kContinueDelay);
    m_BtnContinue->Owner().SetActive(true);
}

void PanelSelectRandomCard::BtnGetAll_Pressed() {
    if (!AdsHelper::IsRewardedVideoAvailable() && !IsVip3()) {
        if (const Ref<GamePanel> root = GamePanel::Instance())
            root->ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::ADS_UNAVAILABLE));
        return;
    }
    AdsHelper::ShowVideoRewardedAd("get_all_cards",
                                   Bind(this,
                                        [this](bool success) {
                                            // The cards are the run's once; a late answer finds them handed over.
                                            if (!success || m_Collected) return;
                                            m_WatchedAds = true;
                                            if (const Ref<PlayerController> hero = Battle::Player()) {
                                                hero->record.limitAds -= 1;
                                            }
                                            // High enough for a set of up to 99 cards. They must
                                            // be kept before Back, which reads m_SelectedCards;
                                            // the card picked earlier is not added twice.
                                            m_Selectable = kKeepAll;
                                            m_BtnGetAll->Owner().SetActive(false);
                                            for (const Ref<BattleCard>& card : List<Ref<BattleCard>>(m_BattleCards)) {
                                                Select(*card, false);
                                            }
                                            Lock(false);
                                            Back();
                                        }),
                                   IsVip3());
}

void PanelSelectRandomCard::BtnContinue_Pressed() {
    Lock(false);
    Back();
}

void PanelSelectRandomCard::Back() {
    // The base class may refuse to close, for instance while locked, so the order in the stack is
    // compared before and after. Prizes go out just when the panel was in the stack and has left
    // it.
    const bool wasInStack = ParentPanel() && PanelOrder() > 0;
    TesselonPanel::Back();
    if (!wasInStack || PanelOrder() > 0) return;
    CollectKeptCards();
}

void PanelSelectRandomCard::CollectKeptCards() {
    // The flag starts as true in the header, so a panel closed before its first Init hands over
    // nothing.
    if (std::exchange(m_Collected, true)) return;
    List<CardPrize> prizes;
    for (const Ref<BattleCard>& card : m_SelectedCards) prizes.push_back({card->rewardInfo, card->minorPowerUp});
    if (const Ref<Battle> battle = Battle::Instance()) battle->Collect(prizes);
    if (const Ref<PlayerController> hero = Battle::Player()) {
        hero->Invincible(m_WatchedAds ? kInvincibleAfterAdvert : kInvincible);
    }
}

Routine PanelSelectRandomCard::IE_HideFX() {
    for (const Ref<BattleCard>& card : m_BattleCards) {
        const bool kept = m_SelectedCards.Contains(card);
        card->Move(kept ? m_CollectPoint : m_EndPoint, MOVE_DURATION);
        co_await RealSeconds(kCardStep);
    }
    // The base hide waits for the last card to land: its move takes 0.7 seconds, but the step
    // after it is just 0.1.
    co_await While(Bind(this, [this] {
        return std::ranges::any_of(m_BattleCards, [](const Ref<BattleCard>& card) { return card->transiting; });
    }));
    co_await TesselonPanel::IE_HideFX();
}

}  // namespace BW::UI
