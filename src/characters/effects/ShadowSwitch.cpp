/*
 * Chooses between shadows cast by the renderers and the blob; the setting is read on each call, so
 * callers call again when it changes.
 */
#include "characters/effects/ShadowSwitch.h"

#include "data/settings/GameSettings.h"
#include "engine/render/Drawable.h"

namespace BW::GamePlay {

void ApplyBattleShadow(const List<Ref<Drawable>>& renderers, Ref<SceneObject> blobShadow) {
    const bool real = GameSettings::Graphic().battleShadow.Value();
    for (const Ref<Drawable>& renderer : renderers) {
        if (renderer) renderer->SetCastsShadows(real);
    }
    if (blobShadow) blobShadow->SetActive(!real);
}

}  // namespace BW::GamePlay
