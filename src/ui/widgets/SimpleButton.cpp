/*
 * Finds a button's label on demand and colours it when the button changes state.
 */
#include "ui/widgets/SimpleButton.h"

#include "engine/canvas/graphics/Label.h"

namespace Orvik::Components {

REGISTER_COMPONENT(SimpleButton);
REGISTER_COMPONENT(SimpleTMPButton);

void SimpleButton::Describe(Fields<SimpleButton>& fields) {
    fields.Base<JustButton>();
    fields.Add("mLabel", &SimpleButton::mLabel);
}

Ref<Label> SimpleButton::GetLabel() {
    // The search runs at most once, even if it finds nothing, so after a failed search a label
    // added later is not picked up.
    if (!mLabel && !std::exchange(mFindLabel, true)) mLabel = Owner().GetComponentInChildren<Label>();
    return mLabel;
}

void SimpleTMPButton::Describe(Fields<SimpleTMPButton>& fields) {
    fields.Base<SimpleButton>();
    fields.Add("mFontColorSwap", &SimpleTMPButton::mFontColorSwap);
    fields.Add("mFontColorActive", &SimpleTMPButton::mFontColorActive);
    fields.Add("mFontColorInactive", &SimpleTMPButton::mFontColorInactive);
}

void SimpleTMPButton::SetEnable(bool active) {
    SimpleButton::SetEnable(active);
    // Runs after the base has changed the state. Without the swap flag or a label, the colour is
    // left alone.
    if (mFontColorSwap && LabelTMP()) LabelTMP()->SetColor(active ? mFontColorActive : mFontColorInactive);
}

}  // namespace Orvik::Components
