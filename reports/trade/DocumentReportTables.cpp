// The document report tables: the documents of a period, then their heads and lines read from
// both arrays' stored rows in one bound read per array.
#include "reports/trade/DocumentReportTables.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/DataSetHelpers.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/FieldDefs.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "sales/posting/InvoiceRowViews.h"

namespace trade {

namespace document_report_tables {

namespace pr = purchases::invoice_rows;
namespace sr = sales::invoice_rows;

using DocKey = std::tuple<int, int, int, std::int64_t, std::int64_t>;

// Lists the posted documents of a period in FVD, then unpacks their stored rows into heads (FGRep)
// and lines (FTRep). CollectDocumentsOfKinds has to run first, because BuildDocumentReportTables
// takes its documents, kinds and months from FVD alone. The build reads each array once, ordered
// by document and row number, and hands the rows to one Builder, which remembers whether the
// current head passed the filters and lends its date, number and counterparty to the lines after
// it. DocumentRowPassesFilters decides for heads and lines alike. CatalogRowsOfCodes stands apart
// and only looks up catalog rows by code.
constexpr int kPurchaseHead = 10;
constexpr int kSalesHead = 20;

// Parses a comma-separated list of whole numbers: "10, 20" gives {10, 20}. Order and duplicates
// are kept, and one bad part rejects the whole list.
std::vector<int> Kinds(const std::string& types) {
    std::vector<int> out;
    for (const std::string& part : core::Split(types, ',')) {
        const std::string t = core::Trim(part);
        const std::optional<double> n = core::TryStrToFloat(t);
        // The number is compared with its own whole part, so 10 passes and a fraction such as one
        // and a half is refused.
        if (t.empty() || !n || *n != static_cast<int>(*n))
            throw core::Error("Невалиден вид документ: " + t);
        out.push_back(static_cast<int>(*n));
    }
    // KindsIn would build "IN ()" from an empty list, so a list without kinds stops here.
    if (out.empty())
        throw core::Error("Не са посочени видове документи");
    return out;
}

// " IN (:k0, :k1 ...)" with the kinds bound into values.
std::string KindsIn(const std::vector<int>& kinds, common::SqlValues& values) {
    std::string in;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Names start again at k0 on each call, so a set of values can take the kinds only once;
        // its other names (d1, d2, p1, p2) must not clash with them.
        const std::string name = "k" + std::to_string(i);
        in += (i ? ", :" : ":") + name;
        values.push_back({name, kinds[i]});
    }
    return " IN (" + in + ")";
}

// Runs a bound read and turns both a failed call and a missing result into an exception, so
// callers use the returned table without a null check.
std::unique_ptr<data::MemTable> Read(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Грешка при четене на документите от сървъра!");
    return rows;
}

// Rows written into a work table of the user's Temp by one prepared insert of the named columns,
// each value converted and stored as the table's own post would store it.
class WorkTableInsert {
public:
    // Column names, types and markers are gathered in one loop, so position i means the same
    // column in all of them. The table is needed only here, for its name and field types; later
    // inserts go through the prepared statement.
    WorkTableInsert(data::Table& table, const std::vector<std::string>& columns) {
        std::string names, marks;
        for (const std::string& c : columns) {
            names_.push_back(c);
            types_.push_back(table.FieldByName(c).DataType());
            names += (names.empty() ? "" : ", ") + data::QuoteIdentifier(c);
            marks += marks.empty() ? "?" : ", ?";
        }
        insert_.emplace(common::WorkSession().Db().Prepare(
            "INSERT INTO temp." + data::QuoteIdentifier(table.TableName()) + " (" + names +
            ") VALUES (" + marks + ")"));
    }

    // One value per column; a null leaves the column empty.
    void Insert(const std::vector<data::Value>& values) {
        // Parameters count from 1 while the vectors count from 0. The values must be in the order
        // of the constructor's columns and at least as many, as the length is not checked.
        for (std::size_t i = 0; i < types_.size(); ++i)
            insert_->Bind(static_cast<int>(i) + 1, Stored(i, values[i]));
        // Reset readies the statement for the next row's values.
        insert_->Run();
        insert_->Reset();
    }

