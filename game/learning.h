// A learning file ("KV2.DAT", "KV3.DAT"): 15-byte records of a position key
// and the credits for the foxes and the hens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/filelease.h"
#include "game/types.h"

namespace kolvara {

class RecordFile;

struct Lernsatz {
    Schluessel pos{};
    std::int16_t wertF = 0;
    std::int16_t wertH = 0;
};

inline constexpr std::size_t lernsatzLaenge = 15;

// The file in memory: a copy of its whole records and an index that leads
// from a key to the first record whose key is that key or its mirror key.
// Before it answers, the memory looks at the file: outside a computer turn at
// every lookup, within a turn at the first only, so that the turn sees the
// file as it was when it began. While the memory holds a lease on the file,
// nobody has written to it since the copy was taken, and the look ends there;
// otherwise the copy is compared with the file, byte for byte, takes in
// whatever changed, and a new lease is taken. A store looks first too and
// keeps copy and index equal to what it writes.
class LernDatei {
public:
    explicit LernDatei(std::string name);
    ~LernDatei();
    LernDatei(const LernDatei&) = delete;
    LernDatei& operator=(const LernDatei&) = delete;

    const std::string& name() const { return name_; }

    // A computer turn begins and ends.
    void zugBeginn();
    void zugEnde();

    // The first record in file order whose key equals k or m, the mirror key
    // of k. Opening a missing file creates it empty.
    std::optional<Lernsatz> suche(const Schluessel& k, const Schluessel& m);

    // Merges the game's records into the file: each is added to the first record
    // whose key equals its key or its mirror key, or appended. Returns the number
    // of records appended.
    std::int16_t merge(const Situation* sits, int count);

    // Bytes taken by the copy, the index and the read buffer.
    std::size_t speicher() const;

private:
    // The look at the file before a lookup.
    void ansehen();
    // Compares the copy with the file and takes in what differs.
    void abgleichen(RecordFile& file);
    void pruefeSpeicher(std::uint64_t n) const;
    void bloeckeFuer(std::uint32_t n);
    void indexAufbauen(std::uint32_t bis, std::size_t groesse);
    void einfuegen(std::uint32_t r);
    void leeren();
    // After a failure: drops copy and index, so that the next look reads the
    // file anew, and passes the failure on; a failed allocation as a FileError.
    [[noreturn]] void aufgeben();
    // The index of the first record whose key equals k or m.
    std::optional<std::uint32_t> erster(const Schluessel& k, const Schluessel& m) const;
    std::uint8_t* satz(std::uint32_t r) const;

    std::string name_;
    // Whole records only, in blocks of a fixed number of records.
    std::vector<std::unique_ptr<std::uint8_t[]>> bloecke_;
    std::uint32_t anzahl_ = 0;
    // Open addressing, linear probing: record indexes (from 0), or `frei`.
    std::vector<std::uint32_t> index_;
    std::uint32_t eintraege_ = 0;
    std::unique_ptr<std::uint8_t[]> puffer_;
    bool imZug_ = false;
    bool geprueft_ = false; // within a turn: compared with the file
    FileLease lease_;
};

} // namespace kolvara
