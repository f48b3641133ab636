// The user's keyboard and mouse input as it reaches the forms: one observer hears each key and
// click (the shell's inactivity countdown starts again), whichever front end delivers it.
#pragma once
#include <functional>

namespace ui {

// Replaces the observer (nullptr: none).
void SetUserInputObserver(std::function<void()> observer);
// Called by the forms, the front end and the test driver for each key or click.
void NoteUserInput();

} // namespace ui
