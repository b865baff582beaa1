/*
 * Drives the equipment page, its details panel and the popups for perks and part fusion, and
 * checks the effect of each action on the item, the currencies, the labels and the toasts. A
 * typical test raises the player's level, shows the page, sets a currency to a chosen amount, taps
 * a control and lets time run before it compares. Other tests change the item directly or open a
 * popup through the hooks in ProgressionCalls, to show that the screens follow the data whoever
 * changed it. The equipped weapon is fetched from its slot again for nearly every check, so the
 * checks after a restart read the reloaded item and not an old pointer.
 */
#include "combat/attacks/AttackSettings.h"
#include "data/economy/LogicAPI.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/skills/SkillsGroup.h"
#include "data/stats/TotalStats.h"
#include "engine/canvas/RectTransform.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationsManager.h"
#include "screens/home/ProgressionScreenTest.h"
#include "screens/home/equipment/PanelSelectEquipment.h"
#include "screens/home/equipment/PopupPerk.h"
#include "screens/home/equipment/PopupRefineCurrencies.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "screens/home/equipment/ScreenEquipment.h"
#include "screens/home/equipment/WeaponView.h"
#include "ui/styles/UIRarityVariant.h"
#include "ui/views/equipment/PerkView.h"
#include "ui/widgets/SimpleButton.h"

namespace BW {
namespace {

/// "Extended Mag": 35 % more shots.
constexpr int kExtendedMagazinePerk = 15;

class EquipmentScreenTest : public ProgressionScreenTest {
protected:
    static EquipmentsGroupV2& Equipments() { return Game().EquipmentsGroupV2(); }
    static Shared<EquipmentItemData> Weapon() { return Equipments().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON); }

    /// Enough parts of every kind for the next rank.
    static void GiveRankUpParts(int rarity) {
        // Sets the exact price instead of adding to what is there, so that one paid rank-up must
        // leave 0 of each part. The rank-up test relies on this to show a single payment.
        for (const auto& [currency, count] : LogicAPI::GetRankUpCost(rarity)) Currencies().Set(currency, count);
    }

    // Level 5 is above level 2, at which the page builds its cards. The refusal test also counts
    // on it: its weapon at level 10 stands five above this player.
    Ref<UI::ScreenEquipment> OpenPage() {
        ReachLevel(5);
        return ShowPage<UI::ScreenEquipment>("UI/Home/Equipment/Page");
    }

    // Needs the page from OpenPage on the screen, since it taps the card's button there. A failed
    // ASSERT leaves this helper alone, and the calling test still runs on.
    void OpenDetails() {
        m_Pilot.Tap("Weapon/Unlocked/Buttons/BtnUpgrade");
        RunSeconds(0.5f);
        ASSERT_TRUE(m_PanelSelectEquipment->Displayed());
    }
};

TEST_F(EquipmentScreenTest, TheUpgradePaysOnceAndRedrawsPanelAndCard) {
    OpenPage();
    Currencies().SetGold(5000);
    // Read before the tap, because the check needs the price that applied to the old level.
    const int cost = Weapon()->GetUpgradeCost();
    OpenDetails();
    CheckScreen(m_Pilot, "PanelSelectEquipment");

    m_Pilot.Tap("Window/Buttons/BtnUpgrade");
    RunSeconds(0.5f);
    EXPECT_EQ(Weapon()->l, 2);
    EXPECT_EQ(Currencies().TotalGold(), 5000 - cost);
    // The first label is the open panel's and the second the card's on the page beneath. One
    // upgrade has to redraw both.
    EXPECT_EQ(TextOf("Rank/Level"), "2/20");
    EXPECT_EQ(TextOf("Weapon/Unlocked/Level/Label"), "2/20");
    EXPECT_TRUE(m_Toasts.empty());

    // Level and gold must both come back from the save, or a restart could undo the payment while
    // keeping the upgrade, or the reverse.
    SaveAndRestart();
    EXPECT_EQ(Weapon()->l, 2);
    EXPECT_EQ(Currencies().TotalGold(), 5000 - cost);
}

TEST_F(EquipmentScreenTest, EveryRefusedUpgradeShowsWhyAndChangesNothing) {
    struct Case {
        const char* name;
        int gold;
        int weaponLevel;
        std::string toast;
    };
    // Each row leaves one refusal to answer. With 0 gold the price stands in the way; a million in
    // the other rows rules the price out. From level 10 the next level is 11, which a player of
    // level 5 may not reach: 11 less 5 asks for level 6. The cap row is also far above the player,
    // so it shows that the cap's message goes before the level's. It has to stay last, because the
    // checks after the loop read the panel as that row left it.
    const List<Case> cases = {
        {"short of gold", 0, 1, "Not enough resouces!"},
        {"five levels above the player", 1000000, 10, "Require level 6"},
        {"at the rarity's cap", 1000000, 20, "Rank up to break limit!"},
    };
    OpenPage();
    OpenDetails();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Weapon()->ResetLevel(test.weaponLevel);
        Currencies().SetGold(test.gold);
        // The level and the gold were changed behind the panel's back, so it is given the item
        // again before the press.
        m_PanelSelectEquipment->Init(Weapon());
        m_Toasts.clear();
        // The handler is called directly, because the button is disabled at the cap and a tap
        // would not reach the code that refuses.
        m_PanelSelectEquipment->BtnUpgrade_Pressed();
        EXPECT_EQ(LastToast(), test.toast);
        EXPECT_EQ(Weapon()->l, test.weaponLevel);
        EXPECT_EQ(Currencies().TotalGold(), test.gold);
    }
    // At the cap the button itself says so, and takes no taps.
    EXPECT_EQ(TextOf("Window/Buttons/BtnUpgrade/Label"), "Max Level");
    EXPECT_FALSE(m_PanelSelectEquipment->BtnUpgrade()->Enabled());
}

