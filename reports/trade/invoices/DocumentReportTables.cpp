// The document report tables: the documents of a period, then their heads and lines from both
// arrays' stored rows, one bound read per array read ahead while the rows before are written.
#include "reports/trade/invoices/DocumentReportTables.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/DataSetHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerReadParts.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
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

constexpr int kPurchaseHead = 10;
constexpr int kSalesHead = 20;

std::vector<int> Kinds(const std::string& types) {
    std::vector<int> out;
    for (const std::string& part : core::Split(types, ',')) {
        const std::string t = core::Trim(part);
        const std::optional<double> n = core::TryStrToFloat(t);
        if (t.empty() || !n || *n != static_cast<int>(*n))
            throw core::Error("Невалиден вид документ: " + t);
        out.push_back(static_cast<int>(*n));
    }
    if (out.empty())
        throw core::Error("Не са посочени видове документи");
    return out;
}

// " IN (:k0, :k1 ...)" with the kinds bound into values.
std::string KindsIn(const std::vector<int>& kinds, common::SqlValues& values) {
    std::string in;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string name = "k" + std::to_string(i);
        in += (i ? ", :" : ":") + name;
        values.push_back({name, kinds[i]});
    }
    return " IN (" + in + ")";
}

std::unique_ptr<data::MemTable> Read(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Грешка при четене на документите от сървъра!");
    return rows;
}

// The value as a column of the type stores it; core::ConversionError naming the column when it
// does not convert.
data::Value StoredValue(const std::string& column, data::FieldType type, const data::Value& v) {
    try {
        return data::ToStoredValue(data::ConvertToFieldType(type, v), type);
    } catch (const core::ConversionError& e) {
        throw core::ConversionError(std::string(e.what()) + " (поле '" + column + "')");
    }
}

// "INSERT INTO temp.table (columns) VALUES (?, ...), ...": rows rows of the columns.
std::string InsertSql(const std::string& table, const std::vector<std::string>& columns,
                      std::size_t rows) {
    std::string names, marks;
    for (const std::string& c : columns) {
        names += (names.empty() ? "" : ", ") + data::QuoteIdentifier(c);
        marks += marks.empty() ? "?" : ", ?";
    }
    std::string sql =
        "INSERT INTO temp." + data::QuoteIdentifier(table) + " (" + names + ") VALUES ";
    for (std::size_t r = 0; r < rows; ++r)
        sql += (r ? ", (" : "(") + marks + ")";
    return sql;
}

// Rows written into a work table of the user's Temp by one prepared insert of the named columns,
// each value converted and stored as the table's own post would store it.
class WorkTableInsert {
public:
    WorkTableInsert(data::Table& table, const std::vector<std::string>& columns)
        : names_(columns),
          insert_(common::WorkSession().Db().Prepare(InsertSql(table.TableName(), columns, 1))) {
        for (const std::string& c : columns)
            types_.push_back(table.FieldByName(c).DataType());
    }

    // One value per column; a null leaves the column empty.
    void Insert(const std::vector<data::Value>& values) {
        for (std::size_t i = 0; i < types_.size(); ++i)
            insert_.Bind(static_cast<int>(i) + 1, Stored(i, values[i]));
        insert_.Run();
        insert_.Reset();
    }

    // The value as the column stores it.
    data::Value Stored(std::size_t column, const data::Value& v) const {
        return StoredValue(names_[column], types_[column], v);
    }

private:
    std::vector<std::string> names_;
    std::vector<data::FieldType> types_;
    data::Statement insert_;
};

// Rows written into a work table of the user's Temp by one prepared insert of many rows at a
// time (the rest one by one at the end); the values bound as they are.
class BatchedInsert {
public:
    BatchedInsert(const std::string& table, const std::vector<std::string>& columns)
        : columns_(columns.size()), held_(columns.size() * kRows),
          many_(common::WorkSession().Db().Prepare(InsertSql(table, columns, kRows))),
          one_(common::WorkSession().Db().Prepare(InsertSql(table, columns, 1))) {}

