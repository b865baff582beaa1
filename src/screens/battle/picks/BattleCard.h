#pragma once

#include <optional>

#include "data/definitions/DataCollection.h"
#include "data/economy/RewardInfo.h"
#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class Image;
class Label;
class Shadow;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW {
class AnimationEventsListener;
}

namespace BW::UI {

class PanelSelectRandomCard;

/// Where a card of the card pick lies.
enum class CardState { Start = 0, FaceDown = 1, FaceUp = 2, End = 3 };

/// One card of the card pick: face down until it is turned over, then a minor power-up or a battle gift.
class BattleCard final : public Component {
public:
    static void Describe(Fields<BattleCard>& fields);

    /// A battle gift.
    void Init(const RewardInfo& reward);

    /// A power-up at a stack.
    void Init(const Shared<PassiveAbilityDefinition>& definition, int level);

    /// A minor power-up whose present stack is `level`, shown on the power-up it is paired with.
    void Init(const Shared<MinorPowerUpDefinition>& minorPowerUp, int level);

    bool FaceUp() const { return m_FaceUp; }
    void SetFaceUp(bool faceUp);

    /// Turns it over halfway through its clip; it takes no presses until the clip ends.
    void Flip();
    void HighLight(bool on);

    /// Starts a move there in real seconds; false when it stands there already.
    bool Move(Ref<SceneObject> endPoint, float duration);

    void BtnSelect_Pressed();

    Ref<PanelSelectRandomCard> panelSelectRandomCard;
    CardState state = CardState::Start;

    /// A move is running.
    bool transiting = false;

    Shared<MinorPowerUpDefinition> minorPowerUp;
    Shared<PassiveAbilityDefinition> powerUp;
    std::optional<RewardInfo> rewardInfo;

private:
    void OnStart() override;
    void OnFlipEvent(const std::string& name);
    void ShowPowerUp(const Shared<PassiveAbilityDefinition>& definition, int level);

    bool m_FaceUp = false;
    Ref<SceneObject> m_FaceUpContent;
    Ref<SceneObject> m_FaceDownContent;
    Ref<SceneObject> m_Highlight;
    Ref<Animator> m_Anim;
    Ref<AnimationEventsListener> m_AnimationEventsListener;
    Ref<JustButton> m_BtnSelect;
    Ref<Label> m_TxtName;
    Ref<Label> m_TxtDescription;
    Ref<Image> m_ImgIcon;
    Ref<Shadow> m_ShadowOfIcon;
    Ref<Label> m_TxtRarity;
    Ref<Label> m_TxtMinor;
};

}  // namespace BW::UI
