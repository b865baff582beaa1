#pragma once

#include "engine/scene/Scenes.h"
#include "ui/popups/MessagePopup.h"

namespace Orvik::Components {
class ImageWithTextTMP;
}

namespace BW::UI {

class PopupLoading;

/// The overlay above every screen: the developers' frame-rate label, the hidden way into the debug console, a queue
/// of messages, a loading popup and a busy indicator.
class SystemPanel final : public PanelController {
public:
    static void Describe(Fields<SystemPanel>& fields);

    /// None when the scene has none.
    static Ref<SystemPanel> Instance();

    /// Shows it once those before it are closed. One that is queued already is ignored.
    void ShowMessagePopup(Shared<MessagePopup::Message> message);
    void LoadScene(const std::string& sceneName);

    /// With a time-out above 0 the indicator hides by itself, after that much game time.
    void Processing(bool busy, float timeout = 0);

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(IEShowFrameRate()); }
    void OnStart() override;
    void OnUpdate() override;

    Routine IEShowFrameRate();
    Routine IECloseOnceShown(Ref<PanelController> popup);
    void OnHiddenTap(int button);

    /// The hidden button, 0 or 1, whose corner holds the pixel; -1 for neither.
    int HiddenButtonAt(Vec2 pixel) const;
    void ShowFirstMessage();
    void OnMessageHidden();

    Ref<MessagePopup> mMessagePopup;
    Ref<PopupLoading> mLoadingPopup;
    Ref<ImageWithTextTMP> m_IwtFPS;
    /// They have no graphic, so that a tap on them also reaches the control below; the panel watches their corners.
    Ref<Button> m_BtnTrigger1;
    Ref<Button> m_BtnTrigger2;
    Ref<SceneObject> m_Processing;

    /// The taps that unlock the console: so many on the first button, then on the second, and so on in turn.
    List<int> m_Triggers;
    int m_TriggerIndex = 0;

    /// Taps so far in the present step.
    int m_TriggersVal = 0;

    /// The fingers that came down on a hidden button, and which one.
    OrderedMap<int, int> m_HiddenPresses;

    /// The first is on screen.
    List<Shared<MessagePopup::Message>> m_MessageQueue;
    Shared<SceneOperation> m_SceneLoadOperator;
};

}  // namespace BW::UI
