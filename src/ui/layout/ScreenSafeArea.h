#pragma once

#include "engine/math/Bounds.h"
#include "framework/Namespaces.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Orvik::Components {

/// Keeps chosen rectangles clear of the notch, the system bars and the banner advert.
class ScreenSafeArea final : public Component {
public:
    static void Describe(Fields<ScreenSafeArea>& fields);

    /// Pixels taken from the top of the safe area for the banner. It holds across scenes.
    static float TopOffset() { return PerRun<Banner>().topOffset; }
    static void SetTopOffsetForBannerAd(float bannerHeight, bool placeInSafeArea);

    /// Fits the rectangles by their anchors.
    void CheckSafeArea2();

    /// Fits them by their offsets instead.
    void CheckSafeArea();

    Ref<Canvas> canvas;
    List<Ref<RectTransform>> safeRects;

    /// These keep that corner at the edge of the screen.
    bool fixedTop = false;
    bool fixedBottom = false;

private:
    struct Banner {
        float topOffset = 0;
    };

    void OnStart() override { CheckSafeArea2(); }
    Routine IERefit();

    /// As it was at the last fit.
    Box2 m_CurrentSafeArea;
};

}  // namespace Orvik::Components
