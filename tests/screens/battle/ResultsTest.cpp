/*
 * Opens the victory and defeat panels on a plain root over a quiet battle, and checks stars,
 * reward tiles and the revive window. Statistics are set before the victory is shown, or followed
 * by Refresh, while the defeat reports through a callback that counts in m_Saved: the window
 * running out or giving up must add one, a revive none. StartResults comes first, as the panels
 * open in the root that it spawns. Some presses call the panel's handlers directly, past the
 * buttons.
 */
#include "engine/canvas/Canvases.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Material.h"
#include "engine/scene/Links.h"
#include "engine/scene/Screen.h"
#include "pilot/Pilot.h"
#include "screens/battle/results/PanelDefeat.h"
#include "screens/battle/results/PanelVictory.h"
#include "services/adverts/AdMediationProvider.h"
#include "support/BattleTest.h"
#include "support/ScreenTest.h"
#include "ui/adverts/AdsHelper.h"

namespace BW {
namespace {

class ResultsTest : public BattleTest {
protected:
    void StartResults(const Setup& setup = {}) {
        StartQuietBattle(setup);
        m_Root = Spawn<PanelController>(R"({
            "extends": "UI/Styles/Canvases#Screen", "name": "Canvas",
            "children": {"Root": {"RectTransform": {"anchor": "stretch"}, "PanelController": {}}}})");
    }

    /// As the battle's root opens it: made, handed the callback, then shown.
    Ref<PanelDefeat> OpenDefeat() {
        Ref<PanelDefeat> panel = Templates::Load<PanelDefeat>("UI/Battle/Results/PanelDefeat");
        const Ref<PanelDefeat> live = m_Root->CreatePanel(panel);
        // The callback only counts, so m_Saved tells how often a defeat was reported for saving,
        // added up over all the panels that a test opens.
        live->Init(Bind(live, [this] { ++m_Saved; }));
        m_Root->PushPanel(*live, false, true, true);
        return live;
    }

    // A path that leads nowhere reads as not shown, just like an inactive object.
    bool Shows(std::string_view path) const {
        const SceneObject* object = FollowNames(m_Root->TopPanel()->Owner(), path);
        return object && object->IsActive();
    }

    /// Every way that a player might try to leave.
    void MashBack() {
        for (int i = 0; i < 3; ++i) {
            m_Root->Back();
            m_Pilot.Back();
            RunFrames(2);
        }
    }