    // The value as the column stores it; core::ConversionError naming the column when it does
    // not convert.
    data::Value Stored(std::size_t column, const data::Value& v) const {
        // The conversion error is thrown again with the column's name added, since the converter
        // sees only a type and a value.
        try {
            return data::ToStoredValue(data::ConvertToFieldType(types_[column], v), types_[column]);
        } catch (const core::ConversionError& e) {
            throw core::ConversionError(std::string(e.what()) + " (поле '" + names_[column] + "')");
        }
    }

private:
    std::vector<std::string> names_;
    std::vector<data::FieldType> types_;
    std::optional<data::Statement> insert_;
};

// The rows read copied into the work table, by the columns both have.
void CopyRows(data::MemTable& rows, data::Table& target) {
    // Fields are matched by name once, before the loop. The kept pointers then give the values of
    // whichever row the cursor stands on.
    std::vector<std::string> columns;
    std::vector<data::Field*> sources;
    for (int i = 0; i < rows.FieldCount(); ++i)
        if (target.FindField(rows.Fields(i).FieldName())) {
            columns.push_back(rows.Fields(i).FieldName());
            sources.push_back(&rows.Fields(i));
        }
    // With no common column the insert would have an empty column list, so nothing is prepared or
    // copied.
    if (columns.empty())
        return;
    WorkTableInsert insert(target, columns);
    std::vector<data::Value> values(columns.size());
    for (rows.First(); !rows.Eof(); rows.Next()) {
        for (std::size_t i = 0; i < sources.size(); ++i)
            values[i] = sources[i]->AsValue();
        insert.Insert(values);
    }
}

// The document named in a conversion error.
struct Where {
    std::string Number;
    std::string Text(const std::string& what) const {
        return "Документ " + Number + ": невалидна стойност " + what;
    }
};

// An empty value is null; one that is no number stops the build.
data::Value NumberValue(const char* field, const std::string& text, const Where& w) {
    // Blank text gives null, "12" gives 12, and "abc" throws an error that names the field, the
    // text and the document.
    const std::string v = core::Trim(text);
    if (v.empty())
        return {};
    const std::optional<double> n = core::TryStrToFloat(v);
    if (!n)
        throw core::Error(w.Text(std::string(field) + " \"" + v + "\""));
    return *n;
}

// The columns of FGRep in their order; the first five are a head's key.
enum HeadColumn : std::size_t {
    // These values index both kHeadNames and the head's values, so a new column goes at the same
    // place in the enum and in the names, and before kHeadColumns, which is the count.
    kGodina,
    kMesec,
    kData,
    kNDoc,
    kNIzp,
    kDataDoc,
    kKWidDoc,
    kWidSdelka,
    kIzp,
    kSity,
    kAddr,
    kBanka,
    kDanN,
    kBULSTAT,
    kStojn,
    kDDS,
    kObSum,
    kText,
    kNachPl,
    kKVidVal,
    kVKurs,
    kHeadColumns
};
// kNIzp is 4, so the key takes columns 0 to 4 and the updatable ones start at 5, with kDataDoc.
constexpr std::size_t kHeadKey = kNIzp + 1;
const std::vector<std::string> kHeadNames{
    "Godina",    "Mesec", "Data",  "NDoc", "NIzp",   "DataDoc", "KWidDoc",
    "WidSdelka", "Izp",   "Sity",  "Addr", "Banka",  "DanN",    "BULSTAT",
    "Stojn",     "DDS",   "ObSum", "Text", "NachPl", "KVidVal", "VKurs"};

// A head's values by column; a null one is not set.
using HeadValues = std::vector<data::Value>;

// Null is skipped rather than stored, so the column stays unset and PostHead's update keeps what
// the row already holds.
void SetNumber(HeadValues& head, HeadColumn c, const std::string& text, const Where& w) {
    data::Value n = NumberValue(kHeadNames[c].c_str(), text, w);
    if (!n.IsNull())
        head[c] = std::move(n);
}

// Blank text leaves the column unset; text that is no date stops the build with the document's
// number.
void SetDate(HeadValues& head, HeadColumn c, const std::string& text, const Where& w) {
    const std::string v = core::Trim(text);
    if (v.empty())
        return;
    const std::optional<core::DateTime> d = core::TryStrToDate(v);
    if (!d)
        throw core::Error(w.Text(kHeadNames[c] + " \"" + v + "\""));
    head[c] = *d;
}

// More lenient than SetNumber: text that is no number just leaves the column unset. A fraction is
// cut off, so 3.7 is kept as 3.
void SetInteger(HeadValues& head, HeadColumn c, const std::string& text) {
    const std::optional<double> n = core::TryStrToFloat(core::Trim(text));
    if (n)
        head[c] = static_cast<std::int64_t>(*n);
}

// Sets the column even for empty text, unlike the number and date setters, which leave it unset.
void SetText(HeadValues& head, HeadColumn c, const std::string& text) {
    head[c] = text;
}

// The acquisition codes' payment kinds, read once.
std::map<std::string, std::string> PaymentKindsOfCodes() {
    // Maps each Id to its NachPl. Should an Id come twice, the later row wins.
    std::map<std::string, std::string> out;
    auto rows = Read("SELECT Id, NachPl FROM DBKart.NachPr", {});
    for (rows->First(); !rows->Eof(); rows->Next())
        out[rows->FieldByName("Id").AsString()] = rows->FieldByName("NachPl").AsString();
    return out;
}

// The builder of one run: the current head's counterparty and number, and the FGRep row last
// written, whose date, number and counterparty the lines take.
class Builder {
public:
    // Heads and lines are written by prepared statements into the work session's FGRep and
    // FTRep.
    Builder(const DocumentReportFilters& f, data::Table& heads)
        : f_(f), insertHead_(heads, kHeadNames),
          updateHead_(common::WorkSession().Db().Prepare(HeadUpdate())),
          insertLine_(common::WorkSession().Db().Prepare(
              "INSERT INTO temp.\"FTRep\" (Godina, Mesec, Data, NDoc, NIzp, NRed, Vid, NMat,"
              " NSklad, Kol, Stojn, EdCena, DDS, RazprSt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
              " ?, ?, ?, ?)")),
          head_(kHeadColumns) {}