    // One value per column, taken.
    void Add(data::Value* values) {
        std::move(values, values + columns_, held_.begin() + static_cast<long>(rows_ * columns_));
        if (++rows_ < kRows)
            return;
        for (std::size_t i = 0; i < held_.size(); ++i)
            many_.Bind(static_cast<int>(i) + 1, held_[i]);
        many_.Run();
        many_.Reset();
        rows_ = 0;
    }

    // Writes the rows still held.
    void Finish() {
        for (std::size_t r = 0; r < rows_; ++r) {
            for (std::size_t c = 0; c < columns_; ++c)
                one_.Bind(static_cast<int>(c) + 1, held_[r * columns_ + c]);
            one_.Run();
            one_.Reset();
        }
        rows_ = 0;
    }

private:
    static constexpr std::size_t kRows = 32;

    std::size_t columns_;
    std::size_t rows_ = 0;
    std::vector<data::Value> held_;
    data::Statement many_;
    data::Statement one_;
};

// The rows of a part in the columns a work table has, each value as the table stores it, row
// after row.
struct StoredRows {
    std::vector<std::string> Columns;
    std::vector<data::Value> Values;
};

// The work table's columns by name and type.
using TableColumns = std::vector<std::pair<std::string, data::FieldType>>;

TableColumns ColumnsOf(data::Table& table) {
    TableColumns out;
    for (int i = 0; i < table.FieldCount(); ++i)
        out.emplace_back(table.Fields(i).FieldName(), table.Fields(i).DataType());
    return out;
}

