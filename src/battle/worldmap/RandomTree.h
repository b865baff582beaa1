#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// Gives a piece of scenery its own size and heading as the scene is built, so that no two trees look alike.
class RandomTree final : public Component {
public:
    static void Describe(Fields<RandomTree>& fields);

    void Random();

private:
    void OnValidate() override { Random(); }

    float mMinScale = 0.8f;
    float mMaxScale = 1.2f;
    int m_Seed = 0;
};

}  // namespace BW
