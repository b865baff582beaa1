/*
 * Tests single widgets of the canvas: layouts, lists, the pager, the joystick, buttons, tabs,
 * bars, the focus mask, toasts and a glow. Each test shows a template, or a small one written as
 * text, on the fixture's canvas. It then works the widget through the pilot's touches or its own
 * methods, steps frames by hand and reads back places, fills or label texts. Effects take time, so
 * a check straight after a change sees the beginning and one after a wait sees the end.
 */
#include "data/ids/ModIds.h"
#include "data/progress/ProgressGroup.h"
#include "data/settings/AssetsCollection.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/render/Material.h"
#include "engine/scene/Screen.h"
#include "framework/events/EventDispatcher.h"
#include "support/ScreenTest.h"
#include "ui/adverts/VipIcon.h"
#include "ui/effects/HighlightVFX.h"
#include "ui/layout/HorizontalAlignment.h"
#include "ui/layout/ScreenSafeArea.h"
#include "ui/layout/TableAlignmentUI.h"
#include "ui/messages/HoledLayerMask.h"
#include "ui/messages/MessagesHUD.h"
#include "ui/scroll/HorizontalSnapScrollView.h"
#include "ui/scroll/OptimizedVerticalScrollView.h"
#include "ui/views/equipment/EquipmentStatView.h"
#include "ui/views/equipment/UpgradeProgressBar.h"
#include "ui/widgets/CustomToggleTab.h"
#include "ui/widgets/Joystick.h"
#include "ui/widgets/JustButton.h"
#include "ui/widgets/ProgressBar.h"

namespace BW {
namespace {

using testing::ElementsAre;
using WidgetsTest = ScreenTest;

// Gives the pager pages that can be created but do nothing, so that only the scrolling is under
// test.
class BlankPage : public MainMenuScrollItem {
    void Init() override {}
    void Commit() override {}
};

REGISTER_COMPONENT(BlankPage);

// Takes the children in their order, including those that a layout leaves out, so a test can also
// see that such a child has not moved.
List<Vec2> PlacesOf(const Component& layout) {
    List<Vec2> places;
    for (const Ref<SceneObject>& child : layout.Owner().Children()) {
        places.push_back(child->GetComponent<RectTransform>()->AnchoredPosition());
    }
    return places;
}

void AddCells(Component& layout, int count) {
    for (int i = 0; i < count; ++i) SceneObject::Create("Cell", layout.Owner())->AddComponent<RectTransform>();
}

TEST_F(WidgetsTest, RowsSqueezeAndATablesShortLastRowStaysOnTheGrid) {
    const auto row = Show<HorizontalAlignmentUI>(
        R"({"HorizontalAlignmentUI": {"alignmentType": "Center", "cellDistance": 100, "yOffset": 10, "maxContainerWidth": 150}})");
    AddCells(*row, 3);
    // A child that the layouts leave out is no cell of the row, and stays where it is.
    const Ref<SceneObject> aside = SceneObject::Create("Aside", row->Owner());
    aside->AddComponent<RectTransform>();
    aside->AddComponent<LayoutItem>()->ignored = true;
    row->Align();
    // The limit of 150 squeezes the three cells from 100 apart to 50, centred on zero. The yOffset
    // adds up from cell to cell, which gives heights of 10, 20 and 30. The ignored child keeps its
    // zero place.
    EXPECT_THAT(PlacesOf(*row), ElementsAre(Vec2(-50, 10), Vec2(0, 20), Vec2(50, 30), Vec2()));

    const auto table = Show<TableAlignmentUI>(
        R"({"RectTransform": {}, "TableAlignmentUI": {"alignmentType": "Center", "maxColumn": 3, "columnDistance": 100, "rowDistance": 80}})");
    int finished = 0;
    // The table has no cells yet, and the callback must come all the same, or a caller would wait
    // for ever. The count of 2 below covers this call and the one with cells.
    table->AlignByTweener([&] { ++finished; });
    RunSeconds(1);
    AddCells(*table, 5);
    table->AlignByTweener([&] { ++finished; });
    RunSeconds(1);
    EXPECT_EQ(finished, 2);
    // Five cells in three columns make two rows, 80 apart, at 40 and -40. The last row has two
    // cells and starts at -100 under the first column; centred by itself it would stand at -50 and
    // 50.
    EXPECT_THAT(PlacesOf(*table),
                ElementsAre(Vec2(-100, 40), Vec2(0, 40), Vec2(100, 40), Vec2(-100, -40), Vec2(0, -40)));
}

TEST_F(WidgetsTest, AFlungListCoastsAndItsFewCellsAlwaysCoverTheView) {
    const auto list = Show<OptimizedVerticalScrollView>(R"({
        "extends": "UI/Common/Widgets#RecyclingList", "with": {"spacing": 0},
        "RectTransform": {"anchor": "center", "size": 800}, "OptimizedVerticalScrollView": {"prefab": "Cell"},
        "children": {"Content/Cell": {"RectTransform": {"size": [800, 100]}, "OptimizedScrollItem": {}}}})");
    list->Init(100, true);
    const auto shows = [&](int item) {
        return std::ranges::any_of(list->GetListItem(), [item](const auto& cell) { return cell->Index() == item; });
    };
    // A hundred rows of 100 make content 10000 high in a view of 800. Measured from the middle,
    // the top of the list is at (800 - 10000) / 2 = -4600, so adding 4600 makes the start zero.
    const auto scrolled = [&] { return list->Content()->AnchoredPosition().y + 4600; };

