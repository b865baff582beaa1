#pragma once

namespace Engine {

class Window;

/// Plays and draws frames in real time, at the target frame rate, until something asks to quit.
void RunFrameLoop(const Window& window);

}  // namespace Engine
