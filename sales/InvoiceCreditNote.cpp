// Credit and debit notes of the sales invoice: the invoice a note refers to, found in the
// invoice register, and its goods and service rows read into the rows that may be credited.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogs/TFormForHelp.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/posting/InvoiceRowViews.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace invoice_credit_note {
namespace {

constexpr const char* kCaption = "PELVA '98";
// The answer of the server's reversal check for a document already reversed.
constexpr std::int32_t kAlreadyReversed = 1;
constexpr const char* kNoInvoice = "Няма фактура с този номер (или не е издадена на този клиент)";
// The most document types the item search reads from its setting.
constexpr std::size_t kMaxTypes = 20;

namespace ir = invoice_rows;

void Box(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// Reads a number out of a stored row or text. Blank, unreadable, infinite and NaN inputs all give
// 0, so the sums built from it stay finite.
double Number(const std::string& text) {
    const double v = core::ParseAmountDef(core::Trim(text), 0);
    return std::isfinite(v) ? v : 0;
}

// Takes one value from a lookup result, where the requested fields come back joined by NUL
// characters in the order they were asked for. An index past the end gives an empty text instead
// of failing, which covers a short or empty result.
std::string FieldOf(const std::string& joined, std::size_t i) {
    const auto parts = core::Split(joined, '\0');
    return i < parts.size() ? parts[i] : std::string();
}

std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}
// Quantities and prices are rounded by the session's masks, with three and two decimals when no
// mask is set. Amounts must pass through the same helper before they are compared or averaged.
double UpQty(double x) {
    return common::RoundUpByMask(MaskOr(common::CurrentSession().QuantityMask, "#,##0.000"), x);
}
double UpPrice(double x) {
    return common::RoundUpByMask(MaskOr(common::CurrentSession().PriceMask, "#,##0.00"), x);
}

// A stored date ("yyyy-mm-dd") as "dd.mm.yyyy"; other texts as they are.
std::string DottedDate(const std::string& text) {
    const std::string t = core::Trim(text);
    // Only a text that parses as an ISO date is rewritten: "2024-03-05" becomes "05.03.2024",
    // while a text already in dotted form is returned trimmed.
    if (const auto iso = core::FromIso(t))
        return core::FormatDateTime("dd.mm.yyyy", *iso);
    return t;
}

// The values of a stored row (CR LF or "@@" between them), counted from 0.
std::vector<std::string> RowValues(const std::string& stored) {
    // Both separators are reduced to line ends first, so one scan handles them. "a@@b" followed by
    // CR LF and "c" gives a, b, c.
    const std::string sud = core::StringReplace(stored, "@@", "\n");
    std::vector<std::string> out;
    std::string value;
    for (std::size_t i = 0; i < sud.size(); ++i) {
        const char c = sud[i];
        if (c == '\r' || c == '\n') {
            // Empty values are kept, because the row views address values by position; dropping
            // one would shift all that follow.
            out.push_back(value);
            value.clear();
            // CR LF is a single separator; without this skip the LF would add an empty value after
            // it.
            if (c == '\r' && i + 1 < sud.size() && sud[i + 1] == '\n')
                ++i;
        } else {
            value += c;
        }
    }
    // The last value has no separator after it. An empty stored text therefore gives one empty
    // value, not an empty list.
    out.push_back(value);
    return out;
}

// An empty result means the lookup failed or the name is blank; the merge methods then leave the
// Name field alone.
std::string CatalogName(const char* table, const std::string& code) {
    std::string res;
    if (!common::KartNoToName("FBDATA", table, "Text_Text", code, res, true))
        return "";
    return res;
}

// Null reads as 0, so the running totals below can add to a freshly appended row without a special
// case.
double FieldNumber(data::DataSet& ds, const char* name) {
    const data::Field& f = ds.FieldByName(name);
    return f.IsNull() ? 0 : f.AsFloat();
}

// Moves to the row of KrIzvRows with the key; false (and no move guaranteed) when none.
bool FindReferenceRow(data::DataSet& rows, const std::string& nDoc, const std::string& customer,
                      const std::string& article, double price) {
    // The stored price is rounded here and the caller passes a rounded one, which is what makes
    // the exact comparison of doubles workable. A match leaves the cursor on the row, ready for
    // Edit.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName("Ndoc").AsString() == nDoc &&
            rows.FieldByName("NCust").AsString() == customer &&
            rows.FieldByName("Stoka").AsString() == article &&
            UpPrice(FieldNumber(rows, "EdCen")) == price)
            return true;
    return false;
}

