#include "data/config/RemoteConfig.h"
#include "data/economy/LogicAPI.h"
#include "data/ids/IDs.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "engine/Runtime.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/scene/ComponentExtension.h"
#include "pilot/Pilot.h"
#include "screens/battle/hud/PanelGamePlay.h"
#include "screens/battle/picks/PanelSelectPowerUp.h"
#include "screens/battle/picks/PanelSelectRandomCard.h"
#include "screens/battle/results/PanelDefeat.h"
#include "screens/battle/root/GamePanel.h"
#include "services/adverts/AdMediationProvider.h"
#include "services/local/LocalAdverts.h"
#include "services/remote/QBackendRemote.h"
#include "support/BattleScreensTest.h"
#include "ui/adverts/AdsHelper.h"

namespace BW {
namespace {

/// Gold that the run has picked up, so that a saved result shows in the purse.
constexpr int kRunGold = 30;

/// What a screen of the battle can hand out, read before and after a player mashes it.
struct Ledger {
    int gems = 0;
    int gold = 0;
    int powerUps = 0;
    float collected = 0;
    int revives = 0;
    int adverts = 0;
};

/// A player who hammers the back key, the dark layer and the buttons of each screen that grants something, on the
/// battle's own screens.
class MashingScenario : public BattleScreensTest {
public:  // for the rows of its tables
    static Ledger Read() {
        Ledger ledger;
        ledger.gems = Currencies().TotalGem();
        ledger.gold = Currencies().TotalGold();
        for (const auto& [id, stack] : Hero().PowerUps()) ledger.powerUps += stack;
        for (const auto& [id, amount] : Stats().GetCurrenciesCollected()) ledger.collected += amount;
        ledger.revives = Hero().record.bonusLive;
        ledger.adverts = Hero().record.limitAds;
        return ledger;
    }

    /// The dark layer, pressed beside the panel by touch and by its own button.
    void PressDarkLayer() {
        if (const std::optional<Vec2> beside = Pilot::TouchPoint("BlackLayer")) m_Pilot.Tap(*beside);
        const Ref<SceneObject> layer = ComponentExtension::FindChildObject(Root().Owner(), "BlackLayer");
        if (layer && layer->IsActive()) layer->GetComponent<Button>()->onClick.Raise();
    }

    /// Everything at once, frame after frame, for so long or until the screen has left. A back key that comes after
    /// it has left meets the bare display, which it pauses, as it should.
    void Mash(const std::string& button, float seconds, bool back = true) {
        const Ref<PanelController> screen = Root().TopPanel();
        const auto up = [&screen] { return screen && Root().TopPanel() == screen; };
        const double end = Time::UnscaledElapsed() + seconds;
        while (Time::UnscaledElapsed() < end && up()) {
            if (const std::optional<Vec2> point = Pilot::TouchPoint(button)) m_Pilot.Tap(*point);
            if (!up()) break;
            if (back) m_Pilot.Back();
            if (!up()) break;
            PressDarkLayer();
            RunFrames(1);
        }
    }

