#pragma once

#include "data/equipment/WeaponPerkDefinition.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

/// One of a weapon's perks, or an empty place for one.
class PerkView final : public Component {
public:
    static void Describe(Fields<PerkView>& fields);

    void Init(const Shared<WeaponPerkDefinition>& perk, Action<PerkView&> onSelect);
    void BtnSelect_Pressed() { m_OnSelect(*this); }

private:
    void OnStart() override;

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<JustButton> m_BtnSelect;
    Ref<Image> m_ImgBackground;
    Ref<Image> m_ImgIcon;
    Ref<Image> m_ImgIconLock;
    Action<PerkView&> m_OnSelect;
};

}  // namespace BW::UI