// Looks for the row with this account, code and batch, all three compared exactly. On true the
// cursor stays on that row and the caller edits it; on false the caller appends.
bool FindStockRow(data::DataSet& nal, const std::string& account, const std::string& code,
                  const std::string& batch) {
    for (nal.First(); !nal.Eof(); nal.Next())
        if (nal.FieldByName("Smetka").AsString() == account &&
            nal.FieldByName("Shiff").AsString() == code &&
            nal.FieldByName("Partida").AsString() == batch)
            return true;
    return false;
}

// A source row merged into KrIzvRows; returns the quantity not yet credited (quantity - VKol).
double MergeReferenceRow(documents::TFmCust_M& f, int tipRec, const std::string& article,
                         double qty, double price, const std::string& sud) {
    data::DataSet& rows = *f.KrIzvRows;
    const std::string customer = core::Trim(f.edID.Text());
    // Lines of the same invoice, customer and article share one row as long as their rounded
    // prices agree; another price opens a row of its own.
    if (FindReferenceRow(rows, f.KrIzv, customer, article, UpPrice(price))) {
        rows.Edit();
    } else {
        rows.Append();
        rows.FieldByName("Ndoc").SetAsString(f.KrIzv);
        rows.FieldByName("NCust").SetAsString(customer);
        // An archive number that does not read as a whole number is stored as 0.
        rows.FieldByName("SAR1").SetAsInteger(core::TryStrToInt64(f.KrIzv_Sar1).value_or(0));
        rows.FieldByName("SAR2").SetAsInteger(core::TryStrToInt64(f.KrIzv_Sar2).value_or(0));
        // Mesec receives the kind of the row, goods or service, and not the month of the invoice.
        rows.FieldByName("Mesec").SetAsInteger(tipRec);
    }
    rows.FieldByName("Stoka").SetAsString(article);
    // The old quantity is kept apart from the new total because the price average below needs
    // both.
    const double q0 = FieldNumber(rows, "Kol");
    const double kol = q0 + qty;
    rows.FieldByName("Kol").SetAsFloat(kol);
    const double edCen = FieldNumber(rows, "EdCen");
    // The first price is stored as given. Later ones are averaged by quantity: 2 at 5.00 joined by
    // 3 at 5.00 gives (10 + 15) / 5 = 5.00. When the quantities cancel out, as with 2 and -2, the
    // price stays as it was and the division by zero is avoided.
    if (edCen == 0)
        rows.FieldByName("EdCen").SetAsFloat(price);
    else if (kol != 0)
        rows.FieldByName("EdCen").SetAsFloat(
            (UpQty(q0) * UpPrice(edCen) + UpQty(qty) * UpPrice(price)) / UpQty(kol));
    // A service has no Sklad, and the field is cleared only where the table has it.
    if (tipRec == ir::kService)
        if (data::Field* sklad = rows.FindField("Sklad"))
            sklad->Clear();
    // With several source rows merged, the text of the last one read is what remains.
    rows.FieldByName("SUD").SetAsString(sud);
    const double credited = FieldNumber(rows, "VKol");
    rows.Post();
    return qty - credited;
}

