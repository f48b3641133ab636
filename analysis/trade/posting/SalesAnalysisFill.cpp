// The analysis table's build: the documents of the period from both arrays, the payments of each
// document, the catalogues' names, and one loop over the documents' rows through their kinds.
#include "analysis/trade/posting/SalesAnalysisFill.h"

#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "analysis/trade/posting/AnalysisRowKinds.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "catalogs/posting/AnalyticCodeNames.h"
#include "ledger/posting/DebtTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowStore.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"

namespace analysis {

namespace {

using data::Value;
using Row = std::vector<Value>;

constexpr std::size_t kMaxDocTypes = 40;
constexpr const char* kLeftOut = "Този документ няма да бъде включен в справката!";

// One catalogue read by key: the named columns of the key's row, kept for the build. A table or
// column the firm lacks reads as "not found".
class CatalogLookup {
public:
    CatalogLookup(data::Database& db, std::string table, std::vector<std::string> keys,
                  std::vector<std::vector<std::string>> columns)
        : db_(db), table_(std::move(table)), keys_(std::move(keys)), columns_(std::move(columns)) {}

    // The columns' values (one per asked column, "" where the table lacks it); nullptr when
    // the key has no row.
    const std::vector<std::string>* Find(const std::vector<std::string>& key) {
        std::string k;
        for (const std::string& part : key)
            k += part + '\x1f';
        auto it = cache_.find(k);
        if (it != cache_.end())
            return it->second ? &*it->second : nullptr;
        auto& slot = cache_[k];
        if (!Prepare())
            return nullptr;
        st_->Reset();
        st_->ClearBindings();
        for (std::size_t i = 0; i < key.size(); ++i)
            st_->Bind(static_cast<int>(i + 1), Value(key[i]));
        if (st_->Step()) {
            std::vector<std::string> values;
            for (int c : index_)
                values.push_back(c < 0 || st_->ColumnIsNull(c) ? std::string()
                                                               : core::Trim(st_->ColumnText(c)));
            slot = std::move(values);
        }
        st_->Reset();
        return slot ? &*slot : nullptr;
    }
    const std::vector<std::string>* Find(const std::string& key) {
        return Find(std::vector<std::string>{key});
    }

private:
    bool Prepare() {
        if (st_ || broken_)
            return st_.has_value();
        std::string sql = "SELECT * FROM " + table_ + " WHERE ";
        for (std::size_t i = 0; i < keys_.size(); ++i)
            sql += (i ? " AND " : "") + keys_[i] + " = ?";
        try {
            st_.emplace(db_.Prepare(sql));
        } catch (const std::exception&) {
            broken_ = true;
            return false;
        }
        for (const auto& names : columns_) {
            int found = -1;
            for (int c = 0; c < st_->ColumnCount() && found < 0; ++c)
                for (const std::string& n : names)
                    if (core::SameText(st_->ColumnName(c), n))
                        found = c;
            index_.push_back(found);
        }
        return true;
    }