// Walks through a rank-up in its order: refused without parts, then asked for with the exact price
// in hand, then confirmed. The rank is read after each step, so a payment or a rank that came
// before the confirmation would show.
TEST_F(EquipmentScreenTest, ARankUpIsConfirmedPaidOnceAndBringsAPerk) {
    OpenPage();
    OpenDetails();
    m_Pilot.Tap("Window/Buttons/BtnRankup");
    EXPECT_EQ(LastToast(), "Not enough resouces!");
    EXPECT_EQ(Weapon()->r, 1);

    // A tap on a part's price opens the fusion of parts.
    m_Pilot.Tap("Costs/Rankup/Cost");
    RunSeconds(0.5f);
    EXPECT_TRUE(m_PopupRefineCurrencies->Displayed());
    // The fusion popup is closed and given time to go, so that the next tap meets the details
    // panel again.
    m_PopupRefineCurrencies->Hide();
    RunSeconds(0.5f);

    GiveRankUpParts(1);
    m_Pilot.Tap("Window/Buttons/BtnRankup");
    RunSeconds(0.5f);
    EXPECT_EQ(Weapon()->r, 1) << "waits for the confirmation";
    m_Pilot.Tap("BtnYes");
    RunSeconds(0.5f);
    EXPECT_EQ(Weapon()->r, 2);
    EXPECT_EQ(Weapon()->PerkCount(), 1);
    // Asks for the price of rank 1, the rank just left, which is the one that GiveRankUpParts(1)
    // filled in exactly.
    for (const auto& [currency, count] : LogicAPI::GetRankUpCost(1)) EXPECT_EQ(Currencies().Value(currency), 0);
    EXPECT_EQ(TextOf("Rank/Rarity"), DataCollection::GetRarityName(2));

    SaveAndRestart();
    EXPECT_EQ(Weapon()->r, 2);
    EXPECT_EQ(Weapon()->PerkCount(), 1);
}

TEST_F(EquipmentScreenTest, ACardTakesItsNewRankAlsoWhenNoPerkIsLeftToDraw) {
    const Ref<UI::ScreenEquipment> page = OpenPage();
    // With a perk of every group the rank-up adds none, so only the rank itself can tell the card.
    List<int> rates;
    List<IDs::PerksGroup> groups;
    List<int> onePerGroup;
    // Keeps the first perk of each group that this weapon type can draw and passes over the rest.
    // The rates list is there because the call takes one; its contents are not used.
    for (const auto& perk : DataCollection::Instance().GetPerks(Weapon()->Definition()->type, {}, true, {}, rates)) {
        if (groups.Contains(perk->group)) continue;
        groups.push_back(perk->group);
        onePerGroup.push_back(perk->id);
    }
    Weapon()->perkIds = onePerGroup;
    GiveRankUpParts(1);
    // The rank-up is made on the item itself, with no panel or confirmation between. No frame runs
    // before the check below, so the card has to take the new rank at once.
    ASSERT_TRUE(Weapon()->Rankup());

    const Ref<UI::UIRarityVariant> frame =
        page->GetWeaponView(*Weapon())->Owner().GetComponentInChildren<UI::UIRarityVariant>();
    EXPECT_EQ(frame->rarity, IDs::RARITY_RARE);
}

