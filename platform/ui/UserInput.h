// The user's keyboard and mouse input as it reaches the forms: one observer hears each key and
// click (the shell's inactivity countdown starts again), whichever front end delivers it; and the
// forms whose values the user changed.
#pragma once
#include <functional>

namespace ui {

class Control;
class Form;

// Replaces the observer (nullptr: none).
void SetUserInputObserver(std::function<void()> observer);
// Called by the forms, the front end and the test driver for each key or click.
void NoteUserInput();

// The user changed the value of a control (typed, chose an item, picked a date): its form is
// marked as edited until the mark is cleared. Programmatic changes leave the mark alone.
void NoteUserEdit(const Control& control);
bool UserEdited(const Form& form);
void ClearUserEdited(const Form& form);

} // namespace ui
