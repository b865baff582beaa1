/*
 * Turns one table of identifier and asset name pairs per robot model into a complete pack class.
 * BW_ROBOT_CLIPS_PACK expands its table several times, each time with a different BW_ROBOT_CLIP_
 * macro, to produce the enum, the constants, the names, the fields and the pointers to those
 * fields. Since they all come from the same rows, row N has the same id in each of them. At run
 * time Describe lists the fields, OnRead then copies them into `animations` in row order, and the
 * lookups inherited from RobotClipsPack work on that list together with AssetNames().
 */
#pragma once

#include <string_view>

#include "characters/animators/RobotClipsPack.h"

// The clips of each robot model, in the order of their ids: the identifier that code uses and that names the clip's
// field in a pack asset, and the asset name by which attacks ask for the clip. Names follow the identifiers word by
// word, but for a few that came in spelled otherwise.

#define BW_ROBOT_BALL_ANIMATIONS_PACK(CLIP)                      \
    CLIP(CastSpell, "Cast Spell")                                \
    CLIP(BounceAttack, "Bounce Attack")                          \
    CLIP(FlyForwardOpenWRoot, "Fly Forward Open W Root")         \
    CLIP(TurnRightOpen, "Turn Right Open")                       \
    CLIP(FlyForwardClosedInPlace, "Fly Forward Closed In Place") \
    CLIP(ShootAttack, "Shoot Attack")                            \
    CLIP(Underground, "Underground")                             \
    CLIP(IdleClosed, "Idle Closed")                              \
    CLIP(TakeDamage, "Take Damage")                              \
    CLIP(IdleOpen, "Idle Open")                                  \
    CLIP(Spawn, "Spawn")                                         \
    CLIP(Die, "Die")                                             \
    CLIP(FlyForwardClosedWRoot, "Fly Forward Closed W Root")     \
    CLIP(Defend, "Defend")                                       \
    CLIP(RapidFireAttack, "Rapid Fire Attack")                   \
    CLIP(TurnRightClosed, "Turn Right Closed")                   \
    CLIP(TurnLeftOpen, "Turn Left Open")                         \
    CLIP(BlastAttack, "Blast Attack")                            \
    CLIP(FlyForwardOpenInPlace, "Fly Forward Open In Place")     \
    CLIP(TurnLeftClosed, "Turn Left Closed")

// An id belongs to its own pack and means nothing in another. TakeDamage is row 0 here, so
// TakeDamage_ID is 0, while in the ball table above it is row 8. Code that handles several packs
// has to go by asset name or by the pack's own Clip enum. The last row, Die, is id 17.
#define BW_ROBOT_BLAST_ANIMATIONS_PACK(CLIP)          \
    CLIP(TakeDamage, "Take Damage")                   \
    CLIP(JumpInPlace, "Jump In Place")                \
    CLIP(SuperBlastAttack, "Super Blast Attack")      \
    CLIP(LeftBlastAttack, "Left Blast Attack")        \
    CLIP(RunForwardWRoot, "Run Forward W Root")       \
    CLIP(CastSpell, "Cast Spell")                     \
    CLIP(RunForwardInPlace, "Run Forward In Place")   \
    CLIP(DoubleRapidAttack, "Double Rapid Attack")    \
    CLIP(RightBlastAttack, "Right Blast Attack")      \
    CLIP(TurnLeft, "Turn Left")                       \
    CLIP(Idle, "Idle")                                \
    CLIP(WalkForwardInPlace, "Walk Forward In Place") \
    CLIP(RightRapidAttack, "Right Rapid Attack")      \
    CLIP(JumpWRoot, "Jump W Root")                    \
    CLIP(WalkForwardWRoot, "Walk Forward W Root")     \
    CLIP(LeftRapidAttack, "Left Rapid Attack")        \
    CLIP(TurnRight, "Turn Right")                     \
    CLIP(Die, "Die")

