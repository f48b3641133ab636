// The groupings of the sales and purchases analysis, one entry each.
#include "analysis/trade/SalesGroupings.h"

#include <array>

#include "platform/core/Error.h"

namespace analysis {

namespace {

using Items = std::vector<SelectItem>;

// Describes the groupings of the sales and purchases analysis as data: select parts, group-by,
// order, captions and what a selected row passes on. One-line helpers make the items and parts, G
// fills a grouping, and ListRow or OneRow adds its row condition. Build calls the Add functions in
// index order, since a grouping is later found by its position alone, and then derives the percent
// flag from the parts. SalesGrouping keeps one finished table for vid 2 and one for the other
// values.
SelectItem C(const std::string& name) {
    return {name, name};
}
SelectItem As(const std::string& expr, const std::string& name) {
    return {expr, name};
}
// For columns outside the group-by, where a bare name would not be valid. Min("Kurs", "Val_Kurs")
// gives Min(Kurs) as Val_Kurs; an empty name keeps the field's own.
SelectItem Min(const std::string& field, const std::string& name = {}) {
    return {"Min(" + field + ")", name.empty() ? field : name};
}
Items Join(std::initializer_list<Items> lists) {
    Items out;
    for (const Items& l : lists)
        out.insert(out.end(), l.begin(), l.end());
    return out;
}

const Items kQ = {As("Sum(RKol)", "RKol"), Min("Mqrka")};
const Items kQ2 = {As("Sum(Kol2)", "Kol2"), Min("Mqrka2")};
// The amount over the quantity, both summed first: amounts 20 and 100 with quantities 2 and 4 give
// 120 / 6 = 20, whereas the mean of the two prices 10 and 25 would be 17.5. A total quantity of
// zero gives 0.
const Items kP = {
    As("CASE WHEN Sum(RKol) = 0 THEN 0 ELSE Sum(REd_Cena*Kurs)/Sum(RKol) END", "EdCena")};
// Kept apart from the tax and the total so that the goods levels can put a block of months between
// them.
const Items kSuma = {As("Sum(REd_Cena*Kurs)", "Suma")};
const Items kDdsObshto = {As("Sum(RDDS*Kurs)", "DDS"), As("Sum(RStoinost*Kurs)", "Obshto")};
// Built from the two lists above when the program loads, so it must stay below them: constants in
// one file are initialised from top to bottom.
const Items kSums = Join({kSuma, kDdsObshto});

// The second argument ties the items to the quantity flag; without it they apply in both cases.
Part P(Items items, When only = When::Always) {
    return {Block::Items, std::move(items), only};
}
// A block carries only its kind and an empty item list; its columns are not spelled out here.
Part B(Block b) {
    return {b, {}, When::Always};
}

// A grouping whose lead is the key items, with Q/Q2/P before the sums when the flag is set.
std::vector<Part> Lead(const Items& keys, const Items& qty, std::vector<Part> blocks) {
    // The two parts are alternatives, so a level gets one of them: the keys with quantities and
    // sums, or the keys with the sums alone. With an empty quantity list both are the same, and
    // the flag then makes no difference. They must stay first, because the date grouping adds a
    // column to parts 0 and 1 by position.
    std::vector<Part> parts = {P(Join({keys, qty, kSums}), When::WithQty),
                               P(Join({keys, kSums}), When::WithoutQty)};
    parts.insert(parts.end(), blocks.begin(), blocks.end());
    return parts;
}

// This list holds the two percentage blocks, so a grouping that uses it gets PercentColumns set in
// Build.
const std::vector<Part> kFullBlocks = {B(Block::Disc),   B(Block::DiscPct), B(Block::Months),
                                       B(Block::Paid),   B(Block::Profit),  B(Block::ProfitPrice),
                                       B(Block::SumPct), B(Block::QtyPct)};
// Without percentage blocks, so a grouping with only these keeps PercentColumns at its default.
const std::vector<Part> kShortBlocks = {B(Block::Months), B(Block::Paid), B(Block::Profit)};
const std::vector<Part> kPctBlocks = {B(Block::Months), B(Block::Paid), B(Block::Profit),
                                      B(Block::SumPct), B(Block::QtyPct)};

// Leaves the row kind, the words and the path name open; ListRow, OneRow or a direct assignment
// completes them.
Grouping G(int index, std::string item, std::vector<Part> parts, std::vector<std::string> groupBy,
           std::vector<std::string> order, std::string caption, QtyTotals totals) {
    Grouping g;
    g.Index = index;
    g.Item = std::move(item);
    g.Parts = std::move(parts);
    g.GroupBy = std::move(groupBy);
    g.Order = std::move(order);
    g.Caption = std::move(caption);
    g.Totals = totals;
    return g;
}

// The row's condition of a list grouping: the column's values from one field of the rows.
Grouping& ListRow(Grouping& g, std::string prefix, std::vector<std::string> words,
                  std::vector<RowColumn> columns, std::string name, std::string sep = {}) {
    // Changes the grouping it is given and returns the same object, so the result can be pushed at
    // once. In each column pair the first name goes into the condition and the second is the
    // level's field that supplies the value.
    g.Row = RowKind::List;
    g.WordsPrefix = std::move(prefix);
    g.WordFields = std::move(words);
    g.WordSeparator = std::move(sep);
    g.RowColumns = std::move(columns);
    g.Name = std::move(name);
    return g;
}

Grouping& OneRow(Grouping& g, std::string prefix, std::vector<std::string> words,
                 std::vector<RowColumn> columns, std::string name, std::string sep = {}) {
    // Fills in everything through ListRow and changes the kind afterwards; the other way round,
    // ListRow would set it back to a list. The flag OneRow of the grouping is not touched here, so
    // callers set it themselves.
    ListRow(g, std::move(prefix), std::move(words), std::move(columns), std::move(name),
            std::move(sep));
    g.Row = RowKind::One;
    return g;
}

// The quantity totals of a grouping: hidden, shown, or shown by the window's flag.
constexpr QtyTotals kHidden = QtyTotals::Hidden, kShown = QtyTotals::Shown,
                    kByFlag = QtyTotals::Flag;

// 0 Документи: one row a document.
void AddDocuments(std::vector<Grouping>& gs) {
    // Goes into both alternatives below, after the quantities or on its own, so these columns
    // appear either way. Sar1 and Sar2 are selected bare and therefore have to be in the group-by.
    const Items docTail = {
        C("Sar1"),    C("Sar2"),     Min("DataDok"), Min("DataW"),
        Min("TimeW"), Min("ImePot"), Min("NPl"),     Min("Name_Vid_Dok", "NVid_Dok")};
    Grouping g = G(0, "Документи",
                   {P({Min("Data"), C("NED"), C("No_Dok"), Min("ID_Klient"), Min("Ime_Klient"),
                       Min("BULSTAT"), Min("Dan_No"), Min("Val_Name"), Min("Kurs", "Val_Kurs")}),
                    P(kSums), B(Block::Disc), B(Block::DiscPct), B(Block::Months), B(Block::Paid),
                    B(Block::Profit), B(Block::ProfitPrice),
                    P(Join({kQ, kQ2, kP, docTail}), When::WithQty), P(docTail, When::WithoutQty),
                    P({Min("BelStorno"), As("Max(VopNFakt)", "VopNFakt"),
                       As("Max(VopFaktData)", "VopFaktData")}),
                    B(Block::Division)},
                   {"Sar1", "Sar2", "No_Dok", "NED"}, {"No_Dok"}, "Справка по Документи", kByFlag);
    g.OneRow = true;
    // Passes on all four columns of the group-by, so the next level is narrowed to exactly the
    // lines behind this row and not to other documents with the same number.
    OneRow(g, "Документ ном.: ", {"No_Dok"},
           {{"No_Dok", "No_Dok"}, {"NED", "NED"}, {"Sar1", "Sar1"}, {"Sar2", "Sar2"}}, "Документ");
    gs.push_back(g);
}

// 1 and 2: the account with the analytic levels of the window's masks (added by the level).
void AddAccounts(std::vector<Grouping>& gs) {
    // The indexes 1 and 2 matter outside this table as well: SelectRows adds analytic steps for
    // them, from the RAn columns for 1 and the An columns for 2. This entry therefore has to stay
    // on RSmetka and the next one on Smetka. The order is left empty in both.
    Grouping g = G(1, "Сметки KT",
                   {P({C("RSmetka"), Min("RIme_sm", "RIme_Sm")}), P(kSums), B(Block::Months),
                    B(Block::Profit)},
                   {"RSmetka"}, {}, "Справка по Сметки KT", kHidden);
    g.OneRow = true;
    OneRow(g, "Сметка Kt ном: ", {"RSmetka"}, {{"RSmetka", "RSmetka"}}, "Сметка Kt");
    gs.push_back(g);
    Grouping d =
        G(2, "Сметки DT",
          {P({C("Smetka"), Min("Ime_Smetka")}), P(kSums), B(Block::Months), B(Block::Profit)},
          {"Smetka"}, {}, "Справка по Сметки DT", kHidden);
    d.OneRow = true;
    OneRow(d, "Сметка Dt ном: ", {"Smetka"}, {{"Smetka", "Smetka"}}, "Сметка Dt");
    gs.push_back(d);
}

// 3 Контрагенти.
void AddCustomers(std::vector<Grouping>& gs) {
    // Grouped by the customer's id alone, with the other details through Min. A customer stored
    // under two names is still one row and shows the name that sorts first. The sums come after
    // the blocks here, which is why the parts are written out instead of using Lead.
    Grouping g =
        G(3, "Контрагенти",
          {P({C("ID_Klient"), Min("Ime_Klient"), Min("BULSTAT"), Min("Dan_No"), Min("Sity"),
              Min("Addr"), Min("ImeStrana", "Ime_Strana"), Min("Name_Gr_Klient", "Ime_Gr_Klient")}),
           P(Join({kQ, kP}), When::WithQty), B(Block::Disc), B(Block::DiscPct), B(Block::Months),
           B(Block::Paid), B(Block::Profit), B(Block::ProfitPrice), P(kSums), B(Block::SumPct),
           B(Block::QtyPct)},
          {"ID_Klient"}, {"Ime_Klient"}, "Справка по Контрагенти", kByFlag);
    gs.push_back(
        ListRow(g, "Име контрагент: ", {"Ime_Klient"}, {{"ID_Klient", "ID_Klient"}}, "Контрагент"));
}

// 4 Складове.
void AddWarehouses(std::vector<Grouping>& gs) {
    // Only the first quantity is listed; the second one and its measure are left out.
    Grouping g =
        G(4, "Складове", Lead({C("ID_Sklad"), Min("ImeSklad")}, Join({kQ, kP}), kFullBlocks),
          {"ID_Sklad"}, {"ImeSklad"}, "Справка по Складове", kByFlag);
    gs.push_back(ListRow(g, "Име склад: ", {"ImeSklad"}, {{"ID_Sklad", "ID_Sklad"}}, "Склад"));
}

// 5 Стоки.
void AddGoods(std::vector<Grouping>& gs) {
    // The quantities are in a part without a condition, so they are selected whatever the flag
    // says, and the totals are marked as shown to match. The amount and the tax with the total
    // stand on either side of the monthly block.
    Grouping g =
        G(5, "Стоки",
          {P(Join({{C("ID_Mat"), Min("ImeMat"), Min("N_Gr", "Ime_Gr"), Min("N_GrCh", "Ime_GrCh"),
                    Min("N_GrChCh", "Ime_GrChCh")},
                   kQ,
                   kQ2,
                   kP,
                   kSuma})),
           B(Block::MonthsStKol), P(kDdsObshto), B(Block::Disc), B(Block::DiscPct),
           B(Block::MonthsPlain), B(Block::PaidGoods), B(Block::Profit), B(Block::ProfitPriceAll),
           B(Block::SumPct), B(Block::QtyPct), B(Block::Weights)},
          {"ID_Mat"}, {"ImeMat"}, "Справка по Стоки", kShown);
    // The separator joins the two fields of a row: article 15 named "Болт" gives "Име стока:
    // 15:Болт,". The condition uses the id alone.
    gs.push_back(
        ListRow(g, "Име стока: ", {"ID_Mat", "ImeMat"}, {{"ID_Mat", "ID_Mat"}}, "Стока", ":"));
}

// 6 Начин на плащане.
void AddPaymentKinds(std::vector<Grouping>& gs) {
    // With no quantities given, both lead parts are equal and the level looks the same under
    // either flag.
    Grouping g = G(6, "Начин пл.", Lead({C("NPl")}, {}, kPctBlocks), {"NPl"}, {"NPl"},
                   "Справка по Начин на плащане", kHidden);
    gs.push_back(ListRow(g, "Начин плащане: ", {"NPl"}, {{"NPl", "NPl"}}, "Начин плащане"));
}

// 7 Вид на документ.
void AddDocumentKinds(std::vector<Grouping>& gs) {
    // Code and name are both selected without an aggregate, so both have to be in the group-by.
    Grouping g =
        G(7, "Вид док.",
          Lead({As("Vid_Dok", "VidDok"), As("Name_Vid_Dok", "NVid_Dok")}, {}, kPctBlocks),
          {"Vid_Dok", "Name_Vid_Dok"}, {"Name_Vid_Dok"}, "Справка по Вид на документ", kHidden);
    // The condition goes by the kind's name, read from the field NVid_Dok, and not by its code.
    gs.push_back(
        ListRow(g, "Вид документ: ", {"NVid_Dok"}, {{"Name_Vid_Dok", "NVid_Dok"}}, "Вид док."));
}

// 8 Група контрагенти.
void AddCustomerGroups(std::vector<Grouping>& gs) {
    Grouping g = G(8, "Гр. контрагенти",
                   Lead({C("GR_Klient"), Min("Name_Gr_Klient", "Ime_Gr_Klient")},
                        Join({kQ, kQ2, kP}), kFullBlocks),
                   {"GR_Klient"}, {"Ime_Gr_Klient"}, "Справка по Група Контрагенти", kByFlag);
    gs.push_back(ListRow(g, "Група клиент: ", {"Ime_Gr_Klient"}, {{"GR_Klient", "GR_Klient"}},
                         "Гр. контагент"));
}

// 9 Подгрупа контрагенти.
void AddCustomerSubgroups(std::vector<Grouping>& gs) {
    // The subgroup is renamed to SGR_Klient in the level, so the row condition below pairs that
    // field with the table's SubGR_Klient.
    const Items keys = {C("GR_Klient"), Min("Name_Gr_Klient", "Ime_Gr_Klient"),
                        As("SubGR_Klient", "SGR_Klient"),
                        Min("Name_SubGr_Klient", "Ime_SGr_Klient")};
    // The months come before the sums here, which Lead cannot produce, so the keys are repeated in
    // both alternatives to be present under either flag.
    Grouping g = G(9, "Подгр. контрагенти",
                   {P(Join({keys, kQ, kQ2, kP}), When::WithQty), P(keys, When::WithoutQty),
                    B(Block::Months), P(kSums), B(Block::Disc), B(Block::DiscPct), B(Block::Paid),
                    B(Block::Profit), B(Block::ProfitPrice), B(Block::SumPct), B(Block::QtyPct)},
                   {"GR_Klient", "SubGR_Klient"}, {"Ime_Gr_Klient", "Ime_SGr_Klient"},
                   "Справка по Подгрупа Контрагенти", kByFlag);
    // The flag is set although the row kind stays a list. The condition therefore comes as two IN
    // steps, one for the group and one for the subgroup, each with a single value when one row is
    // selected.
    g.OneRow = true;
    gs.push_back(ListRow(g, "Подрупа клиент: ", {"Ime_Gr_Klient", "Ime_SGr_Klient"},
                         {{"GR_Klient", "GR_Klient"}, {"SubGR_Klient", "SGR_Klient"}},
                         "Подгр. контагент", "-"));
}

// 10 Група по дума, 11 Клиентски номер.
void AddWordGroupsAndCustomerNumbers(std::vector<Grouping>& gs) {
    // In this grouping and the next the key is its own label: it is selected bare, ordered by, and
    // used both in the words and in the condition.
    Grouping g = G(10, "Гр. по дума", Lead({C("GrKlDuma")}, Join({kQ, kQ2, kP}), kFullBlocks),
                   {"GrKlDuma"}, {"GrKlDuma"}, "Справка по Група Дума", kByFlag);
    gs.push_back(
        ListRow(g, "Група дума: ", {"GrKlDuma"}, {{"GrKlDuma", "GrKlDuma"}}, "Гр. по дума"));
    Grouping k = G(11, "Кл. номер", Lead({C("KlNom")}, Join({kQ, kQ2, kP}), kFullBlocks), {"KlNom"},
                   {"KlNom"}, "Справка по Клиентски номер", kByFlag);
    gs.push_back(ListRow(k, "Kл. ном.: ", {"KlNom"}, {{"KlNom", "KlNom"}}, "Kл. ном"));
}

// 12 Поделения на контрагенти.
void AddCustomerDivisions(std::vector<Grouping>& gs) {
    // A row stands for a customer together with one of its divisions, so both ids are grouped and
    // both are passed on.
    Grouping g = G(12, "Поделения",
                   {P({C("ID_Klient"), Min("Ime_Klient"), C("IDPod"), Min("Ime_Pod"),
                       Min("BULSTAT"), Min("Dan_No"), Min("Addr")}),
                    P(Join({kQ, kP}), When::WithQty), B(Block::Disc), B(Block::DiscPct),
                    B(Block::Months), B(Block::Paid), B(Block::Profit), B(Block::ProfitPrice),
                    P(kSums), B(Block::SumPct), B(Block::QtyPct)},
                   {"ID_Klient", "IDPod"}, {"Ime_Klient", "Ime_Pod"},
                   "Справка по Поделения контрагенти", kByFlag);
    // Of kind One, because the two ids belong together: as lists, rows (7, 1) and (8, 2) would
    // also match division 2 of customer 7. The words join the names with "_".
    gs.push_back(OneRow(g, "Поделение клиент: ", {"Ime_Klient", "Ime_Pod"},
                        {{"ID_Klient", "ID_Klient"}, {"IDPod", "IDPod"}}, "Подел. клиент", "_"));
}

// 13 to 15: the group, subgroup and kind of goods.
void AddGoodsGroups(std::vector<Grouping>& gs) {
    // The goods levels take PaidGoods where the full list of blocks has Paid, so that list cannot
    // be reused here.
    const std::vector<Part> goods = {B(Block::Disc),      B(Block::DiscPct), B(Block::Months),
                                     B(Block::PaidGoods), B(Block::Profit),  B(Block::ProfitPrice),
                                     B(Block::SumPct),    B(Block::QtyPct)};
    const Items q = Join({kQ, kQ2, kP});
    // The name is grouped along with the code, so Min(N_Gr) is exactly the name of the row's
    // lines. The condition below relies on that: it compares N_Gr with the value shown as Ime_Gr.
    Grouping g = G(13, "Гр. стоки", Lead({C("Gr"), Min("N_Gr", "Ime_Gr")}, q, goods),
                   {"Gr", "N_Gr"}, {"Ime_Gr"}, "Справка по Група стоки", kByFlag);
    gs.push_back(ListRow(g, "Група стоки: ", {"Ime_Gr"}, {{"N_Gr", "Ime_Gr"}}, "Гр. стоки"));
    Grouping s =
        G(14, "Подгр. стоки", Lead({C("Gr"), C("GrCh"), Min("N_GrCh", "Ime_GrCh")}, q, goods),
          {"Gr", "GrCh", "N_GrCh"}, {"Ime_GrCh"}, "Справка по Подгрупа стоки", kByFlag);
    s.OneRow = true;
    // Passes on the whole chain of codes with the name, as a GrCh value is only given here within
    // its Gr. It is one row, since lists per column would mix the subgroups of different groups.
    gs.push_back(OneRow(s, "Подрупа стоки: ", {"Ime_GrCh"},
                        {{"Gr", "Gr"}, {"GrCh", "GrCh"}, {"N_GrCh", "Ime_GrCh"}}, "Подгр. стоки"));
    // The same scheme one level deeper: three codes and the name, grouped and passed on together.
    Grouping v =
        G(15, "Вид стоки",
          Lead({C("Gr"), C("GrCh"), C("GrChCh"), Min("N_GrChCh", "Ime_GrChCh")}, q, goods),
          {"Gr", "GrCh", "GrChCh", "N_GrChCh"}, {"Ime_GrChCh"}, "Справка по Вид стоки", kByFlag);
    v.OneRow = true;
    gs.push_back(
        OneRow(v, "Вид стоки: ", {"Ime_GrChCh"},
               {{"Gr", "Gr"}, {"GrCh", "GrCh"}, {"GrChCh", "GrChCh"}, {"N_GrChCh", "Ime_GrChCh"}},
               "Вид стоки"));
}

// 16 to 21: price kind, currency, user, colour, size, dealer.
void AddPricesCurrenciesAndPeople(std::vector<Grouping>& gs) {
    Grouping g = G(16, "Вид цена", Lead({As("NameVidCena", "NVidCena")}, {}, kShortBlocks),
                   {"NameVidCena"}, {"NameVidCena"}, "Справка по Вид цена", kHidden);
    gs.push_back(ListRow(g, "Вид цена: ", {"NVidCena"}, {{"NameVidCena", "NVidCena"}}, "Вид цена"));
    // VSuma adds the amounts without the rate, and Val_Kurs is the rate weighted by them: 100 at
    // 1.9 and 300 at 2.1 give (190 + 630) / 400 = 2.05, not the plain mean of 2.0. If the amounts
    // add up to zero the rate is 0.
    Grouping v =
        G(17, "Валута",
          Lead({C("Vid_Valuta"), C("Val_Name"), As("Sum(REd_Cena)", "VSuma"),
                As("CASE WHEN Sum(REd_Cena) = 0 THEN 0 ELSE "
                   "Sum(REd_Cena*Kurs)/Sum(REd_Cena) END",
                   "Val_Kurs")},
               {}, kShortBlocks),
          {"Vid_Valuta", "Val_Name"}, {"Vid_Valuta", "Val_Name"}, "Справка по Валута", kHidden);
    // The words show the currency's name, but the condition goes by Vid_Valuta.
    gs.push_back(ListRow(v, "Валута: ", {"Val_Name"}, {{"Vid_Valuta", "Vid_Valuta"}}, "Валута"));
    // Has its own block list: the full one without the two percentages, so PercentColumns is not
    // set for it.
    Grouping u = G(18, "Потребител",
                   Lead({C("SPOT"), Min("ImePot")}, Join({kQ, kP}),
                        {B(Block::Disc), B(Block::DiscPct), B(Block::Months), B(Block::Paid),
                         B(Block::Profit), B(Block::ProfitPrice)}),
                   {"SPOT"}, {"SPOT"}, "Справка по Потребител", kByFlag);
    gs.push_back(ListRow(u, "Име потребител: ", {"ImePot"}, {{"SPOT", "SPOT"}}, "Потребител"));
    // Takes the second quantity without its measure, so kQ2 is not used.
    Grouping c =
        G(19, "Цвят", Lead({C("Color")}, Join({kQ, {As("Sum(Kol2)", "Kol2")}, kP}), kShortBlocks),
          {"Color"}, {"Color"}, "Справка по Цвят", kHidden);
    gs.push_back(ListRow(c, "Цвят: ", {"Color"}, {{"Color", "Color"}}, "Цвят"));
    Grouping z = G(20, "Размер", Lead({C("SizeP")}, Join({kQ, kP}), kShortBlocks), {"SizeP"},
                   {"SizeP"}, "Справка по Размер", kHidden);
    gs.push_back(ListRow(z, "Размер: ", {"SizeP"}, {{"SizeP", "SizeP"}}, "Размер"));
    Grouping d = G(21, "Дилър", Lead({C("ID_Dilar"), Min("Ime_Dilar")}, Join({kQ, kP}), kPctBlocks),
                   {"ID_Dilar"}, {"ID_Dilar"}, "Справка по Дилър", kHidden);
    gs.push_back(ListRow(d, "Дилър: ", {"Ime_Dilar"}, {{"ID_Dilar", "ID_Dilar"}}, "Дилър"));
}

// 22 to 25: town, firm register, country, date.
void AddPlacesAndDates(std::vector<Grouping>& gs) {
    const Items q = Join({kQ, kQ2, kP});
    Grouping g = G(22, "Град", Lead({C("Sity")}, q, kFullBlocks), {"Sity"}, {"Sity"},
                   "Справка по Град", kByFlag);
    gs.push_back(ListRow(g, "Град: ", {"Sity"}, {{"Sity", "Sity"}}, "Град"));
    Grouping f = G(23, "Фир. дело", Lead({C("FDeloN")}, q, kFullBlocks), {"FDeloN"}, {"FDeloN"},
                   "Справка по Фир. дело", kByFlag);
    gs.push_back(ListRow(f, "Фир. дело: ", {"FDeloN"}, {{"FDeloN", "FDeloN"}}, "Фир. дело"));
    // Id and name of the country are both selected bare, so both are grouped. The words and the
    // condition use the id.
    Grouping s =
        G(24, "Държава",
          Lead({As("IDStrana", "ID_Strana"), As("ImeStrana", "Ime_Strana")}, q, kFullBlocks),
          {"IDStrana", "ImeStrana"}, {"IDStrana"}, "Справка по Държава", kByFlag);
    gs.push_back(ListRow(s, "Държава: ", {"ID_Strana"}, {{"IDStrana", "ID_Strana"}}, "Държава"));
    Grouping d = G(25, "Дата", Lead({C("DataDok")}, Join({kQ, kP}), kPctBlocks), {"DataDok"},
                   {"DataDok"}, "Справка по Дата", kHidden);
    // The count goes into both alternatives of the lead, so it is there with and without
    // quantities. In SQL, Count of a column leaves out the rows where it is null.
    d.Parts[0].Items.push_back(As("Count(Vid_Dok)", "BrDok"));
    d.Parts[1].Items.push_back(As("Count(Vid_Dok)", "BrDok"));
    gs.push_back(ListRow(d, "Дата: ", {"DataDok"}, {{"DataDok", "DataDok"}}, "Дата"));
}

// 26 to 28: customer and goods side by side, without a row condition.
void AddCustomerGoods(std::vector<Grouping>& gs) {
    // The first quantity stands before the monthly block and the second after it. All quantities
    // are unconditional, so the totals are marked as shown.
    Grouping g =
        G(26, "Контр.-стока",
          {P(Join({{C("ID_Klient"), Min("Ime_Klient"), C("IDPod"), Min("Ime_Pod"), Min("GrKlDuma"),
                    C("ID_Mat"), Min("ImeMat"), Min("Gr"), Min("GrCh"), Min("N_GrCh", "Ime_GrCh")},
                   kQ})),
           B(Block::MonthsStKol), P(Join({kQ2, kP, kSums})), B(Block::Disc), B(Block::DiscPct),
           B(Block::MonthsPlain), B(Block::PaidGoods), B(Block::Profit), B(Block::Weights)},
          {"ID_Klient", "IDPod", "ID_Mat"}, {"Ime_Klient", "Ime_Pod", "ImeMat"},
          "Справка по Клиент-Стоки", kShown);
    // With this kind SelectRows returns an empty selection, and TakeSelection goes to the
    // history's total and returns "Всичко".
    g.Row = RowKind::None;
    gs.push_back(g);
    // The same layout by subgroup. Gr and GrCh are both grouped, because the subgroup's code is
    // used together with its group.
    Grouping p = G(
        27, "Контр.-Подгр. стока",
        {P(Join({{C("ID_Klient"), Min("Ime_Klient"), C("Gr"), C("GrCh"), Min("N_GrCh", "Ime_GrCh")},
                 kQ,
                 kQ2,
                 kP,
                 kSuma})),
         B(Block::MonthsStKol), P(kDdsObshto), B(Block::Disc), B(Block::DiscPct),
         B(Block::MonthsPlain), B(Block::PaidGoods), B(Block::Profit)},
        {"ID_Klient", "Gr", "GrCh"}, {"Ime_Klient", "Ime_GrCh"}, "Справка по Клиент-Подгр.стоки",
        kShown);
    p.Row = RowKind::None;
    gs.push_back(p);
    // One row for each customer, document number and article. The second quantity comes through
    // the block Kol2Shown here, not through kQ2.
    Grouping f =
        G(28, "Кл.-Факт.-Ст.",
          {P(Join({{C("ID_Klient"), Min("Ime_Klient"), Min("GR_Klient"),
                    Min("Name_Gr_Klient", "Ime_Gr_Klient"), Min("GrKlDuma"), C("No_Dok"),
                    Min("DataDok"), C("ID_Mat"), Min("ImeMat")},
                   kQ})),
           B(Block::MonthsStKol), B(Block::Kol2Shown), P(Join({kP, {Min("Val_Name")}, kSums})),
           B(Block::Disc), B(Block::DiscPct), B(Block::MonthsPlain), B(Block::PaidGoods),
           B(Block::Profit), B(Block::ProfitPriceAll)},
          {"ID_Klient", "No_Dok", "ID_Mat"}, {"Ime_Klient", "No_Dok", "ImeMat"},
          "Справка по Клиент-Фактура-Стоки", kShown);
    f.Row = RowKind::None;
    gs.push_back(f);
}

// 29: the incoming-control journal for purchases (vid 2), else the orders.
void AddOrdersOrIncomingControl(std::vector<Grouping>& gs, int vid) {
    if (vid == 2) {
        // There is no group-by and no aggregate, so the level lists single lines. Some columns are
        // shown under other names, such as Ime_Dilar as Partida and IDPod as SrGodnost; the fixed
        // condition limits the level to the lines where these names apply.
        Grouping g = G(29, "Д-к вх. контрол",
                       {P({C("ID_Mat"), C("ImeMat"), C("Ime_Klient"), As("Data", "DataW"),
                           C("TimeW"), As("Ime_Dilar", "Partida"), C("Mqrka"), C("RKol"),
                           As("IDPod", "SrGodnost"), As("Ime_Pod", "VDok")})},
                       {}, {"Data", "TimeW"}, "Дневник входящ контрол", kHidden);
        g.Conditions = {"ID_Dilar = '-100'"};
        // SelectRows returns at once for this kind, with its Unchanged flag set and without steps
        // or words.
        g.Row = RowKind::Unchanged;
        gs.push_back(g);
    } else {
        const Items keys = {As("NZaiavka", "KURSZNUM"),
                            Min("Z_Data", "ZDATA"),
                            Min("ID_Klient"),
                            Min("Z_Klient", "IME_KLIENT"),
                            Min("NZ_Klient", "NDOSTPOTR"),
                            Min("Z_DataDost", "DATADOST")};
        // Both alternatives select the latest date and the highest document number, but under
        // different names: Data and No_Dok with quantities, VopFaktData and VopNFakt without. Code
        // that reads these fields has to know which alternative ran.
        Grouping g = G(
            29, "По Заявки",
            {P(Join({keys, kQ, kP, kSums, {As("Max(Data)", "Data"), As("Max(No_Dok)", "No_Dok")}}),
               When::WithQty),
             P(Join({keys, kSums, {As("Max(Data)", "VopFaktData"), As("Max(No_Dok)", "VopNFakt")}}),
               When::WithoutQty),
             B(Block::Months)},
            {"NZaiavka"}, {"NZaiavka"}, "Справка по заявки", kHidden);
        // The level shows the order number as KURSZNUM, while the table's column for the condition
        // is NZaiavka.
        gs.push_back(
            ListRow(g, "№ заявка: ", {"KURSZNUM"}, {{"NZaiavka", "KURSZNUM"}}, "№ заявка"));
    }
}

// 30 № договор.
void AddContracts(std::vector<Grouping>& gs) {
    // Built for both values of vid, so index 30 can be looked up even when GroupingItems leaves it
    // out of the list.
    Grouping g = G(30, "№ договор", Lead({C("NDog")}, Join({kQ, kP}), kShortBlocks), {"NDog"},
                   {"NDog"}, "Справка по № договор", kHidden);
    gs.push_back(ListRow(g, "№ договор: ", {"NDog"}, {{"NDog", "NDog"}}, "№ договор"));
}

std::vector<Grouping> Build(int vid) {
    std::vector<Grouping> gs;
    gs.reserve(kGroupingCount);
    // The order of these calls is the numbering. Each function appends its entries at the end, so
    // moving a call or adding a grouping in the middle shifts the indexes after it, and G's index
    // would no longer match the position.
    AddDocuments(gs);
    AddAccounts(gs);
    AddCustomers(gs);
    AddWarehouses(gs);
    AddGoods(gs);
    AddPaymentKinds(gs);
    AddDocumentKinds(gs);
    AddCustomerGroups(gs);
    AddCustomerSubgroups(gs);
    AddWordGroupsAndCustomerNumbers(gs);
    AddCustomerDivisions(gs);
    AddGoodsGroups(gs);
    AddPricesCurrenciesAndPeople(gs);
    AddPlacesAndDates(gs);
    AddCustomerGoods(gs);
    AddOrdersOrIncomingControl(gs, vid);
    AddContracts(gs);

    // Done last, over the finished parts, so the flag follows the blocks and need not be kept by
    // hand. The customers have SumPct and get it; the documents have neither percentage block and
    // do not.
    for (Grouping& g : gs)
        for (const Part& p : g.Parts)
            if (p.Kind == Block::SumPct || p.Kind == Block::QtyPct)
                g.PercentColumns = true;
    return gs;
}

} // namespace

const Grouping& SalesGrouping(int index, int vid) {
    // Both tables are built on the first call and kept, so the returned references stay valid.
    // They differ only in entry 29, the one place where Build uses vid.
    static const std::array<std::vector<Grouping>, 2> kTables = {Build(1), Build(2)};
    if (index < 0 || index >= kGroupingCount)
        throw core::Error("Непозната група на справката: " + std::to_string(index));
    // Only vid 2 picks the second table; another value falls back to the first.
    return kTables[vid == 2 ? 1 : 0][static_cast<std::size_t>(index)];
}

std::vector<std::string> GroupingItems(int vid, bool withContract) {
    std::vector<std::string> items;
    // These entries are the same in both tables. The list keeps index order, so a position in it
    // is also the index for SalesGrouping.
    for (int i = 0; i <= 28; ++i)
        items.push_back(SalesGrouping(i, vid).Item);
    if (vid == 2) {
        // Only the two texts of the list are exchanged. The groupings stay as they are: position 1
        // still groups by RSmetka and position 2 by Smetka.
        items[1] = "Сметки DT";
        items[2] = "Сметки KT";
    }
    items.push_back(SalesGrouping(29, vid).Item);
    // The optional entry comes last, so leaving it out moves no other index.
    if (vid == 1 && withContract)
        items.push_back(SalesGrouping(30, vid).Item);
    return items;
}

} // namespace analysis