    // Sends one stored row to the decoder of its kind. Heads are always looked at, because they
    // decide whether the lines that follow count; lines are dropped when they are not wanted or
    // their head failed. A row of a kind not named here is ignored.
    void Row(int year, int month, std::int64_t kind, std::int64_t no, const std::string& sud) {
        if (kind == kPurchaseHead)
            PurchaseHead(year, month, pr::HeaderRow::FromSud(kind, no, sud));
        else if (kind == kSalesHead)
            SalesHead(year, month, sr::HeaderRow::FromSud(kind, no, sud));
        else if (!f_.WithLines || !headPassed_)
            return;
        else if (kind == pr::kGoods) {
            // The decoders differ but Line takes the same arguments from each, so every branch
            // maps its own accessors to ordinal, article, warehouse, quantity, value, price, VAT
            // and the RazprSt amount.
            const auto r = pr::GoodsRow::FromSud(kind, no, sud);
            Line(year, month, kind, r.Nomer(), r.Mat_Usl(), r.Skld(), r.Kol1Text(), r.SumaText(),
                 r.EdCenaText(), r.DDSText(), r.CenaSchText());
        } else if (kind == pr::kService) {
            // Services pass an empty warehouse, so a warehouse filter leaves them out. The last
            // argument is the uncarried amount here, while a sales service passes its own value.
            const auto r = pr::ServiceRow::FromSud(kind, no, sud);
            Line(year, month, kind, r.Nomer(), r.Mat_Usl(), "", r.Kol1Text(), r.SumaText(),
                 r.EdCenaText(), r.DDSText(), r.UncarriedText());
        } else if (kind == sr::kGoods || kind == sr::kGoodsFromProtocol ||
                   kind == sr::kGoodsExcise) {
            const auto r = sr::GoodsRow::FromSud(kind, no, sud);
            Line(year, month, kind, r.Ordinal(), r.Mat_Usl(), r.Skld(), r.Kol1Text(), r.SumaText(),
                 r.EdCenaText(), r.DDSText(), r.CenaSchText());
        } else if (kind == sr::kConsignment) {
            const auto r = sr::ConsignmentRow::FromSud(kind, no, sud);
            Line(year, month, kind, r.Ordinal(), r.Mat_Usl(), r.Skld(), r.Kol1Text(), r.SumaText(),
                 r.EdCenaText(), r.DDSText(), r.CenaSchText());
        } else if (kind == sr::kService) {
            const auto r = sr::ServiceRow::FromSud(kind, no, sud);
            Line(year, month, kind, r.Ordinal(), r.Mat_Usl(), "", r.Kol1Text(), r.SumaText(),
                 r.EdCenaText(), r.DDSText(), r.SumaText());
        }
    }

