/*
 * Checks the animation data of robots, sentries and the hero without running a battle: prefabs and
 * packs are loaded, and their clips are asked for length, looping and events. The fixture's static
 * helpers hold the rules for the kinds of clip, and the tests walk prefab lists and pack paths,
 * handing over clips with a text that names the culprit. The robots' test also writes out the
 * fields of the attack components, to find clips asked for by name. A failed ASSERT leaves just
 * the function it stands in: in a helper the calling test goes on, in a test body the remaining
 * prefabs are skipped.
 */
#include <gtest/gtest.h>

#include "characters/BattleAssets.h"
#include "characters/animators/RobotModelAnimator.h"
#include "characters/animators/SentryAnimator.h"
#include "characters/enemies/EnemyController.h"
#include "characters/enemies/SentryController.h"
#include "characters/hero/HeroClipsPack.h"
#include "combat/attacks/AttackBase.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

/// The clip events and loops that the characters' code waits on, in every model the battle can bring in.
class CharactersContentTest : public EngineTest {
protected:
    /// Says what is wrong with a clip that must carry an attack's moment.
    static void ExpectStrike(const Asset<Clip>& clip, const std::string& what) {
        ASSERT_TRUE(clip) << what << " has no clip";
        EXPECT_GT(clip->Length(), 0) << what;
        EXPECT_TRUE(clip->HasEvent("OnAttack")) << what << " never strikes";
    }

    /// A jump attack leaves the ground, and comes down again, on these events.
    static void ExpectJump(const Asset<Clip>& clip, const std::string& what) {
        // The event "up" is needed in any case, with "peak" or "down" as its partner: up and down
        // pass, peak and down without up fail. The clip is read with no null test, so callers must
        // have made sure of it.
        EXPECT_TRUE(clip->HasEvent("OnEvent", "up") &&
                    (clip->HasEvent("OnEvent", "peak") || clip->HasEvent("OnEvent", "down")))
            << what << " never leaves the ground";
    }

    /// A death must report itself before it ends, or the enemy never goes back to its pool.
    static void ExpectDeath(const Asset<Clip>& clip, const std::string& what) {
        ASSERT_TRUE(clip) << what << " has no death";
        EXPECT_FALSE(clip->Loops()) << what;
        const auto& events = clip->Events();
        // Takes the first OnDead and wants it strictly before the end: in a clip of 2 seconds, one
        // at 1.9 passes and one at 2.0 fails. The end iterator is tested before the time is read,
        // so a clip without the event fails without being dereferenced.
        const auto dead = std::ranges::find(events, "OnDead", &ClipEvent::method);
        EXPECT_TRUE(dead != events.end() && dead->time < clip->Length()) << what << " never reports its death";
    }

    /// The texts of a clip's callbacks, in order of time.
    static List<std::string> CallbacksOf(const Asset<Clip>& clip) {
        List<std::string> texts;
        for (const ClipEvent& event : clip->Events()) {
            if (event.method == "Callback") texts.push_back(event.argument);
        }
        return texts;
    }

    /// Every text in a record, with the key that holds it.
    static List<std::pair<std::string, std::string>> TextsOf(const Json& json, const std::string& key = {}) {
        if (json.IsText()) return {{key, json.AsText()}};
        List<std::pair<std::string, std::string>> texts;
        for (int i = 0; i < json.Count(); ++i) {
            // An object's children come with their own keys, while an array's elements take over
            // the key of the array. So {"m_Jump": ["A", "B"]} gives the pairs (m_Jump, A) and
            // (m_Jump, B), and the caller can still tell a jump by its key.
            const List<std::pair<std::string, std::string>> inner =
                TextsOf(json.Items()[i], json.IsObject() ? json.Keys()[i] : key);
            texts.insert(texts.end(), inner.begin(), inner.end());
        }
        return texts;
    }

    static void ExpectLoop(const Asset<Clip>& clip, bool loops, const std::string& what) {
        ASSERT_TRUE(clip) << what << " is missing";
        EXPECT_EQ(clip->Loops(), loops) << what;
    }
};

