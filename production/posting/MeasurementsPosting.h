// The control measurements of a product (347) on the server: no postings; the text bounded and
// the register F_Measurements written in the save's transaction. Also the name of the
// measurements file, which a product code may give only when it cannot leave its folder.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kMeasurementsNed = 347;
// The most characters of a measurements file's text.
inline constexpr int kMostMeasurementChars = 32000;

inline constexpr const char* kCodeNotFileName = "Кодът на артикула не може да бъде име на файл!";

// code + "_" + date + ".txt" when the code holds only letters, digits, "-", "_" and "." and no
// ".." (no separator, no way out of the folder); nothing otherwise.
std::optional<std::string> MeasurementFileName(const std::string& code,
                                               const std::string& dateText);

// The head from the 3471 row; refused: no product, a product code that gives no file name, a
// text over kMostMeasurementChars characters ("Файлът е по-голям от 32000 знака!").
ledger::BuiltDocument BuildMeasurements(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);

// Saving needs the right of feature 1/300/347.
ledger::DocumentType MeasurementsType();

} // namespace production
