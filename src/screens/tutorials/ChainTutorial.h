#pragma once

#include "data/ids/TutorialId.h"
#include "framework/Namespaces.h"
#include "screens/tutorials/PanelDialog.h"

namespace BW {

class TutorialsManager;

/// One lesson: a routine of steps that wait for a tap, for time or for the player, and speak through the dialog.
/// Each lesson derives from it, and ends by calling Stop.
class ChainTutorial : public Component {
public:
    static void Describe(Fields<ChainTutorial>& fields);

    TutorialId Id() const { return m_Id; }
    bool Stopped() const { return m_Stopped; }

    /// Marks the lesson done when it was finished. Either way the chain's routine goes no further.
    virtual void Stop(bool finished);

    /// Not done yet. A lesson adds its own conditions.
    virtual bool ValidateCondition();

    /// The lesson's steps.
    virtual Routine IEProcess() = 0;

    /// Starts the steps on the chain itself, so that they end with it or with Stop.
    RoutineHandle Run();

protected:
    explicit ChainTutorial(TutorialId id) : m_Id(id) {}

    static Ref<TutorialsManager> TutorialsMgr();

    // The steps. All count real seconds, so that they go on while the game is paused.

    Routine IEWaitForTap();
    Routine IEWaitFor(float duration, bool lockControl);
    Routine IEWaitFor(Function<bool()> condition, bool lockControl);
    Routine IEShowDialog(std::string message, PanelDialog::Spot spot, bool requireTapToExit);
    void HideDialog();

private:
    void OnValidate() override;

    TutorialId m_Id;
    bool m_Stopped = false;
    RoutineHandle m_Process;
};

}  // namespace BW