    Pilot m_Pilot;
};

TEST_F(MashingScenario, NoScreenGrantsTwiceLosesAPickOrLeavesTheBattlePaused) {
    using Check = Function<void(const Ledger& before, const Ledger& after)>;
    const struct Grant {
        const char* screen;
        int vip;
        Function<void(MashingScenario&)> open;
        /// The buttons mashed in turn, each for so many seconds.
        List<std::pair<std::string, float>> presses;
        Check check;
        /// Whether the screen gives way to the display, and the battle runs on.
        bool resumes = true;
        /// Else the time scale behind the results: the defeat holds the world still, the victory does not.
        float scale = 1;
        /// Whether the back key is mashed too. On the pause it asks to quit, which rightly keeps the battle paused.
        bool back = true;
    } grants[] = {
        {"pause",
         0,
         [](MashingScenario&) { Root().ShowPausePanel(); },
         {{"BtnResume", 4}},
         [](const Ledger& before, const Ledger& after) { EXPECT_EQ(after.powerUps, before.powerUps); },
         true,
         1,
         false},
        {"level-up pick of two levels",
         0,
         [](MashingScenario&) { Root().ShowPanelSelectAbility(2); },
         {{"Card", 8}},
         [](const Ledger& before, const Ledger& after) { EXPECT_EQ(after.powerUps, before.powerUps + 2); }},
        {"card pick",
         0,
         [](MashingScenario&) { Root().ShowPanelSelectRandomCard(1); },
         {{"Card2", 5}, {"BtnContinue", 5}},
         [](const Ledger& before, const Ledger& after) {
             const Ref<PanelSelectRandomCard> pick = Root().Owner().GetComponentInChildren<PanelSelectRandomCard>();
             ASSERT_EQ(pick->SelectedCards().Count(), 1);
             EXPECT_FLOAT_EQ(after.collected, before.collected + pick->SelectedCards()[0]->rewardInfo->value);
             EXPECT_EQ(after.adverts, before.adverts);
         }},
        {"card pick kept whole",
         3,
         [](MashingScenario&) { Root().ShowPanelSelectRandomCard(1); },
         {{"Card1", 5}, {"BtnGetAll", 5}},
         [](const Ledger& before, const Ledger& after) {
             const Ref<PanelSelectRandomCard> pick = Root().Owner().GetComponentInChildren<PanelSelectRandomCard>();
             ASSERT_EQ(pick->SelectedCards().Count(), pick->Cards().Count());
             float kept = 0;
             for (const Ref<BattleCard>& card : pick->SelectedCards()) kept += card->rewardInfo->value;
             EXPECT_FLOAT_EQ(after.collected, before.collected + kept);
             EXPECT_EQ(after.adverts, before.adverts - 1);
         }},
        {"starter pick",
         3,
         [](MashingScenario&) { Root().ShowPanelSelectStarterAbility(); },
         {{"Card", 5}},
         [](const Ledger& before, const Ledger& after) { EXPECT_EQ(after.powerUps, before.powerUps + 1); }},
        {"victory bonus",
         2,
         [](MashingScenario&) {
             Fight().SaveResults(true);
             Root().ShowVictoryPanel();
             ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnClaimBonus"); }));
         },
         {{"BtnClaimBonus", 6}},
         [](const Ledger& before, const Ledger& after) { EXPECT_EQ(after.gold, before.gold + 2 * kRunGold); },
         false},
        {"revive by gems",
         0,
         [](MashingScenario& test) { test.LoseEveryLife(); },
         {{"BtnReviveByGems", 5}},
         [](const Ledger& before, const Ledger& after) {
             EXPECT_EQ(after.gems, before.gems - UI::PanelDefeat::REVIVE_GEMS);
             EXPECT_EQ(after.revives, before.revives + 1);
             EXPECT_EQ(after.gold, before.gold) << "no defeat was saved";
         }},
        {"free revive",
         1,
         [](MashingScenario& test) { test.LoseEveryLife(); },
         {{"BtnFreeRevive", 5}},
         [](const Ledger& before, const Ledger& after) {
             EXPECT_EQ(after.revives, before.revives + 1);
             EXPECT_EQ(after.gems, before.gems);
             EXPECT_EQ(after.gold, before.gold) << "no defeat was saved";
         }},
        {"giving up, then the defeat's bonus",
         2,
         [](MashingScenario& test) {
             test.LoseEveryLife();
             test.m_Pilot.Tap("BtnFreeRevive");
             ASSERT_TRUE(RunUntil([] { return DisplayBare() && !Hero().IsDead(); }, 20));
             test.LoseEveryLife();
         },
         {{"BtnGiveUp", 5}, {"BtnClaimBonus", 6}},
         [](const Ledger& before, const Ledger& after) {
             // The run's gold once with the saved defeat, once more with the bonus.
             EXPECT_EQ(after.gold, before.gold + 2 * kRunGold);
             EXPECT_EQ(after.revives, before.revives + 1) << "only the free revive before";
         },
         false,
         0},
    };

    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.screen);
        Progress().SetVip1(grant.vip == 1);
        Progress().SetVip2(grant.vip == 2);
        Progress().SetVip3(grant.vip == 3);
        StartQuietBattle({.realScreens = true});
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
        RunSeconds(1);
        Stats().AddCurrencyCollected(IDs::CURRENCY_G_COIN, kRunGold);
        Currencies().AddGem(2 * UI::PanelDefeat::REVIVE_GEMS);

