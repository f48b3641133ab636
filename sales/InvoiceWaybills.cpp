// Invoice lines from a scanned waybill: the user picks a waybill not yet
// invoiced; each item loaded on it becomes a line of finished product, priced from the order line
// it was produced for, after a stock check. A failed call stops with its message and uses no
// partly loaded rows; an item whose production record cannot be read is skipped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Tokens.h"
#include "custom/posting/WaybillRowViews.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceLineSources.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

namespace waybills {

using namespace source;
namespace wb = custom::waybill_rows;

// Builds invoice lines from one picked waybill. The pick gives a number and a date, these give the
// pair of archive numbers, and the pair with the year and month of the date gives the document's
// rows. The rows are handled in stored order: the header row sets the VAT basis and percent, and
// perhaps the customer, that the item rows after it use. Each item is joined to its production
// record, checked against the ledger balance and posted as a line. The order numbers met on the
// way are handed to the window after the loop.
constexpr int kWaybillDoc = 3064;
constexpr const char* kLoadError = "Възникна грешка при изтегляне на данните от TStream!";

// A field of the first row; "" when the row or field is missing.
std::string FieldText(data::MemTable& t, const char* name) {
    // A missing value comes back as empty text, which Number later reads as 0, so callers need no
    // separate test for an absent column.
    if (t.IsEmpty())
        return "";
    // The table is put on its first row at each call, so the result does not depend on where an
    // earlier reader left it.
    t.First();
    data::Field* f = t.FindField(name);
    return f ? f->AsString() : std::string();
}

// The waybills not yet invoiced, of the invoice's customer when it has one.
bool ReadWaybills(const std::string& customer, std::unique_ptr<data::MemTable>& rows) {
    // DISTINCT folds production rows that agree in waybill, date and customer into one row to
    // pick. FaktNom is tested for both empty and NULL because a comparison with NULL is not true
    // in SQL.
    std::string sql = "SELECT DISTINCT K.ScanDoc AS ScanDoc, K.ScanDate AS ScanDate, "
                      "K.TovCustId AS CustID, Kl.Text_Text AS CustName FROM Prod_Kurs K "
                      "LEFT JOIN Klienty Kl ON (Kl.Id = K.TovCustId) WHERE K.ScanDoc IS NOT NULL "
                      "AND K.ScanDoc <> '' AND K.TovCustId IS NOT NULL AND K.TovCustId <> '' "
                      "AND (K.FaktNom = '' OR K.FaktNom IS NULL)";
    common::SqlValues values;
    // The condition and its bound value are added together, so the statement has no parameter
    // without a value. Without a customer the list covers the waybills of all customers.
    if (!customer.empty()) {
        sql += " AND K.TovCustId = :cust";
        values.emplace_back("cust", data::Value(customer));
    }
    sql += " ORDER BY K.ScanDoc";
    return common::ServerSqlTable(sql, values, 1, rows) && rows;
}

// The archive numbers of the posted waybill: the daily array first, then the archive.
bool WaybillArchiveNumbers(const std::string& scanDoc, const std::string& scanDate,
                           std::int64_t& sar1, std::int64_t& sar2) {
    // The first table with a usable pair wins, so a waybill found in the daily array is not looked
    // up in the archive. A failed call or an empty result moves on to the next table.
    for (const char* table : {"DbSysD.SYS_VD_D", "DbSysA.SYS_VD_A"}) {
        std::string res;
        if (common::ServerSqlFields(std::string("SELECT SAR1, SAR2 FROM ") + table +
                                        " WHERE DataSch = :d AND NED = 3064 AND NDoc = :n AND "
                                        "BelStorno = 0",
                                    {{"d", data::Value(scanDate)}, {"n", data::Value(scanDoc)}},
                                    "SAR1,SAR2", res) &&
            !res.empty()) {
            const auto a = core::TryStrToInt64(core::Trim(FieldOf(res, 0)));
            const auto b = core::TryStrToInt64(core::Trim(FieldOf(res, 1)));
            // The outputs are written only when both numbers parse; on false the caller's values
            // are unchanged.
            if (a && b) {
                sar1 = *a;
                sar2 = *b;
                return true;
            }
        }
    }
    return false;
}

// The production record of an item line with its order line, article and unit.
bool ReadProductionRecord(const wb::ItemRow& item, std::unique_ptr<data::MemTable>& t) {
    const std::string code = item.MatId();
    // The left joins keep the production record even when its article, unit or order is not found;
    // those columns are then NULL. The order line is matched on the stripped article code, ".Z"
    // and the record's OrgRec run together: a stripped code of 12 with an OrgRec of 3 looks for
    // 12.Z3.
    const std::string sql =
        "SELECT Pk.*, Zk.ZKol AS OrgZKol, Zk.ZSt AS OrgZSt, Mt.Text_Text AS MatName, "
        "Mt.FirstMr AS FirstMr, Mt.Smetka303_pr AS Smetka303_pr, Mr.TextS_Text AS Mr1Name, "
        "Fz.PPC_Nom AS PONom, Fz.Data AS ZDate FROM Prod_Kurs Pk "
        "LEFT JOIN Mat Mt ON (Mt.Id = Pk.MatId) LEFT JOIN Mrka Mr ON (Mr.Id = Mt.FirstMr) "
        "LEFT JOIN F_Zaiavki Fz ON (Fz.NDoc = Pk.ZNum) "
        "LEFT JOIN ZaiaveniKol Zk ON (Zk.NDoc = Pk.ZNum) AND (Zk.Cust = Pk.Cust) AND "
        "(Zk.Perfo = Pk.OrgRec) AND (Zk.St = :st || Pk.OrgRec) "
        "WHERE Pk.MatId = :mat AND Pk.ZNum = :znum AND Pk.Cust = :cust AND Pk.NDoc = :ndoc AND "
        "Pk.RecId = :rec";
    // A failed call, no table and an empty table all give false, so after true the caller can read
    // the first row.
    return common::ServerSqlTable(sql,
                                  {{"st", data::Value(common::StripAfterLastDot(code) + ".Z")},
                                   {"mat", data::Value(code)},
                                   {"znum", data::Value(item.ZNum())},
                                   {"cust", data::Value(item.Cust())},
                                   {"ndoc", data::Value(item.NDoc())},
                                   {"rec", data::Value(item.RecId())}},
                                  1, t) &&
           t && !t->IsEmpty();
}

} // namespace waybills

