// The choice of the leva cash account of a cash report from the firm's settings.
#pragma once
#include <string>

namespace cash {

// With 1/707/7073/10 off the account is setting 1/707/7073/0; with it on and two or more
// accounts listed there (apart by ","), the user picks one ("" when cancelled); a single
// account is returned directly.
void ChooseCashAccount(std::string& Account);

} // namespace cash
