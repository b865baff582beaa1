#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
}

namespace BW::UI {

/// A ring in the world that fills while something is being picked up.
class ItemStatusHud final : public Component {
public:
    static void Describe(Fields<ItemStatusHud>& fields);

    float FillAmount() const;
    void SetFillAmount(float amount);

private:
    void OnLateUpdate() override;

    Ref<Image> mImgPickUpProgress;
};

}  // namespace BW::UI
