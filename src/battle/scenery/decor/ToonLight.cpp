/*
 * Publishes the reversed forward axis at each update, with w at 0 for a direction.
 */
#include "battle/scenery/decor/ToonLight.h"

#include "engine/render/gl/Shader.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ToonLight);

void ToonLight::OnUpdate() {
    Shader::SetGlobal("_ToonLightDirection", Vec4(-Owner().Forward(), 0));
}

}  // namespace BW::GamePlay
