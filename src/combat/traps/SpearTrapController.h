#pragma once

#include "combat/traps/TrapController.h"
#include "engine/math/Color.h"

namespace Engine {
class GroundDecal;
}

namespace BW::GamePlay {

/// A patch of floor that lights up when the hero steps on it, and then raises its spears.
class SpearTrapController : public TrapController {
public:
    static void Describe(Fields<SpearTrapController>& fields);

    using TrapController::Init;

    /// Sets it against the hero, and lets it grow out of the floor.
    void Init();
    void Trigger() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// Ends the warning, whose routine dies with the trap's object, and any strike under way.
    void OnDisable() override;
    bool ScanTarget() override;
    void Ready() override {}
    void Active() override;

    Routine IEWarn();
    Routine IERaiseSpears();
    Routine IEReset();

    /// It watches a box of half this size, this far above the floor.
    Vec3 m_ScanBox;
    float m_YOffset = 0;

    /// Seconds from the first step on it to the spears.
    float m_DelayTrigger = 1;

    /// The spears.
    Ref<Collider> m_Collider;

    // The mark on the floor, and its colours.
    Ref<GroundDecal> m_ScanerRenderer;
    Color m_IdleColor;
    Color m_ActiveColor;
    bool m_Warning = false;
};

}  // namespace BW::GamePlay
