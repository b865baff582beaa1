#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Sizes or places rectangles at the end of every frame, one axis at a time: first everything is fitted to its
/// contents from the inside out, then arranged from the outside in.
class Layout : public CanvasElement {
public:
    /// Settles every enabled layout.
    static void SettleAll();

    /// Settles those on and below an object now, for code that cannot wait for the end of the frame.
    static void Settle(const SceneObject& root);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Run(const List<Ref<Layout>>& outermostFirst);

    virtual void Fit(Axis) {}
    virtual void Arrange(Axis) {}
};

}  // namespace Engine
