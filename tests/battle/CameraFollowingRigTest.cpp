/*
 * Spawns a camera rig from the game's data for each test, lets it run frames, and drives it
 * through its public calls. Directions are judged by the follow offsets of the child views, shakes
 * by the gain left on the rig's ImpulseSource, with time moved on between the calls.
 */
#include "battle/camera/CameraFollowingRig.h"

#include "engine/animation/ImpulseSource.h"
#include "engine/animation/VirtualCamera.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using State = CameraFollowingRig::State;

class CameraFollowingRigTest : public GameDataTest {
protected:
    CameraFollowingRigTest() : m_Rig(Spawn<CameraFollowingRig>(R"({"extends": "Arena/CameraRig"})")) { RunFrames(); }

    Vec3 OffsetOf(std::string_view view) const {
        return m_Rig->Owner().Find(view)->GetComponent<VirtualCamera>()->FollowOffset();
    }
    float Amplitude() const { return m_Rig->GetComponent<ImpulseSource>()->amplitudeGain; }

    Ref<CameraFollowingRig> m_Rig;
};

TEST_F(CameraFollowingRigTest, ADirectionGivesTheSameViewWhateverCameBefore) {
    m_Rig->TransposeCamera(Direction::EastNorth);
    const Vec3 battle = OffsetOf("BattleView"), start = OffsetOf("StartView");
    EXPECT_EQ(battle, Vec3(27.3f, 47, 27.3f));
    EXPECT_EQ(start, Vec3(32, 39, 32));
    EXPECT_EQ(OffsetOf("VictoryView"), Vec3(-18, 33, -47)) << "the victory view keeps its own side";
    EXPECT_NEAR(Math::Repeat(m_Rig->Owner().Find("Sun")->EulerAngles().y, 360), 280, 0.01f);

    // Each round goes to another preset and back, so offsets worked out from the previous ones
    // instead of set outright would drift and fail here.
    for (const Direction other : {Direction::WestNorth, Direction::EastSouth, Direction::WestSouth}) {
        m_Rig->TransposeCamera(other);
        m_Rig->TransposeCamera(Direction::EastNorth);
        EXPECT_EQ(OffsetOf("BattleView"), battle);
        EXPECT_EQ(OffsetOf("StartView"), start);
    }
}

TEST_F(CameraFollowingRigTest, ADirectionWithoutAPresetIsOnlyNoted) {
    m_Rig->TransposeCamera(Direction::North);
    EXPECT_EQ(m_Rig->ViewDirection(), Direction::North);
    // EastNorth would have given positive x and z, so the new direction has moved no view.
    EXPECT_EQ(OffsetOf("BattleView"), Vec3(-27.3f, 47, -27.3f));
}

TEST_F(CameraFollowingRigTest, AMediumShakeSoonAfterAnotherIsLight) {
    m_Rig->Shake(ShakingIntensity::Medium);
    EXPECT_EQ(Amplitude(), 3);
    // A second medium shake 0.05 s after the first gets a gain of 2; one that comes 0.2 s after
    // the last gets the full 3 again.
    RunSeconds(0.05f);
    m_Rig->Shake(ShakingIntensity::Medium);
    EXPECT_EQ(Amplitude(), 2);
    RunSeconds(0.2f);
    m_Rig->Shake(ShakingIntensity::Medium);
    EXPECT_EQ(Amplitude(), 3);

    m_Rig->Shake(ShakingIntensity::Heavy);
    // None must leave the gain at Heavy's 4 instead of clearing it.
    m_Rig->Shake(ShakingIntensity::None);
    EXPECT_EQ(Amplitude(), 4);
}

TEST_F(CameraFollowingRigTest, OnlyTheLatestRepeatedShakeGoesOn) {
    // This condition never comes true, so the first shake ends only if the second call replaces
    // it. The second is over after 0.3 s.
    m_Rig->ShakeUntil([] { return false; });
    m_Rig->ShakeUntil(0.3f);
    RunSeconds(0.5f);

    // Any shake from now on would set its gain again.
    m_Rig->GetComponent<ImpulseSource>()->amplitudeGain = 0;
    RunSeconds(1);
    EXPECT_EQ(Amplitude(), 0);
}

}  // namespace
}  // namespace BW
