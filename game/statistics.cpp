#include "game/statistics.h"

#include "game/kol.h"
#include "game/recordfile.h"

namespace kolvara {

void packeStatistik(const StatistikSatz& s, std::uint8_t* b)
{
    const std::int16_t werte[17] = {
        s.abgeschlossen, s.lernSpiele,
        s.pcFuchsSiege[0], s.pcFuchsSiege[1], s.pcFuchsSiege[2],
        s.pcHennenSiege[0], s.pcHennenSiege[1], s.pcHennenSiege[2],
        s.userFuchsSiege[0], s.userFuchsSiege[1], s.userFuchsSiege[2],
        s.userHennenSiege[0], s.userHennenSiege[1], s.userHennenSiege[2],
        s.gestartet, s.bewerteteZuege, s.letzteNeueZuege};
    for (int i = 0; i < 17; ++i)
        putI16(b + 2 * i, werte[i]);
}

StatistikSatz entpackeStatistik(const std::uint8_t* b)
{
    StatistikSatz s;
    auto w = [b](int i) { return getI16(b + 2 * i); };
    s.abgeschlossen = w(0);
    s.lernSpiele = w(1);
    for (int k = 0; k < 3; ++k) {
        s.pcFuchsSiege[k] = w(2 + k);
        s.pcHennenSiege[k] = w(5 + k);
        s.userFuchsSiege[k] = w(8 + k);
        s.userHennenSiege[k] = w(11 + k);
    }
    s.gestartet = w(14);
    s.bewerteteZuege = w(15);
    s.letzteNeueZuege = w(16);
    return s;
}

StatistikSatz leseStatistik()
{
    RecordFile file(statistikDatei, statistikLaenge);
    std::uint8_t buf[statistikLaenge];
    file.read(1, buf);
    file.close();
    return entpackeStatistik(buf);
}

void schreibeStatistik(const StatistikSatz& satz)
{
    std::uint8_t buf[statistikLaenge];
    packeStatistik(satz, buf);
    RecordFile file(statistikDatei, statistikLaenge);
    file.write(1, buf);
    file.close();
}

namespace {
std::int16_t plus(std::int16_t a, int b) { return static_cast<std::int16_t>(a + b); }
} // namespace

void Kol::statistik()
{
    // Read, change and write within one open of the file.
    RecordFile file(statistikDatei, statistikLaenge);
    std::uint8_t buf[statistikLaenge];
    file.read(1, buf);
    StatistikSatz s = entpackeStatistik(buf);

    s.abgeschlossen = plus(s.abgeschlossen, 1);
    if (Lernmodus == 1) {
        s.lernSpiele = plus(s.lernSpiele, 1);
        s.bewerteteZuege = plus(s.bewerteteZuege, neueZuege);
        s.letzteNeueZuege = neueZuege;
    }
    const int st = Staerke;
    if (st >= 0 && st <= 2) {
        if ((PC == 0 || PC == 2) && ergebnis == 2)
            s.pcFuchsSiege[st] = plus(s.pcFuchsSiege[st], 1);
        if (PC == 0 && ergebnis == 1)
            s.userHennenSiege[st] = plus(s.userHennenSiege[st], 1);
        if ((PC == 1 || PC == 2) && ergebnis == 1)
            s.pcHennenSiege[st] = plus(s.pcHennenSiege[st], 1);
        if (PC == 1 && ergebnis == 2)
            s.userFuchsSiege[st] = plus(s.userFuchsSiege[st], 1);
    }

    packeStatistik(s, buf);
    file.write(1, buf);
    file.close();
}

void Kol::spielGezaehlt()
{
    RecordFile file(statistikDatei, statistikLaenge);
    std::uint8_t buf[statistikLaenge];
    file.read(1, buf);
    StatistikSatz s = entpackeStatistik(buf);
    s.gestartet = plus(s.gestartet, 1);
    packeStatistik(s, buf);
    file.write(1, buf);
    file.close();
}

} // namespace kolvara
