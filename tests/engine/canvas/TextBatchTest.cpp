#include "engine/canvas/graphics/TextBatch.h"

#include <deque>
#include <map>
#include <random>

#include "engine/canvas/CanvasView.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/paint/CanvasRenderer.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/RenderTarget.h"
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
            "Faded": {"length": 1, "tracks": {"alpha": 0.5}},
            "Pings": {"length": 1, "events": [[0.25, "Ping"], [0.5, "Ping"]]},
            "Ends": {"length": 0.5, "events": [[0.5, "Ping"]]},
            "Crowded": {"length": 1, "events": [[0, "Ping"], [0.3, "Ping"], [0.3, "Ping"], [0.9, "Ping"]]}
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

TEST_F(TextBatchTest, PilesOfTextsShowAsTheyWouldWithoutDepth) {
    const Window window({.headless = true, .size = {400, 400}});
    const auto camera = Spawn<Camera>(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})");

    // Where the window keeps depth, the opaque parts of the nearer texts hide those behind them before they are
    // drawn; a faded text hides nothing.
    const Asset<Clip> pose = Assets::Load<Clip>("Test/Clips#Pose"), faded = Assets::Load<Clip>("Test/Clips#Faded");
    m_Batch->Show(m_Look, "1907", Math::Compose({-0.5f, 0, 3}, {}, Vec3(0.01f)), pose, nullptr);
    m_Batch->Show(m_Look, "4444", Math::Compose({-0.3f, 0, 2}, {}, Vec3(0.01f)), faded, nullptr);
    m_Batch->Show(m_Look, "88", Math::Compose({-0.2f, 0.1f, 1}, {}, Vec3(0.01f)), pose, nullptr);
    m_Batch->Show(m_Look, "7", Math::Compose({0.2f, -0.1f, 0.5f}, {}, Vec3(0.01f)), faded, nullptr);
    RunFrames();

    const auto draw = [&](bool withDepth) {
        RenderTarget target({400, 400});
        withDepth ? Gpu::BindScreen() : target.Begin();
        Gpu::Clear(Color::Black());
        CanvasRenderer::Get().Draw(CanvasView::Through(*camera), Vec2(camera->PixelSize()));
        return withDepth ? window.Capture() : target.Capture();
    };
    // The window and a target round a little differently.
    const PictureDifference difference = Compare(draw(true), draw(false));
    EXPECT_GT(difference.inked, 1000);
    EXPECT_LE(difference.largest, 6);
}

TEST_F(TextBatchTest, ATextOfAHigherLayerShowsOverNearerTexts) {
    const Window window({.headless = true, .size = {400, 400}});
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})");
    const auto draw = [&] {
        RunFrames();
        Renderer::DrawFrame();
        return window.Capture();
    };
    // The pixels of the word's fill that another text changed.
    const auto hidden = [](const Bitmap& alone, const Bitmap& with) {
        int inked = 0, changed = 0;
        for (size_t i = 0; i < alone.pixels.size(); ++i) {
            if (alone.pixels[i].r <= 100) continue;
            ++inked;
            changed += std::abs(int(with.pixels[i].r) - int(alone.pixels[i].r)) > 40;
        }
        return float(changed) / float(std::max(inked, 1));
    };

    const Asset<Clip> pose = Assets::Load<Clip>("Test/Clips#Pose");
    const Mat4 far = Math::Compose({-0.3f, 0, 3}, {}, Vec3(0.01f)),
               near = Math::Compose({-0.2f, -0.1f, 1}, {}, Vec3(0.01f));
    const TextBatch::Id word = m_Batch->Show(m_Look, "Dodge", far, pose, nullptr, 1);
    const Bitmap alone = draw();
    m_Batch->Show(m_Look, "8888", near, pose, nullptr);
    EXPECT_LT(hidden(alone, draw()), 0.02f);

    // In one layer the nearer number covers much of it.
    m_Batch->Remove(word);
    m_Batch->Show(m_Look, "Dodge", far, pose, nullptr);
    EXPECT_GT(hidden(alone, draw()), 0.2f);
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

TEST_F(TextBatchTest, EachTextKeepsItsStringWhileItsLookForgetsTextsAndSetsThemAgain) {
    // Far more strings than a look keeps set, so that it forgets them while texts still show them, and sets them again
    // in places given up by others.
    const Asset<Clip> clip = Assets::Load<Clip>("Test/Clips#Pose");
    std::map<TextBatch::Id, std::string> plain;
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        if (random() % 3 != 0 || plain.empty()) {
            // Mostly numbers, and now and then words longer than the strings that a look keeps beside their hashes.
            const std::string text = std::to_string(random() % 1500) + (random() % 4 == 0 ? " more" : "");
            plain[m_Batch->Show(m_Look, text, Mat4(1), clip, nullptr)] = text;
        } else {
            const auto removed = std::next(plain.begin(), static_cast<long>(random() % plain.size()));
            m_Batch->Remove(removed->first);
            plain.erase(removed);
        }
        if (round % 100 != 99) continue;
        ASSERT_EQ(m_Batch->Count(), static_cast<int>(plain.size()));
        for (const auto& [id, text] : plain) ASSERT_EQ(m_Batch->TextOf(id), text) << "round " << round;
    }
}

