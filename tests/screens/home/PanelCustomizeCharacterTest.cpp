/*
 * Checks the panel where the player picks a head, a body and a name, in its free mode and in its
 * normal one. The fixture spawns the character render first, because the panel shows its choices
 * there and the tests read the previewed parts from it. Taps change the preview alone, and the
 * saved look in CustomizationGroup changes once the choice is confirmed, so the tests compare the
 * two. Toasts are caught through the hook in HomeCalls.
 */
#include "data/progress/CustomizationGroup.h"
#include "screens/home/customize/PanelCustomizeCharacter.h"
#include "screens/home/customize/UICharacterRender.h"
#include "support/ScreenTest.h"
#include "ui/popups/HomeCalls.h"

namespace BW {
namespace {

class PanelCustomizeCharacterTest : public ScreenTest {
protected:
    PanelCustomizeCharacterTest() {
        Spawn(R"({"extends": "UI/Customize/CharacterRender"})");
        HomeCalls::Get().showWarningToast = [this](std::string text) { m_Toasts.push_back(std::move(text)); };
        RunFrames(2);
    }

    Ref<PanelCustomizeCharacter> Open(bool free) {
        // The push returns the panel to work with from then on, so Init and the caller use that
        // reference and not the one that was loaded.
        Ref<PanelCustomizeCharacter> popup =
            Templates::Load<PanelCustomizeCharacter>("UI/Customize/PanelCustomizeCharacter");
        popup = m_Root->PushPanelToTop(popup);
        popup->Init(free);
        RunSeconds(0.5f);
        return popup;
    }

    void TypeName(std::string_view name) {
        m_Pilot.Run("tap TxtFieldName");
        // Twenty backspaces clear whatever the field held, so an empty name really leaves it
        // empty.
        m_Pilot.Run("type " + std::string(20, '\b'));
        if (!name.empty()) m_Pilot.Run(fmt::format("type {}", name));
    }

    static CustomizationGroup& Looks() { return Game().CustomizationGroup(); }
    static UICharacterRender& Preview() { return *UICharacterRender::Instance(); }

    Ref<PanelController> m_Root = Show<PanelController>(R"({"PanelController": {}})");
    List<std::string> m_Toasts;
};

TEST_F(PanelCustomizeCharacterTest, InFreeModeOnlyAConfirmedLookLeavesAndAnyPartIsUnlockedForIt) {
    const Ref<PanelCustomizeCharacter> popup = Open(true);
    EXPECT_FALSE(Pilot::IsVisible("Window/Close"));
    EXPECT_FALSE(Pilot::IsVisible("BtnUnlock"));
    CheckScreen(m_Pilot, "PanelCustomizeCharacter_Free");

    // The root's dark layer and the back key both go back, which a locked popup refuses.
    m_Root->Back();
    m_Pilot.Back();
    RunSeconds(0.5f);
    EXPECT_TRUE(popup->Displayed());

    // Part ids count from 1. Three steps on from head 1 give 4, and one step back from body 1 goes
    // round to the last, whose id equals the count.
    m_Pilot.Run("tap HeadRow/BtnNext \n tap HeadRow/BtnNext \n tap HeadRow/BtnNext \n tap BodyRow/BtnPrev");
    EXPECT_EQ(Preview().HeadId(), 4);
    EXPECT_EQ(Preview().BodyId(), Preview().BodyCount());
    TypeName("Ada");
    m_Pilot.Run("tap BtnOk \n wait 0.5");
    EXPECT_FALSE(popup->Displayed());
    EXPECT_EQ(Looks().PlayerName(), "Ada");
    EXPECT_EQ(Looks().HeadId(), 4);
    EXPECT_EQ(Looks().BodyId(), Preview().BodyCount());
    EXPECT_TRUE(Looks().IsUnlockSkin(4));
    EXPECT_TRUE(Looks().IsUnlockSkin(Preview().BodyCount()));
}

TEST_F(PanelCustomizeCharacterTest, ANameNeedsTwoCharactersHoweverManyBytesTheyTake) {
    const Ref<PanelCustomizeCharacter> popup = Open(true);
    // In UTF-8 "é" takes two bytes and "李" three, yet each is one character and is refused; a
    // count of bytes would let them through. The accepted name stands last because it closes the
    // popup that the other rows still need.
    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"", false}, {"A", false}, {"é", false}, {"李", false}, {"李明", true}};
    for (const auto& row : cases) {
        m_Toasts.clear();
        TypeName(row.name);
        m_Pilot.Run("tap BtnOk \n wait 0.5");
        EXPECT_EQ(!popup->Displayed(), row.taken) << row.name;
        EXPECT_EQ(m_Toasts.empty(), row.taken) << row.name;
        if (!row.taken) EXPECT_EQ(m_Toasts.front(), "Name is required!");
    }
    EXPECT_EQ(Looks().PlayerName(), "李明");
}

TEST_F(PanelCustomizeCharacterTest, ALockedPartNamesItsLevelAndLeavingKeepsTheSavedLook) {
    Looks().SetPlayerName("Ada");
    // With the first part unlocked, coming back to head 1 brings the confirm button back.
    Looks().UnlockSkin(1);
    const Ref<PanelCustomizeCharacter> popup = Open(false);
    EXPECT_TRUE(Pilot::IsVisible("Window/Close"));

    // Before the first head comes the last, which wants the highest level.
    m_Pilot.Run("tap HeadRow/BtnPrev");
    EXPECT_EQ(Preview().HeadId(), Preview().HeadCount());
    EXPECT_EQ(TextOf("TxtLock"), "Reach level 22 to unlock");
    EXPECT_FALSE(Pilot::IsVisible("BtnOk"));
    CheckScreen(m_Pilot, "PanelCustomizeCharacter_Locked");

    m_Pilot.Run("tap HeadRow/BtnNext");
    EXPECT_EQ(Preview().HeadId(), 1);
    EXPECT_TRUE(Pilot::IsVisible("BtnOk"));

    // Leaves while the locked last head is still in the preview, so a look saved without a
    // confirmation would show in the checks below.
    m_Pilot.Run("tap HeadRow/BtnPrev \n tap Window/Close \n wait 0.5");
    EXPECT_FALSE(popup->Displayed());
    // A saved id below 1 counts as head 1, so both pass, while the previewed last head would not.
    EXPECT_EQ(std::max(Looks().HeadId(), 1), 1);
    Open(false);
    EXPECT_EQ(Preview().HeadId(), 1);
}

}  // namespace
}  // namespace BW
