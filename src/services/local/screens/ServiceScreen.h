#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Service {

/// A screen of the local services. Like a platform's own, it covers the game, which is paused until it closes.
class ServiceScreen : public Component {
public:
    static void Describe(Fields<ServiceScreen>& fields);

protected:
    template <class Screen>
    static Ref<Screen> Open(std::string_view templatePath) {
        return Open(templatePath).As<Screen>();
    }

    /// Goes away early in the next frame, and then runs the action before the game moves on.
    void Close(Action<> then);

    /// Stands in for the frame hooks, which do not run under a cover.
    virtual void OnFrame() {}

    /// The back key, or the close button.
    virtual void OnBack() = 0;

private:
    static Ref<ServiceScreen> Open(std::string_view templatePath);

    void Step();

    Ref<Button> m_BtnClose;

    /// Set once it is closing.
    std::optional<Action<>> m_AfterClosing;
};

}  // namespace Orvik::Service
