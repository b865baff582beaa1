/*
 * Provides the random draws and the run's three streams. All draws go through the two Range
 * functions, which take from the forced list while it has values and otherwise advance the
 * generator. Seed replaces the three streams together, including any forced draws left.
 */
#include "engine/math/Random.h"

#include "engine/core/PerRun.h"

namespace Engine {

namespace {

struct Streams {
    // Three consecutive seeds for each run seed keep the streams apart: 5 gives 15, 16 and 17, and
    // 6 starts at 18.
    explicit Streams(std::uint64_t seed = 0) : play(seed * 3), shuffling(seed * 3 + 1), cosmetic(seed * 3 + 2) {}

    RandomStream play;
    RandomStream shuffling;
    RandomStream cosmetic;
};

}  // namespace

int RandomStream::Range(int min, int max) {
    if (!m_Forced.empty()) return Math::TruncToInt(TakeForced());
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits to the span by taking the upper half of the product: with bits
    // 0x80000000, Range(1, 7) gets an offset of 3 and gives 4. A negative span counts down from
    // min.
    const auto offset = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomStream::Range(float min, float max) {
    if (!m_Forced.empty()) return static_cast<float>(TakeForced());
    return Math::LerpUnclamped(min, max, static_cast<float>(NextBits() >> 8) / 0xFFFFFF);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::kPi);
    // The square root evens out the density, as the area grows with the square of the radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    return Math::DirectionOfYaw(Range(0.0f, 360.0f)) * std::sqrt(1 - height * height) + Math::kUp * height;
}

void RandomStream::Force(const List<double>& draws) {
    // Stored backwards, so that TakeForced can pop from the end in the given order.
    m_Forced.assign(draws.rbegin(), draws.rend());
}

double RandomStream::TakeForced() {
    const double draw = m_Forced.back();
    m_Forced.pop_back();
    return draw;
}

/// SplitMix64.
std::uint32_t RandomStream::NextBits() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

void Random::Seed(std::uint64_t seed) {
    PerRun<Streams>() = Streams(seed);
}

RandomStream& Random::Play() {
    return PerRun<Streams>().play;
}

RandomStream& Random::Shuffling() {
    return PerRun<Streams>().shuffling;
}

RandomStream& Random::Cosmetic() {
    return PerRun<Streams>().cosmetic;
}

}  // namespace Engine
