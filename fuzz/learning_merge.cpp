// The store of a game into any learning file. Input: two bytes giving the
// length of the initial file, its bytes, then the game record as chunks of
// 17 bytes: a kind, an index, an 11-byte key and the two credits. The kind
// picks the key: its own bytes, a record's key or its mirror, or an earlier
// position's key or its mirror. The store is compared with a record-by-record
// model, run twice (the second time from the memory of the first) and the
// lookups afterwards are checked against the file.
#include <algorithm>
#include <set>

#include "fuzz/common.h"
#include "fuzz/learning.h"

using namespace kolvara;
using namespace kolvara::fuzz;

namespace {

// The store as described: one position after the other, searching the whole
// records each time, saturating credits, appending after the last whole record.
int modell(Bytes& datei, const std::vector<Situation>& spiel)
{
    std::size_t n = datei.size() / 15;
    int neu = 0;
    for (const Situation& s : spiel) {
        const auto r = ersterSatz(datei, s.pos, n);
        if (r) {
            std::uint8_t* p = &datei[15 * *r];
            putLe16(p + 11, std::clamp(le16(p + 11) + s.wertF, -32768, 32767));
            putLe16(p + 13, std::clamp(le16(p + 13) + s.wertH, -32768, 32767));
        } else {
            if (datei.size() < 15 * (n + 1))
                datei.resize(15 * (n + 1));
            std::uint8_t* p = &datei[15 * n];
            std::memcpy(p, s.pos.data(), 11);
            putLe16(p + 11, s.wertF);
            putLe16(p + 13, s.wertH);
            ++n;
            ++neu;
        }
    }
    return neu;
}

// Whether some key stands twice in the whole records, as itself or as its mirror.
bool doppelt(const Bytes& datei)
{
    std::set<Schluessel> gesehen;
    for (std::size_t r = 0; r < datei.size() / 15; ++r) {
        const Schluessel k = schluesselBei(&datei[15 * r]);
        if (gesehen.count(k) || gesehen.count(spiegel(k)))
            return true;
        gesehen.insert(k);
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    arbeitsordner();
    const std::size_t laenge = std::min<std::size_t>(static_cast<std::size_t>(data[0] | (data[1] << 8)), size - 2);
    const Bytes anfang(data + 2, data + 2 + laenge);
    const std::size_t n0 = anfang.size() / 15;

    std::vector<Situation> spiel;
    for (std::size_t i = 2 + laenge; i + 17 <= size && spiel.size() < 150; i += 17) {
        const std::uint8_t* c = data + i;
        Situation s;
        s.pos = schluesselBei(c + 2);
        const std::size_t index = c[1];
        switch (c[0] % 5) {
        case 1:
        case 2:
            if (n0 > 0) {
                s.pos = schluesselBei(&anfang[15 * (index % n0)]);
                if (c[0] % 5 == 2)
                    s.pos = spiegel(s.pos);
            }
            break;
        case 3:
        case 4:
            if (!spiel.empty()) {
                s.pos = spiel[index % spiel.size()].pos;
                if (c[0] % 5 == 4)
                    s.pos = spiegel(s.pos);
            }
            break;
        default: break;
        }
        s.wertF = le16(c + 13);
        s.wertH = le16(c + 15);
        spiel.push_back(s);
    }
    schreibe("KV3.DAT", anfang);

    LernDatei kv3("KV3.DAT");

    Bytes soll = anfang;
    for (int lauf = 0; lauf < 2; ++lauf) {
        const bool ohneDoppel = !doppelt(soll);
        const std::size_t vorher = soll.size();
        const int neu = modell(soll, spiel);
        const int angehaengt = kv3.merge(spiel.data(), static_cast<int>(spiel.size()));
        const Bytes ist = lies("KV3.DAT");
        PRUEFE(ist == soll);
        PRUEFE(angehaengt == neu);
        if (vorher % 15 == 0)
            PRUEFE(ist.size() % 15 == 0);
        if (ohneDoppel)
            PRUEFE(!doppelt(ist));
        // A second run appends nothing.
        if (lauf == 1)
            PRUEFE(neu == 0);
        for (const Situation& s : spiel)
            pruefeSuche(kv3, ist, s.pos);
    }
    return 0;
}
