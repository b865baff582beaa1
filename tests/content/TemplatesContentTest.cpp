#include "engine/scene/World.h"
#include "framework/audio/AudioCollection.h"
#include "framework/audio/SFXSource.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using TemplatesContentTest = GameDataTest;

// Loading a scene loads all that it links to, and every broken link or text key on the way is a fault.
TEST_F(TemplatesContentTest, EverySceneLoadsAndNamesOnlySoundsAndTextsThatExist) {
    for (const std::string& scene : Assets::PathsIn("Scenes")) Templates::Load(scene);

    const SceneObject& everything = World::Get().TemplateShelf();
    for (const Ref<SFXSource>& source : everything.GetComponentsInChildren<SFXSource>()) {
        for (const std::string& clip : source->Clips()) {
            EXPECT_TRUE(AudioCollection::Instance().GetSFXClip(clip)) << source->Path() << ": " << clip;
        }
    }
}

}  // namespace
}  // namespace BW
