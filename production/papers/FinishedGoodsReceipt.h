// The receipt of finished goods into a warehouse (3818) on the workstation: the product rows
// (22 values each, as the product-row dialog returns them), the work-in-progress stock a row
// is taken from and its value, and the save of the document through the server.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace production {

inline constexpr int kReceiptRowValues = 22;
// The operation whose columns of the materials catalogue post a receipt row.
inline constexpr const char* kReceiptOperation = "303";
inline constexpr const char* kReceiptCounter = "ZasklGP";
// Setting 6/30/311 kind 13 with this value: finished goods go straight to the warehouse account.
inline constexpr const char* kDirectReceipt = "_30";

// A product row: its 22 values.
using ReceiptRow = std::vector<std::string>;

// The work-in-progress path a product is taken from: account, handing-over warehouse, product
// and the branch, the branch carried even when it is 0, as the save posts and checks it.
std::string WorkInProgressPath(const std::string& account, const std::string& warehouse,
                               const std::string& product, int branch);

// The stock of a path at a date: quantity and value rounded with their masks, average price.
struct ReceiptStock {
    double Qty = 0, Value = 0, Price = 0;
};
ReceiptStock ReadReceiptStock(const std::string& path, core::DateTime date);

// The value of qty taken from the stock: the whole stock value when qty is the whole stock
// (rounded up with the quantity mask) or takeAll, else price × qty rounded with the amount mask.
double ReceiptRowValue(double qty, const ReceiptStock& stock, bool takeAll);

// What a product row is made of besides its numbers.
struct ReceiptProduct {
    std::string Code, Name, Unit, UnitName;
    std::array<std::string, 6> Posting; // account and five levels
    std::string ThroughAccount;
    std::string SecondQty; // "" without a second measure
};

// The 22 values of row number `no`; the numbers written as plain texts.
ReceiptRow MakeReceiptRow(int no, const ReceiptProduct& product, double price, double qty,
                          double value, const std::string& wipAccount,
                          const std::string& wipWarehouse, int branch);

struct ReceiptHeader {
    std::string DataSch, NDoc, Data;
    std::string PredalSkl, PredalMol, PoluchilSkl, PoluchilMol;
    std::string SmIzp;
    int Vid = 10;
};

// The head row (388, with the totals of the rows whose quantity and value read) and the
// product rows (389) appended to the record set, numbered from 1.
void AppendReceiptRecords(data::DataSet& records, const ReceiptHeader& header,
                          const std::vector<ReceiptRow>& rows);

// The save: an empty number takes the next "ZasklGP" number (written back into header.NDoc),
// the rows are checked against the work-in-progress stock ("Има недостиг на количество.
// Корегирайте някой от редовете." on a shortage) and the document of type ned is sent to the
// server. True with the archive numbers when stored; false, with the refusal shown, otherwise.
bool SaveFinishedGoodsReceipt(ReceiptHeader& header, const std::vector<ReceiptRow>& rows, int ned,
                              std::int64_t& sar1, std::int64_t& sar2);

} // namespace production
