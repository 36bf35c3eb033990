// Lookups in any learning file: the keys of its records and their mirrors,
// the key in a partial record at its end, and keys stored nowhere, one by one
// and within a turn; then the file changes behind the memory's back and the
// lookups follow it.
#include "fuzz/common.h"
#include "fuzz/learning.h"
#include "game/learning.h"

using namespace kolvara;
using namespace kolvara::fuzz;

namespace {

void pruefeAlle(LernDatei& d, const Bytes& datei)
{
    const std::size_t n = datei.size() / 15;
    // Every record up to a bound, the last ones always.
    for (std::size_t r = 0; r < n; ++r) {
        if (r >= 64 && r + 8 < n)
            continue;
        const Schluessel k = schluesselBei(&datei[15 * r]);
        pruefeSuche(d, datei, k);
        pruefeSuche(d, datei, spiegel(k));
    }
    if (datei.size() - 15 * n >= 11)
        pruefeSuche(d, datei, schluesselBei(&datei[15 * n]));
    Schluessel fremd;
    fremd.fill(0x7F);
    pruefeSuche(d, datei, fremd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    arbeitsordner();
    Bytes datei(data, data + size);
    schreibe("KV2.DAT", datei);

    LernDatei d("KV2.DAT");
    pruefeAlle(d, datei);
    d.zugBeginn();
    pruefeAlle(d, datei); // within a turn: one look, then from memory
    d.zugEnde();
    PRUEFE(lies("KV2.DAT") == datei);

    // Rewritten in place with the same length: the first record's credits
    // and the key of the last one change.
    if (datei.size() >= 15) {
        datei[11] = static_cast<std::uint8_t>(datei[11] + 1);
        datei[15 * (datei.size() / 15 - 1)] ^= 0x01;
        schreibe("KV2.DAT", datei);
        d.zugBeginn();
        pruefeAlle(d, datei);
        d.zugEnde();
    }
    // Grown by a record and a half.
    const Bytes mehr = {'@', '@', 'X', 'X', 'X', '@', '@', 'B', 'B', 'D', 'B', 1,
                        0,   2,   0,   'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'};
    datei.insert(datei.end(), mehr.begin(), mehr.end());
    schreibe("KV2.DAT", datei);
    pruefeAlle(d, datei);
    return 0;
}
