#include "screens/battle/picks/AbilitySelection.h"

#include "characters/base/AnimationEventsListener.h"
#include "data/powerups/InBattleUpgradeEvoledDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/settings/AssetsCollection.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "screens/battle/pause/BattleUpgradeView.h"

namespace BW::UI {

REGISTER_COMPONENT(AbilitySelection);
REGISTER_COMPONENT(StarterAbilitySelection);

namespace {

/// What the rarity label says of an evolved power-up.
constexpr const char* kEvolvedLabel = "Evo";

/// Alpha of a card that is not in play.
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

const int AbilitySelection::Show1 = Animator::Hash("Show");
const int AbilitySelection::Hide1 = Animator::Hash("Hide");

void AbilitySelection::Describe(Fields<AbilitySelection>& fields) {
    fields.Add("txtName", &AbilitySelection::txtName);
    fields.Add("txtDescription", &AbilitySelection::txtDescription);
    fields.Add("skillView", &AbilitySelection::skillView);
    fields.Add("m_ContentAnimator", &AbilitySelection::m_ContentAnimator);
    fields.Add("m_ImgHighlight", &AbilitySelection::m_ImgHighlight);
    fields.Add("m_BtnSelect", &AbilitySelection::m_BtnSelect);
    fields.Add("m_CanvasGroup", &AbilitySelection::m_CanvasGroup);
    fields.Add("m_ImgEvoFirstForm", &AbilitySelection::m_ImgEvoFirstForm);
    fields.Add("m_ImgEvoFinalForm", &AbilitySelection::m_ImgEvoFinalForm);
    fields.Add("m_TxtRarity", &AbilitySelection::m_TxtRarity);
    fields.Add("m_ImgFrame", &AbilitySelection::m_ImgFrame);
}

void StarterAbilitySelection::Describe(Fields<StarterAbilitySelection>& fields) {
    fields.Base<AbilitySelection>();
}

Ref<AbilitySelection> AbilitySelection::Deal(List<Ref<AbilitySelection>>& cards,
                                             const Shared<PassiveAbilityDefinition>& powerUp, int stack,
                                             Action<> pressed) {
    const Ref<AbilitySelection> card = ComponentExtension::Obtain(cards, cards[0]->Owner().Parent());
    card->Init(powerUp, stack, stack + 1);
    card->Owner().SetActive(true);
    card->AddButtonCallback(std::move(pressed));
    card->EnableButton(false);
    card->ToggleAlpha(true);
    card->Highlight(false);
    return card;
}

void AbilitySelection::Init(const Shared<PassiveAbilityDefinition>& powerUp, int fromLevel, int toLevel) {
    if (txtName) txtName->SetText(powerUp->GetName());
    if (txtDescription) txtDescription->SetText(powerUp->GetDescription(fromLevel, toLevel));
    if (skillView) skillView->Init(powerUp, toLevel);
    const int rarity = powerUp->rarity;
    const UIRaritySet* set = AssetsCollection::Instance().GetRaritySet(rarity);
    if (m_TxtRarity) {
        m_TxtRarity->SetText(rarity == IDs::RARITY_HEROIC ? kEvolvedLabel : DataCollection::GetRarityName(rarity));
        if (set) m_TxtRarity->SetColor(set->textColor);
    }
    if (m_ImgFrame && set) m_ImgFrame->SetColor(set->outlineColor);
    EnableButton(true);
    CheckEvo(powerUp);
}

void AbilitySelection::CheckEvo(const Shared<PassiveAbilityDefinition>& definition) {
    if (!m_ImgEvoFirstForm) return;
    SceneObject& strip = *m_ImgEvoFirstForm->Owner().Parent();
    strip.SetActive(false);
    if (!definition) return;

    const AssetsCollection& assets = AssetsCollection::Instance();
    for (const auto& evolution : DataCollection::Instance().inBattleUpgradesEvolved) {
        if (!evolution->subUpgradeIds.Contains(definition->id)) continue;
        strip.SetActive(true);
        m_ImgEvoFirstForm->SetSprite(assets.passiveAbilitiesIcon.GetAsset(evolution->mainUpgradeId - 1));
        if (m_ImgEvoFinalForm) {
            m_ImgEvoFinalForm->SetSprite(assets.passiveAbilitiesIcon.GetAsset(evolution->upgradeEvoled - 1));
        }
        return;
    }
}

AnimationEventsListener& AbilitySelection::ContentEvents() const {
    return *m_ContentAnimator->GetComponent<AnimationEventsListener>();
}

void AbilitySelection::AddButtonCallback(Action<> action) {
    m_BtnSelect->onClick.Set(std::move(action));
}

void AbilitySelection::EnableButton(bool enabled) {
    m_BtnSelect->SetEnabled(enabled);
}

bool AbilitySelection::ButtonEnabled() const {
    return m_BtnSelect->IsEnabled();
}

void AbilitySelection::ToggleAlpha(bool full) {
    m_CanvasGroup->SetAlpha(full ? 1 : kDimmedAlpha);
}

void AbilitySelection::Highlight(bool on) {
    m_ImgHighlight->Owner().SetActive(on);
}

void AbilitySelection::Show(Action<> onEnd) {
    EnableButton(false);
    Owner().SetActive(true);
    m_ContentAnimator->SetTrigger(Show1);
    m_OnShown = std::move(onEnd);
    ContentEvents().callback.Set(Bind(this, &AbilitySelection::OnShowEvent));
}

void AbilitySelection::Hide() {
    EnableButton(false);
    m_ContentAnimator->SetTrigger(Hide1);
    m_OnShown = {};
    ContentEvents().callback.Set(Bind(this, &AbilitySelection::OnHideEvent));
}

void AbilitySelection::OnShowEvent(const std::string& name) {
    if (name != "end") return;
    EnableButton(true);
    if (m_OnShown) std::exchange(m_OnShown, {})();
}

void AbilitySelection::OnHideEvent(const std::string& name) {
    if (name != "end") return;
    EnableButton(true);
    ContentEvents().callback.Set(Bind(this, [](const std::string&) {}));
    Owner().SetActive(false);
}

}  // namespace BW::UI
