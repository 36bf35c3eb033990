#include "windows/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "windows/ui.h"

namespace kolvara::ui {

namespace {

constexpr qint64 groessteDatei = 4 * 1024 * 1024;

QString finde(const QString& name)
{
    const QFileInfo info(name);
    if (info.isAbsolute() || info.exists())
        return name;
    const QString daneben = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return QFileInfo::exists(daneben) ? daneben : name;
}

QWidget* nachricht(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Hilfe"), text, QMessageBox::Ok, parent);
    box->setWindowModality(Qt::NonModal);
    return box;
}

QWidget* textFenster(QWidget* parent, const QString& titel, const QString& text)
{
    auto* fenster = new QWidget(parent, Qt::Window);
    fenster->setWindowTitle(titel);
    auto* anzeige = new QPlainTextEdit(text, fenster);
    anzeige->setReadOnly(true);
    auto* layout = new QVBoxLayout(fenster);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(anzeige);
    fenster->resize(480, 360);
    return fenster;
}

} // namespace

void HilfeSteuerung::ShowHelp(QWidget* parent)
{
    if (HelpCommand != cdlHelpContext)
        return;
    const QString name = QFileInfo(HelpFile).fileName();

    QFile datei(finde(HelpFile));
    if (!datei.open(QIODevice::ReadOnly)) {
        zeige(nachricht(parent, QStringLiteral("Die Hilfedatei \"%1\" kann nicht geöffnet werden.").arg(name)));
        return;
    }
    const QByteArray inhalt = datei.read(groessteDatei + 1);
    if (datei.error() != QFileDevice::NoError) {
        zeige(nachricht(parent, QStringLiteral("Die Hilfedatei \"%1\" kann nicht gelesen werden.").arg(name)));
        return;
    }

    if (inhalt.size() > groessteDatei || inhalt.contains('\0')) {
        zeige(nachricht(parent, QStringLiteral("Die Hilfedatei \"%1\" (Thema %2) liegt in einem Format vor, "
                                               "das dieses Programm nicht anzeigen kann.")
                                    .arg(name)
                                    .arg(HelpContext)));
        return;
    }
    // A text file has no topics: it is shown whole, whatever the context number.
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    QString text = utf8(inhalt);
    if (utf8.hasError())
        text = QString::fromLatin1(inhalt);
    zeige(textFenster(parent, QStringLiteral("Hilfe - %1").arg(name), text));
}

void HilfeSteuerung::zeige(QWidget* fenster)
{
    if (fenster_)
        fenster_->close();
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster_ = fenster;
    fenster->show();
    fenster->raise();
}

} // namespace kolvara::ui
