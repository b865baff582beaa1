/*
 * Runs an enemy that stays in place and starts work without a growing phase. Its behaviours come
 * from a sentry's own set, and its front sensor's range follows the attack it has picked.
 */
#include "characters/enemies/SentryController.h"

#include "characters/behaviours/RobotCreepDead.h"
#include "characters/behaviours/SentryAttack.h"
#include "characters/behaviours/SentryIdle.h"
#include "characters/enemies/EnemySensor.h"
#include "combat/attacks/AttacksController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(SentryController);

void SentryController::Describe(Fields<SentryController>& fields) {
    fields.Base<EnemyController>();
    fields.Add("m_ScanTargetDistance", &SentryController::m_ScanTargetDistance);
    fields.Add("m_Gun", &SentryController::m_Gun);
}

void SentryController::OnStart() {
    EnemyController::OnStart();
    // Only a range of 0 is filled in: 7 stays 7. Either lasts until an attack is picked.
    if (m_Sensor && m_Sensor->FrontSensorSettings().range == 0) {
        m_Sensor->FrontSensorSettings().range = m_ScanTargetDistance;
    }
}

void SentryController::Init() {
    CharacterBase::Init();
    m_Gun->SetTag(Owner().Tag());
    m_Gun->SetLayer(Owner().Layer());
}

// Listeners are told last, so they find the default state requested and the sensor's object
// switched on.
void SentryController::Prepare() {
    m_StartedStateMachine = true;
    EnterDefaultState();
    m_Sensor->Owner().SetActive(true);
    onStartWorking.Raise();
}

Shared<IEnemyBehaviour> SentryController::CreateBehaviour(int state) {
    switch (state) {
        case EnemyState::NONE:
        case EnemyState::IDLE:
        // Surrounding would mean moving, so a sentry without an available attack idles instead.
        case EnemyState::SURROUND: return MakeShared<SentryIdle>(this);
        case EnemyState::ATTACK: return MakeShared<SentryAttack>(this);
        case EnemyState::DEAD: return MakeShared<SentryDead>(this);
    }
    return EnemyController::CreateBehaviour(state);
}

bool SentryController::GetAvailableAttack() {
    if (!EnemyController::GetAvailableAttack()) return false;
    m_Sensor->FrontSensorSettings().range = m_AtksController->GetCurAttackRange();
    return true;
}

}  // namespace BW::GamePlay
