#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// A decoration that rides on the tile below it, and has shadows while the player allows them.
class GroundAttachedObject : public Component {
public:
    static void Describe(Fields<GroundAttachedObject>& fields);

    /// Decides which tile that is. Made when missing.
    Ref<SceneObject> center;

private:
    void OnValidate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ApplyShadowSetting();
};

}  // namespace BW::GamePlay
