// The VAT diskette of the years up to 2006: the questions, the check of every row, the
// renumbering of the period's ledgers on the server, the working ledgers and the three files.
#pragma once
#include <string>

namespace vat {

// Year, period, the chosen directory and the period's date of the export dialog ("dd.MM.yyyy";
// only its month is used, for ETIKET.TXT). False when the user stopped or the files were
// refused; nothing is renumbered or written before every question is answered and every row
// checked.
bool CreateVatFilesBefore2007(int Year, int Period, const std::string& Directory,
                              const std::string& Date);

} // namespace vat
