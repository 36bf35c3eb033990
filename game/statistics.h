// The statistics file "KV.sta": one 34-byte record of 17 counters.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace kolvara {

struct StatistikSatz {
    std::int16_t abgeschlossen = 0;
    std::int16_t lernSpiele = 0;
    std::array<std::int16_t, 3> pcFuchsSiege{};
    std::array<std::int16_t, 3> pcHennenSiege{};
    std::array<std::int16_t, 3> userFuchsSiege{};
    std::array<std::int16_t, 3> userHennenSiege{};
    std::int16_t gestartet = 0;
    std::int16_t bewerteteZuege = 0;
    std::int16_t letzteNeueZuege = 0;
};

inline constexpr std::size_t statistikLaenge = 34;
inline constexpr const char* statistikDatei = "KV.sta";

// Record 1 of "KV.sta", read into a cleared record (a missing file is created empty).
StatistikSatz leseStatistik();

void packeStatistik(const StatistikSatz& satz, std::uint8_t* bytes);
StatistikSatz entpackeStatistik(const std::uint8_t* bytes);

// Reads record 1 into a cleared record, lets `aendern` change it and saves it
// back in one all-or-nothing save, all within one open of the file; bytes
// after the record stay as they are.
void aendereStatistik(const std::function<void(StatistikSatz&)>& aendern);

// Counting a started game: `gestartet` goes up by one.
void zaehleStart(StatistikSatz& satz);

// What the counting of a finished game reads.
struct Spielabschluss {
    std::int16_t PC = 0;
    std::int16_t Staerke = 0;
    std::int16_t Lernmodus = 0;
    std::int16_t ergebnis = 0;
    std::int16_t neueZuege = 0;
};

// Counting a finished game: `abgeschlossen`, in learning mode (exactly 1) the
// three learning counters, and for a strength 0..2 the win of the side that
// won, the computer's or the user's by `PC`. Every counter wraps in 16 bits.
void zaehleAbschluss(StatistikSatz& satz, const Spielabschluss& a);

} // namespace kolvara
