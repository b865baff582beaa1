#pragma once

namespace Engine {

namespace Detail {

template <class T>
inline T* g_PerRun = nullptr;

void AtEndOfRun(void (*release)());

}  // namespace Detail

/// The one instance of T, made on first use and destroyed when the runtime shuts down.
/// All mutable static state lives here, so that a test can stop and restart the game inside one process.
template <class T>
T& PerRun() {
    if (!Detail::g_PerRun<T>) [[unlikely]] {
        Detail::g_PerRun<T> = new T();
        Detail::AtEndOfRun([] {
            delete Detail::g_PerRun<T>;
            Detail::g_PerRun<T> = nullptr;
        });
    }
    return *Detail::g_PerRun<T>;
}

/// Destroys every PerRun instance, the newest first.
void ReleasePerRunState();

}  // namespace Engine
