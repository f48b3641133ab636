// The save of the manual posting document 888 as plain steps over two tables: the articles as
// entered (SW888: a left and a right side per row, rows of one article sharing MRow) and the
// posting lines built from them (STemp888), then the screen-document record set of type 888.
#pragma once
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace ledger {

// The header of the document as the window holds it (dates as "dd.mm.yyyy").
struct ManualPostingHeader {
    std::string DataSch, KStopOp, StopOp, KWidDoc, NDoc, DataDoc;
};

// The mark of a posting line entered credit first (the kind-2 row's value after its text).
inline constexpr const char* kCreditFirst = "Kt";

// True when an article does not balance: the sum of its right amounts and its first row's left
// amount, both formatted with the amount mask, differ. Article gets the first such MRow.
bool CheckArticleBalances(data::DataSet& articles, const std::string& amountMask, int& article);

// Each row becomes one complete pair: the first row of an article takes its right amount as its
// left amount, every further row the first row's left kind, account and codes, quantity 0 and
// its own right amount.
void SpreadLeftSide(data::DataSet& articles);

// Appends the posting lines of the spread articles to lines (the structure of STemp888) by each
// row's left kind: "Dt" one line as entered, "Kt" the sides swapped, "-Dt" and "-Kt" two lines
// each, the reduced side negative and the other side's counter account at 0. Returns, per line
// appended, whether it comes from a "Kt" row (entered credit first).
std::vector<bool> BuildPostingLines(data::DataSet& articles, data::DataSet& lines);

// Every empty analytic code of the lines becomes "0".
void FillEmptyAnalytics(data::DataSet& lines);

// Fills an empty record set: row 1 kind 1 the header, then one kind-2 row per posting line (a
// line entered credit first, per creditFirst where given, marked "Kt"), then, when vatRow is
// given, one kind-3 row with its lines.
void FillDocumentRecordSet(data::MemTable& recordSet, const ManualPostingHeader& header,
                           data::DataSet& lines, const std::vector<std::string>* vatRow,
                           const std::vector<bool>* creditFirst = nullptr);

// The steps above in order over a copy of the articles, so that the entered ones stay as they
// are: lines receives the posting lines, recordSet the document.
void BuildManualPostingRecords(data::DataSet& articles, const ManualPostingHeader& header,
                               const std::vector<std::string>* vatRow, data::DataSet& lines,
                               data::MemTable& recordSet);

} // namespace ledger
