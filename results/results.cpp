/*
 * Opens the results windows and keeps at most one visible window of each kind. A window already
 * visible is merely brought forward, without reloading; otherwise a new one is built, loaded,
 * remembered in its pointer and then brought forward.
 */
#include "results/results.h"

#include <memory>

#include <QPointer>

#include "results/highscore_fenster.h"
#include "results/statistik_fenster.h"
#include "ui/ui.h"

namespace kolvara::ui {

namespace {

QPointer<HighscoreFenster> fuchsListe;
QPointer<HighscoreFenster> hennenListe;
QPointer<StatistikFenster> statistik;

// A closed window is gone even while its deletion is still pending.
bool offen(const QWidget* fenster)
{
    return fenster && fenster->isVisible();
}

} // namespace

void zeigeHighscore(Liste liste, Kol& kol)
{
    QPointer<HighscoreFenster>& fenster = liste == Liste::highf ? fuchsListe : hennenListe;
    if (offen(fenster)) {
        nachVorn(fenster);
        return;
    }
    auto neu = std::make_unique<HighscoreFenster>(liste);
    neu->Form_Load(kol);
    if (liste == Liste::highf)
        zentrieren(neu.get());
    // Released only after loading: if Form_Load throws, the unique_ptr deletes the window. From
    // here on, closing it deletes it.
    fenster = neu.release();
    nachVorn(fenster);
}

void zeigeStatistik()
{
    if (offen(statistik)) {
        nachVorn(statistik);
        return;
    }
    auto neu = std::make_unique<StatistikFenster>();
    neu->Form_Load();
    zentrieren(neu.get());
    statistik = neu.release();
    nachVorn(statistik);
}

} // namespace kolvara::ui
