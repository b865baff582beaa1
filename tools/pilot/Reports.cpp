#include "pilot/Reports.h"

#include "battle/flow/Battle.h"
#include "engine/canvas/Canvases.h"
#include "engine/core/Digest.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "pilot/Pilot.h"

namespace BW {

namespace {

/// Covers game time, the game's chances, and the name and pose of every active object.
std::string SimulationHash() {
    Digest digest;
    digest.Add(Time::Elapsed());
    digest.Add(RandomStream(Random::Play()).Range(0, INT32_MAX));
    Pilot::VisitActiveObjects([&](SceneObject& object) {
        digest.Add(object.Name());
        for (int axis = 0; axis < 3; ++axis) digest.Add(object.LocalPosition()[axis]);
        for (int axis = 0; axis < 4; ++axis) digest.Add(object.LocalRotation()[axis]);
    });
    return fmt::format("{:016x}", digest.Value());
}

BattleState CurrentBattleState() {
    return Battle::Instance() ? Battle::Instance()->CurState() : BattleState::None;
}

/// From 1; 0 outside a battle.
int CurrentArea() {
    const Ref<Battle> battle = Battle::Instance();
    return battle && battle->BattleStats() ? battle->BattleStats()->CurAreaStats()->areaId : 0;
}

struct StateField {
    std::string_view name;
    Json (*read)();
};

constexpr StateField kStateFields[] = {
    {"scene", [] { return Json(Scenes::ActiveName()); }},
    {"battleState", [] { return Json(EnumName(CurrentBattleState())); }},
    {"area", [] { return Json(CurrentArea()); }},
    {"faults", [] { return Json(Faults::Count()); }},
    {"hash", [] { return Json(SimulationHash()); }},
};

/// As commands name it.
std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// Left, top, width and height, in the pixels of a screenshot.
std::string Describe(const Box2& box) {
    return fmt::format("{},{} {}x{}", Math::RoundToInt(box.min.x), Screen::Height() - Math::RoundToInt(box.max.y),
                       Math::RoundToInt(box.Size().x), Math::RoundToInt(box.Size().y));
}

}  // namespace

Json GameState() {
    Json state;
    for (const StateField& field : kStateFields) state.Set(field.name, field.read());
    return state;
}

List<std::string> ListInterface() {
    List<std::string> lines;
    for (const VisibleControl& control : Canvases::VisibleControls()) {
        lines.push_back(fmt::format("control {} {}{}{}", PathOf(*control.object), Describe(control.box),
                                    control.touchPoint ? "" : " COVERED", control.isInteractable ? "" : " DISABLED"));
    }
    for (const VisibleText& text : Canvases::VisibleTexts()) {
        lines.push_back(fmt::format("text {} {} {}{}{}", PathOf(text.graphic->Owner()), Describe(text.box),
                                    Json(text.report.text).Dump(), text.report.isCutOff ? " CUT-OFF" : "",
                                    text.report.lacksGlyph ? " MISSING-GLYPH" : ""));
    }
    return lines;
}

}  // namespace BW
