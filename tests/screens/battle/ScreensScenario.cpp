/*
 * Plays a real battle at two tall screen shapes and checks what it draws. The first test brings up
 * each panel in turn and hands it to CheckScreen, and the second compares the pixel boxes of the
 * pieces that share the top of the display. Each shape is set by a resize, after which Start
 * begins a new battle. Most panel steps end by waiting for DisplayBare, so a panel that stays open
 * stops the test there instead of spoiling the next picture. The screen size is shared by the
 * whole program, so both tests put the former one back at their end.
 */
#include "characters/base/StatusTexts.h"
#include "data/definitions/DataCollection.h"
#include "data/events/BattleEvents.h"
#include "data/ids/IDs.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "data/skills/SkillsGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Links.h"
#include "engine/scene/Screen.h"
#include "pilot/Pilot.h"
#include "screens/battle/hud/PanelGamePlay.h"
#include "screens/battle/picks/PanelSelectPowerUp.h"
#include "screens/battle/root/GamePanel.h"
#include "screens/tutorials/PanelTutorial.h"
#include "screens/tutorials/TutorialsManager.h"
#include "support/BattleScreensTest.h"
#include "support/ScreenTest.h"

namespace BW {
namespace {

/// Every screen of a battle, as a player meets it on a tall phone, with each of its texts whole.
class ScreensScenario : public BattleScreensTest {
protected:
    // Returns void because ASSERT_TRUE leaves its function with a bare return. Call it after
    // Screen::Resize, so that the battle is set up at the size under test.
    void Start() {
        StartQuietBattle({.map = 4, .realScreens = true});
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
        RunSeconds(1);
    }

    // The size in front keeps the two shapes apart, as in "1080x2520-Pause". It needs m_Pilot and
    // m_Size to be set first, which only the first test does.
    void Look(const std::string& name) { CheckScreen(*m_Pilot, fmt::format("{}-{}", m_Size, name)); }

    /// The pixels that an object below the root covers: "PanelGamePlay/Safe/Level".
    static Box2 BoxOf(std::string_view path) {
        // The root is searched first and the tutorials' own object second, since lesson bubbles
        // live outside the root. A path found in neither gives a default box.
        SceneObject* object = FollowNames(Root().Owner(), path);
        if (!object) object = FollowNames(TutorialsManager::Instance()->Owner(), path);
        return object ? object->GetComponent<RectTransform>()->ScreenBox() : Box2();
    }

    static bool Overlap(const Box2& a, const Box2& b) { return !a.Intersection(b).IsEmpty(); }

    // These are 16:9 and 21:9. The first test splits them at a height of 2000 to choose the tier,
    // so a shape added here also falls on one side of that line.
    static const List<Vec2i>& Shapes() {
        static const List<Vec2i> shapes = {Vec2i(1080, 1920), Vec2i(1080, 2520)};
        return shapes;
    }

