/*
 * Declares one driver template over a pack of clips, then names its instance for each robot model.
 * A driver answers questions about clips by reading its static row and looking the ids up in its
 * own pack. The export base calls back into the driver for its joints; the orb's driver gets an
 * empty base instead. The macro list pairs drivers with packs in one place: here it expands into
 * declarations, in RobotAnimator.cpp into instantiations and registrations.
 */
#pragma once

#include "characters/animators/RobotClipsPacks.h"
#include "characters/animators/RobotModel.h"
#include "characters/animators/RobotModelAnimator.h"
#include "characters/base/IAnimationExport.h"

namespace BW::GamePlay {

/// Whether the driver of a model lists its clips and anchors to tools.
template <class ClipsPack>
inline constexpr bool kExportsAnimations = true;
// Must come before the first use of RobotExportOf with this pack, which fixes the base class of
// the driver.
template <>
inline constexpr bool kExportsAnimations<RobotOrbClipsPack> = false;

/// Lists the clips and anchors of a driver.
template <class Driver>
class RobotAnimationExport : public IAnimationExport {
public:
    List<Ref<SceneObject>> GetAttackPositions() const override {
        // The cast holds only because a driver passes itself as Driver. AnchorsOf is public for
        // the sake of this call.
        return static_cast<const Driver&>(*this).AnchorsOf(Driver::Model().anchors);
    }

protected:
    // Protected, so that outside code cannot delete a driver through this type.
    ~RobotAnimationExport() = default;
};

/// Lists nothing.
struct RobotNoExport {
    // Gives the using declaration in RobotAnimator a name to find; calling it does not compile.
    void GetAttackPositions() const = delete;
};

// Declared early because RobotExportOf names the driver before its definition. That suffices, as
// the export base touches the driver's members only inside a function body.
template <class ClipsPack>
class RobotAnimator;

/// What a driver lists to tools.
template <class ClipsPack>
using RobotExportOf =
    std::conditional_t<kExportsAnimations<ClipsPack>, RobotAnimationExport<RobotAnimator<ClipsPack>>, RobotNoExport>;

/// The driver of the robot models that keep their clips in that pack. Everything it chooses comes from its row of
/// RobotModel, in RobotAnimator.cpp.
template <class ClipsPack>
class RobotAnimator final : public RobotModelAnimator, public RobotExportOf<ClipsPack> {
public:
    using Clip = typename ClipsPack::Clip;

    static void Describe(Fields<RobotAnimator>& fields);
    // Has no general definition: each pack brings its own specialisation.
    static const RobotModel<ClipsPack>& Model();

    // Lends the pack to the base classes under its common type; the driver keeps the asset.
    const RobotClipsPack* Pack() const override { return m_Pack.get(); }

    Asset<Engine::Clip> GetIdleClip() const override { return Draw(Model().idle); }
    Asset<Engine::Clip> GetMoveClip() const override { return Of(Model().move); }
    Asset<Engine::Clip> GetTakeDamageClip() const override { return Of(Model().hit); }
    /// The same for any index.
    Asset<Engine::Clip> GetDeathClip(int /*index*/) const override { return Of(Model().death); }
    /// Drawn afresh on every call.
    Asset<Engine::Clip> GetAttackClip(bool isMelee) const override;
    // The qualified call is not virtual, so this override does not call itself.
    List<Asset<Engine::Clip>> GetAnimations() const override { return RobotModelAnimator::GetAnimations(); }
    using RobotExportOf<ClipsPack>::GetAttackPositions;
    // Would hide the overload without arguments, were it not for the using declaration above.
    List<Ref<SceneObject>> GetAttackPositions(int clipIndex) const override;

    List<Asset<Engine::Clip>> IdleClips() const override { return AllOf(Model().idle); }
    List<Asset<Engine::Clip>> AttackClips() const override;

    List<Ref<SceneObject>> AnchorsOf(const List<RobotAnchor>& anchors) const;

private:
    // Needs a pack that is already set; every clip the row chooses passes through here.
    Asset<Engine::Clip> Of(Clip clip) const { return m_Pack->Of(clip); }
    Asset<Engine::Clip> Draw(const List<Clip>& choice) const;
    List<Asset<Engine::Clip>> AllOf(const List<Clip>& clips) const;

    // Filled under the field name that the row gives in packField.
    Asset<ClipsPack> m_Pack;
};

// The drivers and their packs.
#define BW_ROBOT_ANIMATORS(DRIVER)                               \
    DRIVER(RobotBallAnimator, RobotBallAnimationsPack)           \
    DRIVER(RobotBlastAnimator, RobotBlastAnimationsPack)         \
    DRIVER(RobotBotAnimator, RobotBotAnimationsPack)             \
    DRIVER(RobotBoxyAnimator, RobotBoxyAnimationsPack)           \
    DRIVER(RobotCreepAnimator, RobotCreepClipsPack)              \
    DRIVER(RobotCuteTankerAnimator, RobotTankerAnimationsPack)   \
    DRIVER(RobotDeliveryAnimator, RobotDeliveryAnimationsPack)   \
    DRIVER(RobotEmokAnimator, RobotEmokClipsPack)                \
    DRIVER(RobotGridAnimator, RobotGridAnimationsPack)           \
    DRIVER(RobotGripperAnimator, RobotGripperAnimationsPack)     \
    DRIVER(RobotHermitAnimator, RobotHermitAnimationsPack)       \
    DRIVER(RobotJellyFishAnimator, RobotJellyFishAnimationsPack) \
    DRIVER(RobotMetalAnimator, RobotMetalAnimationsPack)         \
    DRIVER(RobotNexusAnimator, RobotNexusAnimationsPack)         \
    DRIVER(RobotOrbAnimator, RobotOrbClipsPack)                  \
    DRIVER(RobotRollerAnimator, RobotRollerClipsPack)            \
    DRIVER(RobotStingerAnimator, RobotStingerAnimationsPack)     \
    DRIVER(RobotTankerAnimator, RobotTankerClipsPack)            \
    DRIVER(RobotTechAnimator, RobotTechAnimationsPack)           \
    DRIVER(RobotTentaclesAnimator, RobotTentaclesAnimationsPack)

// The arguments are a name and a type, which take no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define BW_ROBOT_ANIMATOR_DECLARATION(Driver, ClipsPack)            \
    using Driver = RobotAnimator<ClipsPack>;                        \
    template <>                                                     \
    const RobotModel<ClipsPack>& RobotAnimator<ClipsPack>::Model(); \
    extern template class RobotAnimator<ClipsPack>;
// NOLINTEND(bugprone-macro-parentheses)
BW_ROBOT_ANIMATORS(BW_ROBOT_ANIMATOR_DECLARATION)
#undef BW_ROBOT_ANIMATOR_DECLARATION

}  // namespace BW::GamePlay
