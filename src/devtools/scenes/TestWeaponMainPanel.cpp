#include "devtools/scenes/TestWeaponMainPanel.h"

#include "engine/scene/Singleton.h"

namespace BW::Test {

REGISTER_COMPONENT(TestWeaponMainPanel);

Ref<TestWeaponMainPanel> TestWeaponMainPanel::Instance() {
    // It waits hidden until Init, so the search takes inactive ones too.
    if (!Singleton<TestWeaponMainPanel>::Get()) {
        Singleton<TestWeaponMainPanel>::Set(Scenes::Find<TestWeaponMainPanel>(Inactive::Include));
    }
    return Singleton<TestWeaponMainPanel>::Get();
}

void TestWeaponMainPanel::Init() {
    Show();
}

}  // namespace BW::Test
