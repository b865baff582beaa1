/*
 * Binds a health bar and a state label to one character through events. Init drops the former
 * binding, fills the bar, and subscribes to the character's health and state and to the settings;
 * Unbind takes the same four handlers off again. Values are read from the character when an event
 * arrives, so only the turn towards the camera is done every frame.
 */
#include "screens/battle/heads/CharacterWorldHeadHud.h"

#include "characters/base/CharacterBase.h"
#include "characters/enemies/EnemyState.h"
#include "characters/hero/PlayerState.h"
#include "characters/hud/HeroHeadHud.h"
#include "data/settings/GameSettings.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/navigation/PathAgent.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(CharacterWorldHeadHud);

namespace {

/// Units of the display to a world unit.
constexpr float kUnitsPerMetre = 100;

std::string EnemyStateName(int state) {
    switch (state) {
        case GamePlay::EnemyState::IDLE: return "Idle";
        case GamePlay::EnemyState::ATTACK: return "Attack";
        case GamePlay::EnemyState::DEAD: return "Dead";
        case GamePlay::EnemyState::SURROUND: return "Surround";
        default: return "None";
    }
}

std::string PlayerStateName(int state) {
    switch (state) {
        case GamePlay::PlayerState::LIVE: return "Live";
        case GamePlay::PlayerState::DEAD: return "Dead";
        case GamePlay::PlayerState::DYING: return "Dying";
        default: return "None";
    }
}

}  // namespace

void CharacterWorldHeadHud::Describe(Fields<CharacterWorldHeadHud>& fields) {
    fields.Add("m_Container", &CharacterWorldHeadHud::m_Container);
    fields.Add("m_HealthBar", &CharacterWorldHeadHud::m_HealthBar);
    fields.Add("m_TxtStatus", &CharacterWorldHeadHud::m_TxtStatus);
}

void CharacterWorldHeadHud::Init(GamePlay::CharacterBase& character) {
    // Must come before m_Character changes, as Unbind reaches the former character through it.
    // Without this a second Init would leave that character's events driving this bar.
    Unbind();
    m_Character = character;
    if (const Ref<PathAgent> agent = character.PathFinding()) {
        // An agent 1.8 units high puts the container at 180. Without an agent it stays where the
        // scene has it.
        m_Container->SetLocalPosition({0, agent->Height() * kUnitsPerMetre, 0});
    }
    // Events tell only of changes, so the present health and setting are applied by hand. The 0 is
    // a filler: ResetBar ignores its argument.
    ResetBar(0);
    ApplySettings();
    character.onHPChanged.Add(this, &CharacterWorldHeadHud::ResetBar);
    character.onMaxHPChanged.Add(this, &CharacterWorldHeadHud::ResetBar);
    character.onStateChanged.Add(this, &CharacterWorldHeadHud::OnStateChanged);
    GameSettings::onSettingsChanged().Add(this, &CharacterWorldHeadHud::ApplySettings);
}

void CharacterWorldHeadHud::Unbind() {
    // The settings event does not belong to the character, so its handler is taken off before the
    // test for one.
    GameSettings::onSettingsChanged().Remove(this, &CharacterWorldHeadHud::ApplySettings);
    if (!m_Character) return;
    m_Character->onHPChanged.Remove(this, &CharacterWorldHeadHud::ResetBar);
    m_Character->onMaxHPChanged.Remove(this, &CharacterWorldHeadHud::ResetBar);
    m_Character->onStateChanged.Remove(this, &CharacterWorldHeadHud::OnStateChanged);
}

void CharacterWorldHeadHud::OnDestroy() {
    Unbind();
}

// Serves both health events, whose signature asks for the float. Reading maximum and current
// health together keeps the bar right whichever of the two has changed.
void CharacterWorldHeadHud::ResetBar(float) {
    m_HealthBar->SetMax(m_Character->MaxHP());
    m_HealthBar->SetValue(m_Character->CurrentHP());
}

void CharacterWorldHeadHud::ApplySettings() {
    m_TxtStatus->Owner().SetActive(GameSettings::ShowCharacterStatus());
}

// The same number means different things for players and enemies, so the character's type picks
// the table of names. A boss leaves the label as it is, but still gets the test for death below.
void CharacterWorldHeadHud::OnStateChanged(int state) {
    switch (m_Character->CharType()) {
        case CharacterType::Player: m_TxtStatus->SetText(PlayerStateName(state)); break;
        case CharacterType::EnemyBoss: break;
        default: m_TxtStatus->SetText(EnemyStateName(state)); break;
    }
    if (m_Character->IsDead()) m_HealthBar->Owner().SetActive(false);
}

// Done in the late update, so that the bar turns after the ordinary updates of the frame. Before
// the first Init there is no character and nothing turns.
void CharacterWorldHeadHud::OnLateUpdate() {
    if (m_Character) GamePlay::FaceMainCamera(*m_Container);
}

}  // namespace BW::UI
