// The main window's hold on the user's input while one of its handlers plays.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace kolvara::ui {

// Lets the windows repaint themselves and answer the window system while a
// handler works, without letting the user's input reach any handler meanwhile.
//
// `processEvents` handles what is pending except the user's input: mouse,
// keys, wheel, touch, tablet, input methods, shortcuts, context menus, the
// pointer entering and leaving a window, and the close of any window but
// `mainWindow`. Those are held back in their order and handed on by
// `release`, once the handler has returned. A close of `mainWindow` goes
// through at once.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget* mainWindow);
    ~InputHold() override;

    // True while processEvents runs.
    bool active() const { return active_; }
    void processEvents();
    // Runs `f` after what is held so far, in order, once released.
    void later(std::function<void()> f);
    // Posts what was held, in its order, to the receivers that still exist.
    void release();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event; // null for a call of `later`
        std::function<void()> call;
    };
    bool holds(QObject* receiver, const QEvent* event) const;

    QPointer<QWidget> mainWindow_;
    bool active_ = false;
    std::vector<Held> held_;
};

} // namespace kolvara::ui
