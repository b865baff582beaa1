/*
 * Holds a row of data for each robot model and the template code that the robot drivers run on
 * those rows. A request for an idle or attack clip reads the row through Model(), lets Draw pick a
 * clip id and has the pack turn that id into an asset; a lookup by clip id then gives the joints
 * from which the strike starts. The rows are shared constants, while the pack and the joints
 * belong to each driver object. At the end, the drivers are instantiated and registered by name
 * during static initialisation, which already builds their rows.
 */
#include "characters/animators/RobotAnimator.h"

#include "engine/math/Random.h"

namespace BW::GamePlay {

namespace {

/// For a choice of two clips and of three: the highest of the draws from 0 to 99 that gives each.
const OrderedMap<int, List<int>> kHighestDraws = {{2, {50, 99}}, {3, {32, 65, 99}}};

using namespace Anchor;

}  // namespace

// What each model plays, and from where it strikes.

template <>
const RobotModel<RobotBallAnimationsPack>& RobotBallAnimator::Model() {
    using enum RobotBallAnimationsPack::Clip;
    // Built on the first call and kept from then on, so callers may hold the reference. The
    // designated initialisers must follow the order of the fields in RobotModel, and a field left
    // out keeps its default. Within this function the clip names hide the driver's methods, so Die
    // is a clip here and not MixerAnimator::Die. BlastAttack has no entry in anchorsOfClips, so a
    // melee attack gets an empty list of joints.
    static const RobotModel<RobotBallAnimationsPack> model = {
        .name = "RobotBallAnimator",
        .idle = {IdleOpen},
        .move = FlyForwardOpenInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {ShootAttack},
        .melee = {BlastAttack},
        .anchors = {Gun},
        .anchorsOfClips = {{{ShootAttack, RapidFireAttack}, {Gun}}}};
    return model;
}

// Without melee clips, GetAttackClip(true) draws from the ranged pair too: 0 to 50 gives
// RightBlastAttack, which starts from RightGun, and 51 to 99 gives LeftBlastAttack, which starts
// from LeftGun.
template <>
const RobotModel<RobotBlastAnimationsPack>& RobotBlastAnimator::Model() {
    using enum RobotBlastAnimationsPack::Clip;
    static const RobotModel<RobotBlastAnimationsPack> model = {
        .name = "RobotBlastAnimator",
        .idle = {Idle},
        .move = RunForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {RightBlastAttack, LeftBlastAttack},
        .anchors = {LeftGun, RightGun},
        .anchorsOfClips = {{{SuperBlastAttack, DoubleRapidAttack}, {LeftGun, RightGun}},
                           {{RightBlastAttack, RightRapidAttack}, {RightGun}},
                           {{LeftBlastAttack, LeftRapidAttack}, {LeftGun}}}};
    return model;
}

// Of the three clips that share the Eye entry, GetAttackClip can return only BlastAttack. The
// other two still need their place there, because the joints are looked up by clip id, however the
// clip came to be played.
template <>
const RobotModel<RobotBotAnimationsPack>& RobotBotAnimator::Model() {
    using enum RobotBotAnimationsPack::Clip;
    static const RobotModel<RobotBotAnimationsPack> model = {
        .name = "RobotBotAnimator",
        .idle = {Idle01},
        .move = FlyForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {BlastAttack},
        .melee = {RightClawAttack, LeftSlashAttack},
        .anchors = {LeftHand, RightHand, Eye},
        .anchorsOfClips = {{{LeftSlashAttack}, {LeftHand}},
                           {{BlastAttack, EyeBeamAttack, ChargeEyeBeamAttack}, {Eye}},
                           {{RightClawAttack}, {RightHand}}}};
    return model;
}

// A melee draw of 0 to 50 slashes from LeftHand, one of 51 to 99 punches from RightHand. The
// joints follow from the clip that was drawn, so isMelee alone is not enough to find them.
template <>
const RobotModel<RobotBoxyAnimationsPack>& RobotBoxyAnimator::Model() {
    using enum RobotBoxyAnimationsPack::Clip;
    static const RobotModel<RobotBoxyAnimationsPack> model = {
        .name = "RobotBoxyAnimator",
        .idle = {Idle},
        .move = FlyForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {ProjectileAttack},
        .melee = {SlashAttack, PunchAttack},
        .anchors = {LeftHand, RightHand, Gun},
        .anchorsOfClips = {{{ProjectileAttack, BattleIdleRapidProjectileAttack, BattleIdleProjectileAttack}, {Gun}},
                           {{PunchAttack}, {RightHand}},
                           {{ArmSpinAttackWRoot, ArmSpinAttackInPlace}, {LeftHand, RightHand}},
                           {{SlashAttack}, {LeftHand}}}};
    return model;
}

// The single attack clip has to stand in ranged, whatever its name says: GetAttackClip falls back
// from an empty melee list to ranged, but not the other way round. Listed under melee alone, it
// would leave ranged requests with nothing to choose from.
template <>
const RobotModel<RobotCreepClipsPack>& RobotCreepAnimator::Model() {
    using enum RobotCreepClipsPack::Clip;
    static const RobotModel<RobotCreepClipsPack> model = {.name = "RobotCreepAnimator",
                                                          .packField = "mClipsPack",
                                                          .idle = {Idle},
                                                          .move = Run,
                                                          .hit = TakeDamage,
                                                          .death = Die,
                                                          .ranged = {MeleeAttack},
                                                          .anchors = {Claw},
                                                          .anchorsOfClips = {{{MeleeAttack}, {Claw}}}};
    return model;
}

// Easy to mix up with RobotTankerAnimator: this driver reads RobotTankerAnimationsPack, that one
// RobotTankerClipsPack, and their clip ids are separate enums.
template <>
const RobotModel<RobotTankerAnimationsPack>& RobotCuteTankerAnimator::Model() {
    using enum RobotTankerAnimationsPack::Clip;
    static const RobotModel<RobotTankerAnimationsPack> model = {
        .name = "RobotCuteTankerAnimator",
        .idle = {Idle},
        .move = RunForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {RightProjectileAttack, LeftProjectileAttack},
        .melee = {RightPunchAttack, LeftPunchAttack},
        .anchors = {LeftHand, RightHand},
        .anchorsOfClips = {
            {{RapidProjectileAttack03, RapidProjectileAttack02, RapidProjectileAttack01}, {LeftHand, RightHand}},
            {{RightPunchAttack, RightProjectileAttack}, {RightHand}},
            {{LeftPunchAttack, LeftProjectileAttack}, {LeftHand}}}};
    return model;
}

// Both attacks share one entry, so whichever is drawn, the caller gets a list of the one joint,
// Hand.
template <>
const RobotModel<RobotDeliveryAnimationsPack>& RobotDeliveryAnimator::Model() {
    using enum RobotDeliveryAnimationsPack::Clip;
    static const RobotModel<RobotDeliveryAnimationsPack> model = {
        .name = "RobotDeliveryAnimator",
        .idle = {Idle},
        .move = FlyForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {TumbleAttack, SwingAttack},
        .anchors = {Hand},
        .anchorsOfClips = {{{TumbleAttack, SwingAttack}, {Hand}}}};
    return model;
}

// The order within ranged matters a little: the first of two clips gets 51 draws in 100, so
// MeleeAttack02, from LeftHand, is slightly likelier than MeleeAttack01, from RightHand.
template <>
const RobotModel<RobotEmokClipsPack>& RobotEmokAnimator::Model() {
    using enum RobotEmokClipsPack::Clip;
    static const RobotModel<RobotEmokClipsPack> model = {
        .name = "RobotEmokAnimator",
        .packField = "mClipsPack",
        .idle = {Idle},
        .move = MoveForward,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {MeleeAttack02, MeleeAttack01},
        .anchors = {LeftHand, RightHand},
        .anchorsOfClips = {{{SpinAttack, RapidAttack}, {LeftHand, RightHand}},
                           {{MeleeAttack01}, {RightHand}},
                           {{MeleeAttack02}, {LeftHand}}}};
    return model;
}

// The two roll attacks have no joints, so a caller of GetAttackPositions must cope with an empty
// list after a melee attack.
template <>
const RobotModel<RobotGridAnimationsPack>& RobotGridAnimator::Model() {
    using enum RobotGridAnimationsPack::Clip;
    static const RobotModel<RobotGridAnimationsPack> model = {
        .name = "RobotGridAnimator",
        .idle = {Idle01},
        .move = FlyForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {ProjectileAttack},
        .melee = {RollAttack02, RollAttack01},
        .anchors = {Gun},
        .anchorsOfClips = {{{ProjectileAttack, BlastAttack, RapidProjectileAttack}, {Gun}}}};
    return model;
}

// ProjectileAttack yields two joints, LeftGun and then RightGun, whereas each punch yields only
// the hand that strikes. The number of joints therefore changes with the clip.
template <>
const RobotModel<RobotGripperAnimationsPack>& RobotGripperAnimator::Model() {
    using enum RobotGripperAnimationsPack::Clip;
    static const RobotModel<RobotGripperAnimationsPack> model = {
        .name = "RobotGripperAnimator",
        .idle = {Idle},
        .move = FlyForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {ProjectileAttack},
        .melee = {RightPunchAttack, LeftPunchAttack},
        .anchors = {LeftGun, RightGun, LeftHand, RightHand},
        .anchorsOfClips = {{{LeftPunchAttack}, {LeftHand}},
                           {{RapidProjectileAttackLoop, ProjectileAttack}, {LeftGun, RightGun}},
                           {{RightPunchAttack}, {RightHand}}}};
    return model;
}

// One clip of each kind, so no random draw takes place: isMelee alone decides, and both clips
// start from the same two guns.
template <>
const RobotModel<RobotHermitAnimationsPack>& RobotHermitAnimator::Model() {
    using enum RobotHermitAnimationsPack::Clip;
    static const RobotModel<RobotHermitAnimationsPack> model = {
        .name = "RobotHermitAnimator",
        .idle = {Idle},
        .move = RunForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {MachineGunAttack},
        .melee = {BlastAttack},
        .anchors = {LeftGun, RightGun},
        .anchorsOfClips = {{{BlastAttack, MachineGunAttack}, {LeftGun, RightGun}}}};
    return model;
}

// Only ProjectileAttack has a joint. TumbleAttack and SwingAttack, the melee pair, give an empty
// list.
template <>
const RobotModel<RobotJellyFishAnimationsPack>& RobotJellyFishAnimator::Model() {
    using enum RobotJellyFishAnimationsPack::Clip;
    static const RobotModel<RobotJellyFishAnimationsPack> model = {
        .name = "RobotJellyFishAnimator",
        .idle = {Idle},
        .move = FlyForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {ProjectileAttack},
        .melee = {TumbleAttack, SwingAttack},
        .anchors = {ProjectileAttackPos},
        .anchorsOfClips = {{{ProjectileAttack}, {ProjectileAttackPos}}}};
    return model;
}

// The joints of a clip come back in the order of its entry, not in that of anchors:
// RapidFireProjectileAttack gives RightHand first, while the full list for tools starts with
// LeftHand.
template <>
const RobotModel<RobotMetalAnimationsPack>& RobotMetalAnimator::Model() {
    using enum RobotMetalAnimationsPack::Clip;
    static const RobotModel<RobotMetalAnimationsPack> model = {
        .name = "RobotMetalAnimator",
        .idle = {Idle01},
        .move = RunForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {RightProjectileAttack, LeftProjectileAttack},
        .melee = {RightPunchAttack, LeftPunchAttack},
        .anchors = {LeftHand, RightHand},
        .anchorsOfClips = {{{RapidFireProjectileAttack}, {RightHand, LeftHand}},
                           {{RightPunchAttack, RightProjectileAttack}, {RightHand}},
                           {{LeftPunchAttack, LeftProjectileAttack}, {LeftHand}}}};
    return model;
}

// Much like the row of RobotBotAnimator, but the ids belong to another pack's enum. Equal names
// need not have equal values, so the two rows cannot share their lists of clips.
template <>
const RobotModel<RobotNexusAnimationsPack>& RobotNexusAnimator::Model() {
    using enum RobotNexusAnimationsPack::Clip;
    static const RobotModel<RobotNexusAnimationsPack> model = {
        .name = "RobotNexusAnimator",
        .idle = {Idle},
        .move = FlyForwardInPlace,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {BlastAttack},
        .melee = {RightClawAttack, LeftSlashAttack},
        .anchors = {LeftHand, RightHand, Eye},
        .anchorsOfClips = {{{RightClawAttack}, {RightHand}},
                           {{EyeBeamAttack, BlastAttack, ChargeEyeBeamAttack}, {Eye}},
                           {{LeftSlashAttack}, {LeftHand}}}};
    return model;
}

// The empty list of clips in the only entry matches any clip id, so each clip of this model gets
// all three joints. An entry added after it would never be reached; one for a particular clip has
// to come before it.
template <>
const RobotModel<RobotOrbClipsPack>& RobotOrbAnimator::Model() {
    using enum RobotOrbClipsPack::Clip;
    static const RobotModel<RobotOrbClipsPack> model = {.name = "RobotOrbAnimator",
                                                        .packField = "mClipsPack",
                                                        .idle = {BattleIdle},
                                                        .move = BattleMoveForward,
                                                        .hit = BattleTakeDamage,
                                                        .death = BattleDie,
                                                        .ranged = {BattleShootAttack},
                                                        .anchors = {Eye, LeftGun, RightGun},
                                                        .anchorsOfClips = {{{}, {LeftGun, RightGun, Eye}}}};
    return model;
}

// The one row here with three clips to draw from: 0 to 32 fires LeftBlastAttack, 33 to 65
// RightBlastAttack and 66 to 99 BothBlastAttack, which starts from both guns.
template <>
const RobotModel<RobotRollerClipsPack>& RobotRollerAnimator::Model() {
    using enum RobotRollerClipsPack::Clip;
    static const RobotModel<RobotRollerClipsPack> model = {
        .name = "RobotRollerAnimator",
        .packField = "mClipsPack",
        .idle = {Idle},
        .move = Move,
        .hit = Takedamage,
        .death = Die,
        .ranged = {LeftBlastAttack, RightBlastAttack, BothBlastAttack},
        .anchors = {LeftGun, RightGun},
        .anchorsOfClips = {{{Bothrapidattack, BothBlastAttack, Spinattack}, {LeftGun, RightGun}},
                           {{RightBlastAttack, Rightrapidattack}, {RightGun}},
                           {{Leftrapidattack, LeftBlastAttack}, {LeftGun}}}};
    return model;
}

// This model has no joints at all: Describe adds no anchor fields, and both forms of
// GetAttackPositions return empty lists.
template <>
const RobotModel<RobotStingerAnimationsPack>& RobotStingerAnimator::Model() {
    using enum RobotStingerAnimationsPack::Clip;
    static const RobotModel<RobotStingerAnimationsPack> model = {.name = "RobotStingerAnimator",
                                                                 .idle = {Idle},
                                                                 .move = FlyForwardInPlace,
                                                                 .hit = TakeDamage,
                                                                 .death = Die,
                                                                 .ranged = {ProjectileAttack},
                                                                 .melee = {TumbleAttack, SwingAttack}};
    return model;
}

// UltimateAttack stands in neither ranged nor melee, so GetAttackClip never returns it and
// AttackClips leaves it out. Its entry matters only when the clip is played by another route.
template <>
const RobotModel<RobotTankerClipsPack>& RobotTankerAnimator::Model() {
    using enum RobotTankerClipsPack::Clip;
    static const RobotModel<RobotTankerClipsPack> model = {
        .name = "RobotTankerAnimator",
        .packField = "mClipsPack",
        .idle = {Idle},
        .move = Run,
        .hit = TakeDamage,
        .death = Die,
        .ranged = {ShootAttack},
        .melee = {MeleeAttack02, MeleeAttack01},
        .anchors = {LeftGun, RightGun, LeftHand, RightHand},
        .anchorsOfClips = {{{ShootAttack}, {LeftGun, RightGun}},
                           {{MeleeAttack01}, {RightGun}},
                           {{MeleeAttack02}, {LeftHand}},
                           {{UltimateAttack}, {LeftHand, RightHand}}}};
    return model;
}

// The one row here with two idle clips. Each call of GetIdleClip draws again, so 0 to 50 gives
// Idle02 and 51 to 99 gives Idle01.
template <>
const RobotModel<RobotTechAnimationsPack>& RobotTechAnimator::Model() {
    using enum RobotTechAnimationsPack::Clip;
    static const RobotModel<RobotTechAnimationsPack> model = {.name = "RobotTechAnimator",
                                                              .idle = {Idle02, Idle01},
                                                              .move = RunForwardInPlace,
                                                              .hit = TakeDamage,
                                                              .death = Die,
                                                              .ranged = {ProjectileAttack},
                                                              .melee = {KickAttack, HeadAttack},
                                                              .anchors = {Eye},
                                                              .anchorsOfClips = {{{ProjectileAttack}, {Eye}}}};
    return model;
}

// Without entries by clip, GetAttackPositions(clipIndex) is empty for every clip, while the list
// for tools still holds ProjectileAttackPos.
template <>
const RobotModel<RobotTentaclesAnimationsPack>& RobotTentaclesAnimator::Model() {
    using enum RobotTentaclesAnimationsPack::Clip;
    static const RobotModel<RobotTentaclesAnimationsPack> model = {.name = "RobotTentaclesAnimator",
                                                                   .idle = {Idle},
                                                                   .move = FlyForwardInPlace,
                                                                   .hit = TakeDamage,
                                                                   .death = Die,
                                                                   .ranged = {ProjectileAttack},
                                                                   .melee = {TumbleAttack, SwingAttack},
                                                                   .anchors = {ProjectileAttackPos}};
    return model;
}

// What all of them do with their rows.

template <class ClipsPack>
void RobotAnimator<ClipsPack>::Describe(Fields<RobotAnimator>& fields) {
    fields.template Base<RobotModelAnimator>();
    // The name under which a template stores the pack differs between models: some rows set
    // "mClipsPack", the others keep the default of RobotModel.
    fields.Add(Model().packField, &RobotAnimator::m_Pack);
    // Only the joints in anchors become fields. One that appears in anchorsOfClips but not here
    // would never be filled from a template, so a change to either list has to keep them in step.
    for (const RobotAnchor& anchor : Model().anchors) fields.Add(anchor.name, anchor.member);
}

template <class ClipsPack>
Asset<Engine::Clip> RobotAnimator<ClipsPack>::GetAttackClip(bool isMelee) const {
    const RobotModel<ClipsPack>& model = Model();
    // An empty melee list means that the model strikes with its ranged clips in both cases. The
    // ranged list has no such fallback and must hold at least one clip.
    return Draw(isMelee && !model.melee.empty() ? model.melee : model.ranged);
}

// Gives every clip that GetAttackClip can return, ranged ones first. For RobotMetalAnimator that
// makes four: two projectile attacks, then two punches.
template <class ClipsPack>
List<Asset<Engine::Clip>> RobotAnimator<ClipsPack>::AttackClips() const {
    List<Asset<Engine::Clip>> clips = AllOf(Model().ranged);
    const List<Asset<Engine::Clip>> melee = AllOf(Model().melee);
    clips.insert(clips.end(), melee.begin(), melee.end());
    return clips;
}

// Takes the value of a Clip enumerator. The entries are tried in order and the first match wins,
// so a clip listed in two entries would use only the earlier one.
template <class ClipsPack>
List<Ref<SceneObject>> RobotAnimator<ClipsPack>::GetAttackPositions(int clipIndex) const {
    for (const auto& [clips, anchors] : Model().anchorsOfClips) {
        // The test for an empty list comes first because such an entry stands for all clips.
        if (clips.empty() || clips.Contains(static_cast<Clip>(clipIndex))) return AnchorsOf(anchors);
    }
    // A normal result and not an error: several models have attacks without a joint.
    return {};
}

template <class ClipsPack>
List<Ref<SceneObject>> RobotAnimator<ClipsPack>::AnchorsOf(const List<RobotAnchor>& anchors) const {
    List<Ref<SceneObject>> objects;
    // The pointer to member picks the joint out of this driver's own RobotAnchors. Nothing checks
    // whether the template has set it, so the result has as many elements as the row names.
    for (const RobotAnchor& anchor : anchors) objects.push_back(this->*anchor.member);
    return objects;
}

// Picks one clip at random, with nearly equal chances. The choice may hold one, two or three
// clips; a row with four would first need its own bounds in kHighestDraws.
template <class ClipsPack>
Asset<Engine::Clip> RobotAnimator<ClipsPack>::Draw(const List<Clip>& choice) const {
    if (choice.Count() == 1) return Of(choice.front());
    const List<int>& highest = kHighestDraws.At(choice.Count());
    // lower_bound finds the first bound that is not below the draw, and its offset is the index of
    // the clip. With the bounds 32, 65 and 99, a draw of 33 passes 32 and stops at 65, which gives
    // index 1. The last bound must be 99, or a higher draw would index past the end of choice.
    return Of(choice[std::ranges::lower_bound(highest, Random::Range(0, 100)) - highest.begin()]);
}

// Keeps the order of the row and makes no draw, so the result is the same on each call.
template <class ClipsPack>
List<Asset<Engine::Clip>> RobotAnimator<ClipsPack>::AllOf(const List<Clip>& clips) const {
    List<Asset<Engine::Clip>> assets;
    for (const Clip clip : clips) assets.push_back(Of(clip));
    return assets;
}

namespace {

/// Templates name each driver by its model.
template <class ClipsPack>
bool Register() {
    // Static, so that the type outlives this call; each pack has its own, because each
    // instantiation of the function has its own statics.
    static ComponentType type = ComponentType::Of<RobotAnimator<ClipsPack>>();
    // Has to happen before Register, which should see the type under the name that templates use.
    type.name = RobotAnimator<ClipsPack>::Model().name;
    return ComponentType::Register(type);
}

}  // namespace

// The instantiation must stay below the member definitions, since it covers only members already
// defined at that point. Other source files link against what it emits here. The constant exists
// for its initialiser, which performs the registration; nothing reads its value.
#define BW_ROBOT_ANIMATOR_DEFINITION(Driver, ClipsPack) \
    template class RobotAnimator<ClipsPack>;            \
    [[maybe_unused]] const bool kRegistered##Driver = Register<ClipsPack>();
// A new model needs a line in this list and a specialisation of Model() above. Without the latter
// the program does not link, as there is no general definition to fall back on.
BW_ROBOT_ANIMATORS(BW_ROBOT_ANIMATOR_DEFINITION)
#undef BW_ROBOT_ANIMATOR_DEFINITION

}  // namespace BW::GamePlay
