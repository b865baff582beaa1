#include "characters/enemies/EnemyController.h"
#include "combat/attacks/AttacksController.h"
#include "data/events/BattleEvents.h"
#include "engine/Runtime.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Input.h"
#include "engine/scene/Screen.h"
#include "framework/scene/ComponentExtension.h"
#include "pilot/Pilot.h"
#include "screens/battle/hud/PanelGamePlay.h"
#include "screens/battle/pause/PanelPause.h"
#include "screens/battle/root/GamePanel.h"
#include "support/BattleTest.h"
#include "support/ScreenTest.h"
#include "ui/views/HeartView.h"
#include "ui/widgets/Joystick.h"
#include "ui/widgets/ProgressBar.h"

namespace BW {
namespace {

/// A panel that stands in for a pick or a result: it fades, and goes back when asked.
std::string StandInPanel(const std::string& name) {
    return R"({"extends": "UI/Common/Panels#Fading", "name": ")" + name + "\"}";
}

class GamePanelTest : public BattleTest {
protected:
    void SetUp() override {
        for (const char* name : {"LevelUpPick", "CardPick", "Victory"}) {
            Assets::Put(std::string("Test/") + name, StandInPanel(name));
        }
        StartQuietBattle(
            {.realScreens = true, .changes = R"("Screens": {"GamePanel": {"m_PanelSelectPowerUp": "@Test/LevelUpPick",
                              "m_PanelSelectRandomCard": "@Test/CardPick", "m_PanelVictory": "@Test/Victory"}})"});
        RunUntil([] { return Root().TopPanel() == Root().GamePlayPanel(); });
        RunSeconds(1);
    }

    Pilot m_Pilot;

    static GamePanel& Root() { return *GamePanel::Instance(); }
    static std::string Top() { return Root().TopPanel() ? Root().TopPanel()->Name() : ""; }
    static bool Paused() { return Time::Scale() == 0; }

    /// Lets fades end.
    static void Settle() { RunSeconds(1); }
    static void PressBack() {
        Input::PressBack();
        RunFrames(2);
        Settle();
    }
};

TEST_F(GamePanelTest, TheBackKeyPausesThenAsksToQuitThenWaits) {
    EXPECT_FALSE(Paused());
    PressBack();
    EXPECT_EQ(Root().TopPanel(), Root().PopupPause());
    EXPECT_TRUE(Paused());
    // The dark layer lies under the pause panel, so that a tap beside it goes back, which a locked pause ignores.
    EXPECT_TRUE(m_Pilot.IsVisible("BlackLayer"));
    m_Pilot.Tap(Vec2(20, 20));
    Settle();
    EXPECT_EQ(Root().TopPanel(), Root().PopupPause());

    PressBack();
    EXPECT_TRUE(Root().IsShowingQuitPopup());
    EXPECT_EQ(Root().TopPanel(), Root().GetMessagePopup());
    PressBack();
    EXPECT_EQ(Root().TopPanel(), Root().GetMessagePopup());
    EXPECT_FALSE(Runtime::IsQuitRequested());

    // "Back" closes the popup, and the battle stays paused under the pause panel.
    m_Pilot.Tap("BtnYes");
    Settle();
    EXPECT_FALSE(Root().IsShowingQuitPopup());
    EXPECT_EQ(Root().TopPanel(), Root().PopupPause());
    EXPECT_TRUE(Paused());

    m_Pilot.Tap("BtnResume");
    Settle();
    EXPECT_EQ(Root().TopPanel(), Root().GamePlayPanel());
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(m_Pilot.IsVisible("BlackLayer"));
}

TEST_F(GamePanelTest, PicksAskedForUnderThePauseAddUpAndOpenOneAfterAnother) {
    m_Pilot.Tap("BtnPause");
    Settle();
    Root().ShowPanelSelectAbility(1);
    Root().ShowPanelSelectAbility(2);
    Root().ShowPanelSelectRandomCard(1);
    Root().ShowPanelSelectRandomCard(1);
    Settle();
    EXPECT_EQ(Root().TopPanel(), Root().PopupPause());
    EXPECT_EQ(Root().PendingLevelsUp(), 3);
    EXPECT_EQ(Root().PowerUpPicksLeft(), 3);
    EXPECT_EQ(Root().PendingCardPicks(), 2);
    EXPECT_TRUE(Root().IsPowerUpPickDisplayed());

    // Each pick pauses as the pause panel does. The levels open as one pick, the card picks one by one.
    m_Pilot.Tap("BtnResume");
    List<std::string> opened;
    for (int i = 0; i < 4; ++i) {
        Settle();
        if (Root().TopPanel() == Root().GamePlayPanel()) break;
        EXPECT_TRUE(Paused());
        opened.push_back(Top());
        Root().Back();
        RunFrames(2);
    }
    std::ranges::sort(opened);
    EXPECT_EQ(opened, List<std::string>({"CardPick", "CardPick", "LevelUpPick"}));
    EXPECT_EQ(Root().TopPanel(), Root().GamePlayPanel());
    EXPECT_EQ(Root().PendingLevelsUp(), 0);
    EXPECT_EQ(Root().PendingCardPicks(), 0);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Root().IsPowerUpPickDisplayed());
}

