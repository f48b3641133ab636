// Passes a widget's mouse presses, moves and releases to a function, leaving them to the widget
// as well, or its wheel. Owned by the watched object; install with installEventFilter.
#pragma once
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWheelEvent>
#include <functional>
#include <utility>

namespace qtfe {

class MouseWatch final : public QObject {
public:
    MouseWatch(QObject* parent, std::function<void(QMouseEvent*)> f)
        : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
            e->type() == QEvent::MouseButtonRelease)
            f_(static_cast<QMouseEvent*>(e));
        return false;
    }

private:
    std::function<void(QMouseEvent*)> f_;
};

// Reports the wheel turned over the widget, in steps of one notch (120 eighths of a degree);
// the event is taken when the callback says so.
class WheelWatch final : public QObject {
public:
    WheelWatch(QObject* parent, std::function<bool(QWheelEvent*)> f)
        : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::Wheel && f_(static_cast<QWheelEvent*>(e));
    }

private:
    std::function<bool(QWheelEvent*)> f_;
};

} // namespace qtfe
