/*
 * Runs a separate hero model with its own camera and light, and draws it into a render target. A
 * start routine waits for the game data, dresses and arms the model, then switches the preview off
 * until Active(true) is called. Browsing changes just the shown ids and the model, and the next
 * Active(true) throws that away. SaveModelParts is where the shown ids go into the customisation
 * data.
 */
#include "screens/home/customize/UICharacterRender.h"

#include "characters/BattleAssets.h"
#include "characters/hero/HeroAnimator.h"
#include "characters/weapons/WeaponLaserSight.h"
#include "characters/weapons/WeaponModel.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/ProgressEvents.h"
#include "data/ids/AnalyticsNames.h"
#include "data/progress/CustomizationGroup.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Singleton.h"
#include "framework/events/EventDispatcher.h"
#include "services/analytics/QBackendAnalytics.h"

namespace BW::UI {

REGISTER_COMPONENT(UICharacterRender);

namespace {

constexpr int kWeaponSlot = 1;

/// Shown in the hands of a hero whose weapon slot is empty.
constexpr int kDefaultWeapon = 1;

constexpr const char* kPreviewLayer = "Preview";

// Goes down the whole subtree, so objects hung under the hero, such as a weapon, get the layer as
// well.
void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i) SetLayerBelow(object.Child(i), layer);
}

}  // namespace

void UICharacterRender::Describe(Fields<UICharacterRender>& fields) {
    fields.Add("characterCamera", &UICharacterRender::characterCamera);
    fields.Add("m_Light", &UICharacterRender::m_Light);
    fields.Add("m_CharaAnim", &UICharacterRender::m_CharaAnim);
    fields.Add("m_RotationSpeed", &UICharacterRender::m_RotationSpeed);
}

Ref<UICharacterRender> UICharacterRender::Instance() {
    return Singleton<UICharacterRender>::GetOrFind();
}

int UICharacterRender::HeadCount() const {
    return m_CharaAnim->HeadCount();
}

int UICharacterRender::BodyCount() const {
    return m_CharaAnim->BodyCount();
}

// A camera that is already assigned is kept; the search below this object only fills an empty
// field.
void UICharacterRender::OnValidate() {
    if (!characterCamera) characterCamera = Owner().GetComponentInChildren<Camera>();
}

void UICharacterRender::OnCreate() {
    Singleton<UICharacterRender>::Claim(*this);
}

void UICharacterRender::OnEnable() {
    // The weapon follows the equipment each time the popup opens.
    if (m_Initialized) EquipWeapon();
}

Routine UICharacterRender::IEStart() {
    co_await Until([] { return GameData::Instance() && GameData::Instance()->Initialized(); });
    KeepToPreviewLayer();
    ShowSavedLook();
    EquipWeapon();
    Active(false);
    m_Initialized = true;
}

// A saved id below 1 is raised to 1, so a saved 0 asks for part 1. The ids that SetBody and
// SetHead return replace the ones asked for, so the members name what the animator settled on.
void UICharacterRender::ShowSavedLook() {
    const CustomizationGroup& looks = GameData::Instance()->CustomizationGroup();
    m_HeadId = std::max(looks.HeadId(), 1);
    m_BodyId = std::max(looks.BodyId(), 1);
    m_CharaAnim->ResetModelParts();
    m_BodyId = m_CharaAnim->SetBody(m_BodyId);
    m_HeadId = m_CharaAnim->SetHead(m_HeadId);
}

void UICharacterRender::Active(bool active) {
    characterCamera->SetEnabled(active);
    SetEnabled(active);
    m_Light->SetActive(active);
    if (!active) return;

    // It always opens on the saved look, not on what was browsed last.
    ShowSavedLook();
    // Undoes the turning left over from the last visit.
    m_CharaAnim->Owner().SetEulerAngles({0, 180, 0});
}

