// An amount in words for printed documents: in Bulgarian with the currency's names from the
// currency catalogue, and in English for the English invoice prints.
#pragma once
#include <string>
#include <string_view>

namespace common {

// Amount: a plain number text ("1250.5", "-5"). The whole part in Bulgarian words (a capital
// first letter unless negative, each word after a blank), then the currency's name and, when
// there is a fraction, " и " + its first two digits (not rounded) + the fraction unit's name:
// " Хиляда двеста и петдесет лева и 50 стотинки". A whole part of 0 reads " нула". The names
// come from Wid_Valuta by the currency code (empty when there is no such currency). A text
// that is not such a number throws core::ConversionError.
void AmountInWords(std::string_view Amount, const std::string& Currency, std::string& Res);
// The words of one group of three digits; Order is 1 for units, 2 thousands, 3 millions, 4
// milliards; Lowest the order of the lowest group that is not 000; Groups the number of groups.
void ThreeDigitsInWords(std::string_view Group, int Order, int Lowest, int Groups,
                        std::string& Res);

// "ONE THOUSAND TWO HUNDRED FIFTY USD and FIFTY  CENTS" for 1250.5, "USD", upper case: the
// whole part in English words, Currency as given, " and ", then the first two decimals in
// words and " Cents". Groups of 000 above the units add no words. More than 15 whole digits
// throw core::ConversionError.
void AmountInEnglishWords(double Amount, std::string_view Currency, bool UpperCase,
                          std::string& Res);

} // namespace common
