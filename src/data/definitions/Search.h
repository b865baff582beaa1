#pragma once

#include <algorithm>
#include "engine/core/List.h"

namespace BW::Data {

// Searches over lists of handles. A test takes the record itself, and no match gives an empty handle.

template <class Handle, class Test>
Handle FirstWhere(const List<Handle>& handles, Test test) {
    const auto found = std::find_if(handles.begin(), handles.end(), [&](const Handle& each) { return test(*each); });
    return found == handles.end() ? Handle() : *found;
}

template <class Handle, class Test>
Handle LastWhere(const List<Handle>& handles, Test test) {
    return FirstWhere(List<Handle>(handles.rbegin(), handles.rend()), test);
}

template <class Handle, class Test>
bool AnyWhere(const List<Handle>& handles, Test test) {
    return static_cast<bool>(FirstWhere(handles, test));
}

template <class Handle, class Test>
List<Handle> AllWhere(List<Handle> handles, Test test) {
    handles.RemoveIf([&](const Handle& each) { return !test(*each); });
    return handles;
}

}  // namespace BW::Data
