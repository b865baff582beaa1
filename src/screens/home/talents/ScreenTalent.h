#pragma once

#include "data/events/ProgressEvents.h"
#include "data/events/SkillEvents.h"
#include "engine/math/Bounds.h"
#include "ui/scroll/MainMenuScrollItem.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace BW::UI {

class TalentSelectionView;
class WidgetInfoTalent;

/// The Talent page: a column of talent rows on which the player spends the point of each level, for gold, and a
/// reset that refunds the gold. Below player level 2 it shows a lock message instead.
class ScreenTalent final : public MainMenuScrollItem {
public:
    static void Describe(Fields<ScreenTalent>& fields);

    void Init() override;
    void Commit() override;

    /// Shows the info widget at a cell, with the effect of its next point and the button that adds it.
    void ShowTalentInfo(Ref<RectTransform> pTargetRect, std::string pDescription, Action<> pAddPointCallback);
    void HideTalentInfo();

    /// The first open row, in pool order; empty when none is.
    Ref<TalentSelectionView> GetUnlockedTalentSelectionView() const;
    Ref<WidgetInfoTalent> GetWidgetInfoTalent() const { return m_WidgetInfo; }

    void BtnReset_Pressed();
    void BtnInfo_Pressed();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void ApplyLock();
    bool WidgetShown() const;
    /// Where the widget may stand, in world units.
    Box2 WidgetBounds() const;
    /// Moves the widget off the cell's row, and inside the page.
    void PlaceWidgetClearOf(const RectTransform& cell);
    void ResetTalents();
    void RefreshPointsAndPrice();
    // These are heard while the page's object is active, whether or not its per-frame switch is on.
    void OnTalentAppointed(const TalentAppointedEvent&);
    void OnPlayerLevelChanged(const PlayerLevelChangedEvent&);

    Ref<SceneObject> m_LockMessage;
    /// Item 0 is the template.
    List<Ref<TalentSelectionView>> m_TalentLevelsView;
    Ref<WidgetInfoTalent> m_WidgetInfo;
    Ref<Label> m_TxtFreePoint;
    Ref<Button> m_BtnInfo;
    Ref<Button> m_BtnReset;
    Ref<RectTransform> m_WidgetInfoRectTransform;
};

}  // namespace BW::UI
