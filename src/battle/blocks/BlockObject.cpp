/*
 * Gives a block a random decoration when it is enabled, takes it back when it is disabled, and
 * shows or hides the edge pieces on its sides. Enabling fills m_CurrentAttachedObj, from the hub's
 * pool if possible and by cloning otherwise, and then sets the shadows; disabling empties it
 * again. From start to destruction the block also listens to the battle shadow setting, so a
 * change reaches a decoration that already stands.
 */
#include "battle/blocks/BlockObject.h"

#include "battle/hub/BlockDecoration.h"
#include "battle/hub/PoolsManager.h"
#include "data/settings/GameSettings.h"
#include "engine/math/Random.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Templates.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(BlockObject);

void BlockObject::Describe(Fields<BlockObject>& fields) {
    fields.Add("m_AttachedObjPrefabs", &BlockObject::m_AttachedObjPrefabs);
    fields.Add("m_AttachedObjRoot", &BlockObject::m_AttachedObjRoot);
    fields.Add("m_TopEdgeObjects", &BlockObject::m_TopEdgeObjects);
    fields.Add("m_BotEdgeObjects", &BlockObject::m_BotEdgeObjects);
    fields.Add("m_LeftEdgeObjects", &BlockObject::m_LeftEdgeObjects);
    fields.Add("m_RightEdgeObjects", &BlockObject::m_RightEdgeObjects);
    fields.Add("appearance", &BlockObject::appearance);
    fields.Add("type", &BlockObject::type);
}

// Only the four unit steps have a list. A diagonal such as (1, 1), or (0, 0), gives null, which
// both callers treat as a side without pieces.
const List<Ref<SceneObject>>* BlockObject::EdgesOn(Vec2i direction) const {
    if (direction == Vec2i(0, 1)) return &m_TopEdgeObjects;
    if (direction == Vec2i(0, -1)) return &m_BotEdgeObjects;
    if (direction == Vec2i(-1, 0)) return &m_LeftEdgeObjects;
    if (direction == Vec2i(1, 0)) return &m_RightEdgeObjects;
    return nullptr;
}

const List<Ref<SceneObject>>& BlockObject::EdgeObjects(Vec2i direction) const {
    static const List<Ref<SceneObject>> kNone;
    const List<Ref<SceneObject>>* edges = EdgesOn(direction);
    return edges ? *edges : kNone;
}

void BlockObject::DisplayEdge(Vec2i direction, bool value) {
    if (const List<Ref<SceneObject>>* edges = EdgesOn(direction)) {
        for (const Ref<SceneObject>& edge : *edges) {
            if (edge) edge->SetActive(value);
        }
    }
}

void BlockObject::OnEnable() {
    // The decoration has to exist first: ApplyShadow returns at once without one.
    CreateDecoration();
    ApplyShadow();
}

void BlockObject::OnStart() {
    GameSettings::Graphic().battleShadow.onUpdated.Add(this, &BlockObject::ApplyShadow);
}

void BlockObject::OnDestroy() {
    GameSettings::Graphic().battleShadow.onUpdated.RemoveAll(this);
}

void BlockObject::CreateDecoration() {
    // Without this check a second call would overwrite the reference to a decoration still in use.
    if (m_CurrentAttachedObj || m_AttachedObjPrefabs.empty()) return;

    const Ref<SceneObject> prefab = m_AttachedObjPrefabs[Random::Range(0, m_AttachedObjPrefabs.Count())];
    const Ref<PoolsManager> hub = PoolsManager::Instance();
    // Only a prefab with a BlockDecoration can come from the pool; any other is cloned.
    const Ref<BlockDecoration> pooled = prefab->GetComponent<BlockDecoration>();
    m_CurrentAttachedObj = hub && pooled ? Ref<SceneObject>(&hub->blockDecorationsPool.Spawn(pooled)->Owner())
                                         : Clone(prefab, m_AttachedObjRoot);

    SceneObject& decoration = *m_CurrentAttachedObj;
    // The parent comes before the local values, which are relative to it. All of them are set
    // anew, since a pooled decoration may still carry those of its last block.
    decoration.SetParent(m_AttachedObjRoot);
    decoration.SetLocalPosition({});
    decoration.SetLocalScale(prefab->LocalScale());
    decoration.SetLocalRotation(Math::FromYaw(static_cast<float>(Random::Range(0, 360))));
}

void BlockObject::OnDisable() {
    ReleaseDecoration();
}

/// The next time it is switched on, it gets a new one.
void BlockObject::ReleaseDecoration() {
    // Emptied here, or CreateDecoration would find the field filled and make no new decoration.
    const Ref<SceneObject> decoration = std::exchange(m_CurrentAttachedObj, nullptr);
    if (!decoration) return;

    const Ref<PoolsManager> hub = PoolsManager::Instance();
    const Ref<BlockDecoration> pooled = decoration->GetComponent<BlockDecoration>();
    if (!hub || !pooled) return decoration->Destroy();
    decoration->SetParent(hub->blockDecorationsPool.container);
    hub->blockDecorationsPool.Release(pooled);
}

void BlockObject::ApplyShadow() {
    if (!m_CurrentAttachedObj) return;
    const bool on = GameSettings::Graphic().battleShadow.Value();
    for (const Ref<MeshRenderer>& renderer : m_CurrentAttachedObj->GetComponentsInChildren<MeshRenderer>()) {
        renderer->SetCastsShadows(on);
        renderer->SetReceivesShadows(on);
    }
}

}  // namespace BW::GamePlay