// There is no plain Idle row in this table, only Idle01 as id 7 and Idle02 as id 8. Asking this
// pack for "Idle" therefore gives nullptr, because the name lookup compares whole strings and does
// not settle for a name that merely begins the same way.
#define BW_ROBOT_BOT_ANIMATIONS_PACK(CLIP)              \
    CLIP(CastSpell, "Cast Spell")                       \
    CLIP(TakeDamage, "Take Damage")                     \
    CLIP(LeftSlashAttack, "Left Slash Attack")          \
    CLIP(BlastAttack, "Blast Attack")                   \
    CLIP(Underground, "Underground")                    \
    CLIP(TurnLeft, "Turn Left")                         \
    CLIP(EyeBeamAttack, "Eye Beam Attack")              \
    CLIP(Idle01, "Idle 01")                             \
    CLIP(Idle02, "Idle 02")                             \
    CLIP(ChargeEyeBeamAttack, "Charge Eye Beam Attack") \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")     \
    CLIP(DashForwardInPlace, "Dash Forward In Place")   \
    CLIP(DashForwardWRoot, "Dash Forward W Root")       \
    CLIP(Die, "Die")                                    \
    CLIP(TurnRight, "Turn Right")                       \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")         \
    CLIP(Spawn, "Spawn")                                \
    CLIP(RightClawAttack, "Right Claw Attack")

// Several names here contain others: "Idle" is id 10, "Carry And Idle" is id 15 and "Battle Idle"
// is id 24. The full comparison in GetAnimation keeps them apart, so their order does not affect
// which one is found. Moving a row would still change the ids of the rows it passes.
#define BW_ROBOT_BOXY_ANIMATIONS_PACK(CLIP)                                      \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")                                  \
    CLIP(DashForwardInPlace, "Dash Forward In Place")                            \
    CLIP(ProjectileAttack, "Projectile Attack")                                  \
    CLIP(DashForwardWRoot, "Dash Forward W Root")                                \
    CLIP(CastSpell, "Cast Spell")                                                \
    CLIP(PickUp, "Pick Up")                                                      \
    CLIP(TakeDamage, "Take Damage")                                              \
    CLIP(CarryAndFlyForwardInPlace, "Carry And Fly Forward In Place")            \
    CLIP(Die, "Die")                                                             \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")                              \
    CLIP(Idle, "Idle")                                                           \
    CLIP(TurnLeft, "Turn Left")                                                  \
    CLIP(PunchAttack, "Punch Attack")                                            \
    CLIP(CarryAndFlyForwardWRoot, "Carry And Fly Forward W Root")                \
    CLIP(ArmSpinAttackWRoot, "Arm Spin Attack W Root")                           \
    CLIP(CarryAndIdle, "Carry And Idle")                                         \
    CLIP(BattleIdleRapidProjectileAttack, "Battle Idle Rapid Projectile Attack") \
    CLIP(Underground, "Underground")                                             \
    CLIP(TurnRight, "Turn Right")                                                \
    CLIP(Working, "Working")                                                     \
    CLIP(ArmSpinAttackInPlace, "Arm Spin Attack In Place")                       \
    CLIP(Spawn, "Spawn")                                                         \
    CLIP(SlashAttack, "Slash Attack")                                            \
    CLIP(BattleIdleProjectileAttack, "Battle Idle Projectile Attack")            \
    CLIP(BattleIdle, "Battle Idle")

// Ten rows, with ids 0 for Defend to 9 for Jump. A new row is best added after the last one: put
// at the top, it would become id 0 and push each existing clip up by one, so a stored id 8 would
// then mean MeleeAttack instead of Idle.
#define BW_ROBOT_CREEP_CLIPS_PACK(CLIP)               \
    CLIP(Defend, "Defend")                            \
    CLIP(RunWithRootMotion, "Run With Root Motion")   \
    CLIP(Die, "Die")                                  \
    CLIP(Walk, "Walk")                                \
    CLIP(WalkWithRootMotion, "Walk With Root Motion") \
    CLIP(TakeDamage, "Take Damage")                   \
    CLIP(Run, "Run")                                  \
    CLIP(MeleeAttack, "Melee Attack")                 \
    CLIP(Idle, "Idle")                                \
    CLIP(Jump, "Jump")

// The identifier and the asset name differ in letter case in three rows: IdleCarryItem, id 15,
// goes with "Idle Carry item", and the two fly forward rows, ids 7 and 18, follow suit. The name
// lookup is case-sensitive, so a request for "Idle Carry Item" finds nothing and returns nullptr.
#define BW_ROBOT_DELIVERY_ANIMATIONS_PACK(CLIP)                              \
    CLIP(TurnRight, "Turn Right")                                            \
    CLIP(Spawn, "Spawn")                                                     \
    CLIP(DashForwardWRoot, "Dash Forward W Root")                            \
    CLIP(TakeDamage, "Take Damage")                                          \
    CLIP(TumbleAttack, "Tumble Attack")                                      \
    CLIP(PickUp, "Pick Up")                                                  \
    CLIP(SwingAttack, "Swing Attack")                                        \
    CLIP(IdleCarryItemFlyForwardWRoot, "Idle Carry item Fly Forward W Root") \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")                          \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")                              \
    CLIP(DashForwardInPlace, "Dash Forward In Place")                        \
    CLIP(Underground, "Underground")                                         \
    CLIP(TurnLeft, "Turn Left")                                              \
    CLIP(CastSpell, "Cast Spell")                                            \
    CLIP(Release, "Release")                                                 \
    CLIP(IdleCarryItem, "Idle Carry item")                                   \
    CLIP(Idle, "Idle")                                                       \
    CLIP(Die, "Die")                                                         \
    CLIP(IdleCarryItemFlyForwardInPlace, "Idle Carry item Fly Forward In Place")

