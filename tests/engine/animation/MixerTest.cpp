/*
 * Tests how the mixer plays, blends and fades clips, and how the animator picks them by states and
 * triggers. Small components help: one records the events that clips call by name, others run a
 * test's call when they are enabled or in the late update, which lets a test step in at an exact
 * moment of a frame. Clips are JSON assets that have to be put in place before they are played.
 * Position tracks add to a joint's rest position, so an expected value is the rest plus the
 * weighted offsets.
 */
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Ear : public Component {
public:
    // Clips reach the component by these names: "Ear.volume" in a track and "Hear" in an event.
    static void Describe(Fields<Ear>& fields) {
        fields.Add("volume", &Ear::volume);
        fields.Method("Hear", &Ear::Hear);
    }

    void Hear(const std::string& what) {
        heard.push_back(what);
        // Runs after the word is recorded. Tests that set no handler count on an empty Action
        // doing nothing.
        onHeard();
    }

    float volume = 1;
    List<std::string> heard;
    Action<> onHeard;
};

REGISTER_COMPONENT(Ear);

/// Runs a call as it comes on.
class Cue : public Component {
public:
    static void Describe(Fields<Cue>&) {}
    void OnEnable() override { onEnable(); }

    Action<> onEnable;
};

REGISTER_COMPONENT(Cue);

/// Runs a call in each late update, after the mixers' step.
class Late : public Component {
public:
    static void Describe(Fields<Late>&) {}

    Action<> onLate;

private:
    void OnLateUpdate() override { onLate(); }
};

REGISTER_COMPONENT(Late);

class MixerTest : public EngineTest {
protected:
    MixerTest() {
        // Swing has an event at the very end of its loop, Strike has two only 0.01 s apart, and
        // Left and Right move the same joints by opposite offsets but differ in length.
        Assets::Put("Clips", R"({
            "Swing": {"length": 0.03, "loop": true, "events": [[0, "Hear", "up"], [0.03, "Hear", "hit"]]},
            "Strike": {"length": 1, "events": [[0.5, "Hear", "hit"], [0.51, "Hear", "recover"]]},
            "Left": {"length": 1, "loop": true, "tracks": {"Arm:position": [-1, 0, 0], "Leg:position": [-1, 0, 0]}},
            "Right": {"length": 2, "loop": true, "tracks": {"Arm:position": [1, 0, 0], "Leg:position": [1, 0, 0]}},
            "Walk": {"blend": ["Side"], "points": [{"at": -1, "clip": "Clips#Left"}, {"at": 1, "clip": "Clips#Right"}]}
        })");
        m_Mixer =
            Spawn<Mixer>(R"({"Mixer": {}, "Ear": {}, "children": {"Arm": {"position": [5, 0, 0]}, "Hip/Leg": {}}})");
        m_Ear = m_Mixer->GetComponent<Ear>();
    }

    static Asset<Clip> ClipNamed(const std::string& name) { return Assets::Require<Clip>("Clips#" + name); }
    float XOf(std::string_view joint) const { return m_Mixer->Owner().FindDescendant(joint)->LocalPosition().x; }

    Ref<Mixer> m_Mixer;
    Ref<Ear> m_Ear;
};

// A step of 0.07 s over a loop of 0.03 s is two whole passes and 0.01 s of a third. The event at
// 0.03 comes before onEnd, and the one at 0 opens each pass.
TEST_F(MixerTest, ALongFrameFiresEveryEventOfEveryPassBeforeItsEnd) {
    m_Mixer->Play(ClipNamed("Swing"))->onEnd = [this] { m_Ear->Hear("end"); };
    Runtime::Step(0.07);
    EXPECT_THAT(m_Ear->heard, ElementsAre("up", "hit", "end", "up", "hit", "end", "up"));
}

TEST_F(MixerTest, AHandlerCanHoldTheClipWithoutLosingOrRepeatingEvents) {
    const Ref<ClipState> strike = m_Mixer->Play(ClipNamed("Strike"));
    int ends = 0;
    strike->onEnd = [&] { ++ends; };
    // Speed 0 set from within "hit" must hold back "recover", 0.01 s later, even when one step
    // spans both times.
    m_Ear->onHeard = [&] { strike->SetSpeed(0); };
    RunSeconds(2);
    EXPECT_THAT(m_Ear->heard, ElementsAre("hit"));

    m_Ear->onHeard = nullptr;
    strike->SetSpeed(1);
    RunSeconds(2);
    EXPECT_THAT(m_Ear->heard, ElementsAre("hit", "recover"));
    EXPECT_EQ(ends, 1);
}

