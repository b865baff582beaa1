#pragma once

#include "engine/render/gl/Bitmap.h"

namespace Engine {

/// How two pictures of one size differ: the largest difference in any channel of any pixel, and how many pixels of
/// the first are inked (their red above 100), so that a test can tell a match from two empty pictures.
struct PictureDifference {
    int largest = 0;
    int inked = 0;
};

inline PictureDifference Compare(const Bitmap& first, const Bitmap& second) {
    PictureDifference difference;
    for (size_t i = 0; i < first.pixels.size(); ++i) {
        difference.inked += first.pixels[i].r > 100;
        for (int channel = 0; channel < 4; ++channel) {
            const int was = (&first.pixels[i].r)[channel], is = (&second.pixels[i].r)[channel];
            difference.largest = std::max(difference.largest, std::abs(is - was));
        }
    }
    return difference;
}

}  // namespace Engine
