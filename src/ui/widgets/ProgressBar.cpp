/*
 * Turns a value, a maximum and a rank into a fill and two texts. SetValue, SetMax and SetRank
 * store the new number and redraw only when it differs from the old one. The fill depends on both
 * value and maximum, so the two may be set in either order.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/time/TimeHelper.h"

namespace Orvik::Components {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Add("imgBackground", &ProgressBar::imgBackground);
    fields.Add("imgProgressValue", &ProgressBar::imgProgressValue);
    fields.Add("txtProgessValue", &ProgressBar::txtProgessValue);
    fields.Add("txtRank", &ProgressBar::txtRank);
    fields.Add("fillByBarWidth", &ProgressBar::fillByBarWidth);
    fields.Add("minFillRatio", &ProgressBar::minFillRatio);
    fields.Add("maxFillRatio", &ProgressBar::maxFillRatio);
    fields.Add("isTimeCountdown", &ProgressBar::isTimeCountdown);
    fields.Add("isPercent", &ProgressBar::isPercent);
    fields.Add("mWidthOffset", &ProgressBar::mWidthOffset);
}

// With ratios of 0.1 and 0.9, an amount of 1 gives 0.9, 0.05 gives 0.045 and is raised to 0.1, and
// 0 stays 0. FillBar needs imgProgressValue, and imgBackground as well when it fills by width.
void ProgressBar::SetFillAmount(float amount) {
    mFill = amount * maxFillRatio;
    if (mFill > 0 && mFill < minFillRatio) mFill = minFillRatio;
    FillBar(mFill);
}

void ProgressBar::SetValue(float value) {
    if (std::exchange(mValue, value) == value) return;
    // Without a positive maximum there is nothing to divide by, so the fill stays as it was until
    // SetMax works it out from the stored value.
    if (mMax > 0) SetFillAmount(mValue / mMax);
    SetProgressDisplay();
}

void ProgressBar::SetMax(float max) {
    if (std::exchange(mMax, max) == max) return;
    SetFillAmount(mMax > 0 ? mValue / mMax : 0);
    SetProgressDisplay();
}

void ProgressBar::SetRank(int rank) {
    if (std::exchange(mRank, rank) != rank) SetRankDisplay();
}

void ProgressBar::Active(bool active) {
    // This switches the objects that own the parts, whereas the display methods enable only the
    // label itself. Parts that were not assigned are skipped.
    for (const Ref<Component> part : List<Ref<Component>>{imgBackground, imgProgressValue, txtProgessValue, txtRank}) {
        if (part) part->Owner().SetActive(active);
    }
}

Vec2 ProgressBar::BarSize() const {
    return imgBackground->Rect().Size() - Vec2(mWidthOffset, 0);
}

void ProgressBar::FillBar(float fill) {
    if (fillByBarWidth) {
        imgProgressValue->Rect().SetSize(kAxisX, BarSize().x * fill);
    } else {
        imgProgressValue->SetFillAmount(fill);
    }
}

void ProgressBar::SetProgressDisplay() {
    if (!txtProgessValue) return;
    txtProgessValue->SetEnabled(mMax >= 0);
    // Percent wins when both flags are set. 3 of 10 gives 30%, and a countdown at 30 of 90 formats
    // the 60 that are left. At a maximum of 0 both keep the old text.
    if (isPercent) {
        if (mMax > 0) txtProgessValue->SetText(Format("{0}%", Math::RoundToInt(mValue / mMax * 100)));
    } else if (isTimeCountdown) {
        if (mMax > 0) txtProgessValue->SetText(TimeHelper::FormatHHMMss(mMax - mValue));
    } else if (mMax >= 0) {
        txtProgessValue->SetText(Format("{0}/{1}", mValue, mMax));
    }
}

void ProgressBar::SetRankDisplay() {
    if (!txtRank) return;
    txtRank->SetEnabled(mRank >= 0);
    txtRank->SetText(ToText(mRank));
}

}  // namespace Orvik::Components
