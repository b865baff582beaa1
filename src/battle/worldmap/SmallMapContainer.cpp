/*
 * Cuts a plot's columns out of the builder's field and merges them into one themed mesh, then
 * switches the lamp, layer and shadows of that mesh during play. BuildArea gathers the columns,
 * seats the props on them, merges them and then forgets them. In play, Unlock should come before
 * Highlight, because the layer chosen there depends on the remembered unlock state. OnUpdate
 * compares the shadow setting with the last one applied, so a change in the settings shows without
 * any call from outside.
 */
#include "battle/worldmap/SmallMapContainer.h"

#include "battle/scenery/ThemeSetting.h"
#include "battle/worldmap/WorldMapBuilder.h"
#include "battle/worldmap/WorldMapLight.h"
#include "data/settings/GameSettings.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "framework/meters/Benchmark.h"
#include "framework/util/QUtil.h"

namespace BW {
namespace {

// When the frame-rate meter is made sure of, in seconds after the plot starts and after that.
constexpr float kFirstBenchmarkCheck = 3.1f;
constexpr float kSecondBenchmarkCheck = 2.1f;

}  // namespace

REGISTER_COMPONENT(SmallMapContainer);

void SmallMapContainer::Describe(Fields<SmallMapContainer>& fields) {
    fields.Add("m_WorldMapBuilder", &SmallMapContainer::m_WorldMapBuilder);
    fields.Add("m_Bounds", &SmallMapContainer::m_Bounds);
    fields.Add("m_CombinedMesh", &SmallMapContainer::m_CombinedMesh);
    fields.Add("m_Theme", &SmallMapContainer::m_Theme);
    fields.Add("m_Light", &SmallMapContainer::m_Light);
    fields.Add("m_IgnoreLightLayer", &SmallMapContainer::m_IgnoreLightLayer);
    fields.Add("m_Props", &SmallMapContainer::m_Props);
}

void SmallMapContainer::Unlock(bool unlocked) {
    m_Unlocked = unlocked;
    // This holds only until the next Highlight, which sets the lamp by focus alone.
    if (m_Light) m_Light->Owner().SetActive(unlocked);
}

void SmallMapContainer::Highlight(bool highlighted) {
    m_Highlighted = highlighted;
    if (highlighted) ThemeSetting::SetCurTheme(m_Theme);
    if (m_Light) m_Light->Owner().SetActive(highlighted);
    // Layer 0 needs both flags. A locked plot in focus still sets the theme and lights its lamp,
    // but its mesh stays on the layer that the lamp does not reach.
    if (m_CombinedMesh) m_CombinedMesh->SetLayer(m_Unlocked && highlighted ? 0 : m_IgnoreLightLayer);
}

Routine SmallMapContainer::IEStart() {
    ApplyShadow();
    co_await Seconds(kFirstBenchmarkCheck);
    Benchmark::Instance();
    // Counted from the first check, so the second falls 5.2 seconds after the start.
    co_await Seconds(kSecondBenchmarkCheck);
    Benchmark::Instance();
}

void SmallMapContainer::OnUpdate() {
    if (m_Shadows != GameSettings::Graphic().homeShadow.Value()) ApplyShadow();
}

void SmallMapContainer::ApplyShadow() {
    m_Shadows = GameSettings::Graphic().homeShadow.Value();
    // The merged columns; the props keep their own shadows.
    const Ref<SceneObject> ground = m_CombinedMesh ? m_CombinedMesh : Ref<SceneObject>(&Owner());
    if (const Ref<MeshRenderer> renderer = ground->GetComponentInChildren<MeshRenderer>()) {
        renderer->SetCastsShadows(m_Shadows);
    }
}

// Tests x and z only, so the height of a column does not matter, and a position exactly on the
// edge is outside. With the plot at x 10 and a box centred on 2 with size 4, columns between x 8 +
// 2 = 10 and 14 are held.
bool SmallMapContainer::Holds(const Vec3& position, const Bounds& box) const {
    const Vec3 center = box.center + Owner().Position();
    const Vec3 half = box.size * 0.5f;
    return center.x - half.x < position.x && position.x < center.x + half.x && center.z - half.z < position.z &&
           position.z < center.z + half.z;
}

void SmallMapContainer::BuildArea() {
    // The old mesh goes before its reference is overwritten below, so that a rebuild does not
    // leave two meshes on the plot.
    if (m_CombinedMesh) m_CombinedMesh->DestroyImmediately();
    m_Collumns.clear();
    for (const Ref<SceneObject>& column : m_WorldMapBuilder->Columns()) {
        if (!column) continue;
        for (const Bounds& box : m_Bounds) {
            if (Holds(column->Position(), box)) m_Collumns.push_back(column);
        }
    }

    // Has to run while m_Collumns is still filled, as the props find their ground in it.
    SeatProps();
    m_CombinedMesh = SceneObject::Create(Owner().Name() + "_Combined", Owner());
    QUtil::CombineMeshs(m_Collumns, ThemeSetting::Instance().GetMapTheme(m_Theme), m_CombinedMesh, true);
    m_CombinedMesh->SetActive(true);
    m_Collumns.clear();
    if (m_Light) m_Light->SetTheme(m_Theme);
}

void SmallMapContainer::SeatProps() const {
    const Asset<Material> material = ThemeSetting::Instance().GetMapTheme(m_Theme);
    for (const Ref<SceneObject>& prop : m_Props) {
        const Vec3 foot = prop->Position();
        for (const Ref<SceneObject>& column : m_Collumns) {
            const Ref<MeshRenderer> renderer = column ? column->GetComponent<MeshRenderer>() : nullptr;
            if (!renderer) continue;
            const Bounds box = renderer->WorldBounds();
            const Vec3 low = box.center - box.size * 0.5f;
            const Vec3 high = box.center + box.size * 0.5f;
            // The low edge counts and the high edge does not: between columns spanning x 2 to 3
            // and 3 to 4, a prop at 3 stands on the second.
            if (foot.x >= low.x && foot.x < high.x && foot.z >= low.z && foot.z < high.z) {
                prop->SetPosition({foot.x, high.y, foot.z});
                break;
            }
        }
        // Painted even when no column lies under the prop; such a prop just keeps its height.
        for (const Ref<MeshRenderer>& renderer : prop->GetComponentsInChildren<MeshRenderer>()) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void SmallMapContainer::ActiveCollumns(bool active) {
    for (const Ref<SceneObject>& column : m_Collumns) {
        if (column) column->SetActive(active);
    }
}

}  // namespace BW
