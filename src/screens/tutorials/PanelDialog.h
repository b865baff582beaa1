#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace BW {

/// What a lesson says, in a bubble at the top, the middle or the bottom of the screen. It takes no touches.
class PanelDialog final : public TesselonPanel {
public:
    enum class Spot { Top, Mid, Bot };

    static void Describe(Fields<PanelDialog>& fields);

    using TesselonPanel::Init;
    void Init(std::string dialog, Spot spot);

    Spot CurSpot() const { return m_CurSpot; }

    /// Shows that a tap goes on.
    void ShowTapHint(bool shown);

private:
    void OnUpdate() override;

    /// Moves the bubble to its spot.
    void Place();
    Ref<RectTransform> Anchor(Spot spot) const;

    Ref<RectTransform> m_Main;
    Ref<Label> m_TxtDialog;
    Ref<RectTransform> m_TopSpot;
    /// The top spot while the battle's display shows, whose top row stays in sight. Optional.
    Ref<RectTransform> m_DisplayTopSpot;
    Ref<RectTransform> m_MidSpot;
    Ref<RectTransform> m_BotSpot;
    Ref<SceneObject> m_TapHint;
    Spot m_CurSpot = Spot::Top;
};

}  // namespace BW
