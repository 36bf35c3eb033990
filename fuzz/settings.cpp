// The settings reader on any "KV.INI", then the writer over it.
#include "game/settings.h"
#include "fuzz/common.h"
#include "game/recordfile.h"

using namespace kolvara;
using namespace kolvara::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    arbeitsordner();
    schreibe(einstellDatei, data, size);

    const Einstellsatz s = leseEinstellungen();
    // A record counts from 5 bytes on; its missing bytes read as 0.
    const Bytes satz = size >= 5 ? gepolstert(data, size, 8) : Bytes(8, 0);
    PRUEFE(s.PC == le16(&satz[0]) && s.Staerke == le16(&satz[2]) && s.Lernmodus == le16(&satz[4]) &&
           s.Einzelzug == le16(&satz[6]));
    PRUEFE(lies(einstellDatei) == Bytes(data, data + size));

    // Written back turned round: record 1 changes, every later byte stays.
    schreibeEinstellungen({s.Einzelzug, s.Lernmodus, s.Staerke, s.PC});
    const Bytes nachher = lies(einstellDatei);
    PRUEFE(nachher.size() == std::max<std::size_t>(size, 8));
    PRUEFE(le16(&nachher[0]) == s.Einzelzug && le16(&nachher[2]) == s.Lernmodus && le16(&nachher[4]) == s.Staerke &&
           le16(&nachher[6]) == s.PC);
    for (std::size_t i = 8; i < size; ++i)
        PRUEFE(nachher[i] == data[i]);
    const Einstellsatz t = leseEinstellungen();
    PRUEFE(t.PC == s.Einzelzug && t.Staerke == s.Lernmodus && t.Lernmodus == s.Staerke && t.Einzelzug == s.PC);
    return 0;
}