    data::Database& db_;
    std::string table_;
    std::vector<std::string> keys_;
    std::vector<std::vector<std::string>> columns_;
    std::optional<data::Statement> st_;
    bool broken_ = false;
    std::vector<int> index_;
    std::unordered_map<std::string, std::optional<std::vector<std::string>>> cache_;
};

std::string FirmSetting(data::Database& db, int vr, int sr, int no, int vn) {
    const Value v = db.QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? "
                                  "AND Nomer = ? AND VidNastr = ?",
                                  {vr, sr, no, vn});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

bool FirmFlag(data::Database& db, int vr, int sr, int no, int vn) {
    const std::string v = FirmSetting(db, vr, sr, no, vn);
    return core::SameText(v, "True") || v == "1" || v == "-1";
}

std::set<std::string> CodeSet(const std::string& list) {
    std::set<std::string> out;
    for (const std::string& part : core::Split(list, ','))
        if (std::string t = core::Trim(part); !t.empty())
            out.insert(std::move(t));
    return out;
}

std::string WithoutBatch(const std::string& code) {
    const std::size_t dot = code.rfind('.');
    return dot == std::string::npos ? code : code.substr(0, dot);
}

// Rounded up to the cent, a hair of binary error let through.
double RoundUpToCents(double x) {
    return std::ceil(x * 100 - 1e-6) / 100;
}

std::string OrZero(const std::string& s) {
    return s.empty() ? std::string("0") : s;
}

// A document of the period as its head row lists it.
struct ListedDocument {
    bool Archive = false;
    std::int64_t Godina = 0, Mesec = 0, Ned = 0, Sar1 = 0, Sar2 = 0;
    std::string NDoc;
    int KWidDoc = 0;
    std::int64_t BelStorno = 0, Spot = 0;
    Value DataW, TimeW;
};

std::vector<ListedDocument> ListDocuments(data::Database& db, const AnalysisFillRequest& r) {
    std::vector<ListedDocument> out;
    std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>>
        archived;
    for (const bool archive : {true, false}) {
        const std::string table = archive ? "DbSysA.SYS_VD_A" : "DbSysD.SYS_VD_D";
        std::string sql = "SELECT Godina, Mesec, NED, SAR1, SAR2, NDoc, BelStorno, DataW, TimeW, "
                          "SPOT, KWidDoc FROM " +
                          table + " WHERE DataSch BETWEEN ? AND ?";
        std::vector<Value> params{core::ToIsoDate(r.From), core::ToIsoDate(r.To)};
        if (!r.DocTypes.empty()) {
            sql += " AND NED IN (";
            for (std::size_t i = 0; i < r.DocTypes.size(); ++i) {
                sql += i ? ", ?" : "?";
                params.emplace_back(r.DocTypes[i]);
            }
            sql += ")";
        }
        sql += " ORDER BY NED, SAR1, SAR2";
        data::Statement st = db.Prepare(sql);
        st.Bind(params);
        while (st.Step()) {
            ListedDocument d;
            d.Archive = archive;
            d.Godina = st.ColumnInt(0);
            d.Mesec = st.ColumnInt(1);
            d.Ned = st.ColumnInt(2);
            d.Sar1 = st.ColumnInt(3);
            d.Sar2 = st.ColumnInt(4);
            const auto key = std::make_tuple(d.Godina, d.Mesec, d.Ned, d.Sar1, d.Sar2);
            // The daily copy of an archived document is the same document.
            if (archive)
                archived.insert(key);
            else if (archived.count(key))
                continue;
            d.NDoc = core::Trim(st.ColumnText(5));
            d.BelStorno = st.ColumnInt(6);
            d.DataW = st.ColumnValue(7, data::FieldType::Date);
            d.TimeW = st.ColumnIsNull(8) ? Value() : Value(st.ColumnText(8));
            d.Spot = st.ColumnInt(9);
            d.KWidDoc = static_cast<int>(st.ColumnInt(10));
            out.push_back(std::move(d));
        }
    }
    return out;
}

// What was paid on each document, in leva and in the document's currency.
struct DocumentPayments {
    std::map<std::pair<std::string, std::string>, double> Leva;
    std::map<std::tuple<std::string, std::string, std::string>, double> Currency;
};

// Paid is the side the payments turn over: the credit of a customer's account, the debit of a
// supplier's.
double PaidOf(const ledger::DebtAmounts& a, bool sales) {
    const int side = sales ? 1 : 0;
    double sum = a[side];
    for (int m = 0; m < 12; ++m)
        sum += a[2 + 2 * m + side];
    return sum;
}

DocumentPayments ReadPayments(data::Session& db, const AnalysisFillRequest& r) {
    DocumentPayments out;
    const bool sales = r.Vid == 1;
    ledger::DebtQuery q;
    for (int y = core::DecodeDate(r.From).year; y <= core::DecodeDate(r.To).year; ++y)
        q.Years.push_back(y);
    const auto leva = ledger::MergeDebtLines(
        ledger::CollectDebtLines(db, {sales ? 4 : 3}, false, ledger::DebtShape::Documents, q));
    for (const auto& [key, line] : leva)
        out.Leva[{core::Trim(line.NDost), core::Trim(line.NDoc)}] += PaidOf(line.Amounts, sales);
    q.InCurrency = true;
    const auto currency = ledger::MergeDebtLines(ledger::CollectDebtLines(
        db, {sales ? 6 : 5}, false, ledger::DebtShape::CurrencyDocuments, q));
    for (const auto& [key, line] : currency)
        out.Currency[{core::Trim(line.NDost), core::Trim(line.NDoc), core::Trim(line.VidValuta)}] +=
            PaidOf(line.Amounts, sales);
    return out;
}

// The build of one call.
class AnalysisBuild {
public:
    AnalysisBuild(data::Session& db, const AnalysisFillRequest& r)
        : db_(db), r_(r), months_(AnalysisMonths(r.From, r.To)),
          nachPl_(db.Db(), "DBKart.NachPl", {"Id"}, {{"Text_Text"}}),
          skld_(db.Db(), "DBKart.Skld", {"Id"}, {{"Text_Text"}}),
          mat_(db.Db(), "DBKart.Mat", {"Id"},
               {{"Text_Text"},
                {"Gr"},
                {"GrCh"},
                {"GrChCh"},
                {"Color"},
                {"Size"},
                {"FirstMr"},
                {"Koef"}}),
          mrka_(db.Db(), "DBKart.Mrka", {"Id"}, {{"TextS_Text"}}),
          usl_(db.Db(), "DBKart.Usl", {"Id"},
               {{"Text_Text"}, {"Koef"}, {"Grp", "Gr"}, {"SubGr", "GrCh"}, {"Vid"}, {"FirstMr"}}),
          daMain_(db.Db(), "DBKart.DA_Main", {"INV_N"}, {{"Ime"}, {"Miarka_Id"}}),
          klienty_(db.Db(), "DBKart.Klienty", {"Id"},
                   {{"Grupa"},
                    {"PodGrupa"},
                    {"GroupWord"},
                    {"Sity"},
                    {"FDeloN"},
                    {"PolFaktAddr"},
                    {"Addr"},
                    {"SrokPlExt"}}),
          custGrup_(db.Db(), "DBKart.Cust_Grup", {"Id"}, {{"Text_Text"}}),
          custSubGrp_(db.Db(), "DBKart.Cust_SubGrp", {"Id", "Id1"}, {{"Text_Text"}}),
          matGr_(db.Db(), "DBKart.MatGr", {"Id"}, {{"Text_Text"}}),
          matGrCh_(db.Db(), "DBKart.MatGrCh", {"Id", "Id1"}, {{"Text_Text"}}),
          matGrChCh_(db.Db(), "DBKart.MatGrChCh", {"Id", "Id1", "Id2"}, {{"Text_Text"}}),
          uslGrp_(db.Db(), "DBKart.USL_Grp", {"Id"}, {{"Text_Text"}}),
          uslSubGr_(db.Db(), "DBKart.USL_SUBGr", {"Id", "Id1"}, {{"Text_Text"}}),
          uslVid_(db.Db(), "DBKart.USL_VID", {"Id", "Id1", "Id2"}, {{"Text_Text"}}),
          color_(db.Db(), "DBKart.Color", {"Id"}, {{"Text_Text"}}),
          size_(db.Db(), "DBKart.Size", {"Id"}, {{"Text_Text"}}),
          widValuta_(db.Db(), "DBKart.Wid_Valuta", {"Id"}, {{"SText"}}),
          ms_(db.Db(), "DBPelva.MS", {"Ms_id"},
              {{"MS_Text"}, {"MS_L1"}, {"MS_L2"}, {"MS_L3"}, {"MS_L4"}, {"MS_L5"}}),
          md_(db.Db(), "DBKart.MD", {"MD_id"}, {{"MD_Text"}}),
          spotr_(db.Db(), "DBPelva.SPOTR", {"SPOTR_Id"}, {{"SPOTRNm_Text"}}),
          prices_(db.Db(), "DBKart.Prices", {"Id"}, {{"Text_Text"}}),
          dealers_(db.Db(), "DBKart.Kart_Dilers", {"Id"}, {{"Text_Text"}}),
          podelenia_(db.Db(), "DBKart.Podelenia", {"CuId", "Id"}, {{"Text_Text"}}) {
        fieldCount_ = kAnalysisColumnCount + static_cast<int>(months_.size()) * 3;
        fields_ = SalesAnalysisFields(r.From, r.To);
        store_.Reset(fields_);
        extendDue_ = FirmFlag(db.Db(), 3, 310, 3102, 101);
        invoiceAddress_ = FirmSetting(db.Db(), 3, 310, 3102, 100) == "1";
        batchesWritten_ = FirmFlag(db.Db(), 1, 703, 789, 3014);
    }