// The number in a name is part of the text and has no bearing on the id: MeleeAttack01 is id 5 and
// MeleeAttack02 is id 7, with TakeDamage between them as id 6. Adding one to an id therefore does
// not lead from one numbered attack to the next.
#define BW_ROBOT_EMOK_CLIPS_PACK(CLIP)     \
    CLIP(Die, "Die")                       \
    CLIP(Jump, "Jump")                     \
    CLIP(SpinAttack, "Spin Attack")        \
    CLIP(MoveForward, "Move Forward")      \
    CLIP(Idle, "Idle")                     \
    CLIP(MeleeAttack01, "Melee Attack 01") \
    CLIP(TakeDamage, "Take Damage")        \
    CLIP(MeleeAttack02, "Melee Attack 02") \
    CLIP(Defend, "Defend")                 \
    CLIP(RapidAttack, "Rapid Attack")

// The idles are neither adjacent nor in numeric order: Idle03 is id 2, Idle01 is id 4 and Idle02
// is id 9. Code that wants one of them should use its enumerator or its _ID constant, which follow
// the row if it moves, rather than a literal number.
#define BW_ROBOT_GRID_ANIMATIONS_PACK(CLIP)                \
    CLIP(TurnRight, "Turn Right")                          \
    CLIP(TurnLeft, "Turn Left")                            \
    CLIP(Idle03, "Idle 03")                                \
    CLIP(ProjectileAttack, "Projectile Attack")            \
    CLIP(Idle01, "Idle 01")                                \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")            \
    CLIP(SpiralForwardWRoot, "Spiral Forward W Root")      \
    CLIP(BlastAttack, "Blast Attack")                      \
    CLIP(TakeDamage, "Take Damage")                        \
    CLIP(Idle02, "Idle 02")                                \
    CLIP(Underground, "Underground")                       \
    CLIP(DashForwardWRoot, "Dash Forward W Root")          \
    CLIP(SpiralForwardInPlace, "Spiral Forward In Place")  \
    CLIP(RapidProjectileAttack, "Rapid Projectile Attack") \
    CLIP(RollAttack01, "Roll Attack 01")                   \
    CLIP(RollAttack02, "Roll Attack 02")                   \
    CLIP(Spawn, "Spawn")                                   \
    CLIP(Die, "Die")                                       \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")        \
    CLIP(CastSpell, "Cast Spell")                          \
    CLIP(DashForwardInPlace, "Dash Forward In Place")

// The grip clips come as two runs of three rows, each an entry, a loop and a return: ids 0 to 2
// for the right grip and ids 22 to 24 for the two-handed one. Nothing in the table links the three
// rows of a run, so whoever plays them has to name each one.
#define BW_ROBOT_GRIPPER_ANIMATIONS_PACK(CLIP)                      \
    CLIP(IdleToRightGrip, "Idle To Right Grip")                     \
    CLIP(RightGripLoop, "Right Grip Loop")                          \
    CLIP(RightGripToIdle, "Right Grip To Idle")                     \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")                 \
    CLIP(Die, "Die")                                                \
    CLIP(TurnRight, "Turn Right")                                   \
    CLIP(TurnLeft, "Turn Left")                                     \
    CLIP(LeftPunchAttack, "Left Punch Attack")                      \
    CLIP(RapidProjectileAttackLoop, "Rapid Projectile Attack Loop") \
    CLIP(Underground, "Underground")                                \
    CLIP(CastSpell, "Cast Spell")                                   \
    CLIP(DashForwardInPlace, "Dash Forward In Place")               \
    CLIP(ProjectileAttack, "Projectile Attack")                     \
    CLIP(Spawn, "Spawn")                                            \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")                     \
    CLIP(SpinAndHitGroundAttack, "Spin And Hit Ground Attack")      \
    CLIP(HitGroundAttack, "Hit Ground Attack")                      \
    CLIP(RightPunchAttack, "Right Punch Attack")                    \
    CLIP(Working, "Working")                                        \
    CLIP(Idle, "Idle")                                              \
    CLIP(DashForwardWRoot, "Dash Forward W Root")                   \
    CLIP(TakeDamage, "Take Damage")                                 \
    CLIP(IdleToTwoHandsGrip, "Idle To Two Hands Grip")              \
    CLIP(TwoHandsGripLoop, "Two Hands Grip Loop")                   \
    CLIP(TwoHandsGripToIdle, "Two Hands Grip To Idle")

