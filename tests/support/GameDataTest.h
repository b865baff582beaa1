#pragma once

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/progress/ProgressGroup.h"
#include "framework/events/EventDispatcher.h"
#include "support/EngineTest.h"

namespace BW {

/// A run with a loaded GameData, English texts and the local services. It begins as a new player's, signed out.
class GameDataTest : public EngineTest {
protected:
    static constexpr double kMinute = 60;
    static constexpr double kHour = 60 * kMinute;

    /// What happens to the device while the game is closed.
    struct Away {
        double seconds = 0;
        /// A minute before the game starts again.
        bool reboot = false;
    };

    GameDataTest();

    static GameData& Game() { return *GameData::Instance(); }
    static ProgressGroup& Progress() { return Game().ProgressGroup(); }
    static CurrenciesGroup& Currencies() { return Game().CurrenciesGroup(); }

    /// Quits, which saves, and starts again.
    void Relaunch(Away away);
    void Relaunch() { Relaunch({}); }
    /// Starts again with whatever had been stored.
    void KillAndRelaunch();
    /// Starts again with this save document.
    void RelaunchWithSave(std::string_view document);
    /// The same, from the texts of some keys, such as {{"4.4", "7"}} for player level 7.
    void RelaunchWithValues(const OrderedMap<std::string, std::string>& values);
    /// Starts again with a data file replaced, for that run only.
    void RelaunchWithData(std::string_view path, std::string rows);

    /// Lets time pass quickly, in frames of a second. Game time barely moves.
    static void PassTime(double seconds);

    /// Gives just the experience that a level takes.
    static void ReachLevel(int level);
    static void SignIn();
    /// Holds across restarts.
    void SetTimeServiceUp(bool up);

    /// The stored text of a key; none when the document lacks it.
    static std::optional<std::string> Stored(std::string_view key);

    /// Gathers the records of one type that the bus carries from now on.
    template <class Record>
    static Shared<List<Record>> Heard() {
        const auto records = MakeShared<List<Record>>();
        EventDispatcher::AddListener<Record>([records](Record record) { records->push_back(record); });
        return records;
    }

    /// Brings the game's data up in a fresh run.
    void Launch();

private:
    bool m_TimeServiceUp = true;
};

}  // namespace BW
