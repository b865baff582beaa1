#pragma once

#include "framework/Namespaces.h"

namespace BW::DevTools {

/// A sketch of spherical interpolation about the midpoint of two points, drawn while debug drawing is on.
class TestLerp final : public Component {
public:
    static void Describe(Fields<TestLerp>& fields);

    /// Places the target; below 0, first moves the start away from the end.
    void Sketch();

private:
    void OnLateUpdate() override;

    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Ref<SceneObject> target;
    float lerp = 0.5f;
};

}  // namespace BW::DevTools
