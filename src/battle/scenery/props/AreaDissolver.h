#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Keeps the settings of an area's dissolving edge. The edge itself is not drawn, so these change nothing.
class AreaDissolver : public Component {
public:
    static void Describe(Fields<AreaDissolver>& fields);

    void TweenRadius(float /*startRadius*/, float /*toRadius*/, float /*duration*/,
                     Action<> /*onCompleted*/ = nullptr) {}
    void SetRadius(float /*radius*/) {}
    void Close(float /*duration*/) {}

    float Radius = 0;

private:
    Ref<SceneObject> m_TargetTransform;
    bool m_IsCube = false;
};

}  // namespace BW::GamePlay
