#include "characters/hud/HeroHeadHud.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

class HeroHeadHudTest : public GameDataTest {
protected:
    Ref<HeroHeadHud> m_Hud = Spawn<HeroHeadHud>(R"({"extends": "Characters/Hero/HeadHud"})");
};

// The hero's death waits for this routine, so its clip must say "explode" and then "end", also at a quarter speed.
TEST_F(HeroHeadHudTest, TheCoreBurstsAndEndsItsWaitWithoutASkill) {
    Time::SetScale(0.25f);
    auto heard = MakeShared<List<std::string>>();
    const RoutineHandle burst = Routines::Start(
        m_Hud->PlayAnimCoreExplode(false, [heard](const std::string& name) { heard->push_back(name); }));
    EXPECT_TRUE(RunUntil([&burst] { return !burst.IsRunning(); }, 5));
    EXPECT_EQ(*heard, List<std::string>({"explode", "end"}));
    EXPECT_FALSE(m_Hud->IsEnabled()) << "no skill is bound";
    Time::SetScale(1);
}

}  // namespace
}  // namespace BW
