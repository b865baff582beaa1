#pragma once

#include "framework/Namespaces.h"

namespace BW {

namespace GamePlay {
class PlayerController;
}

/// Where a fair player would walk: away from what is about to hurt, and otherwise to loot or into range of an enemy.
/// It only looks at the battle, and draws none of its chances.
class Tactics {
public:
    /// Seconds between two decisions.
    static constexpr float kReaction = 0.1f;

    /// A direction on the ground, or zero for standing still. Ask in every frame of a running battle.
    Vec3 Steer();

private:
    /// A stretch of ground to keep off, from `from` to `to`, as it moves.
    struct Threat {
        Vec3 from;
        Vec3 to;
        Vec3 velocity;
        float radius = 0;
        float weight = 1;
    };

    Vec3 Decide(float sinceLastLook);
    List<Threat> LookForThreats(const Vec3& hero, float sinceLastLook);
    static float Danger(const List<Threat>& threats, const Vec3& hero, const Vec3& velocity, float seconds);

    /// Where each enemy weapon was at the last look, by instance id.
    OrderedMap<int, Vec3> m_Seen;
    float m_LookedAt = -1;
    Vec3 m_Direction;
};

/// Whether the hero's shots would fly to that spot. Sight is a thin line, but a shot is wider and leaves from the
/// muzzle, so one aimed past the corner of a wall can meet the wall every time.
bool ShotsReach(const GamePlay::PlayerController& hero, const Vec3& at);

/// The joystick's position that walks the hero that way, as the main camera sees it.
Vec2 StickFor(const Vec3& direction);

}  // namespace BW