// Enters one goods row twice: first into KrIzvRows as the reference, then, if some quantity is
// left to credit, into KrIzvFakt_Nal under its account, article and batch. Both tables must have
// been borrowed before the call.
void MergeGoods(documents::TFmCust_M& f, const std::vector<std::string>& v,
                const std::string& sud) {
    const ir::GoodsRow g(ir::kGoods, 0, v);
    const std::string article = core::Trim(g.Mat_Usl());
    const double qty = Number(g.Kol1Text());
    const double price = Number(g.EdCenaText());
    const double suma = Number(g.SumaText());
    const std::string account = core::Trim(g.Smetka());
    const double book = Number(g.CenaSchText());
    const double rest = MergeReferenceRow(f, ir::kGoods, article, qty, price, sud);
    // With nothing left to credit the reference row remains in KrIzvRows, but no creditable row is
    // made or changed.
    if (rest <= 0)
        return;
    std::string batch;
    const std::string separator = common::GetNastr(1, 703, 789, 1000);
    const std::string sep = separator.empty() ? "." : separator;
    // The setting decides what identifies a batch: the part of the article code after its last
    // separator, "." by default, or the unit price as text. The price is read from the current row
    // of KrIzvRows, the one MergeReferenceRow has just posted, so nothing may move that cursor in
    // between.
    if (common::ReadBoolSetting(4, 802, 880, 770))
        batch = common::TextAfterLastSeparator(article, sep);
    else
        batch = core::FloatToStr(FieldNumber(*f.KrIzvRows, "EdCen"));
    data::DataSet& nal = *f.KrIzvFakt_Nal;
    if (FindStockRow(nal, account, article, batch)) {
        nal.Edit();
    } else {
        nal.Append();
        nal.FieldByName("Smetka").SetAsString(account);
        nal.FieldByName("Shiff").SetAsString(article);
        nal.FieldByName("Cod").SetAsString(article);
        nal.FieldByName("Partida").SetAsString(batch);
        nal.FieldByName("BELR").SetAsInteger(ir::kGoods);
        // The book value per unit is set only when the row is created: a book value of 40 for 10
        // units gives 4. Later rows merged into it do not change ScEdc.
        if (qty != 0)
            nal.FieldByName("ScEdc").SetAsFloat(book / qty);
    }
    const std::string name = CatalogName("Mat", article);
    if (!name.empty())
        nal.FieldByName("Name").SetAsString(name);
    nal.FieldByName("Kol").SetAsFloat(FieldNumber(nal, "Kol") + rest);
    // Only the share of the uncredited quantity is added. For 10 units worth 50 with 6 left, Stojn
    // grows by 6 * (50 / 10) = 30. A zero quantity has no unit value, so the step is skipped.
    if (qty != 0)
        nal.FieldByName("Stojn").SetAsFloat(FieldNumber(nal, "Stojn") + rest * (suma / qty));
    nal.Post();
}

// Follows the same path as MergeGoods for a service row: the reference first, then the creditable
// row. The name comes from the Usl catalog and no unit book value is set.
void MergeService(documents::TFmCust_M& f, const std::vector<std::string>& v,
                  const std::string& sud) {
    const ir::ServiceRow s(ir::kService, 0, v);
    const std::string code = core::Trim(s.Mat_Usl());
    const double qty = Number(s.Kol1Text());
    const double price = Number(s.EdCenaText());
    const double suma = Number(s.SumaText());
    const std::string account = core::Trim(s.Smetka());
    const double rest = MergeReferenceRow(f, ir::kService, code, qty, price, sud);
    if (rest <= 0)
        return;
    data::DataSet& nal = *f.KrIzvFakt_Nal;
    if (FindStockRow(nal, account, code, code)) {
        nal.Edit();
    } else {
        const int count = nal.RecordCount();
        nal.Append();
        nal.FieldByName("Smetka").SetAsString(account);
        nal.FieldByName("Shiff").SetAsString(code);
        nal.FieldByName("Cod").SetAsString(code);
        nal.FieldByName("Partida").SetAsString(std::to_string(count + 1));
        nal.FieldByName("BELR").SetAsInteger(ir::kService);
    }
    const std::string name = CatalogName("Usl", code);
    if (!name.empty())
        nal.FieldByName("Name").SetAsString(name);
    nal.FieldByName("Kol").SetAsFloat(FieldNumber(nal, "Kol") + rest);
    nal.FieldByName("Stojn").SetAsFloat(FieldNumber(nal, "Stojn") + suma);
    nal.Post();
}

