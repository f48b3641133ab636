// The texts of the messages a test's windows showed, in order.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/TestDriver.h"

namespace testkit {

inline std::vector<std::string> MessageTexts(const ui::TestDriver& driver) {
    std::vector<std::string> out;
    for (const auto& m : driver.Messages())
        out.push_back(m.Text);
    return out;
}

// The windows shown, each in brackets on one line, then each message on a line of its own: what
// a test prints when a step of a user's path went wrong.
inline std::string ShownFormsAndMessages(const ui::TestDriver& driver) {
    std::string all;
    for (const auto& f : driver.ShownForms())
        all += "[" + f + "] ";
    all += "\n";
    for (const auto& m : driver.Messages())
        all += m.Text + "\n";
    return all;
}

} // namespace testkit
