#pragma once

#include "data/definitions/DataCollection.h"
#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace BW {
class AnimationEventsListener;
}

namespace BW::UI {

class BattleUpgradeView;

/// One offered power-up of a pick: name, the change that taking it brings, icon with stars, rarity and, for a part
/// of an evolution, the evolution's first and final form. Its content slides in and out by itself; the panel binds
/// its button and says when it shows, hides or lights up.
class AbilitySelection : public Component {
public:
    /// The animator's hashes of the triggers "Show" and "Hide", shared by all cards.
    static const int Show1;
    static const int Hide1;

    static void Describe(Fields<AbilitySelection>& fields);

    /// For a power-up that would go from stack `fromLevel` to `toLevel`.
    void Init(const Shared<PassiveAbilityDefinition>& powerUp, int fromLevel, int toLevel);

    /// A card of `cards`, whose first is the template, set for a power-up at the hero's stack `stack`: on, faded in
    /// full, not lit, and its button, which calls `pressed`, off until the card is shown.
    static Ref<AbilitySelection> Deal(List<Ref<AbilitySelection>>& cards,
                                      const Shared<PassiveAbilityDefinition>& powerUp, int stack, Action<> pressed);

    /// The button calls this and nothing else.
    void AddButtonCallback(Action<> action);
    void EnableButton(bool enabled);
    bool ButtonEnabled() const;

    void ToggleAlpha(bool full);
    void Highlight(bool on);

    /// Slides the content in; the button takes presses once it has landed, and then `onEnd` runs.
    void Show(Action<> onEnd = {});

    /// Slides the content out, then deactivates the card.
    void Hide();

    void CheckEvo(const Shared<PassiveAbilityDefinition>& definition);

    Ref<Animator> ContentAnimator() const { return m_ContentAnimator; }

    Ref<Label> txtName;
    Ref<Label> txtDescription;
    Ref<BattleUpgradeView> skillView;

private:
    /// Beside the content's animator.
    AnimationEventsListener& ContentEvents() const;

    void OnShowEvent(const std::string& name);
    void OnHideEvent(const std::string& name);

    Ref<Animator> m_ContentAnimator;
    Ref<Image> m_ImgHighlight;
    Ref<Button> m_BtnSelect;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Image> m_ImgEvoFirstForm;
    Ref<Image> m_ImgEvoFinalForm;
    Ref<Label> m_TxtRarity;

    /// Optional: drawn in the colour of the power-up's rarity.
    Ref<Image> m_ImgFrame;

    Action<> m_OnShown;
};

/// The card of the starter pick.
class StarterAbilitySelection final : public AbilitySelection {
public:
    static void Describe(Fields<StarterAbilitySelection>& fields);
};

}  // namespace BW::UI
