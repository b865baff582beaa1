#include "characters/base/StatusTexts.h"
#include "data/settings/GameSettings.h"
#include "screens/battle/floating/StatusTextMesh.h"
#include "screens/battle/floating/StatusTextMeshsManager.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using GamePlay::StatusTexts;
using GamePlay::StatusTextType;

class StatusTextsTest : public GameDataTest {
protected:
    /// The texts that show now, lowest first.
    List<Ref<StatusTextMesh>> Shown() const {
        List<Ref<StatusTextMesh>> shown;
        for (const Ref<StatusTextMesh>& text : m_Manager->Owner().GetComponentsInChildren<StatusTextMesh>()) {
            if (text->Owner().IsActive()) shown.push_back(text);
        }
        std::ranges::sort(shown, {}, [](const Ref<StatusTextMesh>& text) { return text->Owner().Position().y; });
        return shown;
    }

    int Made() const { return m_Manager->Owner().GetComponentsInChildren<StatusTextMesh>().Count(); }

    static std::string TextOf(const StatusTextMesh& text) { return std::string(text.Text()); }

    /// Where the text sits inside its root, which stands over the target.
    static Vec2 PlaceOf(const StatusTextMesh& text) { return text.Lane(); }

    Ref<StatusTextMeshsManager> m_Manager = Spawn<StatusTextMeshsManager>(R"({"extends": "UI/Battle/StatusTexts"})");
    Ref<SceneObject> m_Target = Spawn(R"({"position": [3, 1, 0]})");
};

TEST_F(StatusTextsTest, TextsInQuickSuccessionStackUpToTwoUnitsAndStartAgainAfterASecond) {
    for (int i = 0; i < 42; ++i) StatusTexts::Show(StatusTextType::TXT_DMG, m_Target, std::to_string(i));
    const auto shown = Shown();
    ASSERT_EQ(shown.Count(), 42);
    // Each appears two units over its target, and rises by 0.05 over the one before, up to 2 more.
    EXPECT_FLOAT_EQ(shown.front()->Owner().Position().y, 3);
    EXPECT_FLOAT_EQ(shown[40]->Owner().Position().y, 5);
    EXPECT_FLOAT_EQ(shown.back()->Owner().Position().y, 5);
    EXPECT_FLOAT_EQ(m_Manager->NextOffset(), 2);
    EXPECT_EQ(TextOf(*shown.front()), "0");

    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(m_Manager->NextOffset(), 0);
    // Their animations have ended, and each has gone back to its pool, to be taken again.
    EXPECT_TRUE(Shown().empty());
    const int made = Made();
    StatusTexts::Show(StatusTextType::TXT_DMG, m_Target, "7");
    EXPECT_EQ(Made(), made);
}

TEST_F(StatusTextsTest, AVolleyOfHitsFansOutAndTheNextVolleyStartsWhereTheFirstDid) {
    // Three pellets of one shot, all in one frame: the stacking alone would lay them almost on one another.
    for (const char* damage : {"12", "13", "14"}) StatusTexts::Show(StatusTextType::TXT_DMG, m_Target, damage);
    auto shown = Shown();
    ASSERT_EQ(shown.Count(), 3);
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            const Vec2 apart = glm::abs(PlaceOf(*shown[a]) - PlaceOf(*shown[b]));
            // Far enough apart that two-digit numbers do not touch: a number's width across, or a line's height up.
            EXPECT_TRUE(apart.x >= 120 || apart.y >= 90) << TextOf(*shown[a]) << " and " << TextOf(*shown[b]);
        }
    }

    const Vec2 first = PlaceOf(*shown[0]);
    RunSeconds(1.1f);
    StatusTexts::Show(StatusTextType::TXT_DMG, m_Target, "15");
    shown = Shown();
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(PlaceOf(*shown[0]), first);
}

TEST_F(StatusTextsTest, EachKindComesFromItsPoolAndUnknownKindsOrTheSwitchShowNothing) {
    const struct {
        int type;
        int group;
    } kinds[] = {{StatusTextType::TXT_DMG, 1},
                 {StatusTextType::TXT_CASH, 1},
                 {StatusTextType::TXT_DMG_CRIT, 2},
                 {StatusTextType::TXT_BUFF_HP_FULL, 2},
                 {StatusTextType::TXT_MISC, 3}};
    for (const auto& kind : kinds) {
        StatusTexts::Show(kind.type, m_Target, "x");
        const auto shown = Shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back()->Group(), kind.group) << "kind " << kind.type;
        RunSeconds(1.5f);
    }

    StatusTexts::Show(7, m_Target, "x");
    GameSettings::Graphic().showDMG.SetValue(false);
    StatusTexts::Show(StatusTextType::TXT_DMG, m_Target, "x");
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(m_Manager->NextOffset(), 0);
    GameSettings::Graphic().showDMG.SetValue(true);
}

TEST_F(StatusTextsTest, EachStyleGivesItsTextBackAsItsAnimationEnds) {
    const struct {
        int type;
        float length;
    } styles[] = {
        {StatusTextType::TXT_DMG, 0.5f}, {StatusTextType::TXT_DMG_CRIT, 0.7f}, {StatusTextType::TXT_MISC, 0.9f}};
    for (const auto& [type, length] : styles) {
        StatusTexts::Show(type, m_Target, "x");
        const Ref<StatusTextMesh> text = Shown().back();
        RunSeconds(length - 0.05f);
        EXPECT_TRUE(text->Owner().IsActive() && text->IsShown()) << "kind " << type;
        RunSeconds(0.1f);
        EXPECT_FALSE(text->Owner().IsActive() || text->IsShown()) << "kind " << type;
    }

    // One switched off from outside is no longer drawn.
    StatusTexts::Show(StatusTextType::TXT_DMG, m_Target, "x");
    const Ref<StatusTextMesh> text = Shown().back();
    text->Owner().SetActive(false);
    EXPECT_FALSE(text->IsShown());
}

}  // namespace
}  // namespace BW
