// The journals of entered documents: their entries with the parameter dialogs (845, 813, 850,
// 855, 833, 856), the rows read from the daily and archive arrays or built by the server
// (Rep_DVDArh, Rep_DVD_vl), and the previews in TFormR845 and TFormR845_vl.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
} // namespace data

namespace ledger {

void AskEnteredDocumentsJournal(const std::string& Title);   // 845
void AskYesterdayDocumentsJournal(const std::string& Title); // 813
void AskDocumentEntriesByArchive(const std::string& Title);  // 850
// 855 with Den "D", 833 with "DK".
void AskEnteredDocumentsJournalForPeriod(const std::string& Title, const std::string& Den);
void AskDocumentsByFolder(const std::string& Title); // 856

void BuildEnteredDocumentsJournal(int Year, int Month, bool WithoutReversed);
void BuildYesterdayDocumentsJournal(int Year, int Month, bool WithoutReversed);
// NED 0: any type; AccountingDate 0: no date given.
void ShowDocumentEntriesReport(int Year, int Month, std::int64_t Sar1, std::int64_t Sar2, int NED,
                               core::DateTime AccountingDate);
void BuildEnteredDocumentsJournalForPeriod(const std::string& Den, bool All,
                                           const std::string& DocType,
                                           const std::string& Contragent,
                                           const std::string& AccountFilter, bool Summary,
                                           const std::string& User, core::DateTime DateTo,
                                           core::DateTime DateFrom);
void BuildDocumentsByFolderList(const std::string& Folder, core::DateTime DateTo,
                                core::DateTime DateFrom);

// The rows of the postings of one document (Rep_DVDArh): false, with a message shown, when the
// document is not found or its rows did not load. Data and Folder return its accounting date
// and folder.
bool LoadDocumentEntries(std::unique_ptr<data::MemTable>& Rows, int Year, int Month,
                         std::int64_t Sar1, std::int64_t Sar2, int NED, std::string& Data,
                         int& Folder);

} // namespace ledger
