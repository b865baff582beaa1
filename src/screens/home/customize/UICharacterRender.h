#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Camera;
}

namespace BW::GamePlay {
class HeroAnimator;
}

namespace BW::UI {

/// The hero as the customisation popup shows it: a model of its own, out of sight of the game's cameras, drawn by
/// a camera of its own into a texture. It holds the equipped weapon, and turns when dragged.
class UICharacterRender final : public Component {
public:
    static void Describe(Fields<UICharacterRender>& fields);

    /// Empty when the scene has none.
    static Ref<UICharacterRender> Instance();

    Ref<HeroAnimator> CharaAnim() const { return m_CharaAnim; }
    Ref<Camera> CharacterCamera() const { return characterCamera; }
    int HeadId() const { return m_HeadId; }
    int BodyId() const { return m_BodyId; }
    int HeadCount() const;
    int BodyCount() const;

    /// Switches camera, light and model on or off. Switched on, it shows the saved look.
    void Active(bool active);

    /// Gives the camera a new square or oblong target, in pixels, unless it has one of that size.
    void RenderCharacter(float width, float height);

    void NextHead();
    void PrevHead();
    void NextBody();
    void PrevBody();

    /// Any head and any body, whether unlocked or not.
    void RandomModelParts();

    /// A horizontal drag, in pixels, turns the hero about the vertical.
    void Rotate(float inputX, float inputY);

    /// Puts the weapon of the first slot in the hero's hands, or the first weapon when the slot is empty.
    void EquipWeapon();

    /// Stores the shown head and body, each only when asked, and tells everyone who draws the hero.
    void SaveModelParts(bool head, bool body);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override { StartRoutine(IEStart()); }
    void OnEnable() override;

    Routine IEStart();
    void ShowSavedLook();

    /// Keeps the model, and whatever it is given to hold, to the preview's own layer.
    void KeepToPreviewLayer();

    Ref<Camera> characterCamera;
    Ref<SceneObject> m_Light;
    Ref<HeroAnimator> m_CharaAnim;

    /// Of the camera's target, in pixels; zero before the first.
    Vec2 m_Size;

    /// Degrees per pixel of drag, per second.
    float m_RotationSpeed = 50;

    int m_HeadId = 1;
    int m_BodyId = 1;
    bool m_Initialized = false;

    /// The unique id of the weapon in its hands; 0 for none yet.
    int m_WeaponId = 0;
};

}  // namespace BW::UI
