// The document report tables: the documents of a period, then their heads and lines read from
// both arrays' stored rows in one bound read per array.
#include "reports/trade/DocumentReportTables.h"

#include <algorithm>
#include <cstdint>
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

void CopyRows(data::MemTable& rows, data::Table& target) {
    for (rows.First(); !rows.Eof(); rows.Next()) {
        target.Append();
        for (int i = 0; i < rows.FieldCount(); ++i)
            if (data::Field* f = target.FindField(rows.Fields(i).FieldName()))
                f->SetValue(rows.Fields(i).AsValue());
        target.Post();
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
    const std::string v = core::Trim(text);
    if (v.empty())
        return {};
    const std::optional<double> n = core::TryStrToFloat(v);
    if (!n)
        throw core::Error(w.Text(std::string(field) + " \"" + v + "\""));
    return *n;
}

void SetNumber(data::Table& t, const char* field, const std::string& text, const Where& w) {
    const data::Value n = NumberValue(field, text, w);
    if (!n.IsNull())
        t.FieldByName(field).SetValue(n);
}

void SetDate(data::Table& t, const char* field, const std::string& text, const Where& w) {
    const std::string v = core::Trim(text);
    if (v.empty())
        return;
    const std::optional<core::DateTime> d = core::TryStrToDate(v);
    if (!d)
        throw core::Error(w.Text(std::string(field) + " \"" + v + "\""));
    t.FieldByName(field).SetAsDateTime(*d);
}

void SetInteger(data::Table& t, const char* field, const std::string& text) {
    const std::optional<double> n = core::TryStrToFloat(core::Trim(text));
    if (n)
        t.FieldByName(field).SetAsInteger(static_cast<std::int64_t>(*n));
}

void SetText(data::Table& t, const char* field, const std::string& text) {
    t.FieldByName(field).SetAsString(text);
}

// The acquisition codes' payment kinds, read once.
std::map<std::string, std::string> PaymentKindsOfCodes() {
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
    // Lines are appended by one prepared insert into the work session's FTRep.
    Builder(const DocumentReportFilters& f, data::Table& heads)
        : f_(f), heads_(heads),
          insertLine_(common::WorkSession().Db().Prepare(
              "INSERT INTO temp.\"FTRep\" (Godina, Mesec, Data, NDoc, NIzp, NRed, Vid, NMat,"
              " NSklad, Kol, Stojn, EdCena, DDS, RazprSt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
              " ?, ?, ?, ?)")) {}

    void Row(int year, int month, std::int64_t kind, std::int64_t no, const std::string& sud) {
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

    // A new document: its lines follow its own head only.
    void NextDocument() { headPassed_ = false; }

private:
    bool HeadPasses(const std::string& counterparty, const std::string& number) {
        headPassed_ = DocumentRowPassesFilters(f_, counterparty, number, "**", "");
        counterparty_ = counterparty;
        number_ = number;
        return headPassed_;
    }

    // Appends the head's row, or edits the one of the same key written before.
    void StartHead(int year, int month, const std::string& date, const std::string& number,
                   const std::string& counterparty, const Where& w) {
        const std::optional<core::DateTime> d = core::TryStrToDate(core::Trim(date));
        if (!core::Trim(date).empty() && !d)
            throw core::Error(w.Text("Data \"" + date + "\""));
        const auto key = std::make_tuple(year, month, d ? d->value : 0.0, number, counterparty);
        if (written_.count(key) &&
            heads_.Locate("Godina;Mesec;NDoc;NIzp", {year, month, number, counterparty}, {})) {
            heads_.Edit();
        } else {
            written_.insert(key);
            heads_.Append();
            heads_.FieldByName("Godina").SetAsInteger(year);
            heads_.FieldByName("Mesec").SetAsInteger(month);
            if (d)
                heads_.FieldByName("Data").SetAsDateTime(*d);
            SetText(heads_, "NDoc", number);
            SetText(heads_, "NIzp", counterparty);
        }
        date_ = d;
    }

    void PurchaseHead(int year, int month, const pr::HeaderRow& h) {
        if (!HeadPasses(h.NDost(), h.NDoc()))
            return;
        const Where w{h.NDoc()};
        StartHead(year, month, h.SchDate(), h.NDoc(), h.NDost(), w);
        SetDate(heads_, "DataDoc", h.DocDate(), w);
        SetInteger(heads_, "KWidDoc", h.VidDoc());
        SetInteger(heads_, "WidSdelka", h.VidSdelka());
        SetText(heads_, "Izp", h.DostName());
        SetText(heads_, "Sity", h.DostCity());
        SetText(heads_, "Addr", h.DostAddr());
        SetText(heads_, "Banka", h.DostBank());
        SetText(heads_, "DanN", h.DostVatNo());
        SetText(heads_, "BULSTAT", h.DostBulstat());
        SetNumber(heads_, "Stojn", h.SumText(), w);
        SetNumber(heads_, "DDS", h.DDSText(), w);
        SetNumber(heads_, "ObSum", h.SumDDSText(), w);
        SetText(heads_, "Text", h.Description());
        if (!codes_)
            codes_ = PaymentKindsOfCodes();
        const auto code = codes_->find(h.KodPrid());
        if (code != codes_->end())
            SetText(heads_, "NachPl", code->second);
        heads_.Post();
    }

    void SalesHead(int year, int month, const sr::HeaderRow& h) {
        if (!HeadPasses(h.CustId(), h.ENDoc()))
            return;
        const Where w{h.ENDoc()};
        StartHead(year, month, h.SchDate(), h.ENDoc(), h.CustId(), w);
        SetDate(heads_, "DataDoc", h.DocDate(), w);
        SetInteger(heads_, "KWidDoc", h.WidDoc());
        SetInteger(heads_, "WidSdelka", h.Sdel());
        SetText(heads_, "Izp", h.CustName());
        SetText(heads_, "Sity", h.CustCity());
        SetText(heads_, "Addr", h.CustAddr());
        SetText(heads_, "Banka", h.CustBank());
        SetText(heads_, "DanN", h.CustVatNo());
        SetText(heads_, "BULSTAT", h.CustBulstat());
        SetNumber(heads_, "Stojn", h.SumText(), w);
        SetNumber(heads_, "DDS", h.DDSText(), w);
        SetNumber(heads_, "ObSum", h.SumDDSText(), w);
        SetText(heads_, "Text", h.Description());
        SetText(heads_, "NachPl", h.NachPl());
        SetText(heads_, "KVidVal", h.Valuta());
        SetNumber(heads_, "VKurs", h.RateText(), w);
        heads_.Post();
    }

    void Line(int year, int month, std::int64_t kind, const std::string& ordinal,
              const std::string& article, const std::string& warehouse, const std::string& qty,
              const std::string& value, const std::string& price, const std::string& vat,
              const std::string& spread) {
        if (!DocumentRowPassesFilters(f_, counterparty_, number_, article, warehouse))
            return;
        const Where w{number_};
        insertLine_.Bind({year, month, date_ ? data::Value(*date_) : data::Value(), number_,
                          counterparty_, ordinal, kind, article, warehouse,
                          NumberValue("Kol", qty, w), NumberValue("Stojn", value, w),
                          NumberValue("EdCena", price, w), NumberValue("DDS", vat, w),
                          NumberValue("RazprSt", spread, w)});
        insertLine_.Run();
        insertLine_.Reset();
    }

    const DocumentReportFilters& f_;
    data::Table& heads_;
    data::Statement insertLine_;
    bool headPassed_ = false;
    std::string counterparty_, number_;
    std::optional<core::DateTime> date_;
    std::set<std::tuple<int, int, double, std::string, std::string>> written_;
    std::optional<std::map<std::string, std::string>> codes_;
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
    int count = 0;
    for (const char* table : {"DbSysA.SYS_VD_A", "DbSysD.SYS_VD_D"}) {
        common::SqlValues values{{"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(To)}};
        const std::string in = drt::KindsIn(kinds, values);
        auto rows = drt::Read(std::string("SELECT * FROM ") + table + " WHERE NED" + in +
                                  " AND DataSch BETWEEN :d1 AND :d2 AND COALESCE(BelStorno, 0) = 0"
                                  " ORDER BY Godina, Mesec, NED, SAR1, SAR2",
                              values);
        count += rows->RecordCount();
        data::Transaction tx(common::WorkSession().Db());
        drt::CopyRows(*rows, *fvd);
        tx.Commit();
    }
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
    for (fvd->First(); !fvd->Eof(); fvd->Next()) {
        const int year = fvd->FieldByName("Godina").AsInteger();
        const int month = fvd->FieldByName("Mesec").AsInteger();
        const int ned = fvd->FieldByName("NED").AsInteger();
        listed.insert({year, month, ned, fvd->FieldByName("SAR1").AsLargeInt(),
                       fvd->FieldByName("SAR2").AsLargeInt()});
        kinds.insert(ned);
        const int period = year * 100 + month;
        first = first == 0 ? period : std::min(first, period);
        last = std::max(last, period);
    }
    common::CloseAndFreeDataSet(fvd);
    common::CloseAndFreeDataSet(lines);
    if (listed.empty())
        return;
    drt::Builder build(Filters, *heads);
    // The work tables' rows written in one transaction.
    data::Transaction tx(common::WorkSession().Db());
    for (const char* table : {"DbSysA.SYS_VR_A", "DbSysD.SYS_VR_D"}) {
        common::SqlValues values{{"p1", first}, {"p2", last}};
        const std::string in = drt::KindsIn({kinds.begin(), kinds.end()}, values);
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
            if (!listed.count(key))
                continue;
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
