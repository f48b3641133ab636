// Tolerance comparison and rounding of the binary amounts, quantities and rates the program
// keeps, rounding of decimal text by digit arithmetic, a part picker, a padder and the
// declining-balance schedule of fixed assets.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// |A - B| below 1e-6, judged on the decimal values: binary noise of the operands does not make
// a difference of exactly 1e-6 pass (FloatEquals(1, 1.000001) is false). Allocates nothing.
bool FloatEquals(double A, double B);
bool IsZeroFloat(double X);
bool IsNonZeroFloat(double X);

// True when Y > X, or when both read back equal after formatting with Mask.
bool IsNotLessByMask(std::string_view Mask, double X, double Y);
// X rounded towards plus infinity to the decimals of Mask (the characters after its last ".";
// none without a "."), on X's decimal value (15 significant digits), so 1.1 stays 1.10.
double RoundUpByMask(std::string_view Mask, double X);
// X rounded to two decimals in the current rounding mode (to nearest, ties to even).
double Round2(double X);
// The smallest whole number not below X's decimal value (2.1 -> 3, 2.0 -> 2, -1.5 -> -1).
std::int64_t RoundUpToInt(double X);
// The smallest whole number above X's decimal value (2.0 -> 3, 2.7 -> 3, -1.5 -> -1).
std::int64_t NextWholeNumber(double X);

// Rounds the number text S to Decimals places (half away from zero) by digit arithmetic:
// "1.005" -> "1.01", "9.999" -> "10.00", ".5" -> "0.50", "-0.001" -> "0.00"; with 0 places
// "2.5" -> "3". Throws core::ConversionError when a "-0" result is not a number.
void RoundDecimalText(std::string_view S, int Decimals, std::string& Res);
// Part N (from 1) of S split at Sep; "" when S has fewer parts.
void GetDelimitedPart(std::string_view S, char32_t Sep, int N, std::string& Res);
// S with (Width - its length in characters) copies of Fill before (PadLeft) or after it; S
// itself when it is Width long or longer.
void PadStr(std::string_view S, std::string_view Fill, int Width, bool PadLeft, std::string& Res);
// False when ParseAmount of S gives the not-a-number value (so "999999999" is not a number).
bool IsValidFloatText(std::string_view S);
// The yearly amounts of a declining-balance depreciation over Years, formatted with the amount
// mask and joined by "@@": Years - 2 amounts of Factor * R / Years of the rest R, then the
// remainder split over the last two years. "" for fewer than two years.
void DegressiveSchedule(int Years, std::string& Res, double Factor, double Value);

} // namespace common
