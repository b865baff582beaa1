/*
 * Counts, keeps and logs faults in state shared by the whole program, until Take empties it.
 */
#include "engine/core/Faults.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

/// A fault in an update comes back every frame.
constexpr int kMostReportsKept = 100;

List<std::string> g_Reports;
int g_Count = 0;

}  // namespace

void Faults::Report(const Object* source, std::string_view what) {
    ++g_Count;
    const std::string report = source ? fmt::format("{}: {}", source->Path(), what) : std::string(what);
    // A repeat of the last kept report is counted but not logged. Once the list is full, its last
    // entry no longer changes.
    if (!g_Reports.empty() && g_Reports.back() == report) return;
    if (g_Reports.Count() < kMostReportsKept) g_Reports.push_back(report);
    Log::Error(report);
}

int Faults::Count() {
    return g_Count;
}

List<std::string> Faults::Take() {
    g_Count = 0;
    return std::exchange(g_Reports, {});
}

}  // namespace Engine
