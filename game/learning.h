// A learning file ("KV2.DAT", "KV3.DAT"): 15-byte records of a position key
// and the credits for the foxes and the hens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>
#include <optional>
#include <string>

#include "game/types.h"

namespace kolvara {

struct Lernsatz {
    Schluessel pos{};
    std::int16_t wertF = 0;
    std::int16_t wertH = 0;
};

inline constexpr std::size_t lernsatzLaenge = 15;

class LernDatei {
public:
    explicit LernDatei(std::string name);

    const std::string& name() const { return name_; }

    // The first record in file order whose key equals k or m (the mirror of k).
    // Opening a missing file creates it empty.
    std::optional<Lernsatz> suche(const Schluessel& k, const Schluessel& m);

    // Merges the game's records into the file: each is added to the first record
    // whose key equals its key or its mirror key, or appended. Returns the number
    // of records appended.
    std::int16_t merge(const Situation* sits, int count);

private:
    // Brings the in-memory copy up to date with the file. The copy is trusted
    // while the file's size and modification time are unchanged and that time
    // lies safely before the last full read; otherwise the file is read again.
    void auffrischen();
    void neuerIndex();
    // The index of the first record whose key equals k or m.
    std::optional<std::uint32_t> erster(const Schluessel& k, const Schluessel& m) const;

    std::string name_;
    std::vector<std::uint8_t> daten_;                        // whole records only
    std::unordered_map<std::string, std::uint32_t> erster_;  // key -> first record index (from 0)
    bool gelesen_ = false;
    std::uintmax_t groesse_ = 0;
    std::filesystem::file_time_type geaendert_{};
    std::filesystem::file_time_type geprueft_{};
};

} // namespace kolvara
