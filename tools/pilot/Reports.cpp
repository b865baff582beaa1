/*
 * Turns the state of the running game into text and Json. GameState calls the reader in each row
 * of kStateFields, and ListInterface formats what Canvases reports as visible. State can be asked
 * for outside a battle or before the save is loaded, so the readers fall back to 0 or None there.
 */
#include "pilot/Reports.h"

#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/progress/ProgressGroup.h"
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
    // The draw is made on a temporary RandomStream, so that taking the hash does not use up one of
    // the game's chances.
    digest.Add(RandomStream(Random::Play()).Range(0, INT32_MAX));
    Pilot::VisitActiveObjects([&](SceneObject& object) {
        digest.Add(object.Name());
        // Local poses are enough: every ancestor of an active object is visited too and adds its
        // own. Scale is not covered, so a change in scale alone leaves the hash as it was.
        for (int axis = 0; axis < 3; ++axis) digest.Add(object.LocalPosition()[axis]);
        for (int axis = 0; axis < 4; ++axis) digest.Add(object.LocalRotation()[axis]);
    });
    // Padded with zeros to 16 hex digits, so that hashes line up and compare as text: 255 would
    // read 00000000000000ff.
    return fmt::format("{:016x}", digest.Value());
}

BattleState CurrentBattleState() {
    return Battle::Instance() ? Battle::Instance()->CurState() : BattleState::None;
}

/// From 1; 0 outside a battle.
int CurrentArea() {
    const Shared<AreaStatistics> area = Battle::CurrentAreaStats();
    return area ? area->areaId : 0;
}

/// Reads the save root's groups; 0 before the game has loaded its data.
template <class Read>
Json FromSave(Read read) {
    const Ref<GameData> data = GameData::Instance();
    // `read` is not called without data. Its result must share a type with the 0 beside it, so it
    // has to be a number.
    return Json(data ? read(*data) : 0);
}

int MapsCompleted(const GameData& data) {
    const List<Ref<MapData>> maps = data.MapsGroup().GetMaps();
    return static_cast<int>(
        std::ranges::count_if(maps, [](const Ref<MapData>& map) { return map->IsCompleted(false); }));
}

// `read` is a plain function pointer, which keeps the table constexpr; a reader therefore cannot
// capture anything and must fetch its state itself.
struct StateField {
    std::string_view name;
    Json (*read)();
};

// A new row here is all that a new field needs, as GameState walks the whole table.
constexpr StateField kStateFields[] = {
    {"scene", [] { return Json(Scenes::ActiveName()); }},
    {"battleState", [] { return Json(EnumName(CurrentBattleState())); }},
    {"area", [] { return Json(CurrentArea()); }},
    {"playerLevel", [] { return FromSave([](const GameData& data) { return data.ProgressGroup().PlayerLevel(); }); }},
    {"gold", [] { return FromSave([](const GameData& data) { return data.CurrenciesGroup().TotalGold(); }); }},
    {"gems", [] { return FromSave([](const GameData& data) { return data.CurrenciesGroup().TotalGem(); }); }},
    {"stamina", [] { return FromSave([](const GameData& data) { return data.CurrenciesGroup().TotalStamina(); }); }},
    {"mapsCompleted", [] { return FromSave(MapsCompleted); }},
    {"faults", [] { return Json(Faults::Count()); }},
    {"hash", [] { return Json(SimulationHash()); }},
};

/// Left, top, width and height, in the pixels of a screenshot.
std::string Describe(const Box2& box) {
    // The box counts up from the bottom, a screenshot down from the top, so the top edge comes
    // from max.y: on a screen 1100 high, a max.y of 1000 gives 100.
    return fmt::format("{},{} {}x{}", Math::RoundToInt(box.min.x), Screen::Height() - Math::RoundToInt(box.max.y),
                       Math::RoundToInt(box.Size().x), Math::RoundToInt(box.Size().y));
}

}  // namespace

std::string PathOf(const SceneObject& object) {
    // Recurses up to the root, which gives just its own name. Siblings of the same name get the
    // same path.
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

Json GameState() {
    Json state;
    for (const StateField& field : kStateFields) state.Set(field.name, field.read());
    return state;
}

List<std::string> ListInterface() {
    List<std::string> lines;
    for (const VisibleControl& control : Canvases::VisibleControls()) {
        // The two marks are independent, so a control can be both COVERED and DISABLED.
        lines.push_back(fmt::format("control {} {}{}{}", PathOf(*control.object), Describe(control.box),
                                    control.touchPoint ? "" : " COVERED", control.isInteractable ? "" : " DISABLED"));
    }
    for (const VisibleText& text : Canvases::VisibleTexts()) {
        // Dumping the text as Json quotes and escapes it, so a text with line breaks still takes
        // one line of the list.
        lines.push_back(fmt::format("text {} {} {}{}{}", PathOf(text.graphic->Owner()), Describe(text.box),
                                    Json(text.report.text).Dump(), text.report.isCutOff ? " CUT-OFF" : "",
                                    text.report.lacksGlyph ? " MISSING-GLYPH" : ""));
    }
    return lines;
}

}  // namespace BW