    // A short, fast drag leaves the list with speed. With no finger down it must coast on by more
    // than 300 in the frames below.
    m_Pilot.Run("wait 0.1 \n drag 270 750 270 450 0.1");
    const float atRelease = scrolled();
    for (int frame = 0; frame < 90; ++frame, RunFrames()) {
        // Asks for the rows at the upper and lower edges of the view in each frame. Scrolled by
        // 250, these are row 2 and, at 1049, row 10. The test ends at the first gap, since cells
        // must be reused before their rows come into sight.
        ASSERT_TRUE(shows(Math::FloorToInt(scrolled() / 100)) && shows(Math::FloorToInt((scrolled() + 799) / 100)));
    }
    EXPECT_GT(scrolled(), atRelease + 300);

    list->MoveToBot();
    // Ten cells serve all hundred rows: the view holds eight, or parts of nine while it lies
    // between rows. At the bottom they show rows 90 to 99, so the first is 90.
    EXPECT_EQ(list->GetListItem().Count(), 10);
    EXPECT_EQ(list->GetListItem()[0]->Index(), 90);
}

TEST_F(WidgetsTest, ThePagerSnapsAfterAFlingAndAfterAReleaseAtRestAndToATab) {
    Assets::Put(
        "Page",
        R"({"RectTransform": {"size": 1080}, "BlankPage": {"m_Main": "Main"}, "children": {"Main": {"RectTransform": {}}}})");
    // The moves run in this order, each from the page where the last one ended, starting at page
    // 1. A fling goes one page on, and at the last page it stays there. The two touches that rest
    // for a second have no speed left on release, so the distance decides: 150 goes a page back,
    // 25 does not.
    const std::pair<const char*, int> moves[] = {
        {"wait 0", 1},
        {"drag 400 600 250 600 0.1", 2},
        {"drag 400 600 100 600 0.1", 2},
        {"touch 0 down 100 600 \n touch 0 move 130 600 \n touch 0 move 250 600 \n wait 1 \n touch 0 up 250 600", 1},
        {"touch 0 down 100 600 \n touch 0 move 115 600 \n touch 0 move 125 600 \n wait 1 \n touch 0 up 125 600", 1},
        {"tab 0", 0},
        {"tab 2", 2},
    };
    // Pages come to the middle of the view wherever the content is anchored.
    for (const char* anchor : {"center", "left-stretch"}) {
        SCOPED_TRACE(anchor);
        const auto pager = Show<HorizontalSnapScrollView>(fmt::format(R"({{
            "extends": "UI/Styles/Lists#Strip", "with": {{"spacing": 0}}, "RectTransform": {{}},
            "HorizontalSnapScrollView": {{"m_ScrollView": ".", "m_Items": ["A", "B", "C"], "m_StartIndex": 1, "m_PointToCheckDistanceToCenter": "."}},
            "children": {{"Content": {{"RectTransform": {{"anchor": "{}"}},
                                     "children": {{"A": {{"extends": "Page"}}, "B": {{"extends": "Page"}}, "C": {{"extends": "Page"}}}}}}}}}})",
                                                                      anchor));
        for (const auto& [script, page] : moves) {
            std::string_view move(script);
            // The tab entries are no pilot commands: they go straight to the pager, with the
            // expected page as the target.
            if (move.starts_with("tab ")) {
                pager->MoveToItem(page, false);
            } else {
                m_Pilot.Run(script);
            }
            // Long enough for the snap to come to rest before the page's place is read.
            m_Pilot.Run("wait 3");
            EXPECT_EQ(pager->FocusedItemIndex(), page) << script;
            // The middle of the view lies at x 270, so the focused page must be centred there and
            // be the only one that counts as showed.
            EXPECT_NEAR(pager->Items()[page]->Owner().Position().x, 270, 0.1f) << script;
            EXPECT_EQ(std::ranges::count_if(pager->Items(), [](const auto& item) { return item->Showed(); }), 1);
        }
        pager->Owner().Destroy();
        // Lets the old pager go before the next is shown, so that it takes no touches meant for
        // the new one.
        RunFrames();
    }
}

