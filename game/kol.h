// The state and the rules of one Kolvara game, as the main window `kol` owns
// them: the live board `ps`, the figures and their images, the game record,
// the result and the settings. Every field and operation keeps the name the
// game gives it. Boards are indexed [x][y]: x the column 0..6 from the left, y
// the row 0..6 from the top; index 7 exists in both directions and is never
// used.
//
// One turn, the user playing the hens (PC = 0):
// - The user drops hen 5, which stands on place 24, on place 17. The window
//   calls platz_DragDrop(17, 5): the move fields vonX, vonY, nachX, nachY take
//   the hen's place and the target, and korrekterZug decides whether the user
//   may make that move.
// - zug(true) makes it: the image takes the place (the user's own piece at
//   once, every other glides), figurPlatz and ps follow, and a hen that ends
//   in the goal area credits the last records (sanktion).
// - endecheck(codeHenne) records the position (pstoSits), lets spielende
//   decide whether the game is over, shows what punkte counts in panel 3 and,
//   once the game has ended, runs beende: the end credits, the learning store
//   (speichern), the statistics (statistik) and the high-score list of the
//   user's side.
// - The game going on, the drop makes the foxes' reply due: pcZug = 2.
// - At the next tick Timer1_Timer takes the request and runs the computer
//   fox's turn, berechneFuchs: the fox (Fuchsspieler, fox.h) plays on a copy
//   of ps, asks the learning memory (erinnern) about its candidates and
//   returns the moves it made; each is made on the board and the screen by
//   zug(true). Then endecheck(codeFuchs) records the reply.
// When the user plays the foxes, the reply is the hens' turn, berechneHennen:
// first the must-jump rule (Sprungpflicht, mustjump.h) through sitsTopsfig or
// fuchsEinsetzen, then the hens' search (Hennenspieler, hens.h), which tries
// every hen step with the fox's simulated answer.
//
// The other windows read the public fields through accessors of the same
// names and change the game only through einstellungenUebernehmen (the
// settings dialog) and ergebnisAbholen (a high-score list). The core drives
// the screen only through `Screen` and draws random numbers only through
// `Random`. File errors are thrown as `FileError`; the window shows them and
// ends the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/fox.h"
#include "game/hens.h"
#include "game/learning.h"
#include "game/memory.h"
#include "game/mustjump.h"
#include "game/random.h"
#include "game/screen.h"
#include "game/settings.h"
#include "game/types.h"

namespace kolvara {

class KolTestAccess;

// Screen positions of the main window, in twips.
int platzLeft(int n);
int platzTop(int n);
int designLeft(int figur);
int designTop(int figur);

// A finished game's result as a high-score list enters it.
struct WartendesErgebnis {
    std::int16_t score = 0;
    std::string u_is_sieger;
};

class Kol : private Gedaechtnis {
public:
    Kol(Screen& screen, Random& random);

    // ---- Event handlers of the main window (game side)
    void Form_Load();
    void Neu_Click();
    void start_Click() { Neu_Click(); }
    // A figure (its index) released over the place image `Index`.
    void platz_DragDrop(std::int16_t Index, std::int16_t figurIndex);
    // A mouse button went down on a figure; the right button has the code 2.
    void figur_MouseDown(int button);
    // The game side of a timer tick; the window stops and restarts the timer.
    void Timer1_Timer();

    // ---- What the other windows do to the game
    // The settings dialog's "Übernehmen": the four settings take effect at
    // once, are stored in "KV.INI" and shown in status-bar panels 1 and 2.
    void einstellungenUebernehmen(const Einstellsatz& satz);
    // A high-score list loads: when a finished game's result waits for an
    // entry in it (points above 0, and for the fox list no end by the
    // must-jump rule), the result, and the end of the game counts as handled.
    std::optional<WartendesErgebnis> ergebnisAbholen(Liste liste);

    // ---- The public fields, read by the other windows
    std::int16_t score() const { return score_; }
    const std::string& u_is_sieger() const { return u_is_sieger_; }
    bool fuchs_null() const { return fuchs_null_; }
    bool sw_spielende() const { return sw_spielende_; }
    std::int16_t Lernmodus() const { return Lernmodus_; }
    std::int16_t PC() const { return PC_; }           // 0 computer plays the foxes, 1 the hens, 2 both
    std::int16_t Staerke() const { return Staerke_; } // strength 1..3 stored as 0..2
    std::int16_t Einzelzug() const { return Einzelzug_; }

    // ---- The figure images as the screen shows them: Left, Top (twips), shown, drag mode
    const std::array<std::int16_t, 22>& figurLeft() const { return figurLeft_; }
    const std::array<std::int16_t, 22>& figurTop() const { return figurTop_; }
    const std::array<bool, 22>& figurSichtbar() const { return figurSichtbar_; }
    const std::array<std::int16_t, 22>& figurDragMode() const { return figurDragMode_; }

