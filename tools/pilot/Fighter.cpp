/*
 * Plays a battle through simulated touches, a frame or a few at a time. Autoplay builds a Fighter
 * and calls Play until the battle is decided, the game quits or the time is up. Play first tests
 * what lies at the thumb's resting spot: if it is the joystick, the fighter steers as m_Tactics
 * says and taps the skill, and if not, it lifts the thumb and taps offers and dialogs. m_ThumbDown
 * keeps presses and releases paired, while m_NextTap spaces the taps of both branches. When a
 * battle without a limit runs out of time, StallReport describes it for the error.
 */
#include "pilot/Fighter.h"

#include "battle/flow/Battle.h"
#include "battle/flow/BattleTutorials.h"
#include "battle/hub/PoolsManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "data/runs/BattleStatistics.h"
#include "engine/Runtime.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/platform/Input.h"
#include "engine/scene/Screen.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "ui/widgets/Joystick.h"

namespace BW {

namespace {

/// The joystick listens to this finger only.
constexpr int kThumb = 0;

/// Where the thumb comes down, and how far it goes from there, as shares of the screen and of its width.
const Vec2 kThumbRest(0.4f, 0.3f);
constexpr float kThumbReach = 0.15f;

constexpr double kTapInterval = 0.4;
constexpr double kLongestBattle = 3600;

// Climbs from the object through its parents and compares the type names of their components, so a
// control deep inside a card counts as the card's. A null object gives false.
bool IsPartOf(Ref<SceneObject> object, std::string_view componentType) {
    for (; object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            if (object->ComponentAt(i).Type().name == componentType) return true;
        }
    }
    return false;
}

/// Where a finger would press the working controls that belong to components of that type.
List<Vec2> ControlsOf(std::string_view componentType) {
    List<Vec2> points;
    for (const VisibleControl& control : Canvases::VisibleControls()) {
        if (control.isInteractable && control.touchPoint && IsPartOf(control.object, componentType))
            points.push_back(*control.touchPoint);
    }
    return points;
}

std::string Where(const Vec3& at) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
}

/// The weapon's cycle: what holds its fire.
std::string WeaponState(const PlayerController& hero) {
    const Ref<AttacksController> attacks = hero.AtksController();
    const Ref<AttackBase> attack = attacks ? attacks->CurAttack() : nullptr;
    if (!attack) return "no weapon";
    return fmt::format("the weapon {}{}, {} rounds in the magazine, the hero {}",
                       attack->IsAttacking() ? "firing" : "idle",
                       attack->ReloadTimer().IsRunning() ? ", reloading" : "", attack->Magazine(),
                       hero.IsMoving() ? "moving" : "standing");
}

// The graphic that is hit may sit below the area in the hierarchy, so its parents are searched
// too. A disabled area counts as no joystick, which makes Play lift the thumb.
bool IsOnJoystickArea(Vec2 pixel) {
    const Ref<Graphic> touched = Canvases::HitTest(pixel);
    const Ref<JoystickArea> area = touched ? touched->Owner().GetComponentInParent<JoystickArea>() : nullptr;
    return area && area->IsEnabled();
}

}  // namespace

// Also runs when an exception leaves Autoplay, so the finger does not stay down. It steps no frame
// itself; Autoplay waits once the fighter is gone.
Fighter::~Fighter() {
    if (m_ThumbDown) Input::ReleaseTouch(kThumb, Input::PointerPosition());
}

bool Fighter::IsUndecided() {
    const Ref<Battle> battle = Battle::Instance();
    return battle && battle->CurState() != BattleState::Victory && battle->CurState() != BattleState::Defeat;
}

// Call this only while IsUndecided() holds, since it relies on there being a battle; Autoplay asks
// before each call.
void Fighter::Play() {
    const Vec2 rest = Vec2(Screen::Width(), Screen::Height()) * kThumbRest;
    if (!IsOnJoystickArea(rest)) {
        LiftThumb();
        TouchWhatIsInTheWay();
    } else if (!m_Stand && Battle::Instance()->IsRunning() && !Battle::Player()->IsDead()) {
        Fight(rest);
    } else {
        LiftThumb();
    }
    m_Pilot.Step();
}

void Fighter::Fight(Vec2 rest) {
    const Vec3 direction = m_Tactics.Steer();
    if (Math::IsZero(direction)) {
        LiftThumb();
    } else if (std::exchange(m_ThumbDown, true)) {
        // The first frame only presses at the resting spot, and later ones move the thumb from
        // there. The reach goes by the width on both axes, so that it is the same in every
        // direction: on a screen of 1000 by 2000, rest is (400, 600) and a stick of length 1 lies
        // 150 pixels from it.
        Input::MoveTouch(kThumb, rest + StickFor(direction) * kThumbReach * static_cast<float>(Screen::Width()));
    } else {
        return Input::PressTouch(kThumb, rest);
    }

    const Ref<PlayerController> hero = Battle::Player();
    // This is reached with the thumb lifted too, so a hero whom the tactics keep in place can
    // still use its skill.
    if (!hero->FoundTarget() || !hero->CanTriggerSkill() || Time::UnscaledElapsed() < m_NextTap) return;
    // Set even when no button is found, and shared with TouchWhatIsInTheWay: a skill tapped at
    // 10.0 also leaves the cards alone until 10.4.
    m_NextTap = Time::UnscaledElapsed() + kTapInterval;
    if (const List<Vec2> buttons = ControlsOf("SkillActiveButton"); !buttons.empty()) m_Pilot.Tap(buttons.front());
}

