/*
 * Runs the talent page: its rows, the free point count, the lock, the reset and the info widget
 * that opens over a cell. Init rebuilds all rows, while Commit refreshes just the row of the last
 * talent. The component switches itself off in OnUpdate when nothing is staged and the widget is
 * hidden, and ShowTalentInfo switches it on again. Events are therefore tied to the object's
 * creation and destruction, not to enabling.
 */
#include "screens/home/talents/ScreenTalent.h"

#include "data/GameData.h"
#include "data/economy/LogicAPI.h"
#include "data/skills/SkillsGroup.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Input.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "screens/home/talents/TalentSelectionView.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/equipment/WidgetInfoTalent.h"

namespace BW::UI {

REGISTER_COMPONENT(ScreenTalent);

namespace {

SkillsGroup& Skills() {
    return GameData::Instance()->SkillsGroup();
}

// The price follows from the talent level alone, so it is the same for whichever cell is open.
int NextPointPrice() {
    return LogicAPI::GetUpTalentCost(Skills().TalentLevel());
}

/// The corners of a rectangle in world units, lowest first.
Box2 WorldBox(const RectTransform& rect) {
    // The box starts at the first corner and grows over the others, so the order of the corners
    // does not matter: (6,9), (2,9), (2,5), (6,5) give min (2,5) and max (6,9).
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    Box2 box{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& corner : corners) {
        box.min = glm::min(box.min, Vec2(corner));
        box.max = glm::max(box.max, Vec2(corner));
    }
    return box;
}

}  // namespace

void ScreenTalent::Describe(Fields<ScreenTalent>& fields) {
    fields.Base<MainMenuScrollItem>();
    fields.Add("m_LockMessage", &ScreenTalent::m_LockMessage);
    fields.Add("m_TalentLevelsView", &ScreenTalent::m_TalentLevelsView);
    fields.Add("m_WidgetInfo", &ScreenTalent::m_WidgetInfo);
    fields.Add("m_TxtFreePoint", &ScreenTalent::m_TxtFreePoint);
    fields.Add("m_BtnInfo", &ScreenTalent::m_BtnInfo);
    fields.Add("m_BtnReset", &ScreenTalent::m_BtnReset);
}

void ScreenTalent::OnCreate() {
    // The page's component is off but while it commits or shows the widget, and so never starts before its first
    // commit: its object's life bounds what it hears.
    m_WidgetInfoRectTransform = m_WidgetInfo->GetComponent<RectTransform>();
    m_BtnInfo->onClick.Add(this, &ScreenTalent::BtnInfo_Pressed);
    m_BtnReset->onClick.Add(this, &ScreenTalent::BtnReset_Pressed);
    EventDispatcher::AddListener<TalentAppointedEvent>(this, &ScreenTalent::OnTalentAppointed);
    EventDispatcher::AddListener<PlayerLevelChangedEvent>(this, &ScreenTalent::OnPlayerLevelChanged);
}

void ScreenTalent::OnDestroy() {
    EventDispatcher::RemoveListener<TalentAppointedEvent>(this, &ScreenTalent::OnTalentAppointed);
    EventDispatcher::RemoveListener<PlayerLevelChangedEvent>(this, &ScreenTalent::OnPlayerLevelChanged);
}

void ScreenTalent::Init() {
    ComponentExtension::Free(m_TalentLevelsView);
    const List<Ref<TalentSelectionData>> rows = Skills().GetTalentSlectsData();
    // Item 0 must exist even before the first row is built, because the parent for new rows is
    // taken from it.
    const Ref<SceneObject> parent = m_TalentLevelsView[0]->Owner().Parent();
    for (int i = 0; i < rows.Count(); ++i) {
        const Ref<TalentSelectionView> row = ComponentExtension::Obtain(m_TalentLevelsView, parent);
        row->screen = this;
        // The flag is true for the last row only: with 5 rows, at i = 4.
        row->Init(rows[i], i + 1 == rows.Count());
        row->Owner().SetActive(true);
    }
    m_TxtFreePoint->SetText(ToText(Skills().FreeTalentPoint()));
    ApplyLock();
}

void ScreenTalent::Commit() {
    ApplyLock();
    // One appointed point changes one row, so only the row with the same id is redrawn. Rows
    // without data are passed over, and without a last talent there is nothing to redraw.
    const Ref<TalentSelectionData> last = Skills().GetLastTalent();
    if (!last) return;
    for (const Ref<TalentSelectionView>& row : m_TalentLevelsView) {
        if (row->Data() && row->Data()->Id() == last->Id()) {
            row->Refresh();
            return;
        }
    }
}

// The canvas and the lock message are always opposites. Init and Commit both call this, so a
// change of the lock shows at either.
void ScreenTalent::ApplyLock() {
    const bool unlocked = Skills().IsTalentUnlocked();
    m_MainCanvas->SetEnabled(unlocked);
    m_LockMessage->SetActive(!unlocked);
}

void ScreenTalent::OnUpdate() {
    CommitStaged();
    // A press outside the widget closes it; one inside is left to the widget's own controls.
    if (WidgetShown() && Input::PointerDown() &&
        !m_WidgetInfoRectTransform->ContainsScreenPoint(Input::PointerPosition())) {
        HideTalentInfo();
    }
    // Tested last, after the commit and a possible hide, so the component can go off in the same
    // update that ended its work.
    if (!IsStaged() && !WidgetShown()) SetEnabled(false);
}

bool ScreenTalent::WidgetShown() const {
    return m_WidgetInfo->Owner().IsActiveSelf();
}

void ScreenTalent::HideTalentInfo() {
    m_WidgetInfo->Owner().SetActive(false);
}

void ScreenTalent::ShowTalentInfo(Ref<RectTransform> pTargetRect, std::string pDescription,
                                  Action<> pAddPointCallback) {
    m_WidgetInfo->Owner().SetActive(true);
    // The point is added first and the widget hidden after it, so one press both spends and
    // closes.
    m_WidgetInfo->Init(std::move(pDescription), Bind(this, [this, add = std::move(pAddPointCallback)] {
                           add();
                           HideTalentInfo();
                       }));
    m_WidgetInfo->UpdateCost(IDs::CURRENCY_G_COIN, NextPointPrice());

    // Over the cell, its lower edge on the cell's.
    RectTransform& widget = *m_WidgetInfoRectTransform;
    // With pivot and position shared, only the heights differ. For centred pivots at equal scale,
    // a widget 300 high over a cell 100 high rises by 150 - 50 = 100, which moves its lower edge
    // from 150 to 50 below the centre, level with the cell's.
    widget.SetPivot(pTargetRect->Pivot());
    widget.Owner().SetPosition(pTargetRect->Owner().Position());
    const Vec2 anchored = widget.AnchoredPosition();
    widget.SetAnchoredPosition({anchored.x, anchored.y + widget.Height() / 2 - pTargetRect->Height() / 2});

    m_WidgetInfoRectTransform->Owner().SetActive(true);
    // OnUpdate must run while the widget is up, or a press outside would not close it.
    SetEnabled(true);
    // Comes last because it measures the widget where the lines above have put it.
    PlaceWidgetClearOf(*pTargetRect);
}

Box2 ScreenTalent::WidgetBounds() const {
    // The page's column, which leaves the header and the tabs alone, within the home screen.
    const Box2 column = WorldBox(*m_WidgetInfoRectTransform->Owner().Parent()->GetComponent<RectTransform>());
    Ref<RectTransform> home = ProgressionCalls::Get().homeRect;
    // Without a home rectangle the nearest canvas above stands in, and without that the column
    // alone is the limit.
    if (!home) {
        const Ref<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
        if (canvas) home = canvas->GetComponent<RectTransform>();
    }
    return home ? column.Intersection(WorldBox(*home)) : column;
}

void ScreenTalent::PlaceWidgetClearOf(const RectTransform& cell) {
    // The widget names what the next point of the cell brings, so it must leave the cell's row in sight: above the
    // row, or below it where the page has no room above.
    const Box2 bounds = WidgetBounds();
    // A cell that lies in no row is itself the area to keep clear.
    const Ref<TalentSelectionView> row = cell.Owner().GetComponentInParent<TalentSelectionView>();
    const Box2 clear = WorldBox(row ? *row->GetComponent<RectTransform>() : cell);
    Box2 box = WorldBox(*m_WidgetInfoRectTransform);
    const float height = box.Size().y;
    float bottom = clear.max.y;
    // With bounds from 0 to 700, a row from 400 to 500 and a widget 300 high, the top would reach
    // 800, so it goes below with its bottom at 100. If neither side has room it stays above, and
    // the shift into the bounds decides.
    if (bottom + height > bounds.max.y && clear.min.y - height >= bounds.min.y) bottom = clear.min.y - height;
    Vec2 shift{0, bottom - box.min.y};
    // The box moves along first, so that ShiftInto measures from the new place. Both shifts are
    // then applied to the object in one step, in world units.
    box.min += shift;
    box.max += shift;
    shift += box.ShiftInto(bounds);
    SceneObject& widget = m_WidgetInfoRectTransform->Owner();
    widget.SetPosition(widget.Position() + Vec3(shift, 0));
}

// Gives the first unlocked row in list order, or null when there is none.
Ref<TalentSelectionView> ScreenTalent::GetUnlockedTalentSelectionView() const {
    for (const Ref<TalentSelectionView>& row : m_TalentLevelsView) {
        if (row->Data() && row->Data()->IsUnlocked()) return row;
    }
    return nullptr;
}

void ScreenTalent::BtnInfo_Pressed() {
    ProgressionCalls::Get().showPopupTalentStatistics();
}

void ScreenTalent::BtnReset_Pressed() {
    // With nothing to give back, the press ends here without a question.
    if (Skills().GetTotalTalentRefund() <= 0) return;
    const auto message = MakeShared<MessagePopup::Message>();
    message->title = LocalizationCommon::Get(LocalizationCommon::WARNING);
    message->content = LocalizationCommon::Get(LocalizationCommon::RESET_TALENT_POINTS_QUESTION);
    message->yesActionLabel = LocalizationCommon::Get(LocalizationCommon::YES);
    message->noActionLabel = LocalizationCommon::Get(LocalizationCommon::NO);
    // The reset itself hangs on the yes action; this method only asks.
    message->yesAction = Bind(this, &ScreenTalent::ResetTalents);
    message->noAction = [] {};
    ProgressionCalls::Get().showSpentCurrencyPopup(IDs::CURRENCY_V_COIN, Skills().GetResetTalentCost(), message);
}

void ScreenTalent::ResetTalents() {
    // No result means that the reset failed and gets a toast. A refund of 0 or less ends quietly,
    // and only a positive one is shown and redrawn.
    const std::optional<RewardInfo> refund = Skills().ResetTalents();
    if (!refund) {
        HomeCalls::Get().showWarningToast(LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_RES));
        return;
    }
    if (refund->value <= 0) return;
    ProgressionCalls::Get().showPopupRewards({*refund});
    // A reset concerns all rows, so the page is rebuilt whole, which Commit would not do.
    Init();
}

// Appointing a talent or gaining a level can change both figures, so the two event handlers share
// this.
void ScreenTalent::RefreshPointsAndPrice() {
    m_WidgetInfo->UpdateCost(IDs::CURRENCY_G_COIN, NextPointPrice());
    m_TxtFreePoint->SetText(ToText(Skills().FreeTalentPoint()));
}

void ScreenTalent::OnTalentAppointed(const TalentAppointedEvent&) {
    // The listeners stay on while the page is hidden, so the event is skipped then. Init writes
    // the point count again, and ShowTalentInfo the price.
    if (Owner().IsActive()) RefreshPointsAndPrice();
}

void ScreenTalent::OnPlayerLevelChanged(const PlayerLevelChangedEvent&) {
    if (Owner().IsActive()) RefreshPointsAndPrice();
}

}  // namespace BW::UI
