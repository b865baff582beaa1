/*
 * Runs the scene helpers against live scene objects: component searches, reusable item lists,
 * image sizing, camera visibility, a progress bar and a persistent object. A factory in the
 * fixture builds a named object and hands back one component, so tests compare components and
 * reach the object through its owner. Steps inside a test depend on each other, because later
 * expectations read the state that earlier calls left behind.
 */
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/debug/DevSetting.h"
#include "framework/platform/QCM.h"
#include "framework/scene/CameraHelper.h"
#include "framework/scene/CustomProgressBar.h"
#include "framework/scene/ImageExtension.h"
#include "framework/scene/ItemLists.h"
#include "framework/scene/RectExtension.h"
#include "framework/scene/TransformExtension.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::SizeIs;

using namespace ComponentExtension;

class Row : public Component {};

class ExtensionsTest : public EngineTest {
protected:
    template <class T = Row>
    static Ref<T> Make(std::string name, Ref<SceneObject> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    Ref<SceneObject> m_Root = SceneObject::Create("Root");
};

// The tree is Root with A and Value below it, and value_text below A. A carries two Rows and is
// switched off, yet it is listed once and its child is still found.
TEST_F(ExtensionsTest, SearchesGoDepthFirstAndTakeOneComponentOfEachObject) {
    const auto a = Make("A", m_Root);
    const auto deep = Make("value_text", a->Owner());
    const auto b = Make("Value", m_Root);
    a->Owner().AddComponent<Row>();
    SetActive(a, false);

    EXPECT_THAT(FindComponentsInChildren<Row>(m_Root), ElementsAre(a, deep, b));
    EXPECT_EQ(FindComponentInChildren<Row>(m_Root, "VALUE"), b);
    // The extra true accepts part of a name, so value_text wins because the walk reaches it before
    // Value. Without it the whole name must match, ignoring case.
    EXPECT_EQ(FindComponentInChildren<Row>(m_Root, "VALUE", true), deep);
    EXPECT_EQ(FindChildObject(m_Root, "value", true), &deep->Owner());
    EXPECT_FALSE(FindComponentInChildrenWithIndex<Row>(m_Root, 3));
    // Searching a list, unlike searching the tree, respects case: "value" does not match the row
    // named Value.
    EXPECT_FALSE(Find(List<Ref<Row>>{a, b}, "value"));
    EXPECT_THAT(SortByName(List<Ref<Row>>{deep, b, a}), ElementsAre(a, b, deep));
    EXPECT_THAT(GetAllChildren(m_Root), SizeIs(3));
}

TEST_F(ExtensionsTest, ItemListsReuseWhatIsSwitchedOff) {
    List<Ref<Row>> rows = {Make("Row")};
    // The one existing row is active, so a new row has to be made, and its name takes the number
    // 2.
    const auto second = Obtain(rows, m_Root);
    EXPECT_EQ(second->Name(), "Row_2");

    rows[0]->Owner().SetPosition(Math::kUp);
    Free(rows);
    // Obtain hands the row back still switched off, and by then it has a zero position and the
    // requested parent. The caller must activate it, or the next Obtain may return the same row.
    EXPECT_EQ(Obtain(rows, m_Root), rows[0]);
    EXPECT_FALSE(IsActive(rows[0]));
    EXPECT_EQ(rows[0]->Owner().Position(), Vec3());
    EXPECT_EQ(rows[0]->Owner().Parent(), m_Root);

    SetActive(second, true);
    const auto first = Obtain(rows, m_Root, 2);
    SetActive(first, true);
    // Both rows are active and the limit is 2, so a row already in use is handed out again and the
    // list does not grow. It ends up last in the list.
    EXPECT_EQ(Obtain(rows, m_Root, 2), first);
    EXPECT_THAT(rows, ElementsAre(second, first));

    Prepare(rows, first, m_Root, 1, "Spare");
    Prepare(rows, first->Owner(), m_Root, 1);
    EXPECT_EQ(Obtain(rows, first, m_Root)->Name(), "Spare");
}

TEST_F(ExtensionsTest, AMissingTargetIsLoggedAndTheRestGoOn) {
    DevSetting::SetEnableLog(true);
    const List<Ref<Row>> rows = {Make("Gone"), Make("Kept")};
    // The list keeps a reference to a destroyed object. Free logs it once and still switches off
    // the row after it.
    rows[0]->Owner().DestroyImmediately();
    Free(rows);
    EXPECT_THAT(m_LogLines, SizeIs(1));
    EXPECT_FALSE(IsActive(rows[1]) || IsActive(nullptr));
}

TEST_F(ExtensionsTest, ImagesAreSizedByTheirSprites) {
    const auto rect = Make<RectTransform>("Icon");
    const auto image = rect->Owner().GetOrAddComponent<Image>();
    // With no sprite there is no ratio to follow: the answer is a 30 by 30 square, and the rect
    // keeps its size of 100.
    EXPECT_EQ(SketchByWidth(image, 30), Vec2(30));
    EXPECT_EQ(rect->Size(), Vec2(100));

    Assets::Put("Wide", R"({"size": [100, 50], "shape": {}})");
    image->SetSprite(Assets::Require<Sprite>("Wide"));
    EXPECT_EQ(SketchByHeight(image, 200), Vec2(400, 200));
    // The true flag stops growth past the sprite's own 100 by 50. SetNativeSize below limits the
    // axes separately, so a cap of 80 gives 80 by 50 and the ratio is not kept.
    EXPECT_EQ(SketchByHeight(image, 200, true), Vec2(100, 50));
    EXPECT_EQ(SetNativeSize(image, Vec2(80)), Vec2(80, 50));
    Sketch(image, Vec2(50), true);
    EXPECT_EQ(rect->Size(), Vec2(50, 25));

    image->SetImageType(ImageType::Sliced);
    // The sprite is 50 high and the rect 25, so the multiplier becomes 50 / 25 = 2.
    PerfectRatio(image);
    EXPECT_EQ(image->PixelsPerUnitMultiplier(), 2);

    // With the pivot at the top left, a 50 by 25 rect at x 10 spans 10 to 60 across and -25 to 0
    // upwards.
    rect->SetPivot({0, 1});
    TransformExtension::SetX(rect, 10);
    EXPECT_EQ(TransformExtension::BotLeft(rect), Vec2(10, -25));
    EXPECT_EQ(TransformExtension::TopRight(rect), Vec2(60, 0));
}

TEST_F(ExtensionsTest, CamerasSeeWhatLiesAhead) {
    const auto camera = Make<Camera>("Camera");
    camera->SetOrthographic(true);
    // The height part of the direction is ignored, so the camera faces along x. The zero direction
    // that follows leaves this heading alone.
    TransformExtension::LookAtDirection(camera->Owner(), {1, 5, 0});
    TransformExtension::LookAtDirection(camera->Owner(), {});

    EXPECT_TRUE(CameraHelper::InsideCamera({3, 4.9f, 0}, camera));
    EXPECT_FALSE(CameraHelper::InsideCamera({3, 5.5f, 0}, camera));
    // The view reaches 5 units up, so 5.5 lies at 1.05 of its height, which a margin of 0.1 lets
    // in.
    EXPECT_TRUE(CameraHelper::InsideCamera({3, 5.5f, 0}, camera, 0, 0.1f));
    EXPECT_FALSE(CameraHelper::InsideCamera({-3, 0, 0}, camera));
    EXPECT_NEAR(CameraHelper::WorldPointToCanvasPoint(camera, {3, 5, 0}, Make<RectTransform>("Canvas")).y, 50, 0.01f);
}

TEST_F(ExtensionsTest, AProgressBarScalesTheSpriteBelowItsBackground) {
    CustomProgressBar bar;
    bar.sprProgressBar = Make<SpriteRenderer>("Back");
    // The value sprite is never assigned to the bar, which finds it below the background, even
    // with Pivot in between.
    const auto value = Make<SpriteRenderer>("Value", SceneObject::Create("Pivot", bar.Owner()));
    value->Owner().SetLocalScale({0.5f, 2, 3});
    // The amount is limited to 1, and just the x scale follows it.
    bar.SetFillAmount(7);
    EXPECT_EQ(value->Owner().LocalScale(), Vec3(1, 2, 3));
}

TEST_F(ExtensionsTest, TheClientAndServerShareOnePersistentObject) {
    EXPECT_EQ(&QCM::QCM::Client()->Owner(), &QCM::QCM::Server()->Owner());
    Assets::Put("Scenes/Next", "{}");
    Scenes::LoadNow("Next");
    EXPECT_TRUE(QCM::QCM::Client());
}

}  // namespace
}  // namespace Orvik
