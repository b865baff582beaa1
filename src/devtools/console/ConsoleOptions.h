#pragma once

#include "devtools/console/ConsoleOption.h"

namespace BW::DevTools {

/// The game's options for the debug console: cheats, test battles, save export and import, and direct calls of the
/// services. Each only reads or writes state that others own; lines go to the engine's own log.
class ConsoleOptions {
public:
    /// By category, in the console's order, sorted within each category.
    static const List<ConsoleOption>& All();
    /// Null for a name that is no option.
    static const ConsoleOption* Find(std::string_view name);

    /// The file name that "Export" writes to, in the data folder. It is not stored.
    static std::string& ExportFilePath();
    /// The cloud slot of the upload and download options; empty means the default slot. It is not stored.
    static std::string& CustomSaveFile();

    /// Writes the export of every saved document. False, with an error line, for a name that is empty or that
    /// would leave the data folder.
    static bool ExportSave();
    /// Takes a whole save from "NAME.json" in the data folder, or else from the test saves of the resources.
    static void ImportSave(const std::string& fileName);
};

}  // namespace BW::DevTools