// Sizes less than 0.00001 pixels apart count as equal, so repeated calls with one size keep the
// same target.
void UICharacterRender::RenderCharacter(float width, float height) {
    const Vec2 size(width, height);
    const Vec2 change = size - m_Size;
    if (glm::dot(change, change) < 1e-10f) return;
    m_Size = size;
    characterCamera->SetTarget(MakeShared<RenderTarget>(Vec2i(size)));
}

// There is no range check in these four steps: the animator gets the neighbouring id, and the id
// it returns is stored.
void UICharacterRender::NextHead() {
    m_HeadId = m_CharaAnim->SetHead(m_HeadId + 1);
}

void UICharacterRender::PrevHead() {
    m_HeadId = m_CharaAnim->SetHead(m_HeadId - 1);
}

void UICharacterRender::NextBody() {
    m_BodyId = m_CharaAnim->SetBody(m_BodyId + 1);
}

void UICharacterRender::PrevBody() {
    m_BodyId = m_CharaAnim->SetBody(m_BodyId - 1);
}

void UICharacterRender::RandomModelParts() {
    m_HeadId = m_CharaAnim->RandomHead();
    m_BodyId = m_CharaAnim->RandomBody();
}

// A drag of 10 pixels at speed 50 in a frame of 0.02 seconds turns the hero by 10 * 50 * 0.02 = 10
// degrees. The vertical part counts only in the test for a still finger.
void UICharacterRender::Rotate(float inputX, float inputY) {
    if (inputX * inputX + inputY * inputY < 1e-10f) return;
    SceneObject& model = m_CharaAnim->Owner();
    const Vec3 angles = model.EulerAngles();
    // About the downward axis: a drag to the right turns the hero's face to the left of the screen.
    model.SetEulerAngles({angles.x, angles.y - inputX * m_RotationSpeed * Time::UnscaledDelta(), angles.z});
}

void UICharacterRender::EquipWeapon() {
    const EquipmentsGroupV2::Item equipped =
        GameData::Instance()->EquipmentsGroupV2().GetEquipmentItemBySlot(kWeaponSlot);
    const int id = equipped ? equipped->Id() : 0;
    if (id == m_WeaponId) return;
    m_WeaponId = id;

    const EquipmentsGroupV2::Item weapon =
        equipped ? equipped : EquipmentsGroupV2::CreateNewEquipmentItem(kDefaultWeapon, 1, 1);
    const Ref<WeaponModel> model = BattleAssets::Instance().GetWeaponModel(weapon->Definition()->prefabName);
    if (!model) return;
    const Ref<WeaponModel> held = m_CharaAnim->EquipWeapon(model);
    if (const Ref<WeaponLaserSight> laser = held->Owner().GetComponentInChildren<WeaponLaserSight>())
        laser->Active(false);
    // The layer has to be set again after the swap, since the new weapon was not under the hero
    // when it was last set.
    KeepToPreviewLayer();
}

void UICharacterRender::KeepToPreviewLayer() {
    SetLayerBelow(m_CharaAnim->Owner(), Layers::IndexOf(kPreviewLayer));
}

void UICharacterRender::SaveModelParts(bool head, bool body) {
    CustomizationGroup& looks = GameData::Instance()->CustomizationGroup();
    // Both comparisons must come before the setters below; after them the ids would match and no
    // change would be logged.
    if (head && m_HeadId != looks.HeadId())
        QBackendAnalytics::LogEvent(Constants::EVENT_SKIN_HEAD, Constants::PARAM_ID, std::to_string(m_HeadId));
    if (body && m_BodyId != looks.BodyId())
        QBackendAnalytics::LogEvent(Constants::EVENT_SKIN_BODY, Constants::PARAM_ID, std::to_string(m_BodyId));
    if (head) looks.SetHeadId(m_HeadId);
    if (body) looks.SetBodyId(m_BodyId);
    // Raised on each call, even when neither part was stored.
    EventDispatcher::Raise(CharacterModelChanged());
}

}  // namespace BW::UI
