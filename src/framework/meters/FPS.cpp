/*
 * Feeds each frame to the counter but rewrites the label only when a window closes, about once a
 * second.
 */
#include "framework/meters/FPS.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"

namespace Orvik::Common {

REGISTER_COMPONENT(FPS);

void FPS::OnCreate() {
    m_TxtFPS = GetComponent<Label>();
}

void FPS::OnUpdate() {
    m_FPSCounter.Update(Time::Delta());
    if (m_FPSCounter.updated) m_TxtFPS->SetText(Format("FPS: {0}", m_FPSCounter.fps));
}

}  // namespace Orvik::Common
