#pragma once

#include "data/talents/TalentSelectionData.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace BW {
class AnimationEventsListener;
}

namespace BW::UI {

class ScreenTalent;
class TalentModView;

/// One row of the talent column: a cell for each stat. A row opens when the row before it takes its first point,
/// at the moment that row's unlock animation sends its event.
class TalentSelectionView final : public Component {
public:
    static void Describe(Fields<TalentSelectionView>& fields);

    /// Raised with a row's `level` when that row's unlock animation reaches its event. One signal for all rows.
    static Event<int>& OnAppointed();

    void Init(Ref<TalentSelectionData> pData, bool pFinal);
    void Refresh() { Init(m_Data, m_Final); }

    Ref<TalentSelectionData> Data() const { return m_Data; }
    Ref<CanvasGroup> CanvasGroup() const { return m_CanvasGroup; }
    /// The page whose info widget the cells open.
    Ref<ScreenTalent> screen;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSelected(TalentModView& cell);
    void AddPoint(int index);
    void OnAnimationEvent(const std::string& text);
    void OnRowAppointed(int level);
    Routine IEUnlockNow();
    void PlayUnlockNow();

    Ref<Engine::CanvasGroup> m_CanvasGroup;
    Ref<Label> m_TxtLevel;
    /// Item 0 is the template.
    List<Ref<TalentModView>> m_ModViews;
    Ref<SceneObject> m_Selections;
    /// Triggers "lock", "unlock" and "unlock_now".
    Ref<Animator> m_Animator;
    Ref<AnimationEventsListener> m_AnimEventListener;
    Ref<Image> m_ImgBar;
    /// Hidden on the last row.
    Ref<SceneObject> m_Bar2;

    Ref<TalentSelectionData> m_Data;
    /// The row holds at least one point.
    bool m_Appointed = false;
    bool m_Final = false;
};

}  // namespace BW::UI
