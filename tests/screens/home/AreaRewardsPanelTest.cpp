/*
 * Opens the area rewards panel over test progress, claims from it by tapping, and checks the
 * payout, the popup and the saved state. Areas are cleared through the campaign data, or stars are
 * written into the saved values, before the panel opens and builds its rows. A restart then shows
 * that a claim was stored, and a second claim made directly on the data must be refused.
 */
#include "data/campaign/MapsGroup.h"
#include "engine/scene/Templates.h"
#include "screens/home/ProgressionScreenTest.h"
#include "screens/home/areas/AreaRewardScrollItem.h"
#include "screens/home/areas/PanelAreaRewards.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "ui/popups/PopupRewards.h"

namespace BW {
namespace {

class AreaRewardsPanelTest : public ProgressionScreenTest {
protected:
    static Ref<MapData> Map(int id) { return Game().MapsGroup().GetMap(id); }
    /// The first area of a map that has rewards.
    static Ref<AreaData> RewardedArea(int mapId, bool hard = false) { return Map(mapId)->GetAreasHaveRewards(hard)[0]; }

    /// After a restart: a new canvas and root, on which the rewards popup opens.
    void RebuildRoot() {
        // Whatever the fixture held from before the relaunch is replaced here, in order: the
        // canvas, the root on it, then the popup and the panel that are pushed onto that root.
        m_Canvas =
            Spawn(R"({"extends": ["UI/Styles/Canvases#Screen", "UI/Styles/Canvases#Backdrop"], "name": "Canvas"})");
        m_Root = Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
        m_PopupRewards = Templates::Load<UI::PopupRewards>("UI/Common/PopupRewards");
        m_Panel = Templates::Load<UI::PanelAreaRewards>("UI/Home/Areas/PanelAreaRewards");
        // Set again so that a claim opens the new popup. The lambda reads m_Root and
        // m_PopupRewards through this at the time of the call, so the fixture has to outlive its
        // use.
        UI::ProgressionCalls::Get().showPopupRewards = [this](RewardList rewards) {
            m_Root->PushPanelToTop(m_PopupRewards)->Init(rewards);
        };
    }

    Ref<UI::PanelAreaRewards> Open(bool hard) {
        // The panel is pushed first and filled by Init second. The same m_Panel serves every call,
        // so opening it again with another difficulty has to rebuild its rows.
        m_Root->PushPanelToTop(m_Panel)->Init(hard);
        RunSeconds(0.5);
        return m_Panel;
    }

    Ref<UI::PanelAreaRewards> m_Panel = Templates::Load<UI::PanelAreaRewards>("UI/Home/Areas/PanelAreaRewards");
};

TEST_F(AreaRewardsPanelTest, AClearedAreaPaysOnceAndStaysClaimed) {
    RewardedArea(1)->Clear(true);
    // Read after the area is cleared, so that the 400 below is the claim's payment alone.
    const int gold = Currencies().TotalGold();
    Open(false);
    ASSERT_TRUE(m_Panel->GetClaimableStageRewardView()) << "the list opens on the area that can be claimed";
    CheckScreen(m_Pilot, "PanelAreaRewards");

    m_Pilot.Tap("Area/Claim");
    RunSeconds(1);
    EXPECT_EQ(Currencies().TotalGold(), gold + 400);
    EXPECT_TRUE(RewardedArea(1)->Claimed());
    EXPECT_TRUE(m_PopupRewards->Displayed());
    EXPECT_FALSE(m_Panel->GetClaimableStageRewardView()) << "the row shows its tick instead of its button";

    SaveAndRestart();
    // RewardedArea looks the area up anew on each call, so this reads the reloaded data and not an
    // object from before the restart.
    EXPECT_TRUE(RewardedArea(1)->Claimed());
    EXPECT_EQ(Currencies().TotalGold(), gold + 400);
    EXPECT_FALSE(RewardedArea(1)->ClaimRewards()) << "a claimed area gives nothing again";
    EXPECT_EQ(Currencies().TotalGold(), gold + 400);
}

TEST_F(AreaRewardsPanelTest, RowsReadFromTheBottomUpAndFollowTheDifficulty) {
    Open(false);
    const int rows = m_Panel->RowCount();
    // Every visible map brings its header, its rewarded areas and its top rewards.
    int expected = 0;
    for (const Ref<MapData>& map : Game().MapsGroup().GetMaps(false)) {
        // A map with three rewarded areas and top rewards adds 1 + 3 + 1 = 5 rows, and one without
        // top rewards adds 4.
        expected += 1 + map->GetAreasHaveRewards(false).Count() + (map->Definition()->GetTopRewards().empty() ? 0 : 1);
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(m_Panel->GetAreaReward(rows - 1).displayName, Map(1)->Definition()->name)
        << "the first map at the bottom";
    EXPECT_EQ(m_Panel->GetAreaReward(rows - 2).areaData, RewardedArea(1));
    EXPECT_EQ(m_Panel->GetAreaReward(rows).displayName, m_Panel->GetAreaReward(0).displayName) << "past the end is 0";
    EXPECT_FALSE(m_Panel->GetClaimableStageRewardView()) << "nothing earned yet: every row locked";

    // A top reward row of a map without three stars cannot be claimed.
    const UI::AreaRewardSlot top = m_Panel->GetAreaReward(rows - 1 - 1 - Map(1)->GetAreasHaveRewards(false).Count());
    ASSERT_TRUE(top.mapData);
    EXPECT_FALSE(top.mapData->CanClaimTopRewards(false));
    EXPECT_FALSE(top.mapData->ClaimTopRewards(false));

    m_Root->PopTillNoPanel(*m_Panel);
    RunSeconds(0.5);
    RewardedArea(1, true)->Clear(true);
    Open(true);
    EXPECT_TRUE(m_Panel->HardMode());
    // The count still comes from the normal list, so this line also relies on the hard list having
    // as many rows.
    EXPECT_EQ(m_Panel->GetAreaReward(rows - 2).areaData, RewardedArea(1, true)) << "rebuilt for the hard areas";
    EXPECT_TRUE(m_Panel->GetClaimableStageRewardView());
}

TEST_F(AreaRewardsPanelTest, AMapWithThreeStarsPaysItsTopRewardsOnce) {
    // The stars go straight into the saved values and are read by the relaunch, so the screen
    // objects have to be rebuilt before the panel can open.
    RelaunchWithValues({{Map(1)->Key() + ".6", "3"}});
    RebuildRoot();
    ASSERT_TRUE(Map(1)->CanClaimTopRewards(false));
    const RewardList rewards = Map(1)->Definition()->GetTopRewards();
    OrderedMap<int, int> before;
    for (const RewardInfo& reward : rewards) {
        // Only rewards of type 1 are compared, as their ids are looked up among the currencies.
        // The balances are taken before the claim.
        if (reward.type == 1) before[reward.id] = Currencies().Value(reward.id);
    }
    Open(false);
    // The top reward does not move the list: it opens at the bottom, where the first map's rows are.
    m_Pilot.Tap("Top/Claim");
    RunSeconds(1);
    EXPECT_TRUE(Map(1)->ClaimedTopRewards(false));
    EXPECT_TRUE(m_PopupRewards->Displayed());
    EXPECT_FALSE(Map(1)->ClaimedTopRewards(true)) << "hard mode keeps its own";

    SaveAndRestart();
    EXPECT_TRUE(Map(1)->ClaimedTopRewards(false));
    EXPECT_FALSE(Map(1)->ClaimTopRewards(false));
    // Checked after the restart and the refused second claim, so one comparison shows both that
    // the payment was saved and that it was made once.
    for (const RewardInfo& reward : rewards) {
        if (reward.type == 1) EXPECT_EQ(Currencies().Value(reward.id), before.At(reward.id) + reward.value);
    }
}

}  // namespace
}  // namespace BW
