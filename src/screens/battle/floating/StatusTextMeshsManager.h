#pragma once

#include "engine/canvas/graphics/TextBatch.h"
#include "framework/pools/CustomPool.h"

namespace BW::UI {

class StatusTextMesh;

/// Damage numbers and short words over characters, from three pools. Texts that follow each other closely stack
/// upwards, so that they stay readable. One batch draws them all, and plays their animations in one pass.
class StatusTextMeshsManager final : public Component {
public:
    static void Describe(Fields<StatusTextMeshsManager>& fields);

    /// Finds the scene's manager when none has registered yet.
    static Ref<StatusTextMeshsManager> Instance();

    /// `type` is a StatusTextType; others show nothing.
    void ShowText(int type, Ref<SceneObject> target, std::string_view text);

    /// Back to the pool of that group, under the manager; any other group leaves it where it is.
    void Release(StatusTextMesh& textMesh, int group);

    /// How high the next text stacks, in world units.
    float NextOffset() const;

    /// Texts shown since the stacking last started from the bottom.
    int Stacked() const { return m_SortingOrder; }

    // For the texts: their animations in the batch.
    TextBatch::Id Play(const Ref<Label>& look, std::string_view text, const Mat4& place, const Asset<Clip>& clip,
                       Ref<Component> listener, int layer);
    void Stop(TextBatch::Id text);
    bool IsPlaying(TextBatch::Id text) const { return m_Batch && m_Batch->Contains(text); }
    std::string_view TextOf(TextBatch::Id text) const { return m_Batch ? m_Batch->TextOf(text) : std::string_view(); }

    /// The main camera's object, which the texts face as they start: found once, for all of them.
    Ref<SceneObject> CameraTransform();

private:
    void OnCreate() override;
    void OnUpdate() override;

    CustomPool<StatusTextMesh>* PoolOf(int group) const;

    Ref<StatusTextMesh> m_DmgDefault;
    Ref<StatusTextMesh> m_DmgCrit;
    Ref<StatusTextMesh> m_Misc;

    Shared<CustomPool<StatusTextMesh>> m_PoolTextDefault;
    Shared<CustomPool<StatusTextMesh>> m_PoolTextCrit;
    Shared<CustomPool<StatusTextMesh>> m_PoolTextMisc;

    Ref<TextBatch> m_Batch;
    Ref<SceneObject> m_CameraTransform;
    /// While the batch sends the end events of a frame, released texts wait here to go back to their pools together,
    /// as thousands may be out at once. Each brings the mark of its place, which its end reads with the text anyway, so
    /// that its pool need not look it up.
    bool m_Releasing = false;
    List<CustomPool<StatusTextMesh>::Marked> m_Released[3];

    /// Seconds of game time until the stacking starts again from the bottom.
    float m_ResetOrderTime = 0;
    /// Texts shown since the last reset.
    int m_SortingOrder = 0;
};

}  // namespace BW::UI