// The document types of the item search: whole numbers of the setting, at most kMaxTypes.
std::vector<std::int64_t> SearchTypes() {
    std::string text = common::GetNastr(1, 313, 3139, 1);
    // A blank setting falls back to these types. A setting that has text but no readable number
    // does not, and gives an empty list.
    if (core::Trim(text).empty())
        text = "789,788,9721,9712";
    std::vector<std::int64_t> types;
    for (const std::string& part : core::Split(text, ',')) {
        const auto n = core::TryStrToInt64(core::Trim(part));
        // Unreadable parts are passed over, so "789, x, 788" gives 789 and 788. The cap bounds the
        // number of placeholders in the search statement.
        if (n && types.size() < kMaxTypes)
            types.push_back(*n);
    }
    return types;
}

// The customer's invoices that hold the item in a goods row, with the quantity of its first
// such row in Ext.
std::unique_ptr<data::MemTable> InvoicesWithItem(const std::string& customer,
                                                 const std::string& item) {
    // Reads the candidate rows of the customer from both row tables in one statement, then checks
    // the article here, because it sits inside the packed SUD text where the statement does not
    // look.
    std::vector<std::int64_t> types = SearchTypes();
    auto list = std::make_unique<data::MemTable>();
    // PoFaktKeyUp names this table when it opens the help list, so the two names must stay equal.
    list->Name = "FaktHelp";
    for (const char* name : {"nDoc", "NCust", "OtData", "Ext", "Sar1", "Sar2", "Godina", "mesec"})
        list->AddFieldDef(name, data::FieldType::String, 60);
    // The fields exist before any early return, so the caller always gets a table it can show and
    // search, even if it is empty.
    list->CreateDataSet();
    if (types.empty())
        return list;
    common::SqlValues values = {{"c", data::Value(customer)}};
    std::string in;
    for (std::size_t i = 0; i < types.size(); ++i) {
        // Each type gets its own named placeholder; two types give ":t0, :t1", bound as t0 and t1.
        const std::string name = "t" + std::to_string(i);
        in += (i ? ", :" : ":") + name;
        values.emplace_back(name, data::Value(types[i]));
    }
    // One template serves both row tables through {T}. The placeholders appear in both halves of
    // the union, but each name is bound once.
    const std::string rowsOf = "SELECT Godina, Mesec, SAR1, SAR2, SARN, SUD FROM {T} WHERE BELR = "
                               "22 AND NED IN (" +
                               in + ")";
    // The order by SARN within an invoice decides which row counts as its first with the item, and
    // so which quantity is listed.
    const std::string sql =
        "SELECT P.NDoc AS NDoc, P.OtData AS OtData, P.Sar1 AS Sar1, P.Sar2 AS Sar2, P.Godina AS "
        "Godina, P.Mesec AS Mesec, V.SUD AS SUD FROM DBSys.F_PROD P JOIN (" +
        core::StringReplace(rowsOf, "{T}", "DbSysD.SYS_VR_D") + " UNION ALL " +
        core::StringReplace(rowsOf, "{T}", "DbSysA.SYS_VR_A") +
        ") V ON V.Godina = P.Godina AND V.Mesec = P.Mesec AND V.SAR1 = P.Sar1 AND V.SAR2 = "
        "P.Sar2 WHERE P.NCUST = :c ORDER BY P.NDoc, V.SARN";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 0, rows) || !rows)
        return list;
    // A number is remembered only after one of its rows matched. An invoice whose first rows hold
    // other articles is therefore still searched to its end, and one with two matching rows is
    // listed once.
    std::set<std::string> seen;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string nDoc = rows->FieldByName("NDoc").AsString();
        if (seen.count(nDoc))
            continue;
        const ir::GoodsRow g(ir::kGoods, 0, RowValues(rows->FieldByName("SUD").AsString()));
        if (core::Trim(g.Mat_Usl()) != item)
            continue;
        seen.insert(nDoc);
        list->Append();
        list->FieldByName("nDoc").SetAsString(nDoc);
        list->FieldByName("NCust").SetAsString(customer);
        list->FieldByName("OtData").SetAsString(DottedDate(rows->FieldByName("OtData").AsString()));
        list->FieldByName("Ext").SetAsString(g.Kol1Text());
        list->FieldByName("Sar1").SetAsString(rows->FieldByName("Sar1").AsString());
        list->FieldByName("Sar2").SetAsString(rows->FieldByName("Sar2").AsString());
        list->FieldByName("Godina").SetAsString(rows->FieldByName("Godina").AsString());
        list->FieldByName("mesec").SetAsString(rows->FieldByName("Mesec").AsString());
        list->Post();
    }
    return list;
}

