// The cash count window as the cash books open it: the header with the book's day and closing
// balance, the date field set to the day.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace cash {

void OpenCashCount(const std::string& header, core::DateTime day);

void RegisterCashCount();

} // namespace cash
