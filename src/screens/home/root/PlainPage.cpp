/*
 * Registers PlainPage as a component; its Init and Commit do nothing.
 */
#include "screens/home/root/PlainPage.h"

namespace BW::UI {

REGISTER_COMPONENT(PlainPage);

}  // namespace BW::UI
