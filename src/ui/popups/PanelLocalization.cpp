/*
 * Fills the language picker from kRows and applies the player's pick on confirmation. OnEnable
 * calls Refresh, which builds the rows only while m_Initialized is false and refits the scroll
 * content a frame later. A row's handler writes m_SelectedLang; BtnConfirm_Pressed compares that
 * with the current language, and a change clears m_Initialized so that the next showing builds the
 * labels again.
 */
#include "ui/popups/PanelLocalization.h"

#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationsManager.h"
#include "ui/scroll/ContentRectSizeFilter.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(LanguageToggle);
REGISTER_COMPONENT(PanelLocalization);

namespace {

struct Row {
    /// Its place among the tables' languages.
    int language;
    int labelId;
    const char* motherName;
};

using Texts = LocalizationCommon;

// Refresh builds the rows in this order, while the first number ties a row to its language: the
// second row stands for language 4, not 1. The numbers 0 to 12 each occur once, so LanguageLabel
// finds at most one match.
constexpr Row kRows[] = {
    {0, Texts::LANGUAGE_EN, "ENGLISH"},
    {4, Texts::LANGUAGE_DE, "DEUTSCHE"},
    {5, Texts::LANGUAGE_ID, "BAHASA INDONESIA"},
    {8, Texts::LANGUAGE_KO, "대한민국 사람"},
    {9, Texts::LANGUAGE_JP, "日本語"},
    {2, Texts::LANGUAGE_ES, "ESPAÑOL"},
    {3, Texts::LANGUAGE_PT, "PORTUGUÊS"},
    {7, Texts::LANGUAGE_RU, "РУССКИЙ"},
    {12, Texts::LANGUAGE_FR, "FRANÇAIS"},
    {11, Texts::LANGUAGE_IT, "ITALIANO"},
    {6, Texts::LANGUAGE_TH, "ไทย"},
    {10, Texts::LANGUAGE_TC, "中国"},
    {1, Texts::LANGUAGE_VI, "TIẾNG VIỆT"},
};

}  // namespace

void LanguageToggle::Describe(Fields<LanguageToggle>& fields) {
    fields.Base<CustomToggleTab>();
    fields.Add("txtMotherName", &LanguageToggle::txtMotherName);
}

void PanelLocalization::Describe(Fields<PanelLocalization>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_BtnConfirm", &PanelLocalization::m_BtnConfirm);
    fields.Add("m_ContentRectSizeFilter", &PanelLocalization::m_ContentRectSizeFilter);
    fields.Add("m_TogLanguages", &PanelLocalization::m_TogLanguages);
}

void PanelLocalization::OnValidate() {
    TesselonPanel::OnValidate();
    m_TogLanguages = m_ContentRectSizeFilter->Owner().GetComponentsInChildren<LanguageToggle>();
}

void PanelLocalization::OnStart() {
    m_BtnConfirm->onClick.Add(this, &PanelLocalization::BtnConfirm_Pressed);
}

void PanelLocalization::Refresh() {
    if (!std::exchange(m_Initialized, true)) {
        ComponentExtension::Free(m_TogLanguages);
        // Rows kept from an earlier build may still be on, so all start off before one is matched
        // to the current language.
        for (const Ref<LanguageToggle>& row : m_TogLanguages) row->SetOn(false);
        for (const Row& row : kRows) {
            RefreshToggleLanguage(*ComponentExtension::Obtain(m_TogLanguages, m_ContentRectSizeFilter->Owner()),
                                  Texts::GetLanguage(row.language), row.labelId, row.motherName);
        }
    }
    StartRoutine(IEFitContent());
}

std::optional<std::string> PanelLocalization::LanguageLabel(std::string_view language) {
    const int index = Languages::IndexOf(language);
    for (const Row& row : kRows) {
        if (row.language == index) return Texts::Get(row.labelId);
    }
    return std::nullopt;
}

void PanelLocalization::RefreshToggleLanguage(LanguageToggle& row, std::string language, int labelId,
                                              std::string motherName) {
    // Switched before it joins its group: a copy of the row that is on would take the choice from it.
    row.Owner().SetActive(false);
    // A reused row still carries the handler of its last build, bound to that build's language. It
    // goes before SetOn, so that setting up the row is not taken for a pick.
    row.onValueChanged.RemoveAll(this);
    row.SetOn(Texts::CurrentLanguage() == language);
    row.Owner().SetActive(true);

    row.txtLabel->SetText(Texts::Get(labelId));
    row.txtMotherName->SetText(std::move(motherName));
    // Added last for the same reason. The language is captured by value because the parameter ends
    // with this call.
    row.onValueChanged.Add(this, [this, language](bool) { m_SelectedLang = language; });
}

Routine PanelLocalization::IEFitContent() {
    // AutoSize measures the rows where they stand, so it runs a frame after they were switched on
    // and given their texts.
    co_await NextFrame();
    m_ContentRectSizeFilter->AutoSize();
}

void PanelLocalization::BtnConfirm_Pressed() {
    if (LocalizationsManager::CurrentLanguage() != m_SelectedLang) {
        LocalizationsManager::SetCurrentLanguage(m_SelectedLang);
        m_Initialized = false;
    }
    Back();
}

}  // namespace BW::UI
