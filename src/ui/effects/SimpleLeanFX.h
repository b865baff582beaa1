#pragma once

#include "engine/animation/Tween.h"
#include "framework/Namespaces.h"

namespace Engine {
class Image;
}

namespace Orvik::Components {

/// Small tween effects, which also play while the game is paused. But for the fades, a second effect on a target
/// replaces the first.
class SimpleLeanFX final : public Component {
public:
    static void Describe(Fields<SimpleLeanFX>& fields);

    SimpleLeanFX() { CreateAnimationCurves(); }

    /// Absent until one has started.
    static Ref<SimpleLeanFX> Instance();

    /// These two give their tween's id.
    std::int64_t Bubble(SceneObject& target, Vec3 defaultScale, float seconds, Action<> onFinished = {});
    std::int64_t SingleHightLight(Image& target, float seconds, Action<> onFinished = {});

    void Shake(SceneObject& target, float seconds, float intensity, Action<> onFinished = {});
    void FadeIn(Image& image, float seconds, Action<> onFinished = {}) { Fade(image, 0, 1, seconds, onFinished); }
    void FadeOut(Image& image, float seconds, Action<> onFinished = {}) { Fade(image, 1, 0, seconds, onFinished); }

    /// Puts the default curves back.
    void CreateAnimationCurves();

private:
    void OnStart() override;

    std::int64_t TweenId(const Object& target) const;
    std::int64_t Play(Object& target, const Curve& curve, float seconds, Action<float> apply, Action<> onFinished);
    void Fade(Image& image, float from, float to, float seconds, Action<> onFinished);

    Curve mBubbleAnim;
    Curve mFadeInAndOutAnim;
    Curve mShakeAnim;
};

}  // namespace Orvik::Components
