// The day the test programs run on. Each test program starts on a clock whose wall time begins
// at 10:00 of the test day (a Wednesday in the middle of a month and of the year) and runs on in
// real time, its ticks and waits the system's; no test reads the real calendar. A test about
// dates puts its own clock in place (core::ManualClock, ui::TestDriver) on the days it names.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace testkit {

inline constexpr int kTestYear = 2026;
inline constexpr int kTestMonth = 7;
inline constexpr int kTestDayOfMonth = 15;

// 10:00 of the test day.
core::DateTime TestDayStart();

// Today and now by the process clock: the test day's clock unless the test put another in place.
core::DateTime Today();
core::DateTime Now();
// Today as the program shows it, "dd.MM.yyyy".
std::string TodayText();

} // namespace testkit
