/*
 * Checks general helpers for texts, collections, colours, asset lists, backups and mesh merging,
 * mostly by comparing a result with a literal. The asset list test also reads the log, since a
 * fallback must be reported, and the backup and mesh tests check effects on disk and in the scene.
 */
#include "framework/util/QUtil.h"

#include "engine/platform/Files.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "framework/debug/DevSetting.h"
#include "framework/util/ColorHelper.h"
#include "framework/util/ObjectCopier.h"
#include "framework/util/QUtilExtension.h"
#include "framework/util/SpritesList.h"
#include "framework/util/StringBuilderExtension.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::Pair;

using namespace QUtilExtension;
using QUtilTest = EngineTest;

TEST_F(QUtilTest, Texts) {
    // A capital needs a full stop followed by a space, so "three" directly after the dot stays
    // small.
    EXPECT_EQ(ToSentenceCase("ONE.  TWO.three. é"), "One.  Two.three. É");
    // A word fully in capitals, such as HP, is left as it is, and a hyphen starts a new word.
    EXPECT_EQ(ToCapitalizeEachWord("the hERO's HP half-way"), "The Hero's HP Half-Way");
    EXPECT_EQ(ToLowerCaseFirstChar("ÉcHo") + ToLowerCaseFirstChar(""), "écHo");
    // A run of special characters becomes one replacement: "!?" gives a single dash. Dots and
    // underscores stay.
    EXPECT_EQ(RemoveSpecialCharacters("/a b!?c_1.", "-"), "-a-b-c_1.");
    EXPECT_EQ(QUtil::JoinString(", ", {"a", "", "b"}), "a, b");
    EXPECT_EQ(QUtil::DictToString(OrderedMap<std::string, int>{{"a", 1}}), "{ (a, 1), }");

    std::string number, rest;
    // A dot or an "e" belongs to the number only when digits follow, so "12.em" gives 12. The rest
    // is the text without the number wherever it occurs, which is why "-7a-7" leaves just "a".
    for (const auto& [text, parts] : OrderedMap<std::string, std::string>{
             {"x-1.5e3y", "-1.5e3|xy"}, {"12.em", "12|.em"}, {"a+.5e", "+.5|ae"}, {"-7a-7", "-7|a"}}) {
        QUtil::SeparateStringAndNum(text, number, rest);
        EXPECT_EQ(fmt::format("{}|{}", number, rest), parts);
    }
    EXPECT_ANY_THROW(QUtil::SeparateStringAndNum("-.e", number, rest));
}

TEST_F(QUtilTest, Collections) {
    OrderedMap<int, int> stock = {{1, 5}, {2, 3}};
    // Taking 5 from 5 drops key 1 altogether, and key 3, absent from the stock, is ignored. The
    // stock itself changes, so the addition below starts from {2: 3}.
    EXPECT_THAT(Remove(stock, OrderedMap<int, int>{{1, 5}, {3, 4}}), ElementsAre(Pair(2, 3)));
    EXPECT_THAT(Add(stock, {{7, 1}, {2, 1}}), ElementsAre(Pair(2, 4), Pair(7, 1)));

    List<int> list = {1, 2, 1, 3, 2};
    // Remove returns a new list and leaves the original alone. The next line therefore still sees
    // {1, 2, 1, 3, 2}, and by keeping the last of each value it gives {1, 3, 2}.
    EXPECT_THAT(Remove(list, 1), ElementsAre(2, 3, 2));
    EXPECT_THAT(RemoveDupplicate(list), ElementsAre(1, 3, 2));

    const auto original = MakeShared<DevSetting::Directive>("A", true);
    ObjectCopier::Clone(original)->name += "B";
    EXPECT_EQ(original->name, "A");
}

TEST_F(QUtilTest, Colours) {
    using namespace ColorHelper;
    EXPECT_EQ(HexToColor("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(HexToColor("0xff8c00"), DarkOrange);
    // 1.2 is limited to FF, 0.5 * 255 = 127.5 rounds to 128, which is 80, and alpha is left out.
    EXPECT_EQ(ToHex({1.2f, 0.5f, 0, 0}), "#FF8000");
    EXPECT_EQ(IntToColor(ColorToInt(LightGold)), LightGold);
    EXPECT_ANY_THROW(HexToColor("#FF00"));
    EXPECT_ANY_THROW(HexToColor("GG0000"));
}

TEST_F(QUtilTest, AssetListsFallBackAndSaySo) {
    DevSetting::SetEnableLog(true);
    const auto make = [](const char* name) { return SceneObject::Create(name); };
    const GameObjectList list({make("LongSword"), make("Sword"), nullptr}, make("Unknown"));

    EXPECT_EQ(list.GetAsset("sword")->Name(), "Sword");
    // A partial match takes the first name containing the text, so LongSword comes before the
    // exact Sword.
    EXPECT_EQ(list.GetAsset("sword", true)->Name(), "LongSword");
    EXPECT_EQ(list.GetAssetIndex("Sword"), 1);
    // An empty entry inside the range is returned as it is, without a log line; the default stands
    // in only past the end.
    EXPECT_FALSE(list[2]);
    EXPECT_EQ(list[3], list.defaultAsset);
    EXPECT_EQ(list.GetAsset("axe"), list.defaultAsset);
    EXPECT_THAT(m_LogLines,
                ElementsAre("[H] Index 3 SceneObject is invalid!", "[H] Not found SceneObject with name axe"));

    Assets::Put("Icons", R"({"source": [{"name": "Coin", "shape": {}}]})");
    EXPECT_EQ(Assets::Require<SpritesList>("Icons")->GetAsset("COIN")->Name(), "Coin");
}

TEST_F(QUtilTest, ABackupStaysInItsFolderAndIsNeverEmpty) {
    QUtil::CreateBackup("[1]", "../my save");
    // Empty content writes nothing, so the earlier "[1]" survives. The slash and the space are
    // dropped from the name, which keeps the file inside the Backup folder.
    QUtil::CreateBackup("{}", "../my save");
    EXPECT_EQ(Files::Read(Files::DataFolder() / "Backup/..mysave.json"), "[1]");
}

TEST_F(QUtilTest, CombinedMeshesStayWhereTheyStood) {
    List<Ref<SceneObject>> tiles;
    for (const float x : {0.0f, 10.0f}) {
        const Ref<SceneObject> tile = tiles.emplace_back(SceneObject::Create("Tile"));
        tile->AddComponent<MeshRenderer>()->SetSharedMesh(
            Mesh::FromTriangles({{}, Math::kForward, Math::kRight}, {0, 1, 2}));
        tile->SetPosition({x, 0, 0});
    }
    Ref<SceneObject> floor;
    QUtil::CombineMeshs(tiles, nullptr, floor, true);
    // The triangle reaches 1 unit along x and the second tile stands at 10, so the merged mesh
    // must end at 11. The true above also destroys the source tiles.
    EXPECT_FLOAT_EQ(floor->GetComponent<MeshRenderer>()->WorldBounds().Max().x, 11);
    EXPECT_THAT(RemoveNull(tiles), IsEmpty());
}

}  // namespace
}  // namespace Orvik
