#include "screens/battle/floating/StatusTextMeshsManager.h"

#include "characters/base/StatusTexts.h"
#include "data/settings/GameSettings.h"
#include "engine/scene/Singleton.h"
#include "screens/battle/floating/StatusTextMesh.h"

namespace BW::UI {

REGISTER_COMPONENT(StatusTextMeshsManager);

namespace {

using GamePlay::StatusTextType;

/// The rise of each text over the one before, and the most.
constexpr float kStackStep = 0.05f;
constexpr float kStackMax = 2;
/// Game seconds after the last text until stacking starts from the bottom again.
constexpr float kStackSeconds = 1;

enum class Pool { None, Default, Crit, Misc };

/// The pool and the animation style of each kind of text.
struct Kind {
    Pool pool;
    int style;
};

Kind KindOf(int type) {
    switch (type) {
        case StatusTextType::TXT_CASH: return {Pool::Default, 3};
        case StatusTextType::TXT_DMG: return {Pool::Default, 1};
        case StatusTextType::TXT_DMG_CRIT: return {Pool::Crit, 2};
        case StatusTextType::TXT_BUFF_HP: return {Pool::Default, 3};
        case StatusTextType::TXT_BUFF_HP_FULL: return {Pool::Crit, 3};
        case StatusTextType::TXT_MISC: return {Pool::Misc, 3};
        default: return {Pool::None, 0};
    }
}

}  // namespace

void StatusTextMeshsManager::Describe(Fields<StatusTextMeshsManager>& fields) {
    fields.Add("m_DmgDefault", &StatusTextMeshsManager::m_DmgDefault);
    fields.Add("m_DmgCrit", &StatusTextMeshsManager::m_DmgCrit);
    fields.Add("m_Misc", &StatusTextMeshsManager::m_Misc);
}

Ref<StatusTextMeshsManager> StatusTextMeshsManager::Instance() {
    return Singleton<StatusTextMeshsManager>::GetOrFind();
}

void StatusTextMeshsManager::OnCreate() {
    if (!Singleton<StatusTextMeshsManager>::Claim(*this)) return;
    GamePlay::StatusTexts::SetPresenter(Bind(this, &StatusTextMeshsManager::ShowText));

    const auto make = [this](Ref<StatusTextMesh> prefab) {
        return MakeShared<CustomPool<StatusTextMesh>>(prefab, 1, Owner(), "", true);
    };
    m_PoolTextDefault = make(m_DmgDefault);
    m_PoolTextCrit = make(m_DmgCrit);
    m_PoolTextMisc = make(m_Misc);
    for (const Ref<StatusTextMesh>& prefab : {m_DmgDefault, m_DmgCrit, m_Misc}) prefab->Owner().SetActive(false);
}

float StatusTextMeshsManager::NextOffset() const {
    return std::min(kStackMax, static_cast<float>(m_SortingOrder) * kStackStep);
}

void StatusTextMeshsManager::ShowText(int type, Ref<SceneObject> target, const std::string& text) {
    if (!GameSettings::Graphic().showDMG.Value() || !target) return;
    const Kind kind = KindOf(type);
    CustomPool<StatusTextMesh>* pool = kind.pool == Pool::Default ? m_PoolTextDefault.get()
                                       : kind.pool == Pool::Crit  ? m_PoolTextCrit.get()
                                       : kind.pool == Pool::Misc  ? m_PoolTextMisc.get()
                                                                  : nullptr;
    if (!pool) return;

    const Ref<StatusTextMesh> spawned = pool->Spawn(target->Position(), true);
    const float offset = NextOffset();
    spawned->Init(text, *target, kind.style, *this);
    spawned->Owner().SetPosition(spawned->Owner().Position() + Math::kUp * offset);
    m_ResetOrderTime = kStackSeconds;
    ++m_SortingOrder;
}

void StatusTextMeshsManager::Release(StatusTextMesh& textMesh, int group) {
    switch (group) {
        case 3: m_PoolTextMisc->Release(textMesh); break;
        case 2: m_PoolTextCrit->Release(textMesh); break;
        case 1: m_PoolTextDefault->Release(textMesh); break;
        default: break;
    }
    textMesh.Owner().SetParent(Owner());
}

void StatusTextMeshsManager::OnUpdate() {
    if (m_ResetOrderTime <= 0) return;
    m_ResetOrderTime -= Time::Delta();
    if (m_ResetOrderTime <= 0) m_SortingOrder = 0;
}

}  // namespace BW::UI