        const Ledger before = Read();
        grant.open(*this);
        RunSeconds(1.5f);
        for (const auto& [button, seconds] : grant.presses) {
            Mash(button, seconds, grant.back);
            RunSeconds(1);
        }
        RunSeconds(2);
        grant.check(before, Read());
        if (grant.resumes) {
            EXPECT_TRUE(DisplayBare()) << Root().TopPanel()->Name();
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_EQ(Root().PendingLevelsUp(), 0);
            EXPECT_EQ(Root().PendingCardPicks(), 0);
        } else {
            EXPECT_EQ(Time::Scale(), grant.scale);
        }
    }

    // From the last results, home: built once however often the way there is pressed, and running. Home stands
    // bare here, as the battle's own start-up has been left out.
    Assets::Put("Scenes/SceneHome", "{}");
    ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnMainMenu"); }));
    for (int i = 0; i < 20 && Scenes::ActiveName() != "SceneHome"; ++i) {
        if (const std::optional<Vec2> point = Pilot::TouchPoint("BtnMainMenu")) m_Pilot.Tap(*point);
        RunFrames(1);
    }
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SceneHome"; }));
    const Ref<SceneObject> home(&World::Get().ActiveScene());
    RunSeconds(3);
    EXPECT_TRUE(home && home.Get() == &World::Get().ActiveScene()) << "home was built again";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MashingScenario, TheLevelUpPickAnnouncesItsLastPickOnlyOnceItHasClosed) {
    StartQuietBattle({.realScreens = true});
    ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
    RunSeconds(1);
    const Ref<Label> banner(FollowNames(Root().GamePlayPanel()->Owner(), "Safe/Banner/Label")->GetComponent<Label>());
    const std::string before = banner->Text();

    Root().ShowPanelSelectAbility(2);
    RunSeconds(1.5f);
    m_Pilot.Tap("Card");
    // While the second deal is out, the pick stays, and going back announces nothing.
    for (int i = 0; i < 30; ++i) {
        m_Pilot.Back();
        PressDarkLayer();
        RunFrames(1);
        ASSERT_EQ(banner->Text(), before) << "frame " << i;
    }
    ASSERT_EQ(Root().TopPanel(), Root().SelectSkillsPanel());
    RunSeconds(1);
    const Ref<UI::PanelSelectPowerUp> pick = Root().SelectSkillsPanel().As<UI::PanelSelectPowerUp>();
    const Shared<PassiveAbilityDefinition> last = pick->Offers()[0];
    const int stack = Hero().GetAbilityStack(last->id);
    m_Pilot.Tap("Card");
    ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
    EXPECT_EQ(banner->Text(), last->GetDescription(stack, stack + 1));
}

TEST_F(MashingScenario, TheBackKeyWhileALostBattleEndsNeitherPausesNorHoldsThePlayer) {
    StartQuietBattle({.realScreens = true});
    ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
    Hero().record.deathCount = Hero().GetMaxLives() - 1;
    Fight().KillPlayer();
    ASSERT_TRUE(RunUntilState(BattleState::Defeat));
    for (int frame = 0; frame < 60 && DisplayBare(); ++frame) {
        m_Pilot.Back();
        RunFrames(1);
    }
    EXPECT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnReviveByGems"); }, 10)) << Root().TopPanel()->Name();
    EXPECT_EQ(Root().TopPanel(), Root().DefeatPanel());
}

/// Each VIP tier on the battle's own screens, with no advert loaded: what a tier lets through is what it skips.
class VipTiersScenario : public MashingScenario {
protected:
    static int PowerUpStacks() { return Read().powerUps; }
    static bool Shows(const PanelController& panel, std::string_view path) {
        const SceneObject* object = FollowNames(panel.Owner(), path);
        return object && object->IsActive();
    }
};

