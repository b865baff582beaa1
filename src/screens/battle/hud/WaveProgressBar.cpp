#include "screens/battle/hud/WaveProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(WaveProgressBar);

}  // namespace BW::UI