    AnalysisFill Run() {
        data::Transaction tx(db_.Db());
        if (r_.Payments)
            payments_ = ReadPayments(db_, r_);
        const std::vector<ListedDocument> docs = ListDocuments(db_.Db(), r_);
        // Room for about a row per stored row, so that the columns do not grow row by row.
        store_.Reserve(StoredRowCount(docs));
        data::Statement rowsA = db_.Db().Prepare(RowsSql("DbSysA.SYS_VR_A"));
        data::Statement rowsD = db_.Db().Prepare(RowsSql("DbSysD.SYS_VR_D"));
        for (const ListedDocument& d : docs) {
            std::vector<ledger::DocumentRow> stored;
            if (d.Archive)
                stored = ReadRows(rowsA, d);
            if (stored.empty())
                stored = ReadRows(rowsD, d);
            if (stored.empty()) {
                fill_.Messages.push_back("Няма данни за документ " + d.NDoc +
                                         "Арх.Nom:" + std::to_string(d.Sar1) + "-" +
                                         std::to_string(d.Sar2) + "\n\r" + kLeftOut);
                continue;
            }
            Document(d, stored);
        }
        tx.Commit();
        auto table = std::make_unique<data::MemTable>();
        table->ReplaceContents(std::move(fields_), {}, std::move(store_));
        fill_.Table = std::move(table);
        return std::move(fill_);
    }

private:
    static std::string RowsSql(const std::string& table) {
        return "SELECT SARN, BelR, SUD FROM " + table +
               " WHERE Godina = ? AND Mesec = ? AND NED = ? AND SAR1 = ? AND SAR2 = ? ORDER BY "
               "SARN";
    }

