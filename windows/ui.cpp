/*
 * Gives the windows their common look and behaviour: message boxes, sizes converted from twips,
 * pictures, one font, and labels that grow to fit their text. Errors with files or memory end in a
 * message followed by `programmEnde`, which can be replaced. InputHold lets the program process
 * its events in the middle of a piece of work without acting on the user's input. Its
 * processEvents catches that input through a filter on the application, `later` adds calls to the
 * same queue, and `release` hands everything back in the order it came.
 */
#include "windows/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kolvara::ui {

// _Exit ends the process at once: no destructors and no atexit handlers run, so anything still
// buffered is lost.
std::function<void(int)> programmEnde = [](int code) { std::_Exit(code); };

void meldung(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Kolvara"));
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // exec runs an event loop of its own, so timers and other events go on while the box is open,
    // and the caller's state may have changed when it returns.
    box.exec();
}

namespace {

// A replacement of `programmEnde` that throws leaves this function by its exception. One that
// returns runs into the abort, since a [[noreturn]] function must not come back.
[[noreturn]] void fehlerEnde(const QString& text)
{
    meldung(nullptr, text);
    programmEnde(1);
    std::abort(); // programmEnde does not return
}

} // namespace

void dateiFehler(const FileError& fehler)
{
    fehlerEnde(QString::fromStdString(fehler.what()));
}

void speicherFehler()
{
    fehlerEnde(QStringLiteral("Nicht genug Speicher."));
}

int px(int twips)
{
    // 15 twips make one pixel at 96 dpi. Halves round away from zero: 7 twips give 0 pixels, 8
    // give 1 and 1000 give 67.
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twips(int left, int top, int width, int height)
{
    // Each number is rounded by itself, so the right edge can differ by a pixel from the rounded
    // sum: left 8 and width 8 give 1 + 1 = 2, while px(16) is 1.
    return QRect(px(left), px(top), px(width), px(height));
}

QPixmap brettBild()
{
    return QPixmap(QStringLiteral(":/kolvara/brett.png"));
}

QPixmap fuchsBild()
{
    return QPixmap(QStringLiteral(":/kolvara/fuchs.png"));
}

QPixmap henneBild()
{
    return QPixmap(QStringLiteral(":/kolvara/henne.png"));
}

QFont msSansSerif(double punkte, bool fett)
{
    // The first of these fonts that is installed; a missing family is not
    // left to the system's substitution, which may pick a much wider font.
    static const QString familie = [] {
        const QStringList installiert = QFontDatabase::families();
        for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                                 "Nimbus Sans", "Helvetica", "DejaVu Sans"}) {
            const QString n = QString::fromLatin1(name);
            // The bracket is part of the comparison, so "Arial [foundry]" matches "Arial" but
            // "Arial Black" does not.
            for (const QString& f : installiert) // also "Name [foundry]"
                if (f == n || f.startsWith(n + QLatin1String(" [")))
                    return f;
        }
        return QString();
    }();
    QFont font;
    if (!familie.isEmpty())
        font.setFamily(familie);
    font.setStyleHint(QFont::SansSerif);
    // Points become pixels at a fixed 96 dpi, whatever the screen reports: 8.25 points give 11
    // pixels.
    font.setPixelSize(static_cast<int>(std::lround(punkte * 96.0 / 72.0)));
    font.setWeight(fett ? QFont::Bold : QFont::Normal);
    return font;
}

void breitGenug(QWidget* control, int rechts)
{
    // Grows the control but does not shrink it, and stops at `rechts`: at x 100 with `rechts` 180,
    // a wish for 95 pixels yields 80.
    const int noetig = std::min(control->sizeHint().width(), rechts - control->x());
    if (noetig > control->width())
        control->resize(noetig, control->height());
}

void passend(QLabel* label, int rechts, int unten)
{
    // Widening is tried first; the text wraps when the room up to `rechts` is not enough for one
    // line. What does not fit up to `unten` even then stays cut off.
    if (!label->wordWrap()) {
        breitGenug(label, rechts);
        if (label->sizeHint().width() <= label->width())
            return;
        label->setWordWrap(true);
    }
    const QFontMetrics fm = label->fontMetrics();
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    // Measured afresh at each call, because a wider label breaks its lines differently and may
    // need less height. Hence the width is settled before the height.
    auto noetig = [&] { return fm.boundingRect(QRect(0, 0, label->width(), 1 << 20), flags, label->text()); };
    if (noetig().width() > label->width())
        label->resize(std::min(noetig().width(), rechts - label->x()), label->height());
    if (noetig().height() > label->height())
        label->resize(label->width(), std::min(noetig().height(), unten - label->y()));
}

