// The tests' one door into the core: the state a test sets up before it acts,
// the operations it runs on their own, and the working state of the players
// the game holds. What a test checks it reads through the public accessors.
#pragma once

#include <optional>

#include "game/fox.h"
#include "game/hens.h"
#include "game/kol.h"
#include "game/learning.h"
#include "game/mustjump.h"

namespace kolvara {

class KolTestAccess {
public:
    // ---- Kol's state
    static Brett& ps(Kol& k) { return k.ps_; }
    static std::array<std::int16_t, 23>& figurPlatz(Kol& k) { return k.figurPlatz_; }
    static std::array<std::int16_t, 22>& figurLeft(Kol& k) { return k.figurLeft_; }
    static std::array<std::int16_t, 22>& figurTop(Kol& k) { return k.figurTop_; }
    static std::array<bool, 22>& figurSichtbar(Kol& k) { return k.figurSichtbar_; }
    static std::array<std::int16_t, 22>& figurDragMode(Kol& k) { return k.figurDragMode_; }
    static std::array<Situation, 151>& sits(Kol& k) { return k.sits_; }
    static std::int16_t& zugnummer(Kol& k) { return k.zugnummer_; }
    static std::int16_t& vonX(Kol& k) { return k.vonX_; }
    static std::int16_t& vonY(Kol& k) { return k.vonY_; }
    static std::int16_t& nachX(Kol& k) { return k.nachX_; }
    static std::int16_t& nachY(Kol& k) { return k.nachY_; }
    static bool& sprungAktiv(Kol& k) { return k.sprungAktiv_; }
    static std::int16_t& sprungX(Kol& k) { return k.sprungX_; }
    static std::int16_t& sprungY(Kol& k) { return k.sprungY_; }
    static std::int16_t& ergebnis(Kol& k) { return k.ergebnis_; }
    static std::int16_t& pcZug(Kol& k) { return k.pcZug_; }
    static std::int16_t& neueZuege(Kol& k) { return k.neueZuege_; }
    static std::int16_t& score(Kol& k) { return k.score_; }
    static std::string& u_is_sieger(Kol& k) { return k.u_is_sieger_; }
    static bool& fuchs_null(Kol& k) { return k.fuchs_null_; }
    static bool& sw_spielende(Kol& k) { return k.sw_spielende_; }
    static std::int16_t& Lernmodus(Kol& k) { return k.Lernmodus_; }
    static std::int16_t& PC(Kol& k) { return k.PC_; }
    static std::int16_t& Staerke(Kol& k) { return k.Staerke_; }
    static std::int16_t& Einzelzug(Kol& k) { return k.Einzelzug_; }

    // The learning memory's lookup in place of the learning files.
    using LernSuche = Kol::LernSuche;
    static LernSuche& lernSuche(Kol& k) { return k.lernSuche_; }

    // ---- Kol's operations, each run on its own
    static void init(Kol& k) { k.init(); }
    static std::optional<std::int16_t> figur_index(const Kol& k, std::int16_t wert) { return k.figur_index(wert); }
    static void pstoSits(Kol& k) { k.pstoSits(); }
    static void sanktion(Kol& k, int H, int F, int q) { k.sanktion(H, F, q); }
    static bool korrekterZug(const Kol& k, std::int16_t x, std::int16_t y, std::int16_t x1, std::int16_t y1)
    {
        return k.korrekterZug(x, y, x1, y1);
    }
    static void zugfelder(Kol& k, const Zug& z) { k.zugfelder(z); }
    static void zug(Kol& k, bool normal) { k.zug(normal); }
    static void sperren(Kol& k, std::int16_t mode) { k.sperren(mode); }
    static bool endecheck(Kol& k, std::int16_t figur) { return k.endecheck(figur); }
    static void spielende(Kol& k, std::int16_t figur) { k.spielende(figur); }
    static std::optional<std::int16_t> punkte(Kol& k) { return k.punkte(); }
    static void berechneFuchs(Kol& k) { k.berechneFuchs(); }
    static void berechneHennen(Kol& k) { k.berechneHennen(); }
    static void sitsTopsfig(Kol& k) { k.sitsTopsfig(); }
    static void fuchsEinsetzen(Kol& k) { k.fuchsEinsetzen(); }
    static std::int16_t erinnern(Kol& k, const Brett& Feld, std::int16_t figur) { return k.erinnern(Feld, figur); }
    static void speichern(Kol& k) { k.speichern(); }
    static LernDatei& lernDatei(Kol& k) { return k.lernDatei(); }
    static void statistik(Kol& k) { k.statistik(); }
    static void spielGezaehlt(Kol& k) { k.spielGezaehlt(); }
    // Runs f as a computer turn runs, for the learning files.
    template <class F> static void imZug(Kol& k, F f)
    {
        const Kol::LernZug zug(k);
        f();
    }

    // ---- The computer players the game holds, and what they ask
    static Gedaechtnis& gedaechtnis(Kol& k) { return k; }
    static const Hennenspieler& hennen(const Kol& k) { return k.hennen_; }

    // ---- The players' working state
    static std::array<std::int16_t, 81>& zugwert(Fuchsspieler& f) { return f.zugwert_; }
    static std::array<std::int16_t, 5>& fuchsPos(Fuchsspieler& f) { return f.fuchsPos_; }
    static Brett& pots(Fuchsspieler& f) { return f.pots_; }
    static std::array<std::array<std::int16_t, 2>, 101>& hstatus(Hennenspieler& h) { return h.hstatus_; }
    static std::array<Zug, 101>& hzuege(Hennenspieler& h) { return h.hzuege_; }
    static Brett& psfig(Sprungpflicht& s) { return s.psfig_; }
};

} // namespace kolvara
