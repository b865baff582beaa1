#pragma once

#include "engine/core/DateTime.h"
#include "framework/storage/PlayerPrefCustom.h"

namespace Orvik::Common {

/// A preference of one of the five plain types below. The default is not stored until the value changes.
template <class T>
class PlayerPrefValue : public PlayerPrefCustom {
public:
    explicit PlayerPrefValue(std::string key, const T& defaultValue = {});

    const T& Value() const { return m_Value; }

    /// Setting the value that it already has does nothing.
    void SetValue(const T& value);

    std::string ToString() const;

private:
    T m_Value;
};

using PlayerPrefBool = PlayerPrefValue<bool>;
using PlayerPrefInt = PlayerPrefValue<int>;
using PlayerPrefFloat = PlayerPrefValue<float>;
using PlayerPrefString = PlayerPrefValue<std::string>;

/// Stored to the whole second.
using PlayerPrefDateTime = PlayerPrefValue<DateTime>;

}  // namespace Orvik::Common
