#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Keeps flat cut-outs turned towards this object, the camera, about their upright axes.
class LookAtCamera : public Component {
public:
    static void Describe(Fields<LookAtCamera>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    List<Ref<SceneObject>> targets;
};

}  // namespace BW::GamePlay
