#pragma once

#include <string>
#include <string_view>

/// Small typed values that outlast the process. Reading an entry as another type gives the default.
/// Changes reach the disk at `Flush`, or else at the end of their frame.
namespace Engine::Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes all changes or none. A failure is logged, and the changes wait for the next flush.
bool Flush();
// The runtime calls these: after each frame, and when the game is paused or quits.
void EndFrame();
void FlushAndBackUp();

}  // namespace Engine::Preferences
