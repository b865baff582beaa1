#pragma once

#include "framework/Namespaces.h"

// Small components that fit rectangles to the screen. Each acts when it starts or is enabled, never every frame.

namespace Engine {
class CanvasScaler;
class GridLayout;
class RectTransform;
}  // namespace Engine

namespace Orvik::Components {

/// Picks the canvas's scaling mode by the screen's proportions.
class ResolutionFixer final : public Component {
public:
    static void Describe(Fields<ResolutionFixer>& fields);

    void Fix();

    Ref<CanvasScaler> canvasScaler;
    int screenWithStandard = 1920;
    int screenHeightStandard = 1080;

private:
    void OnEnable() override { Fix(); }
};

/// Keeps a grid's cells within a share of its own size. The limits are in percent.
class UIGridScaler final : public Component {
public:
    static void Describe(Fields<UIGridScaler>& fields);

    void Validate();

    bool autoScaleWidth = false;
    float cellMinWidth = 0;
    float cellMaxWidth = 0;
    bool autoScaleHeight = false;
    float cellMinHeight = 0;
    float cellMaxHeight = 0;

private:
    void OnEnable() override { Validate(); }

    Ref<GridLayout> mGridLayoutGroup;
};

}  // namespace Orvik::Components

namespace BW {

/// Stretches its rectangle up over the unsafe band at the top of the screen.
class IgnoreScreenSafe final : public Component {
    void OnStart() override;
};

/// Rescales a set of rectangles from their recorded sizes.
class UISizeScaler final : public Component {
public:
    static void Describe(Fields<UISizeScaler>& fields);

    void Scale();

    /// Records the present sizes as scale 1.
    void SetOriginalSizes();

private:
    void OnValidate() override;

    float m_Scale = 1;
    List<Ref<RectTransform>> m_RectsRelated;
    List<Vec2> m_RectsRelatedSize;
};

}  // namespace BW
