// The open items of a settlement account as the workstation's entry windows fetch them: the
// marking of open-item accounts (AccRazchet) and the load of the server's items into the
// session's work table RForF9F.
#pragma once
#include <array>
#include <string>

#include "platform/core/DateTime.h"

namespace ledger {

using OpenItemLevels = std::array<std::string, 5>;

// The work table of the last fetched open items (Temp).
constexpr const char* kOpenItemsTable = "RForF9F";

// Whether AccRazchet marks the account as kept by open items at the level (1..5); false for a
// missing row, another level or a text that is not a boolean.
bool IsOpenItemAccount(const std::string& Account, int Level);

// RForF9F is made anew with the server's open items of the account at the date and level,
// narrowed by the codes given (kind 0). Nothing happens when the call or the load fails (the
// table keeps what it held).
void FetchOpenItems(const std::string& Account, const OpenItemLevels& Levels, core::DateTime Date,
                    int Level);

// The same call with kind 1 (items of several accounts, each with its account); true when
// RForF9F was made anew from the answer.
bool AppendOpenItems(const std::string& Account, const OpenItemLevels& Levels, core::DateTime Date,
                     int Level);

} // namespace ledger
