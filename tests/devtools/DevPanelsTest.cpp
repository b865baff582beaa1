/*
 * Exercises the developer panels and the battle overlay by tapping them as a player would, then
 * compares their labels with the save, the hero and the stack of panels. The free functions find
 * objects by name among the active ones, so something hidden counts as absent. The home panel is
 * shown alone on an empty root, while the battle panels and the overlay need a quiet battle with
 * the real screens, each set up by its own fixture. Panels take time to open and fade, so most
 * steps let some seconds or frames pass before anything is read.
 */
#include <ranges>

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/BattleEvents.h"
#include "data/events/ProgressEvents.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "devtools/console/ConsoleOptions.h"
#include "devtools/overlay/BattleDebugWidget.h"
#include "devtools/panels/PanelCheatAbilities.h"
#include "devtools/panels/PanelDebugHome.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/platform/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "framework/events/EventDispatcher.h"
#include "framework/storage/PlayerPrefObject.h"
#include "screens/battle/hud/PanelGamePlay.h"
#include "screens/battle/pause/BattleUpgradeView.h"
#include "screens/battle/picks/PanelSelectPowerUp.h"
#include "screens/battle/root/GamePanel.h"
#include "support/BattleTest.h"
#include "support/ScreenTest.h"
#include "ui/widgets/SimpleButton.h"

namespace BW {
namespace {

using DevTools::BattleDebugWidget;
using DevTools::PanelCheatAbilities;
using DevTools::PanelDebugHome;

/// Whether the object is named by the path, its last name its own and the others those of its nearest ancestors.
bool Named(const SceneObject& object, std::string_view path) {
    // Compares from the last name upwards. "Board/Name" fits an object called Name whose parent is
    // Board, whatever lies above Board, so a path needs just enough names to tell two objects
    // apart.
    const SceneObject* at = &object;
    const List<std::string> names = Split(path, '/');
    for (const std::string& name : names | std::views::reverse) {
        // The null test comes first, for a path longer than the chain of ancestors runs off the
        // top and must give false.
        if (!at || at->Name() != name) return false;
        at = at->Parent().Get();
    }
    return true;
}

/// The text of the active label found by that path.
std::string TextOf(std::string_view path) {
    // Stays empty when nothing active fits the path. When several objects fit, the last one
    // visited gives the text, so use a path that fits one.
    std::string text;
    Pilot::VisitActiveObjects([&](SceneObject& found) {
        if (!Named(found, path)) return;
        // The named object need not carry the label itself; one beneath it will do.
        if (const Ref<Label> label = found.GetComponentInChildren<Label>()) text = label->Text();
    });
    return text;
}

/// The power-ups that the cheat panel lists.
int ListedPowerUps() {
    int listed = 0;
    // Each listed power-up is recognised by its view component, so its name and its place in the
    // tree do not matter.
    Pilot::VisitActiveObjects([&](SceneObject& found) { listed += found.GetComponent<BattleUpgradeView>() ? 1 : 0; });
    return listed;
}

// The home panel

class HomeDebugPanelTest : public ScreenTest {
protected:
    void SetUp() override {
        m_Root->PushPanelToTop(m_Panel);
        RunSeconds(0.5);
    }

    // Declared ahead of the panel and so built before it. Both exist by the time SetUp pushes the
    // one onto the other.
    Ref<PanelController> m_Root =
        Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
    Ref<PanelDebugHome> m_Panel = Templates::Load<PanelDebugHome>("UI/Dev/PanelDebugHome");
};

TEST_F(HomeDebugPanelTest, EachCurrencyButtonAddsItsAmountOncePerPress) {
    int changes = 0;
    EventDispatcher::AddListener<CurrencyChangedEvent>(m_Panel, [&changes](const CurrencyChangedEvent&) { ++changes; });
    const int gold = Currencies().Value(IDs::CURRENCY_G_COIN);
    m_Pilot.Tap("Add 1000 Gold");
    m_Pilot.Tap("Add 1000 Gold");
    // Both the sum and the number of events are checked. A handler attached twice would add 4000
    // for these two taps, and a change that told nobody would leave the count short.
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_G_COIN), gold + 2000);
    EXPECT_EQ(changes, 2);

