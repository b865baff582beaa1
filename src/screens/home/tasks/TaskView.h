/*
 * Binds a row of widgets to one task object and redraws the whole row from it whenever the count
 * changes. Init swaps the task in and Refresh reads everything from it, so the row keeps no copy
 * of the task's state. Subscriptions last only while the row is active: OnEnable makes them and
 * redraws to catch up on what changed meanwhile, OnDisable and OnDestroy drop them, and
 * m_RegisteredEvents keeps the two sides matched. A press on the claim button goes through the
 * task's Claim, then back into Refresh and on to the reward popup.
 */
#pragma once

#include "data/tasks/TaskData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/debug/Debug.h"
#include "framework/scene/ItemLists.h"
#include "framework/util/Roman.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "ui/views/items/RewardView.h"
#include "ui/widgets/JustButton.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

/// A row of the Tasks page: a daily task or an achievement, with its difficulty, rewards, and either its progress or
/// its claim. While active, it follows its task's count.
template <class T>
class TaskView : public Component {
public:
    static void Describe(Fields<TaskView>& fields) {
        fields.Add("m_ImgIcon", &TaskView::m_ImgIcon);
        fields.Add("m_TxtDifficult", &TaskView::m_TxtDifficult);
        fields.Add("m_TxtName", &TaskView::m_TxtName);
        fields.Add("m_TxtDescription", &TaskView::m_TxtDescription);
        fields.Add("m_RewardsView", &TaskView::m_RewardsView);
        fields.Add("m_ProgressBar", &TaskView::m_ProgressBar);
        fields.Add("m_BtnClaim", &TaskView::m_BtnClaim);
        fields.Add("m_SptCompleted", &TaskView::m_SptCompleted);
        fields.Add("m_SptInCompleted", &TaskView::m_SptInCompleted);
        fields.Add("m_BtnCheatReset", &TaskView::m_BtnCheatReset);
        fields.Add("m_BtnChestAdd", &TaskView::m_BtnChestAdd);
    }

    // The old task's listeners go before m_Data changes, because UnregisterEvents reaches them
    // through m_Data; the other way round, the old task would go on calling this row. On an
    // inactive row RegisterEvents does nothing, and OnEnable subscribes later.
    void Init(Ref<T> pData) {
        UnregisterEvents();
        m_Data = pData;
        RegisterEvents();
        Refresh();
    }

    Ref<T> Data() const { return m_Data; }
    Ref<JustButton> BtnClaim() const { return m_BtnClaim; }

    virtual void Refresh() {
        if (!m_Data) return;
        const TaskData& task = *m_Data;
        const ProgressCounterData& counter = task.ProgressCounter();
        m_ImgIcon->SetSprite(task.Finished() ? m_SptCompleted : m_SptInCompleted);
        m_TxtDifficult->SetText(Roman::To(task.baseData.difficult));
        m_TxtName->SetText(task.baseData.GetName());
        m_TxtDescription->SetText(task.GetDescription());

        // The button and the bar take turns. At 7 of 10 the bar shows 7; once CanClaim holds, the
        // button replaces it; when the task is finished the bar comes back, full at 10 of 10
        // whatever the counter then says.
        const bool claimable = !task.Finished() && task.CanClaim();
        m_BtnClaim->Owner().SetActive(claimable);
        m_ProgressBar->Owner().SetActive(!claimable);
        m_ProgressBar->isPercent = false;
        m_ProgressBar->SetMax(static_cast<float>(counter.MaxValue()));
        m_ProgressBar->SetValue(static_cast<float>(task.Finished() ? counter.MaxValue() : counter.CurValue()));

        ComponentExtension::Free(m_RewardsView);
        // Item 0 must exist even for a task without rewards, since its parent is read before the
        // loop and passed on for each view.
        const Ref<SceneObject> parent = m_RewardsView[0]->Owner().Parent();
        for (const RewardInfo& reward : task.GetRewardsInfo()) {
            const Ref<RewardView> view = ComponentExtension::Obtain(m_RewardsView, parent);
            view->Init(reward);
            view->Owner().SetActive(true);
        }
    }

    /// Claims the task and shows what it gave.
    virtual void BtnClaim_Pressed() {
        if (!m_Data) return;
        const std::optional<RewardList> rewards = m_Data->Claim();
        // An empty result means that nothing was claimed, so the row stays as it is and no popup
        // opens.
        if (!rewards) return;
        Refresh();
        ProgressionCalls::Get().showPopupRewards(*rewards);
    }

protected:
    void OnStart() override {
        m_BtnClaim->onClick.Add(this, [this] { BtnClaim_Pressed(); });
        if (m_BtnCheatReset) m_BtnCheatReset->Owner().SetActive(false);
        if (m_BtnChestAdd) m_BtnChestAdd->Owner().SetActive(false);
    }

    void OnEnable() override {
        if (!m_Data) return;
        RegisterEvents();
        Refresh();
    }

    void OnDisable() override { UnregisterEvents(); }
    void OnDestroy() override { UnregisterEvents(); }

    virtual void RegisterEvents() {
        // Init and OnEnable may both come here for the same task; the flag keeps the second call
        // from adding the listeners again.
        if (m_RegisteredEvents || !m_Data || !Owner().IsActive()) return;
        m_Data->ProgressCounter().onProgressChanged.Add(this, &TaskView::OnProgressChanged);
        m_Data->onFinished.Add(this, &TaskView::OnFinished);
        m_RegisteredEvents = true;
    }

    virtual void UnregisterEvents() {
        if (!m_RegisteredEvents) return;
        m_RegisteredEvents = false;
        if (!m_Data) return;
        m_Data->ProgressCounter().onProgressChanged.Remove(this, &TaskView::OnProgressChanged);
        m_Data->onFinished.Remove(this, &TaskView::OnFinished);
    }

    Ref<T> m_Data;

private:
    void OnProgressChanged() {
        // A row that cannot draw itself must not stop the count that called it.
        try {
            Refresh();
        } catch (const std::exception& fault) {
            Debug::LogError(fault.what());
        }
    }

    void OnFinished() {}

    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtDifficult;
    Ref<Label> m_TxtName;
    Ref<Label> m_TxtDescription;
    /// Item 0 is the template.
    List<Ref<RewardView>> m_RewardsView;
    Ref<ProgressBar> m_ProgressBar;
    Ref<JustButton> m_BtnClaim;
    Asset<Sprite> m_SptCompleted;
    Asset<Sprite> m_SptInCompleted;
    Ref<JustButton> m_BtnCheatReset;
    Ref<JustButton> m_BtnChestAdd;
    bool m_RegisteredEvents = false;
};

}  // namespace BW::UI
