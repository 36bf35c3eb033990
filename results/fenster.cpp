#include "results/fenster.h"

#include <QDate>
#include <QIcon>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTime>
#include <QWidget>

#include "game/highscore.h"
#include "ui/ui.h"

namespace kolvara::ui::ergebnis {

QFont standardSchrift()
{
    return msSansSerif(8.25);
}

void richteFensterEin(QWidget* fenster)
{
    weiss(fenster);
    fenster->setFont(standardSchrift());
    const QPixmap henne = henneBild();
    if (!henne.isNull())
        fenster->setWindowIcon(QIcon(henne));
}

namespace {

// The locale's time format with seconds, without the time zone that Qt's
// long format carries.
QString zeitFormat(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString ohne;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            qsizetype ende = format.indexOf(u'\'', i + 1);
            if (ende < 0)
                ende = format.size() - 1;
            ohne += format.mid(i, ende - i + 1);
            i = ende + 1;
        } else if (c == u't') {
            while (i < format.size() && format[i] == u't')
                ++i;
            while (!ohne.isEmpty() && ohne.back().isSpace())
                ohne.chop(1);
        } else {
            ohne += c;
            ++i;
        }
    }
    return ohne.trimmed();
}

const QDate tagNull(1899, 12, 30);

} // namespace

QString datumText(double wert, bool kurzesJahr)
{
    const std::optional<Datumsteile> teile = zerlegeDatum(wert);
    if (!teile)
        return {};
    const QLocale locale; // the user's, unless a default was set
    const QString zeit = locale.toString(QTime(0, 0).addSecs(teile->sekunden), zeitFormat(locale));
    if (teile->tag == 0)
        return zeit;
    const QDate tag = tagNull.addDays(teile->tag);
    QString datum;
    if (kurzesJahr)
        datum = locale.toString(
            tag, locale.dateFormat(QLocale::ShortFormat).replace(QLatin1String("yyyy"), QLatin1String("yy")));
    else
        datum = locale.toString(tag, QLocale::ShortFormat);
    if (teile->sekunden == 0)
        return datum;
    return datum + u' ' + zeit;
}

double datumWert(const QDate& tag)
{
    return static_cast<double>(tagNull.daysTo(tag));
}

double heute()
{
    return datumWert(QDate::currentDate());
}

std::string alsWindows1252(const QString& eingabe, qsizetype n)
{
    // Composed first, so that a letter typed with a combining accent is the
    // one character the code page has.
    const QString text = eingabe.normalized(QString::NormalizationForm_C);
    std::string bytes;
    for (qsizetype i = 0; i < text.size() && static_cast<qsizetype>(bytes.size()) < n; ++i) {
        if (text[i].category() == QChar::Other_Control)
            continue;
        // One character, a surrogate pair taken as one.
        qsizetype laenge = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            laenge = 2;
        const QStringView zeichen = QStringView(text).mid(i, laenge);
        i += laenge - 1;

        // A fresh encoder for each character, since its error state stays set;
        // on its own it would write 0x1A for a character it cannot hold.
        QStringEncoder encoder("windows-1252");
        const QByteArray b = encoder.encode(zeichen);
        bytes += !encoder.hasError() && b.size() == 1 ? b[0] : '?';
    }
    return bytes;
}

QString vonWindows1252(std::string_view bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace kolvara::ui::ergebnis