// The bubble grows 30 units for each letter beyond 23; Cyrillic letters take two bytes each, and must count as one.
TEST_F(EquipmentScreenTest, ACardsPerkBubbleIsAsWideAsItsLettersInEveryLanguage) {
    LocalizationsManager::SetCurrentLanguage("russian (ru)");
    const Ref<UI::ScreenEquipment> page = OpenPage();
    List<int> rates;
    for (const auto& perk : DataCollection::Instance().GetPerks(Weapon()->Definition()->type, {}, true, {}, rates)) {
        const List<std::string> lines = perk->GetModsInfo();
        // std::ssize counts bytes, which is what makes the perk a useful one. A line of 14
        // Cyrillic letters has 28 bytes: counted by bytes the bubble would grow by 30 * 5 = 150,
        // counted by letters it must not grow at all.
        if (std::ranges::any_of(lines, [](const std::string& line) { return std::ssize(line) > 23; })) {
            Weapon()->perkIds = List<int>{perk->id};
            break;
        }
    }
    ASSERT_TRUE(Weapon()->perkIds) << "a perk of more than 23 bytes";
    const Ref<UI::WeaponView> card = page->GetWeaponView(*Weapon());
    // The perk was written straight into the item, so the card is initialised again with its own
    // definition to take it up.
    card->Init(card->WeaponDef());
    RunSeconds(0.2f);
    List<std::string> texts;
    List<Vec2> sizes;
    // Records the text and the size that the card asks for instead of showing a bubble. The hook
    // holds references to this test's local lists, so it may not be called after the test has
    // ended.
    UI::ProgressionCalls::Get().showMessageBubble = [&](Ref<RectTransform>, std::string text, Vec2 size) {
        texts.push_back(std::move(text));
        sizes.push_back(size);
    };

    m_Pilot.Tap("Weapon/Unlocked/Perks/Perk");
    // Set back before the ASSERT below, which would leave the test at once if it failed and keep
    // the language Russian.
    LocalizationsManager::SetCurrentLanguage("english (en)");
    ASSERT_EQ(texts.Count(), 1);
    int letters = 0;
    for (const std::string& line : Split(texts[0], '\n')) letters = std::max(letters, CharacterCount(line));
    // The longest line decides. With 25 letters the bubble grows by 30 * 2 = 60; with 20 the
    // difference is -3, which the lower bound turns into 0.
    EXPECT_EQ(sizes[0].x, 30.0f * static_cast<float>(std::max(letters - 23, 0)));
}

TEST_F(EquipmentScreenTest, APerkIsDrawnAgainForGoldOnce) {
    OpenPage();
    GiveRankUpParts(1);
    // The rank-up gives the weapon the perk that is drawn again below.
    ASSERT_TRUE(Weapon()->Rankup());
    const int before = Weapon()->perkIds->operator[](0);
    OpenDetails();
    m_Pilot.Tap("Perks/Perk");
    RunSeconds(0.5f);
    ASSERT_TRUE(m_PopupPerk->Displayed());
    CheckScreen(m_Pilot, "PopupPerk");

    Currencies().SetGold(0);
    m_Pilot.Tap("BtnReroll");
    EXPECT_EQ(LastToast(), "Not enough resources");
    EXPECT_EQ(Weapon()->perkIds->operator[](0), before);

    const int cost = LogicAPI::GetRerollPerkCost();
    // The exact price, so that 0 gold afterwards means one payment.
    Currencies().SetGold(cost);
    m_Pilot.Tap("BtnReroll");
    RunSeconds(0.2f);
    const int after = Weapon()->perkIds->operator[](0);
    EXPECT_NE(after, before);
    EXPECT_EQ(Currencies().TotalGold(), 0);
    EXPECT_EQ(TextOf("PopupPerk/Window/Title"), DataCollection::Instance().GetPerk(after)->name);

    SaveAndRestart();
    EXPECT_EQ(Weapon()->perkIds->operator[](0), after);
    EXPECT_EQ(Currencies().TotalGold(), 0);
}

