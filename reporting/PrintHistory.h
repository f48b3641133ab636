// The print history of previewed documents (table S_PRN_A): the row appended when a document
// is previewed for printing, and its update at each print from that preview. The history text
// that travels with the preview window names the row.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace reporting {

// Ned, Sar1, Sar2 and PreviewTime of a history text. The server layout (setting 955/55/55/55
// on) holds them at positions 0, 1, 2 and 5 of its ","-separated values, the local layout at
// 2, 3, 4 and 7.
struct PrintHistoryRow {
    int Ned = 0;
    int Sar1 = 0;
    int Sar2 = 0;
    core::DateTime PreviewTime;
};

// Whether history texts use the server layout (setting 955/55/55/55; absent is off).
bool PrintHistoryServerLayout();

// Throws core::Error when a position is missing or is not a number or date-time.
PrintHistoryRow ReadPrintHistoryText(const std::string& text, bool serverLayout);

// The update at a print: the row of the text (in the firm's table with the server layout, in the
// archive's with the year and month of today otherwise) keyed with the session's user and
// printBtnCount as Printed gets Printed 1, the time of the print and the copies and page texts
// as they stand. Throws core::Error when the text cannot be read (nothing is written); a
// refused or failed write is the write's own affair.
void RecordPrint(const std::string& historyText, bool serverLayout, int printBtnCount,
                 const std::string& copies, const std::string& fromPage, const std::string& toPage);

// Appends the row of a document previewed now by the session's user (Printed 0) to the firm's
// table and returns its history text (server layout), which the preview window keeps.
std::string AppendPrintHistory(int ned, std::int64_t sar1, std::int64_t sar2,
                               const std::string& nDoc, const std::string& dataDoc,
                               const std::string& dataSch);

} // namespace reporting
