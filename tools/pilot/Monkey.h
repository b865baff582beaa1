#pragma once

namespace BW {

class Pilot;

/// Taps, drags, presses the back key and leaves the game, all at random. A request to quit is ignored.
void PlayLikeAMonkey(Pilot& pilot, double seconds);

}  // namespace BW
