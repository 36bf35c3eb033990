/*
 * Finds, reads and shows a help file in a modeless window, or a message saying why it cannot be
 * shown. ShowHelp resolves the name with finde, loads the bytes with lies and builds either a
 * message or a text window, which zeige then shows. Errors travel back as a Fehler value that
 * keeps opening and reading apart, so the message can name the step that failed. The one window
 * kept between calls is fenster_, so a new help window replaces the one before it.
 */
#include "windows/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/recordfile.h"
#include "ui/ui.h"

namespace kolvara::ui {

namespace {

// lies asks for one byte more than this, so a result of 4194305 bytes tells ShowHelp that the file
// is too long without reading the rest of it.
constexpr qint64 groessteDatei = 4 * 1024 * 1024;

QString finde(const QString& name)
{
    const QFileInfo info(name);
    if (info.isAbsolute() || info.exists())
        return name;
    const QString daneben = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // With no match in either folder the name comes back unchanged, so lies fails to open it and
    // the cause reaches the message.
    return QFileInfo::exists(daneben) ? daneben : name;
}

struct Fehler {
    std::string ursache; // empty: no error
    bool beimOeffnen = false;
    explicit operator bool() const { return !ursache.empty(); }
};

// Reads up to groessteDatei + 1 bytes. Opening never waits, and only a
// regular file is read: a FIFO, a device or a folder in its place is an error.
Fehler lies(const QString& pfad, QByteArray& inhalt)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {errorCause(errno), true};
    struct stat st {};
    Fehler f;
    if (::fstat(fd, &st) != 0)
        f = {errorCause(errno), true};
    else if (S_ISDIR(st.st_mode))
        f = {errorCause(EISDIR), true};
    else if (!S_ISREG(st.st_mode))
        f = {errorCause(ENXIO), true};
    inhalt.resize(groessteDatei + 1);
    qsizetype n = 0;
    while (!f && n < inhalt.size()) {
        const ssize_t k = ::read(fd, inhalt.data() + n, static_cast<std::size_t>(inhalt.size() - n));
        // A signal can interrupt the read before any data arrives; that is no failure, so the read
        // is tried again.
        if (k < 0 && errno == EINTR)
            continue;
        if (k < 0)
            f = {errorCause(errno), false};
        if (k <= 0)
            break;
        n += k;
    }
    ::close(fd);
    // Cuts the buffer to the bytes that arrived; after an error no partial content is left.
    inhalt.resize(f ? 0 : n);
    return f;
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

    QByteArray inhalt;
    if (const Fehler f = lies(finde(HelpFile), inhalt)) {
        const QString text = f.beimOeffnen ? QStringLiteral("Die Hilfedatei \"%1\" kann nicht geöffnet werden (%2).")
                                           : QStringLiteral("Die Hilfedatei \"%1\" kann nicht gelesen werden (%2).");
        // The two-argument arg fills both places in one pass, so a "%2" inside the file name is
        // not replaced by the cause.
        zeige(nachricht(parent, text.arg(name, QString::fromStdString(f.ursache))));
        return;
    }

    // A zero byte is taken as the sign that the content is not text.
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
    // Latin-1 has a character for each byte value, so this second attempt cannot fail.
    if (utf8.hasError())
        text = QString::fromLatin1(inhalt);
    zeige(textFenster(parent, QStringLiteral("Hilfe - %1").arg(name), text));
}

void HilfeSteuerung::zeige(QWidget* fenster)
{
    if (fenster_)
        fenster_->close();
    // Closing the window deletes it, and the QPointer fenster_ then turns null by itself.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster_ = fenster;
    fenster->show();
    fenster->raise();
}

} // namespace kolvara::ui
