#pragma once

#include "engine/core/List.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace Engine {

/// The enabled components of one kind, oldest first. They add and remove themselves.
template <class T>
List<Ref<T>>& Roster() {
    struct Members : List<Ref<T>> {};
    return PerRun<Members>();
}

}  // namespace Engine
