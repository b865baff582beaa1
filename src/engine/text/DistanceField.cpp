#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kReach = DistanceField::kSpread;

/// What the edges tell about each texel. Texel centres lie at whole coordinates.
class Survey {
public:
    Survey(int width, int height)
        : m_Width(width),
          m_Height(height),
          m_Squared(std::size_t(width) * height, kReach * kReach),
          m_Turns(std::size_t(width) * height) {}

    /// An edge only visits the texels within its reach, which is what makes a glyph cheap.
    void Measure(Vec2 from, Vec2 to) {
        const Vec2 along = to - from, low = glm::min(from, to) - kReach, high = glm::max(from, to) + kReach;
        const float perLength = 1 / glm::dot(along, along);
        const int left = std::max<int>(low.x, 0), right = std::min<int>(high.x, m_Width - 1);
        for (int y = std::max<int>(low.y, 0); y <= std::min<int>(high.y, m_Height - 1); ++y) {
            float* row = &m_Squared[std::size_t(y) * m_Width];
            for (int x = left; x <= right; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                const Vec2 gap = offset - along * glm::clamp(glm::dot(offset, along) * perLength, 0.f, 1.f);
                row[x] = std::min(row[x], glm::dot(gap, gap));
            }
        }
    }

    /// Notes where the edge crosses each row, and which way.
    void Cross(Vec2 from, Vec2 to) {
        for (int y = std::ceil(std::min(from.y, to.y)); y < std::max(from.y, to.y); ++y) {
            const int x = std::ceil(glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y)));
            m_Turns[y * m_Width + x] += to.y > from.y ? 1 : -1;
        }
    }

    std::vector<uint8_t> Texels() const {
        std::vector<uint8_t> texels(m_Squared.size());
        // The loops are closed, so the winding is back at 0 by the end of every row.
        int winding = 0;
        for (size_t i = 0; i < texels.size(); ++i) {
            winding += m_Turns[i];
            const float inside = std::sqrt(m_Squared[i]) * (winding != 0 ? 1 : -1);
            texels[i] = static_cast<uint8_t>(std::lround(127.5f * (1 + inside / kReach)));
        }
        return texels;
    }

private:
    int m_Width, m_Height;
    std::vector<float> m_Squared;
    std::vector<int> m_Turns;
};

}  // namespace

DistanceField::DistanceField(std::span<const Typeface::Edge> outline) {
    if (outline.empty()) return;

    constexpr float kScale = kTexelsPerEm;
    Vec2 low = outline[0].from, high = low;
    for (const Typeface::Edge& edge : outline) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    left = std::floor(low.x * kScale) - kSpread;
    bottom = std::floor(low.y * kScale) - kSpread;
    width = std::ceil(high.x * kScale) + kSpread - left;
    height = std::ceil(high.y * kScale) + kSpread - bottom;

    Survey survey(width, height);
    const Vec2 firstCentre = Vec2(left, bottom) + 0.5f;
    for (const Typeface::Edge& edge : outline) {
        const Vec2 from = edge.from * kScale - firstCentre, to = edge.to * kScale - firstCentre;
        survey.Measure(from, to);
        survey.Cross(from, to);
    }
    texels = survey.Texels();
}

}  // namespace Engine
