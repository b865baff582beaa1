/*
 * Shows the power-ups as clickable cards, edits the hero's stack of one on a floating board, and
 * counts level-up picks to deal on closing. Each enabling rebuilds the cards; a click leads to
 * SelectSkill, which remembers the index that BtnOk_Pressed later applies. That index addresses
 * both the power-up rows and the cards, so the two must keep the same order. The count of picks is
 * separate from the board: only the plus and minus buttons raise or lower it, and Back spends it.
 */
#include "devtools/panels/PanelCheatAbilities.h"

#include "battle/hub/PoolsManager.h"
#include "characters/hero/PlayerController.h"
#include "data/definitions/DataCollection.h"
#include "data/ids/IDs.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "framework/scene/ItemLists.h"
#include "screens/battle/pause/BattleUpgradeView.h"
#include "screens/battle/root/GamePanel.h"
#include "ui/widgets/JustButton.h"

namespace BW::DevTools {

REGISTER_COMPONENT(PanelCheatAbilities);

namespace {

// Null when there is no pool hub or the hub has no hero, so callers must test the result.
Ref<PlayerController> Hero() {
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    return pools ? pools->PlayerCtrl() : nullptr;
}

/// The hero's stack of that power-up; 0 without a hero.
int StackOf(const PassiveAbilityDefinition& definition) {
    const Ref<PlayerController> hero = Hero();
    return hero ? hero->GetAbilityStack(definition.id) : 0;
}

// The one source of the rows. Card indices are positions in it, so filtering or sorting it for
// display alone would make a click edit the wrong power-up.
const Rows<PassiveAbilityDefinition>& PowerUps() {
    return DataCollection::Instance().powerUps;
}

}  // namespace

void PanelCheatAbilities::Describe(Fields<PanelCheatAbilities>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_SkillsViewsContainer", &PanelCheatAbilities::m_SkillsViewsContainer);
    fields.Add("m_SkillsView", &PanelCheatAbilities::m_SkillsView);
    fields.Add("m_EditingSkillBoard", &PanelCheatAbilities::m_EditingSkillBoard);
    fields.Add("m_TxtName", &PanelCheatAbilities::m_TxtName);
    fields.Add("m_FldLevel", &PanelCheatAbilities::m_FldLevel);
    fields.Add("m_BtnOk", &PanelCheatAbilities::m_BtnOk);
    fields.Add("m_BtnCancel", &PanelCheatAbilities::m_BtnCancel);
    fields.Add("m_InputLevel", &PanelCheatAbilities::m_InputLevel);
    fields.Add("m_ImgIconPistol", &PanelCheatAbilities::m_ImgIconPistol);
    fields.Add("m_ImgIconAssaultRift", &PanelCheatAbilities::m_ImgIconAssaultRift);
    fields.Add("m_ImgIconShotgun", &PanelCheatAbilities::m_ImgIconShotgun);
    fields.Add("m_ImgIconSniperRifle", &PanelCheatAbilities::m_ImgIconSniperRifle);
    fields.Add("m_BtnPlusLevelUp", &PanelCheatAbilities::m_BtnPlusLevelUp);
    fields.Add("m_BtnMinusLevelUp", &PanelCheatAbilities::m_BtnMinusLevelUp);
}

void PanelCheatAbilities::OnStart() {
    m_BtnOk->onClick.Add(this, &PanelCheatAbilities::BtnOk_Pressed);
    m_BtnCancel->onClick.Add(this, &PanelCheatAbilities::BtnCancel_Pressed);
    m_EditingSkillBoard->Owner().SetActive(false);
    m_EditingSkillBoard->Owner().SetAsLastSibling();
    // The count stays between 0 and kMaxLevelUp: at 99 another press on plus leaves 99, and at 0 a
    // press on minus leaves 0.
    m_BtnPlusLevelUp->onClick.Add(this, [this] {
        if (m_LevelUp < kMaxLevelUp) ++m_LevelUp;
        ShowLevelUp();
    });
    m_BtnMinusLevelUp->onClick.Add(this, [this] {
        if (m_LevelUp > 0) --m_LevelUp;
        ShowLevelUp();
    });
}

// Refresh sets the count to 0 but does not write it to the field, so ShowLevelUp has to come after
// it; the other way round, the field would show the old count.
void PanelCheatAbilities::OnEnable() {
    Refresh();
    ShowLevelUp();
}

void PanelCheatAbilities::ShowLevelUp() {
    m_InputLevel->SetText(std::to_string(m_LevelUp));
}

void PanelCheatAbilities::Refresh() {
    ComponentExtension::Free(m_SkillsView);
    m_LevelUp = 0;
    const Rows<PassiveAbilityDefinition>& powerUps = PowerUps();
    for (int i = 0; i < powerUps.Count(); ++i) {
        const Ref<BattleUpgradeView> view = ComponentExtension::Obtain(m_SkillsView, m_SkillsViewsContainer);
        view->Init(powerUps[i], StackOf(*powerUps[i]));
        // The index is captured by value, so each card keeps its own rather than the loop's last
        // one.
        view->AddOnClick(Bind(this, [this, i] { SelectSkill(i); }));
        view->Owner().SetActive(true);
    }
    // An open board would still show the level read before the rebuild, so it is closed with the
    // old list.
    m_EditingSkillBoard->Owner().SetActive(false);
}

void PanelCheatAbilities::SelectSkill(int pIndex) {
    // The index must fit both the rows and the cards, as both are read below. Otherwise the board
    // and the former selection stay as they are.
    if (pIndex < 0 || pIndex >= PowerUps().Count() || pIndex >= m_SkillsView.Count()) return;
    m_SelectedIndex = pIndex;
    const PassiveAbilityDefinition& definition = *PowerUps()[pIndex];
    m_TxtName->SetText(definition.GetName());
    m_FldLevel->SetText(std::to_string(StackOf(definition)));

    const RectTransform& view = *m_SkillsView[pIndex]->GetComponent<RectTransform>();
    RectTransform& board = *m_EditingSkillBoard;
    board.Owner().SetActive(true);
    board.SetPivot(view.Pivot());
    board.Owner().SetPosition(view.Owner().Position());
    // The shift starts from the position just set, so it must follow SetPosition. It is half the
    // difference in height: a board of 300 beside a card of 100 moves by (300 - 100) / 2 = 100.
    // With a centred pivot and y pointing up, that puts their bottom edges level, 50 below the
    // card's position.
    board.SetAnchoredPosition(board.AnchoredPosition() + Vec2(0, (board.Height() - view.Height()) / 2));

    // Marks left from the previous selection are cleared first. A power-up may list several weapon
    // types, so more than one mark can then be lit; types without a mark are passed over.
    for (const Ref<Image>& mark : {m_ImgIconPistol, m_ImgIconAssaultRift, m_ImgIconShotgun, m_ImgIconSniperRifle}) {
        mark->Owner().SetActive(false);
    }
    for (const IDs::EquipmentType type : definition.weaponTypes) {
        switch (type) {
            case IDs::WeaponHandgun: m_ImgIconPistol->Owner().SetActive(true); break;
            case IDs::WeaponAssaultRiffle: m_ImgIconAssaultRift->Owner().SetActive(true); break;
            case IDs::WeaponShotgun: m_ImgIconShotgun->Owner().SetActive(true); break;
            case IDs::WeaponSniperRifle: m_ImgIconSniperRifle->Owner().SetActive(true); break;
            default: break;
        }
    }
    // This comes last because it corrects the place the board was just given.
    KeepInsidePanel(board);
}

// Inside the list that the views scroll in, which is what the panel shows of itself. Horizontally the right edge is
// tried first, vertically the bottom edge.
void PanelCheatAbilities::KeepInsidePanel(RectTransform& board) const {
    const Ref<SceneObject> list = m_SkillsViewsContainer->Parent();
    const Ref<RectTransform> frame = list ? list->GetComponent<RectTransform>() : nullptr;
    // The frame is the parent of the views' container; if there is no such parent, or it has no
    // RectTransform, the panel's own rectangle serves instead.
    board.KeepOnScreenWithin((frame ? frame : GetComponent<RectTransform>())->ScreenBox());
}

void PanelCheatAbilities::BtnOk_Pressed() {
    // The index is never negative, as SelectSkill rejects such values, and it starts at 0. So this
    // test also covers an empty list.
    if (m_SelectedIndex >= PowerUps().Count()) return;
    const Shared<PassiveAbilityDefinition>& definition = PowerUps()[m_SelectedIndex];
    // Anything but a whole number reads as 0, which takes the power-up away.
    const int level = ParseInt(m_FldLevel->Text()).value_or(0);
    const Ref<PlayerController> hero = Hero();
    // With a stack of 3, typing 5 sets 5, typing 3 again sends nothing to the hero, and typing a
    // word sets 0.
    if (hero && level != hero->GetAbilityStack(definition->id)) hero->SetPowerUp(definition, level);
    m_EditingSkillBoard->Owner().SetActive(false);
    // Only this card is redrawn, with the level just entered. Rebuilding the whole list through
    // the panel's own Refresh would also throw away the counted level-ups.
    if (m_SelectedIndex < m_SkillsView.Count()) m_SkillsView[m_SelectedIndex]->Refresh(level);
}

// Drops whatever was typed: the next SelectSkill fills the field from the hero's stack again.
void PanelCheatAbilities::BtnCancel_Pressed() {
    m_EditingSkillBoard->Owner().SetActive(false);
}

// The panel's order is compared before and after the base class handles the close. If it is still
// above 0 afterwards, the panel has stayed on the stack and the count is kept for a later close.
void PanelCheatAbilities::Back() {
    // Only a close that really takes the panel off the stack asks for the picks, and only once.
    const bool wasInStack = ParentPanel() && PanelOrder() > 0;
    TesselonPanel::Back();
    if (!wasInStack || PanelOrder() > 0) return;
    // The count is taken and zeroed in one step, before the picks are asked for. A count of 3 asks
    // for 3 picks, and another call finds 0 and stops.
    const int levelsUp = std::exchange(m_LevelUp, 0);
    if (levelsUp <= 0) return;
    if (const Ref<GamePanel> root = GamePanel::Instance()) root->ShowPanelSelectAbility(levelsUp);
}

// A press outside the board closes it without applying the level. A press inside leaves it open,
// so its field and buttons can be used.
void PanelCheatAbilities::OnUpdate() {
    if (!m_EditingSkillBoard->Owner().IsActiveSelf() || !Input::PointerDown()) return;
    if (!m_EditingSkillBoard->ContainsScreenPoint(Input::PointerPosition()))
        m_EditingSkillBoard->Owner().SetActive(false);
}

}  // namespace BW::DevTools
