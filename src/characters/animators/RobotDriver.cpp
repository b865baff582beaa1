/*
 * Builds one constant table that tells a single animator class how to play many robot models:
 * which pack to look in, which clips serve for idling, moving, being hit, dying and attacking, and
 * which anchors an attack starts from. RobotModelAnimator registers a component type for each
 * entry and later finds its own entry again by the type's name. Clips are held as text and anchors
 * as pointers to members of RobotAnchors, so the table refers to no object of a scene and one copy
 * serves every robot. Lists that several models share are built first and copied into the entries.
 */
#include "characters/animators/RobotDriver.h"

#include "characters/animators/RobotClipsPacks.h"

namespace BW::GamePlay {

namespace {

// These are pointers to members, not objects: RobotModelAnimator::ObjectsOf applies them with
// this->*anchor, so kGun yields the m_Gun of whichever robot asks.
constexpr auto kGun = &RobotAnchors::m_Gun;
constexpr auto kLeftGun = &RobotAnchors::m_LeftGun;
constexpr auto kRightGun = &RobotAnchors::m_RightGun;
constexpr auto kHand = &RobotAnchors::m_Hand;
constexpr auto kLeftHand = &RobotAnchors::m_LeftHand;
constexpr auto kRightHand = &RobotAnchors::m_RightHand;
constexpr auto kEye = &RobotAnchors::m_Eye;
constexpr auto kClaw = &RobotAnchors::m_Claw;
// Named differently from its field: templates fill this anchor as "m_ProjectileAttackPos".
constexpr auto kSpout = &RobotAnchors::m_ProjectileAttackPos;

// A clip is asked of its pack by this text, so a change here must suit the pack of every entry
// that uses it. Models whose clip has another name write it out in their entry, as
// RobotCreepAnimator does with "Run".
constexpr const char* kFly = "Fly Forward In Place";
constexpr const char* kRun = "Run Forward In Place";

}  // namespace

// The table is a local static, built on the first call. RobotModelAnimator.cpp calls this during
// static initialization, when a table at namespace scope here might not be built yet. The order of
// the entries carries no meaning, since an entry is found by its name.
const List<RobotDriver>& RobotDriver::All() {
    // The order inside a choice counts slightly: RobotModelAnimator::Draw gives the first of two
    // clips the draws 0 to 50 and the second 51 to 99, so on average the right punch comes 51
    // times in 100 and the left 49.
    static const Choice kPunches = {"Right Punch Attack", "Left Punch Attack"};
    // A choice holds one, two or three clips, the sizes that RobotModelAnimator::Draw handles; a
    // longer one would need its own row in kHighestDraws.
    static const Choice kHandShots = {"Right Projectile Attack", "Left Projectile Attack"};
    // Serves as the ranged choice of RobotDeliveryAnimator and as the melee choice of other
    // models, so a change here reaches both kinds of attack.
    static const Choice kLashes = {"Tumble Attack", "Swing Attack"};
    // Both names recur in kFromEyeAndClaws, which ties them to a hand; a clip renamed here alone
    // would leave its attack without a start position.
    static const Choice kClaws = {"Right Claw Attack", "Left Slash Attack"};
    // RobotEmokAnimator uses these as ranged attacks and RobotTankerAnimator as melee ones, and
    // each ties the two clips to anchors of its own.
    static const Choice kBlows = {"Melee Attack 02", "Melee Attack 01"};

    // A single ClipAnchors and not a list, so that an entry can put it next to rapid-fire clips of
    // its own. The punch and the shot of one hand share a start: either clip here gives
    // m_RightHand.
    static const ClipAnchors kFromRightHand = {{"Right Punch Attack", "Right Projectile Attack"}, {kRightHand}};
    static const ClipAnchors kFromLeftHand = {{"Left Punch Attack", "Left Projectile Attack"}, {kLeftHand}};
    // The whole list for RobotBotAnimator and RobotNexusAnimator. No clip stands in two of its
    // entries, so their order does not matter, although the search stops at the first match.
    static const List<ClipAnchors> kFromEyeAndClaws = {
        {{"Blast Attack", "Eye Beam Attack", "Charge Eye Beam Attack"}, {kEye}},
        {{"Left Slash Attack"}, {kLeftHand}},
        {{"Right Claw Attack"}, {kRightHand}}};

    // Fields left out keep the defaults of RobotDriver: without .idle the choice is "Idle", and
    // without .melee a melee attack is drawn from .ranged. Names must be unique, since the search
    // takes the first equal one. An empty clip list in .anchorsOfClips matches any clip, as for
    // RobotOrbAnimator, so an entry placed after it would not be reached. The pack cannot be told
    // from the driver's name: RobotCuteTankerAnimator uses RobotTankerAnimationsPack, while
    // RobotTankerAnimator uses RobotTankerClipsPack.
    static const List<RobotDriver> kDrivers = {
        {.name = "RobotBallAnimator",
         .pack = RobotBallAnimationsPack::NAME,
         .idle = {"Idle Open"},
         .move = "Fly Forward Open In Place",
         .ranged = {"Shoot Attack"},
         .melee = {"Blast Attack"},
         .anchors = {kGun},
         .anchorsOfClips = {{{"Shoot Attack", "Rapid Fire Attack"}, {kGun}}}},
        {.name = "RobotBlastAnimator",
         .pack = RobotBlastAnimationsPack::NAME,
         .move = kRun,
         .ranged = {"Right Blast Attack", "Left Blast Attack"},
         .anchors = {kLeftGun, kRightGun},
         .anchorsOfClips = {{{"Super Blast Attack", "Double Rapid Attack"}, {kLeftGun, kRightGun}},
                            {{"Right Blast Attack", "Right Rapid Attack"}, {kRightGun}},
                            {{"Left Blast Attack", "Left Rapid Attack"}, {kLeftGun}}}},
        {.name = "RobotBotAnimator",
         .pack = RobotBotAnimationsPack::NAME,
         .idle = {"Idle 01"},
         .move = kFly,
         .ranged = {"Blast Attack"},
         .melee = kClaws,
         .anchors = {kLeftHand, kRightHand, kEye},
         .anchorsOfClips = kFromEyeAndClaws},
        {.name = "RobotBoxyAnimator",
         .pack = RobotBoxyAnimationsPack::NAME,
         .move = kFly,
         .ranged = {"Projectile Attack"},
         .melee = {"Slash Attack", "Punch Attack"},
         .anchors = {kLeftHand, kRightHand, kGun},
         .anchorsOfClips =
             {{{"Projectile Attack", "Battle Idle Rapid Projectile Attack", "Battle Idle Projectile Attack"}, {kGun}},
              {{"Punch Attack"}, {kRightHand}},
              {{"Arm Spin Attack W Root", "Arm Spin Attack In Place"}, {kLeftHand, kRightHand}},
              {{"Slash Attack"}, {kLeftHand}}}},
        {.name = "RobotCreepAnimator",
         .pack = RobotCreepClipsPack::NAME,
         .move = "Run",
         .ranged = {"Melee Attack"},
         .anchors = {kClaw},
         .anchorsOfClips = {{{"Melee Attack"}, {kClaw}}}},
        {.name = "RobotCuteTankerAnimator",
         .pack = RobotTankerAnimationsPack::NAME,
         .move = kRun,
         .ranged = kHandShots,
         .melee = kPunches,
         .anchors = {kLeftHand, kRightHand},
         .anchorsOfClips = {{{"Rapid Projectile Attack 01", "Rapid Projectile Attack 02", "Rapid Projectile Attack 03"},
                             {kLeftHand, kRightHand}},
                            kFromRightHand,
                            kFromLeftHand}},
        {.name = "RobotDeliveryAnimator",
         .pack = RobotDeliveryAnimationsPack::NAME,
         .move = kFly,
         .ranged = kLashes,
         .anchors = {kHand},
         .anchorsOfClips = {{kLashes, {kHand}}}},
        {.name = "RobotEmokAnimator",
         .pack = RobotEmokClipsPack::NAME,
         .move = "Move Forward",
         .ranged = kBlows,
         .anchors = {kLeftHand, kRightHand},
         .anchorsOfClips = {{{"Spin Attack", "Rapid Attack"}, {kLeftHand, kRightHand}},
                            {{"Melee Attack 01"}, {kRightHand}},
                            {{"Melee Attack 02"}, {kLeftHand}}}},
        {.name = "RobotGridAnimator",
         .pack = RobotGridAnimationsPack::NAME,
         .idle = {"Idle 01"},
         .move = kFly,
         .ranged = {"Projectile Attack"},
         .melee = {"Roll Attack 02", "Roll Attack 01"},
         .anchors = {kGun},
         .anchorsOfClips = {{{"Projectile Attack", "Blast Attack", "Rapid Projectile Attack"}, {kGun}}}},
        {.name = "RobotGripperAnimator",
         .pack = RobotGripperAnimationsPack::NAME,
         .move = kFly,
         .ranged = {"Projectile Attack"},
         .melee = kPunches,
         .anchors = {kLeftGun, kRightGun, kLeftHand, kRightHand},
         .anchorsOfClips = {{{"Left Punch Attack"}, {kLeftHand}},
                            {{"Rapid Projectile Attack Loop", "Projectile Attack"}, {kLeftGun, kRightGun}},
                            {{"Right Punch Attack"}, {kRightHand}}}},
        {.name = "RobotHermitAnimator",
         .pack = RobotHermitAnimationsPack::NAME,
         .move = kRun,
         .ranged = {"Machine Gun Attack"},
         .melee = {"Blast Attack"},
         .anchors = {kLeftGun, kRightGun},
         .anchorsOfClips = {{{"Blast Attack", "Machine Gun Attack"}, {kLeftGun, kRightGun}}}},
        {.name = "RobotJellyFishAnimator",
         .pack = RobotJellyFishAnimationsPack::NAME,
         .move = kFly,
         .ranged = {"Projectile Attack"},
         .melee = kLashes,
         .anchors = {kSpout},
         .anchorsOfClips = {{{"Projectile Attack"}, {kSpout}}}},
        {.name = "RobotMetalAnimator",
         .pack = RobotMetalAnimationsPack::NAME,
         .idle = {"Idle 01"},
         .move = kRun,
         .ranged = kHandShots,
         .melee = kPunches,
         .anchors = {kLeftHand, kRightHand},
         .anchorsOfClips = {{{"Rapid Fire Projectile Attack"}, {kRightHand, kLeftHand}},
                            kFromRightHand,
                            kFromLeftHand}},
        {.name = "RobotNexusAnimator",
         .pack = RobotNexusAnimationsPack::NAME,
         .move = kFly,
         .ranged = {"Blast Attack"},
         .melee = kClaws,
         .anchors = {kLeftHand, kRightHand, kEye},
         .anchorsOfClips = kFromEyeAndClaws},
        {.name = "RobotOrbAnimator",
         .pack = RobotOrbClipsPack::NAME,
         .idle = {"Battle Idle"},
         .move = "Battle Move Forward",
         .hit = "Battle Take Damage",
         .death = "Battle Die",
         .ranged = {"Battle Shoot Attack"},
         .anchorsOfClips = {{{}, {kLeftGun, kRightGun, kEye}}}},
        {.name = "RobotRollerAnimator",
         .pack = RobotRollerClipsPack::NAME,
         .move = "Move",
         .hit = "TakeDamage",
         .ranged = {"Left Blast Attack", "Right Blast Attack", "Both Blast Attack"},
         .anchors = {kLeftGun, kRightGun},
         .anchorsOfClips = {{{"BothRapidAttack", "Both Blast Attack", "SpinAttack"}, {kLeftGun, kRightGun}},
                            {{"Right Blast Attack", "RightRapidAttack"}, {kRightGun}},
                            {{"Left Blast Attack", "LeftRapidAttack"}, {kLeftGun}}}},
        {.name = "RobotStingerAnimator",
         .pack = RobotStingerAnimationsPack::NAME,
         .move = kFly,
         .ranged = {"Projectile Attack"},
         .melee = kLashes},
        {.name = "RobotTankerAnimator",
         .pack = RobotTankerClipsPack::NAME,
         .move = "Run",
         .ranged = {"Shoot Attack"},
         .melee = kBlows,
         .anchors = {kLeftGun, kRightGun, kLeftHand, kRightHand},
         .anchorsOfClips = {{{"Shoot Attack"}, {kLeftGun, kRightGun}},
                            {{"Melee Attack 01"}, {kRightGun}},
                            {{"Melee Attack 02"}, {kLeftHand}},
                            {{"Ultimate Attack"}, {kLeftHand, kRightHand}}}},
        {.name = "RobotTechAnimator",
         .pack = RobotTechAnimationsPack::NAME,
         .idle = {"Idle 02", "Idle 01"},
         .move = kRun,
         .ranged = {"Projectile Attack"},
         .melee = {"Kick Attack", "Head Attack"},
         .anchors = {kEye},
         .anchorsOfClips = {{{"Projectile Attack"}, {kEye}}}},
        {.name = "RobotTentaclesAnimator",
         .pack = RobotTentaclesAnimationsPack::NAME,
         .move = kFly,
         .ranged = {"Projectile Attack"},
         .melee = kLashes,
         .anchors = {kSpout}},
    };
    // The table lives until static objects are destroyed, so callers may hold references to its
    // entries, as RobotModelAnimator::Driver does.
    return kDrivers;
}

}  // namespace BW::GamePlay
