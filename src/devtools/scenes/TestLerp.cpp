/*
 * While debug drawing is on, draws both ends, the line between them and the target, then moves the
 * target along an arc between the ends.
 */
#include "devtools/scenes/TestLerp.h"

#include "framework/debug/DebugPen.h"
#include "framework/debug/DevSetting.h"

namespace BW::DevTools {

REGISTER_COMPONENT(TestLerp);

namespace {

constexpr float kCubeEdge = 0.1f;

void DrawCube(const Vec3& center, const Color& color) {
    DebugPen{color}.Box({center, Vec3(kCubeEdge)});
}

}  // namespace

void TestLerp::Describe(Fields<TestLerp>& fields) {
    fields.Add("start", &TestLerp::start);
    fields.Add("end", &TestLerp::end);
    fields.Add("target", &TestLerp::target);
    fields.Add("lerp", &TestLerp::lerp);
}

void TestLerp::OnLateUpdate() {
    if (DevSetting::EnableDraw()) Sketch();
}

void TestLerp::Sketch() {
    DrawCube(start->Position(), Color{0, 1, 0, 1});
    DrawCube(end->Position(), Color{1, 0, 0, 1});
    DrawCube(target->Position(), Color::White());
    DebugPen{Color::White()}.Line(start->Position(), end->Position());

    if (lerp < 0) {
        const Vec3 away = start->Position() - end->Position();
        start->SetPosition(start->Position() + away * -lerp);
    }
    Vec3 middle = (start->Position() + end->Position()) * 0.5f;
    // With the pivot at height 0, raised ends make the arc pass over the middle: ends at (-1, 1,
    // 0) and (1, 1, 0) with a lerp of 0.5 put the target near (0, 1.41, 0).
    middle.y = 0;
    target->SetPosition(middle + Math::Slerp(start->Position() - middle, end->Position() - middle, lerp));
}

}  // namespace BW::DevTools
