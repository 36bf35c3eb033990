// The learning file as plain bytes: the first whole record whose key is the
// key or its mirror, found by reading record after record.
#pragma once

#include <cstring>
#include <optional>

#include "fuzz/common.h"
#include "game/learning.h"
#include "game/position_key.h"

namespace kolvara::fuzz {

inline Schluessel schluesselBei(const std::uint8_t* p)
{
    Schluessel k;
    std::memcpy(k.data(), p, k.size());
    return k;
}

inline std::optional<std::size_t> ersterSatz(const Bytes& datei, const Schluessel& k, std::size_t n)
{
    const Schluessel m = spiegel(k);
    for (std::size_t r = 0; r < n; ++r)
        if (std::memcmp(&datei[15 * r], k.data(), 11) == 0 || std::memcmp(&datei[15 * r], m.data(), 11) == 0)
            return r;
    return std::nullopt;
}

inline std::optional<std::size_t> ersterSatz(const Bytes& datei, const Schluessel& k)
{
    return ersterSatz(datei, k, datei.size() / 15);
}

// What a lookup must give for k: the record's bytes, or nothing.
inline void pruefeSuche(LernDatei& d, const Bytes& datei, const Schluessel& k)
{
    const auto satz = d.suche(k, spiegel(k));
    const auto r = ersterSatz(datei, k);
    PRUEFE(satz.has_value() == r.has_value());
    if (r) {
        const std::uint8_t* p = &datei[15 * *r];
        PRUEFE(std::memcmp(satz->pos.data(), p, 11) == 0);
        PRUEFE(satz->wertF == le16(p + 11) && satz->wertH == le16(p + 13));
    }
}

} // namespace kolvara::fuzz