// Defend has two neighbours in name: IdleToDefend is id 15, directly before Defend at 16, whereas
// DefendToIdle sits far away at id 5. The ids therefore do not give the order in which to play
// them, and each clip has to be picked by its own identifier.
#define BW_ROBOT_HERMIT_ANIMATIONS_PACK(CLIP)       \
    CLIP(TurnLeft, "Turn Left")                     \
    CLIP(BlastAttack, "Blast Attack")               \
    CLIP(WalkForwardWRoot, "Walk Forward W Root")   \
    CLIP(Underground, "Underground")                \
    CLIP(CastSpell, "Cast Spell")                   \
    CLIP(DefendToIdle, "Defend To Idle")            \
    CLIP(Idle, "Idle")                              \
    CLIP(Charging, "Charging")                      \
    CLIP(TurnRight, "Turn Right")                   \
    CLIP(RunForwardWRoot, "Run Forward W Root")     \
    CLIP(JumpInPlace, "Jump In Place")              \
    CLIP(RunForwardInPlace, "Run Forward In Place") \
    CLIP(MachineGunAttack, "Machine Gun Attack")    \
    CLIP(Spawn, "Spawn")                            \
    CLIP(TakeDamage, "Take Damage")                 \
    CLIP(IdleToDefend, "Idle To Defend")            \
    CLIP(Defend, "Defend")                          \
    CLIP(Die, "Die")                                \
    CLIP(JumpWRoot, "Jump W Root")                  \
    CLIP(WalkForwardInPlace, "Walk Forward In Place")

// The Stinger and Tentacles tables hold the same seventeen identifiers and asset names as this
// one, but in other orders. TumbleAttack is id 0 here, 9 in Stinger and 8 in Tentacles. A name
// such as "Tumble Attack" works with all three packs, whereas an id taken from one may select a
// different clip in another.
#define BW_ROBOT_JELLY_FISH_ANIMATIONS_PACK(CLIP)     \
    CLIP(TumbleAttack, "Tumble Attack")               \
    CLIP(HeadAttack, "Head Attack")                   \
    CLIP(SpinAttack, "Spin Attack")                   \
    CLIP(TurnRight, "Turn Right")                     \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")   \
    CLIP(Idle, "Idle")                                \
    CLIP(DashForwardInPlace, "Dash Forward In Place") \
    CLIP(DashForwardWRoot, "Dash Forward W Root")     \
    CLIP(Spawn, "Spawn")                              \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")       \
    CLIP(SwingAttack, "Swing Attack")                 \
    CLIP(CastSpell, "Cast Spell")                     \
    CLIP(ProjectileAttack, "Projectile Attack")       \
    CLIP(Die, "Die")                                  \
    CLIP(TakeDamage, "Take Damage")                   \
    CLIP(Underground, "Underground")                  \
    CLIP(TurnLeft, "Turn Left")

// This table spells its rapid attack "Rapid Fire Projectile Attack", id 0, where the grid table
// has "Rapid Projectile Attack". Both rows are valid for their own pack only: asking this one for
// the shorter name returns nullptr, since no row equals it exactly.
#define BW_ROBOT_METAL_ANIMATIONS_PACK(CLIP)                        \
    CLIP(RapidFireProjectileAttack, "Rapid Fire Projectile Attack") \
    CLIP(JumpInPlace, "Jump In Place")                              \
    CLIP(TurnRight, "Turn Right")                                   \
    CLIP(SlamGroundAttack, "Slam Ground Attack")                    \
    CLIP(Die, "Die")                                                \
    CLIP(RightPunchAttack, "Right Punch Attack")                    \
    CLIP(LeftPunchAttack, "Left Punch Attack")                      \
    CLIP(Idle02, "Idle 02")                                         \
    CLIP(JumpSlamAttack, "Jump Slam Attack")                        \
    CLIP(TurnLeft, "Turn Left")                                     \
    CLIP(WalkForwardWRoot, "Walk Forward W Root")                   \
    CLIP(RightProjectileAttack, "Right Projectile Attack")          \
    CLIP(RunForwardInPlace, "Run Forward In Place")                 \
    CLIP(TakeDamage, "Take Damage")                                 \
    CLIP(CastSpell, "Cast Spell")                                   \
    CLIP(LeftProjectileAttack, "Left Projectile Attack")            \
    CLIP(Idle01, "Idle 01")                                         \
    CLIP(RunForwardWRoot, "Run Forward W Root")                     \
    CLIP(JumpWRoot, "Jump W Root")                                  \
    CLIP(WalkForwardInPlace, "Walk Forward In Place")

