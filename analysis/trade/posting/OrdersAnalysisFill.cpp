// The orders analysis table, the stock beside it and the closing by hand.
#include "analysis/trade/posting/OrdersAnalysisFill.h"

#include <map>
#include <optional>

#include "ledger/posting/StockAvailability.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace analysis {

namespace {

using data::FieldType;

// Produces the data of the orders analysis and closes order lines by hand. The fill joins order
// lines to their heads for a period, completes each line with names from cached card lookups and
// stores it in a fixed column layout. The stock table is built apart from it, one total per
// article. Closing writes to the same line and head tables the fill reads, so a filled table shows
// a closing only after it is filled again. In both, Vid 1 selects customer orders and Vid 2
// supplier orders.
struct OrdersColumn {
    const char* Name;
    FieldType Type;
    int Size;
};

// The columns the levels read, in this order in every row.
constexpr OrdersColumn kOrdersColumns[] = {
    {"Data", FieldType::Date, 0},
    {"Ndoc", FieldType::String, 20},
    {"Sar1", FieldType::LargeInt, 0},
    {"Sar2", FieldType::LargeInt, 0},
    {"DataDost", FieldType::Date, 0},
    {"DataPriKl", FieldType::Date, 0},
    {"PPC_Nom", FieldType::String, 40},
    {"NCust", FieldType::String, 20},
    {"ImeKlient", FieldType::String, 120},
    {"KlGr", FieldType::String, 20},
    {"ImeKlGr", FieldType::String, 60},
    {"KlSubGr", FieldType::String, 20},
    {"ImeKlSubGr", FieldType::String, 60},
    {"ImeKlDuma", FieldType::String, 60},
    {"IDPod", FieldType::String, 20},
    {"Ime_Pod", FieldType::String, 60},
    {"Sity", FieldType::String, 60},
    {"Sity2", FieldType::String, 60},
    {"ID_Strana", FieldType::String, 20},
    {"Ime_Strana", FieldType::String, 60},
    {"St", FieldType::String, 40},
    {"ImeMat", FieldType::String, 120},
    {"ImeMqrka", FieldType::String, 20},
    {"MatGr", FieldType::String, 20},
    {"MatGrCh", FieldType::String, 20},
    {"MatGrChCh", FieldType::String, 20},
    {"ImeMatCh", FieldType::String, 60},
    {"ImeMatChGr", FieldType::String, 60},
    {"ImeMatChGrGR", FieldType::String, 60},
    {"SM", FieldType::String, 20},
    {"Skl", FieldType::String, 20},
    {"ImeSkld", FieldType::String, 60},
    {"IDDost", FieldType::String, 20},
    {"ImeDost", FieldType::String, 120},
    {"ZKol", FieldType::Float, 0},
    {"OrgKol", FieldType::Float, 0},
    {"DKol", FieldType::Float, 0},
    {"ZSt", FieldType::Float, 0},
    {"OrgSt", FieldType::Float, 0},
    {"DSt", FieldType::Float, 0},
    {"ValKurs", FieldType::Float, 0},
    {"Kurs", FieldType::Float, 0},
    {"To4ki", FieldType::Float, 0},
    {"ZaProizvodstvo", FieldType::Float, 0},
    {"VProiz", FieldType::Float, 0},
    {"PoFakt", FieldType::String, 250},
    {"VidqnoD", FieldType::Date, 0},
    {"PecatD", FieldType::Date, 0},
    {"VIDPOTD", FieldType::String, 20},
    {"VIDPOTIMED", FieldType::String, 60},
    {"Color", FieldType::Integer, 0},
    {"Color_Skl", FieldType::Integer, 0},
    {"ID_Color", FieldType::String, 30},
    {"Ime_Color", FieldType::String, 60},
    {"EdCena_Org", FieldType::Float, 0},
    {"PrOtstypka", FieldType::Float, 0},
    {"KodKl", FieldType::String, 40},
    {"PrnMet", FieldType::Float, 0},
    {"PERFO", FieldType::String, 40},
    {"BobbinW", FieldType::Float, 0},
    {"BobbinL", FieldType::Float, 0},
    {"AltKod", FieldType::String, 30},
    {"NDostPotr", FieldType::String, 40},
    {"DEL", FieldType::Integer, 0},
};

// Taken from the array itself, so a column added there also widens the rows and the lookup.
constexpr int kOrdersColumnCount = sizeof(kOrdersColumns) / sizeof(kOrdersColumns[0]);

// Compares without regard to case and throws for an unknown name, so a misspelt column stops the
// fill at once instead of leaving a value out unnoticed.
int OrdersColumnIndex(const char* name) {
    for (int i = 0; i < kOrdersColumnCount; ++i)
        if (core::SameText(kOrdersColumns[i].Name, name))
            return i;
    throw core::Error(std::string("Няма колона ") + name);
}

// Names of codes read once per code from a card table of DBKart.
class OrdersNames {
public:
    // The statement is prepared once and run again for each new key, so the number of key parts
    // must match the placeholders in the SQL.
    OrdersNames(data::Database& db, const std::string& sql) : stmt_(db.Prepare(sql)) {}
    // The row's columns as texts; nothing when the code names no card.
    const std::vector<std::string>* Find(const std::vector<std::string>& key) {
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            // A statement that has already been stepped must be reset before it can take new
            // values.
            stmt_.Reset();
            stmt_.ClearBindings();
            // Parameters are numbered from 1, the key parts from 0.
            for (std::size_t i = 0; i < key.size(); ++i)
                stmt_.Bind(static_cast<int>(i + 1), data::Value(key[i]));
            std::optional<std::vector<std::string>> row;
            if (stmt_.Step()) {
                // Null columns are kept as empty texts, so a row found has as many entries as the
                // SELECT has columns and may be indexed by its position there.
                row.emplace();
                for (int c = 0; c < stmt_.ColumnCount(); ++c)
                    row->push_back(stmt_.ColumnIsNull(c) ? std::string()
                                                         : core::Trim(stmt_.ColumnText(c)));
            }
            // A code without a card is stored as well, as an empty optional, so it is not queried
            // again for every line that names it.
            it = cache_.emplace(key, std::move(row)).first;
        }
        // The pointer goes into a map node, and inserting into a std::map does not move existing
        // nodes. A row found earlier therefore stays valid while later lookups add more.
        return it->second ? &*it->second : nullptr;
    }
    // An unknown code gives empty text here, so callers that must tell "no card" from "card with
    // an empty name" use Find.
    std::string Name(const std::vector<std::string>& key, std::size_t column = 0) {
        const auto* row = Find(key);
        return row && column < row->size() ? (*row)[column] : std::string();
    }

private:
    data::Statement stmt_;
    // Three states: no entry means not asked yet, an entry without a value means no card, and an
    // entry with a value holds the card's columns.
    std::map<std::vector<std::string>, std::optional<std::vector<std::string>>> cache_;
};

