#pragma once

#include "data/settings/UIStyles.h"

namespace Engine {
class Graphic;
}

namespace BW::UI {

/// Paints the layers of a button or a bar with one of the game's colour sets.
class UIColorVaraint final : public Component {
public:
    static void Describe(Fields<UIColorVaraint>& fields);

    void Refresh();
    void RefreshVariant(const UIColorSet* colorSet);

    /// Fills each empty list with the graphics whose names hold "Main", "Outline", "Text" or "Glow".
    void FindComponents();

private:
    void OnValidate() override { FindComponents(); }
    void OnCreate() override;

    bool m_AutoRefresh = false;
    bool m_KeepAlpha = false;
    UIStyleSet m_ColorSet = UIStyleSet::Common;
    List<Ref<Graphic>> m_ImgMainLayers;
    List<Ref<Graphic>> m_OutlineLayers;
    List<Ref<Graphic>> m_Texts;
    List<Ref<Graphic>> m_GlowingLayers;
};

}  // namespace BW::UI
