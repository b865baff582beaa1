/*
 * Adapts interface elements to the screen or to their parent's size. ResolutionFixer chooses how
 * the canvas scales, UIGridScaler limits grid cells, IgnoreScreenSafe stretches a rectangle over
 * the unsafe height, and UISizeScaler resizes a group from recorded sizes. They work independently
 * of each other.
 */
#include "ui/layout/ScreenFitters.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"

namespace Orvik::Components {

REGISTER_COMPONENT(ResolutionFixer);
REGISTER_COMPONENT(UIGridScaler);

void ResolutionFixer::Describe(Fields<ResolutionFixer>& fields) {
    fields.Add("canvasScaler", &ResolutionFixer::canvasScaler);
    fields.Add("screenWithStandard", &ResolutionFixer::screenWithStandard);
    fields.Add("screenHeightStandard", &ResolutionFixer::screenHeightStandard);
}

void ResolutionFixer::Fix() {
    const float standard = static_cast<float>(screenWithStandard) / static_cast<float>(screenHeightStandard);
    // A standard of 1080 by 1920 is 0.5625, so an aspect of 0.46 takes Shrink and 0.75 takes
    // Expand.
    canvasScaler->SetMatch(Screen::Aspect() <= standard ? ScreenMatch::Shrink : ScreenMatch::Expand);
    Log::Info(Format("Resolution: {0}/{1}", Screen::Aspect(), standard));
}

void UIGridScaler::Describe(Fields<UIGridScaler>& fields) {
    fields.Add("mGridLayoutGroup", &UIGridScaler::mGridLayoutGroup);
    fields.Add("autoScaleWidth", &UIGridScaler::autoScaleWidth);
    fields.Add("cellMinWidth", &UIGridScaler::cellMinWidth);
    fields.Add("cellMaxWidth", &UIGridScaler::cellMaxWidth);
    fields.Add("autoScaleHeight", &UIGridScaler::autoScaleHeight);
    fields.Add("cellMinHeight", &UIGridScaler::cellMinHeight);
    fields.Add("cellMaxHeight", &UIGridScaler::cellMaxHeight);
}

void UIGridScaler::Validate() {
    if (!mGridLayoutGroup) mGridLayoutGroup = GetComponent<GridLayout>();
    const auto within = [](float cell, float whole, float minPercent, float maxPercent) {
        // With a whole of 1000 and limits of 10 and 30 percent, a cell of 400 becomes 300 and one
        // of 50 becomes 100. If the limits cross, the minimum wins.
        return std::max(std::min(cell, whole * maxPercent / 100), whole * minPercent / 100);
    };
    const Vec2 size = GetComponent<RectTransform>()->Size();
    // Starts from the size the last pass left, so a cell once cut down does not grow back with its
    // parent unless the minimum calls for it.
    Vec2 cell = mGridLayoutGroup->CellSize();
    if (autoScaleWidth) cell.x = within(cell.x, size.x, cellMinWidth, cellMaxWidth);
    if (autoScaleHeight) cell.y = within(cell.y, size.y, cellMinHeight, cellMaxHeight);
    mGridLayoutGroup->SetCellSize(cell);
}

}  // namespace Orvik::Components

namespace BW {

REGISTER_COMPONENT(IgnoreScreenSafe);
REGISTER_COMPONENT(UISizeScaler);

void IgnoreScreenSafe::OnStart() {
    const float unsafe = static_cast<float>(Screen::Height()) - Screen::SafeArea().Size().y;
    if (unsafe <= 0) return;
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // For 100 unsafe pixels the rectangle moves by 50 and grows by 100. Both add to the present
    // values, so this must run just once.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, unsafe / 2));
    rect->SetSizeDelta(rect->SizeDelta() + Vec2(0, unsafe));
}

void UISizeScaler::Describe(Fields<UISizeScaler>& fields) {
    fields.Add("m_Scale", &UISizeScaler::m_Scale);
    fields.Add("m_RectsRelated", &UISizeScaler::m_RectsRelated);
    fields.Add("m_RectsRelatedSize", &UISizeScaler::m_RectsRelatedSize);
}

void UISizeScaler::OnValidate() {
    if (m_RectsRelated.empty()) {
        for (const Ref<SceneObject>& child : Owner().Children())
            m_RectsRelated.Append(child->GetComponents<RectTransform>());
    }
    // Sizes are recorded just when there are none, since later ones are already scaled.
    // SetOriginalSizes resets m_Scale to 1, so the chosen scale is kept aside and put back.
    if (m_RectsRelatedSize.empty()) {
        const float scale = m_Scale;
        SetOriginalSizes();
        m_Scale = scale;
    }
    Scale();
}

void UISizeScaler::Scale() {
    for (int i = 0; i < m_RectsRelated.Count(); ++i) {
        // Rectangles and sizes match by index, so a change to the first list needs its sizes taken
        // again.
        if (m_RectsRelated[i]) m_RectsRelated[i]->SetSizeDelta(m_RectsRelatedSize[i] * m_Scale);
    }
}

void UISizeScaler::SetOriginalSizes() {
    m_RectsRelatedSize.clear();
    // A missing rectangle still gets an entry, which keeps the indexes in step.
    for (const Ref<RectTransform>& rect : m_RectsRelated)
        m_RectsRelatedSize.push_back(rect ? rect->SizeDelta() : Vec2());
    // The present sizes become the new base: a width of 300, reached from 200 at scale 1.5, now
    // counts as 300 at scale 1.
    m_Scale = 1;
}

}  // namespace BW
