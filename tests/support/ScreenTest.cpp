/*
 * Checks a screen by searching the lines that the pilot's "ui" command prints for two marks, so
 * that each marked line fails the test by itself and is quoted in full.
 */
#include "support/ScreenTest.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"

namespace BW {

void CheckScreen(Pilot& pilot, const std::string& name) {
    if (const char* folder = std::getenv("BRIMWALD_SHOT_FOLDER"))
        pilot.Run(fmt::format("shot {}/{}.png", folder, name));
    for (const std::string& line : Split(pilot.Run("ui"), '\n')) {
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("CUT-OFF|MISSING-GLYPH"))) << "on " << name;
    }
}

std::string ScreenTest::TextOf(std::string_view path) const {
    return Ref(FollowNames(*m_Canvas, path))->GetComponentInChildren<Label>()->Text();
}

}  // namespace BW
