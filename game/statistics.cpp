/*
 * Keeps the game counters as a packed record on disk. A change runs through one path: read,
 * unpack, let a callback such as one of the counting functions edit the struct, pack, save. The
 * counting functions touch only the struct, never the file.
 */
#include "game/statistics.h"

#include "game/recordfile.h"
#include "game/types.h"

namespace kolvara {

void packeStatistik(const StatistikSatz& s, std::uint8_t* b)
{
    // The order here is the file layout, and entpackeStatistik must match it: index 14,
    // `gestartet`, lies at bytes 28 and 29.
    const std::int16_t werte[17] = {
        s.abgeschlossen,     s.lernSpiele,         s.pcFuchsSiege[0],    s.pcFuchsSiege[1],    s.pcFuchsSiege[2],
        s.pcHennenSiege[0],  s.pcHennenSiege[1],   s.pcHennenSiege[2],   s.userFuchsSiege[0],  s.userFuchsSiege[1],
        s.userFuchsSiege[2], s.userHennenSiege[0], s.userHennenSiege[1], s.userHennenSiege[2], s.gestartet,
        s.bewerteteZuege,    s.letzteNeueZuege};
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

void aendereStatistik(const std::function<void(StatistikSatz&)>& aendern)
{
    RecordFile file(statistikDatei, statistikLaenge);
    std::uint8_t buf[statistikLaenge];
    file.read(1, buf);
    StatistikSatz s = entpackeStatistik(buf);
    // If `aendern` throws, the save below is not reached and the stored record stays as it was.
    aendern(s);
    packeStatistik(s, buf);
    file.replaceRecords(1, buf);
    file.close();
}

namespace {

std::int16_t eins(std::int16_t zaehler)
{
    // The sum is formed as int and then cut to 16 bits, so 32767 becomes -32768.
    return i16(zaehler + 1);
}

} // namespace

void zaehleStart(StatistikSatz& s)
{
    s.gestartet = eins(s.gestartet);
}

void zaehleAbschluss(StatistikSatz& s, const Spielabschluss& a)
{
    s.abgeschlossen = eins(s.abgeschlossen);
    if (a.Lernmodus == 1) {
        s.lernSpiele = eins(s.lernSpiele);
        s.bewerteteZuege = i16(s.bewerteteZuege + a.neueZuege);
        // Replaced, not added up: it holds the last learning game's count alone.
        s.letzteNeueZuege = a.neueZuege;
    }
    const int st = a.Staerke;
    // Guards the array indexes below; the game itself is already counted by now.
    if (st < 0 || st > 2)
        return;
    // Result 2 is a fox win, 1 a hens win; any other raises no win counter. With PC 2 the computer
    // plays both sides, so result 1 at Staerke 1 raises pcHennenSiege[1] and no user counter.
    if ((a.PC == 0 || a.PC == 2) && a.ergebnis == 2)
        s.pcFuchsSiege[st] = eins(s.pcFuchsSiege[st]);
    if (a.PC == 0 && a.ergebnis == 1)
        s.userHennenSiege[st] = eins(s.userHennenSiege[st]);
    if ((a.PC == 1 || a.PC == 2) && a.ergebnis == 1)
        s.pcHennenSiege[st] = eins(s.pcHennenSiege[st]);
    if (a.PC == 1 && a.ergebnis == 2)
        s.userFuchsSiege[st] = eins(s.userFuchsSiege[st]);
}

} // namespace kolvara
