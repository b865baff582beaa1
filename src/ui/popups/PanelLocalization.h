#pragma once

#include "ui/panels/TesselonPanel.h"
#include "ui/widgets/CustomToggleTab.h"

namespace Orvik::Components {
class ContentRectSizeFilter;
class SimpleTMPButton;
}  // namespace Orvik::Components

namespace BW::UI {

/// A row of the language picker.
class LanguageToggle final : public CustomToggleTab {
public:
    static void Describe(Fields<LanguageToggle>& fields);

    /// The language's name for itself.
    Ref<Label> txtMotherName;
};

/// The language picker.
class PanelLocalization final : public TesselonPanel {
public:
    static void Describe(Fields<PanelLocalization>& fields);

    /// The label for a language's name, by the name it is stored under, or none for a name outside the table.
    static std::optional<std::string> LanguageLabel(std::string_view language);

    /// Builds the rows, unless they are built for the present language.
    void Refresh();
    void RefreshToggleLanguage(LanguageToggle& row, std::string language, int labelId, std::string motherName);
    void BtnConfirm_Pressed();

private:
    void OnValidate() override;
    void OnEnable() override { Refresh(); }
    void OnStart() override;

    Routine IEFitContent();

    Ref<SimpleTMPButton> m_BtnConfirm;
    Ref<ContentRectSizeFilter> m_ContentRectSizeFilter;
    List<Ref<LanguageToggle>> m_TogLanguages;
    bool m_Initialized = false;

    /// Of the row that changed last.
    std::string m_SelectedLang;
};

}  // namespace BW::UI
