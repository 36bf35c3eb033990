// The statistics reader on any "KV.sta", then both writers over it. The
// first input byte chooses the settings and the result of the counted game.
#include "game/statistics.h"
#include "fuzz/common.h"
#include "game/recordfile.h"

using namespace kolvara;
using namespace kolvara::fuzz;

namespace {

Bytes satzBytes(const StatistikSatz& s)
{
    Bytes b(statistikLaenge);
    packeStatistik(s, b.data());
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    arbeitsordner();
    const std::uint8_t wahl = data[0];
    ++data;
    --size;
    schreibe(statistikDatei, data, size);

    // Missing bytes of record 1 read as 0; the file stays as it is.
    const Bytes vorher = gepolstert(data, size, statistikLaenge);
    PRUEFE(satzBytes(leseStatistik()) == vorher);
    PRUEFE(lies(statistikDatei) == Bytes(data, data + size));

    Spielabschluss a;
    a.PC = static_cast<std::int16_t>(wahl % 4 - 1);             // -1..2
    a.Staerke = static_cast<std::int16_t>((wahl >> 2) % 4 - 1); // -1..2
    a.Lernmodus = static_cast<std::int16_t>((wahl >> 4) & 1);
    a.ergebnis = static_cast<std::int16_t>((wahl >> 5) % 4);
    a.neueZuege = static_cast<std::int16_t>(wahl * 131 - 9000);
    aendereStatistik(zaehleStart);
    aendereStatistik([&a](StatistikSatz& s) { zaehleAbschluss(s, a); });

    const Bytes nachher = lies(statistikDatei);
    PRUEFE(nachher.size() == std::max(size, statistikLaenge));
    for (std::size_t i = statistikLaenge; i < size; ++i)
        PRUEFE(nachher[i] == data[i]);

    // Counter by counter: each that changed changed as the game says.
    auto alt = [&](int i) { return le16(&vorher[2 * static_cast<std::size_t>(i)]); };
    auto neu = [&](int i) { return le16(&nachher[2 * static_cast<std::size_t>(i)]); };
    auto plus = [](int v, int d) { return static_cast<std::int16_t>(v + d); };
    PRUEFE(neu(0) == plus(alt(0), 1));
    PRUEFE(neu(14) == plus(alt(14), 1));
    if (a.Lernmodus == 1) {
        PRUEFE(neu(1) == plus(alt(1), 1));
        PRUEFE(neu(15) == plus(alt(15), a.neueZuege));
        PRUEFE(neu(16) == a.neueZuege);
    } else {
        PRUEFE(neu(1) == alt(1) && neu(15) == alt(15) && neu(16) == alt(16));
    }
    int siege = 0;
    for (int i = 2; i < 14; ++i) {
        if (neu(i) == alt(i))
            continue;
        PRUEFE(neu(i) == plus(alt(i), 1));
        ++siege;
        const int gruppe = (i - 2) / 3; // pcFuchs, pcHennen, userFuchs, userHennen
        const int staerke = (i - 2) % 3;
        PRUEFE(staerke == a.Staerke);
        PRUEFE(a.ergebnis == (gruppe == 0 || gruppe == 2 ? 2 : 1));
        PRUEFE(gruppe < 2 ? a.PC != (gruppe == 0 ? 1 : 0) : a.PC == (gruppe == 2 ? 1 : 0));
    }
    const bool gewonnen = (a.ergebnis == 1 || a.ergebnis == 2) && a.PC >= 0 && a.Staerke >= 0;
    PRUEFE(siege == (gewonnen ? 1 : 0));
    return 0;
}
