/*
 * Turns requests for status texts into pooled objects that one batch animates. ShowText maps the
 * type to a pool and a style, spawns a text, raises it by the stacking offset and lets it start
 * itself through Play. OnUpdate advances the batch, whose end events come back through Release;
 * those texts are collected and returned to their pools after the pass. The count of recent texts,
 * m_SortingOrder, drives both the height and the lane of the next one, until a second passes
 * without a new text.
 */
#include "screens/battle/floating/StatusTextMeshsManager.h"

#include "characters/base/StatusTexts.h"
#include "data/settings/GameSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Singleton.h"
#include "screens/battle/floating/StatusTextMesh.h"

namespace BW::UI {

REGISTER_COMPONENT(StatusTextMeshsManager);

namespace {

using GamePlay::StatusTextType;

/// The rise of each text over the one before, and the most.
constexpr float kStackStep = 0.05f;
// Reached at 40 texts, as 40 * 0.05 = 2; later ones start at the same height.
constexpr float kStackMax = 2;
/// Game seconds after the last text until stacking starts from the bottom again.
constexpr float kStackSeconds = 1;

enum class Pool { None, Default, Crit, Misc };

/// The pool and the animation style of each kind of text.
struct Kind {
    Pool pool;
    int style;
};

// Pool and style are chosen apart: TXT_BUFF_HP_FULL takes its object from the critical pool, but
// plays style 3 instead of that pool's usual 2. Style 0 goes only with Pool::None, for which
// ShowText stops before using it.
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
    fields.Add("m_Batch", &StatusTextMeshsManager::m_Batch);
}

Ref<StatusTextMeshsManager> StatusTextMeshsManager::Instance() {
    return Singleton<StatusTextMeshsManager>::GetOrFind();
}

void StatusTextMeshsManager::OnCreate() {
    // An instance that fails to claim the place leaves here, before it could replace the presenter
    // or build pools of its own.
    if (!Singleton<StatusTextMeshsManager>::Claim(*this)) return;
    GamePlay::StatusTexts::SetPresenter(Bind(this, &StatusTextMeshsManager::ShowText));

    // Only the pools switch their texts off, so a pool that runs dry need not look through thousands of texts in
    // flight for any switched off from outside.
    const auto make = [this](Ref<StatusTextMesh> prefab) {
        return MakeShared<CustomPool<StatusTextMesh>>(prefab, 1, Owner(), "", false);
    };
    m_PoolTextDefault = make(m_DmgDefault);
    m_PoolTextCrit = make(m_DmgCrit);
    m_PoolTextMisc = make(m_Misc);
    // The templates are objects themselves, and would otherwise stay switched on beside their
    // copies.
    for (const Ref<StatusTextMesh>& prefab : {m_DmgDefault, m_DmgCrit, m_Misc}) prefab->Owner().SetActive(false);
}

float StatusTextMeshsManager::NextOffset() const {
    // The first text gets 0, the eleventh 10 * 0.05 = 0.5.
    return std::min(kStackMax, static_cast<float>(m_SortingOrder) * kStackStep);
}

void StatusTextMeshsManager::ShowText(int type, Ref<SceneObject> target, std::string_view text) {
    if (!GameSettings::Graphic().showDMG.Value() || !target) return;
    const Kind kind = KindOf(type);
    CustomPool<StatusTextMesh>* pool = kind.pool == Pool::Default ? m_PoolTextDefault.get()
                                       : kind.pool == Pool::Crit  ? m_PoolTextCrit.get()
                                       : kind.pool == Pool::Misc  ? m_PoolTextMisc.get()
                                                                  : nullptr;
    if (!pool) return;

    // Raised by the stacking offset before it starts, as its animation plays where it starts.
    const Ref<StatusTextMesh> spawned = pool->Spawn(target->Position(), true);
    // The mark is that of the newest spawn, so it must be read before this pool spawns again.
    // Release hands it back with the text.
    spawned->SetPoolMark(pool->NewestMark());
    // Init adds its own raise of 2, so with 10 texts stacked this one starts 2.5 above the target.
    // It must run before the count goes up, since NextOffset and the lane both read it.
    spawned->Init(text, target->Position() + Math::kUp * NextOffset(), kind.style, *this);
    // Each text starts the second afresh, so texts 0.4 seconds apart go on stacking however long
    // the burst lasts.
    m_ResetOrderTime = kStackSeconds;
    ++m_SortingOrder;
}

// The numbers are the m_Group of the templates' styles, not the animation styles. A null result
// also guards the index group - 1 in Release.
CustomPool<StatusTextMesh>* StatusTextMeshsManager::PoolOf(int group) const {
    switch (group) {
        case 3: return m_PoolTextMisc.get();
        case 2: return m_PoolTextCrit.get();
        case 1: return m_PoolTextDefault.get();
        default: return nullptr;
    }
}

void StatusTextMeshsManager::Release(StatusTextMesh& textMesh, int group) {
    if (CustomPool<StatusTextMesh>* pool = PoolOf(group)) {
        // During the batch's pass the text is only noted, with its mark; at other times it goes
        // back at once.
        m_Releasing ? m_Released[group - 1].push_back({textMesh, textMesh.PoolMark()}) : pool->Release(textMesh);
    }
    textMesh.Owner().SetParent(Owner());
}

TextBatch::Id StatusTextMeshsManager::Play(const Ref<Label>& look, std::string_view text, const Mat4& place,
                                           const Asset<Clip>& clip, Ref<Component> listener, int layer) {
    return m_Batch->Show(look, text, place, clip, std::move(listener), layer);
}

Ref<SceneObject> StatusTextMeshsManager::CameraTransform() {
    // Only a camera that was found is kept, so while there is none, each text asks again and
    // starts without being turned.
    if (!m_CameraTransform) {
        if (const Ref<Camera> camera = Camera::Main()) m_CameraTransform = camera->Owner();
    }
    return m_CameraTransform;
}

void StatusTextMeshsManager::Stop(TextBatch::Id text) {
    if (m_Batch) m_Batch->Remove(text);
}

void StatusTextMeshsManager::OnUpdate() {
    // The flag covers just the pass of the batch, in which end events call Release. Going back to
    // a pool switches a text off, and that removes it from the batch, so it has to wait until
    // Advance is done with its texts.
    m_Releasing = true;
    if (m_Batch) Faults::Guard(this, [this] { m_Batch->Advance(Time::Delta()); });
    m_Releasing = false;
    for (int group = 1; group <= 3; ++group) {
        if (CustomPool<StatusTextMesh>* pool = PoolOf(group)) pool->Release(m_Released[group - 1]);
        // Emptied every frame, or the same texts would be released again in the next one.
        m_Released[group - 1].clear();
    }

    // At 0 or below the stacking has already been reset, and there is nothing to count down until
    // ShowText sets the time again.
    if (m_ResetOrderTime <= 0) return;
    m_ResetOrderTime -= Time::Delta();
    if (m_ResetOrderTime <= 0) m_SortingOrder = 0;
}

}  // namespace BW::UI
