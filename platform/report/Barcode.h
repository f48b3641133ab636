// Barcode encoders: Code 128 (with GS1-128's FNC1) and EAN-13, as module patterns that the
// renderer draws as bars.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/ReportTypes.h"

namespace report {

// Code 128 symbol values with a meaning of their own.
constexpr int kCode128Fnc1 = 102;
constexpr int kCode128StartA = 103;
constexpr int kCode128StartB = 104;
constexpr int kCode128StartC = 105;
constexpr int kCode128Stop = 106;

// Bar and space widths (in modules) of a Code 128 symbol value 0..106, "212222"; the stop
// symbol has seven widths.
const char* Code128Widths(int value);

// The symbol values of a text, start symbol to stop symbol, check value included. The code sets
// are chosen so that digit runs pack in pairs. With gs1 the symbol begins with FNC1, and the
// group separator (character 29) inside the text becomes FNC1. Throws core::Error for characters
// outside ASCII.
std::vector<int> EncodeCode128(std::string_view text, bool gs1);

// Modules of symbol values, left to right, true for a bar (no quiet zones).
std::vector<bool> Code128Modules(const std::vector<int>& symbols);

// The 95 modules of an EAN-13 symbol from 12 digits (the check digit is added) or 13 (the
// check digit is verified). Throws core::Error for anything else.
std::vector<bool> EncodeEan13Modules(std::string_view digits);
// The 13 digits with the check digit of 12 or 13 given digits (verified as above).
std::string Ean13WithCheckDigit(std::string_view digits);

struct BarcodePattern {
    std::vector<bool> Modules;
    std::string HumanText; // the text printed under the bars
};

// Encodes a text in the given symbology; throws core::Error naming the text when it cannot.
BarcodePattern EncodeBarcode(BarcodeType type, std::string_view text);

} // namespace report