TEST_F(MixerTest, AClipThatIsBeingLeftIsSilentAndThenStops) {
    const Ref<ClipState> strike = m_Mixer->Play(ClipNamed("Strike"));
    strike->onEnd = [] { FAIL(); };
    RunSeconds(0.4f);
    // The fade of 0.8 s runs from 0.4 to 1.2 s of Strike's time, past its events at 0.5 and 0.51
    // and its end at 1, none of which may be called.
    m_Mixer->Play(ClipNamed("Left"), 0.8f);
    RunSeconds(0.4f);
    EXPECT_TRUE(strike->IsPlaying());
    // Half way through the fade, Left has weight 0.5: 5 - 0.5 = 4.5.
    EXPECT_NEAR(XOf("Arm"), 4.5f, 0.01f);

    RunSeconds(0.5f);
    EXPECT_FALSE(strike->IsPlaying());
    EXPECT_TRUE(m_Ear->heard.empty());
}

TEST_F(MixerTest, AMaskedLayerBlendsOnlyItsOwnJoints) {
    m_Mixer->SetLayerMask(2, {"Hip"});
    m_Mixer->Play(ClipNamed("Left"));
    const Ref<ClipState> walk = m_Mixer->Play(ClipNamed("Walk"), 0, 2);
    walk->SetParameter("Side", 0.5f);
    RunFrames();
    EXPECT_FLOAT_EQ(XOf("Arm"), 4);
    // Side 0.5 lies three quarters of the way from -1 to 1: 0.25 * -1 + 0.75 * 1 = 0.5, which
    // covers the -1 that Left gives on the lower layer.
    EXPECT_FLOAT_EQ(XOf("Leg"), 0.5f);

    walk->SetWeight(0);
    RunFrames();
    EXPECT_FLOAT_EQ(XOf("Leg"), -1);
}

TEST_F(MixerTest, ABlendDrivesEachClipsOwnJointsAndPacesByItsParameters) {
    // Clips of other lengths, whose tracks name other joints in another order.
    Assets::Put("Sway", R"({
        "Lean": {"length": 1, "loop": true, "tracks": {"Arm:position": [-1, 0, 0]}},
        "Step": {"length": 2, "loop": true, "tracks": {"Leg:position": [0, 2, 0], "Arm:position": [3, 0, 0]}},
        "Sway": {"blend": ["Side"], "points": [{"at": -1, "clip": "Sway#Lean"}, {"at": 1, "clip": "Sway#Step"}]}
    })");
    const Ref<ClipState> sway = m_Mixer->Play(Assets::Require<Clip>("Sway#Sway"));
    struct Case {
        float side, pace, arm, leg;
    };
    // Lean is 1 s long and paces at 1, Step is 2 s long and paces at 0.5. With 0.5 s for each row,
    // the time goes from 0 to 0.5 and then to 0.75, so neither row reaches the loop's end.
    for (const Case& row : {Case{-1, 1, 4, 0}, Case{1, 0.5f, 8, 2}}) {
        sway->SetParameter("Side", row.side);
        const float before = sway->Time();
        RunSeconds(0.5f);
        EXPECT_NEAR(sway->Time() - before, 0.5f * row.pace, 1e-4f) << row.side;
        EXPECT_FLOAT_EQ(XOf("Arm"), row.arm) << row.side;
        EXPECT_FLOAT_EQ(m_Mixer->Owner().FindDescendant("Leg")->LocalPosition().y, row.leg) << row.side;
    }
}

TEST_F(MixerTest, ACloneMadeInMidMotionStartsAtRest) {
    m_Mixer->Play(ClipNamed("Left"));
    RunFrames();
    m_Mixer = Clone(m_Mixer);
    // No frame runs after the clone is made, so it must take the rest of 5 and not the posed 4;
    // with 4 as its rest, Left would carry it to 3.
    EXPECT_EQ(XOf("Arm"), 5);
}

TEST_F(MixerTest, AClipPlayedWhileAPoseIsWrittenMovesItsJointsFromTheNextFrame) {
    Assets::Put("Lights", R"({
        "On": {"length": 1, "loop": true, "tracks": {"Arm:position": [1, 0, 0], "Lamp:active": true}},
        "Wave": {"length": 1, "loop": true, "tracks": {"Leg:position": [0, 2, 0]}}
    })");
    const Ref<Mixer> mixer =
        Spawn<Mixer>(R"({"Mixer": {}, "children": {"Arm": {}, "Lamp": {"active": false, "Cue": {}}, "Leg": {}}})");
    SceneObject& owner = mixer->Owner();
    owner.FindDescendant("Lamp")->GetComponent<Cue>()->onEnable = [&] {
        // Runs while the mixer is writing the pose of On, since the Lamp's active track enables
        // the Cue.
        mixer->Play(Assets::Require<Clip>("Lights#Wave"), 0, 1);
    };
    mixer->Play(Assets::Require<Clip>("Lights#On"));
    RunFrames();
    EXPECT_EQ(owner.FindDescendant("Arm")->LocalPosition().x, 1);
    EXPECT_TRUE(owner.FindDescendant("Lamp")->IsActiveSelf());
    EXPECT_EQ(owner.FindDescendant("Leg")->LocalPosition().y, 0);

    RunFrames();
    EXPECT_EQ(owner.FindDescendant("Leg")->LocalPosition().y, 2);
}

