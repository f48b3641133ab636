// The sales lines by groups: one bound read of the counted documents' rows of both arrays, the
// header of each document read before its lines, the catalogue names cached per code.
#include "reports/trade/posting/SalesByGroups.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/BreakdownsForPeriod.h"
#include "sales/posting/InvoiceRowViews.h"

namespace trade {

namespace sales_by_groups {

namespace ir = sales::invoice_rows;

constexpr int kMaxSalesListCode = 30;
constexpr std::int64_t kCreditNoteKind = 3;
constexpr std::size_t kArticleColumns = 11;

// One catalogue row per code, read once.
class Names {
public:
    Names(data::Database& d, const std::string& sql) : st_(d.Prepare(sql)) {}
    const std::vector<std::string>& Of(const std::string& code, std::size_t columns) {
        auto it = cache_.find(code);
        if (it != cache_.end())
            return it->second;
        std::vector<std::string> r(columns);
        st_.Reset();
        st_.Bind({data::Value(code)});
        if (st_.Step())
            for (std::size_t i = 0; i < columns; ++i)
                r[i] = core::Trim(st_.ColumnText(static_cast<int>(i)));
        return cache_.emplace(code, std::move(r)).first->second;
    }

private:
    data::Statement st_;
    std::unordered_map<std::string, std::vector<std::string>> cache_;
};

struct Head {
    std::string VidSD, Cust, NachPl, Podelenie, Valuta;
    int Counter = 0;
    bool Skip = true;
};

std::string AnalyticOf(const ir::GoodsRow& g, int level) {
    switch (level) {
    case 1:
        return g.An1();
    case 2:
        return g.An2();
    case 3:
        return g.An3();
    case 4:
        return g.An4();
    case 5:
        return g.An5();
    default:
        return {};
    }
}

bool InList(const std::vector<std::string>& list, const std::string& code) {
    if (list.empty())
        return true;
    for (const auto& c : list)
        if (c == code)
            return true;
    return false;
}

// The catalogues' names the lines take, each read once per code.
struct Catalogues {
    explicit Catalogues(data::Database& d);
    Names customers, articles, services, warehouses, units, currencies;
};

// The document the rows being read belong to.
struct Document {
    std::array<std::int64_t, 6> key{-1, -1, -1, -1, -1, -1};
    Head head;
    std::string nfakt;
    double rate = 1;
    int god = 0, mes = 0;
    std::string dataDoc;
};

Catalogues::Catalogues(data::Database& d)
    : customers(d, "SELECT k.Text_Text, k.Grupa, g.Text_Text FROM DBKart.Klienty k"
                   " LEFT JOIN DBKart.Cust_grup g ON g.Id = k.Grupa WHERE k.Id = ?"),
      // Name, group, subgroup, kind, their names, the second unit's flag and factor, the
      // English and the alternative name.
      articles(
          d, "SELECT m.Text_Text, m.Gr, m.GrCh, m.GrChCh, g1.Text_Text, g2.Text_Text, g3.Text_Text,"
             " CASE WHEN m.KolMr2 THEN 1 ELSE 0 END, m.Koef, m.Text_EngText, m.Text_AltText"
             " FROM DBKart.Mat m LEFT JOIN DBKart.MatGr g1 ON g1.Id = m.Gr"
             " LEFT JOIN DBKart.MatGrCh g2 ON g2.Id = m.Gr AND g2.Id1 = m.GrCh"
             " LEFT JOIN DBKart.MatGrChCh g3 ON g3.Id = m.Gr AND g3.Id1 = m.GrCh AND g3.Id2 ="
             " m.GrChCh WHERE m.Id = ?"),
      services(d, "SELECT u.Text_Text, u.Gr, u.GrCh, '', g1.Text_Text, g2.Text_Text, '',"
                  " 0, u.Koef, u.Text_TextGB, '' FROM DBKart.Usl u"
                  " LEFT JOIN DBKart.MatGr g1 ON g1.Id = u.Gr"
                  " LEFT JOIN DBKart.MatGrCh g2 ON g2.Id = u.Gr AND g2.Id1 = u.GrCh"
                  " WHERE u.Id = ?"),
      warehouses(d, "SELECT Text_Text FROM DBKart.Skld WHERE Id = ?"),
      units(d, "SELECT Text_Text FROM DBKart.Mrka WHERE Id = ?"),
      currencies(d, "SELECT SText FROM DBKart.Wid_Valuta WHERE CAST(Id AS TEXT) = ?") {}

std::unique_ptr<data::MemTable> MakeSalesTable() {
    auto t = std::make_unique<data::MemTable>();
    const std::pair<const char*, int> texts[] = {
        {"VidSD", 10},       {"Grp1", 20},     {"Grp2", 20},       {"Grp3", 20},
        {"Gr1_Name", 80},    {"Gr2_Name", 80}, {"Id", 30},         {"Mat_Name", 120},
        {"OldId", 30},       {"Knd", 10},      {"Mrka", 10},       {"Mrka_Name", 40},
        {"NFakt", 20},       {"Cust", 20},     {"Cust_Name", 120}, {"CustGrp", 20},
        {"CustGr_Name", 80}, {"Sklad", 20},    {"NachPl", 10},     {"ExtAn", 30},
        {"Podelenie", 20}};
    for (const auto& [name, size] : texts)
        t->AddFieldDef(name, data::FieldType::String, size);
    t->AddFieldDef("God", data::FieldType::Integer);
    t->AddFieldDef("Mes", data::FieldType::Integer);
    for (const char* f : {"Kol", "EdCena", "Sum", "DDS", "SumDDS"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->AddFieldDef("Valuta", data::FieldType::String, 10);
    t->AddFieldDef("Val_Name", data::FieldType::String, 40);
    t->AddFieldDef("VKurs", data::FieldType::Float);
    t->AddFieldDef("Gr3_Name", data::FieldType::String, 80);
    t->AddFieldDef("KolMr2", data::FieldType::Integer);
    t->AddFieldDef("Koef", data::FieldType::Float);
    t->AddFieldDef("Mat_EngName", data::FieldType::String, 120);
    t->AddFieldDef("Mat_AltName", data::FieldType::String, 120);
    t->AddFieldDef("SkldTxt", data::FieldType::String, 80);
    t->AddFieldDef("DataDoc", data::FieldType::String, 10);
    t->AddFieldDef("OtsSum", data::FieldType::Float);
    t->AddFieldDef("Cost", data::FieldType::Float);
    t->CreateDataSet();
    return t;
}

// Both arrays' header and line rows of the counted documents of the period, each document's
// header before its lines.
std::string SalesSql(const SalesByGroupsQuery& q, std::vector<data::Value>& params) {
    std::string in;
    for (std::size_t i = 0; i < q.DocumentTypes.size(); ++i)
        in += i ? ", ?" : "?";
    std::string sql;
    int arrayNo = 0;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT " + std::to_string(arrayNo++) +
               " AS Arr, vd.Godina, vd.Mesec, vd.NED, vd.SAR1, vd.SAR2, vr.SARN, vr.BelR, vr.SUD,"
               " vd.NDoc, vd.KWidDoc, vd.VKurs, vd.DataDoc, CASE WHEN vr.BelR = " +
               std::to_string(ir::kHeader) + " THEN 0 ELSE 1 END AS HeadFirst FROM " +
               ledger::ArrayTable(array, "SYS_VD") + " vd JOIN " +
               ledger::ArrayTable(array, "SYS_VR") +
               " vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED"
               " AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2 WHERE vd.NED IN (" +
               in +
               ") AND COALESCE(vd.BelStorno, 0) = 0 AND vd.DataSch BETWEEN ? AND ?"
               " AND vr.BelR IN (?, ?, ?, ?, ?, ?)";
        for (const auto n : q.DocumentTypes)
            params.emplace_back(n);
        params.emplace_back(core::ToIsoDate(q.From));
        params.emplace_back(core::ToIsoDate(q.To));
        for (const std::int64_t kind : {ir::kHeader, ir::kGoods, ir::kGoodsFromProtocol,
                                        ir::kGoodsOther, ir::kGoodsExcise, ir::kService})
            params.emplace_back(kind);
    }
    sql += " ORDER BY 1, 2, 3, 4, 5, 6, 14, 7"; // each document's header before its lines

    return sql;
}

// A new document's values from its first row; its header row comes next.
void StartDocument(Document& doc, data::Statement& st, const SalesByGroupsQuery& q) {
    doc.head = Head{};
    doc.nfakt = core::Trim(st.ColumnText(9));
    const double vk = st.ColumnDouble(11);
    doc.rate = vk > 0 ? vk : 1;
    doc.god = static_cast<int>(st.ColumnInt(1));
    doc.mes = static_cast<int>(st.ColumnInt(2));
    doc.dataDoc = core::Trim(st.ColumnText(12)).substr(0, 10);
    if (q.RealYearMonth) {
        if (const auto day = core::FromIso(st.ColumnText(12))) {
            const core::DateParts p = core::DecodeDate(*day);
            doc.god = p.year;
            doc.mes = p.month;
        }
    }
    doc.head.Skip = q.NoCreditNotes && st.ColumnInt(10) == kCreditNoteKind;
}

// The header row: who, how paid, in what currency, and whether its lines count.
void ReadHeader(Head& head, std::int64_t rowKind, std::int64_t place, data::Statement& st,
                const SalesByGroupsQuery& q) {
    const auto h = ir::HeaderRow::FromSud(rowKind, place, st.ColumnText(8));
    head.VidSD = core::Trim(h.Sdel());
    if (head.VidSD.empty())
        head.VidSD = "1";
    head.Cust = core::Trim(h.CustId());
    head.NachPl = core::Trim(h.NachPl());
    head.Podelenie = core::Trim(h.PodID());
    head.Valuta = core::Trim(h.Valuta());
    head.Counter = core::TryStrToInt(core::Trim(h.Counter())).value_or(0);
    if (!InList(q.Customers, head.Cust) || (q.Counter == 2 && head.Counter != 0) ||
        (q.Counter == 3 && head.Counter != 1))
        head.Skip = true;
}

// One goods or service line of a counted document, when the filters keep it.
void AppendLine(data::MemTable& t, data::Statement& st, const SalesByGroupsQuery& q, Catalogues& c,
                const std::set<std::string>& finishedGoods, const Document& doc,
                std::int64_t rowKind, std::int64_t place) {
    const std::string group = core::Trim(q.Group), subgroup = core::Trim(q.Subgroup),
                      kind = core::Trim(q.GroupKind);
    const bool service = rowKind == ir::kService;
    if ((service && q.Subject == 2) || (!service && q.Subject == 3))
        return;
    std::string code, unit, sklad, account, extAn;
    double kol = 0, sum = 0, vat = 0, discount = 0, cost = 0;
    if (service) {
        const auto s = ir::ServiceRow::FromSud(rowKind, place, st.ColumnText(8));
        code = core::Trim(s.Mat_Usl());
        unit = core::Trim(s.Mrka1());
        account = core::Trim(s.Smetka());
        kol = s.Kol1(), sum = s.Suma(), vat = s.DDS();
        discount = s.OtsStoinost();
    } else {
        const auto g = ir::GoodsRow::FromSud(rowKind, place, st.ColumnText(8));
        code = core::Trim(g.Mat_Usl());
        unit = core::Trim(g.Mrka1());
        sklad = core::Trim(g.Skld());
        account = core::Trim(g.Smetka());
        extAn = core::Trim(AnalyticOf(g, q.AnalyticLevel));
        kol = g.Kol1(), sum = g.Suma(), vat = g.DDS();
        discount = g.OtsStoinost();
        cost = g.CenaSch();
    }
    if (q.Accounts == SalesLineAccounts::FinishedGoods && !finishedGoods.count(account))
        return;
    const std::string base = WithoutLot(code);
    if (!InList(q.Articles, code) && !InList(q.Articles, base))
        return;
    const auto& art = (service ? c.services : c.articles).Of(base, kArticleColumns);
    const auto& own = service ? art : c.articles.Of(code, kArticleColumns);
    // A lot without a card of its own takes its article's.
    const auto& card = own[1].empty() && own[0].empty() ? art : own;
    if ((!group.empty() && card[1] != group) || (!subgroup.empty() && card[2] != subgroup) ||
        (!kind.empty() && card[3] != kind))
        return;
    // The book value is kept in leva, the rest in the document's currency.
    if (q.Market != 3) {
        sum *= doc.rate;
        vat *= doc.rate;
        discount *= doc.rate;
    } else {
        cost /= doc.rate;
    }
    const auto& cust = c.customers.Of(doc.head.Cust, 3);
    const std::string id = q.MergedLots ? base : code;
    t.AppendRecord(
        {doc.head.VidSD,
         card[1],
         card[2],
         card[3],
         card[4],
         card[5],
         id,
         card[0],
         base,
         service ? "USL" : "",
         unit,
         unit.empty() ? std::string() : c.units.Of(unit, 1)[0],
         doc.nfakt,
         doc.head.Cust,
         cust[0],
         cust[1],
         cust[2],
         sklad,
         doc.head.NachPl,
         extAn,
         doc.head.Podelenie,
         doc.god,
         doc.mes,
         kol,
         kol != 0 ? sum / kol : 0.0,
         sum,
         vat,
         sum + vat,
         doc.head.Valuta,
         doc.head.Valuta.empty() ? std::string() : c.currencies.Of(doc.head.Valuta, 1)[0],
         doc.rate,
         card[6],
         static_cast<int>(core::TryStrToInt(card[7]).value_or(0)),
         core::TryStrToFloat(card[8]).value_or(0),
         card[9],
         card[10],
         sklad.empty() ? std::string() : c.warehouses.Of(sklad, 1)[0],
         doc.dataDoc,
         discount,
         cost});
}

} // namespace sales_by_groups

std::vector<std::string> SalesCodeList(const std::string& text) {
    namespace sg = sales_by_groups;
    std::vector<std::string> out;
    for (const std::string& part : core::Split(text, ',')) {
        const std::string code = core::Trim(part);
        if (code.empty())
            continue;
        if (core::Length(code) > sg::kMaxSalesListCode || out.size() >= kMaxListCodes)
            throw core::Error("Твърде дълъг списък от кодове!");
        out.push_back(code);
    }
    return out;
}

std::vector<std::int64_t> SalesDocumentTypes(const std::string& text) {
    std::vector<std::int64_t> out;
    for (const std::string& code : SalesCodeList(text)) {
        const auto n = core::TryStrToInt64(code);
        if (!n)
            throw core::Error("Невалиден вид документ \"" + code + "\"!");
        out.push_back(*n);
    }
    return out;
}

SalesLineAccounts ParseSalesLineAccounts(bool divide, const std::string& filter) {
    const std::string f = core::Trim(filter);
    if (!divide || f.empty())
        return SalesLineAccounts::All;
    if (core::SameText(f, "GP"))
        return SalesLineAccounts::FinishedGoods;
    throw core::Error("Невалиден филтър по сметки!");
}

std::unique_ptr<data::MemTable> SalesByGroups(data::Session& db, const SalesByGroupsQuery& q) {
    namespace sg = sales_by_groups;
    namespace ir = sg::ir;
    auto t = sg::MakeSalesTable();
    if (q.DocumentTypes.empty())
        return t;
    std::vector<data::Value> params;
    const std::string sql = sg::SalesSql(q, params);

    auto& d = db.Db();
    sg::Catalogues catalogues(d);
    std::set<std::string> finishedGoods;
    if (q.Accounts == SalesLineAccounts::FinishedGoods && db.TableExists("DBKont", "ForGroup30")) {
        auto st = d.Prepare("SELECT Smetka FROM DBKont.ForGroup30 WHERE Kind = 'GP'");
        while (st.Step())
            finishedGoods.insert(core::Trim(st.ColumnText(0)));
    }

    sg::Document doc;
    auto st = d.Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        std::array<std::int64_t, 6> key{};
        for (int c = 0; c < 6; ++c)
            key[c] = st.ColumnInt(c);
        const std::int64_t rowKind = st.ColumnInt(7), place = st.ColumnInt(6);
        if (key != doc.key) {
            doc.key = key;
            sg::StartDocument(doc, st, q);
        }
        if (rowKind == ir::kHeader)
            sg::ReadHeader(doc.head, rowKind, place, st, q);
        else if (!doc.head.Skip)
            sg::AppendLine(*t, st, q, catalogues, finishedGoods, doc, rowKind, place);
    }
    t->First();
    return t;
}

} // namespace trade
