// The receipts of articles from suppliers on the server: one statement over both arrays' posting
// lines of the stock accounts, every code and date bound, the supplier and the article joined.
#include "reports/stock/posting/ReceiptsOperation.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/ReportCodes.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace stock {

namespace {

constexpr int kMaxReceiptRows = 2000000;

struct ReceiptAccount {
    std::string Account;
    int WarehouseLevel = 1, ArticleLevel = 2;
};

// The stock accounts with their warehouse and article levels, from the stock descriptions.
std::vector<ReceiptAccount> ReceiptAccounts(data::Session& db) {
    std::vector<ReceiptAccount> out;
    if (!db.TableExists("DBKont", "ForGroup30"))
        return out;
    auto q = db.Db().Prepare(
        "SELECT DISTINCT trim(Smetka), Sklad, Mat FROM DBKont.ForGroup30 ORDER BY 1");
    while (q.Step()) {
        const auto level = [&q](int i, int def) {
            const int v = q.ColumnIsNull(i) ? def : static_cast<int>(q.ColumnInt(i));
            return v >= 1 && v <= 5 ? v : def;
        };
        ReceiptAccount a{q.ColumnIsNull(0) ? std::string() : q.ColumnText(0), level(1, 1),
                         level(2, 2)};
        if (!a.Account.empty() && a.WarehouseLevel != a.ArticleLevel)
            out.push_back(a);
    }
    return out;
}

// "dd.MM.yyyy" as an ISO date; none for a text that is not a date.
std::optional<std::string> ReceiptIsoDate(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    if (!d)
        return std::nullopt;
    const auto p = core::DecodeDate(*d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
    return std::string(buf);
}

// A stored ISO date as a date value; null when there is none.
data::Value ReceiptDate(const std::string& iso) {
    if (iso.size() < 10 || iso[4] != '-' || iso[7] != '-')
        return {};
    try {
        return data::Value(core::EncodeDate(
            std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2))));
    } catch (const std::exception&) {
        return {};
    }
}

// The lines of both arrays: ?1 from, ?2 to, ?3 supplier or '', ?4 warehouse or '', ?5 article
// or '', ?6 language; each account's code bound after them. The document kinds are those of the
// purchases that receive stock.
std::string ReceiptStatement(const std::vector<ReceiptAccount>& accounts, int kind) {
    std::string lines;
    int n = 7;
    for (const ReceiptAccount& a : accounts) {
        const std::string w = "L.An" + std::to_string(a.WarehouseLevel),
                          m = "L.An" + std::to_string(a.ArticleLevel),
                          account = "?" + std::to_string(n++);
        for (const char* s : {"DBSysA.S_MST_A", "DbSysD.S_MST_D"}) {
            if (!lines.empty())
                lines += " UNION ALL ";
            lines += "SELECT L.DataSch AS Data, L.KorAn1 AS Dostav, L.NDoc AS NDoc, " + w +
                     " AS Sklad, " + m + " AS NoMat, L.KolDt AS Amount, L.SumDt AS Value FROM " +
                     s + " L WHERE L.Smetka = " + account +
                     " AND L.SumDt <> 0 AND L.NED IN (725, 9713, 303, 9750) AND L.DataSch "
                     "BETWEEN ?1 AND ?2 AND (?3 = '' OR L.KorAn1 = ?3) AND (?4 = '' OR " +
                     w + " = ?4) AND (?5 = '' OR " + m + " = ?5)";
        }
    }
    const char* order = kind == 1   ? "R.Sklad, R.NoMat, R.Dostav, R.NDoc"
                        : kind == 2 ? "R.Dostav, R.Data, R.NDoc, R.NoMat"
                                    : "R.Data, R.Dostav, R.NoMat, R.NDoc";
    return "SELECT R.Data, R.Dostav, COALESCE(K.Text_Text, ''), R.NDoc, R.Sklad, R.NoMat, "
           "COALESCE(CASE ?6 WHEN 2 THEN Mt.Text_EngText WHEN 3 THEN Mt.Text_AltText ELSE "
           "Mt.Text_Text END, ''), COALESCE(M1.TextS_Text, Mt.FirstMr, ''), R.Amount, R.Value "
           "FROM (" +
           lines +
           ") R LEFT JOIN DBKart.Klienty K ON K.Id = R.Dostav "
           "LEFT JOIN DBKart.Mat Mt ON Mt.Id = R.NoMat "
           "LEFT JOIN DBKart.Mrka M1 ON M1.Id = Mt.FirstMr ORDER BY " +
           order;
}

