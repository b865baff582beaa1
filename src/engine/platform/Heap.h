#pragma once

#include <cstddef>

/// The process's memory allocator.
namespace Engine::Heap {

/// In bytes. Small blocks come from pools; each large one is mapped by itself.
struct Usage {
    std::size_t pooled = 0;
    std::size_t pooledInUse = 0;
    std::size_t mapped = 0;
};

Usage Measure();

/// Hands free pages back to the system.
void Trim();

}  // namespace Engine::Heap
