#pragma once

#include "ui/panels/PanelController.h"

namespace Engine {
class Animator;
}

namespace BW {

/// A panel that fades in and out through its animator's triggers "FadeIn" and "FadeOut", also while the game is
/// paused. The base of most screens and popups.
class TesselonPanel : public PanelController {
public:
    static void Describe(Fields<TesselonPanel>& fields);

protected:
    void OnValidate() override;
    void OnCreate() override;
    Routine IE_ShowFX() override { return IEFade("FadeIn", 0); }
    Routine IE_HideFX() override { return IEFade("FadeOut", minHideFXLength); }

    Ref<Animator> m_TransitionAnimator;

    /// The least number of seconds that hiding takes.
    float minHideFXLength = 0;

private:
    Routine IEFade(std::string_view trigger, float leastSeconds);
};

}  // namespace BW