    // The stored rows of the listed documents, from the documents' own row counts: at most a
    // million.
    std::size_t StoredRowCount(const std::vector<ListedDocument>& docs) {
        constexpr std::size_t kMostReserved = 1000000;
        std::size_t n = 0;
        data::Statement countA = db_.Db().Prepare(CountSql("DbSysA.SYS_VR_A"));
        data::Statement countD = db_.Db().Prepare(CountSql("DbSysD.SYS_VR_D"));
        for (const ListedDocument& d : docs) {
            data::Statement& st = d.Archive ? countA : countD;
            st.Reset();
            st.Bind({d.Godina, d.Mesec, d.Ned, d.Sar1, d.Sar2});
            if (st.Step())
                n += static_cast<std::size_t>(st.ColumnInt(0));
            if (n >= kMostReserved)
                return kMostReserved;
        }
        return n;
    }

    static std::string CountSql(const std::string& table) {
        return "SELECT count(*) FROM " + table +
               " WHERE Godina = ? AND Mesec = ? AND NED = ? AND SAR1 = ? AND SAR2 = ?";
    }

    static std::vector<ledger::DocumentRow> ReadRows(data::Statement& st, const ListedDocument& d) {
        std::vector<ledger::DocumentRow> out;
        st.Reset();
        st.Bind({d.Godina, d.Mesec, d.Ned, d.Sar1, d.Sar2});
        while (st.Step())
            out.push_back(
                {st.ColumnInt(0), st.ColumnInt(1), ledger::SplitStoredValues(st.ColumnText(2))});
        st.Reset();
        return out;
    }

    // One document: its rows are kept only when every one of them reads.
    void Document(const ListedDocument& d, std::vector<ledger::DocumentRow>& stored) {
        used_ = 0;
        const int nextId = nextId_;
        haveContext_ = false;
        try {
            for (ledger::DocumentRow& row : stored) {
                // Without a list of types, the documents of the analysis's own side only.
                const AnalysisRowKind* kind =
                    r_.Realisation ? FindRealisationRowKind(static_cast<int>(d.Ned), row.TipRec)
                                   : FindAnalysisRowKind(r_.DocTypes.empty() ? r_.Vid : 0,
                                                         static_cast<int>(d.Ned), row.TipRec);
                if (kind == nullptr)
                    continue;
                const AnalysisRowFacts facts = kind->Read(row);
                if (const auto* h = std::get_if<AnalysisHeader>(&facts))
                    Header(d, *h);
                else if (const auto* l = std::get_if<AnalysisLine>(&facts))
                    Line(d, *l);
            }
            for (std::size_t i = 0; i < used_; ++i)
                store_.Append(rows_[i]);
        } catch (const std::exception& e) {
            nextId_ = nextId;
            fill_.Messages.push_back(
                "Грешка в документ " + d.NDoc + "Арх.Nom:" + std::to_string(d.Sar1) + "-" +
                std::to_string(d.Sar2) + ": " + data::UserErrorText(e) + "\n\r" + kLeftOut);
        }
    }

    static void Put(Row& row, AnalysisColumn c, Value v) { row[c] = std::move(v); }

