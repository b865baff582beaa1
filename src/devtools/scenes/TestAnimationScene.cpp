/*
 * Compares two ways of animating by showing one group of objects at a time beside the frame rate.
 * The toggle picks the group, and both labels name it from the mesh group's active state.
 */
#include "devtools/scenes/TestAnimationScene.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"

namespace BW::DevTools {

REGISTER_COMPONENT(TestAnimationScene);

void TestAnimationScene::Describe(Fields<TestAnimationScene>& fields) {
    fields.Add("meshAnimatorGroup", &TestAnimationScene::meshAnimatorGroup);
    fields.Add("animatorGroup", &TestAnimationScene::animatorGroup);
    fields.Add("togAnimationGroup", &TestAnimationScene::togAnimationGroup);
    fields.Add("txtFPS", &TestAnimationScene::txtFPS);
    fields.Add("txtTarget", &TestAnimationScene::txtTarget);
}

// Reads the scene rather than the toggle, so it must be called after the groups have been
// switched.
std::string TestAnimationScene::GroupName() const {
    return meshAnimatorGroup->IsActiveSelf() ? "Mesh Animator" : "Animator";
}

void TestAnimationScene::OnStart() {
    animatorGroup->SetActive(true);
    meshAnimatorGroup->SetActive(false);
    togAnimationGroup->onValueChanged.Add(this, &TestAnimationScene::OnTogAnimationGroup_Changed);
    // Set silently, because the groups are already in place and the handler has nothing to do yet.
    togAnimationGroup->SetOnWithoutNotify(meshAnimatorGroup->IsActiveSelf());
    mFPSCounter.emplace();
    txtTarget->SetText(GroupName());
}

void TestAnimationScene::OnUpdate() {
    if (!mFPSCounter) return;
    mFPSCounter->Update(Time::UnscaledDelta());
    // The text is rewritten only when the counter reports a new reading.
    if (mFPSCounter->updated) txtFPS->SetText(Format("{0}: {1}", GroupName(), mFPSCounter->fps));
}

void TestAnimationScene::OnTogAnimationGroup_Changed(bool isOn) {
    meshAnimatorGroup->SetActive(isOn);
    animatorGroup->SetActive(!isOn);
    txtTarget->SetText(GroupName());
}

}  // namespace BW::DevTools