TEST_F(WidgetsTest, TheJoystickFollowsTheFirstFingerAndEndsEachDragOnce) {
    const auto stick = Show<Joystick>("UI/Common/Widgets#Joystick");
    Vec3 direction;
    int ends = 0;
    RunFrames();
    stick->onDrag.Add([&](Vec3 value) { direction = value; });
    stick->onDragEnd.Add([&] { ++ends; });

    // The second finger presses, moves and lifts while the first is still held out to the right.
    // It must neither steer the stick nor end the drag.
    m_Pilot.Run(
        "touch 0 down 200 900 \n touch 0 move 400 900 \n touch 1 down 100 100 \n touch 1 move 100 300 \n touch 1 up "
        "100 300");
    // Cleared so that only a fresh report can fill it. The held finger does not move in this
    // frame, so the stick must report its direction all the same.
    direction = {};
    RunFrames();
    EXPECT_TRUE(Math::Approximately(direction, Math::kRight));
    EXPECT_EQ(ends, 0);

    m_Pilot.Run("touch 0 up 400 900 \n wait 0.1");
    EXPECT_EQ(ends, 1);
    // Once the drag has ended, the stick is back in the middle.
    EXPECT_EQ(stick->position, Vec2());
}

TEST_F(WidgetsTest, InactiveButtonsAndLockedTabsAnswerButDoNotAct) {
    std::string heard;
    const auto button = Show<JustButton>(R"({"extends": "UI/Styles/Buttons#Primary", "name": "Go"})");
    button->onClick.Add([&] { heard += "click "; });
    button->SetEnable(false);
    // The button is disabled and has no refusal action yet, so this tap must add nothing to what
    // is heard.
    m_Pilot.Run("tap 270 585");
    button->SetInactiveStateAction([&] { heard += "refused "; });
    m_Pilot.Tap("Go");
    // A disabled button has a material on its image.
    EXPECT_TRUE(button->ImgMaterial());
    button->SetEnable(true);
    m_Pilot.Tap("Go");

    const auto tab = Show<CustomToggleTab>(
        R"({"extends": "UI/Styles/Controls#Tabs", "children": {"Hard": {"extends": "UI/Common/Widgets#Tab"}}})");
    tab->isLocked = true;
    tab->OnClickOnLock = [&] { heard += "locked"; };
    RunFrames();
    m_Pilot.Tap("Hard");
    // One string checks the count and the order of all the answers: the first tap was silent, the
    // second refused, the third clicked, and the locked tab only ran its own action.
    EXPECT_EQ(heard, "refused click locked");
    EXPECT_FALSE(tab->IsOn());
}

TEST_F(WidgetsTest, APressRepivotsTheButtonInPlaceAndSkipsARelatedRectThatIsGone) {
    const auto button = Show<JustButton>(R"({"extends": "UI/Styles/Buttons#Primary", "name": "Go",
        "SimpleTMPButton": {"mRelatedObjects": ["Shade"]}, "children": {"Shade": {"RectTransform": {"size": [40, 40]}}}})");
    RunFrames();
    const RectTransform& rect = *button->GetComponent<RectTransform>();
    const Vec2 centre = rect.ScreenBox().Center();
    // Makes sure that the button had found the related rect, as otherwise destroying it would test
    // nothing.
    ASSERT_TRUE(button->RelatedObjects().front());
    // Gone at once, so the button's list still has an entry for it when the press comes.
    button->Owner().FindDescendant("Shade")->DestroyImmediately();

    button->SetPivotForFX(JustButton::PivotForScale::Center);
    m_Pilot.Run("touch 0 down 270 585");
    // Taken while the button is held, so a fault from reaching for the destroyed rect would show
    // up here.
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    EXPECT_EQ(rect.Pivot(), Vec2(0.5f));
    // A new pivot alone would shift the button by part of its size, so its place must be corrected
    // with it. The middle of its box may move by no more than 0.01.
    EXPECT_NEAR(rect.ScreenBox().Center().x, centre.x, 0.01f);
    EXPECT_NEAR(rect.ScreenBox().Center().y, centre.y, 0.01f);
    // The button shrinks to 0.95 while it is held and returns to full size on release.
    EXPECT_FLOAT_EQ(button->Owner().LocalScale().x, 0.95f);
    m_Pilot.Run("touch 0 up 270 585");
    EXPECT_FLOAT_EQ(button->Owner().LocalScale().x, 1);
}

TEST_F(WidgetsTest, AStatBarGrowsTowardsItsValuesAndItsTextCountsAlong) {
    const auto stat = Show<UI::EquipmentStatView>("UI/Common/Views#StatBar");
    const auto bar = stat->Owner().GetComponentInChildren<UI::UpgradeProgressBar>();
    const auto expectFills = [&](float now, float ceiling, float next) {
        EXPECT_NEAR(bar->imgProgressValueCur->FillAmount(), now, 1e-5f);
        EXPECT_NEAR(bar->imgProgressValueCeil->FillAmount(), ceiling, 1e-5f);
        EXPECT_NEAR(bar->imgProgressValueNext->FillAmount(), next, 1e-5f);
    };

    stat->Init(IDs::MOD_ATK, "ATTACK", 100, 40, 80, 60);
    RunSeconds(1);
    // The fills are shares of the maximum of 100, so 40, 80 and 60 give 0.4, 0.8 and 0.6. The
    // label shows the current value and the ceiling.
    expectFills(0.4f, 0.8f, 0.6f);
    EXPECT_EQ(TextOf("Bar/Label"), "40/80");

    // A second change runs on from the fills reached so far.
    stat->Init(IDs::MOD_ATK, "ATTACK", 100, 90, 90, 90);
    m_Pilot.Step(0.1);
    // A tenth of a second in, the fill lies between the old 0.4 and the new 0.9: it neither starts
    // again from zero nor jumps to the end.
    EXPECT_GT(bar->imgProgressValueCur->FillAmount(), 0.4f);
    EXPECT_LT(bar->imgProgressValueCur->FillAmount(), 0.9f);
    EXPECT_NE(TextOf("Bar/Label"), "90") << "the number counts up with the fill";
    RunSeconds(1);
    EXPECT_EQ(TextOf("Bar/Label"), "90") << "a value at its ceiling stands alone";

    stat->Init(IDs::MOD_ATK, "ATTACK", 100, 150, 150, 150);
    RunSeconds(1);
    // 150 is above the maximum of 100, so the fills stop at 1, while the label still gives the
    // whole number.
    expectFills(1, 1, 1);
    EXPECT_EQ(TextOf("Bar/Label"), "150");

    // The two ratios bound what is drawn: a value of 0 still fills 0.1, and a full 100 fills 0.9.
    bar->minFillRatio = 0.1f;
    bar->maxFillRatio = 0.9f;
    stat->Init(IDs::MOD_ATK, "ATTACK", 100, 0, 100, 100);
    RunSeconds(1);
    expectFills(0.1f, 0.9f, 0.9f);

    stat->Init(IDs::MOD_ATK, "ATTACK", 100, 12.3456f, 50, 20);
    // 12.3456 becomes 12.35, to two decimals. It is read with no frame in between, because the bar
    // takes its value at once and only the fill and the number follow slowly.
    EXPECT_FLOAT_EQ(bar->Value(), 12.35f) << "rounded before the bar sees it";
}

TEST_F(WidgetsTest, AVideoIconTurnsIntoTheBadgeOfTheTierItAnswersTo) {
    struct Case {
        int vip;
        bool tier2, tier3;
        const char* badge;
    };
    // With vip 0 the icon takes the badge of the highest tier held. With 2, tier 3 is enough too,
    // but the badge is still that of tier 2. With 3, tier 2 alone is not enough. A null badge
    // means that the advert's picture stays.
    const Case cases[] = {
        {0, true, true, "RuneIcon5_Get_Score_s"},
        {0, true, false, "RuneIcon3_Get_Score_s"},
        {2, false, true, "RuneIcon3_Get_Score_s"},
        {3, true, true, "RuneIcon5_Get_Score_s"},
        {3, true, false, nullptr},
        {2, false, false, nullptr},
    };
    for (const Case& each : cases) {
        // The cases share one player, so the tiers are cleared before the icon is shown. Otherwise
        // it could start with a badge, and the picture kept for comparison would not be the
        // advert's.
        Progress().SetVip2(false);
        Progress().SetVip3(false);
        const auto icon = Show<UI::VipIcon>(
            Format(R"({{"extends": "UI/Common/Widgets#VideoButton", "with": {{"vip": {0}}}}})", each.vip));
        RunFrames();
        const Ref<Image> image = icon->GetComponent<Image>();
        const Asset<Sprite> advert = image->GetSprite();

        Progress().SetVip2(each.tier2);
        Progress().SetVip3(each.tier3);
        // Raised in each case, even in the last, where neither tier is held. The icon must
        // therefore go by the player's tiers and not by the event alone.
        EventDispatcher::Raise(VipActivatedEvent(each.tier3 ? 3 : 2));
        const Asset<Sprite> expected =
            each.badge ? AssetsCollection::Instance().iconCommon.GetAsset(each.badge) : advert;
        EXPECT_EQ(image->GetSprite()->Name(), expected->Name())
            << "vip " << each.vip << ", tiers " << each.tier2 << each.tier3;
    }
}

TEST_F(WidgetsTest, ABarWritesEachOfItsForms) {
    const auto bar = Show<ProgressBar>("UI/Common/Widgets#LabelledBar");
    bar->minFillRatio = 0.05f;
    bar->SetMax(3725);
    bar->SetValue(1.5f);
    EXPECT_EQ(TextOf("Label"), "1.5/3725");
    // 1.5 of 3725 is about 0.0004, far below the least fill of 0.05, which is drawn instead.
    EXPECT_EQ(bar->imgProgressValue->FillAmount(), 0.05f);
    bar->isTimeCountdown = true;
    bar->SetValue(0);
    // The countdown shows what is left: 3725 - 0 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(TextOf("Label"), "01:02:05");
    bar->isPercent = true;
    bar->SetValue(931);
    // The percentage wins, although the countdown is still switched on. 931 of 3725 is 24.99 per
    // cent, so the label rounds and does not cut off.
    EXPECT_EQ(TextOf("Label"), "25%");
}

TEST_F(WidgetsTest, TheMaskLetsOnlyItsTargetBeTouchedAndStaysOffOnceSwitchedOff) {
    const auto target = Show<RectTransform>(
        R"({"extends": "UI/Styles/Buttons#Primary", "name": "Target", "RectTransform": {"anchor": "bottom-left"}})");
    Show<RectTransform>(R"({"extends": "UI/Styles/Buttons#Claim", "name": "Other"})");
    const auto mask = Show<HoledLayerMask>("UI/Common/FocusMask");
    mask->FocusToTarget(target, 0.3f);
    RunFrames(2);
    // Two frames into a focus of 0.3 seconds the target is still covered. Half a second later it
    // can be touched, and the other button still cannot.
    EXPECT_FALSE(Pilot::TouchPoint("Target"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Pilot::TouchPoint("Target"));
    EXPECT_FALSE(Pilot::TouchPoint("Other"));

    mask->FocusToTargetImmediately(target, true);
    // Switched off in the same frame as the focus. Nothing that the focus left for later frames
    // may switch the mask on again, hence the six frames before the check.
    mask->Active(false);
    RunFrames(6);
    EXPECT_TRUE(Pilot::TouchPoint("Other"));
}

TEST_F(WidgetsTest, ADragFromTheLitControlMovesNoListBeneathAndATapStillPressesIt) {
    // "Bare" is a row with nothing drawn on most of it, where a touch would otherwise reach the list itself.
    const auto list = Show<ScrollView>(R"({
        "extends": "UI/Styles/Lists#Column", "RectTransform": {"anchor": "center", "size": [600, 700]},
        "children": {"Content": {"children": {
            "A": {"extends": "UI/Styles/Buttons#Primary"}, "Lit": {"extends": "UI/Styles/Buttons#Primary"},
            "Bare": {"RectTransform": {"size": [600, 164]}, "children": {"Cell": {"RectTransform": {"anchor": "left", "size": 100}, "Image": {}}}},
            "D": {"extends": "UI/Styles/Buttons#Primary"}, "E": {"extends": "UI/Styles/Buttons#Primary"},
            "F": {"extends": "UI/Styles/Buttons#Primary"}}}}})");
    const auto lit = list->Content()->Owner().Find("Lit")->GetComponent<JustButton>();
    int presses = 0;
    lit->onClick.Add([&] { ++presses; });
    const auto mask = Show<HoledLayerMask>("UI/Common/FocusMask");
    const Vec2 start = list->Content()->AnchoredPosition();
    // Lights one row, gives the mask six frames to settle and drags away from that row. It returns
    // the point where the drag began, so that the same drag can be made again later.
    const auto dragFrom = [&](const char* name) {
        const Ref<RectTransform> target = list->Content()->Owner().Find(name)->GetComponent<RectTransform>();
        mask->FocusToTargetImmediately(target, true);
        RunFrames(6);
        // A quarter of the width to the right of the middle. On the 600 wide "Bare" row that is
        // 150 from the middle, well clear of the cell of 100 at its left end.
        const Vec2 bare = target->ScreenBox().Center() + Vec2(target->ScreenBox().Size().x / 4, 0);
        m_Pilot.Drag(bare, bare + Vec2(0, 300), 0.3f);
        RunSeconds(1);
        return bare;
    };

    for (const char* name : {"Lit", "Bare"}) {
        dragFrom(name);
        EXPECT_EQ(list->Content()->AnchoredPosition(), start) << name << ": only the lit control can be touched";
    }
    // Lights the button again, since the loop ended with "Bare". By now it has been dragged from
    // twice, and neither drag may count as a press.
    const Vec2 at = dragFrom("Lit");
    EXPECT_EQ(presses, 0) << "a drag away from it is no press";
    m_Pilot.Tap("Lit");
    EXPECT_EQ(presses, 1);

    // Once the light is off, the control is an ordinary part of its list again.
    mask->Active(false);
    m_Pilot.Drag(at, at + Vec2(0, 300), 0.3f);
    RunSeconds(1);
    // The same drag from the same point now moves the list, so it was the mask that held the list
    // still above, not a drag too weak to move it.
    EXPECT_NE(list->Content()->AnchoredPosition(), start);
}

TEST_F(WidgetsTest, AFirstToastSurvivesTheLayersStartAndNotificationsOutliveTheirTargets) {
    const auto layer = Show<MessagesHUD>("UI/Common/MessagesHUD");
    // Called before the layer has had its first frame, so the layer's own start must not hide the
    // toast.
    layer->ShowToastMessage("First", 2);
    RunSeconds(1);
    EXPECT_TRUE(Pilot::IsVisible("Toast"));
    // Takes over the toast for 2 seconds from here. The two turns of the loop use up 1.5 of them,
    // so it must still be visible after the loop, and gone 0.6 later, at 2.1.
    layer->ShowWarningToastMessage("Not enough gems", 2);

    for (int id = 1; id <= 2; ++id) {
        MessagesHUD::Notification notification(id);
        notification.target = Show<RectTransform>("UI/Styles/Buttons#Primary");
        notification.alignment = PointerAlignment::Bot;
        const Ref<MessageWithPointer> view = layer->ShowNotification(notification);
        // With this alignment the pointer stands below its target: its centre is under the
        // target's lower edge.
        EXPECT_LT(view->RectPointer()->ScreenBox().Center().y, notification.target->ScreenBox().min.y);
        // The arrow follows its target for a few frames: either may go first.
        (id == 1 ? notification.target->Owner() : view->Owner()).Destroy();
        RunSeconds(0.75f);
    }
    EXPECT_TRUE(Pilot::IsVisible("Toast"));
    CheckScreen(m_Pilot, "Toast");
    RunSeconds(0.6f);
    EXPECT_FALSE(Pilot::IsVisible("Toast"));
}

TEST_F(WidgetsTest, TheSafeAreaMakesRoomForTheBanner) {
    Screen::Resize({1080, 2400});
    Screen::SetSafeArea({{0, 50}, {1080, 2350}});
    const auto area = Show<RectTransform>("UI/Common/Widgets#SafeArea");
    ScreenSafeArea::SetTopOffsetForBannerAd(143, true);
    // The safe area ends at 2350 of 2400. A banner of 143 brings that edge down to 2207, which
    // makes the anchor about 0.92.
    EXPECT_FLOAT_EQ(area->AnchorMax().y, (50.0f + 2300 - 143) / 2400);
    ScreenSafeArea::SetTopOffsetForBannerAd(143, false);
    EXPECT_EQ(ScreenSafeArea::TopOffset(), 43);
}

TEST_F(WidgetsTest, AGlowThatIsCutOffLeavesNoTrace) {
    const auto glow = Show<HighlightVFX>(R"({"Image": {}, "HighlightVFX": {}})");
    const Ref<Image> image = glow->GetComponent<Image>();
    glow->PlayGlowVFX(1);
    RunSeconds(0.2f);
    EXPECT_GT(image->GetMaterial()->GetFloat("_Glow"), 1);
    // Cuts the effect off 0.2 seconds into its one second, while the glow is still raised. No
    // later step of it can then be relied on to clean up.
    glow->Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_FALSE(image->GetMaterial());
    // The loaded material is shared, so a glow left in it would show on other images too. It must
    // still read 0, and the image must have given up the material it glowed with.
    EXPECT_EQ(Assets::Load<Material>("Materials/UI_Highlight")->GetFloat("_Glow"), 0);
}

}  // namespace
}  // namespace BW