TEST_F(GamePanelTest, APickWaitsWhileTheHeroDiesAndTheVictoryPanelDoesNotPause) {
    Hero().SetState(PlayerState::DYING);
    Root().ShowPanelSelectAbility(1);
    Settle();
    EXPECT_EQ(Root().TopPanel(), Root().GamePlayPanel());
    EXPECT_EQ(Root().PendingLevelsUp(), 1);

    Hero().SetState(PlayerState::LIVE);
    Settle();
    EXPECT_EQ(Top(), "LevelUpPick");
    EXPECT_TRUE(Paused());

    Root().ShowVictoryPanel();
    Settle();
    EXPECT_EQ(Top(), "Victory");
    EXPECT_FALSE(Paused());
}

TEST_F(GamePanelTest, TheDisplayFollowsTheHero) {
    const PanelGamePlay& hud = *Root().GamePlayPanel();
    const auto find = [&hud](std::string_view name) { return ComponentExtension::FindChildObject(hud.Owner(), name); };
    const auto lit = [&find] {
        int count = 0;
        for (const Ref<HeartView>& heart : find("Hearts")->GetComponentsInChildren<HeartView>(Inactive::Skip)) {
            count += heart->GetComponent<Image>()->GetColor().a == 1;
        }
        return count;
    };
    const int lives = Hero().GetMaxLives();
    ASSERT_GT(lives, 1);
    EXPECT_EQ(lit(), lives);
    ++Hero().record.deathCount;
    Hero().onLifesChanged.Raise();
    EXPECT_EQ(find("Hearts")->GetComponentsInChildren<HeartView>(Inactive::Skip).Count(), lives);
    EXPECT_EQ(lit(), lives - 1);

    Hero().record.level = 4;
    EventDispatcher::Raise(HeroLevelChangedEvent());
    EventDispatcher::Raise(HeroExpChangedEvent(0.4f));
    EXPECT_EQ(find("TxtLevel")->GetComponent<Label>()->Text(), "Level 5");
    EXPECT_FLOAT_EQ(find("ExpBar")->GetComponent<ProgressBar>()->FillAmount(), 0.4f);

    EventDispatcher::Raise(BossHPChangedEvent(30, 120));
    EXPECT_TRUE(find("BossBar")->IsActive());
    EXPECT_FLOAT_EQ(find("BossBar")->GetComponent<ProgressBar>()->FillAmount(), 0.25f);
    EventDispatcher::Raise(BossHPChangedEvent(0, 120));
    EXPECT_FALSE(find("BossBar")->IsActive());

    // The style meter: a rank shows its icon and points; a streak that ends on a new best shows it for a while.
    auto& style = Fight().stylist;
    style.curStylist = MakeShared<Stylist>();
    style.curStylist->type = Stylist::Type::C;
    style.point = 1250;
    EventDispatcher::Raise(StylistChangedEvent(false));
    EXPECT_TRUE(find("Rank")->IsActive());
    EXPECT_EQ(find("Points")->GetComponent<Label>()->Text(), "1250 pt");
    style.curStylist = MakeShared<Stylist>();
    style.newBest = true;
    style.highestType = Stylist::Type::B;
    style.highestPoint = 4000;
    EventDispatcher::Raise(StylistChangedEvent(true));
    EXPECT_FALSE(find("Rank")->IsActive());
    EXPECT_TRUE(find("NewBest")->IsActive());
    EXPECT_EQ(ComponentExtension::FindChildObject(find("NewBest"), "Text")->GetComponent<Label>()->Text(),
              "NEW BEST\n4000 pt");

    // Each banner plays to its end, and a newer one takes the place of an older one.
    const Ref<SceneObject> banner = find("Banner");
    EventDispatcher::Raise(BossSpawnedEvent());
    EXPECT_EQ(banner->GetComponentInChildren<Label>()->Text(), "BOSS IS COMING!!!");
    Root().GamePlayPanel()->ShowBonusMessage("Critical chance +10%");
    EXPECT_EQ(banner->GetComponentInChildren<Label>()->Text(), "Critical chance +10%");
    RunSeconds(3);
    EXPECT_FALSE(banner->IsActive());

    // While the hero dies the display holds, and its pause button does nothing.
    Hero().SetState(PlayerState::DYING);
    m_Pilot.Tap("BtnPause");
    Settle();
    EXPECT_EQ(Root().TopPanel(), Root().GamePlayPanel());
    EXPECT_FALSE(Paused());
}