std::unique_ptr<data::MemTable> ReceiptTable() {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    t->AddFieldDef("Data", FieldType::Date);
    t->AddFieldDef("Dostav", FieldType::String, 30);
    t->AddFieldDef("DOSTName", FieldType::String, 120);
    t->AddFieldDef("NDoc", FieldType::String, 20);
    t->AddFieldDef("Sklad", FieldType::String, 30);
    t->AddFieldDef("NoMat", FieldType::String, 30);
    t->AddFieldDef("NameMat", FieldType::String, 120);
    t->AddFieldDef("Mesure", FieldType::String, 10);
    t->AddFieldDef("Price", FieldType::Float);
    t->AddFieldDef("Amount", FieldType::Float);
    t->AddFieldDef("Value", FieldType::Float);
    t->CreateDataSet();
    return t;
}

} // namespace

ReceiptsStatement ReceiptRowsStatement(data::Session& db, const ReceiptsRequest& r) {
    const std::vector<ReceiptAccount> accounts = ReceiptAccounts(db);
    if (accounts.empty())
        return {};
    ReceiptsStatement s;
    s.Sql = ReceiptStatement(accounts, r.Kind);
    s.Values = {data::Value(r.From),      data::Value(r.To),      data::Value(r.Supplier),
                data::Value(r.Warehouse), data::Value(r.Article), data::Value(r.Language)};
    for (const ReceiptAccount& a : accounts)
        s.Values.emplace_back(a.Account);
    return s;
}

std::unique_ptr<data::MemTable> BuildReceiptRows(data::Session& db, const ReceiptsRequest& r) {
    auto out = ReceiptTable();
    const ReceiptsStatement s = ReceiptRowsStatement(db, r);
    if (s.Sql.empty())
        return out;
    auto q = db.Db().Prepare(s.Sql);
    q.Bind(s.Values);
    int rows = 0;
    while (q.Step()) {
        if (++rows > kMaxReceiptRows)
            throw core::Error("Справката има повече от " + std::to_string(kMaxReceiptRows) +
                              " реда!");
        const auto text = [&q](int i) {
            return q.ColumnIsNull(i) ? std::string() : core::Trim(q.ColumnText(i));
        };
        const double amount = q.ColumnDouble(8), value = q.ColumnDouble(9);
        out->AppendRecord({ReceiptDate(text(0)), text(1), text(2), text(3), text(4), text(5),
                           text(6), text(7), amount != 0 ? value / amount : 0.0, amount, value});
    }
    out->First();
    return out;
}

namespace {

// OtData and DoData as "dd.MM.yyyy"; Dost, SK and FMat empty for all.
bool Spr725(const server::CallContext& /*ctx*/, server::FirmSession& firm,
            const std::string& OtData, const std::string& DoData, const std::string& Dost,
            data::Bytes& RSStream, std::int64_t& RsSize, std::int64_t& RIdx, const std::string& SK,
            const std::int32_t& Lng, const std::int32_t& Vid, const std::string& FMat) {
    RSStream.clear();
    RsSize = -4;
    RIdx = -1;
    const auto from = ReceiptIsoDate(OtData), to = ReceiptIsoDate(DoData);
    if (!from || !to || *to < *from || Vid < 1 || Vid > 3)
        return false;
    ReceiptsRequest r;
    r.From = *from;
    r.To = *to;
    r.Supplier = BoundedReportCode(Dost);
    r.Warehouse = BoundedReportCode(SK);
    r.Article = BoundedReportCode(FMat);
    r.Language = Lng >= 1 && Lng <= 3 ? Lng : 1;
    r.Kind = Vid;
    auto rows = BuildReceiptRows(firm.Data(), r);
    if (!rows || rows->IsEmpty())
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    RIdx = 0;
    return true;
}

} // namespace

void RegisterReceiptsOperation(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Spr725>(&Spr725,
                                  server::RightsOfFeatures({"ReportDeliveriesBySupplier"}));
}

} // namespace stock
