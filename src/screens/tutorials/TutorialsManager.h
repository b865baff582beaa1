#pragma once

#include "battle/flow/BattleTutorials.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik::Components {
class HoledLayerMask;
}

namespace BW {

class ChainTutorial;
class PanelTutorial;

/// Runs the scene's tutorial chains, one at a time. Nothing is saved while one runs.
class TutorialsManager final : public Component, public BattleTutorials {
public:
    /// Real seconds between the start of a scene and its first lesson.
    static constexpr float kFirstDelay = 0.1f;

    /// Real seconds between the end of one lesson and the next.
    static constexpr float kNextDelay = 0.5f;

    static void Describe(Fields<TutorialsManager>& fields);

    /// Empty when the scene has none.
    static Ref<TutorialsManager> Instance();

    /// False in a scene without a manager.
    static bool IsAnyRunning() { return Instance() && Instance()->Running(); }

    /// Starts the first chain that is due. With none, a player of level 1 at home is shown where to press Play.
    void Init() override;

    bool Running() const override { return m_Running; }
    /// Whether a player of level 1 at home is being shown where to press Play.
    bool HintsPlay() const { return static_cast<bool>(m_HintedButton); }
    TutorialId CurTutorialId() const override;
    bool IsAboutToTeach() const override { return m_Running && !m_Teaching; }
    bool IsCreatingCharacter() const override { return creatingCharacter; }
    Ref<PanelTutorial> GetPanelTutorial() const { return m_PanelTutorial; }

    /// Tries the chains in their order. The delay is in real seconds.
    bool AutoRunTutorials(float delay);

    /// Whether that chain is due; it starts unless another runs. The one that ran last is never due.
    bool TriggerTutorial(TutorialId tutorial, float delay);

    /// Darkens all but the target, which alone can then be touched.
    void FocusTo(Ref<RectTransform> target);
    void FocusTo(const SpriteRenderer& target);
    void ActiveFocus(bool active);

    /// Pixels that a lit control may move before the light moves after it.
    static constexpr float kLightSlack = 1;
    /// Waits with the light where it is, until `done` or until the target has moved from under it (a new layout,
    /// a scroll); the caller lights it again.
    static Routine IEUntilLightStrays(Ref<RectTransform> target, Function<bool()> done);

    Event<TutorialId> onTutorialStarted;
    Event<TutorialId> onTutorialCompleted;

    /// The first area waits while the player dresses the hero.
    bool creatingCharacter = false;

    /// While a chain runs, every touch is swallowed for as long as this is set.
    bool waiting = false;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Routine IERunChain(Ref<ChainTutorial> chain, float delay);
    void SetTeaching(bool teaching);

    /// Keeps Play lit while it can be pressed, and follows it when it moves.
    Routine IEHintPlay();
    bool CanPressHinted() const;
    void BtnPlay_Pressed();

    /// Whether tutorials run in this scene at all.
    bool m_Active = true;

    /// An editing aid that tints the input blocker; cleared when the manager starts.
    bool m_DebugMode = false;

    /// The first that is due goes first. Left empty, it is filled with the chains below the manager.
    List<Ref<ChainTutorial>> m_ChainTutorials;

    Ref<HoledLayerMask> m_HoledLayerMask;
    Ref<Image> m_InputBlocker;
    Ref<Canvas> m_TutorialCanvas;
    Ref<PanelTutorial> m_PanelTutorial;

    /// The one that runs, or ran last.
    Ref<ChainTutorial> m_CurChainTutorial;

    /// The Play button that the first-play hint listens to.
    Ref<Button> m_HintedButton;

    bool m_Running = false;

    /// The chain's own steps are running, with saving switched off.
    bool m_Teaching = false;
};

}  // namespace BW
