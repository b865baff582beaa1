/*
 * Writes a sample record as JSON text in full and lean form, reads it back, then feeds the reader
 * texts that must fail. One Describe function serves both directions, so writer and reader agree
 * on the keys.
 */
#include "engine/core/Codec.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Record {
    // The order of these calls is the order of the keys in the text.
    static void Describe(Fields<Record>& fields) {
        fields.Add("name", &Record::name);
        fields.Add("kills", &Record::kills);
        fields.Add("factor", &Record::factor);
        fields.Add("skills", &Record::skills);
        fields.Add("picks", &Record::picks);
    }

    std::string name;
    int kills = 0;
    float factor = 1;
    std::optional<List<int>> skills;
    OrderedMap<int, bool> picks;
};

TEST(CodecTest, WritesBothFormsInOrderAndReadsThemBack) {
    const Record run{.name = "a\"\n", .factor = 0.1f, .picks = {{9, true}, {2, false}}};
    EXPECT_EQ(ToJsonText(run), R"({"name":"a\"\n","kills":0,"factor":0.1,"skills":[],"picks":{"9":true,"2":false}})");

    const std::string lean = ToJsonText(run, JsonMode::OmitDefaults);
    // An int of 0 and an unset list equal a fresh record's values, so the lean form drops both
    // keys.
    EXPECT_EQ(lean, R"({"name":"a\"\n","factor":0.1,"picks":{"9":true,"2":false}})");
    const Record back = FromJsonText<Record>(lean).value();
    EXPECT_EQ(back.factor, run.factor);
    EXPECT_EQ(back.picks, run.picks);
    EXPECT_FALSE(back.skills);
}

TEST(CodecTest, StoredTextIsReadWholeOrNotAtAll) {
    EXPECT_EQ(FromJsonText<Record>(R"({"later": 1, "kills": 2})")->factor, 1);
    // Each text fails as a whole: 3000000000 exceeds an int's 2147483647, and the last one opens
    // 100000 arrays.
    for (const std::string& text :
         List<std::string>{"", "null", "[]", R"({"kills": 3)", R"({"kills": "3"})", R"({"kills": 3000000000})",
                           R"({"kills": 1e300})", R"({"picks": {"x": true}})", std::string(100000, '[')}) {
        EXPECT_FALSE(FromJsonText<Record>(text)) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace Engine