StoredRows StoredRowsOf(const data::DataSetColumns& part, const TableColumns& target) {
    StoredRows out;
    std::vector<std::pair<std::size_t, const std::pair<std::string, data::FieldType>*>> take;
    for (std::size_t i = 0; i < part.Fields.size(); ++i)
        for (const auto& column : target)
            if (core::SameText(column.first, part.Fields[i].Name)) {
                take.emplace_back(i, &column);
                out.Columns.push_back(column.first);
                break;
            }
    if (take.empty())
        return out;
    out.Values.reserve(part.Rows.Size() * take.size());
    for (std::size_t row = 0; row < part.Rows.Size(); ++row)
        for (const auto& [at, column] : take)
            out.Values.push_back(
                StoredValue(column->first, column->second, part.Rows.Get(row, at)));
    return out;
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
constexpr std::size_t kHeadKey = kNIzp + 1;
const std::vector<std::string> kHeadNames{
    "Godina",    "Mesec", "Data",  "NDoc", "NIzp",   "DataDoc", "KWidDoc",
    "WidSdelka", "Izp",   "Sity",  "Addr", "Banka",  "DanN",    "BULSTAT",
    "Stojn",     "DDS",   "ObSum", "Text", "NachPl", "KVidVal", "VKurs"};

// A head's values by column; a null one is not set.
using HeadValues = std::vector<data::Value>;

void SetNumber(HeadValues& head, HeadColumn c, const std::string& text, const Where& w) {
    data::Value n = NumberValue(kHeadNames[c].c_str(), text, w);
    if (!n.IsNull())
        head[c] = std::move(n);
}

void SetDate(HeadValues& head, HeadColumn c, const std::string& text, const Where& w) {
    const std::string v = core::Trim(text);
    if (v.empty())
        return;
    const std::optional<core::DateTime> d = core::TryStrToDate(v);
    if (!d)
        throw core::Error(w.Text(kHeadNames[c] + " \"" + v + "\""));
    head[c] = *d;
}

void SetInteger(HeadValues& head, HeadColumn c, const std::string& text) {
    const std::optional<double> n = core::TryStrToFloat(core::Trim(text));
    if (n)
        head[c] = static_cast<std::int64_t>(*n);
}

void SetText(HeadValues& head, HeadColumn c, const std::string& text) {
    head[c] = text;
}

// The acquisition codes' payment kinds, read once.
std::map<std::string, std::string> PaymentKindsOfCodes() {
    std::map<std::string, std::string> out;
    auto rows = Read("SELECT Id, NachPl FROM DBKart.NachPr", {});
    for (rows->First(); !rows->Eof(); rows->Next())
        out[rows->FieldByName("Id").AsString()] = rows->FieldByName("NachPl").AsString();
    return out;
}

// The heads and lines of a part of the stored rows, made ready to be written: each head's
// values by column, and the lines' values one after the other, one per name of kLineNames.
struct ReadyRows {
    std::vector<HeadValues> Heads;
    std::vector<data::Value> Lines;
};

const std::vector<std::string> kLineNames{"Godina", "Mesec",  "Data", "NDoc",   "NIzp",
                                          "NRed",   "Vid",    "NMat", "NSklad", "Kol",
                                          "Stojn",  "EdCena", "DDS",  "RazprSt"};

// The rows of the listed documents made into heads and lines, part by part: the current head's
// counterparty and number, whose date, number and counterparty the lines take, and whether it
// passed the filters. Reads nothing but the rows given.
class Parser {
public:
    Parser(const DocumentReportFilters& f, const std::vector<DocKey>& listed)
        : f_(f), listed_(listed), codes_(PaymentKindsOfCodes()), head_(kHeadColumns) {}

    // The rows of a part read by the statement of the arrays' rows.
    ReadyRows Part(const data::DataSetColumns& part) {
        // The columns in the order the statement names them.
        enum Column { kYear, kMonth, kNed, kSar1, kSar2, kKind, kNo, kSud, kColumns };
        if (part.Fields.size() != kColumns)
            throw core::Error("Грешка при четене на документите от сървъра!");
        const data::RowStore& rows = part.Rows;
        const auto integer = [&](std::size_t row, Column c) {
            return rows.Get(row, static_cast<std::size_t>(c)).AsLargeInt();
        };
        ReadyRows out;
        out_ = &out;
        std::string_view sud;
        for (std::size_t row = 0; row < rows.Size(); ++row) {
            const DocKey key{
                static_cast<int>(integer(row, kYear)), static_cast<int>(integer(row, kMonth)),
                static_cast<int>(integer(row, kNed)), integer(row, kSar1), integer(row, kSar2)};
            if (!std::binary_search(listed_.begin(), listed_.end(), key))
                continue;
            // A new document: its lines follow its own head only.
            if (!current_ || *current_ != key) {
                current_ = key;
                headPassed_ = false;
            }
            if (!rows.TextView(row, kSud, sud))
                sud = {};
            Row(std::get<0>(key), std::get<1>(key), integer(row, kKind), integer(row, kNo), sud);
        }
        out_ = nullptr;
        return out;
    }

private:
    void Row(int year, int month, std::int64_t kind, std::int64_t no, std::string_view sud) {
        if (kind == kPurchaseHead)
            PurchaseHead(year, month, pr::HeaderRow::FromSud(kind, no, sud));
        else if (kind == kSalesHead)
            SalesHead(year, month, sr::HeaderRow::FromSud(kind, no, sud));
        else if (!f_.WithLines || !headPassed_)
            return;
        else if (kind == pr::kGoods) {
            const auto r = pr::GoodsRow::FromSud(kind, no, sud);
            Line(year, month, kind, r.Nomer(), r.Mat_Usl(), r.Skld(), r.Kol1Text(), r.SumaText(),
                 r.EdCenaText(), r.DDSText(), r.CenaSchText());
        } else if (kind == pr::kService) {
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

    bool HeadPasses(const std::string& counterparty, const std::string& number) {
        headPassed_ = DocumentRowPassesFilters(f_, counterparty, number, "**", "");
        counterparty_ = counterparty;
        number_ = number;
        return headPassed_;
    }

    // Starts the head's values: its key, the rest not set.
    void StartHead(int year, int month, const std::string& date, const std::string& number,
                   const std::string& counterparty, const Where& w) {
        const std::optional<core::DateTime> d = core::TryStrToDate(core::Trim(date));
        if (!core::Trim(date).empty() && !d)
            throw core::Error(w.Text("Data \"" + date + "\""));
        std::fill(head_.begin(), head_.end(), data::Value());
        head_[kGodina] = year;
        head_[kMesec] = month;
        if (d)
            head_[kData] = *d;
        head_[kNDoc] = number;
        head_[kNIzp] = counterparty;
        // The lines' date in its stored form, made once per head.
        lineDate_ = d ? data::ToStoredValue(*d, data::FieldType::Unknown) : data::Value();
    }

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
        const auto code = codes_.find(h.KodPrid());
        if (code != codes_.end())
            SetText(head_, kNachPl, code->second);
        out_->Heads.push_back(head_);
    }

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
        out_->Heads.push_back(head_);
    }

    void Line(int year, int month, std::int64_t kind, const std::string& ordinal,
              const std::string& article, const std::string& warehouse, const std::string& qty,
              const std::string& value, const std::string& price, const std::string& vat,
              const std::string& spread) {
        if (!DocumentRowPassesFilters(f_, counterparty_, number_, article, warehouse))
            return;
        const Where w{number_};
        // In the order of kLineNames.
        std::vector<data::Value>& l = out_->Lines;
        l.emplace_back(year);
        l.emplace_back(month);
        l.push_back(lineDate_);
        l.emplace_back(number_);
        l.emplace_back(counterparty_);
        l.emplace_back(ordinal);
        l.emplace_back(kind);
        l.emplace_back(article);
        l.emplace_back(warehouse);
        l.push_back(NumberValue("Kol", qty, w));
        l.push_back(NumberValue("Stojn", value, w));
        l.push_back(NumberValue("EdCena", price, w));
        l.push_back(NumberValue("DDS", vat, w));
        l.push_back(NumberValue("RazprSt", spread, w));
    }

    const DocumentReportFilters& f_;
    const std::vector<DocKey>& listed_; // in key order
    // The acquisition codes' payment kinds, read before the rows.
    const std::map<std::string, std::string> codes_;
    std::optional<DocKey> current_;
    HeadValues head_;
    bool headPassed_ = false;
    std::string counterparty_, number_;
    data::Value lineDate_;
    ReadyRows* out_ = nullptr;
};

// The heads and lines written into the work session's FGRep and FTRep.
class Writer {
public:
    explicit Writer(data::Table& heads)
        : insertHead_(heads, kHeadNames),
          updateHead_(common::WorkSession().Db().Prepare(HeadUpdate())),
          insertLine_("FTRep", kLineNames) {}

    void Write(ReadyRows& rows) {
        for (HeadValues& head : rows.Heads)
            PostHead(head);
        for (std::size_t at = 0; at < rows.Lines.size(); at += kLineNames.size())
            insertLine_.Add(&rows.Lines[at]);
    }

    // Writes the lines still held.
    void Finish() { insertLine_.Finish(); }

private:
    // "UPDATE ... SET DataDoc = COALESCE(?, DataDoc), ... WHERE rowid = ?": a head's values set
    // over those of the row of its key, the key kept.
    static std::string HeadUpdate() {
        std::string sets;
        for (std::size_t c = kHeadKey; c < kHeadColumns; ++c) {
            const std::string name = data::QuoteIdentifier(kHeadNames[c]);
            sets += (sets.empty() ? "" : ", ") + name + " = COALESCE(?, " + name + ")";
        }
        return "UPDATE temp.\"FGRep\" SET " + sets + " WHERE rowid = ?";
    }

    // Appends the head's row, or sets its values over the row of the same key written before
    // (the first row of its year, month, number and counterparty).
    void PostHead(const HeadValues& head) {
        const std::string& number = head[kNDoc].AsString();
        const std::string& counterparty = head[kNIzp].AsString();
        const double date = head[kData].IsNull() ? 0.0 : head[kData].AsDateTime().value;
        const auto shortKey = std::make_tuple(head[kGodina].AsInteger(), head[kMesec].AsInteger(),
                                              number, counterparty);
        const auto row = rowOfKey_.find(shortKey);
        if (row != rowOfKey_.end() && row->second.Wrote(date)) {
            for (std::size_t c = kHeadKey; c < kHeadColumns; ++c)
                updateHead_.Bind(static_cast<int>(c - kHeadKey) + 1,
                                 insertHead_.Stored(c, head[c]));
            updateHead_.Bind(static_cast<int>(kHeadColumns - kHeadKey) + 1, row->second.Row);
            updateHead_.Run();
            updateHead_.Reset();
            return;
        }
        insertHead_.Insert(head);
        if (row == rowOfKey_.end())
            rowOfKey_.emplace(shortKey,
                              Posted{common::WorkSession().Db().LastInsertRowId(), date, {}});
        else
            row->second.MoreDates.push_back(date);
    }

    WorkTableInsert insertHead_;
    data::Statement updateHead_;
    BatchedInsert insertLine_;
    // The heads of a year, month, number and counterparty written: the first one's row and the
    // dates written.
    struct Posted {
        std::int64_t Row = 0;
        double Date = 0;
        std::vector<double> MoreDates;
        bool Wrote(double date) const {
            return date == Date ||
                   std::find(MoreDates.begin(), MoreDates.end(), date) != MoreDates.end();
        }
    };
    std::map<std::tuple<int, int, std::string, std::string>, Posted> rowOfKey_;
};

} // namespace document_report_tables