/// The texts' clocks as first kept: each text ages on its own, and every advance visits every text in its order.
struct PlainTexts {
    struct Text {
        TextBatch::Id id;
        float age = 0;
        const List<ClipEvent>* events;
        int nextEvent = 0;
        int listener;
    };
    struct Cue {
        TextBatch::Id id;
        int listener;
    };

    void Remove(TextBatch::Id id) {
        const auto found = std::ranges::find(texts, id, &Text::id);
        if (found == texts.end()) return;
        *found = texts.back();
        texts.pop_back();
    }
    bool Contains(TextBatch::Id id) const { return std::ranges::find(texts, id, &Text::id) != texts.end(); }

    List<Cue> Advance(float seconds) {
        List<Cue> cues;
        for (Text& text : texts) {
            text.age += seconds;
            while (text.nextEvent < text.events->Count() && (*text.events)[text.nextEvent].time <= text.age) {
                cues.push_back({text.id, text.listener});
                ++text.nextEvent;
            }
        }
        return cues;
    }

    std::vector<Text> texts;
};

TEST_F(TextBatchTest, SendsTheEventsThatTextsAgeingOneByOneWouldSend) {
    const List<Asset<Clip>> clips = {Assets::Load<Clip>("Test/Clips#Pings"), Assets::Load<Clip>("Test/Clips#Ends"),
                                     Assets::Load<Clip>("Test/Clips#Crowded"), Assets::Load<Clip>("Test/Clips#Pose")};
    // Steps of a frame, none, and ones that pass an event or several at once.
    const List<float> steps = {1.0f / 60, 0, 0.01f, 0.1f, 0.26f, 1.0f / 30, 1};
    constexpr int kTexts = 600;

    PlainTexts plain;
    List<Ref<Heard>> listeners;
    // By listener: each text has one of its own.
    List<TextBatch::Id> ids;
    List<int> clipOf;
    // The texts that the batch's handlers showed, for the plain list's handlers to show in turn.
    std::deque<int> shownByHandlers;
    List<int> heard, expected;
    std::mt19937 random(11);

    const auto showInBatch = [&](int clip) {
        const int listener = static_cast<int>(ids.size());
        ids.push_back(m_Batch->Show(m_Look, "12", Mat4(1), clips[clip], listeners[listener]));
        clipOf.push_back(clip);
        return listener;
    };
    const auto showInPlain = [&](int listener) {
        plain.texts.push_back({ids[listener], 0, &clips[clipOf[listener]]->Events(), 0, listener});
    };
    // Some handlers remove a text shown before, and some show a new one, which has not aged by that step.
    const auto removes = [](int listener) { return listener % 3 == 0; };
    const auto victim = [&](int listener) { return ids[(listener * 7 + 1) % (listener + 1)]; };
    const auto shows = [](int listener) { return listener % 5 == 0; };
    for (int i = 0; i < kTexts; ++i) {
        listeners.push_back(Spawn<Heard>(R"({"Heard": {}})"));
        listeners.back()->then = [&, i] {
            heard.push_back(i);
            if (removes(i)) m_Batch->Remove(victim(i));
            if (shows(i) && ids.size() < kTexts) shownByHandlers.push_back(showInBatch(i % clips.size()));
        };
    }

    for (int round = 0; round < 3000; ++round) {
        const auto pick = random() % 20;
        if (pick < 8 && ids.size() < kTexts) {
            showInPlain(showInBatch(random() % clips.size()));
        } else if (pick < 11 && !ids.empty()) {
            const TextBatch::Id id = ids[random() % ids.size()];
            m_Batch->Remove(id);
            plain.Remove(id);
        } else {
            const float seconds = steps[random() % steps.size()];
            m_Batch->Advance(seconds);
            for (const PlainTexts::Cue& cue : plain.Advance(seconds)) {
                if (!plain.Contains(cue.id)) continue;
                expected.push_back(cue.listener);
                if (removes(cue.listener)) plain.Remove(victim(cue.listener));
                if (shows(cue.listener) && !shownByHandlers.empty()) {
                    showInPlain(shownByHandlers.front());
                    shownByHandlers.pop_front();
                }
            }
            ASSERT_TRUE(shownByHandlers.empty()) << "round " << round;
        }
        ASSERT_EQ(m_Batch->Count(), static_cast<int>(plain.texts.size())) << "round " << round;
    }
    EXPECT_GT(expected.size(), 500u);
    EXPECT_EQ(heard, expected);
    for (const TextBatch::Id id : ids) EXPECT_EQ(m_Batch->Contains(id), plain.Contains(id));
}

}  // namespace
}  // namespace Engine
