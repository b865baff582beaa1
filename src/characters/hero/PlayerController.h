#pragma once

#include "characters/base/CharacterBase.h"
#include "characters/hero/PlayerState.h"
#include "data/definitions/DataCollection.h"
#include "data/runs/HeroRecord.h"

namespace Engine {
class Animator;
}

namespace Orvik::Components {
class FX_ParticleComponent;
}

namespace BW {
class AnimationEventsListener;
class RangeAttackRenderer;
class TargetsSensor;
}  // namespace BW

namespace BW::GamePlay {

class ActiveSkillBase;
class ExplosionController;
class HeroHeadHud;
class PassiveAbilitiesController;
class TargetPointer;
struct AttackSettings;
struct PowerUpDraft;

/// The hero. The player steers it and fires its skill; it aims and shoots by itself.
/// Its bodies are split by topic over the files Player*.cpp.
class PlayerController : public CharacterBase {
public:
    using Record = HeroRecord;

    /// The height at both ends of a line of sight.
    static constexpr float RAYCAST_Y_OFFSET = 1;

    static void Describe(Fields<PlayerController>& fields);

    /// While set, targets come from the sector sensor instead of the simple search.
    static bool& USE_SENSOR();

    // Set-up and stats

    /// A respawn keeps everything of the run, and ignores the other arguments.
    void Init(Shared<CharacterDefinition> definition, int levelCap, bool respawn, Record setup);
    float GetDodgeChance() const override { return std::min(m_Stats->dodgeChance, 100.0f); }
    float GetMoveSpeed() const override { return m_Stats->MoveSpeedTotal(); }
    /// Of the weapon's rarity and level; 0 without a weapon.
    float GetBaseAttackValue() const;
    /// A new sheet with that attack value and all of the hero's modifiers, for abilities and skills.
    Shared<TotalStats> CreateHeroStatsBaseAttack() const;
    Ref<PassiveAbilitiesController> PassiveAbilities() const { return m_PassiveAbilitiesCtrl; }

    // The weapon

    /// False when it is dead, holds such a weapon already, or the weapon has no template.
    bool EquipWeapon(Shared<EquipmentItemData> weapon, bool isNewWeapon);
    bool EquipWeapon(const EquipmentDefinition& definition, int rarity, int level);
    bool EquipWeapon(int weaponDefId, int rarity, int level);
    /// 0 without a weapon.
    IDs::EquipmentType WeaponType() const override;
    /// The weapon's modifiers and the hero's. It is replaced whenever they change.
    const Shared<TotalStats>& WeaponStats() const { return m_WeaponStats; }
    Ref<AttackBase> WeaponCtrl() const { return m_WeaponCtrl; }
    void ResetMagazine();

    // Active skills

    const List<Ref<ActiveSkillBase>>& SkillsCtrls() const { return m_SkillsCtrls; }
    /// Takes over the skills that the player has equipped now.
    void ReInitSkills() { InitSkills(std::nullopt); }
    /// Without an id, the first skill that can fire.
    bool TriggerSkill(const std::string& idString = {});
    bool TriggerSkill(int index);
    bool CanTriggerSkill() const;
    /// Whether any skill has all its charges.
    bool IsFullCharge() const;

    // Movement

    /// Walks one physics step. The direction's x and y are the screen's right and up.
    void MoveByDragging(Vec3 direction);
    void MoveEnd() { SetMoving(false); }
    void AutoMoveTo(Vec3 destination, float moveSpeedMultiplier, Action<> onFinished);
    bool IsMoving() const override { return m_IsMoving; }
    /// At once, whatever the speed.
    bool LookAtTargetFixed(Vec3 destination, float speed) override;
    /// `onIn` runs as it lands. A later teleport takes the callbacks of an earlier one away.
    void TeleportIn(Vec3 position, Action<> onIn, Action<> onFinished);
    /// `onOut` runs as it leaves the ground.
    void TeleportOut(Action<> onOut, Action<> onFinished);

    // Targeting

    void SetTarget(Ref<SceneObject> target) override;
    /// Keeps a target that is near and in sight, unless asked for a new one.
    void SearchTarget(bool searchNewTarget);
    bool AttackManually();
    void HitTarget(Ref<SceneObject> target, bool targetIsDead) override;

    // Lives

    int GetMaxLives() const;
    int GetLives() const { return GetMaxLives() - record.deathCount; }
    bool IsFullLife() const override { return record.deathCount == 0; }
    bool IsLastLife() const override { return GetLives() == 1; }
    bool IsDead() const override { return m_CurState == PlayerState::DEAD || m_CurState == PlayerState::DYING; }
    bool SetState(int state) override;
    bool GetHit(const AttackInfo& attack, Vec3 hitPosition) override;
    bool TriggerSecretDodge() override { return std::exchange(m_SecretDodge, false); }
    /// Uses up a shield or a life, and blows the core.
    void Die() override;
    /// The seconds count only while it lives and the battle runs.
    void Invincible(float duration);
    /// On a replayed map, the first area brings one free dodge.
    void EnterNewArea(int areaIndex);
    void SetActiveCharacterBody(bool active);

    // Levels and power-ups

    /// Adds experience, and gives the number of levels gained.
    int CalcTotalLevelsUp(float earnedExp);
    /// From this level to the next; 1 where there is no next.
    float LevelProgress() const;
    bool IsMaxLevel() const { return m_LevelCap > 0 && record.level >= m_LevelCap; }