    void Header(const ListedDocument& d, const AnalysisHeader& h) {
        Row c(fieldCount_);
        Put(c, kCol_Broia4, h.Broia4);
        Put(c, kCol_IDPod, h.IdPod.empty() ? std::string("0") : h.IdPod);
        Put(c, kCol_Ime_Pod, "");
        Put(c, kCol_Data, h.Data);
        const int kind = h.KindFromList ? d.KWidDoc : h.VidDok;
        Put(c, kCol_Vid_Dok, kind);
        const auto* md = md_.Find(std::to_string(kind));
        Put(c, kCol_Name_Vid_Dok, md ? (*md)[0] : std::string());
        Put(c, kCol_No_Dok, h.NoDok);
        Put(c, kCol_DataDok, h.DataDok.value != 0 ? Value(h.DataDok) : Value());
        Put(c, kCol_Mesec, core::DecodeDate(h.Data).month);
        Put(c, kCol_Vid_Valuta, h.VidValuta);
        // A document without a rate is taken at 1 and listed.
        double kurs = h.Kurs;
        if (kurs == 0) {
            kurs = 1;
            fill_.Notes.push_back("Липсва курс за документ " + h.NoDok);
        }
        Put(c, kCol_Kurs, kurs);
        Put(c, kCol_ID_Klient, h.Klient);
        Put(c, kCol_Ime_Klient, h.ImeKlient);
        Put(c, kCol_BULSTAT, h.Bulstat);
        Put(c, kCol_Dan_No, h.DanNo);
        Put(c, kCol_Suma, h.Suma);
        Put(c, kCol_DDS, h.DDS);
        Put(c, kCol_Obshto, h.Obshto);
        Put(c, kCol_Sar1, d.Sar1);
        Put(c, kCol_Sar2, d.Sar2);
        Put(c, kCol_NED, d.Ned);
        Put(c, kCol_BelStorno, d.BelStorno);
        Put(c, kCol_DataW, d.DataW);
        Put(c, kCol_TimeW, d.TimeW);
        Put(c, kCol_SPOT, d.Spot);
        const auto* user = spotr_.Find(std::to_string(d.Spot));
        Put(c, kCol_ImePot, user ? (*user)[0] : std::string());
        const auto* currency = widValuta_.Find(h.VidValuta);
        Put(c, kCol_Val_Name, currency ? (*currency)[0] : std::string());
        // The header's account and its analytic names.
        const std::string account = core::Trim(h.Account.Sm);
        Put(c, kCol_Smetka, account);
        const auto* ms = account.empty() ? nullptr : ms_.Find(account);
        Put(c, kCol_Ime_Smetka, ms ? (*ms)[0] : std::string());
        const AnalysisColumn an[] = {kCol_An1, kCol_An2, kCol_An3, kCol_An4, kCol_An5};
        const AnalysisColumn anName[] = {kCol_Ime_An1, kCol_Ime_An2, kCol_Ime_An3, kCol_Ime_An4,
                                         kCol_Ime_An5};
        for (int i = 0; i < 5; ++i) {
            const std::string code = core::Trim(h.Account.An[i]);
            Put(c, an[i], code);
            Put(c, anName[i], AnalyticName(ms, i, code));
        }
        std::string payWay = "Празно";
        if (h.PaymentWay)
            if (const auto* np = nachPl_.Find(*h.PaymentWay))
                payWay = (*np)[0];
        Put(c, kCol_NPl, payWay);
        // The price list and the dealer by their names; a price list not in the catalogue is none.
        const auto* price = h.PriceKind.empty() ? nullptr : prices_.Find(h.PriceKind);
        Put(c, kCol_VidCena, price ? h.PriceKind : std::string("-1"));
        Put(c, kCol_NameVidCena, price ? (*price)[0] : std::string("Без вид"));
        const auto* dealer = h.Dealer.empty() ? nullptr : dealers_.Find(h.Dealer);
        Put(c, kCol_ID_Dilar, h.Dealer);
        Put(c, kCol_Ime_Dilar, dealer ? (*dealer)[0] : std::string());
        const auto* pod = h.IdPod.empty() ? nullptr : podelenia_.Find({h.Klient, h.IdPod});
        Put(c, kCol_Ime_Pod, pod ? (*pod)[0] : std::string());
        Put(c, kCol_VopNFakt, h.VopNFakt);
        Put(c, kCol_VopFaktData,
            h.VopFaktData && h.VopFaktData->value != 0 ? Value(*h.VopFaktData) : Value());
        core::DateTime due = h.DataPl;
        Partner(c, h, due);
        Put(c, kCol_DataPl, due.value != 0 ? Value(due) : Value());
        // What was paid, in leva; what is left of the total in leva.
        double paid = 0;
        const bool payments = r_.Payments && h.Paid;
        if (payments) {
            const auto leva = payments_.Leva.find({h.Klient, core::Trim(h.NoDok)});
            if (leva != payments_.Leva.end()) {
                paid = RoundUpToCents(leva->second);
            } else {
                const auto cur =
                    payments_.Currency.find({h.Klient, core::Trim(h.NoDok), h.VidValuta});
                if (cur != payments_.Currency.end())
                    paid = RoundUpToCents(cur->second * kurs);
            }
        }
        Put(c, kCol_Plateno, paid);
        Put(c, kCol_OstatykPl, payments ? RoundUpToCents(h.Obshto * kurs) - paid : 0.0);
        // The realisation's Smetka is the vehicle, named from the warehouses.
        if (r_.Realisation) {
            const auto* vehicle = h.Vehicle.empty() ? nullptr : skld_.Find(h.Vehicle);
            Put(c, kCol_Smetka, h.Vehicle);
            Put(c, kCol_Ime_Smetka, vehicle ? (*vehicle)[0] : std::string());
        }
        context_ = std::move(c);
        headerWarehouse_ = core::Trim(h.Warehouse);
        month_ = MonthColumn(h.Data);
        haveContext_ = true;
        firstLine_ = true;
        passesPreFilter_ = PreFilterPasses();
    }

    std::string AnalyticName(const std::vector<std::string>* ms, int level,
                             const std::string& code) {
        if (ms == nullptr || code.empty() || (*ms)[1 + level].empty())
            return {};
        const std::string key = (*ms)[1 + level] + '\x1f' + code;
        auto it = analyticNames_.find(key);
        if (it == analyticNames_.end())
            it = analyticNames_
                     .emplace(key, catalogs::AnalyticCodeName(db_, (*ms)[1 + level], code)
                                       .value_or(std::string()))
                     .first;
        return it->second;
    }

