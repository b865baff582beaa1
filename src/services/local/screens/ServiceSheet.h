#pragma once

#include "services/local/screens/ServiceScreen.h"

namespace Orvik::Service {

/// A plain list, which serves the local services for their leaderboards, achievements and slot picker.
class ServiceSheet : public ServiceScreen {
public:
    struct Row {
        std::string label;
        std::string detail;

        /// Either closes the sheet. A row offers only those that are set.
        Action<> onChosen;
        Action<> onDeleted;
    };

    static void Describe(Fields<ServiceSheet>& fields);

    /// `onDismissed` is for a sheet that is closed by no row.
    static void Show(const std::string& title, const List<Row>& rows, Action<> onDismissed = {});

private:
    void OnBack() override { Close(m_OnDismissed); }

    void AddRow(const Row& row);
    void CloseOnClick(SceneObject& button, Action<> then);

    Ref<Label> m_TxtTitle;
    Ref<SceneObject> m_EmptyNote;

    /// A button with the children "TxtLabel", "TxtDetail" and "BtnDelete".
    Ref<SceneObject> m_RowTemplate;
    Action<> m_OnDismissed;
};

}  // namespace Orvik::Service
