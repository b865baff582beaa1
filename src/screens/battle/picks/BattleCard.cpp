/*
 * Fills one card of the card pick with a gift or a power-up, turns it over and moves it across the
 * table. The Init overloads set the content that the panel can read back from the card, and the
 * two power-up forms share ShowPowerUp. Turning is driven by the events of the animation clip,
 * while moving is a tween that keeps `transiting` up to date. A press is passed on to the panel
 * only while `state` says that the card lies on the table.
 */
#include "screens/battle/picks/BattleCard.h"

#include "characters/base/AnimationEventsListener.h"
#include "data/powerups/MinorPowerUpDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/settings/AssetsCollection.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/core/Strings.h"
#include "screens/battle/picks/PanelSelectRandomCard.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(BattleCard);

namespace {

/// What the rarity label says of an evolved power-up.
constexpr const char* kEvolvedLabel = "Evo";

}  // namespace

void BattleCard::Describe(Fields<BattleCard>& fields) {
    fields.Add("panelSelectRandomCard", &BattleCard::panelSelectRandomCard);
    fields.Add("m_FaceUpContent", &BattleCard::m_FaceUpContent);
    fields.Add("m_FaceDownContent", &BattleCard::m_FaceDownContent);
    fields.Add("m_Highlight", &BattleCard::m_Highlight);
    fields.Add("m_Anim", &BattleCard::m_Anim);
    fields.Add("m_AnimationEventsListener", &BattleCard::m_AnimationEventsListener);
    fields.Add("m_BtnSelect", &BattleCard::m_BtnSelect);
    fields.Add("m_TxtName", &BattleCard::m_TxtName);
    fields.Add("m_TxtDescription", &BattleCard::m_TxtDescription);
    fields.Add("m_ImgIcon", &BattleCard::m_ImgIcon);
    fields.Add("m_ShadowOfIcon", &BattleCard::m_ShadowOfIcon);
    fields.Add("m_TxtRarity", &BattleCard::m_TxtRarity);
    fields.Add("m_TxtMinor", &BattleCard::m_TxtMinor);
}

void BattleCard::OnStart() {
    m_BtnSelect->onClick.Add(this, &BattleCard::BtnSelect_Pressed);
}

void BattleCard::Init(const RewardInfo& reward) {
    rewardInfo = reward;
    minorPowerUp = nullptr;
    powerUp = nullptr;
    m_ImgIcon->SetSprite(reward.Icon());
    m_ShadowOfIcon->SetEnabled(false);
    m_TxtName->SetText(reward.Name());
    // A gift worth 50 and named "Gold" reads "+50 Gold".
    m_TxtDescription->SetText(Format("+{0} {1}", reward.value, reward.Name()));
    m_TxtRarity->Owner().Parent()->SetActive(false);
    m_TxtMinor->Owner().Parent()->SetActive(false);
}

void BattleCard::Init(const Shared<PassiveAbilityDefinition>& definition, int level) {
    rewardInfo.reset();
    ShowPowerUp(definition, level);
}

void BattleCard::Init(const Shared<MinorPowerUpDefinition>& minor, int level) {
    rewardInfo.reset();
    minorPowerUp = minor;
    ShowPowerUp(DataCollection::Instance().GetPowerUp(minor->pairId), level);
    // These two lines must come after ShowPowerUp, which switches the minor tag off and writes the
    // paired power-up's own description. At level 2 the text describes the step from 2 to 3.
    m_TxtMinor->Owner().Parent()->SetActive(true);
    m_TxtDescription->SetText(minor->GetAdditionalDescription(level, level + 1));
}

void BattleCard::ShowPowerUp(const Shared<PassiveAbilityDefinition>& definition, int level) {
    powerUp = definition;
    m_TxtMinor->Owner().Parent()->SetActive(false);
    if (!definition) return;
    m_ImgIcon->SetSprite(definition->Icon());
    m_ShadowOfIcon->SetEnabled(true);
    m_TxtName->SetText(definition->GetName());
    m_TxtDescription->SetText(definition->GetDescription(level));

    const int rarity = definition->rarity;
    m_TxtRarity->Owner().Parent()->SetActive(true);
    m_TxtRarity->SetText(rarity == IDs::RARITY_HEROIC ? kEvolvedLabel : DataCollection::GetRarityName(rarity));
    // A rarity without a set keeps the colour that the label already has.
    if (const UIRaritySet* set = AssetsCollection::Instance().GetRaritySet(rarity)) {
        m_TxtRarity->SetColor(set->textColor);
    }
}

// The flag and both content objects change together here, so exactly one side is active after a
// call.
void BattleCard::SetFaceUp(bool faceUp) {
    m_FaceUp = faceUp;
    m_FaceUpContent->SetActive(faceUp);
    m_FaceDownContent->SetActive(!faceUp);
}

// The callback is in place before the clip starts, so that its first event is not missed. The
// button stays off until the clip sends "end"; a clip without that event would leave the card dead
// to presses.
void BattleCard::Flip() {
    m_BtnSelect->SetEnabled(false);
    m_AnimationEventsListener->callback.Set(Bind(this, &BattleCard::OnFlipEvent));
    m_Anim->Play("flip");
}

void BattleCard::OnFlipEvent(const std::string& name) {
    // The side is negated rather than set, so one clip serves both directions: a card that is face
    // down comes out face up, and the other way round.
    if (name == "flip") SetFaceUp(!m_FaceUp);
    if (name == "end") m_BtnSelect->SetEnabled(true);
}

void BattleCard::HighLight(bool on) {
    m_Highlight->SetActive(on);
}

bool BattleCard::Move(Ref<SceneObject> endPoint, float duration) {
    SceneObject& card = Owner();
    if (Math::Approximately(endPoint->Position(), card.Position())) return false;

    // The start pose is read once, before the tween, because the tween overwrites the card's own
    // pose at each tick.
    const Vec3 startPosition = card.Position();
    const Quat startRotation = card.Rotation();
    const Vec3 endPosition = endPoint->Position();
    const Quat endRotation = endPoint->Rotation();
    card.SetLocalScale(Vec3(1));
    // An earlier move of this card runs under the same id and is ended first; otherwise two tweens
    // would write the position in turn.
    Tweens::Kill(card.InstanceId());

    // Counted as moving from the start, though the tween first ticks in the next frame.
    transiting = true;
    Tweens::Progress(this, duration,
                     Bind(this,
                          [this, startPosition, startRotation, endPosition, endRotation](float t) {
                              transiting = true;
                              Owner().SetPosition(Math::Slerp(startPosition, endPosition, t));
                              Owner().SetRotation(Math::Slerp(startRotation, endRotation, t));
                          }))
        .SetEase(Ease::InOutQuad)
        .SetUnscaled()
        .SetId(card.InstanceId())
        .OnComplete(Bind(this, [this] { transiting = false; }));
    // True tells the caller that `transiting` is now set and will fall when the tween completes;
    // after false no tween was started.
    return true;
}

void BattleCard::BtnSelect_Pressed() {
    // Cards at Start or End ignore presses. The button may be enabled there, so this test is what
    // keeps them out.
    if (state != CardState::FaceDown && state != CardState::FaceUp) return;
    panelSelectRandomCard->Select(*this, true);
}

}  // namespace BW::UI
