// A pick list answered in a test: the keys it offers are collected, then a row is taken or the
// list is left without a choice.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "platform/ui/TestDriver.h"

namespace testkit {

// Answers the next pick list: the values of field in its rows go into offered, then the row whose
// field holds choose is taken, or the list is left when choose is empty (or no row holds it).
void AnswerPickList(ui::TestDriver& driver, const std::string& field,
                    std::vector<std::string>& offered,
                    std::optional<data::Value> choose = std::nullopt);

} // namespace testkit
