/*
 * Turns requests to stand, run, attack, act, flinch or die into clips on one Mixer, and puts
 * weapons in the hero's hands. The clips come from mClipsPack, which Init picks by weapon slot
 * through the Holders table; EquipWeapon calls it before it shows the weapon. A request stores the
 * ClipState of its clip and then goes through SetState, which shifts the weights and raises
 * onAttackEnd. Clips that end lead back to Idle, save for looping attacks and deaths. Move only
 * steers the blend on the legs' layer. CustomUpdate has to be called each frame to run down the
 * flinch timer.
 */
#include "characters/hero/HeroAnimator.h"

#include "characters/effects/ShadowSwitch.h"
#include "data/settings/AssetsCollection.h"
#include "data/settings/GameSettings.h"
#include "engine/animation/Mixer.h"
#include "engine/math/Random.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Templates.h"
#include "framework/debug/Debug.h"
#include "framework/scene/TransformExtension.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(HeroAnimator);

namespace {

// Seconds.
constexpr float kIdleFade = 0.25f;
constexpr float kLegsFade = 0.1f;

// An empty list gives null, so a caller must test the result or the list, as GetHit and Die do.
Asset<Clip> AnyOf(const List<Asset<Clip>>& clips) {
    return clips.empty() ? nullptr : clips[Random::Range(0, clips.Count())];
}

}  // namespace

/// Where one kind of weapon is held, and the clips that go with it.
struct HeroAnimator::Holder {
    const char* name;
    // Pointers to members let one static table serve every hero.
    Ref<SceneObject> HeroAnimator::* object;
    std::string AssetsCollection::* pack;
};

/// In the order of SoldierWeaponSlot.
const List<HeroAnimator::Holder>& HeroAnimator::Holders() {
    // Init and HolderOf use the slot's number as the index, so a row out of place gives a weapon
    // the wrong holder and clips. Slots 0 and 1 share the right hand; slots 3, 4 and 5 have
    // holders of their own but one pack.
    static const List<Holder> holders{
        {"RightHand", &HeroAnimator::mRightHand, &AssetsCollection::animationMeleeSuit},
        {"RightHand", &HeroAnimator::mRightHand, &AssetsCollection::animationMeleeSuit},
        {"Handgun", &HeroAnimator::mSlotHandgun, &AssetsCollection::animationHandgunSuit},
        {"Shotgun", &HeroAnimator::mSlotShotgun, &AssetsCollection::animationInfantrySuit},
        {"Crossbow", &HeroAnimator::mSlotCrossbow, &AssetsCollection::animationInfantrySuit},
        {"Sniper", &HeroAnimator::mSlotSniper, &AssetsCollection::animationInfantrySuit},
        {"Rifle", &HeroAnimator::mSlotRifle, &AssetsCollection::animationMachineGunSuit},
        {"Heavy", &HeroAnimator::mSlotHeavy, &AssetsCollection::animationHeavyGunSuit},
    };
    return holders;
}

// Lists the set-up fields only. What changes in play, such as the clip states, the spawned weapons
// and the flinch timer, is left out.
void HeroAnimator::Describe(Fields<HeroAnimator>& fields) {
    fields.Base<ICharacterAnimator>();
    fields.Add("mMixer", &HeroAnimator::mMixer);
    fields.Add("mBaseMoveSpeed", &HeroAnimator::mBaseMoveSpeed);
    fields.Add("mClipsPack", &HeroAnimator::mClipsPack);
    fields.Add("mLowerBody", &HeroAnimator::mLowerBody);
    fields.Add("mRightHand", &HeroAnimator::mRightHand);
    fields.Add("mSlotRifle", &HeroAnimator::mSlotRifle);
    fields.Add("mSlotHandgun", &HeroAnimator::mSlotHandgun);
    fields.Add("mSlotHeavy", &HeroAnimator::mSlotHeavy);
    fields.Add("mSlotShotgun", &HeroAnimator::mSlotShotgun);
    fields.Add("mSlotCrossbow", &HeroAnimator::mSlotCrossbow);
    fields.Add("mSlotSniper", &HeroAnimator::mSlotSniper);
    fields.Add("m_Renderers", &HeroAnimator::m_Renderers);
    fields.Add("m_SkinnedRenderers", &HeroAnimator::m_SkinnedRenderers);
    fields.Add("m_ShadowProjector", &HeroAnimator::m_ShadowProjector);
    fields.Add("m_Heads", &HeroAnimator::m_Heads);
    fields.Add("m_Bodies", &HeroAnimator::m_Bodies);
    fields.Add("mShootType", &HeroAnimator::mShootType);
}

