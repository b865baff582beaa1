#pragma once

#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

/// The bar of one wave in the wave list.
class WaveProgressBar final : public ProgressBar {
public:
    static void Describe(Fields<WaveProgressBar>& fields) { fields.Base<ProgressBar>(); }
};

}  // namespace BW::UI
