// The entry of the VAT export files: the year, period and date (the VAT period choice), then
// the target directory (the folder choice window).
// The files themselves are written by the VAT subsystem, which installs its writers here.
#pragma once
#include <functional>
#include <string>

namespace app {

// The writers of the files: for 2007 and later, and for earlier years.
using VatFilesWriter = std::function<void(int year, int period, const std::string& directory,
                                          const std::string& date)>;
struct VatFilesWriters {
    VatFilesWriter CreateVatFiles;
    VatFilesWriter CreateVatFilesBefore2007;
};
void SetVatFilesWriters(VatFilesWriters writers);

// Feature 579 of the dispatcher.
void ExportVatFilesDialog(const std::string& Caption, int Feature);

} // namespace app
