#pragma once

namespace Engine {

class AudioDevice;
class AudioSource;

/// The game's sound as a whole. It is silent until a device is opened, but sources play all the same.
class Audio {
public:
    /// For the program that has a window. Without a sound device it logs that and gives false; the game plays on.
    static bool OpenDevice();

    /// Null while none is open.
    static AudioDevice* Device();

    /// From 0 to 1, over everything that sounds.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    /// While the game is in the background, nothing sounds and no clip moves on.
    static void SetSuspended(bool suspended);

    static void Step();

private:
    friend class AudioSource;

    static void Track(AudioSource& source);
};

}  // namespace Engine
