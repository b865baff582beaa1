/*
 * Chooses the data folder, opens the platform services in order, loads the first scene and runs
 * the frame loop until it returns. An exception from any of these steps is printed and becomes
 * exit code 1.
 */
#include <cstdio>
#include <random>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

void ReadArguments(const List<std::string>& arguments) {
    if (arguments.empty()) return;
    if (arguments.Count() != 2 || arguments[0] != "--data") throw std::runtime_error("Usage: brimwald [--data DIR]");
    Files::SetDataFolder(std::filesystem::absolute(arguments[1]));
}

void Play() {
    // Declared before the window and so destroyed after it: the folder stays locked until the
    // window is gone, also when an exception ends the run.
    const FolderLock lock(Files::DataFolder());
    const Window window({.title = Device::ProductName()});
    Device::KeepScreenAwake(false);
    Audio::OpenDevice();
    Random::Seed(std::random_device()());

    Scenes::LoadNow(Scenes::BuildList()[0]);
    RunFrameLoop(window);
    Runtime::Quit();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        ReadArguments({argv + 1, argv + argc});
        Play();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
