#include "pilot/Career.h"

#include <fmt/ranges.h>

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/equipment/EquipmentDefinition.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/progress/ProgressGroup.h"
#include "data/runs/BattleStatistics.h"
#include "data/skills/SkillsGroup.h"
#include "engine/Runtime.h"
#include "engine/canvas/Canvases.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "pilot/Fighter.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "screens/home/equipment/WeaponView.h"
#include "screens/tutorials/TutorialsManager.h"

namespace BW {

namespace {

/// Seconds that a player leaves between two taps at home, so that panels have faded in.
constexpr double kGlance = 0.6;

/// Seconds that outlast any fair battle.
constexpr double kLongestBattle = 1800;

/// Hours that a player without stamina stays away.
constexpr double kStaminaBreak = 1;

/// More taps than this at home without reaching the next battle is a screen that cannot be left.
constexpr int kMostTapsAtHome = 400;

/// Seconds that a finger takes to drag a list on by a page, and the pages that the longest list at home fills.
constexpr double kPageDrag = 0.4;
constexpr int kPages = 4;

/// How a player leaves what pops up at home, in the order in which it would look for them: first the panels, then
/// any popup's own way out.
constexpr std::pair<std::string_view, std::string_view> kDismissers[] = {
    {"PanelCheckin/Window/Buttons/BtnClaim", ""}, {"PanelCheckin/Window/Close", ""},
    {"Home/Container/Popup", "BtnContinue"},      {"Home/Container/Popup", "BtnClaim"},
    {"Home/Container/Popup", "BtnLater"},         {"Home/Container/Popup", "Close"},
};

/// What a battle came to.
struct Outcome {
    int map = 0;
    bool won = false;
    double minutes = 0;
    int level = 0;
    /// The area where it ended, of how many.
    int area = 0;
    int areas = 0;
    /// The weapon in hand, and the power-ups that the hero held at the end, with their stacks.
    std::string weapon;
    std::string powerUps;
};

int Gold() {
    return GameData::Instance()->CurrenciesGroup().TotalGold();
}

int Gems() {
    return GameData::Instance()->CurrenciesGroup().TotalGem();
}

int TalentPoints() {
    return GameData::Instance()->SkillsGroup().FreeTalentPoint();
}

int PlayerLevel() {
    return GameData::Instance()->ProgressGroup().PlayerLevel();
}

/// The first normal map not yet won, or 0 once all are.
int NextMap() {
    for (const Ref<MapData>& map : GameData::Instance()->MapsGroup().GetMaps()) {
        if (!map->IsCompleted(false)) return map->Id();
    }
    return 0;
}

/// The working controls whose path holds that text, and ends with the other, top to bottom.
List<Vec2> WorkingControls(std::string_view path, std::string_view ending = {}) {
    List<Vec2> points;
    for (const VisibleControl& control : Canvases::VisibleControls()) {
        const std::string name = PathOf(*control.object);
        if (control.touchPoint && control.isInteractable && name.find(path) != std::string::npos &&
            name.ends_with(ending))
            points.push_back(*control.touchPoint);
    }
    std::ranges::sort(points, std::greater{}, [](const Vec2& point) { return point.y; });
    return points;
}

std::optional<Vec2> WorkingControl(std::string_view path, std::string_view ending = {}) {
    const List<Vec2> points = WorkingControls(path, ending);
    return points.empty() ? std::nullopt : std::optional(points.front());
}

/// Presses it when a finger can; false when it cannot.
bool Press(Pilot& pilot, std::string_view path, std::string_view ending = {}) {
    const std::optional<Vec2> point = WorkingControl(path, ending);
    if (!point) return false;
    pilot.Tap(*point);
    pilot.Wait(kGlance);
    return true;
}

/// Presses it for as long as each press spends some of what `have` reads.
void PressWhilePaid(Pilot& pilot, std::string_view path, int (*have)(), std::string_view ending = {}) {
    for (int before = have(); before > 0 && Press(pilot, path, ending); before = have()) {
        if (have() == before) break;
    }
}

/// Goes on with a lesson. Most steps leave one control free, or wait for a tap anywhere. One that frees a whole panel
/// wants it claimed from, or else closed, as its dialog says.
void FollowLesson(Pilot& pilot) {
    List<VisibleControl> free = Canvases::VisibleControls();
    free.RemoveIf([](const VisibleControl& control) {
        return !control.touchPoint || !control.isInteractable || PathOf(*control.object).starts_with("SystemPanel");
    });
    const auto named = [&](std::string_view ending) {
        return std::ranges::find_if(
            free, [&](const VisibleControl& control) { return PathOf(*control.object).ends_with(ending); });
    };
    if (free.size() == 1) {
        pilot.Tap(*free.front().touchPoint);
    } else if (const auto claim = named("Claim"); claim != free.end()) {
        pilot.Tap(*claim->touchPoint);
    } else if (const auto close = named("Close"); close != free.end()) {
        pilot.Tap(*close->touchPoint);
    } else {
        pilot.Tap(Vec2(Screen::Width(), Screen::Height()) * 0.5f);
    }
    pilot.Wait(kGlance);
}

/// Taps away one lesson step or popup; false when home is clear.
bool TapAwayOne(Pilot& pilot) {
    if (TutorialsManager::IsAnyRunning()) {
        FollowLesson(pilot);
        return true;
    }
    return std::ranges::any_of(kDismissers, [&](const auto& way) { return Press(pilot, way.first, way.second); });
}

void ClearHome(Pilot& pilot, int& taps) {
    while (TapAwayOne(pilot)) {
        if (++taps > kMostTapsAtHome) throw PilotError("home cannot be left for the next battle");
    }
}

void OpenTab(Pilot& pilot, std::string_view tab, int& taps) {
    ClearHome(pilot, taps);
    Press(pilot, fmt::format("Footer/{}", tab));
    pilot.Wait(kGlance);
}

/// Drags the list on the screen a page on, or a page back. The screen's y runs upwards: a page on is a finger that
/// goes up.
void TurnPage(Pilot& pilot, bool back = false) {
    const Vec2 low(Screen::Width() * 0.2f, Screen::Height() * 0.25f);
    const Vec2 high(Screen::Width() * 0.2f, Screen::Height() * 0.65f);
    back ? pilot.Drag(high, low, kPageDrag) : pilot.Drag(low, high, kPageDrag);
    pilot.Wait(kGlance);
}

/// Does that on every page of the list on the screen, and leaves it at its top.
void OnEveryPage(Pilot& pilot, const Function<void()>& visit) {
    for (int page = 0; page < kPages; ++page) {
        visit();
        TurnPage(pilot);
    }
    visit();
    for (int page = 0; page < kPages; ++page) TurnPage(pilot, true);
}

Shared<EquipmentItemData> WeaponInHand() {
    return GameData::Instance()->EquipmentsGroupV2().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON);
}

/// The power that a weapon's card shows.
float Power(const EquipmentItemData& weapon) {
    return weapon.GetPowerInfo(weapon.l, weapon.r, false);
}

/// The owned weapon whose card holds that control.
Shared<EquipmentItemData> WeaponOf(const VisibleControl& control) {
    const Ref<UI::WeaponView> card = control.object->GetComponentInParent<UI::WeaponView>();
    if (!card || card->Id() == 0) return nullptr;
    return GameData::Instance()->EquipmentsGroupV2().Inventory().GetItemById(card->Id());
}

/// Presses the working control of the weapon cards that ends so and passes the test; false when none does.
bool PressOnCard(Pilot& pilot, std::string_view ending, const Function<bool(const Shared<EquipmentItemData>&)>& test) {
    for (const VisibleControl& control : Canvases::VisibleControls()) {
        if (!control.touchPoint || !control.isInteractable || !PathOf(*control.object).ends_with(ending) ||
            !test(WeaponOf(control)))
            continue;
        pilot.Tap(*control.touchPoint);
        pilot.Wait(kGlance);
        return true;
    }
    return false;
}

/// Opens every weapon that has come within reach, and takes up the one whose card shows the most power, or else the
/// one that the plan names.
void ArmBest(Pilot& pilot, const CareerPlan& plan, int& taps) {
    OpenTab(pilot, "TabEquipment", taps);
    Press(pilot, "Main/Tabs/Weapons");
    OnEveryPage(pilot, [&] {
        while (Press(pilot, "Content/Weapon", "Locked/Buttons/BtnUnlock")) ClearHome(pilot, taps);
    });
    // Each weapon taken up is weighed against the rest of the page again, as the best may come after it.
    OnEveryPage(pilot, [&] {
        for (Shared<EquipmentItemData> inHand = WeaponInHand(); inHand;) {
            const bool pressed = PressOnCard(pilot, "Buttons/BtnEquip", [&](const Shared<EquipmentItemData>& weapon) {
                if (!weapon) return false;
                const auto named = [&](const EquipmentItemData& item) {
                    return item.Definition()->name == plan.weapon;
                };
                if (!plan.weapon.empty() && named(*weapon) != named(*inHand)) return named(*weapon);
                return Power(*weapon) > Power(*inHand);
            });
            const Shared<EquipmentItemData> taken = WeaponInHand();
            if (!pressed || taken == inHand) break;
            inHand = taken;
        }
    });
}

/// Fuses parts of the rank below into the ones that the next rank-up lacks, while there are parts to spare.
void FuseForRankup(Pilot& pilot, const EquipmentItemData& weapon, int& taps) {
    const OrderedMap<int, int> cost = LogicAPI::GetRankUpCost(weapon.r);
    if (cost.Count() < 2 || !Press(pilot, "Window/Body/Costs/Rankup/Cost")) return;
    const CurrenciesGroup& currencies = GameData::Instance()->CurrenciesGroup();
    const auto [own, ownNeeded] = *cost.begin();
    const auto [next, nextNeeded] = *std::next(cost.begin());
    const std::string target = next == IDs::CURRENCY_RARE_PART
                                   ? "Targets/Target"
                                   : fmt::format("Targets/Target_{}", next - IDs::CURRENCY_RARE_PART + 1);
    if (Press(pilot, "PopupRefineCurrencies/Window/Body/", target)) {
        while (currencies.Value(next) < nextNeeded && currencies.Value(own) > ownNeeded &&
               Press(pilot, "PopupRefineCurrencies/Window/Buttons/BtnFuse")) {
            ClearHome(pilot, taps);
        }
    }
    Press(pilot, "PopupRefineCurrencies/", "/Close");
}

/// Ranks the weapon in hand up as far as its parts go, then raises its level as far as the gold goes.
void RaiseWeapon(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabEquipment", taps);
    Press(pilot, "Main/Tabs/Weapons");
    const Shared<EquipmentItemData> inHand = WeaponInHand();
    if (!inHand) return;
    bool opened = false;
    OnEveryPage(pilot, [&] {
        if (opened ||
            !PressOnCard(pilot, "Unlocked/Buttons/BtnUpgrade", [&](const auto& weapon) { return weapon == inHand; }))
            return;
        opened = true;
        for (std::string reason; !inHand->CanRankup(reason);) {
            FuseForRankup(pilot, *inHand, taps);
            if (!inHand->CanRankup(reason)) break;
        }
        for (std::string reason;
             inHand->CanRankup(reason) && Press(pilot, "PanelSelectEquipment/Window/Buttons/BtnRankup");) {
            Press(pilot, "MessagePopup", "BtnYes");
            ClearHome(pilot, taps);
        }
        PressWhilePaid(pilot, "PanelSelectEquipment/Window/Buttons/BtnUpgrade", Gold);
        ClearHome(pilot, taps);
        Press(pilot, "PanelSelectEquipment/Window/Close");
    });
}

/// Opens every skill within reach, takes one up if none is, and raises the one in use as far as the gems go.
void RaiseSkills(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabEquipment", taps);
    Press(pilot, "Main/Tabs/Powers");
    OnEveryPage(pilot, [&] {
        while (Press(pilot, "Content/Skill", "Locked/BtnUnlock")) ClearHome(pilot, taps);
        if (GameData::Instance()->SkillsGroup().GetEquippedActiveSkills().empty())
            Press(pilot, "Content/Skill", "Buttons/BtnEquip");
        const std::optional<Vec2> inUse = WorkingControl("Content/Skill", "Buttons/BtnUnequip");
        if (!inUse || !Press(pilot, "Content/Skill", "Buttons/BtnUpgrade")) return;
        PressWhilePaid(pilot, "PopupActiveSkill/Window/Buttons/BtnUpgrade", Gems);
        ClearHome(pilot, taps);
    });
    Press(pilot, "Main/Tabs/Weapons");
}

/// Opens the chests that it holds, and buys the big chest whenever the gems stretch to it; once the weapon in hand can
/// take no more gold, first turns gold into gems.
void Shop(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabShop", taps);
    const Shared<EquipmentItemData> inHand = WeaponInHand();
    const bool goldToSpare = inHand && inHand->Maxed();
    OnEveryPage(pilot, [&] {
        if (goldToSpare) {
            for (const char* pack : {"Gems/Pack6", "Gems/Pack5", "Gems/Pack4"}) {
                PressWhilePaid(pilot, pack, Gold, "BtnBuy");
                ClearHome(pilot, taps);
            }
        }
    });
    OnEveryPage(pilot, [&] {
        for (const char* chest : {"ChestSpecialX10/", "ChestSpecial/", "ChestNormal/"}) {
            while (Press(pilot, chest, "BtnOpen")) ClearHome(pilot, taps);
        }
        PressWhilePaid(pilot, "ChestSpecialX10/", Gems, "BtnBuy");
        ClearHome(pilot, taps);
        while (Press(pilot, "ChestSpecialX10/", "BtnOpen")) ClearHome(pilot, taps);
    });
}

/// Spends every talent point on the first talent that takes one.
void SpendTalents(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabTalent", taps);
    for (const Vec2& cell : WorkingControls("ScreenTalent/Main/Rows/Content/Row")) {
        if (TalentPoints() == 0) return;
        pilot.Tap(cell);
        pilot.Wait(kGlance);
        PressWhilePaid(pilot, "WidgetInfo/BtnAddPoint", TalentPoints);
        ClearHome(pilot, taps);
    }
}

/// Claims every tower reward that has been earned.
void ClaimTowerRewards(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabCampaign", taps);
    if (!Press(pilot, "Main/Room/Left/AreaRewards")) return;
    while (Press(pilot, "PanelAreaRewards/", "/Claim")) {
        ClearHome(pilot, taps);
        if (++taps > kMostTapsAtHome) throw PilotError("the tower rewards never run out");
    }
    Press(pilot, "PanelAreaRewards/", "/Close");
}

/// From home into the next battle. Without stamina, Play only says so, and the player comes back later.
void EnterBattle(Pilot& pilot, int& taps) {
    OpenTab(pilot, "TabCampaign", taps);
    for (;;) {
        Press(pilot, "Main/Room/Play");
        pilot.Wait(2);
        if (Scenes::IsLoaded("SceneBattle")) break;
        ClearHome(pilot, taps);
        pilot.Suspend(kStaminaBreak * 3600);
        ClearHome(pilot, taps);
        if (++taps > kMostTapsAtHome) throw PilotError("the next battle never starts");
    }
    pilot.Until([] { return Fighter::IsUndecided() && Battle::Instance()->IsRunning(); }, "battle");
}

/// Fights until the battle is decided, taking a free life when one is offered.
/// "Name" for one stack, "Name x2" for more, joined by "+".
std::string PowerUpsOf(const PlayerController& hero) {
    List<std::string> names;
    for (const auto& [id, stack] : hero.PowerUps()) {
        const std::string& name = DataCollection::Instance().GetPowerUp(id)->name;
        names.push_back(stack > 1 ? fmt::format("{} x{}", name, stack) : name);
    }
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, "+"));
}

