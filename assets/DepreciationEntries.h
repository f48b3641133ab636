// The month's depreciation entries as they stand (kind 1020 of the monthly posting records),
// shown in the run's window and printed: per asset the first entry books the expense on the
// intermediate account against the depreciation, the second carries it from the intermediate
// account to the expense account with its unit and asset, so an account that is both moves
// twice.
#pragma once
#include <memory>
#include <string>

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace assets {

// What the two entries are, under the grid and on the print.
inline constexpr const char* kFirstEntryNote =
    "Първа статия: разходът по междинната сметка срещу амортизацията.";
inline constexpr const char* kSecondEntryNote =
    "Втора статия: прехвърлянето му към сметката на разхода по звено и актив.";

// The rows of the monthly posting records (the fields of MesO by name) for the grid and the
// print: NStat, TextGroup, Debit and Credit as "account/level/..." without the trailing unused
// levels, and Suma with the amount mask.
std::unique_ptr<data::MemTable> DepreciationEntryRows(data::DataSet& records,
                                                      const std::string& amountMask);

// The entries of the month of kind 1020 read through the server, in entry order; an empty table
// when there are none or the server refused the read.
std::unique_ptr<data::MemTable> ReadDepreciationEntries(int year, int month);

// The print of such rows ("Статии за амортизация"), with the year, the month and the note.
void PrintDepreciationEntries(data::DataSet& rows, int year, int month);

} // namespace assets
