#include "screens/battle/hud/WavesView.h"

#include "battle/flow/Battle.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "screens/battle/hud/WaveProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(WavesView);

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void WavesView::Describe(Fields<WavesView>& fields) {
    fields.Add("m_CanvasGroup", &WavesView::m_CanvasGroup);
    fields.Add("m_Container", &WavesView::m_Container);
    fields.Add("m_TxtTotalEnemies", &WavesView::m_TxtTotalEnemies);
    fields.Add("m_Bars", &WavesView::m_Bars);
}

void WavesView::OnEnable() {
    EventDispatcher::AddListener<BattleStatisticsChangedEvent>(this, &WavesView::OnBattleStatisticsChanged);
}

void WavesView::OnDisable() {
    EventDispatcher::RemoveListener<BattleStatisticsChangedEvent>(this, &WavesView::OnBattleStatisticsChanged);
}

void WavesView::OnAreaInitialized() {
    StartRoutine(IEShowBars());
}

Routine WavesView::IEShowBars() {
    m_CanvasGroup->SetAlpha(0);
    ComponentExtension::Free(m_Bars);
    co_await NextFrame();

    const Shared<GamePlay::AreaStatistics> area = GamePlay::Battle::CurrentAreaStats();
    if (!area) co_return;
    for (const auto& wave : area->wavesStats) {
        const Ref<WaveProgressBar> bar = ComponentExtension::Obtain(m_Bars, m_Container);
        bar->SetMax(static_cast<float>(wave->TotalEnemies()));
        bar->SetValue(0);
        bar->Owner().SetActive(true);
        co_await NextFrame();
    }
    m_Container->SetActive(true);
    m_TxtTotalEnemies->Owner().SetActive(true);
    m_TxtTotalEnemies->SetText(std::to_string(area->totalEnemies));
    Tweens::Value<float>(m_CanvasGroup, 0, 1, kFadeSeconds,
                         [group = m_CanvasGroup](float alpha) { group->SetAlpha(alpha); });
}

void WavesView::OnAreaCompleted() {
    m_Container->SetActive(false);
    m_TxtTotalEnemies->Owner().SetActive(false);
    ComponentExtension::Free(m_Bars);
}

void WavesView::OnBattleStatisticsChanged(const BattleStatisticsChangedEvent&) {
    const Shared<GamePlay::AreaStatistics> area = GamePlay::Battle::CurrentAreaStats();
    if (!area) return;
    for (int i = 0; i < std::min(m_Bars.Count(), area->wavesStats.Count()); ++i) {
        m_Bars[i]->SetMax(static_cast<float>(area->wavesStats[i]->TotalEnemies()));
        m_Bars[i]->SetValue(static_cast<float>(area->GetTotalEnemiesSpawned(i)));
    }
}

}  // namespace BW::UI
