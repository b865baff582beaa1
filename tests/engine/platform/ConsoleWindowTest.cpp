/*
 * Draws the same headless window before and after the console is initialised and compares the
 * pixels where its opener should appear.
 */
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"
#include "support/EngineTest.h"

using namespace Engine;
using ConsoleWindowTest = EngineTest;

TEST_F(ConsoleWindowTest, TheOpenerShowsInTheFirstFrameDrawnOnceTheConsoleIsAvailable) {
    const Window window({.headless = true, .size = {360, 640}});
    const auto draw = [&] {
        Renderer::DrawFrame();
        return window.Capture();
    };
    const Bitmap before = draw();
    DebugConsole::Init();
    const Bitmap after = draw();

    // It keeps to the right edge, a little below the middle.
    int changed = 0;
    // The area is 120 by 90 pixels, and more than 200 of its 10,800 must differ.
    for (int y = 340; y < 430; ++y) {
        for (int x = 240; x < 360; ++x) changed += after.At(x, y) != before.At(x, y);
    }
    EXPECT_GT(changed, 200);
}