int CollectDocumentsOfKinds(const std::string& DocumentTypes, core::DateTime To,
                            core::DateTime From) {
    namespace drt = document_report_tables;
    const std::vector<int> kinds = drt::Kinds(DocumentTypes);
    std::unique_ptr<data::Table> fvd;
    common::CreateTempTable(fvd, "FVD", "Struct_vd", false);
    if (!fvd)
        throw core::Error("Неуспешно създаване на работните таблици");
    const drt::TableColumns columns = drt::ColumnsOf(*fvd);
    std::vector<common::ServerRead> reads;
    for (const char* table : {"DbSysA.SYS_VD_A", "DbSysD.SYS_VD_D"}) {
        common::SqlValues values{{"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(To)}};
        const std::string in = drt::KindsIn(kinds, values);
        reads.push_back({std::string("SELECT * FROM ") + table + " WHERE NED" + in +
                             " AND DataSch BETWEEN :d1 AND :d2 AND COALESCE(BelStorno, 0) = 0"
                             " ORDER BY Godina, Mesec, NED, SAR1, SAR2",
                         std::move(values)});
    }
    // Read ahead and converted on worker threads, written here in one transaction.
    int count = 0;
    std::optional<drt::BatchedInsert> insert;
    data::Transaction tx(common::WorkSession().Db());
    try {
        common::ServerSqlAhead<drt::StoredRows>(
            reads,
            [&](const data::DataSetColumns& part) {
                count += static_cast<int>(part.Rows.Size());
                return drt::StoredRowsOf(part, columns);
            },
            [&](drt::StoredRows& rows) {
                if (rows.Columns.empty())
                    return;
                if (!insert)
                    insert.emplace("FVD", rows.Columns);
                for (std::size_t at = 0; at < rows.Values.size(); at += rows.Columns.size())
                    insert->Add(&rows.Values[at]);
            });
    } catch (const common::ServerReadError&) {
        throw core::Error("Грешка при четене на документите от сървъра!");
    }
    if (insert)
        insert->Finish();
    tx.Commit();
    common::CloseAndFreeDataSet(fvd);
    return count;
}

bool DocumentRowPassesFilters(const DocumentReportFilters& Filters, const std::string& Counterparty,
                              const std::string& DocumentNumber, const std::string& Article,
                              const std::string& Warehouse) {
    if (!Filters.Counterparty.empty() && Counterparty != Filters.Counterparty)
        return false;
    if (!Filters.DocumentNumber.empty() && DocumentNumber != Filters.DocumentNumber)
        return false;
    if (Article == "**")
        return true;
    if (!Filters.Warehouse.empty() && Warehouse != Filters.Warehouse)
        return false;
    return Filters.Article.empty() || Article == Filters.Article;
}

void BuildDocumentReportTables(const DocumentReportFilters& Filters) {
    namespace drt = document_report_tables;
    // The listed documents and the span of their months and kinds, for one read per array.
    std::vector<drt::DocKey> listed;
    std::set<int> kinds;
    int first = 0, last = 0;
    try {
        auto st = common::WorkSession().Db().Prepare(
            "SELECT Godina, Mesec, NED, SAR1, SAR2 FROM temp.\"FVD\"");
        while (st.Step()) {
            const int year = static_cast<int>(st.ColumnInt(0));
            const int month = static_cast<int>(st.ColumnInt(1));
            const int ned = static_cast<int>(st.ColumnInt(2));
            listed.emplace_back(year, month, ned, st.ColumnInt(3), st.ColumnInt(4));
            kinds.insert(ned);
            const int period = year * 100 + month;
            first = first == 0 ? period : std::min(first, period);
            last = std::max(last, period);
        }
    } catch (const data::DatabaseError&) {
        throw core::Error("Неуспешно създаване на работните таблици");
    }
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    std::unique_ptr<data::Table> heads, lines;
    common::CreateTempTable(heads, "FGRep", "SFGRep", false);
    common::CreateTempTable(lines, "FTRep", "SFTRep", false);
    if (!heads || !lines)
        throw core::Error("Неуспешно създаване на работните таблици");
    common::CloseAndFreeDataSet(lines);
    if (listed.empty())
        return;
    // Both arrays read ahead on a worker thread and made into heads and lines on another, while
    // the rows before are written here in one transaction.
    std::vector<common::ServerRead> reads;
    for (const char* table : {"DbSysA.SYS_VR_A", "DbSysD.SYS_VR_D"}) {
        common::SqlValues values{{"p1", first}, {"p2", last}};
        const std::string in = drt::KindsIn({kinds.begin(), kinds.end()}, values);
        reads.push_back({std::string("SELECT Godina, Mesec, NED, SAR1, SAR2, BelR, SARN, SUD"
                                     " FROM ") +
                             table + " WHERE NED" + in +
                             " AND Godina * 100 + Mesec BETWEEN :p1 AND :p2"
                             " ORDER BY Godina, Mesec, NED, SAR1, SAR2, SARN",
                         std::move(values)});
    }
    drt::Parser parse(Filters, listed);
    drt::Writer write(*heads);
    data::Transaction tx(common::WorkSession().Db());
    try {
        common::ServerSqlAhead<drt::ReadyRows>(
            reads, [&](const data::DataSetColumns& part) { return parse.Part(part); },
            [&](drt::ReadyRows& rows) { write.Write(rows); });
    } catch (const common::ServerReadError&) {
        throw core::Error("Грешка при четене на документите от сървъра!");
    }
    write.Finish();
    tx.Commit();
}

std::map<std::string, std::vector<std::string>>
CatalogRowsOfCodes(const std::string& Select, const std::set<std::string>& Codes) {
    constexpr std::size_t kCodesPerRead = 500;
    std::map<std::string, std::vector<std::string>> out;
    const std::vector<std::string> all(Codes.begin(), Codes.end());
    for (std::size_t at = 0; at < all.size(); at += kCodesPerRead) {
        common::SqlValues values;
        std::string in;
        for (std::size_t i = at; i < all.size() && i < at + kCodesPerRead; ++i) {
            const std::string name = "c" + std::to_string(i - at);
            in += (in.empty() ? ":" : ", :") + name;
            values.push_back({name, all[i]});
        }
        auto rows = document_report_tables::Read(Select + " IN (" + in + ")", values);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            std::vector<std::string>& row = out[rows->Fields(0).AsString()];
            for (int i = 1; i < rows->FieldCount(); ++i)
                row.push_back(rows->Fields(i).AsString());
        }
    }
    return out;
}

} // namespace trade