    /// One for each shape, as a frame is drawn at the size of the first.
    std::optional<Pilot> m_Pilot;
    std::string m_Size;
};

TEST_F(ScreensScenario, EveryScreenShowsEveryTextWholeAtBothTallShapes) {
    const Vec2i usual = Screen::Size();
    ReachLevel(8);
    const Shared<ActiveSkillDefinition>& skill = DataCollection::Instance().activeSkills.front();
    Game().SkillsGroup().UnlockActiveSkill(skill->id);
    Game().SkillsGroup().EquipActiveSkill(skill->id);
    for (const Vec2i& size : Shapes()) {
        m_Size = fmt::format("{}x{}", size.x, size.y);
        SCOPED_TRACE(m_Size);
        Screen::Resize(size);
        // Made after the resize, and again for each shape: emplace destroys the pilot of the shape
        // before.
        m_Pilot.emplace();
        // The top tier on the taller shape, for its own switch and re-deals.
        const bool top = size.y > 2000;
        // Comes before Start, so that the battle begins with the tier in place. The same flag
        // later chooses between BtnReRoll and BtnReRollFree, and the two have to agree: 1920 gives
        // false and the free button, 2520 gives true and the other.
        Progress().SetVip3(top);
        Start();
        Hero().Stats()->guard = 2;
        Hero().record.guardBreak = 1;
        // The two fields above are written directly, so the event is raised by hand. It has to
        // follow them, or its listeners would read the old values.
        Hero().onLifesChanged.Raise();

        // The display while it fights: the boss's health, the level, a banner, the style meter and floating texts.
        EventDispatcher::Raise(BossHPChangedEvent(80, 120));
        EventDispatcher::Raise(HeroExpChangedEvent(0.6f));
        for (int i = 0; i < 12; ++i) Fight().stylist.HitEnemy(20, true, 0);
        EventDispatcher::Raise(BossSpawnedEvent());
        Root().ShowWarningToastMessage("Ads is not available!");
        RunSeconds(0.6f);
        Look("DisplayBanner");
        RunSeconds(3);
        GamePlay::StatusTexts::Show(GamePlay::StatusTextType::TXT_DMG, Ref(&Hero().Owner()), "128");
        RunSeconds(0.2f);
        GamePlay::StatusTexts::Show(GamePlay::StatusTextType::TXT_DMG_CRIT, Ref(&Hero().Owner()), "256");
        RunSeconds(0.2f);
        GamePlay::StatusTexts::Show(GamePlay::StatusTextType::TXT_MISC, Ref(&Hero().Owner()), "DODGE");
        Root().ShowWarningToastMessage("Ads is not available!");
        // The look has to come soon after the last text. By then the critical text is 0.4 seconds
        // into an animation of 0.7, and the "DODGE" is 0.2 seconds into one of 0.9.
        RunSeconds(0.2f);
        Look("DisplayTexts");
        RunSeconds(3);

        m_Pilot->Tap("BtnPause");
        RunSeconds(1);
        Look("Pause");
        // Back on the pause panel asks about quitting instead of resuming. After BtnYes the pause
        // panel still has to be left through BtnResume.
        m_Pilot->Back();
        RunSeconds(1);
        Look("QuitPopup");
        m_Pilot->Tap("BtnYes");
        RunSeconds(1);
        m_Pilot->Tap("BtnResume");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        Root().ShowPanelSelectAbility(1);
        RunSeconds(1.5f);
        Look("LevelUpPick");
        m_Pilot->Tap(top ? "BtnReRoll" : "BtnReRollFree");
        RunSeconds(1.5f);
        Look("LevelUpPickReDealt");
        m_Pilot->Tap("Card");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        Root().ShowPanelSelectStarterAbility();
        RunSeconds(1.5f);
        Look("StarterPick");
        m_Pilot->Tap("BtnContinue");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        Root().ShowPanelSelectRandomCard(1);
        // One panel is looked at twice: at 0.3 seconds while its cards are still being dealt, and
        // at 1.5 seconds in all, when they lie in place.
        RunSeconds(0.3f);
        Look("CardPickDealing");
        RunSeconds(1.2f);
        Look("CardPick");
        // Unlike the level-up pick, a tap on a card does not close this panel. It brings up
        // BtnContinue, and only that leads back to the display.
        m_Pilot->Tap("Card1");
        ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnContinue"); }));
        Look("CardPickKept");
        m_Pilot->Tap("BtnContinue");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        // The pause again, with the run's loot and power-ups.
        RunSeconds(1);
        m_Pilot->Tap("BtnPause");
        RunSeconds(1);
        Look("PauseWithLoot");
        m_Pilot->Tap("BtnResume");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        Root().ShowPanelCustomCharacter(true);
        RunSeconds(1.5f);
        Look("Customisation");
        m_Pilot->Tap("BtnRandomName");
        m_Pilot->Tap("BtnOk");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        Root().ShowPanelLeaderboard(4, false);
        RunSeconds(3);
        Look("Leaderboard");
        m_Pilot->Back();
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        // Collected before the last life goes, so that the defeat screens have a currency to list.
        Stats().AddCurrencyCollected(IDs::CURRENCY_G_COIN, 30);
        LoseEveryLife();
        Look("DefeatRevive");
        // The dial skips the countdown.
        while (Pilot::IsVisible("Dial")) {
            // One tap need not finish the countdown, so the loop taps until the dial is gone, with
            // two frames after each tap for the display to follow.
            m_Pilot->Tap("Dial");
            RunFrames(2);
        }
        ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnMainMenu"); }, 20));
        RunSeconds(4);
        Look("DefeatFinal");

        // The defeat ended the last battle, so the victory needs a new one. Its coins are
        // collected and its results saved as a win before the panel is shown.
        Start();
        Stats().AddCurrencyCollected(IDs::CURRENCY_G_COIN, 30);
        Fight().SaveResults(true);
        Root().ShowVictoryPanel();
        ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnMainMenu"); }, 20));
        RunSeconds(4);
        Look("Victory");
    }
    Screen::Resize(usual);
}

TEST_F(ScreensScenario, ALessonABannerAndAToastStayClearOfEachOtherAndOfTheDisplaysTopRow) {
    const Vec2i usual = Screen::Size();
    for (const Vec2i& size : Shapes()) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Resize(size);
        Start();
        EventDispatcher::Raise(BossHPChangedEvent(80, 120));
        PanelTutorial& lessons = *TutorialsManager::Instance()->GetPanelTutorial();
        lessons.ShowPanelDialog("Hold and drag anywhere to move. Head for that robot!", PanelDialog::Spot::Top);
        RunSeconds(1);
        EventDispatcher::Raise(BossSpawnedEvent());
        Root().ShowWarningToastMessage("Ads is not available!");
        // The banner and the toast are raised once the bubble has had a second to settle. Half a
        // second later all three are up together, which the comparison below depends on.
        RunSeconds(0.5f);

        const std::pair<const char*, Box2> boxes[] = {
            {"bubble", BoxOf("PanelDialog/Window")},      {"banner", BoxOf("PanelGamePlay/Safe/Banner")},
            {"toast", BoxOf("Messages/Toast")},           {"level", BoxOf("PanelGamePlay/Safe/Level")},
            {"lives", BoxOf("PanelGamePlay/Safe/Lives")}, {"boss", BoxOf("PanelGamePlay/Safe/BossBar")},
            {"style", BoxOf("PanelGamePlay/Safe/Style")},
        };
        // An empty box overlaps nothing, so without this check a mistyped path or a missing piece
        // would pass every comparison below.
        for (const auto& [name, box] : boxes) ASSERT_FALSE(box.IsEmpty()) << name;
        // The first three come and go over the top row, which stays. A lesson leaves nothing to refuse, so the
        // bubble and a toast never meet.
        for (int i = 0; i < 3; ++i) {
            // The order of the array matters: indices 0 to 2 are the passing pieces and 3 to 6 the
            // fixed row. Pairs within the fixed row are never compared. That leaves 5 pairs for
            // the bubble, 5 for the banner and 4 for the toast.
            for (int j = i + 1; j < std::ssize(boxes); ++j) {
                if (i == 0 && j == 2) continue;
                EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
            }
        }

        // Over a pick the bubble leaves the cards in sight.
        Root().ShowPanelSelectAbility(1);
        RunSeconds(1.5f);
        lessons.ShowPanelDialog("You leveled up! Choose a power-up.", PanelDialog::Spot::Top);
        RunSeconds(1);
        const Box2 above = BoxOf("PanelDialog/Window");
        const SceneObject* cards = FollowNames(Root().SelectSkillsPanel()->Owner(), "Window/Cards");
        ASSERT_TRUE(cards);
        EXPECT_FALSE(Overlap(above, cards->GetComponent<RectTransform>()->ScreenBox()));

        // As the pick leaves, the display's top row comes back, and the bubble makes way for it.
        Root().SelectSkillsPanel().As<PanelSelectPowerUp>()->SelectAbility(0);
        RunFrames(2);
        // The boxes below must be read while the pick is still on its way out. This makes sure
        // that two frames have not already finished it, so the bubble is shown to move at the
        // start of the hiding and not after it.
        ASSERT_TRUE(Root().SelectSkillsPanel()->Hiding());
        const Box2 below = BoxOf("PanelDialog/Window");
        for (const char* row : {"PanelGamePlay/Safe/Level", "PanelGamePlay/Safe/Lives"}) {
            EXPECT_FALSE(Overlap(below, BoxOf(row))) << row;
        }
    }
    Screen::Resize(usual);
}

}  // namespace
}  // namespace BW
