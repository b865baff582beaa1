#pragma once

#include "characters/base/IAnimationExport.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/hero/HeroClipsPack.h"
#include "characters/hero/ModelVariants.h"

namespace Engine {
class ClipState;
class Drawable;
class Mixer;
}  // namespace Engine

namespace BW::GamePlay {

/// Drives the hero's model, in battle and at home: its clips, its weapon, and its head and body.
/// The legs run on a layer of their own, whatever the upper body does.
class HeroAnimator : public ICharacterAnimator, public IAnimationExport {
public:
    static constexpr int LOWER_BODY_LAYER = 2;

    static void Describe(Fields<HeroAnimator>& fields);

    /// Takes the clip pack of that kind of weapon. Without a ranged pack it plays nothing.
    void Init(SoldierWeaponSlot weaponSlot);
    /// Puts a copy of the template in its hands, and keeps that copy for the next time.
    Ref<WeaponModel> EquipWeapon(Ref<WeaponModel> weaponPrefab);
    Ref<SceneObject> GetAttackStartPoint() const;

    // Heads and bodies count from 1, and wrap round. Each of these gives the one that is now shown.
    int SetHead(int id) { return m_Head.Show(id); }
    int NextHead() { return m_Head.Step(1); }
    int PrevHead() { return m_Head.Step(-1); }
    int RandomHead() { return m_Head.ShowAny(); }
    int SetBody(int id) { return m_Body.Show(id); }
    int NextBody() { return m_Body.Step(1); }
    int PrevBody() { return m_Body.Step(-1); }
    int RandomBody() { return m_Body.ShowAny(); }
    int HeadCount() const { return m_Heads.Count(); }
    int BodyCount() const { return m_Bodies.Count(); }
    /// Hides them all.
    void ResetModelParts();

    void CustomUpdate(float deltaTime) override;
    void Idle() override;
    void Move(Vec2 velocity) override;
    void Move(float velocityZ) override;
    bool Attack(bool isMelee, float speed, bool loopable) override;
    bool AttackPerSecond(float attacksPerSecond, bool isMelee, bool loopable) override;
    bool AttackPerSecond(const std::string& animName, float attacksPerSecond, bool isMelee, bool loopable) override;
    bool SpecialAct(const std::string& animName, Action<> onStart, Action<> onEnd, EventHandler onEvent) override;
    bool SpecialAct(const std::string& animName, float playPerSecond, Action<> onStart, Action<> onEnd,
                    EventHandler onEvent) override;
    bool SpecialActFixed(const std::string& animName, float fixedDuration, Action<> onStart, Action<> onEnd,
                         EventHandler onEvent) override;
    void PlayCustomAnimation(const std::string& animKey) { SpecialAct(animKey, {}, {}, {}); }
    void GetHit() override;
    void Die(Action<> onEnd, int index) override;
    float GetHitRemainingDuration() const override;
    void UpdateAttackSpeed(float speed) override;
    void SetAttacksPerSecond(float attacksPerSecond) override;
    float GetAnimationLength(const std::string& animName) const override;
    void PauseAttack(bool pause) override { UpdateAttackSpeed(pause ? 0 : m_AttackAnimSpeed); }

    List<Asset<Clip>> GetAnimations() const override;
    List<Ref<SceneObject>> GetAttackPositions() const override { return {mRightHand}; }

    /// Finds the mixer and the holders; unless forced, only those that are missing.
    void Validate(bool force);
    void ForceValidate() { Validate(true); }

private:
    struct Holder;
    static const List<Holder>& Holders();

    void OnValidate() override { Validate(false); }
    void OnStart() override;
    void OnShadowUpdated();
    void Init();
    Ref<SceneObject> HolderOf(SoldierWeaponSlot slot) const;

    void SetState(int state);
    Ref<ClipState> ClipStateOf(int state) const;
    bool KeepLegsPlaying();
    Asset<Clip> AttackClip() const;
    bool AttackAtRate(const Asset<Clip>& clip, float attacksPerSecond, bool loopable);
    bool PlayAttackClip(const Asset<Clip>& clip, float speed, bool loopable);
    /// By its key, or by the name of its clip.
    Asset<Clip> FindAction(const std::string& name) const;
    bool PlaySpecial(const std::string& animName, float speed, Action<> onStart, Action<> onEnd, EventHandler onEvent);
    void PlayFromStart(const Asset<Clip>& clip, Ref<ClipState>& clipState, int state, float speed);

    Ref<Mixer> mMixer;
    /// Metres a second at which the legs' blend reaches 1.
    float mBaseMoveSpeed = 7;
    Asset<TS_RangedWeaponClipsPack> mClipsPack;
    /// The joints of the legs.
    List<std::string> mLowerBody;
    Ref<SceneObject> mRightHand, mSlotRifle, mSlotHandgun, mSlotHeavy, mSlotShotgun, mSlotCrossbow, mSlotSniper;
    List<Ref<Drawable>> m_Renderers;
    List<Ref<Drawable>> m_SkinnedRenderers;
    Ref<SceneObject> m_ShadowProjector;
    List<Ref<SceneObject>> m_Heads;
    List<Ref<SceneObject>> m_Bodies;
    /// For when it holds no weapon.
    SoldierAttackAnim mShootType = SoldierAttackAnim::Shoot;

    ModelVariants m_Head{m_Heads};
    ModelVariants m_Body{m_Bodies};
    /// By the name of their template.
    OrderedMap<std::string, Ref<WeaponModel>> m_AllSpawnedWeapons;
    Ref<WeaponModel> m_CurrentWP;
    Ref<ClipState> m_AttackAnimState, m_SpeicialAnimState, m_MovementAnimState, m_GetHitAnimState, m_DeadAnimState,
        m_IdleAnimState;
    float m_AttackAnimSpeed = 1;
    /// Seconds until it may flinch again.
    float m_GetHitTime = 0;
};

}  // namespace BW::GamePlay
