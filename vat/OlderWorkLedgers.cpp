// The working ledgers of the older VAT ledger and the settings of the older files.
#include "vat/OlderWorkLedgers.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/TValProgress.h"
#include "vat/VatFileFields.h"

namespace vat {

namespace {

// Copies the older VAT ledger for a year or one period into the temporary tables DnProd and DnPok,
// spreading the amounts of a row over the columns that its deal code WSd selects. Both builders
// read the identifier mode, fetch the rows in one statement, recreate their table and then run a
// row callback under a progress window. A failed read throws before the table is recreated, so its
// previous contents are not touched. One helper copies the shared columns, while the amounts stay
// with the builders because sales round them and add the excise and purchases take them as read.
bool IsOn(const std::string& text) {
    const std::string t = core::Trim(text);
    return t == "1" || core::SameText(t, "TRUE");
}

// The rows of one ledger kind with the customer's BULSTAT, the kind's name and the invoice's
// counter of the sales register.
std::unique_ptr<data::MemTable> ReadOlderLedger(int Year, int Period, int Kind) {
    // The left joins keep a ledger row whose customer, document kind or sales invoice is absent;
    // the joined columns are then null, which the counter test in BuildSalesWorkLedger relies on.
    std::string sql = "SELECT DDS.*, KL.Bulstat AS KlBulstat, M.MD_Text AS KindName,"
                      " FP.Counter AS InvoiceCounter FROM DBSys.S_DDDS DDS"
                      " LEFT JOIN DBKart.Klienty KL ON (KL.Id = DDS.NOKL)"
                      " LEFT JOIN DBKart.MD M ON (M.MD_id = DDS.KWidDoc)"
                      " LEFT JOIN DBSys.F_PROD FP ON (FP.NDoc = DDS.NDoc)"
                      " WHERE DDS.Godina = :godina AND DDS.WReg = :wreg AND DDS.FlagStorno <> 5";
    common::SqlValues values{{"godina", Year}, {"wreg", Kind}};
    // The condition and its value are added together, so the statement never names a parameter
    // that has no value. For the whole year neither is added.
    if (Period != kWholeYear) {
        sql += " AND DDS.NPeriod = :period";
        values.push_back({"period", Period});
    }
    // The renumbering in BuildSalesWorkLedger follows this order, by period and then by number
    // within it.
    sql += " ORDER BY DDS.NPeriod, DDS.No";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Грешка при четене на дневника по ДДС (S_DDDS)");
    return rows;
}

double Num(data::DataSet& s, const char* field) {
    return s.FieldByName(field).AsFloat();
}

// The columns both ledgers share; amounts are the caller's.
void CopyCommon(data::DataSet& src, data::Table& dst, bool bulstat) {
    // Expects dst to be in a freshly appended row and src to stand on the row to copy; it neither
    // appends nor posts.
    dst.FieldByName("KWidDoc").SetAsInteger(src.FieldByName("KWidDoc").AsInteger());
    dst.FieldByName("WidDoc").SetAsString(src.FieldByName("KindName").AsString());
    dst.FieldByName("NDoc").SetAsString(ZeroPadding(src.FieldByName("NDoc").AsString(), 10));
    // A null document date leaves the field unset instead of writing a zero date.
    if (!src.FieldByName("DataDoc").IsNull())
        dst.FieldByName("Data").SetAsDateTime(src.FieldByName("DataDoc").AsDateTime());
    dst.FieldByName("SAR1").SetAsInteger(src.FieldByName("SAR1").AsLargeInt());
    dst.FieldByName("SAR2").SetAsInteger(src.FieldByName("SAR2").AsLargeInt());
    dst.FieldByName("NoKl").SetAsString(src.FieldByName("NOKL").AsString());
    dst.FieldByName("Klient").SetAsString(src.FieldByName("Klient").AsString());
    // In BULSTAT mode the identifier comes from the customer's card through the join; otherwise it
    // is the number stored in the ledger row itself.
    dst.FieldByName("DNo").SetAsString(src.FieldByName(bulstat ? "KlBulstat" : "DNo").AsString());
    dst.FieldByName("PredmSd").SetAsString(src.FieldByName("PredmSd").AsString());
    dst.FieldByName("Period").SetAsInteger(src.FieldByName("NPeriod").AsInteger());
    dst.FieldByName("RNoSt").SetAsInteger(src.FieldByName("NoSt").AsInteger());
}

// Runs Row over every source row under the progress window.
template <class RowFn> void EachRow(data::MemTable& rows, const std::string& caption, RowFn Row) {
    const int count = rows.RecordCount();
    // With no rows the window is not shown and the loop does not run, yet the closing call below
    // is still made.
    if (count > 0)
        ui::ShowValProgress(caption, count, 0, false);
    int n = 0;
    try {
        for (rows.First(); !rows.Eof(); rows.Next()) {
            Row();
            // A return inside Row leaves only the callback, so rows the sales ledger skips still
            // count as progress.
            ui::StepValProgress(++n);
        }
    } catch (...) {
        // The window is closed before the error travels on; otherwise it would stay on the screen
        // after a failed row.
        ui::CloseValProgress();
        throw;
    }
    ui::CloseValProgress();
}

} // namespace

OlderVatFileModes ReadOlderVatFileModes() {
    OlderVatFileModes m;
    m.Bulstat = IsOn(common::GetNastrLocal(4, 802, 880, 502));
    m.DigitsOnly = IsOn(common::GetNastrLocal(4, 802, 880, 503));
    m.AmountMask = common::CurrentSession().AmountMask;
    return m;
}

bool OlderVatCounterQuestion() {
    return common::CurrentSession().Nastr_1_703_789_723;
}

// A failed query and an absent kind give the same empty result, so the caller cannot tell them
// apart.
std::string GetDocumentKindName(int Kind) {
    std::string res;
    if (!common::ServerSqlFields("SELECT MD_Text FROM DBKart.MD WHERE MD_id = :kind",
                                 {{"kind", Kind}}, "MD_Text", res))
        return "";
    return res;
}

void BuildSalesWorkLedger(int Year, int Period, bool OnlyCounter1) {
    const bool bulstat = ReadOlderVatFileModes().Bulstat;
    std::unique_ptr<data::MemTable> rows = ReadOlderLedger(Year, Period, 1);
    std::unique_ptr<data::Table> dn;
    common::CreateTempTable(dn, "DnProd", "SDnProd_New");
    int appended = 0;
    EachRow(*rows, "Изготвя се ДНЕВНИК НА ПРОДАЖБИТЕ ", [&] {
        data::MemTable& s = *rows;
        // With OnlyCounter1 a row is kept when its invoice counter is null or 0, so a row with no
        // matching invoice stays in. The test comes before Append, so that a skipped row leaves no
        // half-filled record.
        if (OnlyCounter1 && !s.FieldByName("InvoiceCounter").IsNull() &&
            s.FieldByName("InvoiceCounter").AsInteger() != 0)
            return;
        dn->Append();
        ++appended;
        // Skipped rows would leave gaps, so the narrowed ledger is numbered afresh: if rows 5, 6
        // and 7 are read and 6 is skipped, they become 1 and 2. The full ledger keeps 5, 6 and 7.
        dn->FieldByName("No").SetAsInteger(OnlyCounter1 ? appended
                                                        : s.FieldByName("No").AsInteger());
        CopyCommon(s, *dn, bulstat);
        // Amounts are rounded before they are added, so the total agrees with its printed parts:
        // 10.004 and 2.004 give 10.00 + 2.00 = 12.00, where rounding the raw sum would give 12.01.
        const double ob = common::Round2(Num(s, "OBSum")), paz = common::Round2(Num(s, "PazSum"));
        const double akciz = common::Round2(Num(s, "Akciz")),
                     dds = common::Round2(Num(s, "DDSSum"));
        auto set = [&](const char* f, double v) { dn->FieldByName(f).SetAsFloat(v); };
        // The deal columns start at 0 so that those the switch leaves alone hold zero and not
        // null.
        for (const char* f : {"Prod_s1", "Prod_s1DDS", "Prod_s2", "Prod_s3", "Prod_s5"})
            set(f, 0);
        set("AllSum", ob);
        set("Sum", common::Round2(paz + akciz));
        set("Akciz", akciz);
        set("ddsSum", dds);
        // Code 1 fills base and tax, 2 to 4 the whole OBSum, 5 the tax alone. For code 1 with
        // PazSum 100, excise 20 and tax 24, both Sum and Prod_s1 become 120 and Prod_s1DDS 24.
        // Another code leaves the amounts in the general columns only.
        switch (s.FieldByName("WSd").AsInteger()) {
        case 1:
            set("Prod_s1", common::Round2(paz + akciz));
            set("Prod_s1DDS", dds);
            break;
        case 2:
            set("Prod_s2", ob);
            break;
        case 3:
        case 4:
            set("Prod_s3", ob);
            break;
        case 5:
            set("Prod_s5", dds);
            break;
        default:
            break;
        }
        dn->Post();
    });
    dn->Close();
}

void BuildPurchaseWorkLedger(int Year, int Period) {
    const bool bulstat = ReadOlderVatFileModes().Bulstat;
    std::unique_ptr<data::MemTable> rows = ReadOlderLedger(Year, Period, 2);
    std::unique_ptr<data::Table> dn;
    common::CreateTempTable(dn, "DnPok", "SDnPok_New");
    EachRow(*rows, "Изготвя се ДНЕВНИК НА ПОКУПКИТЕ ", [&] {
        data::MemTable& s = *rows;
        dn->Append();
        dn->FieldByName("No").SetAsInteger(s.FieldByName("No").AsInteger());
        CopyCommon(s, *dn, bulstat);
        // Unlike in sales, the amounts are not rounded, and the excise goes to its own column
        // without being added to Sum.
        const double ob = Num(s, "OBSum"), paz = Num(s, "PazSum"), dds = Num(s, "DDSSum");
        auto set = [&](const char* f, double v) { dn->FieldByName(f).SetAsFloat(v); };
        for (const char* f : {"Dost_s11", "Dost_s1214", "Dost_s1214dds", "Dost_s13", "Dost_s13dds",
                              "Dost_s15", "Dost_s15dds", "Dost_s17", "Dost_s17dds", "Dost_s18",
                              "Dost_s18dds", "Dost_s19", "Dost_s20"})
            set(f, 0);
        set("AllSum", ob);
        set("Sum", paz);
        set("DDS", dds);
        set("Akciz", Num(s, "Akciz"));
        // For the codes that have a tax column: the base is PazSum here, while the codes without
        // one store the whole OBSum.
        auto pair = [&](const char* base, const char* tax) {
            set(base, paz);
            set(tax, dds);
        };
        // The code is not the column number: 16 joins 11, 12 and 13 share Dost_s1214, and 14 goes
        // to Dost_s13. Code 13 with PazSum 200 and tax 40 puts 200 in Dost_s1214 and 40 in
        // Dost_s1214dds.
        switch (s.FieldByName("WSd").AsInteger()) {
        case 11:
        case 16:
            set("Dost_s11", ob);
            break;
        case 12:
        case 13:
            pair("Dost_s1214", "Dost_s1214dds");
            break;
        case 14:
            pair("Dost_s13", "Dost_s13dds");
            break;
        case 15:
            pair("Dost_s15", "Dost_s15dds");
            break;
        case 17:
            pair("Dost_s17", "Dost_s17dds");
            break;
        case 18:
            pair("Dost_s18", "Dost_s18dds");
            break;
        case 19:
            set("Dost_s19", ob);
            break;
        case 20:
            set("Dost_s20", ob);
            break;
        // An unlisted code is still posted, with its amounts in the general columns and zeros in
        // the deal columns.
        default:
            break;
        }
        dn->Post();
    });
    dn->Close();
}

} // namespace vat