// The rows match those of the bot table except that Idle, id 11, stands where that table has
// Idle01. The order differs as well: Die is id 1 here and 13 there. Idle02 happens to be id 8 in
// both, which must not be taken as a sign that the ids agree.
#define BW_ROBOT_NEXUS_ANIMATIONS_PACK(CLIP)          \
    CLIP(DashForwardWRoot, "Dash Forward W Root")     \
    CLIP(Die, "Die")                                  \
    CLIP(RightClawAttack, "Right Claw Attack")        \
    CLIP(Underground, "Underground")                  \
    CLIP(EyeBeamAttack, "Eye Beam Attack")            \
    CLIP(DashForwardInPlace, "Dash Forward In Place") \
    CLIP(BlastAttack, "Blast Attack")                 \
    CLIP(TurnRight, "Turn Right")                     \
    CLIP(Idle02, "Idle 02")                           \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")   \
    CLIP(CastSpell, "Cast Spell")                     \
    CLIP(Idle, "Idle")                                \
    CLIP(LeftSlashAttack, "Left Slash Attack")        \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")       \
    CLIP(Spawn, "Spawn")                              \
    CLIP(TakeDamage, "Take Damage")                   \
    CLIP(TurnLeft, "Turn Left")                       \
    CLIP(ChargeEyeBeamAttack, "Charge Eye Beam Attack")

// Each name here starts with Relax or Battle, so the pack answers neither "Idle" nor "Die" nor
// "Take Damage". A caller has to choose the variant itself, for instance "Relax Idle" for id 3 or
// "Battle Idle" for id 7. With nine rows, this is the shortest table, and the highest id is 8.
#define BW_ROBOT_ORB_CLIPS_PACK(CLIP)              \
    CLIP(RelaxDie, "Relax Die")                    \
    CLIP(RelaxTakeDamage, "Relax Take Damage")     \
    CLIP(BattleDie, "Battle Die")                  \
    CLIP(RelaxIdle, "Relax Idle")                  \
    CLIP(RelaxMoveForward, "Relax Move Forward")   \
    CLIP(BattleShootAttack, "Battle Shoot Attack") \
    CLIP(BattleTakeDamage, "Battle Take Damage")   \
    CLIP(BattleIdle, "Battle Idle")                \
    CLIP(BattleMoveForward, "Battle Move Forward")

// Some rows have names without spaces and identifiers with fewer capitals. Takedamage, id 14,
// carries the asset name "TakeDamage", so the "Take Damage" that other packs answer to returns
// nullptr here. Both spellings matter: the first is the C++ name and the key given to Describe,
// the second is what the name lookup compares.
#define BW_ROBOT_ROLLER_CLIPS_PACK(CLIP)         \
    CLIP(Idle, "Idle")                           \
    CLIP(Move, "Move")                           \
    CLIP(Moveslantleft, "MoveSlantLeft")         \
    CLIP(RightAim, "Right Aim")                  \
    CLIP(RightBlastAttack, "Right Blast Attack") \
    CLIP(Die, "Die")                             \
    CLIP(Rightrapidattack, "RightRapidAttack")   \
    CLIP(Moveslantright, "MoveSlantRight")       \
    CLIP(Leftrapidattack, "LeftRapidAttack")     \
    CLIP(Bothrapidattack, "BothRapidAttack")     \
    CLIP(BothAim, "Both Aim")                    \
    CLIP(BothBlastAttack, "Both Blast Attack")   \
    CLIP(LeftAim, "Left Aim")                    \
    CLIP(LeftBlastAttack, "Left Blast Attack")   \
    CLIP(Takedamage, "TakeDamage")               \
    CLIP(Defend, "Defend")                       \
    CLIP(Jump, "Jump")                           \
    CLIP(Spinattack, "SpinAttack")

