#pragma once

#include "data/modes/BlockMap.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// One block of the special modes' arena: a piece of ground, a wall or an obstacle, with edge pieces on its four
/// sides and a random decoration. Its object stands at the block's corner with the least x and z.
class BlockObject : public Component {
public:
    /// The look of a block. An object of one type may stand in for another type whose template looks the same.
    enum class Appearance { None, Basic, Sentry, Obstacle };

    static void Describe(Fields<BlockObject>& fields);

    /// Shows or hides the pieces on one side: (0, 1) is +z, (0, -1) is -z, (-1, 0) is -x and (1, 0) is +x.
    void DisplayEdge(Vec2i direction, bool value);

    /// Unless it has one.
    void CreateDecoration();

    Ref<SceneObject> CurrentDecoration() const { return m_CurrentAttachedObj; }
    const List<Ref<SceneObject>>& EdgeObjects(Vec2i direction) const;

    Appearance appearance = Appearance::None;

    /// What it stands for now; a rebuild may change it.
    Data::Block::Type type = Data::Block::Type::Platform;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

    void ApplyShadow();
    void ReleaseDecoration();
    const List<Ref<SceneObject>>* EdgesOn(Vec2i direction) const;

    List<Ref<SceneObject>> m_AttachedObjPrefabs;
    Ref<SceneObject> m_AttachedObjRoot;
    List<Ref<SceneObject>> m_TopEdgeObjects, m_BotEdgeObjects, m_LeftEdgeObjects, m_RightEdgeObjects;
    Ref<SceneObject> m_CurrentAttachedObj;
};

}  // namespace BW::GamePlay