Outcome Fight(Pilot& pilot, const CareerPlan& plan) {
    const Shared<EquipmentItemData> weapon = WeaponInHand();
    Outcome battle{
        .map = NextMap(),
        .weapon =
            weapon ? fmt::format("{} (rank {}, level {})", weapon->Definition()->name, weapon->r, weapon->l) : "none"};
    const double start = Time::UnscaledElapsed();
    const bool stand = plan.standFrom > 0 && battle.map >= plan.standFrom;
    for (;;) {
        Autoplay(pilot, kLongestBattle, stand);
        if (Fighter::IsUndecided()) throw PilotError(fmt::format("{}: {}", StallReport(), GameState().Dump()));
        if (Battle::Instance()->CurState() == BattleState::Victory) break;
        pilot.Until([] { return WorkingControl("BtnGiveUp") || WorkingControl("BtnMainMenu"); }, "end of the battle");
        if (!Press(pilot, "BtnFreeRevive")) {
            Press(pilot, "BtnGiveUp");
            break;
        }
        pilot.Until([] { return Fighter::IsUndecided(); }, "revived hero");
    }
    battle.won = Battle::Instance()->CurState() == BattleState::Victory;
    battle.powerUps = PowerUpsOf(*Battle::Player());
    battle.area = Battle::Instance()->BattleStats()->lastAreaIndex + 1;
    battle.areas = Battle::Instance()->BattleStats()->areaStats.Count();
    battle.minutes = (Time::UnscaledElapsed() - start) / 60;
    pilot.Until([] { return WorkingControl("BtnMainMenu").has_value(); }, "way home");
    Press(pilot, "BtnMainMenu");
    pilot.Until([] { return Scenes::IsLoaded("SceneHome"); }, "home");
    pilot.Wait(1);
    battle.level = PlayerLevel();
    return battle;
}

