#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/List.h"

namespace Engine {

/// How the console shows an option and how a typed value is read.
enum class OptionKind { Switch, Number, Text, Choice, Button };

/// One entry of the debug console: a value to edit, or a button. Values travel as text, so that the console, the
/// pilot and a test set them all in one way.
struct ConsoleOption {
    std::string category;
    /// What the pilot and the tests call it.
    std::string name;
    std::string label;
    /// Orders the options within a category; ties keep the order of the table.
    int sort = 0;
    OptionKind kind = OptionKind::Button;
    Function<std::string()> read;
    /// False when the text is no value of this kind.
    Function<bool(std::string_view)> write;
    Function<void()> press;
    /// The names offered by a choice; its value is one of them.
    List<std::string> choices;
};

}  // namespace Engine