TEST_F(GamePanelTest, TheBossBarNeverReadsEmptyWhileABossStands) {
    ProtectHero();
    const Ref<EnemyController> first = SpawnWorkingEnemy(IDs::EnemyID{4}, {-3, 0, 8});
    const Ref<EnemyController> second = SpawnWorkingEnemy(IDs::EnemyID{11}, {3, 0, 8});
    const Ref<SceneObject> bar = ComponentExtension::FindChildObject(Root().GamePlayPanel()->Owner(), "BossBar");
    const ProgressBar& fill = *bar->GetComponent<ProgressBar>();
    const auto bringTo = [](EnemyController& boss, float share) {
        for (int gate = 0; gate <= boss.settings->hpPhases.Count(); ++gate) boss.SetCurrentHP(boss.MaxHP() * share);
    };

    // Its last hit points stay in sight beside the skull.
    bringTo(*first, 0.001f);
    ASSERT_FALSE(first->IsDead());
    ASSERT_TRUE(bar->IsActive());
    const Box2 track = fill.imgProgressValue->Rect().ScreenBox();
    const float end = track.min.x + fill.FillAmount() * (track.max.x - track.min.x);
    const Box2 skull = ComponentExtension::FindChildObject(bar, "Skull")->GetComponent<RectTransform>()->ScreenBox();
    EXPECT_GT(end, skull.max.x + 2) << "the sliver hides under the skull";

    // One of a pair falls: the bar goes on with the other.
    bringTo(*first, 0);
    ASSERT_TRUE(first->IsDead());
    EXPECT_TRUE(bar->IsActive());
    EXPECT_FLOAT_EQ(fill.FillAmount(), second->CurrentHP() / second->MaxHP());

    bringTo(*second, 0);
    EXPECT_FALSE(bar->IsActive());
}

TEST_F(GamePanelTest, TheDisplayAndThePauseShowEveryTextWholeOnTallAndShortScreens) {
    const Vec2i usual = Screen::Size();
    EventDispatcher::Raise(BossHPChangedEvent(80, 120));
    EventDispatcher::Raise(HeroExpChangedEvent(0.6f));
    for (const Vec2i& size : {Vec2i(540, 1080), Vec2i(540, 1170), Vec2i(540, 1260)}) {
        Screen::Resize(size);
        const std::string name = fmt::format("{}x{}", size.x, size.y);
        RunFrames(2);
        CheckScreen(m_Pilot, "BattleDisplay" + name);
        m_Pilot.Tap("BtnPause");
        Settle();
        CheckScreen(m_Pilot, "BattlePause" + name);
        m_Pilot.Tap("BtnResume");
        Settle();
    }
    Screen::Resize(usual);
}