    void Partner(Row& c, const AnalysisHeader& h, core::DateTime& due) {
        const std::string none = h.GroupsAsStored ? "" : "-1";
        std::string gr = none, sub = none, word = "Без група", grName, subName, addr, city, delo;
        if (const auto* k = klienty_.Find(h.Klient)) {
            gr = (*k)[0].empty() ? none : (*k)[0];
            sub = (*k)[1].empty() ? none : (*k)[1];
            word = (*k)[2].empty() ? "Без група" : (*k)[2];
            city = (*k)[3];
            delo = (*k)[4];
            addr = invoiceAddress_ ? (*k)[5] : city + " " + (*k)[6];
            if (const auto* g = custGrup_.Find((*k)[0]))
                grName = (*g)[0];
            if (const auto* s = custSubGrp_.Find({(*k)[0], (*k)[1]}))
                subName = (*s)[0];
            if (extendDue_ && due.value != 0)
                if (const auto days = core::TryStrToInt((*k)[7]); days && *days != 0)
                    due = core::IncDay(due, *days);
        }
        if (delo.empty() && !h.EmptyFDeloNStays)
            delo = "Празно";
        Put(c, kCol_GR_Klient, gr);
        Put(c, kCol_SubGR_Klient, sub);
        Put(c, kCol_GrKlDuma, word);
        Put(c, kCol_Name_Gr_Klient, grName.empty() ? std::string("Без група") : grName);
        Put(c, kCol_Name_SubGr_Klient, subName.empty() ? std::string("Без група") : subName);
        Put(c, kCol_Addr, addr);
        Put(c, kCol_Sity, city);
        Put(c, kCol_FDeloN, delo);
    }

    bool PreFilterPasses() const {
        if (r_.FilterIdx < 0 || r_.FilterValue.empty())
            return true;
        const std::string want = core::Trim(r_.FilterValue);
        AnalysisColumn c = kCol_ID_Klient;
        if (r_.FilterIdx == 1)
            c = kCol_GR_Klient;
        else if (r_.FilterIdx == 2)
            c = kCol_GrKlDuma;
        return context_[c].AsString() == want;
    }

    int MonthColumn(core::DateTime d) const {
        const core::DateParts p = core::DecodeDate(d);
        for (std::size_t i = 0; i < months_.size(); ++i)
            if (months_[i].first == p.month && months_[i].second == p.year)
                return kAnalysisColumnCount + static_cast<int>(i) * 3;
        return -1;
    }

    void GoodsNames(Row& row, const std::string& code, std::string& unit, double& koef) {
        std::string gr, grCh, grChCh, colour, size;
        row[kCol_N_Gr] = "Без гр.";
        row[kCol_N_GrCh] = "Без подгр.";
        row[kCol_N_GrChCh] = "Без вид";
        if (const auto* m = mat_.Find(code)) {
            row[kCol_ImeMat] = (*m)[0];
            gr = (*m)[1];
            grCh = (*m)[2];
            grChCh = (*m)[3];
            colour = (*m)[4];
            size = (*m)[5];
            unit = (*m)[6];
            koef = core::TryStrToFloat((*m)[7]).value_or(0);
            if (const auto* n = matGr_.Find(gr))
                row[kCol_N_Gr] = (*n)[0];
            if (const auto* n = matGrCh_.Find({gr, grCh}))
                row[kCol_N_GrCh] = (*n)[0];
            if (const auto* n = matGrChCh_.Find({gr, grCh, grChCh}))
                row[kCol_N_GrChCh] = (*n)[0];
            if (!colour.empty())
                if (const auto* n = color_.Find(colour))
                    colour += " - " + (*n)[0];
            if (!size.empty())
                if (const auto* n = size_.Find(size))
                    size += " - " + (*n)[0];
        } else {
            row[kCol_ImeMat] = "";
        }
        row[kCol_Gr] = gr;
        row[kCol_GrCh] = grCh;
        row[kCol_GrChCh] = grChCh;
        row[kCol_Color] = colour;
        row[kCol_SizeP] = size;
    }

    void ServiceNames(Row& row, const std::string& code, std::string& unit, double& koef) {
        std::string gr, grCh, grChCh;
        if (const auto* u = usl_.Find(code)) {
            row[kCol_ImeMat] = (*u)[0];
            koef = core::TryStrToFloat((*u)[1]).value_or(0);
            gr = (*u)[2];
            grCh = (*u)[3];
            grChCh = (*u)[4];
            unit = (*u)[5];
        } else {
            row[kCol_ImeMat] = "";
        }
        const auto* g = uslGrp_.Find(gr);
        const auto* s = uslSubGr_.Find({gr, grCh});
        const auto* v = uslVid_.Find({gr, grCh, grChCh});
        row[kCol_Gr] = gr;
        row[kCol_GrCh] = grCh;
        row[kCol_GrChCh] = grChCh;
        row[kCol_N_Gr] = g ? (*g)[0] : std::string("Без гр.");
        row[kCol_N_GrCh] = s ? (*s)[0] : std::string("Без подгр.");
        row[kCol_N_GrChCh] = v ? (*v)[0] : std::string("Без вид");
        row[kCol_Color] = "";
        row[kCol_SizeP] = "";
    }

