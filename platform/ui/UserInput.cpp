// The observer of the user's input.
#include "platform/ui/UserInput.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {

std::function<void()>& Observer() {
    static std::function<void()> observer;
    return observer;
}

// The forms the user edited, by their life token: a freed form's entry expires with it.
std::vector<std::weak_ptr<const void>>& EditedForms() {
    static std::vector<std::weak_ptr<const void>> forms;
    return forms;
}

bool SameLife(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

void NoteUserEdit(const Control& control) {
    const Form* form = control.ParentForm();
    if (form == nullptr || UserEdited(*form))
        return;
    auto& forms = EditedForms();
    std::erase_if(forms, [](const std::weak_ptr<const void>& w) { return w.expired(); });
    forms.push_back(form->LifeToken());
}

bool UserEdited(const Form& form) {
    const std::weak_ptr<const void> life = form.LifeToken();
    for (const auto& w : EditedForms())
        if (!w.expired() && SameLife(w, life))
            return true;
    return false;
}

void ClearUserEdited(const Form& form) {
    const std::weak_ptr<const void> life = form.LifeToken();
    std::erase_if(EditedForms(), [&](const std::weak_ptr<const void>& w) {
        return w.expired() || SameLife(w, life);
    });
}

void SetUserInputObserver(std::function<void()> observer) {
    Observer() = std::move(observer);
}

void NoteUserInput() {
    // A copy: the observer may replace itself.
    if (const std::function<void()> observer = Observer())
        observer();
}

} // namespace ui
