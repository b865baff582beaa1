// Draws the hero and one robot of every model side by side, in the moments of their clips that tell them apart:
// standing, walking, winding up, striking and breaking apart. One picture for each moment.
//
//     brimwald-sheet FOLDER

#include <iostream>

#include "characters/BattleAssets.h"
#include "characters/animators/RobotModelAnimator.h"
#include "characters/enemies/EnemyController.h"
#include "engine/animation/Mixer.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Templates.h"
#include "pilot/Pilot.h"

using namespace BW;

namespace {

constexpr int kColumns = 7;
// Seven columns span 6 * 4.2 = 25.2, and half of that is the 12.6 at which kStage centres the
// camera and the floor. Change these together.
constexpr float kSpacing = 4.2f;

// The floor's box is 1 high and centred at -0.5, so its top lies at 0, where the figures are
// placed. "Cast" starts empty; main finds it by that name and the figures are cloned into it.
constexpr const char* kStage = R"({"children": {
    "Camera": {"tag": "MainCamera", "position": [12.6, 19, -24], "rotation": [31, 0, 0],
               "Camera": {"fieldOfView": 35, "background": "ground"}},
    "Sun": {"rotation": [50, 150, 0], "Light": {"color": "#FFF0CC"}},
    "Air": {"Atmosphere": {"sky": "Arena/Themes#Sky"}},
    "Floor": {"layer": "Ground", "position": [12.6, -0.5, 4], "BoxCollider": {"size": [60, 1, 40]},
              "MeshRenderer": {"mesh": {"parts": [{"size": [60, 1, 40], "color": "#8FAEDC"}]}, "castShadows": false}},
    "Cast": {}
}})";

/// One figure of the sheet.
struct Figure {
    // `driver` is the interface that hero and robots share, for poses asked of everyone. `robot`
    // gives access to the clips, and its being null is how main tells the hero apart.
    Ref<SceneObject> object;
    Ref<ICharacterAnimator> driver;
    /// Empty for the hero.
    Ref<RobotModelAnimator> robot;
};

/// Where a clip strikes; the middle of a clip that never does.
float StrikeTime(const Clip& clip) {
    // The first matching event decides. Without one, a clip of 1.2 s gives 0.6.
    for (const ClipEvent& event : clip.Events()) {
        if (event.method == "OnAttack" || event.method == "OnDead") return event.time;
    }
    return clip.Length() / 2;
}

/// Holds the figure's clip at that share of the way to its moment.
void Hold(const Figure& figure, const Asset<Clip>& clip, float share) {
    const Ref<ClipState> state = figure.object->GetComponent<Mixer>()->Restart(clip);
    // A share above 1 goes past the moment: for a strike at 0.5 s, 0.8 gives 0.4 s and 1.15 gives
    // 0.575 s. With the speed at 0 the pose then stays put while the frames run on.
    state->SetTime(StrikeTime(*clip) * share);
    state->SetSpeed(0);
}

List<Figure> Cast(SceneObject& stage) {
    List<Figure> cast;
    const auto place = [&](Ref<SceneObject> object) {
        const int place = cast.Count();
        // Fills row by row, the hero first. Place 9 is row 1, column 2, which puts it at x 8.4 and
        // z 5.88.
        const int row = place / kColumns, column = place % kColumns;
        object->SetPosition({column * kSpacing, 0, row * kSpacing * 1.4f});
        object->SetRotation(Math::FromYaw(200));
        cast.push_back(
            {object, object->GetComponent<ICharacterAnimator>(), object->GetComponent<RobotModelAnimator>()});
    };
    place(Clone(Templates::Require("Characters/Hero/Figure"), stage));

    List<std::string> models;
    for (const Ref<EnemyController>& enemy : BattleAssets::Instance().robotsPrefab) {
        const Ref<SceneObject> model = enemy->Owner().Find("Model");
        const std::string driver = model->GetComponent<RobotModelAnimator>()->Type().name;
        // Robots count as the same model when their animators have the same type, and only the
        // first of them is shown.
        if (models.Contains(driver)) continue;
        models.push_back(driver);
        place(Clone(model, stage));
    }
    return cast;
}

void Shoot(Pilot& pilot, const std::filesystem::path& folder, std::string_view moment) {
    // One more frame, so that the picture shows the poses that were just set.
    pilot.Step();
    const std::filesystem::path file = folder / fmt::format("sheet-{}.png", moment);
    pilot.Capture().SavePng(file);
    std::cout << file.string() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: brimwald-sheet FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    // Declared before the pilot, so that it outlives it: locals are destroyed in reverse order.
    const SimulatedDevice device({});
    Screen::Resize({1800, 1100});
    Pilot pilot;
    pilot.Launch();
    pilot.Run("until scene SceneBattle");

    // The asset is stored under "Scenes/", while LoadNow is given the bare name. It has to be put
    // there before the load.
    Assets::Put("Scenes/ContactSheet", kStage);
    Scenes::LoadNow("ContactSheet");
    pilot.Step();
    Ref<SceneObject> stage;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->Name() == "Cast") stage = root;
    }
    const List<Figure> cast = Cast(*stage);
    pilot.Wait(0.5);

    for (const Figure& figure : cast) figure.driver->Idle();
    pilot.Wait(0.6);
    Shoot(pilot, folder, "idle");

    for (const Figure& figure : cast) figure.driver->Move(figure.robot ? Vec2{0, 3} : Vec2{0, 6});
    pilot.Wait(0.35);
    Shoot(pilot, folder, "walk");

    // The hero fires as it goes; the robots are held at their moments.
    for (const Figure& figure : cast) {
        figure.driver->Idle();
        // Given once, before both pictures. The hero's attack runs on between them, so each
        // catches it at a different point.
        if (!figure.robot) figure.driver->AttackPerSecond(1, false, false);
    }
    for (const auto& [moment, share] : {std::pair{"windup", 0.8f}, std::pair{"strike", 1.15f}}) {
        for (const Figure& figure : cast) {
            // Shows the last of the robot's attack clips, so every robot needs at least one.
            if (figure.robot) Hold(figure, figure.robot->AttackClips().back(), share);
        }
        // 0.12 s comes to 7 frames, and Shoot adds one.
        pilot.Wait(0.12);
        Shoot(pilot, folder, moment);
    }

    for (const Figure& figure : cast) {
        figure.driver->Die({}, -1);
        // Comes after Die, so that the held clip replaces whatever Die has started. Both are given
        // the same -1. At 1.3 the pose is past the OnDead event, or at 65% of a clip that has no
        // such event.
        if (figure.robot) Hold(figure, figure.robot->GetDeathClip(-1), 1.3f);
    }
    pilot.Wait(0.5);
    Shoot(pilot, folder, "death");
    return 0;
}
