/*
 * Gives the Qt tests control over process-wide state: the working folder, open modal windows and
 * the hook that ends the program. The folder and hook classes save the old value when built and
 * restore it when destroyed, so nested instances must go in reverse order. The answerer polls with
 * a timer, which still fires inside the event loop that a modal box runs.
 */
#include "ui/tests/test_helper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

#include "ui/ui.h"

namespace kolvara::test {

ArbeitsOrdner::ArbeitsOrdner() : alt_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

ArbeitsOrdner::~ArbeitsOrdner()
{
    // Leaves the temporary folder before dir_ is destroyed, which happens after this body and
    // deletes it.
    QDir::setCurrent(alt_);
}

Meldungen::Meldungen()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &Meldungen::pruefe);
    timer_.start();
}

Meldungen::~Meldungen() = default;

void Meldungen::pruefe()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    timer_.stop(); // `waehrend` may run handlers that open boxes of their own
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texte << box->text();
        if (waehrend)
            waehrend(box->text());
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
    } else {
        texte << QStringLiteral("<modal>");
        modal->close();
    }
    timer_.start();
}

ProgrammEnde::ProgrammEnde(bool werfen) : alt_(ui::programmEnde)
{
    // The hook holds `this`, so the object must stay where it is until its destructor restores the
    // old one.
    ui::programmEnde = [this, werfen](int c) {
        ++aufrufe;
        code = c;
        if (werfen)
            throw Programmende{c};
    };
}

ProgrammEnde::~ProgrammEnde()
{
    ui::programmEnde = alt_;
}

QByteArray leseDatei(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void schreibeDatei(const QString& name, const QByteArray& inhalt)
{
    QFile f(name);
    // A failed check returns from this helper only; the calling test runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

} // namespace kolvara::test
