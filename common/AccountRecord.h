// An account with its five analytic levels, as the account dialogs fill it.
#pragma once
#include <string>

namespace common {

struct AccountRecord {
    std::string Smetka, An1, An2, An3, An4, An5;
};

} // namespace common
