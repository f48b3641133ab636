// An amount in words for printed documents: in Bulgarian with the currency's names from the
// currency catalogue, and in English for the English invoice prints.
#pragma once
#include <string>
#include <string_view>

namespace common {

// The grammatical gender of a currency's name; "един"/"една"/"едно" and "два"/"две" agree with it.
enum class Gender { Masculine, Feminine, Neuter };

// What the words need of a currency (Wid_Valuta). An empty singular falls back to the name.
struct CurrencyNames {
    std::string Name;                      // after an amount: "лева" (Text_Text)
    std::string Singular;                  // after one: "лев" (Text_Edn)
    Gender NameGender = Gender::Masculine; // of the name (Rod: "м", "ж" or "с")
    std::string Fraction; // the fraction unit after an amount: "стотинки" (Text_Drop)
    std::string FractionSingular; // after 01: "стотинка" (Text_DropEdn)
};

// The names of a currency from Wid_Valuta: by its number, else by its short name ("EUR"), else,
// for the lev's own codes "BGN" and "975", the lev's row (the base currency row, or row 1); all
// empty (and masculine) when there is no such currency.
CurrencyNames CurrencyNamesOf(const std::string& Currency);

// Amount: a plain number text ("1250.5", "-5"). The whole part in Bulgarian words (a capital
// first letter unless negative, each word after a blank), then the currency's name and, when
// there is a fraction, " и " + its first two digits (not rounded) + the fraction unit's name:
// " Хиляда двеста и петдесет лева и 50 стотинки". "и" stands before the last member of a group
// of three, and between the last two groups when the last is a single member (" Хиляда и един
// лев", " Хиляда двадесет и един лева"). A whole part of 1 takes the singular name, a fraction
// of 01 the singular fraction name; 1 and 2 agree with the name's gender (" Едно евро", " Две
// евро"). A whole part of 0 reads " нула". A text that is not such a number, or a whole part of
// more than 15 digits, throws core::ConversionError.
void AmountInWords(std::string_view Amount, const CurrencyNames& Names, std::string& Res);
// The same with the names of a currency code (CurrencyNamesOf).
void AmountInWords(std::string_view Amount, const std::string& Currency, std::string& Res);
// The words of one group of three digits, without its scale word; Order is 1 for units, 2
// thousands, 3 millions, 4 milliards, 5 trillions; Lowest the order of the lowest group that is
// not 000; Groups the number of groups. UnitsGender is the gender of the units group's noun.
void ThreeDigitsInWords(std::string_view Group, int Order, int Lowest, int Groups, std::string& Res,
                        Gender UnitsGender = Gender::Masculine);

// "ONE THOUSAND TWO HUNDRED FIFTY USD and FIFTY CENTS" for 1250.5, "USD", upper case: the whole
// part in English words ("Zero" for 0), Currency as given, " and ", then the first two decimals
// in words and " Cents" (" Cent" for 01; nothing without decimals). One blank between words.
// More than 15 whole digits throw core::ConversionError.
void AmountInEnglishWords(double Amount, std::string_view Currency, bool UpperCase,
                          std::string& Res);

} // namespace common