void PrintMaps(Pilot& pilot, const List<Outcome>& battles) {
    OrderedMap<int, List<Outcome>> byMap;
    for (const Outcome& battle : battles) byMap[battle.map].push_back(battle);
    for (const auto& [map, tries] : byMap) {
        const auto win = std::ranges::find_if(tries, &Outcome::won);
        pilot.Print(win == tries.end() ? fmt::format("map {}: {} tries, not won", map, tries.Count())
                                       : fmt::format("map {}: won at try {}, in {:.1f} min, at level {}", map,
                                                     win - tries.begin() + 1, win->minutes, win->level));
    }
}

}  // namespace

void ClearHome(Pilot& pilot) {
    int taps = 0;
    ClearHome(pilot, taps);
}

void PlayCareer(Pilot& pilot, const CareerPlan& plan) {
    pilot.Until([] { return Scenes::IsLoaded("SceneHome") || Scenes::IsLoaded("SceneBattle"); }, "home or battle");
    List<Outcome> battles;
    while (battles.Count() < plan.battles && !Runtime::IsQuitRequested()) {
        int taps = 0;
        if (!Scenes::IsLoaded("SceneBattle")) {
            if (NextMap() == 0) break;
            if (plan.upgrades) {
                ClaimTowerRewards(pilot, taps);
                ArmBest(pilot, plan, taps);
                RaiseWeapon(pilot, taps);
                RaiseSkills(pilot, taps);
                Shop(pilot, taps);
                RaiseWeapon(pilot, taps);
                SpendTalents(pilot, taps);
            }
            EnterBattle(pilot, taps);
        } else {
            pilot.Until([] { return Fighter::IsUndecided() && Battle::Instance()->IsRunning(); }, "battle");
        }
        const Outcome& battle = battles.emplace_back(Fight(pilot, plan));
        pilot.Print(fmt::format("battle {}: map {} {} in area {} of {} in {:.1f} min, level {}, with {}, taking {}",
                                battles.Count(), battle.map, battle.won ? "won" : "lost", battle.area, battle.areas,
                                battle.minutes, battle.level, battle.weapon, battle.powerUps));
    }
    PrintMaps(pilot, battles);
}

}  // namespace BW
