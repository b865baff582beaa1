#pragma once

#include "screens/tutorials/PanelDialog.h"

namespace BW {

/// The lessons' layer over the screens, which holds the dialog.
class PanelTutorial final : public PanelController {
public:
    static void Describe(Fields<PanelTutorial>& fields);

    void ShowPanelDialog(std::string message, PanelDialog::Spot spot);

    /// The live dialog, once one was shown; else its template.
    Ref<PanelDialog> Dialog() const { return m_PanelDialog; }

private:
    Ref<PanelDialog> m_PanelDialog;
};

}  // namespace BW
