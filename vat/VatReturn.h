// The VAT return of a tax period (years from 2007): its working record, the sums of the period's
// VAT ledger read in one bound statement through the server, the carried coefficient, the result
// cells, the stored rows of DDSDeklar and the build that edits and prints it.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace vat {

// The period of the annual return.
constexpr int kAnnualReturn = -999;

// The 37 cells of DDSDeklar and of the working record, in their stored order.
const std::vector<std::string>& VatReturnCells();

// The working record: an empty copy of S_DDSSpr borrowed from the server, opened, with one row
// appended. False when it cannot be borrowed.
bool BorrowVatReturnRecord(std::unique_ptr<data::MemTable>& tb);

// One row of the sums of the ledger rows of the year and period (every period of the year for
// the annual return), sales and purchases together; rows of the imported purchase ledger (Vid 9)
// and deleted rows (FlagStorno 5) are left out; OnlyCounter1 keeps the sales rows of counter 0.
// From 2014 rows of a special regime (DDSRejim 2 and above) are left out. Columns K_19_1,
// K_19_2, K_12_1, K_12_2, then the cells the ledger fills, then K_30_1. False with the server's
// reason when the statement was refused.
bool ReadVatReturnSums(int Year, int Period, bool OnlyCounter1,
                       std::unique_ptr<data::MemTable>& rows, std::string& reason);

// The stored returns, read at once and looked up by year and period.
class StoredVatReturns {
public:
    StoredVatReturns();
    ~StoredVatReturns();
    // Every row of DDSDeklar; false with the reason when they cannot be read.
    bool Load(std::string& reason);
    // The cell of the stored return (year, period); nothing when that return is not stored.
    std::optional<double> Cell(int Year, int Period, const std::string& cell);

private:
    std::unique_ptr<data::MemTable> rows_;
};

// One stored return read by its key: its 37 cells by name, nothing when the row is not stored.
// Throws core::Error when the row cannot be read.
std::optional<std::map<std::string, double>> ReadVatReturn(int Year, int Period);
// One cell of it; an unknown cell name throws core::Error.
std::optional<double> ReadVatReturn(int Year, int Period, const std::string& cell);

// The coefficient setting (4, 802, 881, 800) read as an amount; 0 when empty or no number.
double VatCoefficientSetting();

// The coefficient a new return carries into K_33: the previous period's (January: the previous
// year's annual return), else the setting.
double CarriedVatCoefficient(int Year, int Period);

// Fills the working record's current row (in edit state) from the sums: every cell the sums
// name, the year rules, K_33 and the result (RecalculateVatReturnResult). Amounts are rounded
// up by Mask.
void FillVatReturn(data::DataSet& TB, data::DataSet& sums, int Year, double coefficient,
                   const std::string& Mask);

// K_40 = K_41 + K_42 x K_33 + K_43 rounded up by Mask; K_50 and K_60 from K_20 - K_40.
void RecalculateVatReturnResult(data::DataSet& TB, const std::string& Mask);

// The stored field list and the row's values as the store writes them ("2013,4,1000,...").
std::string VatReturnFieldNames();
std::string VatReturnValues(int Year, int Period, data::DataSet& TB);

// Stores the working record as the return (Year, Period): the row of the key is replaced or
// added. Empty when stored, else the reason.
std::string StoreVatReturn(int Year, int Period, data::DataSet& TB);

// "Справка - декларация за ДДС Период: 4 / 2013".
std::string VatReturnCaption(int Year, int Period);
// The print's period label: "04 / 2013", for the annual return the two dates.
std::string VatReturnPeriodLabel(int Year, int Period, const std::string& FromDate,
                                 const std::string& ToDate);

class TPrnNewSprDDS_Frm;
// The print's data and texts: the record's cells, the year's captions and the period label.
void PrepareVatReturnPrint(TPrnNewSprDDS_Frm& prn, data::DataSet& TB, int Year, int Period,
                           const std::string& FromDate, const std::string& ToDate);

// The build of the return: the working record and the sums, the editor, the print. A refused
// read is reported and nothing is shown.
void BuildVatReturn(int Year, int Period, const std::string& FromDate, const std::string& ToDate,
                    bool OnlyCounter1);

} // namespace vat
