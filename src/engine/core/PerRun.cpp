#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {

namespace {

std::vector<void (*)()>& Releases() {
    static auto& releases = *new std::vector<void (*)()>;
    return releases;
}

}  // namespace

void Detail::AtEndOfRun(void (*release)()) {
    Releases().push_back(release);
}

void ReleasePerRunState() {
    // A destructor may touch, and so remake, state that has already gone.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

}  // namespace Engine
