// Loaders of a posted document's postings and of the journal lines of a period, and cleaners of
// temporary report tables (reversed documents, leap days).
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace ledger {

// The postings (SYS_VS of both arrays) of document Ned Sar1-Sar2 in the year and month of the
// accounting date DateText, in key order. The number of rows; 0 when the server gives none.
int LoadDocumentPostings(const std::string& DateText, int Ned, std::int64_t Sar1, std::int64_t Sar2,
                         std::unique_ptr<data::DataSet>& DataSet);
// The journal lines (S_MST of both arrays) of type Ned dated DateFrom to DateTo, not reversals,
// narrowed by ExtraWhere (a condition the program writes). False when the server refuses.
bool LoadPostingLinesByPeriod(int Ned, std::unique_ptr<data::DataSet>& CDS,
                              const std::string& ExtraWhere, core::DateTime DateFrom,
                              core::DateTime DateTo);
// Removes from the work table TableName of the workstation's Temp session the rows (by
// KeyField) whose Sar1-Sar2 names a reversed document of either array of the firm. Nothing
// without both names; errors end it silently.
void DeleteStornoedRows(data::Session& Temp, const std::string& TableName,
                        const std::string& KeyField);
// The firm's screen-document rows of the daily array, then the archive array, that meet Where
// (a condition the program writes; it must not be empty) in the year and months, into the work
// table VR of the workstation's Temp session (replaced; a row of the same key is updated).
// Returns its row count.
int CopyScreenDocumentRowsToTemp(data::Session& Temp, const std::string& Where, int Year,
                                 int MonthFrom, int MonthTo);
// Walks A and C (date field Data) in step: rows of A dated 29 February are skipped; otherwise,
// unless C's row is dated 29 February, A's Suma2 := C's Suma1. True.
bool CopyDailySumsSkippingLeapDay(data::DataSet& A, data::DataSet& C);

} // namespace ledger