    // An asset: its name and unit from the assets' register; its groups, colour, size and
    // coefficient from the article of the same code, an empty group "-1", one blank each when
    // there is no such article.
    void AssetNames(Row& row, const std::string& code, std::string& unit, double& koef) {
        std::string articleUnit;
        GoodsNames(row, code, articleUnit, koef);
        if (mat_.Find(code) != nullptr) {
            for (const AnalysisColumn c : {kCol_Gr, kCol_GrCh, kCol_GrChCh})
                if (row[c].AsString().empty())
                    row[c] = "-1";
        } else {
            for (const AnalysisColumn c : {kCol_Gr, kCol_GrCh, kCol_GrChCh, kCol_Color, kCol_SizeP})
                row[c] = " ";
        }
        const auto* a = daMain_.Find(code);
        row[kCol_ImeMat] = a ? (*a)[0] : std::string();
        unit = a ? (*a)[1] : std::string();
    }

    void Line(const ListedDocument& d, const AnalysisLine& l) {
        // A line before any header of its document has no context to carry.
        if (!haveContext_)
            throw core::Error("Ред " + std::to_string(static_cast<int>(l.Article)) +
                              " преди заглавието на документа");
        // The rows of a document reuse the buffers of the previous one.
        if (used_ == rows_.size())
            rows_.emplace_back();
        Row& row = rows_[used_];
        row = context_;
        if (!l.WritesPaymentWay)
            row[kCol_NPl] = "";
        if (!l.WritesSupplierInvoice) {
            row[kCol_VopNFakt] = Value();
            row[kCol_VopFaktData] = Value();
        }
        std::string unit;
        double koef = 0;
        switch (l.Article) {
        case AnalysisArticle::Goods: {
            const std::string& warehouse = l.Warehouse.empty() ? headerWarehouse_ : l.Warehouse;
            row[kCol_ID_Sklad] = warehouse;
            if (const auto* s = skld_.Find(warehouse))
                row[kCol_ImeSklad] = (*s)[0];
            else
                row[kCol_ImeSklad] = "";
            GoodsNames(row, l.Code, unit, koef);
            break;
        }
        case AnalysisArticle::Service:
            row[kCol_ID_Sklad] = "-1";
            row[kCol_ImeSklad] = "Услуги";
            ServiceNames(row, l.Code, unit, koef);
            break;
        case AnalysisArticle::SoldAsset: {
            row[kCol_ID_Sklad] = l.Warehouse;
            const auto* s = skld_.Find(l.Warehouse);
            row[kCol_ImeSklad] = s ? (*s)[0] : std::string();
            AssetNames(row, l.Code, unit, koef);
            break;
        }
        case AnalysisArticle::Asset:
            row[kCol_ID_Sklad] = "-2";
            row[kCol_ImeSklad] = "ДА";
            AssetNames(row, l.Code, unit, koef);
            koef = 0; // a bought asset's second quantity is the line's own
            break;
        }
        if (l.Unit)
            unit = core::Trim(*l.Unit);
        const std::string code =
            batchesWritten_ && !l.Batch.empty() ? l.Code + "." + l.Batch : l.Code;
        row[kCol_ID_Mat] = r_.Partidi ? WithoutBatch(code) : code;
        const auto* u1 = unit.empty() ? nullptr : mrka_.Find(unit);
        const auto* u2 = l.Unit2.empty() ? nullptr : mrka_.Find(l.Unit2);
        row[kCol_Mqrka] = l.UnitAsWritten ? unit : u1 ? (*u1)[0] : std::string();
        row[kCol_Mqrka2] = u2 ? (*u2)[0] : std::string();
        row[kCol_RKol] = l.Kol;
        row[kCol_Kol2] = l.Kol2 != 0 || l.UnitAsWritten ? l.Kol2 : l.Kol * koef;
        row[kCol_REd_Cena] = l.Value;
        row[kCol_Ed_Cena] = l.UnitPrice;
        row[kCol_RDDS] = l.Vat;
        row[kCol_RStoinost] = l.Value + l.Vat;
        // The line's account, "0" where it has none.
        const std::string account = core::Trim(l.Account.Sm);
        row[kCol_RSmetka] = OrZero(account);
        const auto* ms = account.empty() ? nullptr : ms_.Find(account);
        row[kCol_RIme_sm] = ms ? (*ms)[0] : std::string();
        const AnalysisColumn an[] = {kCol_RAn1, kCol_RAn2, kCol_RAn3, kCol_RAn4, kCol_RAn5};
        const AnalysisColumn anName[] = {kCol_RIme_An1, kCol_RIme_An2, kCol_RIme_An3, kCol_RIme_An4,
                                         kCol_RIme_An5};
        for (int i = 0; i < 5; ++i) {
            const std::string code = core::Trim(l.Account.An[i]);
            row[an[i]] = i == 4 && l.EmptyAn5Stays ? code : OrZero(code);
            row[anName[i]] = AnalyticName(ms, i, code);
        }
        row[kCol_Otstapka] = l.Discount;
        row[kCol_SebStojnIzp] = l.Cost.value_or(0.0);
        row[kCol_Pechalba] = l.Cost ? l.Value * row[kCol_Kurs].AsFloat() - *l.Cost : 0.0;
        Complete(d, row);
    }