    const int parts = Currencies().Value(IDs::CURRENCY_RELIC_PART);
    // The button's caption is built from the currency's name in the data, so the test keeps
    // working when that name changes.
    m_Pilot.Tap(Format("Add 4 {0}", DataCollection::GetCurrencyName(IDs::CURRENCY_RELIC_PART)));
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_RELIC_PART), parts + 4);
}

TEST_F(HomeDebugPanelTest, ItShowsTheStaminaAndQualityAndClearsTheEndlessRunAndUnlocksBossRush) {
    CheckScreen(m_Pilot, "PanelDebugHome");
    // The last part may be empty, as the pattern allows for no digits or colons after the second
    // slash.
    EXPECT_THAT(PanelDebugHome::EnergyText(), testing::MatchesRegex("Energy: [0-9]+/25/[0-9:]*"));
    EXPECT_THAT(m_Pilot.Run("ui"), testing::HasSubstr(PanelDebugHome::EnergyText()));
    EXPECT_THAT(m_Pilot.Run("ui"), testing::HasSubstr("High (0)"));

    Currencies().PayStamina(5);
    // Slightly more than the second between rewrites, so that at least one falls within it.
    RunSeconds(1.1f);
    // Five paid from a full 25 leaves 20. The quotation mark in front ties the match to the start
    // of the label.
    EXPECT_THAT(m_Pilot.Run("ui"), testing::HasSubstr("\"Energy: 20/25/")) << "rewritten every second";

    // A run is stored first, so that there is something for the button to clear.
    Game().lastEndlessBattleStats->SetValue(MakeShared<BattleStatistics>());
    m_Pilot.Tap("Clear Save Endless Battle");
    EXPECT_FALSE(Game().lastEndlessBattleStats->Value());
    m_Pilot.Tap("Unlock Boss Rush");
    EXPECT_TRUE(Game().BossRushModeGroup().Unlocked());
}

TEST_F(HomeDebugPanelTest, AControlGivenTheClearColourIsWhiteWithABlackLabel) {
    const Ref<SimpleTMPButton> button = m_Panel->CreateButton("Plain", {}, Color::Clear());
    EXPECT_EQ(button->Img()->GetColor(), Color::White());
    EXPECT_EQ(button->LabelTMP()->GetColor(), Color::Black());

    // A toggle shows its colour on the label while it is on, and on the graphic while it is off.
    bool heard = false;
    const Color red{1, 0, 0, 1};
    const Ref<Toggle> toggle = m_Panel->CreateToggle("Switch", [&heard](bool on) { heard = on; }, false, red);
    const Ref<Label> label = toggle->Owner().GetComponentInChildren<Label>();
    EXPECT_EQ(toggle->TargetGraphic()->GetColor(), red);
    // The colour not in use shows its inverse with the alpha kept: red (1, 0, 0) gives (0, 1, 1).
    // Turning the toggle on swaps the two between label and graphic.
    EXPECT_EQ(label->GetColor(), (Color{0, 1, 1, 1}));
    toggle->SetOn(true);
    EXPECT_TRUE(heard);
    EXPECT_EQ(label->GetColor(), red);
    EXPECT_EQ(toggle->TargetGraphic()->GetColor(), (Color{0, 1, 1, 1}));

    EXPECT_EQ(m_Panel->CreateText("Note", Color::Clear())->GetColor(), Color::White());
}

// The battle panels

class BattleDevPanelsTest : public BattleTest {
protected:
    void SetUp() override {
        DebugConsole::Init();
        StartQuietBattle({.realScreens = true});
        // The pause button belongs to play, so the tests wait until the play panel is on top
        // before they press it.
        RunUntil([] { return GamePanel::Instance()->TopPanel() == GamePanel::Instance()->GamePlayPanel(); });
        RunSeconds(1);
    }

    // Waits after the tap for a panel to finish opening or fading. Tests that tap many times in a
    // row call the pilot directly and skip the wait.
    void Press(std::string_view object) {
        m_Pilot.Tap(object);
        RunSeconds(0.6f);
    }