// ProjectileAttack is id 1 in this table, HeadAttack id 2 and SpinAttack id 12. Because the enum,
// NAMES and the member pointers are all expanded from these rows, reordering them keeps this class
// consistent in itself, but any id number kept outside it would then select another clip.
#define BW_ROBOT_STINGER_ANIMATIONS_PACK(CLIP)        \
    CLIP(DashForwardWRoot, "Dash Forward W Root")     \
    CLIP(ProjectileAttack, "Projectile Attack")       \
    CLIP(HeadAttack, "Head Attack")                   \
    CLIP(Die, "Die")                                  \
    CLIP(Idle, "Idle")                                \
    CLIP(TakeDamage, "Take Damage")                   \
    CLIP(CastSpell, "Cast Spell")                     \
    CLIP(TurnLeft, "Turn Left")                       \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")   \
    CLIP(TumbleAttack, "Tumble Attack")               \
    CLIP(DashForwardInPlace, "Dash Forward In Place") \
    CLIP(Spawn, "Spawn")                              \
    CLIP(SpinAttack, "Spin Attack")                   \
    CLIP(TurnRight, "Turn Right")                     \
    CLIP(Underground, "Underground")                  \
    CLIP(SwingAttack, "Swing Attack")                 \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")

// The rapid attacks run downwards: RapidProjectileAttack03 is id 10, 02 is id 11 and 01 is id 12.
// Stepping through the ids thus visits them in reverse. The jump is named "Jump With Root" here,
// not "Jump W Root" as in the metal table, so the shorter form finds nothing in this pack.
#define BW_ROBOT_TANKER_ANIMATIONS_PACK(CLIP)                   \
    CLIP(WalkForwardWRoot, "Walk Forward W Root")               \
    CLIP(WalkForwardInPlace, "Walk Forward In Place")           \
    CLIP(TurnRight, "Turn Right")                               \
    CLIP(TurnLeft, "Turn Left")                                 \
    CLIP(TakeDamage, "Take Damage")                             \
    CLIP(SlamGroundAttack, "Slam Ground Attack")                \
    CLIP(RunForwardWRoot, "Run Forward W Root")                 \
    CLIP(RunForwardInPlace, "Run Forward In Place")             \
    CLIP(RightPunchAttack, "Right Punch Attack")                \
    CLIP(RightProjectileAttack, "Right Projectile Attack")      \
    CLIP(RapidProjectileAttack03, "Rapid Projectile Attack 03") \
    CLIP(RapidProjectileAttack02, "Rapid Projectile Attack 02") \
    CLIP(RapidProjectileAttack01, "Rapid Projectile Attack 01") \
    CLIP(LeftPunchAttack, "Left Punch Attack")                  \
    CLIP(LeftProjectileAttack, "Left Projectile Attack")        \
    CLIP(JumpWithRoot, "Jump With Root")                        \
    CLIP(JumpSlamGroundAttack, "Jump Slam Ground Attack")       \
    CLIP(JumpInPlace, "Jump In Place")                          \
    CLIP(Idle, "Idle")                                          \
    CLIP(Idle02, "Idle 02")                                     \
    CLIP(Die, "Die")                                            \
    CLIP(CastSpell, "Cast Spell")

// This is a separate pack from the RobotTankerAnimationsPack above, with thirteen rows of its own:
// Idle is id 11 here and 18 there. The first and last rows have a hyphen in their asset names,
// "Run-WithRootMotion" and "Walk-WithRootMotion", so the spaced form used by the creep table does
// not match them.
#define BW_ROBOT_TANKER_CLIPS_PACK(CLIP)          \
    CLIP(RunWithrootmotion, "Run-WithRootMotion") \
    CLIP(ShootAttack, "Shoot Attack")             \
    CLIP(MeleeAttack01, "Melee Attack 01")        \
    CLIP(Defend, "Defend")                        \
    CLIP(Run, "Run")                              \
    CLIP(TakeDamage, "Take Damage")               \
    CLIP(MeleeAttack02, "Melee Attack 02")        \
    CLIP(Jump, "Jump")                            \
    CLIP(Walk, "Walk")                            \
    CLIP(UltimateAttack, "Ultimate Attack")       \
    CLIP(Die, "Die")                              \
    CLIP(Idle, "Idle")                            \
    CLIP(WalkWithrootmotion, "Walk-WithRootMotion")

