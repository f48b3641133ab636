// The cash book of account 501 for a day, optionally for one code of its first analytic level
// (the cashier), built on the workstation from the posting lines of both arrays.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace cash {

// The account with its code, the day and the confirmation; then the book.
void AskCashBook();
// "501" or "501/code" for the day; false when the path is refused.
bool BuildCashBook(const std::string& AccountPath, core::DateTime Date);

} // namespace cash
