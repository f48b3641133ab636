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

} // namespace testkit