    // The line is kept when the user may see it: its warehouse and its writer each in the
    // user's list (a line without a warehouse of its own under its pseudo-warehouse).
    void Complete(const ListedDocument& d, Row& row) {
        if (!passesPreFilter_ || !r_.Warehouses.Allows(row[kCol_ID_Sklad].AsString()) ||
            !r_.Users.Allows(std::to_string(d.Spot)))
            return;
        const double kurs = row[kCol_Kurs].AsFloat();
        row[kCol_RPlateno] = firstLine_ ? row[kCol_Plateno] : Value(0.0);
        row[kCol_ROstatykPl] = firstLine_ ? row[kCol_OstatykPl] : Value(0.0);
        firstLine_ = false;
        row[kCol_ID] = std::int64_t{nextId_++};
        if (month_ >= 0) {
            row[month_] = row[kCol_RStoinost].AsFloat() * kurs;
            row[month_ + 1] = row[kCol_REd_Cena].AsFloat() * kurs;
            row[month_ + 2] = row[kCol_RKol];
        }
        ++used_;
    }

    data::Session& db_;
    const AnalysisFillRequest& r_;
    std::vector<std::pair<int, int>> months_;
    int fieldCount_ = 0;
    bool extendDue_ = false, invoiceAddress_ = false, batchesWritten_ = false;
    DocumentPayments payments_;
    CatalogLookup nachPl_, skld_, mat_, mrka_, usl_, daMain_, klienty_, custGrup_, custSubGrp_,
        matGr_, matGrCh_, matGrChCh_, uslGrp_, uslSubGr_, uslVid_, color_, size_, widValuta_, ms_,
        md_, spotr_, prices_, dealers_, podelenia_;
    std::unordered_map<std::string, std::string> analyticNames_;
    Row context_;
    std::string headerWarehouse_;
    bool haveContext_ = false, firstLine_ = false, passesPreFilter_ = true;
    int month_ = -1;
    int nextId_ = 1;
    std::vector<data::FieldDef> fields_;
    data::RowStore store_;  // the rows of the documents read whole
    std::vector<Row> rows_; // the rows of the document being read: the first used_ of them
    std::size_t used_ = 0;
    AnalysisFill fill_;
};

} // namespace

bool AnalysisLimit::Allows(const std::string& code) const {
    return !On || Codes.count(core::Trim(code)) > 0;
}

std::vector<int> ParseAnalysisDocTypes(const std::string& text) {
    std::vector<int> out;
    for (const std::string& part : core::Split(text, ',')) {
        const std::string t = core::Trim(part);
        if (t.empty())
            continue;
        const auto n = core::TryStrToInt(t);
        if (!n || *n <= 0 || t.find_first_not_of("0123456789") != std::string::npos)
            throw core::Error("Невалиден вид документ \"" + t + "\"");
        if (out.size() >= kMaxDocTypes)
            throw core::Error("Твърде много видове документи");
        out.push_back(*n);
    }
    return out;
}

void ReadAnalysisLimits(data::Session& db, int user, AnalysisFillRequest& request) {
    request.Warehouses = {};
    request.Users = {};
    if (FirmFlag(db.Db(), 5, 50, 555, 105))
        return;
    if (FirmFlag(db.Db(), 3, 310, 3104, 1) &&
        CodeSet(FirmSetting(db.Db(), 3, 310, 3102, 102)).count(std::to_string(user)))
        return;
    data::Statement st =
        db.Db().Prepare("SELECT SKL, Prot FROM DBPelva.FiltUsrSkl WHERE UsrId = ?");
    st.Bind(1, Value(user));
    if (!st.Step())
        return;
    const auto limit = [&st](int column) {
        AnalysisLimit l;
        const std::string text = st.ColumnIsNull(column) ? std::string() : st.ColumnText(column);
        l.Codes = CodeSet(text);
        l.On = !core::Trim(text).empty();
        return l;
    };
    request.Warehouses = limit(0);
    request.Users = limit(1);
}

AnalysisFill FillSalesAnalysisTable(data::Session& db, const AnalysisFillRequest& request) {
    if (request.From.value > request.To.value)
        throw core::Error("Началната дата е след крайната");
    return AnalysisBuild(db, request).Run();
}

} // namespace analysis
