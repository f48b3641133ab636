// A document window's typed work: its lines, or a header the user typed into. Every close of the
// window (Esc, ×, its exit button, the program's end) asks before that work is lost.
#pragma once
#include <functional>
#include <string>

namespace ui {
class Form;
}

namespace documents {

// The question every document window asks before its typed work is dropped.
extern const char* const kDropWorkQuestion;

// Form asks kDropWorkQuestion (titled caption) when hasLines answers true or the user changed one
// of its values; "Не" keeps the window with what it holds. The save calls
// Form::ForgetTypedWork before it closes the window.
void AskBeforeDroppingWork(ui::Form& form, std::function<bool()> hasLines,
                           const std::string& caption);
// The same asked in the plain Yes/No question window (ui::AskYesNo).
void AskBeforeDroppingWork(ui::Form& form, std::function<bool()> hasLines);
// The same with the family's own question: confirm answers whether the work may be dropped.
void AskBeforeDroppingWork(ui::Form& form, std::function<bool()> hasLines,
                           std::function<bool()> confirm);

} // namespace documents
