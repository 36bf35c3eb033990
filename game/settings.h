// The settings file "KV.INI": one 8-byte record of four 16-bit integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kolvara {

struct Einstellsatz {
    std::int16_t PC = 0;
    std::int16_t Staerke = 0;
    std::int16_t Lernmodus = 0;
    std::int16_t Einzelzug = 0;
};

inline constexpr std::size_t einstellLaenge = 8;
inline constexpr const char* einstellDatei = "KV.INI";

// The settings as `init` reads them: all 0 unless the file holds a record.
Einstellsatz leseEinstellungen();
// Writes record 1 in one all-or-nothing save (a missing file is created).
void schreibeEinstellungen(const Einstellsatz& satz);

// Texts of status-bar panels 1 and 2; no value for a setting outside 0..2.
std::optional<std::string> panelPC(std::int16_t pc);
std::optional<std::string> panelStaerke(std::int16_t staerke);

} // namespace kolvara
