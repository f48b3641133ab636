// The observer of the user's input (the edit marks of the forms live with the forms).
#include "platform/ui/UserInput.h"

#include <utility>

namespace ui {

namespace {

std::function<void()>& Observer() {
    static std::function<void()> observer;
    return observer;
}

} // namespace

void SetUserInputObserver(std::function<void()> observer) {
    Observer() = std::move(observer);
}

void NoteUserInput() {
    // A copy: the observer may replace itself.
    if (const std::function<void()> observer = Observer())
        observer();
}

} // namespace ui
