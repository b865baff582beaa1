/*
 * Checks how grants of one modifier add up when some of them are linked to a source.
 */
#include "characters/enemies/EnemySettings.h"

#include <gtest/gtest.h>

namespace BW {
namespace {

TEST(EnemySettingsTest, ALinkedModifierReplacesWhatItsSourceGaveLast) {
    EnemySettings settings;
    settings.AddModAndValues(13, {100});
    settings.AddLinkedMod(2, 13, {10});
    // Each value replaces the one source 1 gave before, so the total is 100 + 10 + 2 = 112, not
    // 125.
    for (const float value : {5.0f, 8.0f, 2.0f}) settings.AddLinkedMod(1, 13, {value});

    ASSERT_EQ(settings.mods.Count(), 1);
    EXPECT_EQ(settings.mods[0].Value(), 112);
}

}  // namespace
}  // namespace BW