TEST_F(EquipmentScreenTest, ThePerkBoxGrowsWithItsStatLines) {
    // One line gives 730 and each further line adds 110, up to four: 730 + 3 * 110 = 1060. The
    // fifth line adds nothing.
    const List<std::pair<int, float>> heights = {{1, 730}, {2, 840}, {3, 950}, {4, 1060}, {5, 1060}};
    ReachLevel(5);
    for (const auto& [lines, height] : heights) {
        SCOPED_TRACE(lines);
        // A copy of perk 1, because its attributes are replaced below and the definition in
        // DataCollection is shared with the rest of the game.
        const auto perk = MakeShared<WeaponPerkDefinition>(*DataCollection::Instance().GetPerk(1));
        AttributeParse attack;
        attack.id = IDs::MOD_ATK_INC;
        attack.value = 5;
        perk->Attributes.assign(lines, attack);
        // Shown again without hiding it first, so the height has to be worked out anew while the
        // popup is already open.
        UI::ProgressionCalls::Get().showPopupPerk(Weapon(), perk);
        RunSeconds(0.3f);
        EXPECT_EQ(m_PopupPerk->Owner().Find("Window")->GetComponent<RectTransform>()->Height(), height)
            << "five lines keep the height of four";
    }
}

TEST_F(EquipmentScreenTest, TheMagazineReadsTheShotsThatTheAttackLoadsAndAToppedUpWeaponHasFourSlots) {
    // The rifle's own bonus and the perk's come to 38.4 shots, of which the attack loads 38.
    ReachLevel(5);
    const Shared<EquipmentDefinition> rifle = DataCollection::Instance().GetWeapons()[1];
    const Shared<EquipmentItemData> item =
        Equipments().CreateNewEquipmentItemAndAddToInventory(rifle, IDs::RARITY_EPIC, 1);
    item->perkIds = List<int>{kExtendedMagazinePerk};
    TotalStats stats;
    stats.AddMods(item->GetMods());
    // With a whole number the panel and the attack would agree however each of them rounds, and
    // the comparison below would prove nothing.
    ASSERT_NE(stats.MagazineTotal(), std::round(stats.MagazineTotal())) << "a magazine between two counts";
    const GamePlay::AttackSettings attack(stats);

    UI::ProgressionCalls::Get().showSelectEquipmentPanel(item);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("Stats/Magazine/Value"), ToText(attack.magazine));

    // An epic weapon with one perk gets its second as the panel reads them, and the panel still has four slots.
    int slots = 0;
    Pilot::VisitActiveObjects([&](SceneObject& object) { slots += object.GetComponent<UI::PerkView>() ? 1 : 0; });
    EXPECT_EQ(item->PerkCount(), 2);
    EXPECT_EQ(slots, EquipmentItemData::kMaxPerks);
    CheckScreen(m_Pilot, "PanelSelectEquipment-Rifle");
}

TEST_F(EquipmentScreenTest, FusionTurnsFivePartsIntoOneWhileTheyLast) {
    ReachLevel(5);
    // Nine parts pay for one fusion and not for two: 9 - 5 = 4, which is less than 5. That lets
    // one tap show both the payment and the button going dead.
    Currencies().Set(IDs::CURRENCY_COMMON_PART, 9);
    UI::ProgressionCalls::Get().showPopupRefineCurrencies();
    RunSeconds(0.5f);
    const Ref<JustButton> fuse = m_PopupRefineCurrencies->BtnFuse();
    EXPECT_FALSE(fuse->Enabled()) << "nothing is chosen yet";

    m_Pilot.Tap("Targets/Target");
    EXPECT_EQ(TextOf("Fusion/Input/Label"), "5/<color=green>9</color>");
    CheckScreen(m_Pilot, "PopupRefineCurrencies");
    m_Pilot.Tap("BtnFuse");
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_COMMON_PART), 4);
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_RARE_PART), 1);
    EXPECT_EQ(TextOf("Fusion/Input/Label"), "5/<color=#FF6F00>4</color>");
    EXPECT_FALSE(fuse->Enabled());

    // Calls the handler past the disabled button, to show that it checks the price itself and
    // takes none of the 4 parts left.
    m_PopupRefineCurrencies->BtnFuse_Pressed();
    EXPECT_EQ(LastToast(), LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_RES));
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_COMMON_PART), 4);

    // Opening it again starts without a target.
    m_PopupRefineCurrencies->Hide();
    RunSeconds(0.5f);
    UI::ProgressionCalls::Get().showPopupRefineCurrencies();
    RunSeconds(0.5f);
    EXPECT_FALSE(Pilot::IsVisible("Fusion/Input"));
    EXPECT_FALSE(fuse->Enabled());

    SaveAndRestart();
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_COMMON_PART), 4);
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_RARE_PART), 1);
}