// Id 0 is Idle02 and Idle01 is id 2, so a zero-initialised id does not stand for "no clip": it is
// a valid id and selects the first row. The same holds for the other tables, whatever their first
// row is. Valid ids here run from 0 to 18.
#define BW_ROBOT_TECH_ANIMATIONS_PACK(CLIP)           \
    CLIP(Idle02, "Idle 02")                           \
    CLIP(CastSpell, "Cast Spell")                     \
    CLIP(Idle01, "Idle 01")                           \
    CLIP(TurnRight, "Turn Right")                     \
    CLIP(WalkForwardInPlace, "Walk Forward In Place") \
    CLIP(TurnLeft, "Turn Left")                       \
    CLIP(HeadAttack, "Head Attack")                   \
    CLIP(RunForwardWRoot, "Run Forward W Root")       \
    CLIP(TakeDamage, "Take Damage")                   \
    CLIP(RunForwardInPlace, "Run Forward In Place")   \
    CLIP(Spawn, "Spawn")                              \
    CLIP(WalkForwardWRoot, "Walk Forward W Root")     \
    CLIP(JumpKickAttack, "Jump Kick Attack")          \
    CLIP(Die, "Die")                                  \
    CLIP(ProjectileAttack, "Projectile Attack")       \
    CLIP(KickAttack, "Kick Attack")                   \
    CLIP(JumpWRoot, "Jump W Root")                    \
    CLIP(Underground, "Underground")                  \
    CLIP(JumpInPlace, "Jump In Place")

// Idle is id 5 here, as it is in the jellyfish table, yet the clips on either side differ: id 6 is
// HeadAttack here and DashForwardInPlace there. In the last row, as in each table, there is no
// trailing backslash, since one would draw the following line into the macro.
#define BW_ROBOT_TENTACLES_ANIMATIONS_PACK(CLIP)      \
    CLIP(Underground, "Underground")                  \
    CLIP(TakeDamage, "Take Damage")                   \
    CLIP(CastSpell, "Cast Spell")                     \
    CLIP(FlyForwardWRoot, "Fly Forward W Root")       \
    CLIP(FlyForwardInPlace, "Fly Forward In Place")   \
    CLIP(Idle, "Idle")                                \
    CLIP(HeadAttack, "Head Attack")                   \
    CLIP(TurnRight, "Turn Right")                     \
    CLIP(TumbleAttack, "Tumble Attack")               \
    CLIP(TurnLeft, "Turn Left")                       \
    CLIP(SpinAttack, "Spin Attack")                   \
    CLIP(Spawn, "Spawn")                              \
    CLIP(ProjectileAttack, "Projectile Attack")       \
    CLIP(SwingAttack, "Swing Attack")                 \
    CLIP(DashForwardInPlace, "Dash Forward In Place") \
    CLIP(Die, "Die")                                  \
    CLIP(DashForwardWRoot, "Dash Forward W Root")

// Makes one enumerator per row. None is given a value, so C++ counts them up from 0, which is what
// turns a row's position into its id. The comma after the last one is allowed in an enum. The enum
// is scoped, so an enumerator such as Clip::Idle can share its name with the field Idle of the
// same class.
#define BW_ROBOT_CLIP_MEMBER(identifier, name) identifier,
// Makes two constants per row by pasting a suffix onto the identifier. The ball row CastSpell
// gives CastSpell_ID, equal to 0, and CastSpell_NAME, equal to "Cast Spell". The id is taken from
// the enumerator instead of being typed in, so it cannot drift from the row's position. The enum
// has to be expanded before these lines, because a static member's initialiser in the class body
// sees only what has been declared above it.
#define BW_ROBOT_CLIP_CONSTANTS(identifier, name)                              \
    static constexpr int identifier##_ID = static_cast<int>(Clip::identifier); \
    static constexpr const char* identifier##_NAME = name;