    // A new document: its lines follow its own head only.
    void NextDocument() { headPassed_ = false; }

private:
    // "UPDATE ... SET DataDoc = COALESCE(?, DataDoc), ... WHERE rowid = ?": a head's values set
    // over those of the row of its key, the key kept.
    static std::string HeadUpdate() {
        std::string sets;
        // The loop starts after the key columns, which gives 16 parameters, DataDoc to VKurs, and
        // then the rowid as the 17th. PostHead binds in this same order.
        for (std::size_t c = kHeadKey; c < kHeadColumns; ++c) {
            const std::string name = data::QuoteIdentifier(kHeadNames[c]);
            sets += (sets.empty() ? "" : ", ") + name + " = COALESCE(?, " + name + ")";
        }
        return "UPDATE temp.\"FGRep\" SET " + sets + " WHERE rowid = ?";
    }

    // Tests the head and remembers its number and counterparty, which PostHead uses in its keys
    // and Line writes into each line. It therefore comes first in both head methods. The "**"
    // article marks the row as a head, so the article and warehouse filters are not applied.
    bool HeadPasses(const std::string& counterparty, const std::string& number) {
        headPassed_ = DocumentRowPassesFilters(f_, counterparty, number, "**", "");
        counterparty_ = counterparty;
        number_ = number;
        return headPassed_;
    }

    // Starts the head's values: its key, the rest not set.
    void StartHead(int year, int month, const std::string& date, const std::string& number,
                   const std::string& counterparty, const Where& w) {
        // A blank date is allowed and leaves Data null; other text that does not parse stops the
        // build.
        const std::optional<core::DateTime> d = core::TryStrToDate(core::Trim(date));
        if (!core::Trim(date).empty() && !d)
            throw core::Error(w.Text("Data \"" + date + "\""));
        // The vector is reused from head to head, so it is cleared first; otherwise a column this
        // document leaves unset would carry the previous document's value.
        std::fill(head_.begin(), head_.end(), data::Value());
        head_[kGodina] = year;
        head_[kMesec] = month;
        if (d)
            head_[kData] = *d;
        head_[kNDoc] = number;
        head_[kNIzp] = counterparty;
        date_ = d;
        // The lines' date in its stored form, made once per head.
        lineDate_ = d ? data::ToStoredValue(*d, data::FieldType::Unknown) : data::Value();
    }

    // Appends the head's row, or sets its values over the row of the same key written before
    // (the first row of its year, month, number and counterparty).
    void PostHead() {
        // The full key includes the accounting date, with 0.0 standing for no date, so two undated
        // heads of the same number and counterparty in one month count as the same.
        const auto key = std::make_tuple(head_[kGodina].AsInteger(), head_[kMesec].AsInteger(),
                                         date_ ? date_->value : 0.0, number_, counterparty_);
        // The short key leaves the date out and leads to the rowid. Both containers are filled
        // together below, when a row is inserted.
        const auto shortKey =
            std::make_tuple(std::get<0>(key), std::get<1>(key), number_, counterparty_);
        const auto row = rowOfKey_.find(shortKey);
        // A head whose key was already written updates a row instead of adding one. For example,
        // number 15 of one counterparty, met twice in the same month with the same date, gives one
        // FGRep row.
        if (written_.count(key) && row != rowOfKey_.end()) {
            // Stored converts the values exactly as the insert does, so an updated row holds the
            // same formats as an inserted one. Unset values go in as null, which COALESCE turns
            // into the old value.
            for (std::size_t c = kHeadKey; c < kHeadColumns; ++c)
                updateHead_.Bind(static_cast<int>(c - kHeadKey) + 1,
                                 insertHead_.Stored(c, head_[c]));
            // The rowid takes position 21 - 5 + 1 = 17, right after the 16 column values.
            updateHead_.Bind(static_cast<int>(kHeadColumns - kHeadKey) + 1, row->second);
            updateHead_.Run();
            updateHead_.Reset();
            return;
        }
        written_.insert(key);
        insertHead_.Insert(head_);
        // The rowid has to be read directly after the head's insert, because the line inserts use
        // the same connection. emplace keeps the first rowid when the short key is already there.
        rowOfKey_.emplace(shortKey, common::WorkSession().Db().LastInsertRowId());
    }

