/*
 * Loads, clones and spawns objects from JSON templates, with lamps as the test components. Each
 * test stores text under an asset name, builds objects from it and looks at the resulting fields
 * and links, or at the fault reported. Describe names the fields that JSON may set and a clone
 * carries over, and REGISTER_COMPONENT lets a type be named as a JSON key.
 */
#include "support/EngineTest.h"

namespace Engine {
namespace {

// Shiny is 4 although it comes second, so a name must be turned into its value and not its
// position.
enum class Gloss { Matte, Shiny = 4 };

class Lamp : public Component {
public:
    static void Describe(Fields<Lamp>& fields) {
        fields.Add("color", &Lamp::color);
        fields.Add("finish", &Lamp::finish);
        fields.Add("bulbs", &Lamp::bulbs);
        fields.Add("spare", &Lamp::spare);
    }

    Color color;
    Gloss finish{};
    List<Ref<SceneObject>> bulbs;
    Ref<Lamp> spare;
    // Not listed in Describe, so a clone starts it at 0 again.
    int hoursLit = 0;
};

class DeskLamp : public Lamp {};

REGISTER_COMPONENT(Lamp);
REGISTER_COMPONENT(DeskLamp);

using TemplatesTest = EngineTest;

TEST_F(TemplatesTest, ACloneOfALiveObjectRemapsInnerLinksAndForgetsUnlistedState) {
    Assets::Put("Spare", R"({"Lamp": {}})");
    const auto lamp =
        Spawn<Lamp>(R"({"DeskLamp": {"bulbs": ["Bulb"], "spare": "@Spare"}, "children": {"Arm/Bulb": {}}})");
    const Ref<SceneObject> outsider = SceneObject::Create("Outsider");
    // Added lies below the lamp's owner, so the clone must link to its own copy; the outsider lies
    // elsewhere and stays shared.
    lamp->bulbs.push_back(SceneObject::Create("Added", lamp->Owner()));
    lamp->bulbs.push_back(outsider);
    lamp->finish = Gloss::Shiny;
    lamp->hoursLit = 3;

    const Ref<Lamp> copy = Clone(lamp);
    EXPECT_THAT(copy->bulbs,
                testing::ElementsAre(copy->Owner().Find("Arm/Bulb"), copy->Owner().Find("Added"), outsider));
    EXPECT_TRUE(copy.As<DeskLamp>());
    EXPECT_TRUE(copy->spare == lamp->spare && copy->spare->Owner().IsTemplate());
    EXPECT_EQ(copy->finish, Gloss::Shiny);
    EXPECT_EQ(copy->hoursLit, 0);
}

TEST_F(TemplatesTest, EmbeddedTemplatesTakeParametersAndKeepTheirOwnLinks) {
    Assets::Put("Kit", R"({
        "Lamp": {"params": {"tint": "white", "class": "Lamp"}, "$class": {"color": "$tint", "bulbs": ["Bulb"]},
                 "children": {"Bulb": {}, "Shade": {}}},
        "Shiny": {"extends": "#Lamp", "Lamp": {"finish": "Shiny"}}
    })");
    // The part after '#' in a child's key keeps the keys apart: "Lamp#2" becomes an object named
    // Lamp. The tint passes through Shiny to the Lamp it extends, and null removes the Shade.
    const Ref<SceneObject> room = Spawn(R"({"children": {
        "Lamp": {"extends": "Kit#Lamp", "with": {"class": "DeskLamp"}},
        "Lamp#2": {"extends": "Kit#Shiny", "with": {"tint": "#FF0000/0.5"}, "children": {"Shade": null}}
    }})");

    EXPECT_TRUE(room->Child(0).GetComponent<DeskLamp>());
    const Ref<Lamp> second = room->Child(1).GetComponent<Lamp>();
    EXPECT_EQ(second->Name(), "Lamp");
    EXPECT_EQ(second->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(second->finish, Gloss::Shiny);
    // With Shade gone, the sole child is this instance's own Bulb.
    EXPECT_EQ(second->bulbs, second->Owner().Children());
}

TEST_F(TemplatesTest, BrokenContentIsReportedWithItsFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Lamp": {"colour": "white"}})", "Bad: Bad.Lamp: colour: unknown field"},
        {R"({"children": {"A": {"Lamp": {"bulbs": ["B"]}}}})", "Bad: Bad/A.Lamp: bulbs[0]: no object is named B"},
        {R"({"Lamp": {"finish": "Dull"}})", R"(finish: "Dull" is none of Matte Shiny)"},
        {R"({"Lamp": {"spare": "@Nowhere"}})", "spare: Nowhere: no such asset"},
        {R"({"Lump": {}})", "Lump: unknown component"},
        {R"({"extends": "Bad"})", "Bad: extends itself"},
        {R"({"extends": "Palette", "with": {"size": 1}})", "with.size: unknown parameter"},
        {"{\n\"Lamp\" {}}", "Bad: parse error at line 2"},
    };
    for (const auto& [text, report] : cases) {
        Assets::Put("Bad", text);
        EXPECT_FALSE(Templates::Load("Bad")) << text;
        // Exactly one report for each row; taking it leaves none for the next.
        EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr(report)));
    }
}

}  // namespace
}  // namespace Engine