// Drops the identifier and keeps the asset name, which fills NAMES in row order. That makes
// NAMES[id] the name of the clip with that id: for the creep table NAMES[3] is "Walk", and
// Clip::Walk is 3. GetAnimation by name and GetNames both depend on this match between the
// positions in NAMES and in `animations`.
#define BW_ROBOT_CLIP_NAME(identifier, name) name,
// Passes the identifier as text together with a pointer to its field. The row Moveslantleft gives
// the key "Moveslantleft", not its asset name "MoveSlantLeft", so changing an identifier also
// changes the key under which the field is described. The macro relies on a variable called fields
// and on the alias Self being in scope, as they are inside Describe.
#define BW_ROBOT_CLIP_DESCRIBE(identifier, name) fields.Add(#identifier, &Self::identifier);
// Yields a pointer to the member, not to a clip in some pack. One static array of these therefore
// serves all instances of a class, and a clip is reached only by applying the pointer to an
// object, as in this->*field. Row order is kept, so entry N belongs to id N.
#define BW_ROBOT_CLIP_POINTER(identifier, name) &Self::identifier,
// Declares the field that holds the clip. ClipAsset is inherited from RobotClipsPack, where Clip
// still means the engine's type. Inside a pack class the plain name Clip means the nested enum
// instead, so writing Asset<Clip> here would name the wrong type.
#define BW_ROBOT_CLIP_FIELD(identifier, name) ClipAsset identifier;
// OnRead clears the list first, so a second run does not double it, and pushes empty fields too,
// so later ids do not shift. It has to run after the fields are filled: until then
// GetAnimation(Clip) throws, while Of already reads the field. Assigning a field later does not
// alter `animations` until OnRead runs again. The using line keeps the inherited overloads
// visible; without it the Clip overload would hide them and its own call with an int would not
// compile. Of does no range check, so it needs a real enumerator. kMembers is static because the
// returned span does not own it.
#define BW_ROBOT_CLIPS_PACK(Pack, TABLE)                                                        \
    class Pack final : public RobotClipsPack {                                                  \
    public:                                                                                     \
        using Self = Pack;                                                                      \
        enum class Clip { TABLE(BW_ROBOT_CLIP_MEMBER) };                                        \
        TABLE(BW_ROBOT_CLIP_CONSTANTS)                                                          \
        static constexpr std::string_view NAME = #Pack;                                         \
        static constexpr const char* NAMES[] = {TABLE(BW_ROBOT_CLIP_NAME)};                     \
                                                                                                \
        static void Describe(Fields<Pack>& fields) {                                            \
            TABLE(BW_ROBOT_CLIP_DESCRIBE)                                                       \
        }                                                                                       \
        void OnRead() {                                                                         \
            animations.clear();                                                                 \
            for (const ClipAsset Pack::* field : Members()) animations.push_back(this->*field); \
        }                                                                                       \
                                                                                                \
        using RobotClipsPack::GetAnimation;                                                     \
        ClipAsset GetAnimation(Clip clip) const {                                               \
            return GetAnimation(static_cast<int>(clip));                                        \
        }                                                                                       \
        /** The clip's own field, whatever `animations` holds. */                               \
        const ClipAsset& Of(Clip clip) const {                                                  \
            return this->*Members()[static_cast<int>(clip)];                                    \
        }                                                                                       \
                                                                                                \
        TABLE(BW_ROBOT_CLIP_FIELD)                                                              \
                                                                                                \
    protected:                                                                                  \
        std::span<const char* const> AssetNames() const override {                              \
            return NAMES;                                                                       \
        }                                                                                       \
                                                                                                \
    private:                                                                                    \
        static std::span<ClipAsset Pack::* const> Members() {                                   \
            static constexpr ClipAsset Pack::* kMembers[] = {TABLE(BW_ROBOT_CLIP_POINTER)};     \
            return kMembers;                                                                    \
        }                                                                                       \
    };

namespace BW::GamePlay {

/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotBallAnimationsPack, BW_ROBOT_BALL_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotBlastAnimationsPack, BW_ROBOT_BLAST_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotBotAnimationsPack, BW_ROBOT_BOT_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotBoxyAnimationsPack, BW_ROBOT_BOXY_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotCreepClipsPack, BW_ROBOT_CREEP_CLIPS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotDeliveryAnimationsPack, BW_ROBOT_DELIVERY_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotEmokClipsPack, BW_ROBOT_EMOK_CLIPS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotGridAnimationsPack, BW_ROBOT_GRID_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotGripperAnimationsPack, BW_ROBOT_GRIPPER_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotHermitAnimationsPack, BW_ROBOT_HERMIT_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotJellyFishAnimationsPack, BW_ROBOT_JELLY_FISH_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotMetalAnimationsPack, BW_ROBOT_METAL_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotNexusAnimationsPack, BW_ROBOT_NEXUS_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotOrbClipsPack, BW_ROBOT_ORB_CLIPS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotRollerClipsPack, BW_ROBOT_ROLLER_CLIPS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotStingerAnimationsPack, BW_ROBOT_STINGER_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotTankerAnimationsPack, BW_ROBOT_TANKER_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotTankerClipsPack, BW_ROBOT_TANKER_CLIPS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotTechAnimationsPack, BW_ROBOT_TECH_ANIMATIONS_PACK)
/// The clips of one robot model, each in a field of its own and in `animations` by id.
BW_ROBOT_CLIPS_PACK(RobotTentaclesAnimationsPack, BW_ROBOT_TENTACLES_ANIMATIONS_PACK)

}  // namespace BW::GamePlay
