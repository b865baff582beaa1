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

/// Asks the system to back the pooled blocks with large pages where it can. A battle's objects lie all over the
/// heap, and with small pages a visit to one often misses the processor's cache of addresses too, the more so the
/// larger the battle. Called once a frame: the pool grows in large steps, and each step is advised as it comes.
void KeepLargePages();

}  // namespace Engine::Heap
