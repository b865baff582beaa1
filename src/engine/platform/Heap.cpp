#include "engine/platform/Heap.h"

#include <malloc.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace Engine::Heap {

Usage Measure() {
    const auto info = mallinfo2();
    return {.pooled = info.arena, .pooledInUse = info.uordblks, .mapped = info.hblkhd};
}

void Trim() {
    malloc_trim(0);
}

#if defined(__linux__) && !defined(__ANDROID__)

namespace {

/// The size of a large page.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

/// How far the pool reaches beyond what it was asked for when it grows, and how much free room it keeps at its end:
/// what is reached but not yet used is advised before it is touched, and so is backed by large pages from the start.
constexpr int kRoom = 16 * static_cast<int>(kLargePage);

/// Blocks up to this size come from the pool, where they share its large pages, not mapped each by itself.
constexpr int kLargestPooled = 16 * static_cast<int>(kLargePage);

struct State {
    bool started = false;
    char* end = nullptr;
};

State& TheState() {
    static State state;
    return state;
}

char* PoolEnd() {
    return static_cast<char*>(sbrk(0));
}

void Advise(char* from, char* to) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    from -= reinterpret_cast<std::uintptr_t>(from) & (page - 1);
    // Parts of the range that are not mapped are passed over.
    madvise(from, to - from, MADV_HUGEPAGE);
}

}  // namespace

void KeepLargePages() {
    State& state = TheState();
    if (!state.started) {
        state.started = true;
        mallopt(M_TOP_PAD, kRoom);
        mallopt(M_TRIM_THRESHOLD, kRoom);
        mallopt(M_MMAP_THRESHOLD, kLargestPooled);
        state.end = PoolEnd();
        Advise(state.end - mallinfo2().arena, state.end);
        return;
    }
    char* const end = PoolEnd();
    if (end > state.end) Advise(state.end, end);
    state.end = end;
}

#else

void KeepLargePages() {}

#endif

}  // namespace Engine::Heap
