#pragma once

#include "data/equipment/EquipmentItemData.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class UIRarityVariant;

/// One piece of equipment as a tile that can be selected.
class EquipmentSlot : public Component {
public:
    static void Describe(Fields<EquipmentSlot>& fields);

    const Shared<EquipmentItemData>& Data() const { return m_Data; }
    Ref<SceneObject> Buzzed() const { return m_Buzzed; }

    /// The item may be absent.
    virtual void Init(Shared<EquipmentItemData> item, Action<EquipmentSlot&> onSelected);
    void Refresh();

    /// These undim and dim the tile. Neither hides it.
    void Show() { Dim(false); }
    void Hide() { Dim(true); }

    virtual void BtnSelect_Pressed();

protected:
    void OnValidate() override;
    void OnStart() override;

    IDs::EquipmentSlot m_Slot{};

private:
    void Dim(bool dim);

    Ref<UIRarityVariant> m_RarityVariant;
    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtDetail;
    Ref<JustButton> m_BtnSelect;
    Ref<SceneObject> m_EquippedMark;
    Vec2 m_MaxBgSize;

    /// The notification mark, which the screen switches.
    Ref<SceneObject> m_Buzzed;

    Shared<EquipmentItemData> m_Data;
    Action<EquipmentSlot&> m_OnSelected;
    bool m_Hide = false;
};

}  // namespace BW::UI
