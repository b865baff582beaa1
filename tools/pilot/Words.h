#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// The rest of a command line. Each call takes from its front, and throws PilotError when that does not fit.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_Rest.empty(); }
    bool StartsWithNumber() const;

    std::string Word();

    /// All that is left, blanks included.
    std::string Rest();

    /// A number from 0 to a million.
    double Amount();
    int Integer();

    /// Two numbers that count from the top left, as in a screenshot; given as the engine's pixels.
    Vec2 Pixel();

    /// For when the line should have no more.
    void End() const;

private:
    std::string m_Rest;
};

}  // namespace BW
