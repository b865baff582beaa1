#pragma once

#include "framework/pools/CustomPool.h"

namespace BW::UI {

class StatusTextMesh;

/// Damage numbers and short words over characters, from three pools. Texts that follow each other closely stack
/// upwards, so that they stay readable.
class StatusTextMeshsManager final : public Component {
public:
    static void Describe(Fields<StatusTextMeshsManager>& fields);

    /// Finds the scene's manager when none has registered yet.
    static Ref<StatusTextMeshsManager> Instance();

    /// `type` is a StatusTextType; others show nothing.
    void ShowText(int type, Ref<SceneObject> target, const std::string& text);

    /// Back to the pool of that group, under the manager; any other group leaves it where it is.
    void Release(StatusTextMesh& textMesh, int group);

    /// How high the next text stacks, in world units.
    float NextOffset() const;

    /// Texts shown since the stacking last started from the bottom.
    int Stacked() const { return m_SortingOrder; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<StatusTextMesh> m_DmgDefault;
    Ref<StatusTextMesh> m_DmgCrit;
    Ref<StatusTextMesh> m_Misc;

    Shared<CustomPool<StatusTextMesh>> m_PoolTextDefault;
    Shared<CustomPool<StatusTextMesh>> m_PoolTextCrit;
    Shared<CustomPool<StatusTextMesh>> m_PoolTextMisc;

    /// Seconds of game time until the stacking starts again from the bottom.
    float m_ResetOrderTime = 0;
    /// Texts shown since the last reset.
    int m_SortingOrder = 0;
};

}  // namespace BW::UI
