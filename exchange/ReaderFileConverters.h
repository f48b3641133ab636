// The converters of a hand-held reader's file (1/705/3062): one scanned code per line turned
// into a ";" file the document imports read — "Converted.csv" and "NotConverted.csv" in the
// folder of the input file.
#pragma once
#include <string>
#include <vector>

namespace exchange {

// The result of one conversion: the converted and the refused lines as they are written.
struct ConvertedLines {
    std::vector<std::string> Converted, NotConverted;
};

// The largest reader file and line count the converters take.
inline constexpr long long kMaxReaderFileBytes = 64LL * 1024 * 1024;
inline constexpr int kMaxReaderLines = 1000000;

// The lines of a reader file, empty ones dropped; throws core::Error naming the file when it
// cannot be read or is larger than a reader writes.
std::vector<std::string> ReadReaderFile(const std::string& path);

// Codes with quantities priced from the price lists: "[warehouse;]article;quantity;price;code".
// A line without the separator after its first character is a code of quantity 1 when the whole
// line is a known code, else refused.
ConvertedLines ConvertLinesWithPrices(const std::vector<std::string>& lines, char separator,
                                      const std::string& warehouse);
// Barcodes (with "@" and a quantity dropped) into article numbers: "article;barcode".
ConvertedLines ConvertBarcodeLines(const std::vector<std::string>& lines);

// The files beside the input: "Converted.csv" and "NotConverted.csv" (CR LF); each written when
// it has lines, or always when alsoEmpty.
void WriteConvertedFiles(const std::string& folder, const ConvertedLines& result,
                         bool notConvertedAlsoEmpty);

// The two procedures of 1/705/3062, chosen by setting 1/390/3912 kind 114.
void ConvertReaderFileWithPrices();
void ConvertBarcodeFileToCodes();

} // namespace exchange
