#pragma once

#include "data/talents/TalentSelectionData.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace BW::UI {

/// One node of the talent tree.
class TalentModView final : public Component {
public:
    static void Describe(Fields<TalentModView>& fields);

    const TalentMod& Data() const { return m_TalentMod; }

    void Init(TalentMod node, bool unlocked, Action<TalentModView&> onSelected);
    void BtnSelect_Pressed() { m_OnSelected(*this); }
    void PlayHighlighVFX() {}

private:
    void OnValidate() override;
    void OnStart() override;

    Ref<Image> m_ImgBackground;
    Ref<Image> m_ImgIcon;
    Ref<Image> m_ImgLock;
    Ref<Label> m_TxtLevel;
    Ref<Button> m_BtnSelect;

    /// Shown, with the active background, once a point is spent on it.
    Ref<Image> m_ImgSelected;
    Asset<Sprite> m_SptActiveBg;
    Asset<Sprite> m_SptInactiveBg;

    TalentMod m_TalentMod;
    Action<TalentModView&> m_OnSelected;
};

}  // namespace BW::UI
