#include "windows/inputhold.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QWidget>
#include <QWindow>

namespace kolvara::ui {

InputHold::InputHold(QWidget* mainWindow) : mainWindow_(mainWindow) {}

InputHold::~InputHold() = default;

void InputHold::processEvents()
{
    if (active_)
        return;
    active_ = true;
    // Installed last, the filter sees every event before any other filter.
    qApp->installEventFilter(this);
    const auto ende = qScopeGuard([this] {
        qApp->removeEventFilter(this);
        active_ = false;
    });
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void InputHold::later(std::function<void()> f)
{
    held_.push_back({nullptr, nullptr, std::move(f)});
}

void InputHold::release()
{
    std::vector<Held> held;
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
    case QEvent::NativeGesture: return true;
    case QEvent::Enter:
    case QEvent::Leave:
        // The pointer crossing a window's edge; the widgets' own follow from it.
        return qobject_cast<QWindow*>(receiver) != nullptr;
    case QEvent::Close: {
        // A window's close from its title bar, not a popup's or a tooltip's.
        const auto* w = qobject_cast<QWindow*>(receiver);
        if (!w || (mainWindow_ && w == mainWindow_->windowHandle()))
            return false;
        const Qt::WindowType art = w->type();
        return art == Qt::Window || art == Qt::Dialog;
    }
    default: return false;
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
    default: break;
    }
    if (!holds(receiver, event))
        return false;

    if (event->type() == QEvent::Close) {
        event->ignore(); // the window stays open for now
        held_.push_back({receiver, std::make_unique<QCloseEvent>(), {}});
        return true;
    }
    // Of consecutive moves to one receiver with the same buttons the last will do.
    if (event->type() == QEvent::MouseMove && !held_.empty()) {
        Held& letzte = held_.back();
        if (letzte.event && letzte.event->type() == QEvent::MouseMove && letzte.receiver == receiver &&
            static_cast<QMouseEvent*>(letzte.event.get())->buttons() ==
                static_cast<const QMouseEvent*>(event)->buttons()) {
            letzte.event.reset(event->clone());
            event->accept();
            return true;
        }
    }
    held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone()), {}});
    event->accept(); // taken: not passed on to the receiver's parents
    return true;
}

} // namespace kolvara::ui