TEST_F(GamePanelTest, ADragAnywhereMovesTheHeroItsWayAndLettingGoStopsIt) {
    const Vec2 from = Vec2(Screen::Size()) * 0.5f + Vec2(0, -300);
    List<Vec3> moves;
    for (const Vec2& way : {Vec2(0, 250), Vec2(0, -250)}) {
        const Vec3 start = HeroPosition();
        m_Pilot.Drag(from, from + way, 1);
        moves.push_back(HeroPosition() - start);
        EXPECT_GT(glm::length(moves.back()), 1);
        RunSeconds(0.3f);
        const Vec3 stopped = HeroPosition();
        RunSeconds(0.5f);
        EXPECT_LT(glm::distance(HeroPosition(), stopped), 0.05f);
    }
    EXPECT_LT(glm::dot(moves[0], moves[1]), 0) << "the two drags went opposite ways";
}

// The stick shows only under a finger that holds it, and no stick steers the hero once its finger has gone, whatever
// covered the display or ended the area meanwhile.
TEST_F(GamePanelTest, TheStickShowsOnlyUnderItsFingerAndNothingElseSteersTheHero) {
    PanelGamePlay& display = *Root().GamePlayPanel();
    const Vec2 centre = Vec2(Screen::Size()) * 0.5f;
    const auto touch = [&](const char* phase, Vec2 offset) {
        m_Pilot.Run(fmt::format("touch 0 {} {} {}", phase, centre.x + offset.x, centre.y + offset.y));
    };
    const auto heroStands = [] {
        const Vec3 from = HeroPosition();
        RunSeconds(1);
        return glm::distance(HeroPosition(), from) < 0.05f;
    };

    // A drag ends just before the area does: the next area starts without a stick.
    m_Pilot.Drag(centre, centre + Vec2(100, -150), 0.5);
    EventDispatcher::Raise(AreaClearedEvent());
    RunSeconds(1);
    display.OnAreaInitialized();
    RunFrames(2);
    EXPECT_FALSE(Pilot::IsVisible("Stick"));
    EXPECT_TRUE(heroStands());

    // A finger held while a pick opens and closes leaves the hero standing until it moves again. Then the stick comes
    // back under it, centred, and steers from there.
    touch("down", {});
    touch("move", {0, 60});
    touch("move", {0, 120});
    Root().ShowPanelSelectAbility(1);
    Settle();
    EXPECT_EQ(Top(), "LevelUpPick");
    EXPECT_FALSE(Pilot::IsVisible("Stick"));
    touch("move", {80, 120});
    Root().Back();
    Settle();
    EXPECT_EQ(Root().TopPanel(), Root().GamePlayPanel());
    EXPECT_FALSE(Pilot::IsVisible("Stick"));
    EXPECT_TRUE(heroStands());
    touch("move", {80, 200});
    EXPECT_TRUE(Pilot::IsVisible("Stick"));
    EXPECT_EQ(display.Owner().GetComponentInChildren<Joystick>()->position, Vec2());
    touch("move", {80, 400});
    EXPECT_FALSE(heroStands());

    // The area ends under the finger, which lifts before the next one starts: that area starts without a stick too.
    EventDispatcher::Raise(AreaClearedEvent());
    RunFrames(2);
    touch("up", {80, 400});
    RunSeconds(1);
    display.OnAreaInitialized();
    RunFrames(2);
    EXPECT_FALSE(Pilot::IsVisible("Stick"));
    EXPECT_TRUE(heroStands());
}

TEST_F(GamePanelTest, TheReloadRingGoesWithTheFightingControls) {
    const Ref<AttacksController> attacks = Hero().AtksController();
    const MiscTimer timer;
    attacks->onReload.Raise(true, timer);
    EXPECT_TRUE(Pilot::IsVisible("Reload"));

    // The area ends in the middle of the reload, and the ring goes with the magazine.
    EventDispatcher::Raise(AreaClearedEvent());
    RunFrames(2);
    EXPECT_FALSE(Pilot::IsVisible("Reload"));
    attacks->onReload.Raise(true, timer);
    EXPECT_FALSE(Pilot::IsVisible("Reload"));
}

}  // namespace
}  // namespace BW