// "A.12.7" gives "A.12"; a code without a dot comes back whole.
std::string BeforeLastDot(const std::string& code) {
    const std::size_t dot = code.rfind('.');
    return dot == std::string::npos ? code : code.substr(0, dot);
}

// Text that does not start with a number, or a number too large for int, gives 0. Digits followed
// by other characters count up to those characters: "12x" gives 12.
int ColourNumber(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// For 3 the result is "?, ?, ?". For 0 it is empty, which would make an invalid IN list, so the
// caller adds the condition only when there are codes.
std::string Placeholders(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += i ? ", ?" : "?";
    return out;
}

} // namespace

// Accepts codes with or without single quotes and skips empty parts: "'01', 02,," gives 01 and 02.
// Empty text gives an empty list. Duplicates are kept.
std::vector<std::string> ParseWarehouseList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // Position equal to the length is still visited, which handles the empty part after a trailing
    // comma; the step past the end then finishes the loop.
    while (from <= text.size()) {
        std::size_t end = text.find(',', from);
        if (end == std::string::npos)
            end = text.size();
        std::string code = core::Trim(text.substr(from, end - from));
        // The length test keeps a lone quote from being taken as both the opening and the closing
        // one, which would make the length below wrap around.
        if (code.size() >= 2 && code.front() == '\'' && code.back() == '\'')
            code = core::Trim(code.substr(1, code.size() - 2));
        if (!code.empty()) {
            if (code.size() > 20)
                throw core::Error("Невалиден код на склад във филтъра: " + code.substr(0, 20));
            out.push_back(code);
            if (out.size() > kMaxOrderWarehouses)
                throw core::Error("Твърде много складове във филтъра");
        }
        from = end + 1;
    }
    return out;
}

