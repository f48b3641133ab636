// The product rows, the stock they are taken from and the save of the receipt of finished goods.
#include "production/papers/FinishedGoodsReceipt.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/NumberHelpers.h"
#include "common/StockShortage.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "production/posting/FinishedGoodsReceiptRowViews.h"

namespace production {

namespace {

namespace fgr = receipt_rows;

// The positions (from 0) of the work-in-progress path and the quantity, then the position the
// document lacks, the price, the code and the account.
constexpr const char* kReceiptStockPositions = "17,18,1,19,20,21,6,999,5,2,8";

// Quantities and values are stored as plain numbers without a display mask, because
// AppendReceiptRecords parses them back for the totals.
std::string ReceiptPlainNumber(double v) {
    return core::FloatToStr(v);
}

double ReceiptMaskRounded(const std::string& mask, double v) {
    return core::ParseAmount(core::FormatFloat(mask, v));
}

const std::string& ReceiptRowText(const ReceiptRow& row, std::size_t i) {
    // The result is a reference, so the empty text for a position beyond the row's end must
    // outlive the call; hence the static.
    static const std::string none;
    return i < row.size() ? row[i] : none;
}

} // namespace

std::string WorkInProgressPath(const std::string& account, const std::string& warehouse,
                               const std::string& product, int branch) {
    // Account "611", warehouse " 3 ", product "1204" and branch 1 give "611/3/1204/1". The parts
    // are trimmed because the path is used as a lookup key.
    return core::Trim(account) + "/" + core::Trim(warehouse) + "/" + core::Trim(product) + "/" +
           std::to_string(branch);
}

ReceiptStock ReadReceiptStock(const std::string& path, core::DateTime date) {
    ReceiptStock s;
    ledger::GetAccountQtyValuePrice(path, s.Qty, s.Value, date, s.Price, false, false);
    return s;
}

double ReceiptRowValue(double qty, const ReceiptStock& stock, bool takeAll) {
    const auto& session = common::CurrentSession();
    const double rounded = common::RoundUpByMask(session.QuantityMask, qty);
    // Taking the whole stock moves its whole value, so no remainder stays behind. With 3 pieces
    // worth 10.00 at a price of 3.33, multiplying would give 9.99 and leave 0.01 on a zero
    // quantity; taking 2 pieces gives 6.66. Both quantities are rounded by the mask before they
    // are compared.
    if (common::FloatEquals(rounded, common::RoundUpByMask(session.QuantityMask, stock.Qty)) ||
        takeAll)
        return stock.Value;
    return ReceiptMaskRounded(session.AmountMask, stock.Price * rounded);
}

ReceiptRow MakeReceiptRow(int no, const ReceiptProduct& product, double price, double qty,
                          double value, const std::string& wipAccount,
                          const std::string& wipWarehouse, int branch) {
    // The positions in this row are a contract with AppendReceiptRecords, which reads them by
    // index. The fixed part fills 0 to 7.
    ReceiptRow row = {std::to_string(no),
                      product.Code,
                      product.Name,
                      product.Unit,
                      product.UnitName,
                      ReceiptPlainNumber(price),
                      ReceiptPlainNumber(qty),
                      ReceiptPlainNumber(value)};
    // The reader expects six posting levels, at 8 to 13; another count would shift the account,
    // the operation and everything after them.
    for (const auto& level : product.Posting)
        row.push_back(level);
    row.push_back(product.ThroughAccount);
    row.push_back(kReceiptOperation);
    row.push_back(product.SecondQty);
    row.push_back(core::Trim(wipAccount));
    row.push_back(core::Trim(wipWarehouse));
    row.push_back(std::to_string(branch));
    // These two zeros land at 20 and 21 and become IzpAn4 and IzpAn5 of the product record.
    row.push_back("0");
    row.push_back("0");
    return row;
}

void AppendReceiptRecords(data::DataSet& records, const ReceiptHeader& h,
                          const std::vector<ReceiptRow>& rows) {
    double qty = 0, value = 0;
    for (const auto& row : rows) {
        const double q = core::ParseAmount(core::Trim(ReceiptRowText(row, 6)));
        const double v = core::ParseAmount(core::Trim(ReceiptRowText(row, 7)));
        // A row enters the totals only when both its quantity and its value parse, so "5" with an
        // unreadable value adds neither. Its product record is still written below.
        if (q != core::kNotANumber && v != core::kNotANumber) {
            qty += q;
            value += v;
        }
    }
    fgr::HeaderWriter w;
    w.SetDataSch(h.DataSch).SetNDoc(h.NDoc).SetData(h.Data);
    w.SetPredalSkl(h.PredalSkl).SetPredalMol(h.PredalMol);
    w.SetPoluchilSkl(h.PoluchilSkl).SetPoluchilMol(h.PoluchilMol);
    w.SetSmIzp(h.SmIzp).SetVid(std::to_string(h.Vid));
    w.SetKlon(std::to_string(common::CurrentSession().CurrentBranch));
    w.SetKolObshto(ReceiptPlainNumber(qty)).SetStojnObshto(ReceiptPlainNumber(value));
    // The header takes record number 1 and the products follow from 2; the row's own number at
    // position 0 is stored separately as NoRedText.
    std::int64_t no = 1;
    records.AppendRecord({no++, w.TipRec(), w.Sud()});
    for (const auto& row : rows) {
        fgr::ProductWriter p;
        p.SetNoRedText(ReceiptRowText(row, 0))
            .SetMatID(ReceiptRowText(row, 1))
            .SetMatName(ReceiptRowText(row, 2));
        p.SetMqrka(ReceiptRowText(row, 3)).SetMqrkaName(ReceiptRowText(row, 4));
        p.SetCenaText(ReceiptRowText(row, 5)).SetKolText(ReceiptRowText(row, 6));
        p.SetStojnText(ReceiptRowText(row, 7));
        p.SetSmetka(ReceiptRowText(row, 8))
            .SetAN1(ReceiptRowText(row, 9))
            .SetAN2(ReceiptRowText(row, 10));
        p.SetAN3(ReceiptRowText(row, 11))
            .SetAN4(ReceiptRowText(row, 12))
            .SetAN5(ReceiptRowText(row, 13));
        p.SetMSmetka(ReceiptRowText(row, 14))
            .SetVariOp(ReceiptRowText(row, 15))
            .SetKol2(ReceiptRowText(row, 16));
        p.SetSmetkaIzp(ReceiptRowText(row, 17)).SetSkladIzp(ReceiptRowText(row, 18));
        p.SetKlon(ReceiptRowText(row, 19))
            .SetIzpAn4(ReceiptRowText(row, 20))
            .SetIzpAn5(ReceiptRowText(row, 21));
        records.AppendRecord({no++, p.TipRec(), p.Sud()});
    }
}

bool SaveFinishedGoodsReceipt(ReceiptHeader& header, const std::vector<ReceiptRow>& rows, int ned,
                              std::int64_t& sar1, std::int64_t& sar2) {
    if (rows.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return false;
    }
    const auto date = core::TryStrToDate(core::Trim(header.DataSch));
    if (!date) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        return false;
    }
    auto& session = common::CurrentSession();
    try {
        // The number has to be in place before the records are built, as the header record copies
        // it. It is written into the caller's header, so a repeated save with that header keeps
        // the number instead of drawing another.
        if (core::Trim(header.NDoc).empty())
            header.NDoc = std::to_string(common::GetNextDocNumber(kReceiptCounter, false));
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        AppendReceiptRecords(*records, header, rows);
        // The check works on the finished records and the parsed date, so it follows the building
        // of the rows; a shortage ends the save before anything is put in the stream or sent.
        if (!common::CheckStockShortage(*records, "389", kReceiptStockPositions, ned, *date)) {
            ui::ShowPlainMessage("Има недостиг на количество. Корегирайте някой от редовете.");
            return false;
        }
        // The size returned here goes with the stream to the server call.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        return documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, ned, size, sar1,
                                                sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                                0, core::DateTime());
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
}

} // namespace production
