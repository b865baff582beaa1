#include "pilot/Career.h"

#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/skills/SkillsGroup.h"
#include "engine/Runtime.h"
#include "engine/canvas/Canvases.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "pilot/Fighter.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "screens/tutorials/TutorialsManager.h"

namespace BW {

namespace {

/// Seconds that a player leaves between two taps at home, so that panels have faded in.
constexpr double kGlance = 0.6;

/// Seconds that outlast any fair battle.
constexpr double kLongestBattle = 1800;

/// Hours that a player without stamina stays away.
constexpr double kStaminaBreak = 1;

/// More taps than this at home without reaching the next battle is a screen that cannot be left.
constexpr int kMostTapsAtHome = 400;

/// How a player leaves what pops up at home, in the order in which it would look for them: first the panels, then
/// any popup's own way out.
constexpr std::pair<std::string_view, std::string_view> kDismissers[] = {
    {"PanelCheckin/Window/Buttons/BtnClaim", ""}, {"PanelCheckin/Window/Close", ""},
    {"Home/Container/Popup", "BtnContinue"},      {"Home/Container/Popup", "BtnClaim"},
    {"Home/Container/Popup", "BtnLater"},         {"Home/Container/Popup", "Close"},
};

/// What a battle came to.
struct Outcome {
    int map = 0;
    bool won = false;
    double minutes = 0;
    int level = 0;
};

int Gold() {
    return GameData::Instance()->CurrenciesGroup().TotalGold();
}

int TalentPoints() {
    return GameData::Instance()->SkillsGroup().FreeTalentPoint();
}

int PlayerLevel() {
    return GameData::Instance()->ProgressGroup().PlayerLevel();
}

/// The first normal map not yet won, or 0 once all are.
int NextMap() {
    for (const Ref<MapData>& map : GameData::Instance()->MapsGroup().GetMaps()) {
        if (!map->IsCompleted(false)) return map->Id();
    }
    return 0;
}

/// The working controls whose path holds that text, and ends with the other, top to bottom.
List<Vec2> WorkingControls(std::string_view path, std::string_view ending = {}) {
    List<Vec2> points;
    for (const VisibleControl& control : Canvases::VisibleControls()) {
        const std::string name = PathOf(*control.object);
        if (control.touchPoint && control.isInteractable && name.find(path) != std::string::npos &&
            name.ends_with(ending))
            points.push_back(*control.touchPoint);
    }
    std::ranges::sort(points, std::greater{}, [](const Vec2& point) { return point.y; });
    return points;
}

std::optional<Vec2> WorkingControl(std::string_view path, std::string_view ending = {}) {
    const List<Vec2> points = WorkingControls(path, ending);
    return points.empty() ? std::nullopt : std::optional(points.front());
}

/// Presses it when a finger can; false when it cannot.
bool Press(Pilot& pilot, std::string_view path, std::string_view ending = {}) {
    const std::optional<Vec2> point = WorkingControl(path, ending);
    if (!point) return false;
    pilot.Tap(*point);
    pilot.Wait(kGlance);
    return true;
}

/// Presses it for as long as each press spends some of what `have` reads.
void PressWhilePaid(Pilot& pilot, std::string_view path, int (*have)()) {
    for (int before = have(); before > 0 && Press(pilot, path); before = have()) {
        if (have() == before) break;
    }
}

/// Goes on with a lesson. Most steps leave one control free, or wait for a tap anywhere. One that frees a whole panel
/// wants it claimed from, or else closed, as its dialog says.
void FollowLesson(Pilot& pilot) {
    List<VisibleControl> free = Canvases::VisibleControls();
    free.RemoveIf([](const VisibleControl& control) {
        return !control.touchPoint || !control.isInteractable || PathOf(*control.object).starts_with("SystemPanel");
    });
    const auto named = [&](std::string_view ending) {
        return std::ranges::find_if(
            free, [&](const VisibleControl& control) { return PathOf(*control.object).ends_with(ending); });
    };
    if (free.size() == 1) {
        pilot.Tap(*free.front().touchPoint);
    } else if (const auto claim = named("Claim"); claim != free.end()) {
        pilot.Tap(*claim->touchPoint);
    } else if (const auto close = named("Close"); close != free.end()) {
        pilot.Tap(*close->touchPoint);
    } else {
        pilot.Tap(Vec2(Screen::Width(), Screen::Height()) * 0.5f);
    }
    pilot.Wait(kGlance);
}

/// Taps away one lesson step or popup; false when home is clear.
bool TapAwayOne(Pilot& pilot) {
    if (TutorialsManager::IsAnyRunning()) {
        FollowLesson(pilot);
        return true;
    }
    return std::ranges::any_of(kDismissers, [&](const auto& way) { return Press(pilot, way.first, way.second); });
}

void ClearHome(Pilot& pilot, int& taps) {
    while (TapAwayOne(pilot)) {
        if (++taps > kMostTapsAtHome) throw PilotError("home cannot be left for the next battle");
    }
}

void OpenTab(Pilot& pilot, std::string_view tab, int& taps) {
    ClearHome(pilot, taps);
    Press(pilot, fmt::format("Footer/{}", tab));
    pilot.Wait(kGlance);
}

/// Raises the weapon in hand as far as the gold goes.
void UpgradeWeapon(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabEquipment", taps);
    if (!Press(pilot, "Content/Weapon/Unlocked/Buttons/BtnUpgrade")) return;
    PressWhilePaid(pilot, "PanelSelectEquipment/Window/Buttons/BtnUpgrade", Gold);
    ClearHome(pilot, taps);
    Press(pilot, "PanelSelectEquipment/Window/Close");
}

/// Spends every talent point on the first talent that takes one.
void SpendTalents(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabTalent", taps);
    for (const Vec2& cell : WorkingControls("ScreenTalent/Main/Rows/Content/Row")) {
        if (TalentPoints() == 0) return;
        pilot.Tap(cell);
        pilot.Wait(kGlance);
        PressWhilePaid(pilot, "WidgetInfo/BtnAddPoint", TalentPoints);
        ClearHome(pilot, taps);
    }
}

/// Claims every tower reward that has been earned.
void ClaimTowerRewards(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabCampaign", taps);
    if (!Press(pilot, "Main/Room/Left/AreaRewards")) return;
    while (Press(pilot, "PanelAreaRewards/", "/Claim")) {
        ClearHome(pilot, taps);
        if (++taps > kMostTapsAtHome) throw PilotError("the tower rewards never run out");
    }
    Press(pilot, "PanelAreaRewards/", "/Close");
}

/// From home into the next battle. Without stamina, Play only says so, and the player comes back later.
void EnterBattle(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabCampaign", taps);
    for (;;) {
        Press(pilot, "Main/Room/Play");
        pilot.Wait(2);
        if (Scenes::IsLoaded("SceneBattle")) break;
        ClearHome(pilot, taps);
        pilot.Suspend(kStaminaBreak * 3600);
        ClearHome(pilot, taps);
        if (++taps > kMostTapsAtHome) throw PilotError("the next battle never starts");
    }
    pilot.Until([] { return Fighter::IsUndecided() && Battle::Instance()->IsRunning(); }, "battle");
}

/// Fights until the battle is decided, taking a free life when one is offered.
Outcome Fight(Pilot& pilot, const CareerPlan& plan) {
    Outcome battle{.map = NextMap()};
    const double start = Time::UnscaledElapsed();
    const bool stand = plan.standFrom > 0 && battle.map >= plan.standFrom;
    for (;;) {
        Autoplay(pilot, kLongestBattle, stand);
        if (Fighter::IsUndecided()) throw PilotError(fmt::format("the battle has stalled: {}", GameState().Dump()));
        if (Battle::Instance()->CurState() == BattleState::Victory) break;
        pilot.Until([] { return WorkingControl("BtnGiveUp") || WorkingControl("BtnMainMenu"); }, "end of the battle");
        if (!Press(pilot, "BtnFreeRevive")) {
            Press(pilot, "BtnGiveUp");
            break;
        }
        pilot.Until([] { return Fighter::IsUndecided(); }, "revived hero");
    }
    battle.won = Battle::Instance()->CurState() == BattleState::Victory;
    battle.minutes = (Time::UnscaledElapsed() - start) / 60;
    pilot.Until([] { return WorkingControl("BtnMainMenu").has_value(); }, "way home");
    Press(pilot, "BtnMainMenu");
    pilot.Until([] { return Scenes::IsLoaded("SceneHome"); }, "home");
    pilot.Wait(1);
    battle.level = PlayerLevel();
    return battle;
}

void PrintMaps(Pilot& pilot, const List<Outcome>& battles) {
    OrderedMap<int, List<Outcome>> byMap;
    for (const Outcome& battle : battles) byMap[battle.map].push_back(battle);
    for (const auto& [map, tries] : byMap) {
        const auto win = std::ranges::find_if(tries, &Outcome::won);
        pilot.Print(win == tries.end() ? fmt::format("map {}: {} tries, not won", map, tries.Count())
                                       : fmt::format("map {}: won at try {}, in {:.1f} min, at level {}", map,
                                                     win - tries.begin() + 1, win->minutes, win->level));
    }
}

}  // namespace

void ClearHome(Pilot& pilot) {
    int taps = 0;
    ClearHome(pilot, taps);
}

void PlayCareer(Pilot& pilot, const CareerPlan& plan) {
    pilot.Until([] { return Scenes::IsLoaded("SceneHome") || Scenes::IsLoaded("SceneBattle"); }, "home or battle");
    List<Outcome> battles;
    while (battles.Count() < plan.battles && !Runtime::IsQuitRequested()) {
        int taps = 0;
        if (!Scenes::IsLoaded("SceneBattle")) {
            if (NextMap() == 0) break;
            if (plan.upgrades) {
                ClaimTowerRewards(pilot, taps);
                UpgradeWeapon(pilot, taps);
                SpendTalents(pilot, taps);
            }
            EnterBattle(pilot, taps);
        } else {
            pilot.Until([] { return Fighter::IsUndecided() && Battle::Instance()->IsRunning(); }, "battle");
        }
        const Outcome& battle = battles.emplace_back(Fight(pilot, plan));
        pilot.Print(fmt::format("battle {}: map {} {} in {:.1f} min, level {}", battles.Count(), battle.map,
                                battle.won ? "won" : "lost", battle.minutes, battle.level));
    }
    PrintMaps(pilot, battles);
}

}  // namespace BW
