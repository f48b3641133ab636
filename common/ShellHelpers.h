// Small helpers the whole program calls: parts of a date, the period check, texts of blanks,
// character removal, dashed keys, the computer's name and the system folder.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace common {

std::uint16_t YearOfDate(core::DateTime d);
std::uint16_t MonthOfDate(core::DateTime d); // 1..12
std::uint16_t DayOfDate(core::DateTime d);   // 1..31

// False, after the plain message "Невалиден период!", when bDate lies after eDate.
bool CheckPeriodOrder(core::DateTime bDate, core::DateTime eDate);

// s := count blanks (empty for 0 or less).
void MakeBlanks(int count, std::string& s);
std::string MakeBlanks(int count);
// res := s without any occurrence of the character ch.
void RemoveChar(std::string_view s, char32_t ch, std::string& res);
// res := "a-b-c" in decimal.
void JoinWithDashes(int a, int b, int c, std::string& res);

// The host name of this computer, trimmed; empty when the system gives none.
void GetComputerNameText(std::string& name);
// Stands in for the Windows directory. There is no such folder here; the nearest place a
// program may count on is the user's home directory ($HOME, else the password entry's home,
// else "/"), which is what this gives, trimmed and without a trailing "/".
void GetWindowsDir(std::string& dir);

} // namespace common
