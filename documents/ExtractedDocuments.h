// Loading a posted document back into its entry window: each document kind registers the loader
// that fills its window from the stored rows (documents/DocumentKinds); the launcher asks the
// document's numbers through the extraction window and hands the rows to the loader.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "documents/DocumentKinds.h"

namespace documents {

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
