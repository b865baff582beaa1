/*
 * Drives a screen over the paused game through actions posted to the runtime. Opening posts the
 * first step, and each step posts its successor until Close has stored an action; the next step
 * then destroys the screen and runs it.
 */
#include "services/local/screens/ServiceScreen.h"

#include "engine/Runtime.h"
#include "engine/canvas/controls/Button.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace Orvik::Service {

void ServiceScreen::Describe(Fields<ServiceScreen>& fields) {
    fields.Add("m_BtnClose", &ServiceScreen::m_BtnClose);
}

Ref<ServiceScreen> ServiceScreen::Open(std::string_view templatePath) {
    const Ref<ServiceScreen> screen = Clone(Templates::Require(templatePath))->GetComponent<ServiceScreen>();
    screen->Owner().MakePersistent();
    screen->m_BtnClose->onClick.Add(screen, &ServiceScreen::OnBack);
    Runtime::SetCovered(true);
    Runtime::Post(Bind(screen, &ServiceScreen::Step));
    return screen;
}

void ServiceScreen::Close(Action<> then) {
    // The first call wins. Even an empty action fills the optional, and so counts as closing.
    if (!m_AfterClosing) m_AfterClosing = std::move(then);
}

void ServiceScreen::Step() {
    if (!m_AfterClosing) {
        Runtime::Post(Bind(this, &ServiceScreen::Step));
        OnFrame();
        // It closes a frame later, so the game never sees this press.
        if (Input::BackPressed()) OnBack();
        return;
    }
    Owner().DestroyImmediately();
    // Comes after the destruction, or this screen would find itself. The cover stays while another
    // screen is open.
    Runtime::SetCovered(static_cast<bool>(Scenes::Find<ServiceScreen>()));
    (*m_AfterClosing)();
}

}  // namespace Orvik::Service
