// PlayerController: lives, shields and death.

#include "battle/camera/CameraFollowingRig.h"
#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/base/StatusTexts.h"
#include "characters/hero/PlayerController.h"
#include "characters/hud/HeroHeadHud.h"
#include "combat/attacks/AttackSettings.h"
#include "combat/attacks/AttacksController.h"
#include "combat/explosions/ExplosionController.h"
#include "data/progress/CharacterDefinition.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

namespace {

// The time scale from the start of IEDie until the core's animation reports "explode".
constexpr float kSlowMotion = 0.25f;
constexpr int kVibrationMilliseconds = 100;

// The core's blast, before modifiers.
constexpr float kBlastRadius = 6;
constexpr float kBlastAttackFactor = 1.5f;
constexpr Vec3 kBlastOffset{0.5f, 0, 0};

constexpr Vec3 kBurstOffset{0, 0.3f, 0};
/// The most copies of the burst's sound that play at once.
constexpr int kBurstSoundVoices = 3;

}  // namespace

int PlayerController::GetMaxLives() const {
    // Without a definition the base is 0. A base of 3 with 1 from modifiers and 1 from the record
    // makes 5, so after two deaths GetLives gives 3.
    return (m_CurCharacterDefinition ? m_CurCharacterDefinition->lives : 0) + m_Stats->bonusLife + record.bonusLive;
}

bool PlayerController::SetState(int state) {
    // Setting the same state again succeeds without replaying the animation or raising
    // onStateChanged.
    if (state == m_CurState) return true;

    if (state == PlayerState::LIVE) {
        m_CharAnimator->Idle();
        EnableCollision(true);
    } else if (state == PlayerState::DYING || state == PlayerState::DEAD) {
        // A death that skips DYING has to show everything here. Coming from DYING, the animation
        // has already been started and IEDie has set off its own blast. This must be read before
        // m_CurState changes.
        const bool sudden = state == PlayerState::DEAD && m_CurState == PlayerState::LIVE;
        if (sudden || state == PlayerState::DYING) m_CharAnimator->Die(nullptr, -1);
        if (sudden) PlayDeadFX();
        EnableCollision(false);
    }

    // Stored before the indicators and listeners are told, so that they see the new state.
    m_CurState = state;
    RefreshIndicators();
    onStateChanged.Raise(state);
    return true;
}

void PlayerController::SetActiveCharacterBody(bool active) {
    m_CharAnimator->Owner().SetActive(active);
}

// Taking hits

bool PlayerController::GetHit(const AttackInfo& attack, Vec3 hitPosition) {
    // These hits vanish without a sign, while one stopped by invincibility shows a text. The order
    // matters: a dead or dodging hero shows none.
    if (!IsBattleRunning() || IsDead() || m_DodgeMoment > 0) return false;
    if (m_Stats->invincible > 0) {
        ShowHeadText(StatusTextType::TXT_MISC, "Nope");
        return false;
    }
    return m_Stats->god <= 0 && CharacterBase::GetHit(attack, hitPosition);
}

void PlayerController::Invincible(float duration) {
    // Merely restarting a running one would leave the hero open to hits until the next update.
    const int source = Owner().InstanceId();
    RemoveCircleMod(source, IDs::MOD_INVINCIBLE);
    AddCicleMod(source, IDs::MOD_INVINCIBLE, 1, duration, 0);
}

void PlayerController::EnterNewArea(int areaIndex) {
    // A flag, not a count: entering the area twice still leaves one dodge, which
    // TriggerSecretDodge uses up.
    if (areaIndex == 0 && Battle::Instance()->Replaying()) m_SecretDodge = true;
}

// Dying

void PlayerController::Die() {
    // DYING counts as dead too, so another deadly hit during the animation costs no second shield
    // or life.
    if (IsDead()) return;
    // With a guard of 2, the first two deaths break shields and the third takes a life.
    const bool guarded = record.guardBreak < m_Stats->guard;
    if (guarded) {
        ++record.guardBreak;
    } else if (Battle::Instance()->inTutorialId == 0) {
        // In a tutorial no life is lost, though the hero still goes through the whole death.
        ++record.deathCount;
    }
    StartRoutine(IEDie(guarded));
}

// Whether a shield broke is handed in, because Die has already raised guardBreak: with a guard of
// 1, testing again would give 1 < 1 and turn a saved hero into a dead one.
Routine PlayerController::IEDie(bool guarded) {
    SetState(PlayerState::DYING);
    Device::Vibrate(kVibrationMilliseconds);
    Time::SetScale(kSlowMotion);
    const Ref<CameraFollowingRig> camera = CameraFollowingRig::Instance();
    if (camera) camera->FocusInExplosion();

    // The animation has to send "explode", since that event alone ends the slow motion and the
    // camera's focus here. The blast waits until the animation is over.
    co_await m_HeadHud->PlayAnimCoreExplode(guarded, [camera](const std::string& event) {
        if (event != "explode") return;
        Time::SetScale(1);
        if (camera) camera->FocusOutExplosion();
    });

    // The outcome is settled only when the blast reports its end; until then the hero stays DYING
    // and cannot be hit. LIVE is set before Invincible, whose seconds count only while it lives.
    SpawnDeadExplosion(Bind(this, [this, guarded] {
        SetState(guarded ? PlayerState::LIVE : PlayerState::DEAD);
        if (!guarded) return;
        SetCurHP(m_Stats->MaximumHPTotal());
        Invincible(kRevivalInvincibility);
    }));
    Device::Vibrate(kVibrationMilliseconds);
}

void PlayerController::SpawnDeadExplosion(Action<> onFinished) {
    const List<float>& bonus = m_Stats->coreExplosion;
    AttackSettings settings(*CreateHeroStatsBaseAttack());
    // The bonuses are percentages, damage first and radius second, so the list needs two entries.
    // With an attack of 200 and a bonus of 50, the blast deals 1.5 * (200 * 1.5) = 450.
    settings.atk = (bonus[0] / 100 + 1) * (settings.atk * kBlastAttackFactor);
    settings.aoeRadius = (bonus[1] / 100 + 1) * kBlastRadius;
    settings.ignoreDodge = true;

    const Ref<ExplosionController> blast = m_AtksController->SpawnExplosion(
        m_DeathExplosionPrefab2, MakeShared<ExplosionSetings>(settings), Owner().Position() + kBlastOffset);
    blast->Explode(settings.aoeRadius, ShakingIntensity::Heavy, true, std::move(onFinished));
    // Turned to look the way the camera does, rather than the way the hero faces.
    blast->Owner().SetRotation(Math::LookRotation(Camera::Main()->Owner().Forward()));
}

void PlayerController::PlayDeadFX() {
    const auto burst = PoolsManager::Instance()->SpawnInstantFX(m_DeathExplosionVFX, Owner().Position() + kBurstOffset);
    // The pool may give no effect; the sound plays all the same.
    if (burst) burst->Scale(m_Collider);
    AudioManager::Instance()->PlaySFX(SfxIDs::SCI_FI_EXPLOSION, kBurstSoundVoices);
}

}  // namespace BW::GamePlay