    // The supplier is the counterparty here. A head that fails the filters returns before its
    // dates and amounts are parsed, so a bad value in it cannot stop the build.
    void PurchaseHead(int year, int month, const pr::HeaderRow& h) {
        if (!HeadPasses(h.NDost(), h.NDoc()))
            return;
        const Where w{h.NDoc()};
        StartHead(year, month, h.SchDate(), h.NDoc(), h.NDost(), w);
        SetDate(head_, kDataDoc, h.DocDate(), w);
        SetInteger(head_, kKWidDoc, h.VidDoc());
        SetInteger(head_, kWidSdelka, h.VidSdelka());
        SetText(head_, kIzp, h.DostName());
        SetText(head_, kSity, h.DostCity());
        SetText(head_, kAddr, h.DostAddr());
        SetText(head_, kBanka, h.DostBank());
        SetText(head_, kDanN, h.DostVatNo());
        SetText(head_, kBULSTAT, h.DostBulstat());
        SetNumber(head_, kStojn, h.SumText(), w);
        SetNumber(head_, kDDS, h.DDSText(), w);
        SetNumber(head_, kObSum, h.SumDDSText(), w);
        SetText(head_, kText, h.Description());
        // The code table is read on the first purchase head that passes the filters and kept for
        // the run; a run with no such head never reads it.
        if (!codes_)
            codes_ = PaymentKindsOfCodes();
        // An unknown code leaves NachPl unset.
        const auto code = codes_->find(h.KodPrid());
        if (code != codes_->end())
            SetText(head_, kNachPl, code->second);
        PostHead();
    }

    // The same steps as for a purchase with the customer as counterparty, but the payment kind
    // comes from the head itself, and currency and rate are filled too.
    void SalesHead(int year, int month, const sr::HeaderRow& h) {
        if (!HeadPasses(h.CustId(), h.ENDoc()))
            return;
        const Where w{h.ENDoc()};
        StartHead(year, month, h.SchDate(), h.ENDoc(), h.CustId(), w);
        SetDate(head_, kDataDoc, h.DocDate(), w);
        SetInteger(head_, kKWidDoc, h.WidDoc());
        SetInteger(head_, kWidSdelka, h.Sdel());
        SetText(head_, kIzp, h.CustName());
        SetText(head_, kSity, h.CustCity());
        SetText(head_, kAddr, h.CustAddr());
        SetText(head_, kBanka, h.CustBank());
        SetText(head_, kDanN, h.CustVatNo());
        SetText(head_, kBULSTAT, h.CustBulstat());
        SetNumber(head_, kStojn, h.SumText(), w);
        SetNumber(head_, kDDS, h.DDSText(), w);
        SetNumber(head_, kObSum, h.SumDDSText(), w);
        SetText(head_, kText, h.Description());
        SetText(head_, kNachPl, h.NachPl());
        SetText(head_, kKVidVal, h.Valuta());
        SetNumber(head_, kVKurs, h.RateText(), w);
        PostHead();
    }

    // Writes one FTRep row. The date, number and counterparty come from the last head, so this
    // relies on Row having checked headPassed_.
    void Line(int year, int month, std::int64_t kind, const std::string& ordinal,
              const std::string& article, const std::string& warehouse, const std::string& qty,
              const std::string& value, const std::string& price, const std::string& vat,
              const std::string& spread) {
        // The head already passed on counterparty and number; what can still fail here is the
        // line's article or warehouse.
        if (!DocumentRowPassesFilters(f_, counterparty_, number_, article, warehouse))
            return;
        const Where w{number_};
        // The order must match the column list of the insert prepared in the constructor, 14
        // values for 14 markers.
        const data::Value values[] = {year,
                                      month,
                                      lineDate_,
                                      number_,
                                      counterparty_,
                                      ordinal,
                                      kind,
                                      article,
                                      warehouse,
                                      NumberValue("Kol", qty, w),
                                      NumberValue("Stojn", value, w),
                                      NumberValue("EdCena", price, w),
                                      NumberValue("DDS", vat, w),
                                      NumberValue("RazprSt", spread, w)};
        // These values are bound directly, without WorkTableInsert's conversion, which is why the
        // date was brought to its stored form beforehand.
        for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
            insertLine_.Bind(i + 1, values[i]);
        insertLine_.Run();
        insertLine_.Reset();
    }

