/*
 * Fits a list of rectangles to the part of the screen that notches and system bars leave free,
 * less a strip for a banner. CheckSafeArea2 does it with anchors, as fractions of the canvas, and
 * CheckSafeArea with offsets. The strip is one value shared by the instances, and a change to it
 * makes those found in the scenes repeat their fit for a short time.
 */
#include "ui/layout/ScreenSafeArea.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

namespace Orvik::Components {

REGISTER_COMPONENT(ScreenSafeArea);

namespace {

/// Seconds for which the fit is repeated while a banner comes or goes.
constexpr float kRefitTime = 0.5f;

}  // namespace

void ScreenSafeArea::Describe(Fields<ScreenSafeArea>& fields) {
    fields.Add("canvas", &ScreenSafeArea::canvas);
    fields.Add("safeRects", &ScreenSafeArea::safeRects);
    fields.Add("fixedTop", &ScreenSafeArea::fixedTop);
    fields.Add("fixedBottom", &ScreenSafeArea::fixedBottom);
}

// Outside the safe area, only the part of the banner that exceeds the unsafe height counts. On a
// screen 2400 high with a safe height of 2280, a banner of 150 gives 30 and one of 100 gives 0.
void ScreenSafeArea::SetTopOffsetForBannerAd(float bannerHeight, bool placeInSafeArea) {
    const float unsafe = static_cast<float>(Screen::Height()) - Screen::SafeArea().Size().y;
    const float offset = placeInSafeArea ? bannerHeight : std::max(bannerHeight - unsafe, 0.0f);
    if (std::exchange(PerRun<Banner>().topOffset, offset) == offset) return;
    for (const Ref<ScreenSafeArea>& area : Scenes::FindAll<ScreenSafeArea>()) area->StartRoutine(area->IERefit());
}

Routine ScreenSafeArea::IERefit() {
    for (float left = kRefitTime; left > 0; co_await NextFrame()) {
        CheckSafeArea2();
        left -= Time::Delta();
    }
}

void ScreenSafeArea::CheckSafeArea2() {
    if (!canvas) canvas = Owner().GetComponentInParent<Canvas>();
    m_CurrentSafeArea = Screen::SafeArea();
    const Vec2 pixels = canvas->PixelSize();
    // With 2400 canvas pixels, a safe area from y 60 to 2280 and an offset of 30, the anchors run
    // from 0.025 to 0.9375. A fixed top ignores the banner too.
    const Vec2 min = fixedBottom ? Vec2(0) : m_CurrentSafeArea.min / pixels;
    const Vec2 max = fixedTop ? Vec2(1) : (m_CurrentSafeArea.max - Vec2(0, TopOffset())) / pixels;
    for (const Ref<RectTransform>& rect : safeRects) rect->SetAnchors(min, max);
}

void ScreenSafeArea::CheckSafeArea() {
    const Box2 safe = Screen::SafeArea();
    const Vec2 top = (Vec2(Screen::Size()) - safe.max) / 2.0f;
    const Vec2 bottom = -safe.min / 2.0f;
    Log::Info(Format("Screen size: (width:{0}, height:{1})", Screen::Width(), Screen::Height()) +
              Format("\nSafe area: {0}", Format("(x:{0}, y:{1}, width:{2}, height:{3})", safe.min.x, safe.min.y,
                                                safe.Size().x, safe.Size().y)) +
              Format("\nOffset Top: (width:{0}, height:{1})", top.x, top.y) +
              Format("\nOffset Bottom: (width:{0}, height:{1})", bottom.x, bottom.y));

    for (const Ref<RectTransform>& rect : safeRects) {
        // `bottom` is negative, so its sign is turned back: a safe area that starts at y 60 gives
        // a lower offset of 30.
        rect->SetOffsets({0, fixedBottom ? 0 : -bottom.y}, {0, fixedTop ? 0 : -top.y});
    }
}

}  // namespace Orvik::Components