OrdersFill FillOrdersAnalysisTable(data::Session& db, const OrdersFillRequest& r) {
    if (r.Vid != 1 && r.Vid != 2)
        throw core::Error("Невалиден вид заявки");
    data::Database& d = db.Db();
    // All reads of the fill run in one transaction, so lines, heads and cards come from the same
    // state of the data.
    data::Transaction tx(d);
    OrdersFill out;
    std::vector<std::string> warehouses;
    // An unknown warehouse is reported and dropped instead of failing the fill. If none remains,
    // the query gets no warehouse condition at all.
    for (const std::string& w : r.Warehouses) {
        if (d.QueryValue("SELECT 1 FROM DBKart.Skld WHERE Id = ?", {w}).IsNull())
            out.Messages.push_back("Склад " + w + " от филтъра не съществува и не е приложен.");
        else
            warehouses.push_back(w);
    }
    const bool customer = r.Vid == 1;
    const std::string lines = customer ? "DBSys.ZaiaveniKol" : "DBSys.DostaveniKol";
    const std::string heads = customer ? "DBSys.F_Zaiavki" : "DBSys.F_DostZaiavki";
    // Supplier orders put NULL or empty text where they have no such column. That keeps the
    // positions equal for both kinds, and the reads by number below depend on it: NCust is 9 and
    // ValKurs 18 either way.
    std::string sql =
        "SELECT h.Data, l.NDoc, h.Sar1, h.Sar2, " +
        std::string(customer ? "h.DeliveryDate, h.PPC_Nom, l.ZaProizvodstvo, l.CuItemId, l.Perfo"
                             : "NULL, h.PPC_Nom, NULL, '', ''") +
        ", h.NCust, l.Skl, l.Sm, l.St, l.ZKol, l.ZSt, l.DKol, l.DSt, l.PoFakt, h.ValKurs FROM " +
        lines + " l JOIN " + heads + " h ON h.NDoc = l.NDoc WHERE h.Data BETWEEN ? AND ?";
    // Values follow the order of the question marks: the two dates, then the warehouses. Both ends
    // of the period are included.
    std::vector<data::Value> params{data::Value(core::ToIsoDate(r.From)),
                                    data::Value(core::ToIsoDate(r.To))};
    if (!warehouses.empty()) {
        sql += " AND l.Skl IN (" + Placeholders(warehouses.size()) + ")";
        for (const std::string& w : warehouses)
            params.emplace_back(w);
    }
    sql += " ORDER BY h.Data, l.NDoc, l.rowid";
    // The literal empty column holds position 3 for ImeKlDuma, so the city stays at 4 and the
    // country at 5.
    OrdersNames klienty(d, "SELECT Text_Text, Grupa, PodGrupa, '', Sity, Strana FROM "
                           "DBKart.Klienty WHERE Id = ?");
    OrdersNames custGrup(d, "SELECT Text_Text FROM DBKart.Cust_Grup WHERE Id = ?");
    // Subgroup codes are looked up together with their group, so the same code may carry different
    // names in different groups; the material levels below work the same way.
    OrdersNames custSub(d, "SELECT Text_Text FROM DBKart.Cust_SubGrp WHERE Id = ? AND Id1 = ?");
    OrdersNames mat(d, "SELECT Text_Text, Gr, GrCh, GrChCh, Color, FirstMr, AltNum FROM "
                       "DBKart.Mat WHERE Id = ?");
    OrdersNames mrka(d, "SELECT TextS_Text FROM DBKart.Mrka WHERE Id = ?");
    OrdersNames matGr(d, "SELECT Text_Text FROM DBKart.MatGr WHERE Id = ?");
    OrdersNames matGrCh(d, "SELECT Text_Text FROM DBKart.MatGrCh WHERE Id = ? AND Id1 = ?");
    OrdersNames matGrChCh(
        d, "SELECT Text_Text FROM DBKart.MatGrChCh WHERE Id = ? AND Id1 = ? AND Id2 = ?");
    OrdersNames skld(d, "SELECT Text_Text, Color FROM DBKart.Skld WHERE Id = ?");
    OrdersNames color(d, "SELECT Text_Text FROM DBKart.Color WHERE Id = ?");

    std::vector<data::FieldDef> fields;
    for (const OrdersColumn& c : kOrdersColumns)
        fields.push_back({c.Name, c.Type, c.Size});
    std::vector<data::DataSet::Row> rows;
    data::Statement st = d.Prepare(sql);
    st.Bind(params);
    // Nulls become empty text here and 0 in the helper below, so the assignments need no null
    // tests of their own.
    auto text = [&](int i) {
        return st.ColumnIsNull(i) ? std::string() : core::Trim(st.ColumnText(i));
    };
    auto num = [&](int i) { return st.ColumnIsNull(i) ? 0.0 : st.ColumnDouble(i); };
    while (st.Step()) {
        // Tested before a line is added: exactly kMaxOrderLines lines are accepted, and one more
        // refuses the whole fill rather than returning a cut table.
        if (rows.size() >= kMaxOrderLines)
            throw core::Error("Твърде много редове на заявки за периода");
        data::DataSet::Row row(kOrdersColumnCount);
        // Values are placed by column name, so the order of the calls below is free; only the
        // names have to exist in kOrdersColumns.
        auto set = [&](const char* name, data::Value v) {
            row[OrdersColumnIndex(name)] = std::move(v);
        };
        set("Data", st.ColumnValue(0, FieldType::Date));
        set("Ndoc", text(1));
        set("Sar1", data::Value(st.ColumnInt(2)));
        set("Sar2", data::Value(st.ColumnInt(3)));
        set("DataDost", st.ColumnValue(4, FieldType::Date));
        set("PPC_Nom", text(5));
        const double zKol = num(13), zSt = num(14);
        set("ZaProizvodstvo", data::Value(num(6)));
        set("KodKl", text(7));
        set("PERFO", text(8));
        const std::string cust = text(9);
        set("NCust", cust);
        set("IDDost", customer ? std::string() : cust);
        // These stay empty when the customer has no card, which puts the line under code -1 with
        // the "no group" labels instead of losing it from the grouping.
        std::string klGr, klSub;
        if (const auto* k = klienty.Find({cust})) {
            set(customer ? "ImeKlient" : "ImeDost", (*k)[0]);
            // For supplier orders the partner's name fills both columns, ImeDost above and
            // ImeKlient here.
            if (!customer)
                set("ImeKlient", (*k)[0]);
            klGr = (*k)[1];
            klSub = (*k)[2];
            set("ImeKlDuma", (*k)[3]);
            set("Sity", (*k)[4]);
            set("Sity2", (*k)[4]);
            set("ID_Strana", (*k)[5]);
            set("Ime_Strana", (*k)[5]);
        }
        set("KlGr", klGr.empty() ? std::string("-1") : klGr);
        set("ImeKlGr", klGr.empty() ? std::string("Без група") : custGrup.Name({klGr}));
        set("KlSubGr", klSub.empty() ? std::string("-1") : klSub);
        set("ImeKlSubGr", klSub.empty() ? std::string("Без подгр.") : custSub.Name({klGr, klSub}));
        const std::string wh = text(10);
        set("Skl", wh);
        // Remains 0 when the warehouse has no card or its colour is not a number.
        int whColour = 0;
        if (const auto* s = skld.Find({wh})) {
            set("ImeSkld", (*s)[0]);
            whColour = ColourNumber((*s)[1]);
        }
        // No colour is kept per order line: a line takes its warehouse's.
        set("Color", data::Value(static_cast<std::int64_t>(r.Colours ? whColour : 0)));
        set("Color_Skl", data::Value(static_cast<std::int64_t>(r.Colours ? whColour : 0)));
        set("SM", text(11));
        const std::string st_ = text(12);
        set("St", st_);
        // The full code is tried first, since a batch may have its own card. Otherwise the part
        // before the last dot is used, one step only: "A.12.7" falls back to "A.12", not to "A".
        // Without either card the material columns get the defaults at the end of the loop.
        const auto* m = mat.Find({st_});
        if (!m)
            m = mat.Find({BeforeLastDot(st_)});
        if (m) {
            set("ImeMat", (*m)[0]);
            set("MatGr", (*m)[1]);
            set("MatGrCh", (*m)[2]);
            set("MatGrChCh", (*m)[3]);
            set("ImeMatCh", (*m)[1].empty() ? std::string("Без гр.") : matGr.Name({(*m)[1]}));
            set("ImeMatChGr",
                (*m)[2].empty() ? std::string("Без подгр.") : matGrCh.Name({(*m)[1], (*m)[2]}));
            set("ImeMatChGrGR", (*m)[3].empty() ? std::string("Без вид")
                                                : matGrChCh.Name({(*m)[1], (*m)[2], (*m)[3]}));
            set("ID_Color", (*m)[4]);
            set("Ime_Color", (*m)[4].empty() ? std::string() : color.Name({(*m)[4]}));
            set("ImeMqrka", mrka.Name({(*m)[5]}));
            set("AltKod", (*m)[6]);
        }
        set("ZKol", data::Value(zKol));
        set("OrgKol", data::Value(zKol));
        set("ZSt", data::Value(zSt));
        set("OrgSt", data::Value(zSt));
        set("DKol", data::Value(num(15)));
        set("DSt", data::Value(num(16)));
        set("PoFakt", text(17));
        // A missing, zero or negative rate becomes 1, so amounts can be multiplied or divided by
        // it.
        const double rate = num(18);
        set("ValKurs", data::Value(rate > 0 ? rate : 1.0));
        set("Kurs", data::Value(rate > 0 ? rate : 1.0));
        set("EdCena_Org", data::Value(zKol == 0 ? 0.0 : zSt / zKol));
        set("DEL", data::Value(static_cast<std::int64_t>(0)));
        // Fills what the lookups and assignments above left out. Text becomes empty and floats 0,
        // while dates and integers stay null, so a reader of those columns must expect null.
        for (int i = 0; i < kOrdersColumnCount; ++i)
            if (row[i].IsNull() && kOrdersColumns[i].Type == FieldType::String)
                row[i] = data::Value(std::string());
            else if (row[i].IsNull() && kOrdersColumns[i].Type == FieldType::Float)
                row[i] = data::Value(0.0);
        rows.push_back(std::move(row));
    }
    tx.Commit();
    out.Table = std::make_unique<data::MemTable>();
    out.Table->ReplaceContents(std::move(fields), {}, std::move(rows));
    return out;
}

