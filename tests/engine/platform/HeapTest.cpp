/*
 * Checks on Linux that memory the heap grows into is marked for large pages. It allocates many
 * small blocks, finds the mapping of the last one in the process's own smaps listing and looks for
 * the flag there.
 */
#include "engine/platform/Heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Mapping {
    std::string name;
    std::string flags;
};

/// The mapping of this process that holds the address, as the system lists it.
Mapping MappingOf(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    Mapping found;
    while (std::getline(maps, line)) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::istringstream head(line);
        // Only the header line of a mapping starts with two hexadecimal numbers joined by a dash.
        // The lines of details below it belong to that mapping until the next header.
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            if (inside) return found;
            inside = from <= at && at < to;
            if (inside) {
                std::string field;
                // Skips permissions, offset, device and inode; a mapping without a name leaves the
                // name empty.
                for (int column = 0; column < 4; ++column) head >> field;
                head >> found.name;
            }
        } else if (inside && line.starts_with("VmFlags:")) {
            found.flags = line;
        }
    }
    return found;
}

}  // namespace

#if defined(__linux__) && !defined(__ANDROID__)

TEST(Heap, WhatThePoolGrowsIntoIsBackedByLargePages) {
    Heap::KeepLargePages();
    constexpr int kBlocks = 8192;
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(kBlocks);
    // 8 MiB in blocks of 1 KiB, small enough for malloc to take them from the heap instead of
    // mapping each one separately.
    for (int block = 0; block < kBlocks; ++block) blocks.push_back(std::make_unique<char[]>(1024));
    Heap::KeepLargePages();

    const Mapping mapping = MappingOf(blocks.back().get());
    if (mapping.name != "[heap]") GTEST_SKIP() << "the blocks come from another allocator";
    // "hg" is the kernel's mark for a mapping that was advised to use huge pages.
    EXPECT_NE(mapping.flags.find(" hg"), std::string::npos) << mapping.flags;
}

#endif
