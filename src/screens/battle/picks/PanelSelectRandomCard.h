#pragma once

#include "screens/battle/picks/BattleCard.h"
#include "ui/panels/TesselonPanel.h"

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW::UI {

/// The card game of a secret: cards are dealt face down, the player turns one over and keeps it, and the rest turn
/// over to show what was missed. An advert keeps them all. What is kept goes to the run when the panel closes.
class PanelSelectRandomCard final : public TesselonPanel {
public:
    /// Seconds of every move of a card.
    static constexpr float MOVE_DURATION = 0.7f;

    static void Describe(Fields<PanelSelectRandomCard>& fields);

    using TesselonPanel::Init;

    /// After the push, with the number of minor power-ups that may be dealt.
    void Init(int totalPowerUps);

    void Select(BattleCard& card, bool revealAllCards);
    void Reveal(BattleCard& card);

    /// In percent: the chance that the next card turned over is a minor power-up.
    int GetPowerUpRate() const;
    Ref<SceneObject> GetCardPosition(int index, CardState state) const;

    void BtnGetAll_Pressed();
    void BtnContinue_Pressed();

    /// Closes it, when it is unlocked; the first close of an opening hands the kept cards to the run.
    void Back() override;

    const List<Ref<BattleCard>>& Cards() const { return m_BattleCards; }
    const List<Ref<BattleCard>>& SelectedCards() const { return m_SelectedCards; }
    int Selectable() const { return m_Selectable; }

protected:
    void OnValidate() override;
    void BeforeShowing() override;
    Routine IE_ShowFX() override;
    Routine IE_HideFX() override;

private:
    void OnStart() override;

    Routine IERevealRest();
    int IndexOf(const BattleCard& card) const;
    void CollectKeptCards();

    List<Ref<BattleCard>> m_BattleCards;
    Ref<SceneObject> m_StartPoint;
    List<Ref<SceneObject>> m_FaceDownPoints;
    List<Ref<SceneObject>> m_FaceUpPoints;
    Ref<SceneObject> m_EndPoint;
    Ref<SceneObject> m_CollectPoint;
    Ref<SimpleTMPButton> m_BtnGetAll;
    Ref<SimpleTMPButton> m_BtnContinue;

    /// Asks the player to pick; gone once a card is kept.
    Ref<SceneObject> m_Prompt;

    int m_TotalPowerUps = 0;
    List<Ref<BattleCard>> m_SelectedCards;

    /// Cards that may still be kept: 1 at opening, 99 after the advert.
    int m_Selectable = 1;
    bool m_WatchedAds = false;
    int m_Revealed = 0;

    /// Whether this opening's cards went to the run.
    bool m_Collected = true;
};

}  // namespace BW::UI