// Set-up

void HeroAnimator::Validate(bool force) {
    if (force || !mMixer) mMixer = Owner().GetOrAddComponent<Mixer>();
    for (const Holder& holder : Holders()) {
        if (force || !(this->*holder.object)) this->*holder.object = Owner().FindDescendant(holder.name);
    }
}

void HeroAnimator::OnStart() {
    // The flinch timer runs from CustomUpdate, which PlayerController calls, and needs no update
    // of the component's own.
    SetEnabled(false);
    // A weapon may have come first, and an action after that.
    if (m_AnimState == 0) Init();
    GameSettings::Graphic().battleShadow.onUpdated.Add(this, &HeroAnimator::OnShadowUpdated);
    OnShadowUpdated();
}

void HeroAnimator::OnShadowUpdated() {
    // A copy, as the weapons' drawables would otherwise pile up in m_Renderers with each call.
    List<Ref<Drawable>> renderers = m_Renderers;
    renderers.Append(m_SkinnedRenderers);
    for (const auto& [name, weapon] : m_AllSpawnedWeapons) renderers.Append(weapon->Owner().GetComponents<Drawable>());
    ApplyBattleShadow(renderers, m_ShadowProjector);
}

void HeroAnimator::Init() {
    mMixer->SetLayerMask(LOWER_BODY_LAYER, mLowerBody);
    if (mClipsPack) m_MovementAnimState = mMixer->Play(mClipsPack->movementController, 0, LOWER_BODY_LAYER);
    Idle();
}

// A slot outside the table, or one with an empty path, keeps the pack in use. A melee pack fails
// the cast and leaves mClipsPack null, so Idle, Move and the attacks then do nothing. With a
// ranged pack the new idle clip starts at once, which ends an attack in progress.
void HeroAnimator::Init(SoldierWeaponSlot weaponSlot) {
    const int index = static_cast<int>(weaponSlot);
    if (!Holders().HasIndex(index)) return;
    const std::string& path = AssetsCollection::Instance().*Holders()[index].pack;
    if (path.empty()) return;
    mClipsPack = std::dynamic_pointer_cast<TS_RangedWeaponClipsPack>(HeroClipsPack::Load(path));
    Init();
}

void HeroAnimator::ResetModelParts() {
    m_Head.HideAll();
    m_Body.HideAll();
}

// The weapon

Ref<SceneObject> HeroAnimator::HolderOf(SoldierWeaponSlot slot) const {
    const int index = static_cast<int>(slot);
    return Holders().HasIndex(index) ? this->*Holders()[index].object : mRightHand;
}

Ref<WeaponModel> HeroAnimator::EquipWeapon(Ref<WeaponModel> weaponPrefab) {
    // Weapons are told apart by name alone, so asking again for the one in hand changes nothing,
    // clips included.
    if (m_CurrentWP && m_CurrentWP->Name() == weaponPrefab->Name()) return m_CurrentWP;
    Init(weaponPrefab->WeaponSlot());

    for (const auto& [name, weapon] : m_AllSpawnedWeapons) weapon->Owner().SetActive(false);
    for (const Holder& other : Holders()) {
        if (other.object != &HeroAnimator::mRightHand) (this->*other.object)->SetActive(false);
    }
    const Ref<SceneObject> holder = HolderOf(weaponPrefab->WeaponSlot());
    holder->SetActive(true);

    m_CurrentWP = m_AllSpawnedWeapons.ValueOr(weaponPrefab->Name(), nullptr);
    // Only the first use of a name gets here: a template is cloned, a model already in the scene
    // is taken as it is. It must be in m_AllSpawnedWeapons before OnShadowUpdated, which collects
    // the drawables from there.
    if (!m_CurrentWP) {
        m_CurrentWP = weaponPrefab->Owner().IsTemplate() ? Clone(weaponPrefab, holder) : weaponPrefab;
        m_CurrentWP->Owner().SetParent(holder);
        m_AllSpawnedWeapons[weaponPrefab->Name()] = m_CurrentWP;
        OnShadowUpdated();
    }
    TransformExtension::Reset(m_CurrentWP->Owner())->SetActive(true);
    return m_CurrentWP;
}

