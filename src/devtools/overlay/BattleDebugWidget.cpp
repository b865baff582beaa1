/*
 * Shows a battle overlay that a toggle opens and closes, and builds further controls for it from
 * templates. Opening subscribes to the battle statistics event and to the enemy pools, then fills
 * the three lines of text once; closing removes the same subscriptions. The Create methods clone a
 * template that OnStart has hidden, switch the clone on and attach the caller's action. The
 * widget's references are used without a null test, so they must be assigned before OnStart.
 */
#include "devtools/overlay/BattleDebugWidget.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/hero/PlayerController.h"
#include "data/events/BattleEvents.h"
#include "engine/canvas/controls/DropDown.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/scene/Templates.h"
#include "framework/events/EventDispatcher.h"
#include "framework/util/ColorHelper.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::DevTools {

REGISTER_COMPONENT(BattleDebugWidget);

namespace {

// Searches the control's own object and those beneath it; the result may be null, so callers test
// it.
Ref<Label> LabelBelow(const Component& control) {
    return control.Owner().GetComponentInChildren<Label>();
}

}  // namespace

void BattleDebugWidget::Describe(Fields<BattleDebugWidget>& fields) {
    fields.Add("mTogWidget", &BattleDebugWidget::mTogWidget);
    fields.Add("mContainer", &BattleDebugWidget::mContainer);
    fields.Add("mLogContainer", &BattleDebugWidget::mLogContainer);
    fields.Add("mButtonTemplate", &BattleDebugWidget::mButtonTemplate);
    fields.Add("mComboBoxTemplate", &BattleDebugWidget::mComboBoxTemplate);
    fields.Add("mToggleTemplate", &BattleDebugWidget::mToggleTemplate);
    fields.Add("mTextTemplate", &BattleDebugWidget::mTextTemplate);
    fields.Add("mTxtTotalEnemies", &BattleDebugWidget::mTxtTotalEnemies);
    fields.Add("mTxtTotalEnemiesInstances", &BattleDebugWidget::mTxtTotalEnemiesInstances);
    fields.Add("mTxtPlayerHP", &BattleDebugWidget::mTxtPlayerHP);
}

void BattleDebugWidget::OnStart() {
    // The toggle is reset without notice and before the listener is added, so toggle and container
    // agree on closed and no subscription is made at the start.
    mTogWidget->SetOnWithoutNotify(false);
    mContainer->SetActive(false);
    mButtonTemplate->Owner().SetActive(false);
    mComboBoxTemplate->Owner().SetActive(false);
    mToggleTemplate->Owner().SetActive(false);
    mTextTemplate->Owner().SetActive(false);
    mTogWidget->onValueChanged.Add(this, &BattleDebugWidget::OnTogWidget_Changed);
}

void BattleDebugWidget::OnTogWidget_Changed(bool isOn) {
    mContainer->SetActive(isOn);
    if (!isOn) return Unsubscribe();
    // Subscribing comes before the first refresh; the refreshes are needed because the events
    // report later changes, not the present state.
    Subscribe();
    RefreshTotalEnemies();
    RefreshEnemiesInstances();
    RefreshPlayerHP();
}

// The bus outlives the scene, so the overlay also lets go of it when it is destroyed while open.
void BattleDebugWidget::Subscribe() {
    // The flag keeps a second call from adding the listeners twice, and lets Unsubscribe be called
    // on a closed overlay without effect.
    if (m_Subscribed) return;
    m_Subscribed = true;
    EventDispatcher::AddListener<BattleStatisticsChangedEvent>(this, &BattleDebugWidget::OnBattleStatisticsChanged);
    // The manager is remembered so that Unsubscribe removes the handlers from the very object they
    // were added to, whatever Instance returns by then. Without one, the statistics event is still
    // heard.
    m_Pools = PoolsManager::Instance();
    if (!m_Pools) return;
    m_Pools->onEnemySpawned.Add(this, &BattleDebugWidget::OnEnemyPoolChanged);
    m_Pools->onEnemyReleased.Add(this, &BattleDebugWidget::OnEnemyPoolChanged);
}

