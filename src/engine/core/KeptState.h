#pragma once

namespace Engine {

/// Keeps the PerRun instances made so far for the life of the process, through every later shutdown: for a program
/// that runs the game over and over on content that it loads once.
void KeepPerRunStateMadeSoFar();

}  // namespace Engine