Ref<SceneObject> HeroAnimator::GetAttackStartPoint() const {
    if (m_CurrentWP) return m_CurrentWP->GetAttackStartPoint();
    // Without a weapon the holder for the pack's slot serves, but the right hand is replaced by
    // the hero's own object.
    const Ref<SceneObject> holder = mClipsPack ? HolderOf(mClipsPack->slot) : mRightHand;
    return holder == mRightHand ? Ref(Owner()) : holder;
}

// States

Ref<ClipState> HeroAnimator::ClipStateOf(int state) const {
    switch (state) {
        case IDLE: return m_IdleAnimState;
        case MOVE: return m_MovementAnimState;
        case ATTACK: return m_AttackAnimState;
        case SPECIAL: return m_SpeicialAnimState;
        case GETHIT: return m_GetHitAnimState;
        case DEATH: return m_DeadAnimState;
        default: return nullptr;
    }
}

void HeroAnimator::SetState(int state) {
    if (state == m_AnimState) return;
    // Cleared at each real change of state, so a request to stop one looping attack does not
    // outlive it.
    m_InteruptAttack = false;
    const int left = std::exchange(m_AnimState, state);

    // The old clip gives up its weight before the new one takes it, so a ClipState shared by both
    // states ends at 1.
    if (const Ref<ClipState> old = ClipStateOf(left)) {
        if (left == GETHIT) old->Stop();
        old->SetSpeed(0);
        old->SetWeight(0);
    }
    // Special actions and deaths take the whole body. KeepLegsPlaying reads this weight, so Move
    // has no effect until another state sets it back to 1.
    if (m_MovementAnimState) m_MovementAnimState->SetWeight(state == SPECIAL || state == DEATH ? 0 : 1);
    // The caller must have stored the ClipState of the new state by now, or this would use a null
    // one.
    ClipStateOf(state)->SetWeight(1);

    // Last, as a listener may ask for another clip.
    if (left == ATTACK) onAttackEnd.Raise();
}

// The clip state goes into the caller's field before SetState, which looks it up there. Speed and
// time follow, because SetState sets the speed of the state it leaves to 0, and both states may
// share one ClipState. Within the same state SetState returns at once, and the clip is just
// rewound.
void HeroAnimator::PlayFromStart(const Asset<Clip>& clip, Ref<ClipState>& clipState, int state, float speed) {
    clipState = mMixer->Play(clip);
    SetState(state);
    clipState->SetSpeed(speed);
    clipState->SetTime(0);
}

// Standing and running

void HeroAnimator::CustomUpdate(float deltaTime) {
    if (m_GetHitTime > 0) m_GetHitTime -= deltaTime;
}

// Leaves any state, DEATH included, whereas attacks, special actions and flinches are refused in
// DEATH. Without a pack the state stays as it was.
void HeroAnimator::Idle() {
    if (!mClipsPack) return;
    m_IdleAnimState = mMixer->Play(mClipsPack->idle, kIdleFade);
    // The clip may still stand at speed 0 from when SetState last left IDLE.
    m_IdleAnimState->SetSpeed(1);
    SetState(IDLE);
}

bool HeroAnimator::KeepLegsPlaying() {
    if (!mClipsPack || !m_MovementAnimState || m_MovementAnimState->Weight() == 0) return false;
    if (!m_MovementAnimState->IsPlaying()) {
        m_MovementAnimState = mMixer->Play(mClipsPack->movementController, kLegsFade, LOWER_BODY_LAYER);
    }
    return true;
}

