#pragma once

#include "framework/audio/BaseSFXSource.h"

namespace Orvik::Components {

/// An object's sounds, named as in the HybirdAudioCollection. An unknown name is reported once, and stays silent.
class HybirdAudioSFX final : public BaseSFXSource {
public:
    static void Describe(Fields<HybirdAudioSFX>& fields);

    void PlaySFX();

private:
    List<int> FindIndexes() const override;

    List<std::string> mIdStrings;
};

}  // namespace Orvik::Components
