/*
 * Shows the new level, then reveals the rewards one at a time and offers the continue button only
 * after the last. Init must come before the popup has finished showing, because AfterShowing
 * starts IEReveal on the list that Init stored. Once hidden, the popup may export the save.
 */
#include "ui/popups/PopupLevelUp.h"

#include "data/GameData.h"
#include "data/config/LocalSaver.h"
#include "data/config/RemoteConfig.h"
#include "data/progress/ProgressGroup.h"
#include "data/save/DataSaverContainer.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "framework/debug/Debug.h"
#include "framework/scene/ItemLists.h"
#include "ui/views/items/RewardView.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupLevelUp);

namespace {

/// Seconds from one reward to the next.
constexpr float kRevealStep = 0.15f;

}  // namespace

void PopupLevelUp::Describe(Fields<PopupLevelUp>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_TxtLevel", &PopupLevelUp::m_TxtLevel);
    fields.Add("m_RewardViews", &PopupLevelUp::m_RewardViews);
    fields.Add("m_BtnContinue", &PopupLevelUp::m_BtnContinue);
}

void PopupLevelUp::OnStart() {
    m_BtnContinue->onClick.Add(this, &PopupLevelUp::BtnContinuePressed);
    Lock(true);
}

void PopupLevelUp::Init(int level, RewardList rewards) {
    m_TxtLevel->SetText(ToText(level));
    m_BtnContinue->Owner().SetActive(false);
    ComponentExtension::Free(m_RewardViews);
    m_RewardsInfo = std::move(rewards);
}

Routine PopupLevelUp::IEReveal() {
    // The loop runs over a copy, since Init may replace m_RewardsInfo while the routine waits
    // between rewards.
    for (const RewardInfo& reward : RewardList(m_RewardsInfo)) {
        PlayRewardSound();
        // The first view supplies the parent for the others, so m_RewardViews must hold at least
        // one even when all are free.
        const Ref<RewardView> view = ComponentExtension::Obtain(m_RewardViews, m_RewardViews[0]->Owner().Parent());
        view->Init(reward);
        view->Owner().SetActive(true);
        co_await Seconds(kRevealStep);
    }
    m_BtnContinue->Owner().SetActive(true);
}

void PopupLevelUp::BtnContinuePressed() {
    Lock(false);
    Back();
}

void PopupLevelUp::AfterHiding() {
    TesselonPanel::AfterHiding();
    // Either condition is enough for a backup. At player level 12 it goes to level_12.json.
    if (!LocalSaver::AutoBackUp() && !RemoteConfig::IsTester()) return;

    const auto path =
        Files::DataFolder() / Format("level_{0}.json", GameData::Instance()->ProgressGroup().PlayerLevel());
    if (DataSaverContainer::BackupData(path)) Debug::Log("Exported save to " + path.string() + "!");
}

}  // namespace BW::UI