TEST_F(MixerTest, JointsThatNoClipDrivesAnyMoreReturnToRestHoweverManyThereAre) {
    for (const int joints : {3, 64, 70}) {
        std::string children, tracks;
        for (int i = 0; i < joints; ++i) {
            children += fmt::format(R"({}"J{}": {{"position": [{}, 0, 0]}})", i ? ", " : "", i, i);
            tracks += fmt::format(R"({}"J{}:position": [0, 1, 0])", i ? ", " : "", i);
        }
        const std::string clips = fmt::format("Joints{}", joints);
        Assets::Put(clips, fmt::format(R"({{"Reach": {{"length": 1, "loop": true, "tracks": {{{}}}}},
                                            "Still": {{"length": 1, "loop": true}}}})",
                                       tracks));
        const Ref<Mixer> mixer = Spawn<Mixer>(fmt::format(R"({{"Mixer": {{}}, "children": {{{}}}}})", children));
        const auto play = [&](const char* clip) {
            mixer->Play(Assets::Require<Clip>(clips + "#" + clip));
            RunFrames();
        };
        const auto heights = [&] {
            List<float> all;
            for (int i = 0; i < joints; ++i)
                all.push_back(mixer->Owner().FindDescendant(fmt::format("J{}", i))->LocalPosition().y);
            return all;
        };
        SCOPED_TRACE(joints);

        play("Reach");
        EXPECT_EQ(heights(), List<float>(joints, 1));
        play("Still");
        EXPECT_EQ(heights(), List<float>(joints, 0));

        // What no clip drives is left where someone else puts it, and is the rest of the next clip that does.
        SceneObject& last = *mixer->Owner().FindDescendant(fmt::format("J{}", joints - 1));
        last.SetLocalPosition({0, 3, 0});
        RunFrames();
        EXPECT_EQ(last.LocalPosition().y, 3);
        play("Reach");
        // The place set by hand is now the rest: 3 + 1 = 4, and 3 again once the clip is gone.
        EXPECT_EQ(last.LocalPosition().y, 4);
        play("Still");
        EXPECT_EQ(last.LocalPosition(), Vec3(0, 3, 0));
    }
}

TEST_F(MixerTest, MixersStepInTheOrderOfAPlainListWhateverIsSwitchedOffOnOrDestroyed) {
    // The plain list: a mixer joins at the end when it is enabled while out of it, and each step drops those that
    // are not enabled before it steps the rest in order.
    Assets::Put("Ticks", R"({"Tick": {"length": 0.01, "loop": true, "events": [[0.005, "Hear", "tick"]]}})");
    constexpr int kMixers = 8;
    List<Ref<Mixer>> mixers;
    List<int> heard, model;
    for (int i = 0; i < kMixers; ++i) {
        mixers.push_back(Spawn<Mixer>(R"({"Mixer": {}, "Ear": {}})"));
        // A mixer may tick more than once in a frame; only its first tick counts, so the list
        // shows the order of the steps.
        mixers[i]->GetComponent<Ear>()->onHeard = [&heard, i] {
            if (!heard.Contains(i)) heard.push_back(i);
        };
        mixers[i]->Play(Assets::Require<Clip>("Ticks#Tick"));
        model.push_back(i);
    }
    const auto isOn = [&](int i) { return mixers[i] && mixers[i]->IsActiveAndEnabled(); };

    std::uint32_t seed = 11;
    // A fixed seed repeats the same run each time. Unsigned overflow wraps, and the shift leaves
    // 16 bits, so the cast cannot turn negative.
    const auto next = [&](int below) { return static_cast<int>((seed = seed * 1664525u + 1013904223u) >> 16) % below; };
    for (int round = 0; round < 300; ++round) {
        // Up to three switches a frame, some of them undone within it; now and then many at once.
        const int switches = round % 50 == 49 ? 20 : next(4);
        for (int n = 0; n < switches; ++n) {
            const int pick = next(kMixers);
            if (!mixers[pick]) continue;
            if (round == 150 && pick == 0) {
                mixers[pick]->Owner().DestroyImmediately();
                continue;
            }
            // A mixer is on only when both its own switch and its object's are, so turning one on
            // may still leave it off.
            if (next(2) == 0) {
                mixers[pick]->SetEnabled(!mixers[pick]->IsEnabled());
            } else {
                mixers[pick]->Owner().SetActive(!mixers[pick]->Owner().IsActiveSelf());
            }
            // Nothing leaves the model here: a mixer switched off and on again before the step
            // keeps its place. Removal waits until the frame has run.
            if (isOn(pick) && !model.Contains(pick)) model.push_back(pick);
        }
        heard.clear();
        RunFrames();
        model.RemoveIf([&](int i) { return !isOn(i); });
        ASSERT_EQ(heard, model) << "round " << round;
    }
}