    // Searched for on every call, so no test leans on a panel found before it was closed and
    // opened again.
    static Ref<PanelCheatAbilities> CheatPanel() { return Scenes::Find<PanelCheatAbilities>(); }

    Pilot m_Pilot;
};

TEST_F(BattleDevPanelsTest, TheBattlePanelClearsTheAreaAndSwapsWeaponsAtTheRarityAndLevelFirstRead) {
    const auto equipped = Game().EquipmentsGroupV2().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON);
    ASSERT_TRUE(equipped);
    // Copied as plain numbers, because the item itself is altered further down.
    const int rarity = equipped->r;
    const int level = equipped->l;
    const Ref<EnemyController> dummy = SpawnDummy({4, 0, 0});
    Press("BtnPause");
    Press("BtnDevPanel");
    CheckScreen(m_Pilot, "PanelBattleDebug");
    EXPECT_EQ(TextOf("LandscapeThreshold"), "LandscapeThreshold: " + std::to_string(Fight().disableLandscapeThreshold));
    EXPECT_EQ(TextOf("ShadowThreshold"), "ShadowThreshold: " + std::to_string(Fight().disableShadowThreshold));

    // Every visible weapon has its button, and none other.
    Shared<EquipmentDefinition> other;
    for (const Shared<EquipmentDefinition>& definition : DataCollection::Instance().equipments) {
        const bool offered = definition->IsWeapon() && definition->visible;
        EXPECT_EQ(Pilot::TouchPoint("Equip " + definition->name).has_value(), offered) << definition->name;
        // Ends as the last weapon on offer that is not the one in hand, so that pressing its
        // button is sure to change something.
        if (offered && definition->id != equipped->b) other = definition;
    }
    ASSERT_TRUE(other);
    // Raised after the panel has started. If the panel read the item again at the press, the new
    // weapon would come out at level + 3.
    equipped->l = level + 3;
    Press("Equip " + other->name);
    ASSERT_TRUE(Hero().record.weaponData);
    EXPECT_EQ(Hero().record.weaponData->b, other->id);
    EXPECT_EQ(Hero().record.weaponData->r, rarity);
    EXPECT_EQ(Hero().record.weaponData->l, level) << "as read when the panel first started";

    Press("Clear Area");
    EXPECT_TRUE(dummy->IsDead());
}

TEST_F(BattleDevPanelsTest, TheConsolesClearAreaKillsTheAreasEnemies) {
    const Ref<EnemyController> dummy = SpawnDummy({4, 0, 0});
    // Pressed without opening any panel, to show that the option works on the battle by itself.
    DevTools::ConsoleOptions::Find("ClearArea")->press();
    EXPECT_TRUE(dummy->IsDead());
}

