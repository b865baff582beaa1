/*
 * Turns the current area's statistics into a bar of enemies spawned so far and a text of enemies
 * not yet killed. When an area with more than one wave begins, a routine places the wave markers
 * and fades the group in; with fewer waves the bar and the text are hidden. While enabled, the
 * view reads the statistics afresh at each change event.
 */
#include "screens/battle/hud/AreaView.h"

#include "battle/flow/Battle.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "framework/waits/CoroutineUtil.h"
#include "ui/widgets/ImageWithText.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(AreaView);

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void AreaView::Describe(Fields<AreaView>& fields) {
    fields.Add("mCanvasGroup", &AreaView::mCanvasGroup);
    fields.Add("mAreaProgressBar", &AreaView::mAreaProgressBar);
    fields.Add("mTxtEnemiesCount", &AreaView::mTxtEnemiesCount);
    fields.Add("mIwtMarkers", &AreaView::mIwtMarkers);
}

void AreaView::OnStart() {
    mAreaProgressBar->SetValue(0);
}

void AreaView::OnEnable() {
    EventDispatcher::AddListener<BattleStatisticsChangedEvent>(this, &AreaView::OnBattleStatisticsChanged);
}

void AreaView::OnDisable() {
    EventDispatcher::RemoveListener<BattleStatisticsChangedEvent>(this, &AreaView::OnBattleStatisticsChanged);
}

void AreaView::OnAreaInitialized() {
    const Shared<GamePlay::AreaStatistics> area = GamePlay::Battle::CurrentAreaStats();
    if (area && area->wavesStats.Count() > 1) {
        CoroutineUtil::StartCoroutine(IEShowMarkers());
    } else {
        mAreaProgressBar->Owner().SetActive(false);
        mTxtEnemiesCount->Owner().SetActive(false);
    }
}

void AreaView::OnAreaCompleted() {
    mAreaProgressBar->Owner().SetActive(false);
    mTxtEnemiesCount->Owner().SetActive(false);
}

Routine AreaView::IEShowMarkers() {
    // The group stays transparent until the closing fade, so the markers, placed one per frame,
    // aren't seen popping up.
    mCanvasGroup->SetAlpha(0);
    // Markers of an earlier area are given back first, so that Obtain can hand them out again.
    ComponentExtension::Free(mIwtMarkers);
    co_await NextFrame();

    const Shared<GamePlay::AreaStatistics> area = GamePlay::Battle::CurrentAreaStats();
    if (!area) co_return;
    // At least 1, so that an area without enemies doesn't divide by zero below.
    const int total = std::max(area->totalEnemies, 1);
    const float barWidth = mAreaProgressBar->BarSize().x;
    int sum = 0;
    for (int i = 0; i < area->wavesStats.Count(); ++i) {
        if (area->wavesStats.Count() > 1) {
            const Ref<ImageWithTextTMP> marker = ComponentExtension::Obtain(mIwtMarkers, mAreaProgressBar->Owner());
            // Positions count from the bar's centre. With a width of 200, 40 enemies in all and a
            // first wave of 10, the first two marks stand at -100 and -50.
            marker->Owner().SetLocalPosition({barWidth * static_cast<float>(sum) / total - barWidth / 2, 0, 0});
            marker->Owner().SetActive(true);
            marker->SetText(std::to_string(i + 1));
        }
        sum += area->wavesStats[i]->TotalEnemies();
        co_await NextFrame();
    }

    mTxtEnemiesCount->Owner().SetActive(false);
    mAreaProgressBar->Owner().SetActive(true);
    mAreaProgressBar->SetValue(0);
    mAreaProgressBar->SetMax(static_cast<float>(area->totalEnemies));
    Tweens::Value<float>(mCanvasGroup, 0, 1, kFadeSeconds,
                         [group = mCanvasGroup](float alpha) { group->SetAlpha(alpha); });
}

void AreaView::OnBattleStatisticsChanged(const BattleStatisticsChangedEvent&) {
    const Shared<GamePlay::AreaStatistics> area = GamePlay::Battle::CurrentAreaStats();
    if (!area) return;
    mAreaProgressBar->SetMax(static_cast<float>(area->totalEnemies));
    mAreaProgressBar->SetValue(static_cast<float>(area->GetTotalEnemiesSpawned()));
    // Enemies still to spawn count as remaining: of 40 with 25 spawned and 10 dead, the text says
    // 30.
    mTxtEnemiesCount->SetText(Format("Enemies Remain: {0}", area->totalEnemies - area->GetTotalEnemiesDied()));
}

}  // namespace BW::UI