TEST_F(MixerTest, AMixerSwitchedOnAfterTheStepIsPosedInThatFrameAfterFramesWithoutAny) {
    List<Ref<Mixer>> late;
    for (int i = 0; i < 2; ++i) {
        late.push_back(Spawn<Mixer>(R"({"Mixer": {}, "children": {"Arm": {"position": [5, 0, 0]}}})"));
        late[i]->Owner().SetActive(false);
        // Played while its object is off, the clip must still be there when the mixer comes on.
        late[i]->Play(ClipNamed("Left"));
    }
    int frame = 0;
    Spawn<Late>(R"({"Late": {}})")->onLate = [&] {
        if (frame == 2 || frame == 6) late[frame / 4]->Owner().SetActive(true);
    };
    for (; frame < 8; ++frame) {
        RunFrames();
        for (int i = 0; i < 2; ++i) {
            const bool on = frame >= (i == 0 ? 2 : 6);
            EXPECT_EQ(late[i]->Owner().FindDescendant("Arm")->LocalPosition().x, on ? 4 : 5) << frame;
        }
    }
}

// The clips give no length, so it follows from the last key: 0.4 s for Show, 0.2 s for Hide. Being
// unscaled, they play even at time scale 0. One and Two share a trigger and differ only in the
// State they ask for.
class AnimatorTest : public EngineTest {
protected:
    Ref<Animator> m_Animator = Spawn<Animator>(R"({"Ear": {}, "Animator": {"unscaled": true, "states": {
        "Show": {"clip": {"tracks": {"Ear.volume": [[0, 0], [0.4, 1]]}, "events": [[0.4, "Hear", "shown"]]}},
        "Hide": {"clip": {"tracks": {"Ear.volume": [[0, 1], [0.2, 0]]}, "events": [[0.2, "Hear", "hidden"]]}},
        "One": {"trigger": "Go", "when": {"State": 1}},
        "Two": {"trigger": "Go", "when": {"State": 2}}
    }}})");
    Ref<Ear> m_Ear = m_Animator->GetComponent<Ear>();
};

TEST_F(AnimatorTest, DeactivationClearsTriggersButOneSetRightAfterHolds) {
    Time::SetScale(0);
    m_Animator->SetTrigger("Hide");
    m_Animator->Owner().SetActive(false);
    m_Animator->Owner().SetActive(true);
    // The trigger for Hide went with the deactivation; only Show's, set after it, may act, here by
    // hash instead of name.
    m_Animator->SetTrigger(Animator::Hash("Show"));
    RunFrames();
    EXPECT_FLOAT_EQ(m_Animator->CurrentStateLength(), 0.4f);
    EXPECT_LT(m_Ear->volume, 0.1f);

    RunSeconds(1);
    EXPECT_THAT(m_Ear->heard, ElementsAre("shown"));
    EXPECT_FALSE(m_Animator->IsPlaying());
}

TEST_F(AnimatorTest, AnEventMayDeactivateItsObjectWhichReturnsToRest) {
    m_Ear->onHeard = [this] { m_Animator->Owner().SetActive(false); };
    m_Animator->SetTrigger("Hide");
    RunSeconds(1);
    EXPECT_THAT(m_Ear->heard, ElementsAre("hidden"));
    // Hide had brought the volume down to 0; it goes back to 1, the field's value before the clip.
    EXPECT_EQ(m_Ear->volume, 1);
}

TEST_F(AnimatorTest, ACloneAnimatesItsOwnFieldsAndNotThoseOfItsOriginal) {
    m_Animator->Play("Show");
    RunSeconds(0.1f);
    const Ref<Animator> clone = Clone(m_Animator);
    const Ref<Ear> cloneEar = clone->GetComponent<Ear>();
    clone->Play("Hide");
    RunSeconds(0.2f);
    // Show has run 0.3 of its 0.4 s, so the volume is about 0.75; the clone's Hide, now at its
    // end, would pull it to 0 if it wrote to the original.
    EXPECT_GT(m_Ear->volume, 0.7f);
    EXPECT_LT(cloneEar->volume, 0.1f);
}

TEST_F(AnimatorTest, TheLastIntegerOfAFrameWins) {
    for (const int state : {1, 2}) {
        m_Animator->SetTrigger("Go");
        m_Animator->SetInteger("State", state);
    }
    RunFrames();
    // Both triggers wait for the frame, and by then State is 2.
    EXPECT_EQ(m_Animator->CurrentState(), "Two");
}

}  // namespace
}  // namespace Engine