TEST_F(BattleDevPanelsTest, TheCheatPanelSetsAPowerUpsLevelAndATypedNonNumberRemovesIt) {
    Press("BtnPause");
    Press("BtnCheatSkills");
    const Rows<PassiveAbilityDefinition>& powerUps = DataCollection::Instance().powerUps;
    // The next lines read index 1, so at least two rows are needed.
    ASSERT_GT(powerUps.Count(), 1);
    EXPECT_EQ(ListedPowerUps(), powerUps.Count());

    const PassiveAbilityDefinition& second = *powerUps[1];
    // The buttons are numbered from 1, so Upgrade_2 belongs to index 1 of the list.
    Press("Upgrade_2");
    ASSERT_TRUE(Pilot::IsVisible("Board"));
    CheckScreen(m_Pilot, "PanelCheatAbilities");
    EXPECT_EQ(TextOf("Board/Name"), second.GetName());
    Ref<TextField> field;
    Pilot::VisitActiveObjects([&field](SceneObject& found) {
        // The name alone is not enough to go by, so the object must also hold a text field.
        if (found.Name() == "Level" && found.GetComponent<TextField>()) field = found.GetComponent<TextField>();
    });
    field->SetText("3");
    Press("Board/Buttons/Ok");
    EXPECT_EQ(Hero().GetAbilityStack(second.id), 3);
    EXPECT_FALSE(Pilot::IsVisible("Board"));

    Press("Upgrade_2");
    // Opening the board again shows the level the hero now has. The field found earlier is still
    // in use, so the test relies on the board being hidden and not rebuilt.
    EXPECT_EQ(field->Text(), "3");
    field->SetText("three");
    Press("Board/Buttons/Ok");
    // Text that is no number counts as 0, and 0 takes the power-up out of the hero's set instead
    // of leaving it there with an empty stack.
    EXPECT_EQ(Hero().GetAbilityStack(second.id), 0);
    EXPECT_FALSE(Hero().PowerUps().Contains(second.id));

    // Cancel, or a touch beside the board, closes it and leaves the level alone.
    Press("Upgrade_2");
    // The 5 is typed so that a level applied by mistake would show, as the hero has 0 at this
    // point.
    field->SetText("5");
    Press("Board/Buttons/Cancel");
    EXPECT_FALSE(Pilot::IsVisible("Board"));
    Press("Upgrade_2");
    field->SetText("5");
    // This button lies outside the board, so the tap serves as the touch beside it.
    Press("LevelUps/Plus");
    EXPECT_FALSE(Pilot::IsVisible("Board"));
    EXPECT_EQ(Hero().GetAbilityStack(second.id), 0);
}

TEST_F(BattleDevPanelsTest, TheLevelUpCountStopsAt99AndClosingWithItOpensThatManyPicks) {
    Press("BtnPause");
    Press("BtnCheatSkills");
    // One press more than the limit of 99, so the last must have no effect. The same number of
    // presses back down tries the floor at 0.
    for (int press = 0; press < 100; ++press) m_Pilot.Tap("LevelUps/Plus");
    EXPECT_EQ(CheatPanel()->LevelUpCount(), PanelCheatAbilities::kMaxLevelUp);
    EXPECT_EQ(TextOf("LevelUps/Count"), "99");
    for (int press = 0; press < 100; ++press) m_Pilot.Tap("LevelUps/Minus");
    EXPECT_EQ(CheatPanel()->LevelUpCount(), 0);

    // Closed with none, nothing follows; reopened, the count starts again at 0.
    Press("Window/Close");
    EXPECT_EQ(GamePanel::Instance()->TopPanel(), GamePanel::Instance()->PopupPause());
    EXPECT_FALSE(Pilot::IsVisible("LevelUps/Plus"));
    Press("BtnCheatSkills");
    // A first close with 2 picks, then a second with 3. The label reads 3 and not 5 because the
    // count starts over, while the picks asked for still add up.
    for (int press = 0; press < 2; ++press) m_Pilot.Tap("LevelUps/Plus");
    Press("Window/Close");
    Press("BtnCheatSkills");
    EXPECT_EQ(CheatPanel()->LevelUpCount(), 0);
    for (int press = 0; press < 3; ++press) m_Pilot.Tap("LevelUps/Plus");
    EXPECT_EQ(TextOf("LevelUps/Count"), "3") << "counted afresh";

    const int level = Hero().record.level;
    Press("Window/Close");
    Press("BtnResume");
    RunSeconds(1);
    const Ref<PanelSelectPowerUp> pick = GamePanel::Instance()->TopPanel().As<PanelSelectPowerUp>();
    ASSERT_TRUE(pick) << "the pick is open";
    EXPECT_EQ(pick->TotalChance(), 2 + 3) << "each close with a count asks for that many";
    // The picks are granted without raising the hero's level.
    EXPECT_EQ(Hero().record.level, level);
}