void Fighter::LiftThumb() {
    // Returns at once when the thumb is already up, so Play can call this every frame and pays for
    // the wait only after a real release.
    if (!std::exchange(m_ThumbDown, false)) return;
    Input::ReleaseTouch(kThumb, Input::PointerPosition());
    m_Pilot.Wait(2 * Pilot::kFrame);
}

// Makes at most one tap per interval. The buttons come before the cards, and the lesson's tap is
// left for when neither is there.
void Fighter::TouchWhatIsInTheWay() {
    if (Time::UnscaledElapsed() < m_NextTap) return;
    m_NextTap = Time::UnscaledElapsed() + kTapInterval;
    // The first lesson dresses the hero: any look will do.
    for (const char* button : {"PanelSelectRandomCard/BtnContinue", "PanelCustomizeCharacter/BtnOk"}) {
        if (const std::optional<Vec2> point = Pilot::TouchPoint(button)) return m_Pilot.Tap(*point);
    }

    for (const char* card : {"AbilitySelection", "StarterAbilitySelection", "BattleCard"}) {
        const List<Vec2> offers = ControlsOf(card);
        if (!offers.empty()) return m_Pilot.Tap(offers[m_Pilot.Dice().Range(0, offers.Count())]);
    }

    // A lesson's dialog goes on at a tap anywhere.
    if (BattleTutorials::Current().Running()) m_Pilot.Tap(Vec2(Screen::Width(), Screen::Height()) * kThumbRest);
}

std::string StallReport() {
    const Ref<Battle> battle = Battle::Instance();
    const BattleStatistics& stats = *battle->BattleStats();
    const PlayerController& hero = *Battle::Player();
    const Ref<Graphic> thumbOn = Canvases::HitTest(Vec2(Screen::Width(), Screen::Height()) * kThumbRest);
    const AreaStatistics& area = *stats.CurAreaStats();
    int enemies = 0;
    // Adds up every wave of the area, begun or not: waves of 5 and 8 make 13, the number that the
    // spawned ones are held against.
    for (const Shared<WaveStatistics>& wave : area.wavesStats) enemies += wave->TotalEnemies();
    // Areas and waves are indexed from zero but printed from one, so index 2 of 5 waves reads
    // "wave 3 of 5".
    std::string report = fmt::format(
        "the battle has stalled in area {}, wave {} of {}, with {} of {} enemies spawned and {} dead; the hero at {}, "
        "{:.0f} of {:.0f} HP, {}; time at {:g}, the thumb's spot under {}",
        stats.lastAreaIndex + 1, stats.lastWaveIndex + 1, area.wavesStats.Count(), area.GetTotalEnemiesSpawned(),
        enemies, area.GetTotalEnemiesDied(), Where(hero.Owner().Position()), hero.CurrentHP(), hero.MaxHP(),
        hero.CurTarget() ? fmt::format("aiming at {}", Where(hero.CurTarget()->Position())) : "aiming at nothing",
        Time::Scale(), thumbOn ? PathOf(thumbOn->Owner()) : "nothing");
    // Off the ground that can be walked to from where the hero came in.
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    // Without an active pathfinder or a graph the answer is no, so a report that lacks "stranded"
    // does not prove that the spot can be reached. Only the first graph is asked.
    const auto stranded = [&](const Vec3& at) {
        return pathfinder && !pathfinder->Graphs().empty() &&
               pathfinder->Graphs().front().WayBack(hero.startPosition, at).has_value();
    };
    if (stranded(hero.Owner().Position())) report += ", stranded";
    report += ", " + WeaponState(hero);
    for (const Ref<EnemyController>& enemy : PoolsManager::Instance()->GetActiveEnemies()) {
        const Vec3 at = enemy->Owner().Position();
        report += fmt::format("; {} at {}, {:.0f} of {:.0f} HP, state {}{}{}{}", enemy->Owner().Name(), Where(at),
                              enemy->CurrentHP(), enemy->MaxHP(), enemy->CurState(),
                              enemy->Damagable() ? "" : ", cannot be hurt", stranded(at) ? ", stranded" : "",
                              ShotsReach(hero, at) ? "" : ", out of the hero's line of fire");
    }
    return report;
}

void Autoplay(Pilot& pilot, std::optional<double> seconds, bool stand) {
    if (!Battle::Instance()) throw PilotError("there is no battle");
    // Counted in unscaled time, so a battle whose time scale is stuck at 0 still reaches its end
    // here.
    const double end = Time::UnscaledElapsed() + seconds.value_or(kLongestBattle);
    {
        // The inner scope destroys the fighter before the wait below, so the release of its thumb
        // is followed by two frames before the next command.
        Fighter fighter(pilot, stand);
        while (Fighter::IsUndecided() && !Runtime::IsQuitRequested() && Time::UnscaledElapsed() < end) fighter.Play();
    }
    pilot.Wait(2 * Pilot::kFrame);
    // Running out of a given time is a normal end: with 30 seconds, an undecided battle simply
    // goes on to the next command. Without a limit, it is an error.
    if (!seconds && Fighter::IsUndecided()) throw PilotError(StallReport());
}

}  // namespace BW
