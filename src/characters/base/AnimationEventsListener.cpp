/*
 * Exposes two methods to clip events by name and forwards their arguments to the listener's own
 * events.
 */
#include "characters/base/AnimationEventsListener.h"

#include "engine/core/Strings.h"

namespace BW {

REGISTER_COMPONENT(AnimationEventsListener);

void AnimationEventsListener::Describe(Fields<AnimationEventsListener>& fields) {
    fields.Method("Callback", &AnimationEventsListener::Callback);
    fields.Method("CallbackInt", &AnimationEventsListener::OnNumberEvent);
}

void AnimationEventsListener::OnNumberEvent(const std::string& number) {
    // The number arrives as text; text that does not parse raises 0.
    CallbackInt(ParseInt(number).value_or(0));
}

}  // namespace BW