TEST_F(VipTiersScenario, EachTierChangesTheScreensAsItShould) {
    const struct Tier {
        int tier;
        bool autoSkill, freeReDeal, adCounter, reDealWithoutVideo, starterWithoutVideo, keepAllWithoutVideo, freeRevive,
            bonusWithoutVideo;
    } tiers[] = {
        // tier  auto   free   count  redeal starter keep  revive bonus
        {0, false, true, true, false, false, false, false, false},
        {1, false, true, true, false, false, false, true, false},
        {2, false, true, true, false, false, false, true, true},
        {3, true, false, false, true, true, true, true, true},
    };
    ReachLevel(8);
    for (const Tier& row : tiers) {
        SCOPED_TRACE(fmt::format("tier {}", row.tier));
        Progress().SetVip1(row.tier == 1);
        Progress().SetVip2(row.tier == 2);
        Progress().SetVip3(row.tier == 3);
        StartQuietBattle({.map = 4, .realScreens = true});
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
        RunSeconds(1);
        ASSERT_FALSE(AdsHelper::IsRewardedVideoAvailable());
        EXPECT_EQ(Pilot::IsVisible("AutoSkill"), row.autoSkill);

        // The level-up pick: the free re-deal, or for the top tier the advert's without a video and no counter.
        Root().ShowPanelSelectAbility(1);
        RunSeconds(1.5f);
        const Ref<UI::PanelSelectPowerUp> pick = Root().SelectSkillsPanel().As<UI::PanelSelectPowerUp>();
        ASSERT_TRUE(pick);
        EXPECT_EQ(Pilot::IsVisible("BtnReRollFree"), row.freeReDeal);
        EXPECT_EQ(Shows(*pick, "BtnReRoll/Count"), row.adCounter && !row.freeReDeal);
        if (!row.freeReDeal) {
            List<int> dealt;
            for (const auto& offer : pick->Offers()) dealt.push_back(offer->id);
            ASSERT_TRUE(Pilot::IsVisible("BtnReRoll"));
            m_Pilot.Tap("BtnReRoll");
            RunSeconds(1.5f);
            for (const auto& offer : pick->Offers()) EXPECT_FALSE(dealt.Contains(offer->id)) << offer->id;
        }
        m_Pilot.Tap("Card");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        // The starter pick's cards cost a video, which the top tier skips.
        int stacks = PowerUpStacks();
        Root().ShowPanelSelectStarterAbility();
        RunSeconds(1.5f);
        m_Pilot.Tap("Card");
        EXPECT_EQ(PowerUpStacks(), stacks + (row.starterWithoutVideo ? 1 : 0));
        if (!DisplayBare() && Pilot::IsVisible("BtnContinue")) m_Pilot.Tap("BtnContinue");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        // The card pick: keeping all of them.
        Root().ShowPanelSelectRandomCard(1);
        RunSeconds(1.5f);
        m_Pilot.Tap("Card1");
        ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnGetAll"); }));
        m_Pilot.Tap("BtnGetAll");
        const Ref<UI::PanelSelectRandomCard> cards = Root().Owner().GetComponentInChildren<UI::PanelSelectRandomCard>();
        EXPECT_EQ(cards->SelectedCards().Count(), row.keepAllWithoutVideo ? cards->Cards().Count() : 1);
        ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnContinue") || DisplayBare(); }));
        if (!DisplayBare()) m_Pilot.Tap("BtnContinue");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));

        // The defeat: a free revive for any tier, else the advert's; then the bonus of the results.
        Stats().AddCurrencyCollected(IDs::CURRENCY_G_COIN, kRunGold);
        LoseEveryLife();
        EXPECT_EQ(Pilot::IsVisible("BtnFreeRevive"), row.freeRevive);
        EXPECT_EQ(Pilot::IsVisible("BtnReviveByAds"), !row.freeRevive);
        const int revives = Hero().record.bonusLive;
        m_Pilot.Tap(row.freeRevive ? "BtnFreeRevive" : "BtnReviveByAds");
        EXPECT_EQ(Hero().record.bonusLive, revives + (row.freeRevive ? 1 : 0));
        if (row.freeRevive) {
            ASSERT_TRUE(RunUntil([] { return DisplayBare() && !Hero().IsDead(); }, 20));
            LoseEveryLife();
            m_Pilot.Tap("BtnGiveUp");
        } else {
            while (Pilot::IsVisible("Dial")) {
                m_Pilot.Tap("Dial");
                RunFrames(2);
            }
        }
        ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnClaimBonus"); }, 20));
        // The bonus is the run's gold again, kept cards included.
        const int gold = Currencies().TotalGold();
        const int runGold = Math::FloorToInt(Stats().GetCurrenciesCollected().ValueOr(IDs::CURRENCY_G_COIN, 0));
        m_Pilot.Tap("BtnClaimBonus");
        RunSeconds(3);
        EXPECT_EQ(Currencies().TotalGold(), gold + (row.bonusWithoutVideo ? runGold : 0));
    }
}

