#pragma once

#include "engine/animation/Tween.h"
#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace BW::UI {

/// One stat of an item against a full scale, as three overlaid fills: its value, its value after the next upgrade,
/// and the most that it can reach. Changes are animated.
class UpgradeProgressBar final : public Component {
public:
    enum class FillDirection { Left, Right };

    static void Describe(Fields<UpgradeProgressBar>& fields);

    float Value() const { return m_Value; }
    float NextValue() const { return m_NextValue; }
    float CeilValue() const { return m_CeilValue; }
    float Full() const { return m_Max; }
    void SetValue(float value) { Change(m_Value, value); }
    void SetNextValue(float value) { Change(m_NextValue, value); }
    void SetCeilValue(float value) { Change(m_CeilValue, value); }
    void SetFull(float value) { Change(m_Max, value); }
    void Set(float full, float value, float ceilValue, float nextValue);

    Vec2 BarSize() const;
    void Active(bool active);

    /// The first takes shares of the full scale, the second shares of the bar.
    void FillBar(float value, float ceilValue, float nextValue);
    void FillBarWithTween(float value, float ceilValue, float nextValue);

    Ref<Image> imgBackground;
    Ref<Image> imgProgressValueCur;
    Ref<Image> imgProgressValueNext;
    Ref<Image> imgProgressValueCeil;
    Ref<Label> txtValue;
    bool tweening = false;

    /// Fills by resizing the images instead of by their fill amounts.
    bool fillByBarWidth = false;
    FillDirection fillByBarWidthDirection = FillDirection::Left;

    /// The fills that stand for 0 and for the full scale.
    float minFillRatio = 0;
    float maxFillRatio = 1;

private:
    void Change(float& field, float value);
    void Refill();
    void ShowFills(const Vec3& fills);
    void ShowText(float value, bool withCeiling);

    float m_WidthOffset = 0;
    float m_Value = 0;
    float m_NextValue = 0;
    float m_CeilValue = 0;
    float m_Max = 0;

    /// Of the value, the ceiling and the next value, as last shown.
    std::optional<Vec3> m_Fills;
    Tween m_Filling;
};

}  // namespace BW::UI
