// The statistics file "KV.sta": one 34-byte record of 17 counters.
#pragma once

#include <array>
#include <cstdint>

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

} // namespace kolvara
