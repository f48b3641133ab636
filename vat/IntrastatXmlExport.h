// The Intrastat declaration as an XML file (5/50/561 arrivals, 5/50/562 dispatches): the year, the
// month and the kind of declaration asked, the declaration number chosen, the folder asked, the
// file written and its number recorded on the server.
#pragma once
#include <string>
#include <vector>

namespace vat {

// A kind of declaration as the list offers it.
struct IntrastatDeclarationKind {
    const char* Text;
    const char* Letter;
};
const std::vector<IntrastatDeclarationKind>& IntrastatDeclarationKinds();

// The number of the declaration of a year, month and flow: the NDoc of its rows when a number
// above 0, else the number recorded for it, else the flow's counter plus 1. Nothing is written.
int IntrastatDeclarationNumber(int Year, int Month, int Flow);

// "<company number>_<year>_<month>_<number><kind letter><flow letter>.xml".
std::string IntrastatXmlFileName(const std::string& Bulstat, int Year, int Month, int Number,
                                 const std::string& KindLetter, int Flow);

// Writes the rows of the year, month and flow into Directory + FileName (without ".xml" in
// FileName) and records the number; tells the user how it ended.
void WriteIntrastatXml(const std::string& Directory, const std::string& FileName,
                       const std::string& KindLetter, int Year, int Month, int Number, int Flow);

void AskIntrastatXmlExport(const std::string& Title, int Flow);

} // namespace vat
