/*
 * Builds the small fixed-size info window in its constructor: text lines, four pictures and an Ok
 * button, placed at fixed positions. The helpers zeile and bild create the labels as children of
 * the window, which owns and deletes them. Afterwards the only action is the button, which closes
 * and thereby deletes the window.
 */
#include "windows/infowin.h"

#include <QLabel>
#include <QPushButton>

#include "ui/ui.h"

namespace kolvara::ui {

namespace {

QLabel* zeile(QWidget* fenster, const char* name, const QString& inhalt, QRect lage, const QFont& font)
{
    QLabel* label = ui::label(fenster, QString::fromLatin1(name), inhalt, lage);
    label->setFont(font);
    // Comes after setFont, so that it works on the label in its final font.
    breitGenug(label);
    return label;
}

void bild(QWidget* fenster, const char* name, const QPixmap& pixmap, QRect lage)
{
    auto* label = new QLabel(fenster);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(lage);
}

} // namespace

// With CustomizeWindowHint the window gets just the decorations named here: a title bar and a
// close button.
info_win::info_win(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("info_win"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Info"));
    setWindowIcon(QIcon()); // no icon of its own, not the main window's either
    weiss(this);
    setFont(msSansSerif(8.25));
    setFixedSize(px(4500), px(3015));

    zeile(this, "Label1", QStringLiteral("Kolvara"), twips(240, 120, 4095, 495), msSansSerif(18, true));
    zeile(this, "Label2", QStringLiteral("Ein Spiel von Kolvara"), twips(1080, 600, 2535, 255), msSansSerif(9.75));
    zeile(this, "Label3", QStringLiteral("Danke fürs Mitspielen!"), twips(960, 1080, 2415, 255), font());
    zeile(this, "email", QStringLiteral("Kontakt: Projekt Kolvara"), twips(960, 1560, 2175, 255), font());
    // Made without zeile and its breitGenug step; the two lines are centred within the given
    // rectangle.
    auto* heimat =
        ui::label(this, QStringLiteral("Label4"),
                  QStringLiteral("Neue Versionen gibt es im\nProjektarchiv von Kolvara."), twips(360, 1920, 3735, 495));
    heimat->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const QPixmap fuchs = fuchsBild();
    const QPixmap henne = henneBild();
    // The three hen labels share one pixmap; copying a QPixmap does not copy its pixels.
    bild(this, "Image1", fuchs, twips(240, 600, 480, 480));
    bild(this, "Image2", henne, twips(3720, 1200, 480, 480));
    bild(this, "Image3", henne, twips(3360, 2520, 480, 480));
    bild(this, "Image4", henne, twips(120, 1680, 480, 480));

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twips(1560, 2520, 1335, 375));
    ok->setAutoDefault(false);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &info_win::Command1_Click);
}

void info_win::Command1_Click()
{
    // WA_DeleteOnClose deletes the window later, from the event loop, so the button is still there
    // when its clicked signal returns.
    close();
}

} // namespace kolvara::ui
