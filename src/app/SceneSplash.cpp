#include "app/SceneSplash.h"

#include "app/Initializer.h"
#include "data/GameData.h"
#include "data/progress/TutorialsGroup.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "ui/widgets/ProgressBar.h"

namespace BW {

REGISTER_COMPONENT(SceneSplash);

namespace {

/// Seconds that the bar takes, and how much quicker it runs once start-up is done.
constexpr float kLoadingTime = 5;
constexpr float kHurry = 5;

}  // namespace

void SceneSplash::Describe(Fields<SceneSplash>& fields) {
    fields.Add("m_ProgressBar", &SceneSplash::m_ProgressBar);
}

Routine SceneSplash::IEStart() {
    // Run by the Initializer, which outlives this scene: a save imported from the console may leave it early.
    const Ref<Initializer> initializer = Initializer::Instance();
    initializer->StartRoutine(initializer->IEInit());
    m_ProgressBar->SetFillAmount(0);
    m_ProgressBar->SetMax(100);
    m_ProgressBar->SetValue(0);

    for (float left = (1 - Random::Cosmetic().Range(0.05f, 0.1f)) * kLoadingTime; left > 0; co_await NextFrame()) {
        left = std::max(left - Time::Delta() * (StartUp::IsDone() ? kHurry : 1), 0.0f);
        m_ProgressBar->SetValue(Math::Round(100 * (1 - left / kLoadingTime)));
    }
    co_await Until(StartUp::IsDone);

    const bool hasFought = GameData::Instance()->TutorialsGroup().IsFinished(TutorialId::Battle_Control);
    Scenes::LoadAsync(hasFought ? "SceneHome" : "SceneBattle");
}

}  // namespace BW
