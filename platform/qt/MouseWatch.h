// Passes a widget's mouse presses, moves and releases to a function, leaving them to the
// widget as well. Owned by the watched object; install with installEventFilter.
#pragma once
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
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

} // namespace qtfe
