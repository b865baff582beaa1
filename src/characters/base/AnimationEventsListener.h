#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// Hands the clip events "Callback" and "CallbackInt" of its object to whoever waits for them.
class AnimationEventsListener : public Component {
public:
    static void Describe(Fields<AnimationEventsListener>& fields);

    void Callback(const std::string& name) { callback.Raise(name); }
    void CallbackInt(int value) { callbackInt.Raise(value); }

    /// `Set` replaces the earlier handlers, and may be called from one of them.
    Event<const std::string&> callback;
    Event<int> callbackInt;

private:
    void OnNumberEvent(const std::string& number);
};

}  // namespace BW
