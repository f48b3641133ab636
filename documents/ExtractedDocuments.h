// Loading a posted document back into its entry window: each document type registers the loader
// that fills its window from the stored rows; the launcher asks the document's numbers through
// the extraction window and hands the rows to the loader.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace data {
class MemTable;
}

namespace documents {

// A posted document as extraction found it.
struct ExtractedDocument {
    std::int64_t NED = 0;
    int Year = 0, Month = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string SchDate;               // the accounting date text the caller gave ("" when none)
    int EnteredBy = 0;                 // the user who entered the document
    data::MemTable* Records = nullptr; // the stored rows, on the first
};

struct ExtractionLoader {
    // The feature whose right the user needs to open the document (0 0 0: none).
    int Menu1 = 0, Menu2 = 0, Feature = 0;
    // Fills the document's window from the rows; true when it was loaded.
    std::function<bool(const ExtractedDocument& doc)> Load;
};

// Registers (replaces) the loader of a document type; an empty Load takes it off.
void RegisterExtractionLoader(std::int64_t NED, ExtractionLoader loader);
void UnregisterExtractionLoader(std::int64_t NED);

// Loads the posted document of type NED, year, month and archive numbers into its window.
// Refuses with a message a type without a loader, a user without the loader's right and a
// document that does not exist; true only when the loader loaded it.
bool LoadExtractedDocument(std::int64_t NED, int Year, int Month, const std::string& Sar1,
                           const std::string& Sar2, const std::string& SchDate);

// The values the extraction window shows and gives back.
struct ExtractWindowValues {
    std::int64_t NED = 0;
    std::string Year, Month, Sar1, Sar2;
};
// The extraction window "Извличане на документи", built by its own subsystem: creates it, shows
// the values, and on OK gives back the four values typed; false when it was left otherwise.
using ExtractWindowFactory = std::function<bool(ExtractWindowValues& values)>;
void SetExtractWindowFactory(ExtractWindowFactory factory);

// The window over the given numbers, then the load of what was chosen. Without the window: a
// message names it and the result is false.
bool ShowExtractDocument(std::int64_t NED, int Year, int Month, const std::string& Sar1,
                         const std::string& Sar2, const std::string& SchDate);

// Puts ShowExtractDocument into the document services.
void InstallShowExtractDocument();

} // namespace documents
