// A question whose careless Enter keeps things as they are: Yes and No, No the default button.
#pragma once
#include <string>

namespace common {

// A confirmation with Yes and No whose default button (Enter) is No; true for Yes.
bool ConfirmDefaultNo(const std::string& msg, const std::string& caption);

} // namespace common
