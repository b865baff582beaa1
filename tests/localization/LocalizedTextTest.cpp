/*
 * Checks how a label's text follows the current language, both through a component on the label
 * and through registration from code. The fixture puts two small language tables among the assets,
 * and the tests that spawn labels then switch the language through LocalizationTask and read what
 * is shown. The current language is shared by the labels, so the order of the switches matters.
 */
#include "localization/LocalizedText.h"

#include "engine/canvas/graphics/Label.h"
#include "localization/LocalizationTask.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

using Texts = LocalizationTask;

class LocalizedTextTest : public EngineTest {
protected:
    LocalizedTextTest() {
        // Texts are found by their place in the list: OPEN_NORMAL_CHEST_X is the first and
        // OPEN_SPECIAL_CHEST_X the second, which the Russian table lacks.
        Assets::Put(Texts::Table().PathOf("english (en)"), R"(["chest {0}", "gold"])");
        Assets::Put(Texts::Table().PathOf("russian (ru)"), R"(["сундук {0}"])");
    }

    Ref<Label> SpawnText(const std::string& fields) {
        return Spawn<Label>(R"({"Label": {"text": "authored"}, "LocalizationTaskText": {)" + fields + "}}");
    }
};

TEST_F(LocalizedTextTest, FollowsTheLanguageAndCatchesUpWhenEnabled) {
    const auto label =
        SpawnText(R"("m_LocalizedIDString": "OPEN_NORMAL_CHEST_X", "m_CaseType": "UpperCase", "m_Args": ["iv"])");
    // The capitals apply to the table's text and not to the arguments, so iv keeps its case.
    EXPECT_EQ(label->Text(), "CHEST iv");
    Texts::SetCurrentLanguage("russian (ru)");
    EXPECT_EQ(label->Text(), "СУНДУК iv");

    label->Owner().SetActive(false);
    Texts::SetCurrentLanguage("english (en)");
    EXPECT_EQ(label->Text(), "СУНДУК iv");
    label->Owner().SetActive(true);
    EXPECT_EQ(label->Text(), "CHEST iv");

    const auto text = label->GetComponent<LocalizedText>();
    text->Set("OPEN_NORMAL_CHEST_X", {"v"});
    EXPECT_EQ(label->Text(), "CHEST v");
    text->Set(Texts::OPEN_SPECIAL_CHEST_X);
    EXPECT_EQ(label->Text(), "GOLD");
}

TEST_F(LocalizedTextTest, KeepsTheAuthoredTextWhereItHasNoOther) {
    const auto ignoring =
        SpawnText(R"json("m_LocalizedIDString": "OPEN_NORMAL_CHEST_X", "m_IgnoredLangs": ["english (en)"])json");
    const auto misspelt = SpawnText(R"("m_LocalizedIDString": "OPEN_CHSET")");
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("not found OPEN_CHSET in LocalizationTask")));
    EXPECT_EQ(ignoring->Text(), "authored");

    Texts::SetCurrentLanguage("russian (ru)");
    EXPECT_EQ(ignoring->Text(), "сундук {0}");
    EXPECT_EQ(misspelt->Text(), "authored");
}

TEST_F(LocalizedTextTest, Recases) {
    // A full stop ends a sentence only when white space follows, so the X in 1.X goes small, while
    // Ё after the line break and space stays a capital.
    EXPECT_EQ(LocalizedText::ToSentenceCase("HELLO WORLD. THIS IS 1.X.\n ЁЖ. "), "Hello world. This is 1.x.\n Ёж. ");
    EXPECT_EQ(LocalizedText::ToCapitalizeEachWord("hello wORLD (a) đá-b"), "Hello WORLD (a) Đá-b");
}

TEST_F(LocalizedTextTest, RegisteredLabelsAreRewrittenUntilTheyLeave) {
    const auto spawn = [&] { return Spawn<Label>(R"({"Label": {}})"); };
    const Ref<Label> kept = spawn(), left = spawn(), destroyed = spawn();
    const auto arguments = MakeShared<List<std::string>>(1, "I");
    for (const auto& label : {destroyed, kept, left})
        Texts::RegisterDynamicText(label, "OPEN_NORMAL_CHEST_X", arguments);

    arguments->front() = "II";
    Texts::RegisterDynamicText(kept, Texts::OPEN_NORMAL_CHEST_X, arguments);
    Texts::RegisterDynamicText(left, Texts::OPEN_SPECIAL_CHEST_X);
    // Registering kept again under the same text does not rewrite it, so it still shows I. The
    // shared list is read again at the language switch below, which brings in II.
    EXPECT_EQ(kept->Text(), "chest I");
    EXPECT_EQ(left->Text(), "gold");

    Texts::UnregisterDynamicText(left);
    destroyed->DestroyComponentImmediately();
    Texts::SetCurrentLanguage("russian (ru)");
    EXPECT_EQ(kept->Text(), "сундук II");
    EXPECT_EQ(left->Text(), "gold");
}

}  // namespace
}  // namespace BW
