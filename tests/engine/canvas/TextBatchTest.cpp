#include "engine/canvas/graphics/TextBatch.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/gl/Gpu.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Engine {
namespace {

/// Counts the events that reach it, and may then do something more.
class Heard : public Component {
public:
    static void Describe(Fields<Heard>& fields) { fields.Method("Ping", &Heard::Ping); }

    void Ping() {
        ++count;
        if (then) then();
    }

    int count = 0;
    std::function<void()> then;
};

REGISTER_COMPONENT(Heard);

constexpr std::string_view kLabel =
    R"("RectTransform": {"size": [600, 200]}, "Label": {"size": 84, "bold": true, "outline": 5, "wrap": false,
       "color": "#FFE040", "outlineColor": "#202048"})";

class TextBatchTest : public EngineTest {
protected:
    TextBatchTest() {
        Assets::Put("Test/Clips", R"({
            "Pose": {"length": 1, "tracks": {"position": [30, 40, 0], "rotation": [0, 0, -20], "scale": 1.5, "alpha": 1}},
            "Pings": {"length": 1, "events": [[0.25, "Ping"], [0.5, "Ping"]]}
        })");
    }

    Ref<TextBatch> m_Batch = Spawn<TextBatch>(fmt::format(
        R"({{"RectTransform": {{}}, "Canvas": {{"mode": "World"}}, "TextBatch": {{}},
            "children": {{"Look": {{"active": false, {}}}}}}})",
        kLabel));
    Ref<Label> m_Look = m_Batch->Owner().Find("Look")->GetComponent<Label>();
};

TEST_F(TextBatchTest, DrawsEachTextAsALabelInItsPoseWouldAndAllOfThemInOneDraw) {
    const Window window({.headless = true, .size = {400, 400}});
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})");

    // Where the clip's pose takes a text that stands at `place`.
    const Mat4 place = Math::Compose({0.5f, 0.3f, 2}, Math::FromEuler({0, 0, 10}), Vec3(0.01f));
    const Mat4 posed = place * Math::Compose({30, 40, 0}, Math::FromEuler({0, 0, -20}), Vec3(1.5f));
    const auto label = Spawn<Label>(fmt::format(R"({{"Canvas": {{"mode": "World"}}, {}}})", kLabel));
    label->SetText("1907");
    label->Owner().SetPosition(Vec3(posed[3]));
    label->Owner().SetRotation(Math::FromEuler({0, 0, -10}));
    label->Owner().SetLocalScale(Vec3(0.015f));

    const auto draw = [&] {
        RunFrames();
        Renderer::DrawFrame();
        return window.Capture();
    };
    const Bitmap alone = draw();
    label->SetEnabled(false);
    const Asset<Clip> pose = Assets::Load<Clip>("Test/Clips#Pose");
    m_Batch->Show(m_Look, "1907", place, pose, nullptr);
    const Bitmap batched = draw();
    const int draws = Gpu::Counters().draws;

    // The batch draws a text from one field of all its glyphs, which is filtered once more than theirs: an edge may
    // move by a fraction of a pixel, no more.
    const PictureDifference difference = Compare(alone, batched);
    EXPECT_GT(difference.inked, 500);
    EXPECT_LE(difference.largest, 16);

    // More texts, of another text and farther away, cost no more draws.
    m_Batch->Show(m_Look, "Dodge", Math::Compose({-1, -1, 4}, {}, Vec3(0.01f)), pose, nullptr);
    m_Batch->Show(m_Look, "1907", Math::Compose({1, -1, 1}, {}, Vec3(0.01f)), pose, nullptr);
    draw();
    EXPECT_EQ(Gpu::Counters().draws, draws);
}

TEST_F(TextBatchTest, SendsEachTextsEventsToItsListenerUntilItIsRemoved) {
    const Asset<Clip> pings = Assets::Load<Clip>("Test/Clips#Pings");
    List<Ref<Heard>> heard;
    List<TextBatch::Id> ids;
    for (int i = 0; i < 4; ++i) {
        heard.push_back(Spawn<Heard>(R"({"Heard": {}})"));
        ids.push_back(m_Batch->Show(m_Look, "12", Mat4(1), pings, heard.back()));
    }

    // 0 names none. The last moves into the place of the one removed, and keeps its own name.
    m_Batch->Remove(0);
    EXPECT_EQ(m_Batch->Count(), 4);
    m_Batch->Remove(ids[1]);
    // A handler may remove another text, whose events then stop at once.
    heard[0]->then = [&] { m_Batch->Remove(ids[2]); };
    m_Batch->Advance(0.3f);
    EXPECT_EQ(heard[0]->count, 1);
    EXPECT_EQ(heard[1]->count, 0);
    EXPECT_EQ(heard[2]->count, 0);
    EXPECT_EQ(heard[3]->count, 1);
    EXPECT_EQ(m_Batch->Count(), 2);

    // A removed text's name is never given again.
    const TextBatch::Id next = m_Batch->Show(m_Look, "12", Mat4(1), pings, heard[1]);
    EXPECT_TRUE(next != ids[1] && next != ids[2]);
    EXPECT_FALSE(m_Batch->Contains(ids[1]) || m_Batch->Contains(ids[2]));

    // Both events in one long step, and a clip that has ended sends no more.
    heard[0]->then = nullptr;
    m_Batch->Advance(5);
    EXPECT_EQ(heard[0]->count, 2);
    EXPECT_EQ(heard[1]->count, 2);
    EXPECT_EQ(heard[3]->count, 2);
    m_Batch->Advance(5);
    EXPECT_EQ(heard[3]->count, 2);
    EXPECT_TRUE(m_Batch->Contains(ids[3]));
}

}  // namespace
}  // namespace Engine
