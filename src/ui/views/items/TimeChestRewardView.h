#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace BW::UI {

/// An icon with the range of amounts that a chest may hold.
class TimeChestRewardView final : public Component {
public:
    static void Describe(Fields<TimeChestRewardView>& fields);

    void Init(Asset<Sprite> icon, int min, int max);

private:
    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtValue;
};

}  // namespace BW::UI