void AddLinesFromWaybill(TNewOtsFAFakt& f) {
    using namespace waybills;
    if (!f.TempCDS)
        return;
    std::unique_ptr<data::MemTable> list;
    if (!ReadWaybills(core::Trim(f.edID.Text()), list)) {
        Warning("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    std::string scanDoc, extra;
    // The picker shows the rows already read, so list has to live until the call returns. The
    // chosen number comes back in scanDoc, and its date and customer in extra, joined by a comma.
    common::ShowHelpListEx("", "LocalCDS", "TempMat_Kart", "ScanDoc", "ScanDate,CustId,CustName",
                           "", "ScanDate,CustId", extra, 0, 0, 0, "Избор на товарителница", 550,
                           350, f.Left(), -1, true,
                           "Товарителница#100@От Дата#60@Клиент №#80@Клиент наименование#300@", "",
                           "", "", false, "", "", list.get(), scanDoc);
    scanDoc = core::Trim(scanDoc);
    if (scanDoc.empty())
        return;
    // The date is the first part of extra. It is parsed because it is needed twice: in ISO form
    // for the archive query and split into year and month for loading the rows.
    const auto date = StoredDate(core::Trim(core::Split(extra, ',').front()));
    std::int64_t sar1 = 0, sar2 = 0;
    // The date is tested first, since the archive lookup dereferences it.
    if (!date || !WaybillArchiveNumbers(scanDoc, core::ToIsoDate(*date), sar1, sar2)) {
        Warning("Документът не е намерен в SYS_VR!!!");
        return;
    }
    const auto parts = core::DecodeDate(*date);
    SourceRows rows;
    const int fetched = FetchDocumentRows(parts.year, parts.month, kWaybillDoc, sar1, sar2, rows);
    // A negative result means the rows did not load and gets its own message; 0 means there is no
    // such document. Both leave before the grid or the invoice is changed.
    if (fetched < 0) {
        Warning(kLoadError);
        return;
    }
    if (fetched == 0) {
        Warning("Документът не е намерен в SYS_VR!!!");
        return;
    }
    // The order and waybill columns, once.
    if (f.DBGrid1.Columns().size() < 16) {
        // The column count serves as the mark that these were added: a grid of 11 columns grows to
        // 16, so a second waybill in the same window adds none.
        f.DBGrid1.AddColumn("NZ", "По заявка №", 80);
        f.DBGrid1.AddColumn("D3", "Кл.заявка №", 80);
        f.DBGrid1.AddColumn("D4", "Код от Кл.", 80);
        f.DBGrid1.AddColumn("D5", "Рецепта", 50);
        f.DBGrid1.AddColumn("D2", "Товари-ца", 65);
    }
    // Held until the function returns, so it covers the header fill, the lines and the order
    // numbers.
    documents::TFmCust_M::SilentScope silent(f);
    data::DataSet& lines = *f.TempCDS;
    const std::string qtyMask = SrcQuantityMask(), amtMask = SrcAmountMask();
    const core::DateTime accDate = AccountingDate(f);
    // The values an item row would get if no header row came before it.
    std::string basis = "0";
    double percent = 0;
    std::vector<std::string> orders;
    for (const auto& [kind, v] : rows) {
        if (kind == wb::kHeader) {
            // A customer already on the invoice is kept. Otherwise the waybill's is set and its
            // exit run, and the branch is written after that exit so that the waybill's branch is
            // the one that stays.
            if (core::Trim(f.edID.Text()).empty()) {
                const wb::HeaderRow h(kind, 0, v);
                f.edID.SetText(h.DeliveryCust());
                f.edIDExit(&f.edID);
                f.PodID = h.BranchID();
                f.edpoluAddr.SetText(h.BranchName());
            }
            // Worked out after the customer exit, so it uses the deal as it stands then. Deal 1 of
            // an unregistered firm gives "13", or "6" with Intrastat; deal 2 gives "5", but stays
            // "6" with Intrastat; deal 1 of a registered firm without Intrastat keeps "0".
            basis = InvoiceVatBasisCode("0", core::Trim(f.Sdel.Text()),
                                        common::IsFirmVatRegistered(), f.intrastatfl);
            percent = VatBasisPercent(basis);
            f.VuskelFlag = true;
            continue;
        }
        if (kind != wb::kItem)
            continue;
        const wb::ItemRow item(kind, 0, v);
        if (core::Trim(item.RowState()) == "100")
            continue;
        std::unique_ptr<data::MemTable> rec;
        if (!ReadProductionRecord(item, rec)) {
            Warning("Error Broken join");
            continue;
        }
        data::MemTable& r = *rec;
        // The item's own warehouse comes before the one in the production record. The choice is
        // used for the balance, the line and both account sides.
        const std::string w =
            item.HasValue(wb::ItemRow::Field::Skl) ? item.Skl() : FieldText(r, "Skl");
        std::string a = FieldText(r, "SM");
        if (core::Trim(a).empty())
            a = "303";
        // Account 303, warehouse 5 and article 12.7 give the path 303/5/12.7.
        const std::string path = a + "/" + w + "/" + item.MatId();
        double q = 0, value = 0, avg = 0;
        ledger::GetAccountQtyValuePrice(path, q, value, accDate, avg, false, false);
        const double kol = Number(item.KolText());
        // Both quantities are rounded by the same mask, so a difference below its decimals is no
        // shortage: with two decimals, 10.004 against a balance of 10.001 passes. Using up the
        // whole balance passes too.
        if (common::RoundUpByMask(qtyMask, kol) > common::RoundUpByMask(qtyMask, q)) {
            // Yes leaves out this item and goes on with the next. No ends the loop, but the lines
            // already posted stay and their orders are still added below.
            if (Confirm("Има недостиг на количество.\r\nЗа позиция:" + path + "\r\n" +
                        "Желаете ли да продължите без тази позиция?"))
                continue;
            break;
        }
        const double orgSt = Number(FieldText(r, "OrgZSt"));
        const double orgKol = Number(FieldText(r, "OrgZKol"));
        // The price is the order line's value over its quantity, such as 150 / 40 = 3.75. A
        // missing or zero value on either side gives price 0, which also avoids dividing by zero.
        const double price =
            orgSt == 0 || orgKol == 0 ? 0 : common::RoundUpByMask(SrcPriceMask(), orgSt / orgKol);
        // The amount is taken from the rounded price, so it agrees with the price the line shows:
        // 10 at 3.75 is 37.50, VAT at 20 percent is 7.50 and the total 45.00.
        const double suma = common::RoundUpByMask(amtMask, kol * price);
        const double dds = common::RoundUpByMask(amtMask, percent * suma / 100);
        const std::string mat = FieldText(r, "MatID");
        lines.Append();
        lines.FieldByName("Sign").SetAsInteger(22);
        SetText(lines, "Skld", w);
        SetText(lines, "Mat_Usl", mat);
        SetText(lines, "Text", FieldText(r, "MatName"));
        SetText(lines, "mrka1", FieldText(r, "FirstMr"));
        SetText(lines, "Mrka1T", FieldText(r, "Mr1Name"));
        lines.FieldByName("Kol1").SetAsFloat(kol);
        SetFloat(lines, "EdCena", price);
        lines.FieldByName("Suma").SetAsFloat(suma);
        SetFloat(lines, "DanOsnova", suma);
        SetText(lines, "DDSOsnovanie", basis);
        SetFloat(lines, "DDSPrc", percent);
        SetInt(lines, "Wath", 210);
        SetText(lines, "Smetka", a);
        SetText(lines, "An1", w);
        SetText(lines, "An2", mat);
        SetText(lines, "Smetka_Pr", FieldText(r, "Smetka303_pr"));
        SetText(lines, "An1_Pr", w);
        SetText(lines, "An2_Pr", mat);
        // When the line takes exactly the whole balance, it takes the whole value too, so no
        // rounding remainder is left on the account: 3 pieces worth 10.00 at an average of 3.33
        // would otherwise cost 9.99 and leave 0.01 behind.
        SetFloat(lines, "CenaSch", kol == q ? value : common::RoundUpByMask(amtMask, kol * avg));
        lines.FieldByName("DDS").SetAsFloat(dds);
        lines.FieldByName("SumaDDS").SetAsFloat(common::RoundUpByMask(amtMask, suma + dds));
        const std::string zNum = FieldText(r, "ZNum");
        SetText(lines, "NZ", zNum);
        SetInt(lines, "ZGod", static_cast<std::int64_t>(Number(FieldText(r, "God"))));
        SetInt(lines, "ZMes", static_cast<std::int64_t>(Number(FieldText(r, "Mes"))));
        // The record's warehouse is kept here even when the line itself uses the item's.
        SetText(lines, "ZSkl", FieldText(r, "Skl"));
        SetText(lines, "ZCust", FieldText(r, "Cust"));
        SetText(lines, "Prof", "1");
        SetText(lines, "IntraReg", f.IntrRegion);
        SetText(lines, "IntraStatPrc", f.IntrStatPrc);
        SetText(lines, "D1", FieldText(r, "ST"));
        SetText(lines, "D2", FieldText(r, "ScanDoc"));
        SetText(lines, "D3", FieldText(r, "PONom"));
        SetText(lines, "D4", FieldText(r, "CuItemID"));
        SetText(lines, "D5", FieldText(r, "OrgRec"));
        lines.Post();
        // Keeps each order once, in the order first met: items of orders 12, 15 and 12 give 12,
        // 15.
        bool known = false;
        for (const auto& o : orders)
            known = known || o == zNum;
        if (!known)
            orders.push_back(zNum);
        // The production record can belong to another customer than the invoice, and its price
        // comes from that customer's order. The test follows Post, so the new line is already in
        // the set when EdBtnClick runs.
        if (FieldText(r, "Cust") != core::Trim(f.edID.Text())) {
            ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nМоля, потвърдете "
                                 "продажните цени за този продукт!");
            f.EdBtnClick();
        }
    }
    for (const auto& o : orders)
        AddSourceOrder(f, o);
}

} // namespace sales
