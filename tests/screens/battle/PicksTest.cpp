/*
 * Opens the level-up, card and starter picks on a plain root over a quiet battle and checks what
 * each one grants to the hero or to the run's statistics. A test starts the battle, opens a panel,
 * hands it a number through Init, then turns between taps and stretches of run time, because cards
 * slide in before they take a press. Pressing back is mixed in to show that it neither closes a
 * pick early nor grants twice. StartPicks has to come first, as the panels open in the root that
 * it spawns.
 */
#include "data/powerups/PassiveAbilityDefinition.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Links.h"
#include "pilot/Pilot.h"
#include "screens/battle/picks/PanelSelectPowerUp.h"
#include "screens/battle/picks/PanelSelectRandomCard.h"
#include "screens/battle/picks/PanelSelectStarterAbility.h"
#include "support/BattleTest.h"
#include "support/ScreenTest.h"

namespace BW {
namespace {

class PicksTest : public BattleTest {
protected:
    /// A quiet battle, with a root like the battle's own for the picks to open in.
    void StartPicks(const Setup& setup = {}) {
        // A test may start again: m_Root then refers to the new root, so a table can open a fresh
        // pick for each of its rows.
        StartQuietBattle(setup);
        m_Root = Spawn<PanelController>(R"({
            "extends": "UI/Styles/Canvases#Screen", "name": "Canvas",
            "children": {"Root": {"RectTransform": {"anchor": "stretch"}, "PanelController": {}}}})");
    }

    // T must match the panel that the template builds. The panel returned has had only the Init
    // without arguments; the test itself calls the one that takes a number.
    template <class T>
    Ref<T> Open(const std::string& name) {
        Ref<T> panel = Templates::Load<T>("UI/Battle/Picks/" + name);
        const Ref<T> live = m_Root->PushPanel(panel, true, true, true);
        live->Init();
        return live;
    }

    /// The text of a label below the open pick: "BtnReRoll/Count/Label".
    std::string TextOf(std::string_view path) const {
        return Ref(FollowNames(m_Root->TopPanel()->Owner(), path))->GetComponent<Label>()->Text();
    }

    // Counts stacks, not kinds: a hero with one power-up at 2 and another at 1 has 3, so choosing
    // one already owned still shows as one more.
    int TotalStacks() const {
        int total = 0;
        for (const auto& [id, stack] : Hero().PowerUps()) total += stack;
        return total;
    }

    /// Mashes every way back that a player has.
    void MashBack(PanelController& panel) {
        // The panel is passed besides the root because the tests also press back on picks that
        // have already left the stack, where the root no longer reaches them.
        for (int i = 0; i < 4; ++i) {
            m_Root->Back();
            panel.Back();
            m_Pilot.Back();
            RunFrames(2);
        }
    }

