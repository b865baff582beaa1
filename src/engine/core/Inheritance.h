#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace Engine {

/// Gives the contents of a file as they were written. Throws ContentError.
using FileSource = const Json& (*)(std::string_view file);

/// The document at "File" or "File#Entry", with these keys worked in at every depth:
///
///   "extends": a path or a list of paths ("#Entry" is in the same file). Objects merge; all else replaces.
///   "params":  a document's parameters and their defaults. Each text or key "$name" stands for one.
///   "with":    values for the parameters of what is extended.
///
/// Under "children", the key "Body/Gun" reaches a child of a child.
Json ResolveInheritance(std::string_view path, FileSource source);

}  // namespace Engine