std::unique_ptr<data::MemTable> OrdersStockTable(data::Session& db,
                                                 const std::vector<std::string>& warehouses,
                                                 core::DateTime date, bool sumBatches) {
    if (warehouses.size() > kMaxOrderWarehouses)
        throw core::Error("Твърде много складове");
    // The codes are joined into one comma-separated text, because the stock request takes its
    // warehouses as a single string.
    std::string list;
    for (const std::string& w : warehouses)
        list += (list.empty() ? "" : ",") + w;
    // The stock accounts that order lines name (the goods level reads only those).
    std::vector<std::string> accounts;
    {
        // UNION drops duplicates, so an account used by both kinds of orders is asked for once and
        // its stock is not counted twice.
        data::Statement st = db.Db().Prepare(
            "SELECT Sm FROM DBSys.ZaiaveniKol WHERE Sm LIKE '30%' UNION SELECT Sm FROM "
            "DBSys.DostaveniKol WHERE Sm LIKE '30%' ORDER BY 1");
        while (st.Step() && accounts.size() < kMaxOrderWarehouses)
            accounts.push_back(core::Trim(st.ColumnText(0)));
    }
    // Adds up the accounts per article: 5 on one account and 3 on another give a single row with
    // 8. The map also leaves the rows sorted by article.
    std::map<std::string, double> stock;
    for (const std::string& account : accounts) {
        ledger::StockAtDateRequest q;
        q.Subject = account;
        q.Warehouse = list;
        q.Date = date;
        // The two flags are opposites: summing batches means not asking for rows by batch.
        q.ByBatches = !sumBatches;
        for (const ledger::StockAtDateRow& row : ledger::StockAtDate(db, q))
            stock[row.Article] += row.Qty;
    }
    std::vector<data::DataSet::Row> rows;
    for (const auto& [article, qty] : stock)
        rows.push_back({data::Value(article), data::Value(qty)});
    auto table = std::make_unique<data::MemTable>();
    table->ReplaceContents({{"An2", FieldType::String, 40}, {"NalKol", FieldType::Float, 0}}, {},
                           std::move(rows));
    return table;
}

