// The groupings of the orders analysis, one entry each.
#include "analysis/trade/OrdersGroupings.h"

#include <array>
#include <map>
#include <unordered_map>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace analysis {

namespace {

using Items = std::vector<SelectItem>;

SelectItem OrdersAs(const std::string& expr, const std::string& name) {
    return {expr, name};
}

// The five sums of every grouping ("S"); "Орг. кол." takes the initial quantities and values.
Items OrdersSums(bool org) {
    const std::string kol = org ? "OrgKol" : "ZKol", st = org ? "OrgSt" : "ZSt";
    return {OrdersAs("sum(" + kol + ")", "ZKol"), OrdersAs("sum(DKol)", "DKol"),
            OrdersAs("sum(" + kol + "-DKol)", "Ostatyk"),
            OrdersAs("sum(" + st + "*ValKurs)", "ZStoin"), OrdersAs("sum(DSt*ValKurs)", "DStoin")};
}

Grouping OrdersG(int index, std::string item, std::string caption, RowKind row, std::string words,
                 std::vector<std::string> wordFields, std::string separator,
                 std::vector<RowColumn> columns, std::string name) {
    Grouping g;
    g.Index = index;
    g.Item = std::move(item);
    g.Caption = std::move(caption);
    g.Row = row;
    g.WordsPrefix = std::move(words);
    g.WordFields = std::move(wordFields);
    g.WordSeparator = std::move(separator);
    g.RowColumns = std::move(columns);
    g.Name = std::move(name);
    g.OneRow = !OrdersMultiSelect(index);
    return g;
}

const std::array<Grouping, kOrdersGroupingCount>& OrdersTable() {
    using R = RowKind;
    static const std::array<Grouping, kOrdersGroupingCount> table = {
        OrdersG(0, "Заявки", "Справка по Заявки", R::One, "Заявка ном.: ", {"NDoc"}, "",
                {{"Ndoc", "NDoc"}}, "Заявка"),
        OrdersG(1, "Клиенти", "Справка по Клиенти", R::One, "Име клиент: ", {"Ime_Klient"}, "",
                {{"NCust", "ID_Klient"}}, "Клиенти"),
        OrdersG(2, "Гр. клиенти", "Справка по Група Клиенти", R::List,
                "Група клиенти: ", {"GrupaKl"}, "", {{"KlGr", "ID_Gr"}}, "Гр. клиенти"),
        OrdersG(3, "Стоки", "Справка по Стоки", R::One, "Име стока: ", {"Stoka"}, "",
                {{"St", "ID_Mat"}}, "Стока"),
        OrdersG(4, "Складове", "Справка по Складове", R::List, "Име склад: ", {"ImeSklad"}, "",
                {{"Skl", "ID_Sklad"}}, "Склад"),
        OrdersG(5, "Доставчик", "Справка по Доставчици", R::One, "Име доставчик: ",
                {"Ime_Dostavcik"}, "", {{"IDDost", "ID_Dostavcik"}}, "Доставчик"),
        OrdersG(6, "Гр. стоки", "Справка по Група Стоки", R::List, "Група стоки: ", {"Ime_Gr"}, "",
                {{"MatGr", "Gr"}}, "Гр. стоки"),
        OrdersG(7, "Подгр. стоки", "Справка по Подгрупа Стоки", R::One,
                "Подгрупа стоки: ", {"Ime_Gr", "Ime_GrCh"}, " - ",
                {{"MatGr", "Gr"}, {"MatGrCh", "GrCh"}}, "Подгр. стоки"),
        OrdersG(8, "Вид стоки", "Справка по Вид Стоки", R::One,
                "Вид стоки: ", {"Ime_Gr", "Ime_GrCh", "Ime_GrChCh"}, " - ",
                {{"MatGr", "Gr"}, {"MatGrCh", "GrCh"}, {"MatGrChCh", "GrChCh"}}, "Вид стоки"),
        OrdersG(9, "Подгр. клиенти", "Справка по Подгрупа Клиенти", R::One,
                "Подгр. клиенти: ", {"Ime_SGr_Klient"}, "",
                {{"KlSubGr", "SGR_Klient"}, {"KlGr", "ID_Gr"}}, "Подгр. клиенти:"),
        OrdersG(10, "Гр. по дума", "Справка по Гр. дума", R::One, "Гр. дума ", {"GrKlDuma"}, "",
                {{"ImeKlDuma", "GrKlDuma"}}, "Гр. дума:"),
        OrdersG(11, "Поделение", "Справка по Поделения контрагенти", R::One,
                "Клиенти поделение: ", {"Ime_Klient", "Ime_Pod"}, " - ",
                {{"NCust", "ID_Klient"}, {"IDPod", "IDPod"}}, "Клиенти поделение:"),
        OrdersG(12, "Град", "Справка по Град", R::One, "Град: ", {"Sity"}, "", {{"Sity2", "Sity"}},
                "Град"),
        OrdersG(13, "Държава", "Справка по държава", R::One, "Държава: ", {"ID_Strana"}, "",
                {{"ID_Strana", "ID_Strana"}}, "Държава"),
        OrdersG(14, "Дата Дост.", "Справка по дата на доставка", R::List, "Дата дост. ",
                {"DataEksp"}, "", {{"DataDost", "DataEksp"}}, "Дата дост.:"),
        OrdersG(15, "Кл.-стока", "Справка по Клиенти-Стока", R::None, "", {}, "", {}, ""),
        OrdersG(16, "Кл.-подгрстока.", "Справка по Клиенти-Подгрупа Стоки", R::None, "", {}, "", {},
                ""),
        OrdersG(17, "Цвят", "Справка по Цвят", R::One, "Цвят: ", {"IdColor"}, "",
                {{"ID_Color", "IdColor"}}, "Цвят"),
        OrdersG(18, "Дуноварта", "Справка Дуноварта", R::None, "", {}, "", {}, ""),
        OrdersG(19, "Подробна", "Справка по Заявка-Стоки", R::Unchanged, "", {}, "", {}, ""),
        OrdersG(20, "Вускел", "Справка Вускел", R::Unchanged, "", {}, "", {}, ""),
    };
    return table;
}

const char* const kOrdersTitleWords[kOrdersGroupingCount] = {"Заявки",
                                                             "Клиенти",
                                                             "Гр. Клиенти",
                                                             "Стоки",
                                                             "Складове",
                                                             "Доставчици",
                                                             "Гр. Стоки",
                                                             "Подгр. Стоки",
                                                             "Вид Стоки",
                                                             "Подгр. Клиенти",
                                                             "Гр. дума",
                                                             "Поделения контрагенти",
                                                             "Град",
                                                             "Държава",
                                                             "Дата доставка",
                                                             "Клиенти-Стока",
                                                             "Клиенти-Подгр. Стоки",
                                                             "Цвят",
                                                             "Дуноварта",
                                                             "Завка-Стоки",
                                                             "Вускел"};

void OrdersCheckIndex(int index) {
    if (index < 0 || index >= kOrdersGroupingCount)
        throw core::Error("Няма такава справка: " + std::to_string(index));
}

Items OrdersParse(const std::string& list) {
    // "expr as Name" items separated by commas at the top level.
    Items out;
    int depth = 0;
    std::string cur;
    auto flush = [&] {
        std::size_t a = cur.find_first_not_of(' ');
        if (a == std::string::npos) {
            cur.clear();
            return;
        }
        std::string item = cur.substr(a);
        while (!item.empty() && item.back() == ' ')
            item.pop_back();
        std::string lower;
        for (char c : item)
            lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        std::size_t as = std::string::npos;
        for (std::size_t i = lower.size(); i-- > 1;)
            if (lower.compare(i, 3, "as ") == 0 && (lower[i - 1] == ' ' || lower[i - 1] == ')')) {
                as = i;
                break;
            }
        if (as != std::string::npos && lower.find(')', as) == std::string::npos) {
            std::string name = item.substr(as + 3);
            std::string expr = item.substr(0, as);
            while (!expr.empty() && expr.back() == ' ')
                expr.pop_back();
            out.push_back({expr, name.substr(name.find_first_not_of(' '))});
        } else {
            out.push_back({item, item});
        }
        cur.clear();
    };
    for (char c : list) {
        if (c == '(')
            ++depth;
        if (c == ')')
            --depth;
        if (c == ',' && depth == 0)
            flush();
        else
            cur += c;
    }
    flush();
    return out;
}

void OrdersAdd(Items& to, const Items& from) {
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

std::vector<std::string> OrdersGroupingItems() {
    std::vector<std::string> out;
    for (const Grouping& g : OrdersTable())
        out.push_back(g.Item);
    return out;
}

bool OrdersMultiSelect(int index) {
    return index == 2 || index == 4 || index == 6 || index == 14;
}

std::vector<std::string> OrdersKeyColumns(int index) {
    static const std::vector<std::string> keys[] = {{"No док."},
                                                    {"No контр."},
                                                    {"No гр. контр."},
                                                    {"No мат."},
                                                    {"No скл."},
                                                    {"No дост."},
                                                    {"Група"},
                                                    {"Група", "Подгрупа"},
                                                    {"Група", "Подгрупа", "Вид"},
                                                    {"Подгр. контр.", "No гр. контр."},
                                                    {"гр. по дума"},
                                                    {"No контр.", "No Поделение."},
                                                    {"Град"},
                                                    {"Държава", "Код държава"},
                                                    {"Дата за експедиция"}};
    if (index < 0 || index >= static_cast<int>(std::size(keys)))
        return {};
    return keys[index];
}

const Grouping& OrdersGrouping(int index) {
    OrdersCheckIndex(index);
    return OrdersTable()[static_cast<std::size_t>(index)];
}

std::string OrdersTitleWord(int index) {
    OrdersCheckIndex(index);
    return kOrdersTitleWords[index];
}

namespace {

// The levels that are their keys, the sums and a grouping (by the grouping's index).
struct OrdersPlainLevel {
    const char* Keys;
    std::vector<std::string> GroupBy;
    const char* After = nullptr; // keys after the sums
};

const std::map<int, OrdersPlainLevel>& OrdersPlainLevels() {
    static const std::map<int, OrdersPlainLevel> levels = {
        {1,
         {"NCust as ID_Klient,min(ImeKlient) as Ime_Klient, min(ImeKlGr) as GrupaKl", {"NCust"}}},
        {2, {"KlGr as ID_Gr, min(ImeKlGr) as GrupaKl", {"KlGr"}}},
        {4,
         {"Skl as ID_Sklad,min(ImeSkld)as ImeSklad",
          {"Skl"},
          "Cast(Max(Color_Skl) as integer) as NevColor"}},
        {5, {"IDDost as ID_Dostavcik,Min(ImeDost)as Ime_Dostavcik", {"IDDost"}}},
        {6, {"MatGr as Gr, Min(ImeMatCh) as Ime_Gr", {"MatGr"}}},
        {7,
         {"MatGr as Gr, MatGrCh as GrCh,Min(ImeMatCh) as Ime_Gr, Min(ImeMatChGr) as Ime_GrCh",
          {"MatGr", "MatGrCh"}}},
        {8,
         {"MatGr as Gr, MatGrCh as GrCh, MatGrChCh as GrChCh, Min(ImeMatCh) as Ime_Gr, "
          "Min(ImeMatChGr) as Ime_GrCh, Min(ImeMatChGrGr) as Ime_GrChCh",
          {"MatGr", "MatGrCh", "MatGrChCh"}}},
        {9,
         {"KlGr as ID_Gr,KlSubGr as SGR_Klient, min(ImeKlSubGr) as Ime_SGr_Klient",
          {"KlGr", "KlSubGr"}}},
        {10, {"ImeKlDuma as GrKlDuma", {"ImeKlDuma"}}},
        {11,
         {"NCust as ID_Klient,min(ImeKlient) as Ime_Klient,IDPod, Min(Ime_Pod) as Ime_Pod",
          {"NCust", "IDPod"}}},
        {12, {"Sity2 as Sity", {"Sity2"}}},
        {13, {"ID_Strana as ID_Strana,Min(Ime_Strana) as Ime_Strana", {"ID_Strana", "Ime_Strana"}}},
        {14, {"DataDost as DataEksp", {"DataDost"}}},
        {15,
         {"NCust as ID_Klient,min(ImeKlient) as Ime_Klient,St as ID_Mat,min(ImeMat)as Stoka",
          {"NCust", "St"}}},
        {16,
         {"NCust as ID_Klient,min(ImeKlient) as Ime_Klient,MatGr as Gr, MatGrCh as "
          "GrCh,Min(ImeMatCh) as Ime_Gr, Min(ImeMatChGr) as Ime_GrCh",
          {"NCust", "MatGr", "MatGrCh"}}},
        {17, {"ID_Color as IdColor, Min(Ime_Color) as Color", {"ID_Color", "Ime_Color"}}},
    };
    return levels;
}

// 0: by order document, with its invoice and print states.
void OrdersDocumentLevel(LevelQuery& q, const Items& sums, bool customer) {
    Items& s = q.Select;
    auto keys = [&](const std::string& list) { OrdersAdd(s, OrdersParse(list)); };
    keys("min(Ndoc) as NDoc,Min(Data) as Data,Max(DataDost) as DataEksp,Max(DataPriKl) as "
         "DataPriKl, Min(NCust) as ID_Klient,min(ImeKlient)as Ime_Klient");
    OrdersAdd(s, sums);
    keys(customer ? "Max(PoFakt) as PoFakt ,Sar1 ,Sar2,Min(PPC_Nom) as PPC_Nom,Min(VidqnoD) "
                    "as VidqnoD,  Min(PecatD) as PecatD,  Cast(Max(Color) as integer) as "
                    "NevColor"
                  : "Max(PoFakt) as PoFakt ,Sar1 ,Sar2,Min(VidqnoD) as VidqnoD,  Min(PecatD) "
                    "as PecatD,Min(VIDPOTD) As Spot, Min(VIDPOTIMED) as PotPecat, "
                    "Cast(Max(Color) as integer) as NevColor");
    q.GroupBy = {"Sar1", "Sar2"};
}

// 3: by goods, with the quantities, the prices and the stock.
void OrdersGoodsLevel(LevelQuery& q, const OrdersLevelOptions& o) {
    Items& s = q.Select;
    auto keys = [&](const std::string& list) { OrdersAdd(s, OrdersParse(list)); };
    const std::string kol = o.Org ? "OrgKol" : "ZKol", st = o.Org ? "OrgSt" : "ZSt";
    keys("St as ID_Mat,min(ImeMat)as Stoka, Min(ImeMatCh) as Ime_Gr, Min(ImeMatChGr) as "
         "Ime_GrCh, Min(ImeMatChGrGR) as Ime_GrChCh, min(ImeMqrka) as Mqrka");
    s.push_back({"sum(" + kol + ")", "ZKol"});
    s.push_back({"sum(DKol)", "DKol"});
    s.push_back({"sum(" + kol + "-DKol)", "Ostatyk"});
    s.push_back({"case when Avg(" + kol + ")=0 then 0 else avg(" + st + ")/avg(" + kol + ") end",
                 "EdCena"});
    s.push_back({"sum(" + st + "*ValKurs)", "ZStoin"});
    s.push_back({"sum(DSt*ValKurs)", "DStoin"});
    keys("Min(ImeDost)as Ime_Dostavcik , Min(ID_Color) as IDColor, Min(Ime_Color) as Color");
    if (o.Availability) {
        // The stock comes in once the rows are read (JoinOrdersStock).
        s.push_back({"Sum(ZaProizvodstvo)", "ZaProizvodstvo"});
        s.push_back({"CAST(NULL AS REAL)", "Nalicnost"});
        s.push_back({"0.0", "Svobodno"});
    } else {
        s.push_back({"Sum(ZaProizvodstvo)", "ZaProizvodstvo"});
        s.push_back({"sum(ZaProizvodstvo)-Sum(ZKol-DKol)", "Svobodno"});
    }
    s.push_back({"Sum(ZSt*To4ki)", "Tochki"});
    if (o.Perfo)
        s.push_back({"Min(PERFO)", "PERFO"});
    if (o.Damas)
        s.push_back({"Min(PERFO)", "Damas"});
    q.GroupBy = {"St"};
    q.Conditions.push_back("SM LIKE '30%'");
    if (!o.CodeLike.empty()) {
        q.Conditions.push_back("St LIKE :CodeLike");
        q.ConditionParams.emplace_back("CodeLike", data::Value(o.CodeLike));
    } else if (!o.TextLike.empty()) {
        q.Conditions.push_back("ImeMat LIKE :TextLike");
        q.ConditionParams.emplace_back("TextLike", data::Value(o.TextLike));
    }
}

// 18: the printing lines of each order.
void OrdersPrintingLevel(LevelQuery& q) {
    Items& s = q.Select;
    auto keys = [&](const std::string& list) { OrdersAdd(s, OrdersParse(list)); };
    keys("min(Ndoc) as NDoc,Min(Data) as Data,Max(DataDost) as DataEksp,Max(DataPriKl) as "
         "DataPriKl,min(ImeKlient)as Ime_Klient,St as ID_Mat,min(ImeMat)as Stoka, "
         "Min(PrnMet) as PrintingMeters, sum(ZKol) as ZKol,Min(Perfo) as "
         "Perfo,Min(BobbinW) as BobbinW,Min(BobbinL) as BobbinL,Min(AltKod) as "
         "AltKod,Min(NDostPotr) as NDostPotr");
    q.GroupBy = {"Sar1", "Sar2", "St"};
    q.DefaultOrder = {"Data"};
}

// 19: each order's lines with their prices.
void OrdersLineLevel(LevelQuery& q, const OrdersLevelOptions& o) {
    Items& s = q.Select;
    auto keys = [&](const std::string& list) { OrdersAdd(s, OrdersParse(list)); };
    keys("min(Ndoc) as NDoc,Min(Data) as Data,Sar1,Sar2, Min(NCust) as "
         "ID_Klient,min(ImeKlient)as Ime_Klient, min(Sity) as Sity,Min(PPC_Nom) as "
         "NZaqvkaKl,St as ID_Mat,min(ImeMat)as Stoka, Min(ImeMatCh) as Ime_Gr, "
         "Min(ImeMatChGr) as Ime_GrCh, Min(ImeMatChGrGR) as Ime_GrChCh, min(ImeMqrka) as "
         "Mqrka, sum(ZKol) as ZKol, sum(DKol) as DKol, sum(ZKol-DKol) as Ostatyk, case when "
         "Avg(ZKol)=0 then 0 else avg(ZSt)/avg(ZKol) end as EdCena,avg(EdCena_Org) as "
         "EdCena_Org,avg(PrOtstypka) as PrOtstypka, sum(ZSt*ValKurs) as ZStoin, "
         "sum(DSt*ValKurs) as DStoin,Max(DataDost) as DataEksp,Max(DataPriKl) as "
         "DataPriKl, Max(KodKl) as KodKl");
    if (o.Perfo)
        s.push_back({"Min(PERFO)", "PERFO"});
    if (o.Damas) {
        s.push_back({"Min(PERFO)", "Damas"});
        s.push_back({"Sum(ORGKOL)", "NalDamas"});
    }
    q.GroupBy = {"Sar1", "Sar2", "St"};
}

// 20: the orders by date.
void OrdersByDateLevel(LevelQuery& q, const Items& sums, bool customer) {
    Items& s = q.Select;
    auto keys = [&](const std::string& list) { OrdersAdd(s, OrdersParse(list)); };
    keys("Min(Data) as Data,min(Ndoc) as NDoc");
    if (customer)
        keys("Min(PPC_Nom) as NZaqvkaKl");
    keys("Min(NCust) as ID_Klient,min(ImeKlient)as Ime_Klient, Min(Ime_Pod) as "
         "Ime_Pod,Max(DataDost) as DataEksp,Max(DataPriKl) as DataPriKl");
    OrdersAdd(s, sums);
    keys(customer ? "Max(PoFakt) as PoFakt ,Sar1 ,Sar2"
                  : "Max(PoFakt) as PoFakt ,Sar1 ,Sar2,Min(VidqnoD) as VidqnoD,  "
                    "Min(PecatD) as PecatD,  Cast(Max(Color) as integer) as NevColor");
    q.GroupBy = {"Sar1", "Sar2"};
    q.OrderBy = {{"NDoc", true}};
}

} // namespace

LevelQuery BuildOrdersLevelQuery(int index, const OrdersLevelOptions& o) {
    OrdersCheckIndex(index);
    LevelQuery q;
    q.Source = "Zaiavka";
    q.Base.clear();
    Items& s = q.Select;
    const bool customer = o.Vid != 2;
    const Items sums = OrdersSums(o.Org && index != 18 && index != 19);
    auto keys = [&](const std::string& list) { OrdersAdd(s, OrdersParse(list)); };
    if (const auto plain = OrdersPlainLevels().find(index); plain != OrdersPlainLevels().end()) {
        keys(plain->second.Keys);
        OrdersAdd(s, sums);
        if (plain->second.After != nullptr)
            keys(plain->second.After);
        q.GroupBy = plain->second.GroupBy;
    }
    switch (index) {
    case 0:
        OrdersDocumentLevel(q, sums, customer);
        break;
    case 3:
        OrdersGoodsLevel(q, o);
        break;
    case 18:
        OrdersPrintingLevel(q);
        break;
    case 19:
        OrdersLineLevel(q, o);
        break;
    case 20:
        OrdersByDateLevel(q, sums, customer);
        break;
    default:
        break;
    }
    q.Conditions.insert(q.Conditions.begin(), "(DEL IS NULL) OR (DEL = 0)");
    if (o.State == 1)
        q.Conditions.insert(q.Conditions.begin() + 1, "(ZKol-DKol) > 0");
    else if (o.State == 2)
        q.Conditions.insert(q.Conditions.begin() + 1, "(ZKol-DKol) = 0");
    return q;
}

RenderedSql RenderOrdersTotals(const LevelQuery& level, int index) {
    Items sums = {OrdersAs("sum(ZKol)", "ZKol"), OrdersAs("sum(DKol)", "DKol"),
                  OrdersAs("sum(ZKol-DKol)", "Ostatyk"), OrdersAs("sum(ZSt*ValKurs)", "ZStoin"),
                  OrdersAs("sum(DSt*ValKurs)", "DStoin")};
    if (index == kOrdersGoods)
        sums.push_back(OrdersAs("Sum(ZSt*To4ki)", "Tochki"));
    return RenderSums(level, sums);
}

void JoinOrdersStock(data::DataSet& level, data::DataSet& stock) {
    std::unordered_map<std::string, double> byArticle;
    if (stock.Active()) {
        data::Field& an2 = stock.FieldByName("An2");
        data::Field& nalKol = stock.FieldByName("NalKol");
        for (stock.First(); !stock.Eof(); stock.Next())
            byArticle[core::Trim(an2.AsString())] += nalKol.AsFloat();
    }
    data::Field& article = level.FieldByName("ID_Mat");
    data::Field& nal = level.FieldByName("Nalicnost");
    data::Field& free = level.FieldByName("Svobodno");
    data::Field& prod = level.FieldByName("ZaProizvodstvo");
    data::Field& rest = level.FieldByName("Ostatyk");
    for (level.First(); !level.Eof(); level.Next()) {
        const auto it = byArticle.find(core::Trim(article.AsString()));
        double freeQty = 0, prodQty = prod.AsFloat();
        level.Edit();
        if (it == byArticle.end()) {
            // No stock: none free, none in production yet.
            nal.SetAsFloat(0);
            prodQty = 0;
            freeQty = 0.0 - rest.AsFloat();
        } else {
            nal.SetAsFloat(it->second);
            freeQty = it->second - rest.AsFloat();
        }
        // A shortage is the quantity for production.
        if (freeQty < 0) {
            prodQty = -freeQty;
            freeQty = 0;
        }
        free.SetAsFloat(freeQty);
        prod.SetAsFloat(prodQty);
        level.Post();
    }
    level.First();
}

} // namespace analysis
