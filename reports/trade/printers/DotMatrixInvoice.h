// The sales invoice on a dot-matrix printer: a framed page of 132 columns in the MIK code page,
// with the condensed-mode prefix ESC SI, written from the invoice's print tables and copied to
// the printer port.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace trade {

// The page's bytes from the head table's one row and the row table, each field as it stands.
std::string DotMatrixInvoicePage(data::DataSet& Head, data::DataSet& Rows,
                                 const std::string& BaseInvoiceNo,
                                 const std::string& BaseInvoiceDate, bool IsCorrection);

// Reads "RPrintFakt" + Suffix and "RPrintFaktP" + Suffix of Temp, writes the page to this run's
// work file and copies it to Target ("LPT1" or a device on the allow-list); a target that is
// not allowed is refused with a message and nothing is sent.
void PrintInvoiceDotMatrix(const std::string& Suffix, const std::string& BaseInvoiceNo,
                           const std::string& BaseInvoiceDate, bool IsCorrection,
                           const std::string& Target);

// Installs PrintInvoiceDotMatrix as the print router's dot-matrix print.
void InstallDotMatrixInvoicePrint();

} // namespace trade
