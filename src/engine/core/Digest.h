#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Engine {

/// A 64-bit FNV-1a hash that is the same on every machine. It spots accidents, not tampering.
class Digest {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) AddByte(byte);
    }

    void Add(int number) {
        for (int shift = 0; shift < 32; shift += 8) AddByte(static_cast<uint8_t>(number >> shift));
    }

    /// Both zeros count as one value, and so do all NaNs.
    void Add(float number) { Add(std::isnan(number) ? -1 : std::bit_cast<int>(number + 0.0f)); }

    uint64_t Value() const { return m_Value; }

private:
    void AddByte(uint8_t byte) { m_Value = (m_Value ^ byte) * 0x100000001b3; }

    uint64_t m_Value = 0xcbf29ce484222325;
};

}  // namespace Engine
