#pragma once

#include "data/events/BattleEvents.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace BW::UI {

class WaveProgressBar;

/// A bar for each wave of the area, filling as its enemies spawn. No screen places it now.
class WavesView final : public Component {
public:
    static void Describe(Fields<WavesView>& fields);

    void OnAreaInitialized();
    void OnAreaCompleted();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine IEShowBars();
    void OnBattleStatisticsChanged(const BattleStatisticsChangedEvent&);

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<SceneObject> m_Container;
    Ref<Label> m_TxtTotalEnemies;
    /// Item 0 is the template.
    List<Ref<WaveProgressBar>> m_Bars;
};

}  // namespace BW::UI
