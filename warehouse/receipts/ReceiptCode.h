// The receipt code of a warehouse receipt as its lines use it: the credit side the code posts.
#pragma once
#include <array>
#include <string>

namespace warehouse {

// The credit side of the receipt code chosen in a receipt: account, correspondent code and
// levels 1 to 5.
struct ReceiptCodePosting {
    std::string Account, Correspondent;
    std::array<std::string, 5> Levels;
};

} // namespace warehouse
