/*
 * Passes a fill amount between callers and the ring image, which itself holds the progress, and
 * turns the object to the main camera late in the frame.
 */
#include "screens/battle/heads/ItemStatusHud.h"

#include "characters/hud/HeroHeadHud.h"
#include "engine/canvas/graphics/Image.h"

namespace BW::UI {

REGISTER_COMPONENT(ItemStatusHud);

void ItemStatusHud::Describe(Fields<ItemStatusHud>& fields) {
    fields.Add("mImgPickUpProgress", &ItemStatusHud::mImgPickUpProgress);
}

float ItemStatusHud::FillAmount() const {
    return mImgPickUpProgress->FillAmount();
}

void ItemStatusHud::SetFillAmount(float amount) {
    mImgPickUpProgress->SetFillAmount(amount);
}

void ItemStatusHud::OnLateUpdate() {
    GamePlay::FaceMainCamera(Owner());
}

}  // namespace BW::UI
