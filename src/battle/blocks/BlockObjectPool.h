#pragma once

#include "battle/blocks/BlockObject.h"
#include "framework/pools/CustomPool.h"

namespace BW::GamePlay {

/// The copies of one block template. The scene names the template, and the object under which copies are kept.
class BlockObjectPool : public CustomPool<BlockObject> {
public:
    static void Describe(Fields<BlockObjectPool>& fields);
};

}  // namespace BW::GamePlay