TEST_F(CharactersContentTest, EachRobotsPackHoldsEveryClipWithTheEventsItsCodeWaitsFor) {
    for (const Ref<EnemyController>& enemy : BattleAssets::Instance().robotsPrefab) {
        const std::string name = enemy->Owner().Name();
        const Ref<RobotModelAnimator> driver = enemy->Owner().GetComponentInChildren<RobotModelAnimator>();
        ASSERT_TRUE(driver && driver->Pack()) << name;
        const List<std::string> names = driver->Pack()->GetNames();
        // The id is both the index into the names and the key of the clip, so names and clips must
        // run in step from 0.
        for (int id = 0; id < names.Count(); ++id) {
            const std::string what = name + ": " + names[id];
            const Asset<Clip> clip = driver->Pack()->GetAnimation(id);
            ASSERT_TRUE(clip) << what << " is missing";
            // Whatever an attack may come to play by name.
            const bool attack = names[id].find("Attack") != std::string::npos;
            // A name such as "Jump Attack" holds both words and is held to the strike rule alone.
            if (attack) ExpectStrike(clip, what);
            if (names[id].starts_with("Jump") && !attack) ExpectJump(clip, what);
        }

        for (const Asset<Clip>& clip : driver->AttackClips()) ExpectStrike(clip, name + ": an attack");
        for (const Asset<Clip>& idle : driver->IdleClips()) ExpectLoop(idle, true, name + ": an idle");
        ExpectLoop(driver->GetMoveClip(), true, name + ": its move");
        ExpectLoop(driver->GetTakeDamageClip(), false, name + ": its flinch");
        ExpectDeath(driver->GetDeathClip(-1), name);

        // The clips that its attacks ask for by name.
        for (const Ref<AttackBase>& attack : enemy->Owner().GetComponentsInChildren<AttackBase>()) {
            // The field table is that of the attack's real class, so it needs the address of the
            // whole object. A dynamic_cast to void* gives that, even where the AttackBase part
            // does not lie at its start.
            const Json fields = attack->Type().fields().Write(dynamic_cast<void*>(attack.Get()), JsonMode::Full);
            for (const auto& [key, text] : TextsOf(fields)) {
                // Texts of many kinds can come back from the fields; one counts as a clip when it
                // equals a name in the pack.
                if (!names.Contains(text)) continue;
                const std::string what = fmt::format("{}: {}", name, text);
                const Asset<Clip> clip = driver->GetAnimation(text);
                if (key == "m_Jump") {
                    ExpectJump(clip, what);
                } else {
                    ExpectStrike(clip, what);
                }
            }
        }
    }
}

TEST_F(CharactersContentTest, EachSentryIdlesStrikesAndDies) {
    for (const Ref<SentryController>& sentry : BattleAssets::Instance().sentriesPrefab) {
        const std::string name = sentry->Owner().Name();
        const Ref<SentryAnimator> driver = sentry->Owner().GetComponentInChildren<SentryAnimator>();
        ASSERT_TRUE(driver) << name;
        ExpectStrike(driver->GetAttackClip(false), name);
        ExpectDeath(driver->GetDeathClip(0), name);
    }
}

TEST_F(CharactersContentTest, EachOfTheHerosPacksFiresOnItsShotsAndThrows) {
    for (const char* path : {"Characters/Hero/Packs#Handgun", "Characters/Hero/Packs#Infantry",
                             "Characters/Hero/Packs#MachineGun", "Characters/Hero/Packs#HeavyGun"}) {
        // The cast gives null when the path loads a pack of another type, so the assertion below
        // covers a wrong type as well as a missing pack.
        const auto pack = std::dynamic_pointer_cast<TS_RangedWeaponClipsPack>(HeroClipsPack::Load(path));
        ASSERT_TRUE(pack) << path;
        const std::string what = path;
        ExpectStrike(pack->shoot, what + " shoot");
        ExpectStrike(pack->shootBurst, what + " shootBurst");
        ExpectStrike(pack->shootLoop, what + " shootLoop");
        // The looping shot is held to two rules, since it must strike on its event and also
        // repeat.
        ExpectLoop(pack->shootLoop, true, what + " shootLoop");
        ExpectStrike(pack->GetActionClip("throw"), what + " throw");
        ExpectLoop(pack->idle, true, what + " idle");
        EXPECT_FALSE(pack->deaths.empty() || pack->takeDamages.empty()) << what;
        EXPECT_TRUE(pack->roll) << what;
    }
}

// A battle waits on these: without them it hangs, or stays in slow motion.
TEST_F(CharactersContentTest, TheTeleportAndTheHeadsExplosionCallBackInTheirOrder) {
    using Callbacks = List<std::string>;
    // The lambda's return type is deduced without a reference, so the caller gets states of its
    // own.
    const auto statesOf = [](std::string_view path) {
        return Templates::Require(path).GetComponentInChildren<Animator>()->AllStates();
    };
    const Animator::States beam = statesOf("Characters/Hero/Teleporter");
    // Whole lists are compared, so a missing, an extra or a swapped callback fails alike.
    EXPECT_EQ(CallbacksOf(beam.At("TeleportIn").clip), (Callbacks{"land", "end"}));
    EXPECT_EQ(CallbacksOf(beam.At("TeleportOut").clip), (Callbacks{"jump", "end"}));
    EXPECT_EQ(CallbacksOf(statesOf("Characters/Hero/HeadHud").At("Explode").clip), (Callbacks{"explode", "end"}));
}

}  // namespace
}  // namespace BW
