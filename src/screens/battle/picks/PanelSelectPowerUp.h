#pragma once

#include "data/definitions/DataCollection.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {
class JustButton;
}

namespace BW::GamePlay {
class Battle;
class PlayerController;
}  // namespace BW::GamePlay

namespace BW::UI {

class AbilitySelection;

/// The pick at a level-up: three power-ups are dealt, the player takes one, and they are dealt again while level-ups
/// are left. One re-deal an opening, free a few times a battle and then for an advert. On a beginner's first maps and
/// in the controls lesson the offers follow fixed scripts.
class PanelSelectPowerUp final : public TesselonPanel {
public:
    static constexpr int BEGINNER_LEVEL = 6;
    static constexpr int RE_ROLL_UNLOCK_LEVEL = 5;

    static void Describe(Fields<PanelSelectPowerUp>& fields);

    /// Once, when the root panel creates it.
    void Init() override;

    /// After each push, with the number of level-ups to pick (1 or more).
    void Init(int totalChance);

    /// Level-ups still to pick in this opening.
    int TotalChance() const { return m_TotalChance; }
    Ref<JustButton> BtnContinue() const { return m_BtnContinue; }

    /// Deals one set of offers, none of which is in `exceptions`.
    void ShowSelections(List<int> exceptions = {});
    void SelectAbility(int skillIndex);
    void BtnReRollAllFree_Pressed();
    void BtnReRollAll_Pressed();
    void ReRoll();

    /// One step of a script: puts `id` among the offers in place of the first unprotected one of no higher rarity.
    /// With `mustHave`, only when the hero owns one of those.
    bool ReplacePowerUp(int id, const List<int>& exceptions, const List<int>& mustHave = {});

    void SendEventTracking(int skillIndex) const;

    /// Closes it, when it is unlocked, and announces the last pick.
    void Back() override;

    // What the battle keeps between openings, for the cheat panel and tests.
    int ReRollFreeCount() const { return m_ReRollFreeCount; }
    int ReRollFreeMax() const { return m_ReRollFreeMax; }
    bool RemoveEpic() const { return m_RemoveEpic; }
    int SelectionCount() const { return m_SelectionCount; }
    const Rows<PassiveAbilityDefinition>& Offers() const { return m_PowerUpDefinitions; }

protected:
    Routine IE_HideFX() override;

private:
    void OnStart() override;

    Routine IEShowSelections(List<int> exceptions);
    Routine IEAutoSelect();
    void OnDealEnded();
    /// The offers of this deal: the hero's choice, or the lesson's or early campaign's script.
    void ChooseOffers(PlayerController& hero, Battle& battle, const List<int>& exceptions);
    /// A card for each offer, face down and not yet touchable.
    void LayOutCards(PlayerController& hero);
    void ApplyTutorialScript();
    void ApplyCampaignScript();
    /// Steps of `id` and what it needs (0 for nothing), with a fresh protected list.
    void RunScript(std::initializer_list<std::pair<int, int>> steps);
    void HideReRollButtons();
    void CloseEmptyDraft();

    List<Ref<AbilitySelection>> m_SkillViews;
    Ref<JustButton> m_BtnReRoll;
    Ref<JustButton> m_BtnReRollFree;
    Ref<Label> m_TxtReRollFreeNum;
    Ref<Label> m_TxtReRollAdNum;
    Ref<JustButton> m_BtnContinue;
    Ref<JustButton> m_BtnGetBonus;
    Ref<AbilitySelection> m_SkillBonusView;
    Ref<Label> m_TxtExtraNum;

    /// The cards of the present deal; card i shows offer i.
    List<Ref<AbilitySelection>> m_Dealt;

    int m_ReRollFreeMax = 1;
    int m_ReRollFreeCount = 0;
    bool m_RemoveEpic = false;
    int m_TotalChance = 0;
    Rows<PassiveAbilityDefinition> m_PowerUpDefinitions;
    int m_SelectedIndex = -1;
    int m_AbilityPreStack = 0;
    int m_AbilityPostStack = 0;

    /// Deals in this battle, re-deals included; numbers the scripted deals.
    int m_SelectionCount = 0;
    bool m_Rerolled = false;
    bool m_TutorialAbilities = false;

    /// A pick was made in this opening, so there is a change to announce once the panel has really closed.
    bool m_HasPick = false;

    /// Counts deals, so that a deal that ended after a newer one began is ignored.
    int m_Deal = 0;
};

}  // namespace BW::UI
