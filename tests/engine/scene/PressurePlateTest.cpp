// A small component from end to end: fields, a template, a link, an event and a routine. The one to copy.
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Sinks when it is pressed, and rises again.
class PressurePlate : public Component {
public:
    static void Describe(Fields<PressurePlate>& fields) {
        fields.Add("m_Plate", &PressurePlate::m_Plate);
        fields.Add("m_HoldTime", &PressurePlate::m_HoldTime);
    }

    void Press() {
        if (!m_Pressing.IsRunning()) m_Pressing = StartRoutine(IEPress());
    }

    Event<> onPressed;

private:
    Routine IEPress() {
        m_Plate->SetLocalPosition(-Math::kUp);
        onPressed.Raise();
        co_await Seconds(m_HoldTime);
        m_Plate->SetLocalPosition({});
    }

    Ref<SceneObject> m_Plate;

    /// Seconds for which it stays down.
    float m_HoldTime = 1.5f;
    RoutineHandle m_Pressing;
};

REGISTER_COMPONENT(PressurePlate);

using PressurePlateTest = EngineTest;

TEST_F(PressurePlateTest, StaysDownForItsHoldTime) {
    const auto plate = Spawn<PressurePlate>(R"({
        "PressurePlate": {"m_Plate": "Plate", "m_HoldTime": 0.5},
        "children": {"Plate": {}}
    })");
    const Ref<SceneObject> top = plate->Owner().Find("Plate");
    int presses = 0;
    plate->onPressed.Add([&] { ++presses; });

    plate->Press();
    RunSeconds(0.4f);
    plate->Press();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(top->Position().y, -1);

    RunSeconds(0.2f);
    EXPECT_EQ(top->Position().y, 0);
}

}  // namespace
}  // namespace Engine