// The rows that may be credited, in the work table FAkt_Nal that the service dialog's list reads.
void WriteCreditWorkTable(data::DataSet& nal) {
    auto& db = common::WorkSession().Db();
    // The table is rebuilt on each call, so rows of a previously chosen invoice cannot remain in
    // the dialog's list.
    db.ExecuteScript("DROP TABLE IF EXISTS temp.FAkt_Nal;"
                     "CREATE TABLE temp.FAkt_Nal (Smetka TEXT, Shiff TEXT, Name TEXT, Kol REAL,"
                     " Partida TEXT, Stojn REAL, ScEdc REAL);");
    auto ins = db.Prepare("INSERT INTO temp.FAkt_Nal VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The order of the bound values must follow the columns of the CREATE TABLE above, as the
    // INSERT names none. The statement is prepared once and reset before each new set of values.
    for (nal.First(); !nal.Eof(); nal.Next()) {
        ins.Reset();
        ins.Bind({data::Value(nal.FieldByName("Smetka").AsString()),
                  data::Value(nal.FieldByName("Shiff").AsString()),
                  data::Value(nal.FieldByName("Name").AsString()),
                  data::Value(FieldNumber(nal, "Kol")),
                  data::Value(nal.FieldByName("Partida").AsString()),
                  data::Value(FieldNumber(nal, "Stojn")), data::Value(FieldNumber(nal, "ScEdc"))});
        ins.Run();
    }
}

} // namespace
} // namespace invoice_credit_note

using namespace invoice_credit_note;

std::string ReversedInvoiceText(const std::string& number) {
    return "Фактура № " + core::Trim(number) +
           " е сторнирана: по нея не може да се издаде кредитно или дебитно известие!";
}

