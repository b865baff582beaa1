#include "characters/BattleAssets.h"
#include "combat/attacks/AttacksController.h"
#include "combat/traps/SpearTrapController.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/scene/Scenes.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// A spear trap laid on the bare floor, where the hero stands or beside it.
class SpearTrapTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        Hero().AtksController()->Active(false);
    }

    static Ref<SpearTrapController> Lay(Vec3 offset) {
        const auto trap =
            Pools().SpawnTrap<SpearTrapController>(BattleAssets::Instance().spearTrapPrefab, HeroPosition() + offset);
        trap->Init();
        return trap;
    }

    static Color Mark(SpearTrapController& trap) {
        return trap.Owner().Find("Plate")->GetComponent<GroundDecal>()->GetColor();
    }

    static Shared<int> Hits(CharacterBase& character) {
        const auto hits = MakeShared<int>(0);
        character.onGetHit.Add(&character, [hits](float atk) { *hits += atk > 0; });
        return hits;
    }
};

// The trap glows while the hero stands on it, its spears come up a second later and hurt the hero; a trap beside the
// hero stays dark and harmless.
TEST_F(SpearTrapTest, ItWarnsThenRaisesItsSpearsUnderTheHero) {
    const Ref<SpearTrapController> aside = Lay({6, 0, 0});
    const Color idle = Mark(*aside);
    const Shared<int> hits = Hits(Hero());
    const Ref<SpearTrapController> under = Lay({});

    ASSERT_TRUE(RunUntil([&] { return Mark(*under) != idle; }, 3));
    EXPECT_EQ(*hits, 0);
    EXPECT_TRUE(RunUntil([&] { return *hits > 0 || Hero().IsDead(); }, 3));
    EXPECT_EQ(Mark(*aside), idle);
}

// The warning's routine ends with the trap: one switched off while it glows, and a scene unloaded under another, leave
// nothing behind that runs on.
TEST_F(SpearTrapTest, AWarningEndsWithItsTrap) {
    ProtectHero();
    const Ref<SpearTrapController> under = Lay({});
    const Color idle = Mark(*under);
    ASSERT_TRUE(RunUntil([&] { return Mark(*under) != idle; }, 3));
    under->Owner().SetActive(false);
    RunSeconds(1);

    // Laid again away from the hero, it stays dark.
    under->Owner().SetActive(true);
    under->Owner().SetPosition(HeroPosition() + Vec3(8, 0, 0));
    under->Init();
    RunSeconds(2);
    EXPECT_EQ(Mark(*under), idle);

    Lay({});
    RunSeconds(1.5f);
    StartQuietBattle();
    RunSeconds(1);
}

}  // namespace
}  // namespace BW
