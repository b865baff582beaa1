#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/VirtualCamera.h"

namespace Engine {

class Animator;
class Camera;
class ImpulseSource;

/// Moves a camera to the virtual camera that an animator's state selects, and blends from one to the next.
class CameraDirector : public Component {
public:
    struct Cue {
        static void Describe(Fields<Cue>& fields);

        Ref<VirtualCamera> camera;

        /// Seconds that it takes to get here.
        float blend = 1;
        Ease ease = Ease::InOutSine;
    };

    static void Describe(Fields<CameraDirector>& fields);

    /// Points every virtual camera at a target, to follow and to look at.
    void SetTarget(Ref<SceneObject> target);
    const Ref<SceneObject>& Target() const { return m_Target; }

    Ref<VirtualCamera> LiveCamera() const { return m_Live.camera; }
    bool IsBlending() const { return m_BlendTime < m_Live.blend; }

    /// Drops any blend and lag, at the next frame.
    void Cut();

private:
    void OnLateUpdate() override;

    void SelectCue();
    void Apply(const CameraShot& shot, Vec2 shake) const;

    Ref<Camera> m_Camera;
    Ref<Animator> m_Animator;
    Ref<ImpulseSource> m_Impulses;

    /// By the animator's state. The first holds until a state is entered that has a cue.
    OrderedMap<std::string, Cue> m_Cues;
    bool m_Unscaled = false;

    Ref<SceneObject> m_Target;
    Cue m_Live{.blend = 0};
    float m_BlendTime = 0;

    /// Where the blend began, relative to the live camera's focus, so that it keeps up with a moving target.
    CameraShot m_From;
    CameraShot m_Shown;
};

}  // namespace Engine