// Asks the server whether the referenced invoice is already reversed. The archive numbers held by
// the window are used when both are there; otherwise they are looked up by the number in the
// field. It only reads the window's state and changes none of it.
bool TNewOtsFAFakt::ReferencedInvoiceReversed() {
    std::string year = KrGod, sar1Text = KrIzv_Sar1, sar2Text = KrIzv_Sar2, nedText = KrNed;
    // Entering the reference field again forgets the archive numbers until it is left: the
    // register gives them for the number.
    const std::string number = core::Trim(PoFakt.Text());
    std::string res;
    if ((sar1Text.empty() || sar2Text.empty()) && !number.empty() &&
        common::KartNoToName("FBDATA", "F_PROD", "Godina,Sar1,Sar2,Ned", number, res, true)) {
        // All four values are replaced together, so a year or type held from before is not
        // combined with the archive numbers of this lookup.
        year = FieldOf(res, 0);
        sar1Text = FieldOf(res, 1);
        sar2Text = FieldOf(res, 2);
        nedText = FieldOf(res, 3);
    }
    const auto sar1 = core::TryStrToInt64(core::Trim(sar1Text));
    const auto sar2 = core::TryStrToInt64(core::Trim(sar2Text));
    // Without both archive numbers there is nothing to ask the server about; false here means "not
    // known to be reversed".
    if (!sar1 || !sar2)
        return false;
    // Rows written before the register kept the type have 0 there: the window's own type.
    int ned = core::TryStrToInt(core::Trim(nedText)).value_or(0);
    if (ned <= 0)
        ned = Tag();
    // Only this one answer counts as reversed; any other answer of the check lets the note go on.
    return documents::CheckStorno(core::TryStrToInt(core::Trim(year)).value_or(0), ned, *sar1,
                                  *sar2) == kAlreadyReversed;
}

// Prepares the reference field when it gets the focus: forgets the archive numbers, checks that
// the customer has invoices to refer to, and sets the debit or credit flag from the document kind.
// Without a customer nothing is touched.
void TNewOtsFAFakt::PoFaktEnter() {
    const std::string customer = core::Trim(edID.Text());
    if (customer.empty())
        return;
    // With these empty, PoFaktExit cannot take its shortcut for an unchanged number and loads the
    // reference anew.
    KrIzv_Sar1.clear();
    KrIzv_Sar2.clear();
    const int kind = core::TryStrToInt(core::Trim(WidDoc.Text())).value_or(0);
    std::string sql = "SELECT COUNT(*) AS Br FROM DBSys.F_PROD A WHERE A.NCUST = :c";
    common::SqlValues values = {{"c", data::Value(customer)}};
    const auto sch = core::TryStrToDate(core::Trim(SchDate.Text()));
    // For an event date before 2007 the count is narrowed by kind: 2 and 3 need an invoice of type
    // 1, 5 and 6 one of type 4. A later, missing or unreadable date counts every type.
    if (sch && sch->value < core::EncodeDate(2007, 1, 1).value) {
        if (kind == 2 || kind == 3) {
            sql += " AND A.WidDoc = :k";
            values.emplace_back("k", data::Value(std::int64_t{1}));
        } else if (kind == 5 || kind == 6) {
            sql += " AND A.WidDoc = :k";
            values.emplace_back("k", data::Value(std::int64_t{4}));
        }
    }
    std::string res;
    long long count = 0;
    // A refused statement leaves the count at 0 and is handled like a customer without invoices.
    if (common::ServerSqlFields(sql, values, "Br", res))
        count = core::TryStrToInt64(core::Trim(FieldOf(res, 0))).value_or(0);
    if (count <= 0) {
        // Hiding the field or moving the focus may fire its exit handler, which would report the
        // empty number on top of this message. The handler is taken off for these steps and put
        // back afterwards.
        auto exit = std::move(PoFakt.OnExit);
        PoFakt.OnExit = nullptr;
        PoFakt.SetVisible(false);
        PoFaktL.SetVisible(false);
        Box("Няма издадени фактури на този клиент");
        if (btnnew.Enabled() && btnnew.CanFocus())
            btnnew.SetFocus();
        PoFakt.OnExit = std::move(exit);
    }
    // Kinds 2 and 5 are debit notes, 3 and 6 credit notes. Any other kind leaves both flags as
    // they were.
    if (kind == 2 || kind == 5) {
        DebitnoIzv = true;
        KreditnoIzv = false;
    } else if (kind == 3 || kind == 6) {
        KreditnoIzv = true;
        DebitnoIzv = false;
    }
}

