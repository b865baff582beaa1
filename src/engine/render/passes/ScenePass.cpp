#include "engine/render/passes/ScenePass.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/RenderTarget.h"

namespace Engine {

void DrawScene(Camera& camera) {
    camera.Target() ? camera.Target()->Begin() : Gpu::BindScreen();
    Gpu::Clear(camera.Background());
}

}  // namespace Engine