// Feeds the blend in units of mBaseMoveSpeed. At the default of 7, a velocity of (3.5, 14) gives
// 0.5 and 2, and the clip runs at speed 2. Up to 7 on both axes it runs at 1, so a slow walk shows
// only in the blend.
void HeroAnimator::Move(Vec2 velocity) {
    if (!KeepLegsPlaying()) return;
    const Vec2 pace = velocity / mBaseMoveSpeed;
    m_MovementAnimState->SetParameter("VelocityX", pace.x);
    m_MovementAnimState->SetParameter("VelocityZ", pace.y);
    m_MovementAnimState->SetSpeed(std::max({1.0f, std::abs(pace.x), std::abs(pace.y)}));
}

void HeroAnimator::Move(float velocityZ) {
    if (!KeepLegsPlaying()) return;
    const float pace = velocityZ / mBaseMoveSpeed;
    m_MovementAnimState->SetParameter("VelocityZ", pace);
    m_MovementAnimState->SetSpeed(std::max(1.0f, pace));
}

// Attacks

Asset<Clip> HeroAnimator::AttackClip() const {
    if (!mClipsPack) return nullptr;
    // The weapon in hand decides, and mShootType stands in without one. Kinds other than loop and
    // burst all use the plain shot.
    switch (m_CurrentWP ? m_CurrentWP->PrimaryAttackAnim() : mShootType) {
        case SoldierAttackAnim::ShootLoop: return mClipsPack->shootLoop;
        case SoldierAttackAnim::ShootBurst: return mClipsPack->shootBurst;
        default: return mClipsPack->shoot;
    }
}

bool HeroAnimator::Attack(bool, float speed, bool loopable) {
    return PlayAttackClip(AttackClip(), speed, loopable);
}

bool HeroAnimator::AttackPerSecond(float attacksPerSecond, bool, bool loopable) {
    return AttackAtRate(AttackClip(), attacksPerSecond, loopable);
}

bool HeroAnimator::AttackPerSecond(const std::string& animName, float attacksPerSecond, bool, bool loopable) {
    // Looks by key only, while SpecialAct also accepts the name of a clip. A key without a clip
    // gives false.
    return mClipsPack && AttackAtRate(mClipsPack->GetActionClip(animName), attacksPerSecond, loopable);
}

// Fits one length of the clip to each attack: a clip of 0.5 seconds at 4 attacks a second runs at
// speed 2 and takes 0.25 seconds. A rate of zero or less plays at speed 1.
bool HeroAnimator::AttackAtRate(const Asset<Clip>& clip, float attacksPerSecond, bool loopable) {
    return clip && PlayAttackClip(clip, attacksPerSecond > 0 ? attacksPerSecond * clip->Length() : 1, loopable);
}

bool HeroAnimator::PlayAttackClip(const Asset<Clip>& clip, float speed, bool loopable) {
    if (!clip || m_AnimState == DEATH) return false;
    const bool repeats = loopable && clip->Loops();
    // The same loop at the same speed runs on, as a fresh start would rewind it and raise
    // onAttackStart at each call. A changed speed does start it afresh.
    if (repeats && m_AnimState == ATTACK && mMixer->IsPlaying(clip) && m_AttackAnimState->Speed() == speed) return true;

    m_AttackAnimSpeed = speed;
    PlayFromStart(clip, m_AttackAnimState, ATTACK, speed);
    // A repeating clip goes on past its end until m_InteruptAttack is set. Otherwise Idle follows,
    // and SetState raises onAttackEnd on the way.
    m_AttackAnimState->onEnd = Bind(this, [this, repeats] {
        if (!repeats || m_InteruptAttack) Idle();
    });
    // An attack that follows another without idling raises this again, with no onAttackEnd between
    // the two.
    onAttackStart.Raise();
    return true;
}

// Leaves m_AttackAnimSpeed alone, which lets PauseAttack set 0 and then return to the speed that
// the attack started with.
void HeroAnimator::UpdateAttackSpeed(float speed) {
    if (m_AttackAnimState) m_AttackAnimState->SetSpeed(speed);
}

void HeroAnimator::SetAttacksPerSecond(float attacksPerSecond) {
    if (m_AttackAnimState) UpdateAttackSpeed(attacksPerSecond * m_AttackAnimState->Length());
}

// Special actions

