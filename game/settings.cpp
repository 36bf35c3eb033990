/*
 * Packs the four settings at byte offsets 0, 2, 4 and 6 and unpacks them from there, so reader and
 * writer must change together. Neither checks ranges: a stored -1 comes back as -1, and only the
 * panel functions turn it away.
 */
#include "game/settings.h"

#include "game/recordfile.h"

namespace kolvara {

Einstellsatz leseEinstellungen()
{
    RecordFile file(einstellDatei, einstellLaenge);
    Einstellsatz satz;
    // A record counts when the file holds at least 5 bytes (8 / 8 rounded).
    if (roundHalfEven(static_cast<std::int64_t>(file.length()), einstellLaenge) >= 1) {
        std::uint8_t buf[einstellLaenge];
        // A file of 5 to 7 bytes gets here too, and bytes it lacks read as 0: 5 bytes give PC,
        // Staerke and the low byte of Lernmodus.
        file.read(1, buf);
        satz.PC = getI16(buf);
        satz.Staerke = getI16(buf + 2);
        satz.Lernmodus = getI16(buf + 4);
        satz.Einzelzug = getI16(buf + 6);
    }
    file.close();
    return satz;
}

void schreibeEinstellungen(const Einstellsatz& satz)
{
    std::uint8_t buf[einstellLaenge];
    putI16(buf, satz.PC);
    putI16(buf + 2, satz.Staerke);
    putI16(buf + 4, satz.Lernmodus);
    putI16(buf + 6, satz.Einzelzug);
    RecordFile file(einstellDatei, einstellLaenge);
    file.replaceRecords(1, buf);
    file.close();
}

std::optional<std::string> panelPC(std::int16_t pc)
{
    switch (pc) {
    case 0: return "PC spielt Fuchs";
    case 1: return "PC spielt Hennen";
    case 2: return "PC spielt Fuchs und Hennen";
    default: return std::nullopt;
    }
}

std::optional<std::string> panelStaerke(std::int16_t staerke)
{
    switch (staerke) {
    case 0: return "Spielstärke 1";
    case 1: return "Spielstärke 2";
    case 2: return "Spielstärke 3";
    default: return std::nullopt;
    }
}

} // namespace kolvara
