#pragma once

#include "data/events/BattleEvents.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class ImageWithTextTMP;
class ProgressBar;
}  // namespace Orvik::Components

namespace BW::UI {

/// How far the area's spawning has come, with a numbered mark where each wave begins.
class AreaView final : public Component {
public:
    static void Describe(Fields<AreaView>& fields);

    void OnAreaInitialized();
    void OnAreaCompleted();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Runs on the persistent host, so that it ends even when the view is switched off.
    Routine IEShowMarkers();
    void OnBattleStatisticsChanged(const BattleStatisticsChangedEvent&);

    Ref<CanvasGroup> mCanvasGroup;
    Ref<ProgressBar> mAreaProgressBar;
    Ref<Label> mTxtEnemiesCount;
    /// Item 0 is the template.
    List<Ref<ImageWithTextTMP>> mIwtMarkers;
};

}  // namespace BW::UI