    // ---- The game's own state, to look at
    const Brett& ps() const { return ps_; }
    const std::array<std::int16_t, 23>& figurPlatz() const { return figurPlatz_; }
    const std::array<Situation, 151>& sits() const { return sits_; }
    std::int16_t zugnummer() const { return zugnummer_; }
    // The move fields.
    std::int16_t vonX() const { return vonX_; }
    std::int16_t vonY() const { return vonY_; }
    std::int16_t nachX() const { return nachX_; }
    std::int16_t nachY() const { return nachY_; }
    bool sprungAktiv() const { return sprungAktiv_; }
    std::int16_t sprungX() const { return sprungX_; }
    std::int16_t sprungY() const { return sprungY_; }
    std::int16_t ergebnis() const { return ergebnis_; } // 0 running, 1 hens won, 2 foxes won, 3 draw
    std::int16_t pcZug() const { return pcZug_; }       // 0 nothing due, 1 hens' move due, 2 foxes' move due
    std::int16_t neueZuege() const { return neueZuege_; }

private:
    friend class KolTestAccess;

    // A real computer turn, while it lasts: the learning files are compared
    // with the memory by the turn's first lookup only.
    class LernZug {
    public:
        explicit LernZug(Kol& kol);
        ~LernZug();
        LernZug(const LernZug&) = delete;
        LernZug& operator=(const LernZug&) = delete;

    private:
        Kol& kol_;
    };

    // When set, takes the place of the learning memory in every lookup (the
    // benchmarks' reference that scans the file).
    using LernSuche = std::optional<Lernsatz> (*)(const std::string& datei, const Schluessel& k, const Schluessel& m);

    // Board model and set-up
    void init();
    // Status-bar panels 1 and 2 for PC and Staerke; a value outside 0..2 leaves its panel.
    void zeigeEinstellungen();
    std::optional<std::int16_t> figur_index(std::int16_t wert) const;

    // Game record
    void pstoSits();
    void sanktion(int H, int F, int q);

    // Moves
    void zugfelder(const Zug& z);
    bool korrekterZug(std::int16_t x, std::int16_t y, std::int16_t x1, std::int16_t y1) const;
    void zug(bool normal);
    void sperren(std::int16_t mode);

    // End of the game
    bool endecheck(std::int16_t figur);
    void spielende(std::int16_t figur);
    std::optional<std::int16_t> punkte();
    void beende();

    // The computer fox's real turn, berechneFuchs(False, ps): the fox plays on
    // a copy of ps, and each of its moves is made on the board and the screen.
    void berechneFuchs();
    // The computer hens' turn: the must-jump rule, then the hens' search on
    // the live board and the move it chose.
    void berechneHennen();
    // The must-jump rule's check: a fox that could have jumped is parked, or
    // the game ends when a fox is parked already.
    void sitsTopsfig();
    // The re-insertion of a parked fox, the first step of a hens' turn after a fox jump.
    void fuchsEinsetzen();

    // Learning memory
    std::int16_t erinnern(const Brett& Feld, std::int16_t figur) override;
    void speichern();
    LernDatei& lernDatei(); // the file of the current strength

    // Statistics
    void statistik();
    void spielGezaehlt(); // counting a started game

    Screen& screen_;
    Random& random_;

    // The public fields
    std::int16_t score_ = 0;
    std::string u_is_sieger_;
    bool fuchs_null_ = false;
    bool sw_spielende_ = false;
    std::int16_t Lernmodus_ = 0;
    std::int16_t PC_ = 0;
    std::int16_t Staerke_ = 0;
    std::int16_t Einzelzug_ = 0;

    Brett ps_{};
    Wertetafeln tafeln_;
    std::array<std::int16_t, 23> figurPlatz_{};
    std::array<std::int16_t, 22> figurLeft_{}, figurTop_{};
    std::array<bool, 22> figurSichtbar_{};
    std::array<std::int16_t, 22> figurDragMode_{};
    std::array<Situation, 151> sits_{};
    std::int16_t zugnummer_ = 0;
    std::int16_t vonX_ = 0, vonY_ = 0, nachX_ = 0, nachY_ = 0;
    bool sprungAktiv_ = false;
    std::int16_t sprungX_ = 0, sprungY_ = 0;
    std::int16_t ergebnis_ = 0;
    std::int16_t pcZug_ = 0;
    std::int16_t neueZuege_ = 0;

    LernDatei kv2_{"KV2.DAT"};
    LernDatei kv3_{"KV3.DAT"};
    LernSuche lernSuche_ = nullptr;

    Fuchsspieler fuchs_;
    Hennenspieler hennen_;
    Sprungpflicht sprungpflicht_;
};

} // namespace kolvara
