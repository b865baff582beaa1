#pragma once

#include "engine/render/Material.h"
#include "framework/Namespaces.h"

namespace BW {

/// The entry of the home scene: waits for start-up, then sets up the home root and the tutorials. While home is
/// open it turns the sky, and the battles that follow keep the angle it reached.
class SceneHome final : public Component {
public:
    static void Describe(Fields<SceneHome>& fields);

private:
    void OnStart() override { StartRoutine(IEStart()); }
    void OnUpdate() override;
    Routine IEStart();

    /// The shared sky material.
    Asset<Material> m_SkyMat;
    /// Degrees of "_Rotation" per second of game time.
    float m_Speed = 0;
    float m_Rotation = 0;
};

}  // namespace BW