TEST_F(EquipmentScreenTest, TheLockedPageBuildsNoWeaponsUntilLevelTwo) {
    // Shown directly and not through OpenPage, which would raise the player to level 5 and so past
    // the lock.
    const auto page = ShowPage<UI::ScreenEquipment>("UI/Home/Equipment/Page");
    EXPECT_TRUE(Pilot::IsVisible("LockMessage"));
    EXPECT_FALSE(page->GetWeaponView(*Weapon()));

    ReachLevel(2);
    EXPECT_TRUE(page->GetWeaponView(*Weapon())) << "the cards come at once";
    EXPECT_TRUE(Pilot::IsVisible("LockMessage")) << "the lock lifts at the next commit";
    page->Stage();
    RunFrames(2);
    EXPECT_FALSE(Pilot::IsVisible("LockMessage"));
    CheckScreen(m_Pilot, "ScreenEquipment");
}

TEST_F(EquipmentScreenTest, TheDotsFollowUnlocksWhileThePageRestsBetweenCommits) {
    ReachLevel(3);
    const auto page = ShowPage<UI::ScreenEquipment>("UI/Home/Equipment/Page");
    page->Stage();
    RunFrames(2);
    // A resting page gets no update of its own, so the dot has to go out through the unlock
    // itself. No frame runs between the last unlock and the final check.
    ASSERT_FALSE(page->IsEnabled());
    ASSERT_TRUE(Game().SkillsGroup().HasActiveSkillNotice());
    EXPECT_TRUE(Pilot::IsVisible("Tabs/Powers/Buzz"));
    for (const Ref<ActiveSkillData>& skill : Game().SkillsGroup().GetActiveSkills()) {
        if (skill->CanUnlock()) skill->Unlock();
    }
    EXPECT_FALSE(Pilot::IsVisible("Tabs/Powers/Buzz"));
}

TEST_F(EquipmentScreenTest, AWeaponForGemsIsBoughtOnceAndWornAtOnce) {
    OpenPage();
    const Shared<EquipmentDefinition> rifle = DataCollection::Instance().GetWeapons()[1];
    Ref<UI::WeaponView> card;
    Pilot::VisitActiveObjects([&](SceneObject& object) {
        const Ref<UI::WeaponView> view = object.GetComponent<UI::WeaponView>();
        if (view && view->WeaponDef() == rifle) card = view;
    });
    ASSERT_TRUE(card);
    // A price of at least 1 keeps the amount one gem short from being negative, and makes sure
    // that there is something to refuse.
    ASSERT_GE(rifle->preUnlockCost, 1);

    Currencies().SetGem(rifle->preUnlockCost - 1);
    card->BtnPreUnlock_Pressed();
    EXPECT_EQ(LastToast(), LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_GEM));
    EXPECT_EQ(card->Id(), 0);

    const int oldWeapon = Weapon()->id;
    Currencies().SetGem(rifle->preUnlockCost);
    card->BtnPreUnlock_Pressed();
    EXPECT_NE(card->Id(), 0);
    EXPECT_EQ(Weapon()->b, rifle->id);
    EXPECT_EQ(Currencies().TotalGem(), 0);
    EXPECT_FALSE(Pilot::IsVisible("Weapon/Unlocked/Buttons/Equipped")) << "weapon " << oldWeapon << " is off";

    SaveAndRestart();
    EXPECT_EQ(Weapon()->b, rifle->id);
    EXPECT_EQ(Currencies().TotalGem(), 0);
}

}  // namespace
}  // namespace BW