Asset<Clip> HeroAnimator::FindAction(const std::string& name) const {
    if (!mClipsPack) return nullptr;
    for (const ActionClip& action : mClipsPack->actions) {
        // HeroClipsPack::OnRead adds actions without clips, so the clip is tested before its name
        // is read. A match by key can still give null.
        if (action.key == name || (action.clip && action.clip->Name() == name)) return action.clip;
    }
    return nullptr;
}

float HeroAnimator::GetAnimationLength(const std::string& animName) const {
    const Asset<Clip> clip = FindAction(animName);
    return clip ? clip->Length() : 0;
}

bool HeroAnimator::SpecialAct(const std::string& animName, Action<> onStart, Action<> onEnd, EventHandler onEvent) {
    return PlaySpecial(animName, 1, onStart, onEnd, onEvent);
}

bool HeroAnimator::SpecialAct(const std::string& animName, float playPerSecond, Action<> onStart, Action<> onEnd,
                              EventHandler onEvent) {
    return PlaySpecial(animName, playPerSecond / GetAnimationLength(animName), onStart, onEnd, onEvent);
}

bool HeroAnimator::SpecialActFixed(const std::string& animName, float fixedDuration, Action<> onStart, Action<> onEnd,
                                   EventHandler onEvent) {
    // A clip of 2 seconds with a duration of 0.5 runs at speed 4. An unknown name has length 0,
    // but PlaySpecial refuses it before the speed is used.
    return PlaySpecial(animName, GetAnimationLength(animName) / fixedDuration, onStart, onEnd, onEvent);
}

bool HeroAnimator::PlaySpecial(const std::string& animName, float speed, Action<> onStart, Action<> onEnd,
                               EventHandler onEvent) {
    if (m_AnimState == DEATH) return false;
    const Asset<Clip> clip = FindAction(animName);
    if (!clip) {
        Debug::LogError("No Animation Name " + animName);
        return false;
    }

    // Replaced only once the action is sure to play, so a refused request leaves the previous
    // handler in place.
    m_OnEvent = std::move(onEvent);
    PlayFromStart(clip, m_SpeicialAnimState, SPECIAL, speed);
    // Idle comes first, so that onEnd may start another clip without Idle replacing it.
    m_SpeicialAnimState->onEnd = Bind(this, [this, onEnd] {
        Idle();
        onEnd();
    });
    onStart();
    return true;
}

// Hits and death

void HeroAnimator::GetHit() {
    const bool busy = m_AnimState == ATTACK || m_AnimState == SPECIAL || m_AnimState == DEATH;
    if (!mClipsPack || busy || m_GetHitTime > 0) return;
    const Asset<Clip> clip = AnyOf(mClipsPack->takeDamages);
    if (!clip) return;

    PlayFromStart(clip, m_GetHitAnimState, GETHIT, 1);
    m_GetHitAnimState->onEnd = Bind(this, &HeroAnimator::Idle);
    // With a clip of 0.6 seconds, further hits are ignored for 0.3 seconds; after that a hit may
    // start a flinch before the last one is over.
    m_GetHitTime = clip->Length() / 2;
}

float HeroAnimator::GetHitRemainingDuration() const {
    return m_GetHitAnimState ? m_GetHitAnimState->RemainingDuration() : 0;
}

// A negative index picks a death at random; others wrap, so with 3 deaths index 4 plays the
// second. Without deaths nothing plays, and onEnd is not kept.
void HeroAnimator::Die(Action<> onEnd, int index) {
    if (!mClipsPack || mClipsPack->deaths.empty()) return;
    const List<Asset<Clip>>& deaths = mClipsPack->deaths;
    PlayFromStart(index < 0 ? AnyOf(deaths) : deaths[index % deaths.Count()], m_DeadAnimState, DEATH, 1);
    // Unlike the other clips this one does not lead to Idle, so the hero stays in DEATH.
    m_DeadAnimState->onEnd = std::move(onEnd);
}

List<Asset<Clip>> HeroAnimator::GetAnimations() const {
    if (!mClipsPack) return {};
    List<Asset<Clip>> clips{mClipsPack->shoot, mClipsPack->shootBurst, mClipsPack->shootLoop};
    // Actions listed without a clip are added too, so the result may hold nulls.
    for (const ActionClip& action : mClipsPack->actions) clips.push_back(action.clip);
    return clips;
}

}  // namespace BW::GamePlay
