// The Intrastat prints of menu 3/306 and 3/308: the journals of arrivals and dispatches of a
// month, the cover sheets of the month's declarations and the turnover of intra-Community
// acquisitions and supplies per VAT period.
#pragma once
#include <string>

namespace vat {

// 3/306/3063 and 3064: year, month and confirmation, then the journal.
void AskIntrastatArrivalsJournal(const std::string& caption);
void AskIntrastatDispatchesJournal(const std::string& caption);
void PrintIntrastatArrivalsJournal(int year, int month);
void PrintIntrastatDispatchesJournal(int year, int month);

// 3/306/3061 and 3062: year, month, the declaration's kind and confirmation, then the sheet.
void AskIntrastatArrivalsDeclaration(const std::string& caption);
void AskIntrastatDispatchesDeclaration(const std::string& caption);
void PrintIntrastatArrivalsDeclaration(int year, int month, const std::string& kindText,
                                       int kindIndex);
void PrintIntrastatDispatchesDeclaration(int year, int month, const std::string& kindText,
                                         int kindIndex);

// 3/308/903: the period, then the turnover print.
void ReportIntrastatTurnover(const std::string& caption);

} // namespace vat
