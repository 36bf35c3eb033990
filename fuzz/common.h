// Shared by the fuzz targets: a private working folder, the input as a file,
// and checks that end the run as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kolvara::fuzz {

using Bytes = std::vector<std::uint8_t>;

// Moves into a fresh folder of this process on the first call; it is removed
// when the process ends normally.
void arbeitsordner();

void schreibe(const std::string& name, const std::uint8_t* data, std::size_t size);
inline void schreibe(const std::string& name, const Bytes& b)
{
    schreibe(name, b.data(), b.size());
}
Bytes lies(const std::string& name);

[[noreturn]] void fehler(const char* was, const char* datei, int zeile);

inline std::int16_t le16(const std::uint8_t* p)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
inline void putLe16(std::uint8_t* p, int v)
{
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u & 0xFF);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}

// The first n bytes of data, zero-padded.
inline Bytes gepolstert(const std::uint8_t* data, std::size_t size, std::size_t n)
{
    Bytes b(n, 0);
    for (std::size_t i = 0; i < n && i < size; ++i)
        b[i] = data[i];
    return b;
}

} // namespace kolvara::fuzz

#define PRUEFE(bedingung)                                                                                              \
    do {                                                                                                               \
        if (!(bedingung))                                                                                              \
            ::kolvara::fuzz::fehler(#bedingung, __FILE__, __LINE__);                                                   \
    } while (0)
