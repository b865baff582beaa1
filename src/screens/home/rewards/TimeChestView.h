#pragma once

#include "data/economy/TimeGiftData.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

/// One slot of the time-chest queue: the chest with its countdown, or a faint empty place.
class TimeChestView final : public Component {
public:
    static void Describe(Fields<TimeChestView>& fields);

    /// None for an empty slot.
    void Init(Shared<TimeGiftData> pData);
    void BtnSelect_Pressed();
    Shared<TimeGiftData> Data() const { return m_Data; }

private:
    void OnStart() override;
    void OnEnable() override;
    Routine IECountdown();
    void ShowState();

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Image> m_ImgIcon;
    /// The icons of order-1 and order-2 chests.
    Asset<Sprite> m_SptChest1;
    Asset<Sprite> m_SptChest2;
    Ref<Label> m_TxtCountdown;
    Ref<JustButton> m_BtnSelect;

    Shared<TimeGiftData> m_Data;
};

}  // namespace BW::UI