TEST_F(BattleDevPanelsTest, ClosingTheCheatPanelAgainWhileItFadesOutAsksForItsPicksOnce) {
    Press("BtnPause");
    Press("BtnCheatSkills");
    for (int press = 0; press < 3; ++press) m_Pilot.Tap("LevelUps/Plus");
    // Three closes a frame apart all fall within the fade. If each asked for its picks, the total
    // would be 9 and not 3.
    for (int press = 0; press < 3; ++press) {
        CheatPanel()->Back();
        RunFrames(1);
    }
    RunSeconds(0.6f);
    EXPECT_EQ(GamePanel::Instance()->TopPanel(), GamePanel::Instance()->PopupPause());
    Press("BtnResume");
    RunSeconds(1);
    const Ref<PanelSelectPowerUp> pick = GamePanel::Instance()->TopPanel().As<PanelSelectPowerUp>();
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->TotalChance(), 3);
}

// The overlay

class BattleOverlayTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle({.realScreens = true});
        RunUntil([] { return GamePanel::Instance()->TopPanel() == GamePanel::Instance()->GamePlayPanel(); });
        RunSeconds(1);
        // Hidden objects must be included in the search, since the overlay is inactive at this
        // point and would not be found otherwise.
        m_Widget = Scenes::Find<BattleDebugWidget>(Inactive::Include);
        ASSERT_TRUE(m_Widget);
        // The display keeps it hidden; a developer build shows it.
        m_Widget->Owner().SetActive(true);
        RunFrames(2);
    }

    // Sets the toggle directly, so opening and closing do not depend on where it can be touched.
    // The frame lets the labels follow.
    void Open(bool on) {
        m_Widget->Owner().GetComponentInChildren<Toggle>()->SetOn(on);
        RunFrames(1);
    }

    Ref<BattleDebugWidget> m_Widget;
    Pilot m_Pilot;
};

TEST_F(BattleOverlayTest, ItCountsEnemiesLiveButReadsTheHitPointsOnlyWhenOpened) {
    EXPECT_FALSE(Pilot::IsVisible("Enemies Instances: 0")) << "closed at first";
    m_Pilot.Tap("DebugWidget/Toggle");
    RunFrames(1);
    EXPECT_THAT(TextOf("TotalEnemies"), testing::MatchesRegex("Enemies: [0-9]+/[0-9]+/[0-9]+/[0-9]+"));
    EXPECT_EQ(TextOf("Instances"), "Enemies Instances: 0");
    const std::string hp = Format("Player HP: {0}/{1}", Hero().CurrentHP(), Hero().MaxHP());
    EXPECT_EQ(TextOf("PlayerHP"), hp);
    CheckScreen(m_Pilot, "BattleDebugWidget");

    SpawnDummy({4, 0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("Instances"), "Enemies Instances: 1");
    // Lowered while the overlay is open. The label must keep the text taken when it was opened,
    // and the new figure appears after closing and opening again.
    Hero().SetCurHP(Hero().CurrentHP() - 1);
    RunFrames(1);
    EXPECT_EQ(TextOf("PlayerHP"), hp);

    Open(false);
    EXPECT_FALSE(Pilot::IsVisible("PlayerHP"));
    Open(true);
    EXPECT_EQ(TextOf("PlayerHP"), Format("Player HP: {0}/{1}", Hero().CurrentHP(), Hero().MaxHP()));
}

TEST_F(BattleOverlayTest, ClosingOrDestroyingItLetsGoOfTheBusAndThePools) {
    // The counts are taken while the overlay is closed, as the level to which each must return.
    // They are compared by difference because the battle has listeners of its own.
    const int bus = EventDispatcher::DelegateLookupCount();
    const int spawned = Pools().onEnemySpawned.Count();
    const int released = Pools().onEnemyReleased.Count();
    Open(true);
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), bus + 1);
    EXPECT_EQ(Pools().onEnemySpawned.Count(), spawned + 1);
    Open(false);
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), bus);
    EXPECT_EQ(Pools().onEnemyReleased.Count(), released);

    // Destroyed while open, as when the battle is left.
    Open(true);
    // The object goes without being closed first, so its own clean-up has to drop the listeners.
    // One left behind would keep a count above its starting value.
    m_Widget->Owner().Destroy();
    RunFrames(1);
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), bus);
    EXPECT_EQ(Pools().onEnemySpawned.Count(), spawned);
    EXPECT_EQ(Pools().onEnemyReleased.Count(), released);
}

}  // namespace
}  // namespace BW
