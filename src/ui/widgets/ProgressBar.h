#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {

/// A bar with an optional text ("3/10", "30%" or a countdown) and rank. It does not clamp its value.
class ProgressBar : public Component {
public:
    static void Describe(Fields<ProgressBar>& fields);

    /// After the fill ratios have been applied.
    virtual float FillAmount() const { return mFill; }
    virtual void SetFillAmount(float amount);

    // All three are -1 until they are set.
    virtual float Value() const { return mValue; }
    virtual void SetValue(float value);
    virtual float Max() const { return mMax; }
    virtual void SetMax(float max);
    virtual int Rank() const { return mRank; }
    virtual void SetRank(int rank);

    virtual void Active(bool active);

    /// The size of a full bar.
    Vec2 BarSize() const;

    Ref<Image> imgBackground;
    Ref<Image> imgProgressValue;
    Ref<Label> txtProgessValue;
    Ref<Label> txtRank;

    /// Fills by resizing the value image instead of by its fill amount.
    bool fillByBarWidth = false;

    /// Any fill above 0 shows as at least the first; a full bar shows as the second.
    float minFillRatio = 0;
    float maxFillRatio = 1;
    bool isTimeCountdown = false;
    bool isPercent = false;

protected:
    virtual void FillBar(float fill);
    virtual void SetProgressDisplay();
    virtual void SetRankDisplay();

private:
    float mFill = 0;

    /// How much narrower than its background a full bar is.
    float mWidthOffset = 0;
    float mValue = -1;
    float mMax = -1;
    int mRank = -1;
};

}  // namespace Orvik::Components
