// Check digits of Bulgarian identity numbers: BULSTAT/EIK of legal entities (9 digits, 13 for a
// branch) and EGN of natural persons (10 digits), both computed modulo 11; the Bulgarian VAT
// number built on them, and the IBAN of a bank account (modulo 97).
#pragma once
#include <string>
#include <string_view>

namespace common {

// Blanks around the number are ignored. 9 digits: the check digit of the first eight. 13
// digits: the first nine must pass that check and, unless digits 10 to 13 are all 0, the 13th
// digit must be the branch check digit of digits 9 to 12. Zero, other lengths or other
// characters are invalid.
bool IsValidBulstat(std::string_view Text);
// Blanks around the number are ignored. Ten digits whose first six are a date that exists (year,
// month and day; the month carries the century: 1-12 the 1900s, 21-32 the 1800s, 41-52 the
// 2000s), ending in the weighted check digit. The year pair "00" (1800, 1900 or 2000) is valid.
bool IsValidEGN(std::string_view Text);
// Blanks around the number are ignored. "BG" followed by a valid BULSTAT/EIK or EGN.
bool IsValidBgVatNumber(std::string_view Text);
// A foreign VAT number: a country code of two letters other than "BG" followed by 2 to 13
// letters and digits (blanks around it ignored).
bool IsForeignVatNumber(std::string_view Text);
// The Bulgarian VAT number of the identity number `Id`: "BG" and the EIK (its first nine digits
// for a branch's 13) or the EGN. Blanks around it are ignored.
std::string BgVatNumberOf(std::string_view Id);
// Blanks anywhere are ignored, letters in either case. A country code of two letters, two check
// digits and 11 to 30 letters and digits whose ISO 13616 remainder modulo 97 is 1; a Bulgarian
// IBAN has 22 characters.
bool IsValidIban(std::string_view Text);

} // namespace common
