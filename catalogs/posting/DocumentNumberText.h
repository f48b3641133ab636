// The text of a document number as registers store it (the counter's number after a prefix,
// both within ten characters), and the number a typed text stands for in that spelling. Shared
// by the windows that draw or take numbers and the server's checks and saves.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace catalogs {

// How many digits a counter's number may have.
inline constexpr int kDocumentNumberDigits = 10;

// N in decimal after the prefix, the prefix losing as many leading characters as needed for
// both to have at most 10 characters.
std::string DocumentNumberText(const std::string& Prefix, std::int64_t N);

// A number of a counter and its text as a register is to keep it.
struct CounterNumber {
    std::int64_t N = 0;
    std::string Text;
};

// The counter's number that Text stands for: blanks around it and a plus sign aside, either
// the counter's spelling of it (DocumentNumberText) or its digits with any leading zeros. Its
// text is the counter's spelling, or the ten digits with leading zeros when Text gives exactly
// those (the form the law's registers know). None when Text is no whole number from 1 with at
// most 10 digits (letters, a minus sign, zero, more digits, a text too long to be a number).
std::optional<CounterNumber> ReadDocumentNumber(const std::string& Prefix, const std::string& Text);

// The texts a register may hold for N: the counter's spelling first, then the plain digits
// and the ten digits with leading zeros when they differ from it.
std::vector<std::string> DocumentNumberSpellings(const std::string& Prefix, std::int64_t N);

// The refusal of a Text that stands for no number, naming the form the counter expects.
std::string DocumentNumberFormError(const std::string& Prefix, const std::string& Text);

} // namespace catalogs