// Sets the delivered quantity and amount of open lines to the ordered ones and returns how many
// lines changed. Scope 0 closes the whole order; 3 and 17 act alike here and close the lines of
// one article.
int CloseOrderLines(data::Session& db, const ManualClosing& c) {
    if (c.Vid != 1 && c.Vid != 2)
        throw core::Error("Невалиден вид заявки");
    if (c.Scope != 0 && c.Scope != 3 && c.Scope != 17)
        throw core::Error("Невалиден обхват на приключването");
    const std::string orderNo = core::Trim(c.OrderNo), article = core::Trim(c.ArticleId);
    if (orderNo.empty() || orderNo.size() > 20)
        throw core::Error("Не е избрана заявка!");
    // The article is required only for the scopes that filter by it; scope 0 ignores whatever was
    // sent.
    if (c.Scope != 0 && (article.empty() || article.size() > 40))
        throw core::Error("Не е избрана стока!");
    const std::string lines = c.Vid == 1 ? "DBSys.ZaiaveniKol" : "DBSys.DostaveniKol";
    const std::string head = c.Vid == 1 ? "DBSys.F_Zaiavki" : "DBSys.F_DostZaiavki";
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    // Separates an unknown order, which is an error, from a known one with nothing left to close,
    // which returns 0.
    if (d.QueryValue("SELECT 1 FROM " + head + " WHERE NDoc = ?", {orderNo}).IsNull())
        throw core::Error("Няма заявка с номер " + orderNo);
    // The condition on DKol limits the update to lines not yet closed, so a second call changes
    // none of them and does not append the mark again. A line with ZKol 10 and DKol 4 ends with
    // DKol 10.
    std::string sql =
        "UPDATE " + lines +
        " SET DKol = ZKol, DSt = ZSt, PoFakt = PoFakt || ? WHERE NDoc = ? AND DKol <> ZKol";
    // The mark comes first because its placeholder stands in the SET part, ahead of the WHERE
    // values.
    std::vector<data::Value> params{data::Value(std::string(kManualClosingMark)),
                                    data::Value(orderNo)};
    if (c.Scope != 0) {
        sql += " AND St = ?";
        params.emplace_back(article);
    }
    const auto closed = d.Execute(sql, params);
    // Only closing the whole order marks its head, even when no line was open. A negative start
    // makes substr take the last characters, as many as the mark has, so a head that already ends
    // with the mark is left alone.
    if (c.Scope == 0) {
        const std::string mark = kManualClosingMark;
        d.Execute("UPDATE " + head +
                      " SET UsedInFakt = UsedInFakt || ? WHERE NDoc = ? AND "
                      "substr(UsedInFakt, -length(?)) <> ?",
                  {mark, orderNo, mark, mark});
    }
    tx.Commit();
    return static_cast<int>(closed);
}

} // namespace analysis
