/*
 * Turns a stat's value, ceiling and next value into three fills and animates them together. The
 * setters and Set store raw numbers, Refill divides them by the full scale, FillBar maps the
 * shares onto the bar, and FillBarWithTween runs the animation. Each step of it draws the fills
 * and records them in m_Fills, where the next animation picks up.
 */
#include "ui/views/equipment/UpgradeProgressBar.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/math/MathHelper.h"

namespace BW::UI {

REGISTER_COMPONENT(UpgradeProgressBar);

namespace {

constexpr float kFillTime = 0.333f;

}  // namespace

void UpgradeProgressBar::Describe(Fields<UpgradeProgressBar>& fields) {
    using Self = UpgradeProgressBar;
    fields.Add("imgBackground", &Self::imgBackground);
    fields.Add("imgProgressValueCur", &Self::imgProgressValueCur);
    fields.Add("imgProgressValueNext", &Self::imgProgressValueNext);
    fields.Add("imgProgressValueCeil", &Self::imgProgressValueCeil);
    fields.Add("txtValue", &Self::txtValue);
    fields.Add("fillByBarWidth", &Self::fillByBarWidth);
    fields.Add("fillByBarWidthDirection", &Self::fillByBarWidthDirection);
    fields.Add("minFillRatio", &Self::minFillRatio);
    fields.Add("maxFillRatio", &Self::maxFillRatio);
    fields.Add("m_WidthOffset", &Self::m_WidthOffset);
}

void UpgradeProgressBar::Change(float& field, float value) {
    // Setting an unchanged value does not restart the animation.
    if (std::exchange(field, value) != value) Refill();
}

void UpgradeProgressBar::Set(float full, float value, float ceilValue, float nextValue) {
    m_Max = full;
    m_Value = value;
    m_CeilValue = ceilValue;
    m_NextValue = nextValue;
    // Storing all four numbers first costs one animation, where separate setters could start four.
    Refill();
}

void UpgradeProgressBar::Refill() {
    // A full scale of 0 or less would make the division meaningless, so the bar is emptied
    // instead.
    m_Max > 0 ? FillBar(m_Value / m_Max, m_CeilValue / m_Max, m_NextValue / m_Max) : FillBar(0, 0, 0);
}

Vec2 UpgradeProgressBar::BarSize() const {
    return imgBackground->Rect().Size() - Vec2(m_WidthOffset, 0);
}

void UpgradeProgressBar::Active(bool active) {
    for (const Ref<Image>& image : {imgBackground, imgProgressValueCur, imgProgressValueNext, imgProgressValueCeil}) {
        image->Owner().SetActive(active);
    }
}

void UpgradeProgressBar::FillBar(float value, float ceilValue, float nextValue) {
    const auto fill = [this](float ratio) {
        // Shares are capped at 1 but not held above 0. With fills from 0.1 to 0.9, a share of 0.25
        // gives 0.3, and a share of 1.2 gives 0.9.
        return Math::LerpUnclamped(minFillRatio, maxFillRatio, std::min(ratio, 1.0f));
    };
    FillBarWithTween(fill(value), fill(ceilValue), fill(nextValue));
}

void UpgradeProgressBar::FillBarWithTween(float value, float ceilValue, float nextValue) {
    const auto show = [this, withCeiling = value != ceilValue](const Vec3& fills) {
        tweening = true;
        ShowFills(fills);
        ShowText(fills[0] * m_Max, withCeiling);
    };
    // The running animation is stopped first, so that two do not write the same images. The new
    // one starts from the fills last shown, or from the empty fill the first time.
    m_Filling.Kill();
    m_Filling =
        Tweens::Value(this, m_Fills.value_or(Vec3(minFillRatio)), {value, ceilValue, nextValue}, kFillTime, show)
            .OnComplete([this] {
                tweening = false;
                // The running number is derived from the fill, so the true value is written at the
                // end. With 120 on a scale of 100 and the default ratios, it climbs to 100 and
                // then reads 120.
                ShowText(m_Value, m_Value != m_CeilValue);
            });
}

void UpgradeProgressBar::ShowFills(const Vec3& fills) {
    // This order must match the vector built in FillBarWithTween: value, ceiling, next value.
    const Ref<Image> images[] = {imgProgressValueCur, imgProgressValueCeil, imgProgressValueNext};
    for (int i = 0; i < 3; ++i) {
        fillByBarWidth ? images[i]->Rect().SetSize(kAxisX, fills[i] * BarSize().x) : images[i]->SetFillAmount(fills[i]);
    }
    m_Fills = fills;
}

void UpgradeProgressBar::ShowText(float value, bool withCeiling) {
    txtValue->SetText(
        Format(withCeiling ? "{0}/{1}" : "{0}", MathHelper::Round(value, 1), MathHelper::Round(m_CeilValue, 1)));
}

}  // namespace BW::UI