// Offers the customer's invoices of type 1 for choice. It only fills in the number; the reference
// itself is loaded by PoFaktExit. Leaving the list without a choice keeps the typed text.
void TNewOtsFAFakt::PoFaktDblClick() {
    const std::string customer = core::Trim(edID.Text());
    std::string extra, res;
    common::ShowHelpListEx(PoFakt.Text(), "FBDATA", "F_PROD", "nDoc", "OtData,ObSuma",
                           " (NCust=" + data::FilterLiteral(customer) +
                               ")And(WidDoc=" + data::FilterLiteral("1") + ") ",
                           "Sar1", extra, 0, 0, 0, "", 320, 350, -1, -1, true,
                           "Фактура №#80@От дата#60@Стойност#80", "L@L@L", "", "", false, "", "",
                           nullptr, res);
    if (!res.empty())
        PoFakt.SetText(res);
}

// Loads the invoice behind the typed number: register lookup, reversal check, borrowing of the two
// tables, merging of its goods and service rows, and last the work table for the service dialog.
// Each failed step ends the method before the ones that depend on it.
void TNewOtsFAFakt::PoFaktExit() {
    const std::string number = core::Trim(PoFakt.Text());
    if (number.empty()) {
        Box(kNoInvoice);
        return;
    }
    // The reference already loaded stays as it is.
    if (!KrIzv_Sar1.empty() && !KrIzv_Sar2.empty() && number == KrIzv)
        return;
    std::string res;
    if (!common::KartNoToName("FBDATA", "F_PROD", "Godina,Mesec,OtData,Sar1,Sar2,WidDoc,Ned",
                              number, res, true) ||
        res.empty()) {
        // Either answer ends the load. No returns the focus to the field for another number, Yes
        // lets the user go on without loaded rows.
        if (ui::ShowMessageDialog("Не е намерена фактура с този номер (или не е издадена на "
                                  "този клиент)!\r\nЖелаете ли да продължите въпреки това?",
                                  ui::mtConfirmation, "", {ui::mbYes, ui::mbNo}) != ui::mrYes &&
            PoFakt.CanFocus())
            PoFakt.SetFocus();
        return;
    }
    // The indexes follow the field list of the lookup above: year, month, date, the two archive
    // numbers, WidDoc, type. A change to that list must be repeated here.
    KrIzv_Sar1 = core::Trim(FieldOf(res, 3));
    KrIzv_Sar2 = core::Trim(FieldOf(res, 4));
    KrIzv = number;
    KrGod = core::Trim(FieldOf(res, 0));
    KrMes = core::Trim(FieldOf(res, 1));
    KrNed = core::Trim(FieldOf(res, 6));
    // This must come after the assignments above, since the check reads those members.
    if (ReferencedInvoiceReversed()) {
        Box(ReversedInvoiceText(number));
        // The number, archive numbers and tables are dropped, so no rows of a reversed invoice
        // stay available for crediting.
        KrIzv.clear();
        KrIzv_Sar1.clear();
        KrIzv_Sar2.clear();
        KrIzvRows.reset();
        KrIzvFakt_Nal.reset();
        PoFakt.Clear();
        if (PoFakt.CanFocus())
            PoFakt.SetFocus();
        return;
    }
    KRIzvData = DottedDate(FieldOf(res, 2));
    KrIzvRows.reset();
    KrIzvFakt_Nal.reset();
    if (!common::BorrowServerTable(KrIzvRows, "Struct_KrIzv", true, 0) || !KrIzvRows ||
        !common::BorrowServerTable(KrIzvFakt_Nal, "NewSNal", true, 0) || !KrIzvFakt_Nal) {
        // Both tables are dropped if either could not be borrowed; the merge methods dereference
        // both without a check.
        KrIzvRows.reset();
        KrIzvFakt_Nal.reset();
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    const auto sar1 = core::TryStrToInt64(KrIzv_Sar1);
    const auto sar2 = core::TryStrToInt64(KrIzv_Sar2);
    std::unique_ptr<data::MemTable> records;
    // The conditions are ordered so that the archive numbers are dereferenced only when both were
    // readable. If the extraction yields no records, the loop is skipped and the tables stay
    // empty.
    if (sar1 && sar2 &&
        data::ExtractDocumentRecords(
            &documents::PostedDocumentExtractor(), core::TryStrToInt(KrGod).value_or(0),
            core::TryStrToInt(KrMes).value_or(0), Tag(), *sar1, *sar2, true, &records, "",
            KRIzvData, common::CurrentSession().CurrentUserNo, {}) >= 1 &&
        records) {
        for (records->First(); !records->Eof(); records->Next()) {
            const auto tipRec = records->FieldByName("TipRec").AsLargeInt();
            // Rows of other kinds cannot be credited and are passed over.
            if (tipRec != ir::kGoods && tipRec != ir::kService)
                continue;
            const std::string sud = records->FieldByName("SUD").AsString();
            const auto values = RowValues(sud);
            if (tipRec == ir::kGoods)
                MergeGoods(*this, values, sud);
            else
                MergeService(*this, values, sud);
        }
    }
    // Runs even when no row was merged, which empties the work table of the invoice chosen before.
    WriteCreditWorkTable(*KrIzvFakt_Nal);
    if (common::ReadBoolSetting(1, 703, 789, 904) && btnnew.CanFocus())
        btnnew.SetFocus();
}

// F10 opens the plain invoice list. F9 asks for an item and lists the invoices holding it; F8
// takes the item last chosen and looks for the number already typed among its invoices.
void TNewOtsFAFakt::PoFaktKeyUp(int& key) {
    if (key == ui::VK_F10) {
        PoFaktDblClick();
        key = 0;
        return;
    }
    if (key != ui::VK_F9 && key != ui::VK_F8)
        return;
    const bool pick = key == ui::VK_F9;
    // The key is marked as handled before any dialog opens, so every return below leaves it
    // consumed.
    key = 0;
    const std::string customer = core::Trim(edID.Text());
    if (pick) {
        std::string text, id;
        catalogs::ShowSearchFilter("", text, id);
        // The item is kept in the window, which is what lets a later F8 repeat the search without
        // asking.
        SelLS = core::Trim(id);
        SelCap = text;
        // No item chosen falls back to the plain list of F10.
        if (SelLS.empty()) {
            PoFaktDblClick();
            return;
        }
    }
    if (SelLS.empty())
        return;
    auto list = InvoicesWithItem(customer, SelLS);
    if (pick) {
        std::string extra, res;
        common::ShowHelpListEx(PoFakt.Text(), "LocalCDS", "FaktHelp", "nDoc", "OtData,Ext", "",
                               "Sar1", extra, 0, 0, 0, SelCap, 320, 350, -1, -1, true,
                               "Фактура №@От дата@Количество", "", "", "", false, "", "",
                               list.get(), res);
        if (res.empty())
            return;
        PoFakt.SetText(res);
        // Besides confirming the choice, this moves the list to the chosen row, from which the
        // archive numbers and the date are read.
        if (!list->Locate("nDoc;NCust", {data::Value(res), data::Value(customer)}))
            return;
        KrIzv_Sar1 = extra.empty() ? list->FieldByName("Sar1").AsString() : extra;
        KrIzv_Sar2 = list->FieldByName("Sar2").AsString();
        KrIzv = res;
        KRIzvData = list->FieldByName("OtData").AsString();
        return;
    }
    const std::string number = core::Trim(PoFakt.Text());
    // A number that is not among the item's invoices leaves the reference unchanged and shows no
    // message.
    if (!list->Locate("nDoc;NCust", {data::Value(number), data::Value(customer)}))
        return;
    KrIzv_Sar1 = list->FieldByName("Sar1").AsString();
    KrIzv_Sar2 = list->FieldByName("Sar2").AsString();
    KrIzv = list->FieldByName("nDoc").AsString();
}

} // namespace sales