    /// Stacks, by power-up id.
    const OrderedMap<int, int>& PowerUps() const { return record.passives; }
    int GetAbilityStack(int id) const { return record.passives.ValueOr(id, 0); }
    int GetMinorAbilityStack(int id) const { return record.passivesMinor.ValueOr(id, 0); }
    // An empty definition is skipped.
    void AddPowerUp(const Shared<PassiveAbilityDefinition>& definition, int stackUp);
    void AddMinorPowerUp(const Shared<MinorPowerUpDefinition>& definition, int stackUp);
    /// For developers.
    void SetPowerUp(const Shared<PassiveAbilityDefinition>& definition, int newStack);

    /// Deals up to three offers; see PowerUpDraft.
    Rows<PassiveAbilityDefinition> GetAvailablePowerUps(bool removedEpic, const List<int>& exceptions = {});
    Rows<PassiveAbilityDefinition> GetAvailableStarterPowerUps() const;
    /// Whether the power-up has a minor one that can still be taken.
    bool PowerUpHasMinor(int powerUpId) const;
    Rows<MinorPowerUpDefinition> GetAvailableMinorPowerUps() const;
    /// Any one of those; empty when there is none.
    Shared<MinorPowerUpDefinition> GetAvailableMinorPowerUp() const;

    Event<> onCurWeaponChanged;
    /// Lives or shields may have changed.
    Event<> onLifesChanged;

    /// Where it entered the area, and respawns.
    Vec3 startPosition;
    Record record;
    /// Percent by which its power-ups raise the enemies' hit points.
    float diffInc = 0;
    /// The stacks of its epic power-ups.
    int countEpicUpgrades = 0;
    bool enableAutoAttack = true;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnAttackReload(bool reloading, const MiscTimer& timer) override;
    void OnAtkOutOfAmmo(AttackBase& attack) override;
    virtual void UpdateMovementAnimation();

private:
    using CharacterBase::Init;

    /// Seconds, after a respawn or a broken shield.
    static constexpr float kRevivalInvincibility = 3;

    void InitRun(Shared<CharacterDefinition> definition, int levelCap, const Record& setup);
    void CopyCounters(const Record& setup);
    void InitArmors();
    void InitTalents(const std::optional<ModMap>& fixedMods);
    void RefreshModelParts();
    void RefreshIndicators();
    void OnCharacterModChanged(const Mod& mod) { OnCharacterModsChanged({mod}); }
    void OnCharacterModsChanged(const List<Mod>& mods);
    void ReactToMod(int modId);
    /// Set up, alive, and in a running battle.
    bool CanAct() const;

    void InitWeapon(const Shared<EquipmentItemData>& fixedWeapon);
    Shared<AttackSettings> BuildWeaponSettings(const EquipmentItemData& weapon);
    void RefreshWeaponCtrl();

    void InitSkills(const std::optional<OrderedMap<int, int>>& fixedSkills);
    bool InitRecordedSkill(const Shared<ActiveSkillDefinition>& definition, int level);
    void InitWeaponSkill();
    Ref<ActiveSkillBase> AddSkill(const Shared<ActiveSkillDefinition>& definition, int level);
    void OnFullChargeSkill(bool full);
    void AutoTriggerSkill();

    bool Move(float x, float y);
    void SetMoving(bool moving);
    bool CanAttackWhileMoving() const;
    Routine IEPinWhileTeleporting(Vec3 position);

    bool ShouldFaceTarget() const { return m_CurTarget && !m_StopAutoLookingTarget; }
    void AutoAttack();
    bool CanAutoAttack();
    void SearchTargetBySensor(bool searchNewTarget);
    bool CheckTargetInsight() const;
    Ref<SceneObject> ScanTargetSimple();

    Routine IEDie(bool guarded);
    void SpawnDeadExplosion(Action<> onFinished);
    void PlayDeadFX();

    void InitPowerUps(const Record& setup);
    PowerUpDraft Draft() const;
    void RegisterAbility(const PassiveAbilityDefinition& definition);

    Ref<TargetsSensor> m_TargetsSensor;
    Ref<SceneObject> mTargetMark;
    /// Points at a hidden enemy while none is in sight.
    Ref<TargetPointer> mTargetPointer;
    Ref<HeroHeadHud> m_HeadHud;
    Ref<PassiveAbilitiesController> m_PassiveAbilitiesCtrl;
    Ref<Animator> m_TeleportAnimation;
    Ref<AnimationEventsListener> m_AnimationListener;
    Ref<RangeAttackRenderer> m_RangeAttackRenderer;
    Ref<ExplosionController> m_DeathExplosionPrefab2;
    Ref<FX_ParticleComponent> m_DeathExplosionVFX;

    Shared<CharacterDefinition> m_CurCharacterDefinition;
    int m_LevelCap = 0;
    Shared<TotalStats> m_WeaponStats = MakeShared<TotalStats>(this);
    Ref<AttackBase> m_WeaponCtrl;
    List<Ref<ActiveSkillBase>> m_SkillsCtrls;
    /// The skill that came with the weapon, if any.
    Ref<ActiveSkillBase> m_WeaponSkill;
    IDs::Rarity m_LastPowerUpRarity = IDs::RARITY_NONE;

    bool m_IsMoving = false;
    bool m_Rotating = false;
    bool m_TargetInRange = false;
    bool m_SecretDodge = false;
    // Frames since the last try.
    int m_AutoAttackCountdown = 0;
    int m_ScanTargetCountdown = 0;
    /// Seconds until skills first fire by themselves.
    float m_AutoSkillInterval = 0.5f;
    RoutineHandle m_TeleportPin;
};

}  // namespace BW::GamePlay
