/*
 * Paints four groups of graphics, each in its own colour from one set. Validation fills the empty
 * groups by name; Refresh looks up the set chosen in m_ColorSet and passes it to RefreshVariant,
 * which callers can also give a set of their own. Without m_AutoRefresh, creation leaves the
 * colours alone.
 */
#include "ui/styles/UIColorVaraint.h"

#include "data/settings/AssetsCollection.h"
#include "engine/canvas/Graphic.h"
#include "ui/styles/Painting.h"

namespace BW::UI {

REGISTER_COMPONENT(UIColorVaraint);

void UIColorVaraint::Describe(Fields<UIColorVaraint>& fields) {
    fields.Add("m_AutoRefresh", &UIColorVaraint::m_AutoRefresh);
    fields.Add("m_KeepAlpha", &UIColorVaraint::m_KeepAlpha);
    fields.Add("m_ColorSet", &UIColorVaraint::m_ColorSet);
    fields.Add("m_ImgMainLayers", &UIColorVaraint::m_ImgMainLayers);
    fields.Add("m_OutlineLayers", &UIColorVaraint::m_OutlineLayers);
    fields.Add("m_Texts", &UIColorVaraint::m_Texts);
    fields.Add("m_GlowingLayers", &UIColorVaraint::m_GlowingLayers);
}

void UIColorVaraint::OnCreate() {
    if (m_AutoRefresh) Refresh();
}

void UIColorVaraint::Refresh() {
    RefreshVariant(AssetsCollection::Instance().GetColorSet(m_ColorSet));
}

void UIColorVaraint::RefreshVariant(const UIColorSet* colorSet) {
    // With no set, the graphics keep the colours they have.
    if (!colorSet) return;
    PaintAll(m_ImgMainLayers, colorSet->mainLayerColor, m_KeepAlpha);
    PaintAll(m_OutlineLayers, colorSet->outlineColor, m_KeepAlpha);
    PaintAll(m_Texts, colorSet->textColor, m_KeepAlpha);
    PaintAll(m_GlowingLayers, colorSet->glowingColor, m_KeepAlpha);
}

void UIColorVaraint::FindComponents() {
    const auto fill = [this](List<Ref<Graphic>>& layers, std::string_view word) {
        // A list with entries is left as it is. The match is case-sensitive, and a graphic named
        // "MainText" joins two lists; its text colour wins, being painted later.
        if (!layers.empty()) return;
        layers = Owner().GetComponentsInChildren<Graphic>();
        layers.RemoveIf([word](const Ref<Graphic>& graphic) { return graphic->Name().find(word) == word.npos; });
    };
    fill(m_GlowingLayers, "Glow");
    fill(m_ImgMainLayers, "Main");
    fill(m_OutlineLayers, "Outline");
    fill(m_Texts, "Text");
}

}  // namespace BW::UI