/// The battle's screens online, with adverts at hand.
class AdvertsScenario : public MashingScenario {
protected:
    void SetUp() override {
        AdMediationProvider::Instance().Init();
        LogicAPI::CheckInternetConnection();
        ASSERT_TRUE(RunUntil(LogicAPI::HasInternet));
    }

    static bool BannerShows() { return PerRun<LocalAdverts>().IsBannerVisible(); }

    static void SwitchOn(Data::RemoteConfig::Config key) {
        RemoteDefaults defaults = QBackendRemote::defaultData();
        defaults[std::string(EnumName(key))] = true;
        QBackendRemote::SetDefaultData(std::move(defaults));
    }
};

TEST_F(AdvertsScenario, AWatchedVideoRevivesOnceHoweverOftenItsButtonIsPressed) {
    StartQuietBattle({.realScreens = true});
    ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
    RunSeconds(1);
    Stats().AddCurrencyCollected(IDs::CURRENCY_G_COIN, kRunGold);
    LoseEveryLife();
    ASSERT_TRUE(AdsHelper::IsRewardedVideoAvailable());
    const Ledger before = Read();

    // Presses while the video comes up, and while it plays, reach no button.
    for (int i = 0; i < 10; ++i) {
        if (const std::optional<Vec2> point = Pilot::TouchPoint("BtnReviveByAds")) m_Pilot.Tap(*point);
        RunFrames(1);
    }
    EXPECT_TRUE(Runtime::IsCovered()) << "the video plays";
    ASSERT_TRUE(RunUntil([] { return DisplayBare() && !Hero().IsDead(); }, 20));
    RunSeconds(2);

    const Ledger after = Read();
    EXPECT_EQ(after.revives, before.revives + 1);
    EXPECT_TRUE(Hero().record.usedAdsToRevive);
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_EQ(after.gold, before.gold) << "no defeat was saved";
    EXPECT_EQ(Time::Scale(), 1);

    // The video revives once a run: the next death offers the gems and giving up.
    LoseEveryLife();
    EXPECT_FALSE(Pilot::IsVisible("BtnReviveByAds"));
    EXPECT_TRUE(Pilot::IsVisible("BtnReviveByGems"));
}

TEST_F(AdvertsScenario, TheBannerAndTheInterstitialAreOnlyForPlayersWithoutATier) {
    SwitchOn(Data::RemoteConfig::Config::ENABLE_BANNER_GAMEPLAY);
    int interstitials = 0;
    PerRun<LocalAdverts>().onEvent.Add([&](AdvertFormat format, AdvertEvent event) {
        if (format == AdvertFormat::Interstitial && event == AdvertEvent::Displayed) ++interstitials;
    });
    Assets::Put("Scenes/SceneHome", "{}");
    for (int tier = 0; tier <= 3; ++tier) {
        SCOPED_TRACE(fmt::format("tier {}", tier));
        Progress().SetVip1(tier == 1);
        Progress().SetVip2(tier == 2);
        Progress().SetVip3(tier == 3);
        Clock::Advance(Data::RemoteConfig::ShowInterstitialAdsInterval() + 1);
        StartQuietBattle({.map = 4, .realScreens = true});
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
        RunSeconds(1);
        EXPECT_EQ(BannerShows(), tier == 0) << "on the display";

        // The pause's own switch is off.
        m_Pilot.Tap("BtnPause");
        RunSeconds(1);
        EXPECT_FALSE(BannerShows()) << "on the pause";
        m_Pilot.Tap("BtnResume");
        ASSERT_TRUE(RunUntil([] { return DisplayBare(); }));
        EXPECT_EQ(BannerShows(), tier == 0) << "back on the display";

        // After the results, on the way home.
        Fight().SaveResults(true);
        Root().ShowVictoryPanel();
        ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnMainMenu"); }, 20));
        EXPECT_FALSE(BannerShows()) << "on the victory";
        for (int i = 0; i < 300 && Scenes::ActiveName() != "SceneHome"; ++i) {
            if (const std::optional<Vec2> point = Pilot::TouchPoint("BtnMainMenu")) m_Pilot.Tap(*point);
            RunFrames(1);
        }
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SceneHome"; }));
        RunSeconds(6);
        EXPECT_EQ(interstitials, tier == 0 ? 1 : 0);
        interstitials = 0;
    }
}

}  // namespace
}  // namespace BW