    Ref<PanelController> m_Root;
    Pilot m_Pilot;
    int m_Saved = 0;
};

TEST_F(ResultsTest, StarsFollowTheDeaths) {
    // No death earns three stars, one or two deaths earn two, and both 3 and 9 earn one.
    const int cases[][2] = {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {9, 1}};
    for (const auto& [deaths, stars] : cases) EXPECT_EQ(PanelVictory::EarnedStars(deaths), stars) << deaths;

    StartResults();
    Hero().record.deathCount = 1;
    Ref<PanelVictory> panel = Templates::Load<PanelVictory>("UI/Battle/Results/PanelVictory");
    m_Root->PushPanel(panel, false, true, true);
    RunSeconds(4);
    CheckScreen(m_Pilot, "PanelVictory");
    // A star that was not earned carries a material, while an earned one has none. With one death
    // two stars are earned, so only the third is grey.
    const auto grey = [this](std::string_view star) {
        return Ref(FollowNames(m_Root->TopPanel()->Owner(), star))->GetComponent<Image>()->GetMaterial() != nullptr;
    };
    EXPECT_FALSE(grey("Stars/Star1"));
    EXPECT_FALSE(grey("Stars/Star2"));
    EXPECT_TRUE(grey("Stars/Star3"));
    MashBack();
    EXPECT_EQ(m_Root->TopPanel(), panel);
}

// A long endless run: experience, two currencies and what seven chests held.
TEST_F(ResultsTest, EveryRewardOfALongRunStaysOnTheScreen) {
    Screen::Resize({1080, 1920});
    StartResults();
    Stats().AddCurrencyCollected(IDs::CURRENCY_G_COIN, 900);
    Stats().AddCurrencyCollected(IDs::CURRENCY_V_COIN, 12);
    Stats().areaStats[0]->chestCollected = 7;
    RewardList chests;
    // Seven gifts of three over four consecutive ids: i runs from 0 to 6, so the offsets go 0, 1,
    // 2, 3, 0, 1, 2 and the first three kinds come twice.
    for (int i = 0; i < 7; ++i)
        chests.push_back(RewardInfo(IDs::REWARD_CURRENCY, IDs::CURRENCY_COMMON_PART + i % 4, 3));
    Stats().rescueRewardsClaimed = chests;
    Stats().AddPlayerExp(50);
    Ref<PanelVictory> panel = Templates::Load<PanelVictory>("UI/Battle/Results/PanelVictory");
    m_Root->PushPanel(panel, false, true, true);
    RunSeconds(12);
    CheckScreen(m_Pilot, "PanelVictoryRewards");
    // Measured once, at a height of 1920, so it is compared with the tiles at that height only.
    // With y growing upwards, a tile clears the button when its lower edge is not below the
    // button's upper edge.
    const std::optional<Box2> below =
        Canvases::VisibleBox(*FollowNames(m_Root->TopPanel()->Owner(), "Footer/BtnMainMenu"));
    ASSERT_TRUE(below);

    // A taller screen gives the same width.
    for (const Vec2i& size : {Vec2i(1080, 1920), Vec2i(1080, 2520)}) {
        SCOPED_TRACE(size.y);
        Screen::Resize(size);
        RunFrames(2);
        int shown = 0;
        for (const Ref<SceneObject>& tile : FollowNames(m_Root->TopPanel()->Owner(), "Rewards")->Children()) {
            const std::optional<Box2> box = tile->IsActive() ? Canvases::VisibleBox(*tile) : std::nullopt;
            if (!box) continue;
            ++shown;
            EXPECT_GE(box->min.x, 0);
            EXPECT_LE(box->max.x, size.x);
            if (size.y == 1920) EXPECT_GE(box->min.y, below->max.y) << "a tile runs into the buttons";
        }
        // Tiles that are hidden or have no visible box are skipped above, so this count keeps the
        // loop from passing on an empty list.
        EXPECT_GE(shown, 8);
    }
}

// Nothing to reveal gives up the rewards' and the bonus's places, and the way home still comes.
TEST_F(ResultsTest, ARunThatEarnedNothingClosesUpAboveTheWayHome) {
    StartResults();
    // Guards the premise: were anything earned already, the hidden places below would prove
    // nothing.
    ASSERT_FALSE(PanelGameOver::EarnedAnything(*Battle::Instance()));
    Ref<PanelVictory> panel = Templates::Load<PanelVictory>("UI/Battle/Results/PanelVictory");
    m_Root->PushPanel(panel, false, true, true);
    RunSeconds(4);
    EXPECT_FALSE(Shows("Rewards"));
    EXPECT_FALSE(Shows("BonusSlot"));
    EXPECT_TRUE(Shows("Footer/BtnMainMenu"));
    CheckScreen(m_Pilot, "PanelVictoryEmpty");

    // Experience alone counts as something earned, and Refresh brings both places back on a panel
    // that is already open.
    Stats().AddPlayerExp(50);
    panel->Refresh();
    RunSeconds(4);
    EXPECT_TRUE(Shows("Rewards/Reward"));
    EXPECT_TRUE(Shows("BonusSlot/Bonus"));
}

TEST_F(ResultsTest, TheWindowRunsOutOnceAndALateReviveChangesNothing) {
    StartResults();
    const Ref<PanelDefeat> panel = OpenDefeat();
    RunFrames(2);
    EXPECT_TRUE(panel->ReviveWindowOpen());
    EXPECT_TRUE(Shows("Revive/Buttons/BtnReviveByGems"));
    EXPECT_TRUE(Shows("Revive/Buttons/BtnReviveByAds"));
    EXPECT_FALSE(Shows("Revive/BtnGiveUp"));
    EXPECT_EQ(m_Saved, 0);
    CheckScreen(m_Pilot, "PanelDefeatRevive");

    // Ten presses of skip end the window at once.
    for (int i = 0; i < 10; ++i) panel->BtnSkipCountdown_Pressed();
    RunFrames(2);
    EXPECT_FALSE(panel->ReviveWindowOpen());
    EXPECT_EQ(m_Saved, 1);
    EXPECT_TRUE(Shows("Final"));

    // The handlers are called directly, so no hidden button shields them. The gems are added so
    // that an empty purse cannot be what refuses the revive; neither the lives nor m_Saved may
    // change any more.
    const int lives = Hero().record.bonusLive;
    Currencies().AddGem(100);
    panel->BtnReviveByGems_Pressed();
    panel->BtnFreeRevive_Pressed();
    panel->BtnGiveUp_Pressed();
    MashBack();
    RunSeconds(3);
    CheckScreen(m_Pilot, "PanelDefeat");
    EXPECT_EQ(Hero().record.bonusLive, lives);
    EXPECT_FALSE(Hero().record.usedGemToRevive);
    EXPECT_EQ(m_Saved, 1);
    EXPECT_EQ(m_Root->TopPanel(), panel);
}

TEST_F(ResultsTest, AReviveStopsTheCountdownAndTheDefeatIsNeverSaved) {
    Progress().SetVip1(true);
    StartResults();
    const Ref<PanelDefeat> panel = OpenDefeat();
    RunSeconds(1);
    EXPECT_TRUE(Shows("Revive/Buttons/BtnFreeRevive"));
    EXPECT_FALSE(Shows("Revive/Buttons/BtnReviveByAds"));

    const int lives = Hero().record.bonusLive;
    m_Pilot.Tap("BtnFreeRevive");
    EXPECT_EQ(Hero().record.bonusLive, lives + 1);
    // A free revive is booked as the advert's, and the next opening no longer offers it.
    EXPECT_TRUE(Hero().record.usedAdsToRevive);
    EXPECT_FALSE(panel->IsLock());
    RunSeconds(12);
    EXPECT_EQ(m_Saved, 0);

    // The next death offers the gems and giving up, and saves once when given up.
    m_Root->PopPanel();
    RunSeconds(1);
    const Ref<PanelDefeat> again = OpenDefeat();
    RunFrames(2);
    EXPECT_TRUE(Shows("Revive/Buttons/BtnReviveByGems"));
    EXPECT_FALSE(Shows("Revive/Buttons/BtnFreeRevive"));
    ASSERT_TRUE(Shows("Revive/BtnGiveUp"));
    m_Pilot.Tap("BtnGiveUp");
    // The second give-up goes straight to the handler and must not save again.
    again->BtnGiveUp_Pressed();
    EXPECT_EQ(m_Saved, 1);
}

TEST_F(ResultsTest, TimeUnderAVideoDoesNotCount) {
    AdMediationProvider::Instance().Init();
    StartResults();
    const Ref<PanelDefeat> panel = OpenDefeat();
    RunSeconds(3);
    ASSERT_TRUE(AdsHelper::IsRewardedVideoAvailable());
    const float left = panel->Countdown();

    // The player closes the video early: nothing is earned, and the seconds under it are not lost.
    m_Pilot.Run("tap BtnReviveByAds \n wait 4 \n tap BtnCloseAdvert \n wait 0.1");
    EXPECT_TRUE(panel->ReviveWindowOpen());
    // Four seconds pass under the video. Had they counted, the countdown would be more than four
    // seconds short, far outside the tolerance of 0.5, which allows for the frames around the
    // video.
    EXPECT_NEAR(panel->Countdown(), left, 0.5f);
    EXPECT_FALSE(Hero().record.usedAdsToRevive);

    // Runs out what is left, to show that the video has only paused the countdown and the defeat
    // is still saved once.
    RunSeconds(left + 1);
    EXPECT_EQ(m_Saved, 1);
}

TEST_F(ResultsTest, TheFirstBattleOnlyOffersToGoOn) {
    StartResults({.map = 1});
    ASSERT_LE(Progress().PlayerLevel(), 1);
    const Ref<PanelDefeat> panel = OpenDefeat();
    RunFrames(2);
    EXPECT_NEAR(panel->Countdown(), PanelDefeat::FIRST_BATTLE_COUNTDOWN, 0.1f);
    EXPECT_TRUE(Shows("Revive/Buttons/BtnTutorialContinue"));
    for (const char* button : {"BtnReviveByGems", "BtnReviveByAds", "BtnFreeRevive"}) {
        EXPECT_FALSE(Shows(std::string("Revive/Buttons/") + button)) << button;
    }
    // Ten skips end the ordinary window at once, but here more than 25 seconds have to be left
    // after them.
    for (int i = 0; i < 10; ++i) panel->BtnSkipCountdown_Pressed();
    EXPECT_GT(panel->Countdown(), 25);

    const int lives = Hero().record.bonusLive;
    m_Pilot.Tap("BtnTutorialContinue");
    EXPECT_EQ(Hero().record.bonusLive, lives + 1);
    EXPECT_FALSE(Hero().record.usedAdsToRevive || Hero().record.usedGemToRevive);
    EXPECT_EQ(m_Saved, 0);
}

TEST(ResultsGiftsTest, AMarkStandsForTheGiftThatTheKillsHaveEarned) {
    // The first mark comes at 45 of 100 and still stands at 89 of 100; the second is there at 9 of
    // 10, and a full 100 of 100 adds no third. A battle with nothing to kill, 0 of 0, has to give
    // no mark.
    const struct {
        int killed, total, mark;
    } cases[] = {{44, 100, 0}, {45, 100, 1}, {89, 100, 1}, {9, 10, 2}, {100, 100, 2}, {0, 0, 0}};
    for (const auto& [killed, total, mark] : cases) {
        EXPECT_EQ(PanelGameOver::GiftMark(PanelGameOver::KillProgress(killed, total)), mark) << killed << "/" << total;
    }
}

}  // namespace
}  // namespace BW
