#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Common {

/// A value bound to one preference key. It is read once, on construction, so later writes by others go unseen.
class PlayerPrefCustom {
public:
    const std::string& Key() const { return m_Key; }

    /// Raised after each change.
    Event<> onUpdated;

protected:
    explicit PlayerPrefCustom(std::string key) : m_Key(std::move(key)) {}

private:
    std::string m_Key;
};

}  // namespace Orvik::Common
