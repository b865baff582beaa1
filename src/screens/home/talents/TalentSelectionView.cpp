/*
 * Draws one row of talent cells from its data and carries a spent point through to the opening of
 * the next row. Init fills the cells and sets the look; a tapped cell opens the page's info
 * widget, whose button comes back through AddPoint to Init. The first point starts the unlock
 * animation, whose text event raises the shared signal with this row's level, and the row one
 * level higher refreshes itself. Init must come before a tap, since OnSelected reads m_Data
 * without a check.
 */
#include "screens/home/talents/TalentSelectionView.h"

#include "characters/base/AnimationEventsListener.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "screens/home/talents/ScreenTalent.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/equipment/TalentModView.h"

namespace BW::UI {

REGISTER_COMPONENT(TalentSelectionView);

namespace {

/// The text event of the unlock animation at which the next row opens.
constexpr std::string_view kAppointedEvent = "3";

/// Seconds after a row starts before an appointed row jumps to its unlocked look.
constexpr float kUnlockNowDelay = 0.2f;

const Color kClosedBar{0, 0, 0, 155.0f / 255.0f};

struct Appointments {
    Event<int> signal;
};

}  // namespace

void TalentSelectionView::Describe(Fields<TalentSelectionView>& fields) {
    fields.Add("m_CanvasGroup", &TalentSelectionView::m_CanvasGroup);
    fields.Add("m_TxtLevel", &TalentSelectionView::m_TxtLevel);
    fields.Add("m_ModViews", &TalentSelectionView::m_ModViews);
    fields.Add("m_Selections", &TalentSelectionView::m_Selections);
    fields.Add("m_Animator", &TalentSelectionView::m_Animator);
    fields.Add("m_AnimEventListener", &TalentSelectionView::m_AnimEventListener);
    fields.Add("m_ImgBar", &TalentSelectionView::m_ImgBar);
    fields.Add("m_Bar2", &TalentSelectionView::m_Bar2);
}

Event<int>& TalentSelectionView::OnAppointed() {
    // Per run, so that a signal of one game never reaches the rows of the next.
    return PerRun<Appointments>().signal;
}

void TalentSelectionView::OnStart() {
    m_AnimEventListener->callback.Set(Bind(this, &TalentSelectionView::OnAnimationEvent));
    StartRoutine(IEUnlockNow());
}

// Reads m_Appointed only after the wait, so an Init that runs within those 0.2 seconds still
// counts.
Routine TalentSelectionView::IEUnlockNow() {
    co_await Seconds(kUnlockNowDelay);
    if (m_Appointed) PlayUnlockNow();
}

void TalentSelectionView::OnEnable() {
    // Rows listen only while enabled, so a row that was off when the signal came stays as its last
    // Init left it.
    OnAppointed().Add(this, &TalentSelectionView::OnRowAppointed);
    if (m_Appointed) PlayUnlockNow();
}

void TalentSelectionView::OnDisable() {
    OnAppointed().Remove(this, &TalentSelectionView::OnRowAppointed);
}

void TalentSelectionView::PlayUnlockNow() {
    m_Animator->Rebind();
    m_Animator->SetTrigger("unlock_now");
}

void TalentSelectionView::Init(Ref<TalentSelectionData> pData, bool pFinal) {
    m_Data = std::move(pData);
    m_Final = pFinal;
    // The cells are handed back first and obtained again for each mod, so that a repeated Init
    // does not add a second set.
    ComponentExtension::Free(m_ModViews);
    const bool open = m_Data->IsUnlocked();
    const int points = m_Data->GetTalentLevel();
    m_Appointed = points > 0;

    const Ref<SceneObject> parent = m_ModViews[0]->Owner().Parent();
    for (const TalentMod& mod : m_Data->GetMods()) {
        const Ref<TalentModView> cell = ComponentExtension::Obtain(m_ModViews, parent);
        cell->Init(mod, open, Bind(this, &TalentSelectionView::OnSelected));
        cell->Owner().SetActive(true);
    }
    m_CanvasGroup->SetInteractable(open);
    m_TxtLevel->SetText(ToText(m_Data->Definition()->level));
    m_Selections->SetActive(true);

    // Only the first point plays the unlock; later ones leave the row as it is.
    if (points <= 1) m_Animator->SetTrigger(m_Appointed ? "unlock" : "lock");
    m_ImgBar->SetColor(open ? Color::White() : kClosedBar);
    m_Bar2->SetActive(!m_Final);
}

void TalentSelectionView::OnSelected(TalentModView& cell) {
    const TalentMod& mod = cell.Data();
    const int from = mod.level;
    // The next level is capped at the stat's maximum: 2 of 5 previews 3, and 5 of 5 stays at 5.
    // The inner max keeps the upper bound at 1 or more, because std::clamp needs its bounds in
    // order.
    const int to = std::clamp(from + 1, 1, std::max(1, mod.maxLevel));
    const std::string description = m_Data->Definition()->GetDescription(mod.index, from, to);
    const Ref<TalentModView> target = m_ModViews.HasIndex(mod.index) ? m_ModViews[mod.index] : Ref<TalentModView>(cell);
    // Copied out because the callback runs later, when the reference into the cell's data may no
    // longer hold.
    const int index = mod.index;
    if (screen) {
        screen->ShowTalentInfo(target->GetComponent<RectTransform>(), description,
                               Bind(this, [this, index] { AddPoint(index); }));
    }
}

void TalentSelectionView::AddPoint(int index) {
    std::string message;
    // On refusal the reason is shown as a toast, and the row is neither redrawn nor logged.
    if (!m_Data->AppointTalentMod(index, message)) {
        HomeCalls::Get().showWarningToast(message);
        return;
    }
    Init(m_Data, m_Final);
    QBackendAnalytics::LogEvent("talent_level_up");
}

void TalentSelectionView::OnAnimationEvent(const std::string& text) {
    if (text == kAppointedEvent && m_Data) OnAppointed().Raise(m_Data->Definition()->level);
}

void TalentSelectionView::OnRowAppointed(int level) {
    // The row after the sender answers: a signal of 4 refreshes the row whose level is 5.
    if (m_Data && level + 1 == m_Data->Definition()->level) Refresh();
}

}  // namespace BW::UI
