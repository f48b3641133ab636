// The month a depreciation run or a register report of the fixed assets is for, checked on the
// server before anything is read.
#pragma once

namespace assets {

// "Невалиден период: M.YYYY" (core::Error) for a month outside 1..12 or a year outside
// firstYear..lastYear.
void CheckAssetMonth(int year, int month, int firstYear, int lastYear);

// The years the register's reports take, and the years a depreciation run takes.
inline constexpr int kReportFirstYear = 1990, kReportLastYear = 2100;
inline constexpr int kRunFirstYear = 1, kRunLastYear = 9999;

} // namespace assets
