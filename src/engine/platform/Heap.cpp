#include "engine/platform/Heap.h"

#include <malloc.h>

namespace Engine::Heap {

Usage Measure() {
    const auto info = mallinfo2();
    return {.pooled = info.arena, .pooledInUse = info.uordblks, .mapped = info.hblkhd};
}

void Trim() {
    malloc_trim(0);
}

}  // namespace Engine::Heap