int leerraum(const QWidget* w)
{
    return std::max(2, w->fontMetrics().horizontalAdvance(u' '));
}

QLabel* label(QWidget* eltern, const QString& name, const QString& text, QRect lage)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(lage);
    return l;
}

void weiss(QWidget* fenster)
{
    QPalette pal = fenster->palette();
    pal.setColor(QPalette::Window, Qt::white);
    fenster->setPalette(pal);
    // A child widget does not paint its palette's background without this.
    fenster->setAutoFillBackground(true);
}

void zentrieren(QWidget* fenster)
{
    QScreen* screen = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frei = screen->availableGeometry();
    // Before the window is first shown, the frame may not be known yet; the size is then at least
    // that of the window itself.
    const QSize groesse = fenster->frameGeometry().size().expandedTo(fenster->size());
    fenster->move(frei.x() + (frei.width() - groesse.width()) / 2,
                  frei.y() + (frei.height() - groesse.height()) / 2);
}

void nachVorn(QWidget* fenster)
{
    // show() alone would leave a minimized window minimized. Clearing just this one bit keeps a
    // maximized window maximized.
    if (fenster->isMinimized())
        fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

// ---- InputHold -------------------------------------------------------------

InputHold::InputHold(QWidget* mainWindow) : mainWindow_(mainWindow) {}

InputHold::~InputHold() = default;

void InputHold::processEvents()
{
    // A handler run from here may call this again; the inner call returns at once, so the filter
    // is installed and removed once.
    if (active_)
        return;
    active_ = true;
    // Installed last, the filter sees every event before any other filter.
    qApp->installEventFilter(this);
    // Removes the filter on every way out, also when a handler throws. What was held stays in
    // `held_` until release.
    const auto ende = qScopeGuard([this] {
        qApp->removeEventFilter(this);
        active_ = false;
    });
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void InputHold::later(std::function<void()> f)
{
    // An entry without receiver and event is a call. It shares the queue with the input, so it
    // keeps its place among it.
    held_.push_back({nullptr, nullptr, std::move(f)});
}

void InputHold::release()
{
    std::vector<Held> held;
    // The queue is emptied before anything is handed on. Nothing runs inside the loop: calls and
    // events are both posted and arrive later, in the order held.
    held.swap(held_);
    for (Held& h : held) {
        if (h.call)
            QMetaObject::invokeMethod(this, std::move(h.call), Qt::QueuedConnection);
        else if (h.receiver)
            QCoreApplication::postEvent(h.receiver, h.event.release());
    }
}

bool InputHold::holds(QObject* receiver, const QEvent* event) const
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
    case QEvent::ContextMenu:
    case QEvent::NativeGesture:
        return true;
    case QEvent::Enter:
    case QEvent::Leave:
        // The pointer crossing a window's edge; the widgets' own follow from it.
        return qobject_cast<QWindow*>(receiver) != nullptr;
    case QEvent::Close: {
        // A window's close from its title bar, not a popup's or a tooltip's.
        const auto* w = qobject_cast<QWindow*>(receiver);
        // The main window's close is let through, so the program can be ended while other input
        // waits.
        if (!w || (mainWindow_ && w == mainWindow_->windowHandle()))
            return false;
        const Qt::WindowType art = w->type();
        return art == Qt::Window || art == Qt::Dialog;
    }
    default:
        return false;
    }
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event)
{
    if (!active_)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // A drag from another program cannot wait: it is refused.
        event->ignore();
        return true;
    default:
        break;
    }
    if (!holds(receiver, event))
        return false;

    if (event->type() == QEvent::Close) {
        event->ignore(); // the window stays open for now
        // A new event rather than a clone, which would carry over the ignored state set just
        // above.
        held_.push_back({receiver, std::make_unique<QCloseEvent>(), {}});
        return true;
    }
    // Of consecutive moves to one receiver with the same buttons the last will do.
    if (event->type() == QEvent::MouseMove && !held_.empty()) {
        // Just the last entry is compared, so a press between two moves keeps both: moves A and B,
        // a press and a move C are held as B, press, C.
        Held& letzte = held_.back();
        if (letzte.event && letzte.event->type() == QEvent::MouseMove && letzte.receiver == receiver
            && static_cast<QMouseEvent*>(letzte.event.get())->buttons()
                   == static_cast<const QMouseEvent*>(event)->buttons()) {
            letzte.event.reset(event->clone());
            event->accept();
            return true;
        }
    }
    // Qt owns the original and it is gone after delivery, so a copy is kept.
    held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone()), {}});
    event->accept(); // taken: not passed on to the receiver's parents
    return true;
}

} // namespace kolvara::ui
