#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {
class ProgressBar;
}

namespace BW::Data {
class TaskData;
}

namespace BW::UI {

/// A banner that slides in for a few seconds when a task can be claimed, with a way to the Tasks page.
class TaskNotificationWidget final : public Component {
public:
    static void Describe(Fields<TaskNotificationWidget>& fields);

    void Show(Ref<TaskData> pData);
    /// Starts its seconds again; enters only when it was not already showing.
    void Show();
    /// At the end of the hide animation.
    void OnHide();
    void BtnGo_Pressed();

    float Duration() const { return m_Duration; }

private:
    void OnStart() override;
    void OnUpdate() override;
    /// A banner taken away in mid-count enters again when it next shows.
    void OnDisable() override { m_Duration = 0; }
    static bool OverAWindow();
    /// Shows the way to the Tasks page, or only tells and lets every tap through.
    void Offer(bool way);
    /// When it takes none, they reach what lies below.
    void TakeTouches(bool take);

    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtDifficult;
    Ref<Label> m_TxtDescription;
    Ref<ProgressBar> m_ProgressBar;
    Ref<Animator> m_Animator;
    Ref<Button> m_BtnGo;
    Asset<Sprite> m_SptCompleted;
    Asset<Sprite> m_SptInCompleted;

    /// Seconds of game time before it hides; 0 or less while it is not counting.
    float m_Duration = 0;
    /// How long a banner stays.
    float m_ShowSeconds = 3;
    /// What the last Offer gave: a window opening or closing while it shows changes it.
    bool m_Offers = true;
};

}  // namespace BW::UI
