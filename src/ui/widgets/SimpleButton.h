#pragma once

#include "ui/widgets/JustButton.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {

/// A button with a label.
class SimpleButton : public JustButton {
public:
    static void Describe(Fields<SimpleButton>& fields);

    /// The one that was given, or else the first below it. May be absent.
    Ref<Label> GetLabel();

private:
    Ref<Label> mLabel;
    bool mFindLabel = false;
};

/// A button whose label can change colour with its state.
class SimpleTMPButton : public SimpleButton {
public:
    static void Describe(Fields<SimpleTMPButton>& fields);

    Ref<Label> LabelTMP() { return GetLabel(); }
    void SetEnable(bool active) override;

private:
    bool mFontColorSwap = false;
    Color mFontColorActive;
    Color mFontColorInactive;
};

}  // namespace Orvik::Components