    Ref<PanelController> m_Root;
    Pilot m_Pilot;
};

TEST_F(PicksTest, EachLevelUpIsDealtAndPickedBeforeThePickCloses) {
    StartPicks();
    const int before = TotalStacks();
    const Ref<PanelSelectPowerUp> pick = Open<PanelSelectPowerUp>("PanelSelectPowerUp");
    pick->Init(3);

    // A card takes no press while it slides in, and going back leaves the pick alone.
    RunFrames(2);
    m_Pilot.Tap("Card");
    MashBack(*pick);
    EXPECT_EQ(TotalStacks(), before);
    EXPECT_EQ(m_Root->TopPanel(), pick);

    // The wait lets the cards of this deal arrive before the tap. With three levels the picks left
    // go 2, 1, 0, and the stack total rises by one each time.
    for (int level = 1; level <= 3; ++level) {
        RunSeconds(1.5f);
        ASSERT_TRUE(Pilot::IsVisible("Card")) << level;
        if (level == 1) CheckScreen(m_Pilot, "PanelSelectPowerUp");
        m_Pilot.Tap("Card");
        EXPECT_EQ(TotalStacks(), before + level);
        EXPECT_EQ(pick->TotalChance(), 3 - level);
    }
    RunSeconds(1.5f);
    EXPECT_EQ(m_Root->StackCount(), 0);
    EXPECT_EQ(pick->SelectionCount(), 3);

    MashBack(*pick);
    EXPECT_EQ(TotalStacks(), before + 3);
}

TEST_F(PicksTest, ADraftWithNothingLeftClosesOnceShown) {
    StartPicks();
    // Each power-up gets the stack count of its own definition, which leaves the draft nothing to
    // offer; the empty offers below confirm it.
    for (const auto& powerUp : DataCollection::Instance().powerUps) Hero().SetPowerUp(powerUp, powerUp->stack);
    const Ref<PanelSelectPowerUp> pick = Open<PanelSelectPowerUp>("PanelSelectPowerUp");
    pick->Init(2);
    MashBack(*pick);
    RunSeconds(1.5f);

    EXPECT_TRUE(pick->Offers().empty());
    // Both levels asked for are used up although nothing was picked, so an empty draft does not
    // wait for a choice that cannot come.
    EXPECT_EQ(pick->TotalChance(), 0);
    EXPECT_EQ(m_Root->StackCount(), 0);
    MashBack(*pick);

    // The starter pick offers only the way on, which is there at once.
    const Ref<PanelSelectStarterAbility> starter = Open<PanelSelectStarterAbility>("PanelSelectStarterAbility");
    starter->Init(1);
    RunFrames(2);
    EXPECT_FALSE(Pilot::IsVisible("Card"));
    MashBack(*starter);
    ASSERT_EQ(m_Root->TopPanel(), starter);
    m_Pilot.Tap("BtnContinue");
    RunSeconds(1.5f);
    EXPECT_EQ(m_Root->StackCount(), 0);
}

TEST_F(PicksTest, TheFreeReDealComesFirstAndLeavesOutEveryPreviousOffer) {
    // Level 8 on map 4 meets both conditions of the re-deal; the next test shows that map 4 at
    // level 4 or map 2 at level 8 gives none.
    ReachLevel(8);
    StartPicks({.map = 4});
    const Ref<PanelSelectPowerUp> pick = Open<PanelSelectPowerUp>("PanelSelectPowerUp");
    pick->Init(1);
    RunSeconds(1.5f);
    ASSERT_TRUE(Pilot::IsVisible("BtnReRollFree"));
    EXPECT_FALSE(Pilot::IsVisible("BtnReRoll"));
    EXPECT_EQ(TextOf("BtnReRollFree/Count/Label"), "1/1");

    List<int> first;
    for (const auto& offer : pick->Offers()) first.push_back(offer->id);
    m_Pilot.Tap("BtnReRollFree");
    RunSeconds(1.5f);
    for (const auto& offer : pick->Offers()) EXPECT_FALSE(first.Contains(offer->id)) << offer->id;
    EXPECT_TRUE(pick->RemoveEpic());
    EXPECT_FALSE(Pilot::IsVisible("BtnReRollFree")) << "one re-deal an opening";
    EXPECT_FALSE(Pilot::IsVisible("BtnReRoll"));

    m_Pilot.Tap("Card");
    RunSeconds(1.5f);
    ASSERT_EQ(m_Root->StackCount(), 0);

    // The battle's free re-deal is spent: the next opening offers the advert's.
    m_Root->PushPanel(*pick, true, true, true);
    pick->Init(1);
    RunSeconds(1.5f);
    EXPECT_FALSE(Pilot::IsVisible("BtnReRollFree"));
    EXPECT_EQ(Pilot::IsVisible("BtnReRoll"), Hero().record.limitRerollAds > 0);
    EXPECT_EQ(TextOf("BtnReRoll/Count/Label"),
              Format("{0}/{1}", Hero().record.limitRerollAds, Fight().AdLimitReRoll()));
}

TEST_F(PicksTest, NoReDealOnTheFirstMapsOrBelowLevelFive) {
    const struct {
        int map, playerLevel;
    } cases[] = {{4, 4}, {2, 8}};  // Levels only rise.
    for (const auto& [map, playerLevel] : cases) {
        ReachLevel(playerLevel);
        StartPicks({.map = map});
        const Ref<PanelSelectPowerUp> pick = Open<PanelSelectPowerUp>("PanelSelectPowerUp");
        pick->Init(1);
        RunSeconds(1.5f);
        EXPECT_FALSE(Pilot::IsVisible("BtnReRollFree")) << map << " " << playerLevel;
        EXPECT_FALSE(Pilot::IsVisible("BtnReRoll")) << map << " " << playerLevel;
    }
}

TEST_F(PicksTest, TheKeptCardGoesToTheRunOnceHoweverOftenBackIsPressed) {
    StartPicks();
    const Ref<PanelSelectRandomCard> pick = Open<PanelSelectRandomCard>("PanelSelectRandomCard");
    pick->Init(0);
    RunSeconds(1.5f);
    MashBack(*pick);
    ASSERT_EQ(m_Root->TopPanel(), pick);
    EXPECT_TRUE(Pilot::IsVisible("Subtitle"));

    // Both taps come without a frame between them, and the first one wins: Card2 stays kept and
    // Card1 is ignored.
    m_Pilot.Tap("Card2");
    m_Pilot.Tap("Card1");
    ASSERT_EQ(pick->SelectedCards().Count(), 1) << "one card is kept";
    EXPECT_FALSE(Pilot::IsVisible("Subtitle")) << "the prompt to choose goes with the choice";
    EXPECT_EQ(pick->SelectedCards()[0]->Owner().Name(), "Card2");
    // A copy, so that the comparison at the end does not depend on the card after its panel has
    // closed.
    const RewardInfo kept = *pick->SelectedCards()[0]->rewardInfo;

    RunSeconds(4);
    ASSERT_TRUE(Pilot::IsVisible("BtnContinue"));
    CheckScreen(m_Pilot, "PanelSelectRandomCard");
    for (const Ref<BattleCard>& card : pick->Cards()) EXPECT_TRUE(card->FaceUp());
    // Read before the way on is pressed, because the card is credited after this point. However
    // often back follows, the total may grow by the card's value only once.
    const float before = Stats().GetTotalCurrencyCollected(kept.id);
    m_Pilot.Tap("BtnContinue");
    MashBack(*pick);
    RunSeconds(2);
    MashBack(*pick);

    EXPECT_EQ(m_Root->StackCount(), 0);
    EXPECT_FLOAT_EQ(Stats().GetTotalCurrencyCollected(kept.id), before + kept.value);
}

TEST_F(PicksTest, KeepingAllWithoutAVideoTakesEveryCardForTheTopTier) {
    Progress().SetVip3(true);
    StartPicks();
    const int adverts = Hero().record.limitAds;
    const Ref<PanelSelectRandomCard> pick = Open<PanelSelectRandomCard>("PanelSelectRandomCard");
    pick->Init(1);
    RunSeconds(1.5f);
    m_Pilot.Tap("Card1");
    RunSeconds(4);
    m_Pilot.Tap("BtnGetAll");

    EXPECT_EQ(pick->SelectedCards().Count(), pick->Cards().Count());
    // Keeping all uses up one of the run's adverts even when the tier skips the video.
    EXPECT_EQ(Hero().record.limitAds, adverts - 1);
    RunSeconds(3);
    EXPECT_EQ(m_Root->StackCount(), 0);
}

TEST_F(PicksTest, TheFirstCardOfABudgetIsAMinorPowerUpOnlyByItsOdds) {
    StartPicks();
    const Ref<PanelSelectRandomCard> pick = Open<PanelSelectRandomCard>("PanelSelectRandomCard");
    pick->Init(1);
    // The rate goes from 20 before the choice to 50 right after the tap, and to 100 within the
    // four seconds that follow.
    EXPECT_EQ(pick->GetPowerUpRate(), 20);
    RunSeconds(1.5f);
    m_Pilot.Tap("Card1");
    EXPECT_EQ(pick->GetPowerUpRate(), 50);
    RunSeconds(4);
    EXPECT_EQ(pick->GetPowerUpRate(), 100);

    // The hero owns nothing with a minor power-up, so every card is a gift.
    for (const Ref<BattleCard>& card : pick->Cards()) EXPECT_TRUE(card->rewardInfo.has_value());
}

TEST_F(PicksTest, AStarterPowerUpCostsAVideoAndTheWayOnFollowsTheDeal) {
    StartPicks();
    const int before = TotalStacks();
    const Ref<PanelSelectStarterAbility> pick = Open<PanelSelectStarterAbility>("PanelSelectStarterAbility");
    pick->Init(1);
    RunFrames(2);
    EXPECT_FALSE(Pilot::IsVisible("BtnContinue"));
    RunSeconds(1.5f);
    EXPECT_TRUE(Pilot::IsVisible("BtnContinue"));
    CheckScreen(m_Pilot, "PanelSelectStarterAbility");

    // No advert is loaded, and the player has no tier that skips it.
    m_Pilot.Tap("Card");
    EXPECT_EQ(TotalStacks(), before);
    MashBack(*pick);
    EXPECT_EQ(m_Root->TopPanel(), pick);

    // The tier is granted while the pick is open and the same card now goes through, so the tier
    // counts at the press, and the refused tap has not used the card up.
    Progress().SetVip3(true);
    m_Pilot.Tap("Card");
    EXPECT_EQ(TotalStacks(), before + 1);
    RunSeconds(1.5f);
    EXPECT_EQ(m_Root->StackCount(), 0);
}

}  // namespace
}  // namespace BW