void BattleDebugWidget::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    EventDispatcher::RemoveListener<BattleStatisticsChangedEvent>(this, &BattleDebugWidget::OnBattleStatisticsChanged);
    if (m_Pools) {
        m_Pools->onEnemySpawned.Remove(this, &BattleDebugWidget::OnEnemyPoolChanged);
        m_Pools->onEnemyReleased.Remove(this, &BattleDebugWidget::OnEnemyPoolChanged);
    }
    m_Pools = nullptr;
}

// With no battle or no statistics the line keeps its last text instead of showing zeros.
void BattleDebugWidget::RefreshTotalEnemies() {
    const Ref<Battle> battle = Battle::Instance();
    const BattleStatistics* stats = battle ? battle->BattleStats().get() : nullptr;
    if (!stats) return;
    mTxtTotalEnemies->SetText(Format("Enemies: {0}/{1}/{2}/{3}", stats->GetRealTotalEnemiesSpawned(),
                                     stats->GetTotalEnemiesAlive(), stats->GetRealTotalEnemiesDied(),
                                     stats->GetCurTotalEnemies()));
}

// Asks for the current manager instead of using m_Pools, and shows 0 when there is none.
void BattleDebugWidget::RefreshEnemiesInstances() {
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    mTxtTotalEnemiesInstances->SetText(Format("Enemies Instances: {0}", pools ? pools->GetActiveEnemies().Count() : 0));
}

// Only on opening: damage taken meanwhile shows at the next opening.
void BattleDebugWidget::RefreshPlayerHP() {
    const Ref<PlayerController> hero = Battle::Player();
    if (!hero) return;
    mTxtPlayerHP->SetText(Format("Player HP: {0}/{1}", hero->CurrentHP(), hero->MaxHP()));
}

// Color::Clear() stands for "no colour given" and becomes white, so a transparent button cannot be
// asked for. The label takes the inverse of the colour shown, to stand out from it. Image and
// label are optional parts of the template.
Ref<SimpleTMPButton> BattleDebugWidget::CreateButton(std::string label, Action<> action, Color color) {
    const Ref<SimpleTMPButton> button = Clone(mButtonTemplate, mContainer);
    button->Owner().SetActive(true);
    button->onClick.Add(std::move(action));
    // The name is set from a copy, because the label is moved into the text further down.
    button->Owner().SetName(label);
    const Color shown = color == Color::Clear() ? Color::White() : color;
    if (const Ref<Image> image = button->Img()) image->SetColor(shown);
    if (const Ref<Label> text = button->LabelTMP()) {
        text->SetText(std::move(label));
        text->SetColor(ColorExtension::Invert(shown));
    }
    return button;
}

// The label becomes just the object's name and is not displayed. The options are filled in before
// the action is attached, so filling them cannot trigger it.
Ref<DropDown> BattleDebugWidget::CreateComboBox(std::string label, List<std::string> options, Action<int> action) {
    const Ref<DropDown> dropDown = Clone(mComboBoxTemplate, mContainer);
    dropDown->Owner().SetActive(true);
    dropDown->Owner().SetName(std::move(label));
    dropDown->SetOptions(std::move(options));
    dropDown->onValueChanged.Add(std::move(action));
    return dropDown;
}

Ref<Toggle> BattleDebugWidget::CreateToggle(std::string label, Action<bool> action, bool pDefault) {
    const Ref<Toggle> toggle = Clone(mToggleTemplate, mContainer);
    toggle->Owner().SetActive(true);
    toggle->Owner().SetName(label);
    if (const Ref<Label> text = LabelBelow(*toggle)) text->SetText(std::move(label));
    // The default is set silently and ahead of the listener, so the action hears of later changes
    // only; a caller that needs the starting state applied must do that itself.
    toggle->SetOnWithoutNotify(pDefault);
    toggle->onValueChanged.Add(std::move(action));
    return toggle;
}

// Goes into mLogContainer, unlike the other controls, which go into mContainer. Here
// Color::Clear() means black, not white as for a button.
Ref<Label> BattleDebugWidget::CreateText(std::string label, Color color) {
    const Ref<Label> text = Clone(mTextTemplate, mLogContainer);
    text->Owner().SetActive(true);
    text->Owner().SetName(label);
    text->SetText(std::move(label));
    text->SetColor(color == Color::Clear() ? Color::Black() : color);
    return text;
}

}  // namespace BW::DevTools
