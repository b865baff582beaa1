#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

/// A screen of the local services. Like a platform's own, it covers the game, which is paused until it closes.
class ServiceScreen : public Component {
protected:
    template <class Screen>
    static Ref<Screen> Open(std::string_view templatePath) {
        return Open(templatePath).As<Screen>();
    }

    /// Goes away early in the next frame, and then runs the action before the game moves on.
    void Close(Action<> then);

    /// Stands in for the frame hooks, which do not run under a cover.
    virtual void OnFrame() {}
    virtual void OnBack() = 0;

private:
    static Ref<ServiceScreen> Open(std::string_view templatePath);

    void Step();

    std::optional<Action<>> m_AfterClosing;
};

}  // namespace Orvik::Service
