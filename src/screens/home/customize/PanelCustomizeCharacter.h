#pragma once

#include "engine/canvas/input/PointerHandlers.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
class RawImage;
class TextField;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class UICharacterRender;

/// Where the player picks the hero's head, body and name. A drag on the preview turns the hero.
class PanelCustomizeCharacter final : public TesselonPanel, public DragHandler {
public:
    /// The shortest name taken, in characters.
    static constexpr int kMinNameLength = 2;

    static void Describe(Fields<PanelCustomizeCharacter>& fields);

    using TesselonPanel::Init;

    /// In free mode any look may be taken, and the only way out is to confirm one.
    void Init(bool free);

    /// Fits the texts and buttons to whether the shown parts are unlocked.
    void CheckUnlock();

    static std::string GenerateName();

    static Ref<UICharacterRender> CharacterRender();

    void BtnNextHead_Pressed();
    void BtnPrevHead_Pressed();
    void BtnNextBody_Pressed();
    void BtnPrevBody_Pressed();
    void BtnRandomBodyParts_Pressed();
    void BtnRandomName_Pressed();
    void BtnUnlock_Pressed();
    void BtnOk_Pressed();

    void OnDragPossible(const PointerEvent& event) override;
    bool TakesDrag(Vec2) const override { return m_DragOnPreview; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_EnableRotate = false; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether the finger came down on the preview.
    bool IsPointerOverUIElement(const PointerEvent& event) const;

    Ref<RawImage> m_RawImage;
    Ref<Label> m_TxtHead;
    Ref<Label> m_TxtBody;
    Ref<JustButton> m_BtnNextHead;
    Ref<JustButton> m_BtnPrevHead;
    Ref<JustButton> m_BtnNextBody;
    Ref<JustButton> m_BtnPrevBody;
    Ref<JustButton> m_BtnOk;
    Ref<JustButton> m_BtnRandomName;
    Ref<JustButton> m_RandomBodyParts;
    Ref<TextField> m_TxtFieldName;
    Ref<Label> m_TxtLock;
    Ref<JustButton> m_BtnUnlock;

    bool m_Free = false;

    // Of the parts that are shown.
    bool m_UnlockedHead = false;
    bool m_UnlockedBody = false;
    bool m_CanUnlockHead = false;
    bool m_CanUnlockBody = false;

    /// The finger that may drag came down on the preview.
    bool m_DragOnPreview = false;
    bool m_EnableRotate = false;
    Vec2 m_TouchPrevPos;
};

}  // namespace BW::UI
