#include "engine/core/PerRun.h"

#include <vector>

#include "engine/core/KeptState.h"

namespace Engine {

namespace {

std::vector<void (*)()>& Releases() {
    static auto& releases = *new std::vector<void (*)()>;
    return releases;
}

/// The first this many releases are never run.
std::size_t g_Kept = 0;

}  // namespace

void Detail::AtEndOfRun(void (*release)()) {
    Releases().push_back(release);
}

void ReleasePerRunState() {
    // A destructor may touch, and so remake, state that has already gone.
    while (Releases().size() > g_Kept) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

void KeepPerRunStateMadeSoFar() {
    g_Kept = Releases().size();
}

}  // namespace Engine
