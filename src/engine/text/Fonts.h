#pragma once

namespace Engine {

class Typeface;

/// The game's one font family, which is made of several faces: no single one covers every script.
class Fonts {
public:
    /// Chinese, Japanese and Korean share characters, but each draws them in its own way.
    enum class Region { China, Japan, Korea };

    static Region CurrentRegion();
    static void SetRegion(Region region);

    /// The first face that has the character, or else the main face. A face is opened when the search first gets to it.
    static const Typeface& FaceFor(char32_t character, bool bold);
};

}  // namespace Engine
