// The answer a test scripts for a document the server refused: the message that says so closed
// with OK, its text kept.
#pragma once
#include <string>

#include "platform/ui/MessageDialog.h"
#include "platform/ui/TestDriver.h"

namespace testkit {

// Answers the next message box with OK and keeps its text in `told`. The box is closed as its
// OK button closes it, whichever control of the document window held the focus.
inline void AnswerRefusal(ui::TestDriver& driver, std::string& told) {
    driver.OnModal("MessageForm", [&told](ui::Form& f) {
        told = dynamic_cast<ui::MessageForm&>(f).MessageText();
        f.SetModalResult(ui::mrOk);
    });
}

// The same, the text not kept.
inline void AnswerRefusal(ui::TestDriver& driver) {
    driver.OnModal("MessageForm", [](ui::Form& f) { f.SetModalResult(ui::mrOk); });
}

} // namespace testkit