    // Held by reference, so the filters must outlive the builder.
    const DocumentReportFilters& f_;
    WorkTableInsert insertHead_;
    data::Statement updateHead_;
    data::Statement insertLine_;
    HeadValues head_;
    // True only between a head that passed and the next head or document.
    bool headPassed_ = false;
    std::string counterparty_, number_;
    std::optional<core::DateTime> date_;
    data::Value lineDate_;
    std::set<std::tuple<int, int, double, std::string, std::string>> written_;
    std::map<std::tuple<int, int, std::string, std::string>, std::int64_t> rowOfKey_;
    std::optional<std::map<std::string, std::string>> codes_;
};

} // namespace document_report_tables

// Note the argument order: the end date comes before the start date. FVD is created anew and gets
// the documents of both arrays; the result is the number of rows read from them.
int CollectDocumentsOfKinds(const std::string& DocumentTypes, core::DateTime To,
                            core::DateTime From) {
    namespace drt = document_report_tables;
    const std::vector<int> kinds = drt::Kinds(DocumentTypes);
    std::unique_ptr<data::Table> fvd;
    common::CreateTempTable(fvd, "FVD", "Struct_vd", false);
    if (!fvd)
        throw core::Error("Неуспешно създаване на работните таблици");
    int count = 0;
    for (const char* table : {"DbSysA.SYS_VD_A", "DbSysD.SYS_VD_D"}) {
        common::SqlValues values{{"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(To)}};
        const std::string in = drt::KindsIn(kinds, values);
        // Both dates are included, and a null BelStorno counts as 0. Only columns that FVD also
        // has are copied from the full rows.
        auto rows = drt::Read(std::string("SELECT * FROM ") + table + " WHERE NED" + in +
                                  " AND DataSch BETWEEN :d1 AND :d2 AND COALESCE(BelStorno, 0) = 0"
                                  " ORDER BY Godina, Mesec, NED, SAR1, SAR2",
                              values);
        count += rows->RecordCount();
        data::Transaction tx(common::WorkSession().Db());
        drt::CopyRows(*rows, *fvd);
        tx.Commit();
    }
    // The table is only closed here; BuildDocumentReportTables opens it again by name.
    common::CloseAndFreeDataSet(fvd);
    return count;
}

// An empty filter lets everything through, and a set one needs an exact match. Counterparty and
// number are tested for heads and lines, article and warehouse for lines only, so a head can pass
// even when none of its lines do.
bool DocumentRowPassesFilters(const DocumentReportFilters& Filters, const std::string& Counterparty,
                              const std::string& DocumentNumber, const std::string& Article,
                              const std::string& Warehouse) {
    if (!Filters.Counterparty.empty() && Counterparty != Filters.Counterparty)
        return false;
    if (!Filters.DocumentNumber.empty() && DocumentNumber != Filters.DocumentNumber)
        return false;
    // This test must come before the warehouse one, since heads pass an empty warehouse and any
    // warehouse filter would reject them.
    if (Article == "**")
        return true;
    if (!Filters.Warehouse.empty() && Warehouse != Filters.Warehouse)
        return false;
    return Filters.Article.empty() || Article == Filters.Article;
}

// Needs FVD to be filled already. It makes FGRep and FTRep first, so they exist, without rows,
// even when no document is listed.
void BuildDocumentReportTables(const DocumentReportFilters& Filters) {
    namespace drt = document_report_tables;
    std::unique_ptr<data::Table> fvd, heads, lines;
    common::OpenTable(fvd, "TEMP", "FVD", false);
    common::CreateTempTable(heads, "FGRep", "SFGRep", false);
    common::CreateTempTable(lines, "FTRep", "SFTRep", false);
    if (!fvd || !heads || !lines)
        throw core::Error("Неуспешно създаване на работните таблици");
    // The listed documents and the span of their months and kinds, for one read per array.
    std::set<drt::DocKey> listed;
    std::set<int> kinds;
    int first = 0, last = 0;
    data::Field& listedYear = fvd->FieldByName("Godina");
    data::Field& listedMonth = fvd->FieldByName("Mesec");
    data::Field& listedKind = fvd->FieldByName("NED");
    data::Field& listedSar1 = fvd->FieldByName("SAR1");
    data::Field& listedSar2 = fvd->FieldByName("SAR2");
    for (fvd->First(); !fvd->Eof(); fvd->Next()) {
        const int year = listedYear.AsInteger();
        const int month = listedMonth.AsInteger();
        const int ned = listedKind.AsInteger();
        listed.insert({year, month, ned, listedSar1.AsLargeInt(), listedSar2.AsLargeInt()});
        kinds.insert(ned);
        // Year and month become one sortable number: November 2023 is 202311 and February 2024 is
        // 202402, so a span across the new year still compares correctly.
        const int period = year * 100 + month;
        // 0 means that no period has been seen yet; without that test the minimum would stay 0.
        first = first == 0 ? period : std::min(first, period);
        last = std::max(last, period);
    }
    common::CloseAndFreeDataSet(fvd);
    // Only the creation of FTRep was needed; its rows are written by the builder's own statement.
    common::CloseAndFreeDataSet(lines);
    if (listed.empty())
        return;
    // One builder serves both arrays, so its keys and the payment kinds read last through the
    // whole run.
    drt::Builder build(Filters, *heads);
    // The work tables' rows written in one transaction.
    data::Transaction tx(common::WorkSession().Db());
    for (const char* table : {"DbSysA.SYS_VR_A", "DbSysD.SYS_VR_D"}) {
        common::SqlValues values{{"p1", first}, {"p2", last}};
        const std::string in = drt::KindsIn({kinds.begin(), kinds.end()}, values);
        // The order matters: it keeps a document's rows together and sorts them by SARN, and lines
        // are taken only after their head has been met.
        auto rows = drt::Read(std::string("SELECT Godina, Mesec, NED, SAR1, SAR2, BelR, SARN, SUD"
                                          " FROM ") +
                                  table + " WHERE NED" + in +
                                  " AND Godina * 100 + Mesec BETWEEN :p1 AND :p2"
                                  " ORDER BY Godina, Mesec, NED, SAR1, SAR2, SARN",
                              values);
        data::Field& year = rows->FieldByName("Godina");
        data::Field& month = rows->FieldByName("Mesec");
        data::Field& ned = rows->FieldByName("NED");
        data::Field& sar1 = rows->FieldByName("SAR1");
        data::Field& sar2 = rows->FieldByName("SAR2");
        data::Field& kind = rows->FieldByName("BelR");
        data::Field& no = rows->FieldByName("SARN");
        data::Field& sud = rows->FieldByName("SUD");
        std::optional<drt::DocKey> current;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const drt::DocKey key{year.AsInteger(), month.AsInteger(), ned.AsInteger(),
                                  sar1.AsLargeInt(), sar2.AsLargeInt()};
            // The read covers whole months and all listed kinds, so it also returns documents that
            // are not in FVD, such as those of the same month outside the chosen dates. They are
            // dropped here.
            if (!listed.count(key))
                continue;
            // On a new document the head flag is cleared, so lines without a head of their own are
            // not added to the previous document. current starts empty for each array, so its
            // first listed row clears the flag too.
            if (!current || *current != key) {
                current = key;
                build.NextDocument();
            }
            build.Row(std::get<0>(key), std::get<1>(key), kind.AsLargeInt(), no.AsLargeInt(),
                      sud.AsString());
        }
    }
    tx.Commit();
}

// Select must end with the column to be matched, as " IN (...)" is appended to it, and its first
// field must be the code, which becomes the key. Codes without a row are missing from the result,
// and an empty set makes no read.
std::map<std::string, std::vector<std::string>>
CatalogRowsOfCodes(const std::string& Select, const std::set<std::string>& Codes) {
    constexpr std::size_t kCodesPerRead = 500;
    std::map<std::string, std::vector<std::string>> out;
    const std::vector<std::string> all(Codes.begin(), Codes.end());
    // Codes are read in groups of up to 500: 1200 codes take three reads, of 500, 500 and 200.
    for (std::size_t at = 0; at < all.size(); at += kCodesPerRead) {
        common::SqlValues values;
        std::string in;
        for (std::size_t i = at; i < all.size() && i < at + kCodesPerRead; ++i) {
            // Subtracting at restarts the names at c0 in each group, matching the fresh values.
            const std::string name = "c" + std::to_string(i - at);
            in += (in.empty() ? ":" : ", :") + name;
            values.push_back({name, all[i]});
        }
        auto rows = document_report_tables::Read(Select + " IN (" + in + ")", values);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // Values are appended, so several rows with the same code end up one after another in
            // a single vector.
            std::vector<std::string>& row = out[rows->Fields(0).AsString()];
            for (int i = 1; i < rows->FieldCount(); ++i)
                row.push_back(rows->Fields(i).AsString());
        }
    }
    return out;
}

} // namespace trade
