// The debts analysis groupings: the owed side is credit for payables and debit for receivables.
#include "analysis/trade/DebtGroupings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "analysis/trade/posting/DebtsAnalysisFill.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace analysis {

namespace {

using Items = std::vector<SelectItem>;

// The sums of one kind: owed minus paid side of a pair of fields ("NS" -> NSKt-NSDt for
// payables).
struct DebtSums {
    // Only the value 1 is tested below: 1 means payables, and whatever else is stored here behaves
    // as receivables.
    int vid;
    // The sides swap with the kind so that an outstanding debt comes out positive in both.
    // Owed("KS") is Sum(KSKt-KSDt) for payables and Sum(KSDt-KSKt) for receivables; a negative
    // result means more was paid than charged.
    std::string Owed(const std::string& pair) const {
        return vid == 1 ? "Sum(" + pair + "Kt-" + pair + "Dt)"
                        : "Sum(" + pair + "Dt-" + pair + "Kt)";
    }
    // The side on which the debt arises, credit for payables and debit for receivables; Paid takes
    // the opposite one.
    std::string Charged(const std::string& pair) const {
        return "Sum(" + pair + (vid == 1 ? "Kt)" : "Dt)");
    }
    std::string Paid(const std::string& pair) const {
        return "Sum(" + pair + (vid == 1 ? "Dt)" : "Kt)");
    }
    // The level's column name depends on the kind, so code that looks the charged sum up by name
    // has to ask for "Zad" with kind 1 and "Vzem" with kind 2.
    std::string ChargedName() const { return vid == 1 ? "Zad" : "Vzem"; }
    // NSum, Zad/Vzem, Plateno, Ostatyk, with the currency columns when `currency`.
    Items Balance(bool currency) const {
        // NS, Ob and KS are the opening, turnover and closing pairs. Opening plus charged minus
        // paid should be read against Ostatyk, which is summed from its own pair and not computed
        // from the other columns.
        if (!currency)
            return {{Owed("NS"), "NSum"},
                    {Charged("Ob"), ChargedName()},
                    {Paid("Ob"), "Plateno"},
                    {Owed("KS"), "Ostatyk"}};
        // The currency sums come from the parallel pairs NK, ObK and KK, and each stands right
        // after its counterpart, with the same name plus "Val".
        return {{Owed("NS"), "NSum"},           {Owed("NK"), "NSumVal"},
                {Charged("Ob"), ChargedName()}, {Charged("ObK"), ChargedName() + "Val"},
                {Paid("Ob"), "Plateno"},        {Paid("ObK"), "PlatenoVal"},
                {Owed("KS"), "Ostatyk"},        {Owed("KK"), "OstatykVal"}};
    }
};

// Takes the first list by value, so the list passed in stays unchanged unless the caller assigns
// the result back, as the invoices grouping does.
Items Join(Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Carries a descriptive field through a grouped select without adding it to the group-by, where it
// could split a row. The column keeps the field's own name unless another is given: Min("Kl_Tel",
// "Tel") becomes Min(Kl_Tel) named Tel.
SelectItem Min(const std::string& f, const std::string& name = {}) {
    return {"Min(" + f + ")", name.empty() ? f : name};
}

// Fills the navigation half of a grouping. OneRow is derived from the row kind and so can't
// disagree with it; the default order isn't set here, and a grouping that wants one assigns it
// afterwards.
Grouping Rows(int index, const char* item, const char* caption, std::vector<std::string> groupBy,
              RowKind row, const char* words, std::vector<std::string> wordFields,
              std::vector<RowColumn> columns, const char* name) {
    Grouping g;
    g.Index = index;
    g.Item = item;
    g.Caption = caption;
    g.GroupBy = std::move(groupBy);
    g.Row = row;
    g.WordsPrefix = words;
    g.WordFields = std::move(wordFields);
    g.RowColumns = std::move(columns);
    g.Name = name;
    g.OneRow = row == RowKind::One;
    return g;
}

} // namespace

// Names have to agree inside each case. GroupBy holds fields of the loaded table, while WordFields
// and the second name of each RowColumns pair are column names of the finished level, so they must
// match a name in Select. For currency, ID_Valuta is grouped on, but the level shows it as
// Vid_Valuta, and that is the name the pair reads from a selected row.
DebtGrouping DebtGroupingOf(int index, int vid) {
    // Folds every kind other than 1 into 2, so the sums always belong to one of the two kinds.
    const DebtSums s{vid == 1 ? 1 : 2};
    DebtGrouping d;
    switch (index) {
    case 0:
        d.Rows = Rows(0, "Контрагент", "Справка по Контрагенти", {"ID_Klient"}, RowKind::List,
                      "Контрагент: ", {"Ime_Klient"}, {{"ID_Klient", "ID_Klient"}}, "Контрагент");
        d.LevelName = "Контрагенти";
        d.PaidFilter = true;
        // Only the identifier is grouped on; name, address and the rest come through Min, so a
        // counterparty whose details vary between rows still gets a single line.
        d.Select = Join({{"ID_Klient", "ID_Klient"},
                         Min("Ime_Klient"),
                         Min("BULSTAT"),
                         Min("Kl_Addr", "Addr"),
                         Min("Kl_Tel", "Tel"),
                         Min("Dan_No")},
                        s.Balance(false));
        break;
    case 1:
        d.Rows = Rows(1, "Сметки", "Справка по Сметки", {"Smetka"}, RowKind::List,
                      "Сметка: ", {"smetka"}, {{"Smetka", "smetka"}}, "Сметка");
        d.LevelName = "Сметкии";
        // Debit and credit are summed side by side here, independent of the kind. NetAccountsLevel
        // later nets DtNach with KtNach and DtEnd with KtEnd and finds them by these names, so a
        // rename here would leave the pairs unnetted.
        d.Select = {{"Smetka", "smetka"},    Min("Ime_Smetka"),      {"Sum(NSDt)", "DtNach"},
                    {"Sum(NSKt)", "KtNach"}, {"Sum(ObDt)", "SumDt"}, {"Sum(ObKt)", "SumKt"},
                    {"Sum(KSDt)", "DtEnd"},  {"Sum(KSKt)", "KtEnd"}};
        break;
    case 2:
        d.Rows = Rows(2, "Валута", "Справка по Валута", {"ID_Valuta"}, RowKind::List,
                      "Валута: ", {"Val_Name"}, {{"ID_Valuta", "Vid_Valuta"}}, "Валута");
        d.LevelName = "Валута";
        d.PaidFilter = true;
        // Each row holds a single currency, so the currency sums add up amounts of the same unit.
        d.Select =
            Join({{"ID_Valuta", "Vid_Valuta"}, Min("Ime_Valuta", "Val_Name")}, s.Balance(true));
        break;
    case 3:
        // The number alone doesn't identify an invoice: document fields, date and due date are
        // grouped on too, so two invoices with the same number but different dates stay separate
        // rows.
        d.Rows = Rows(3, "Ф-ри", "Справка по Фактури",
                      {"N_Fra", "NED_D", "Sar1_D", "Sar2_D", "DataDoc_D", "SrokPl"}, RowKind::List,
                      "Ф-ра: ", {"N_Fra"}, {{"N_Fra", "N_Fra"}}, "Ф-ра");
        // The one grouping that brings a default order: invoices of a counterparty stay together,
        // by number within it.
        d.Rows.Order = {"ID_Klient", "N_Fra"};
        d.LevelName = "Фактури";
        d.PaidFilter = true;
        d.Select = {{"N_Fra", "N_Fra"}, {"NED_D", "Ned_D"},  {"DataDoc_D", "DataF"},
                    Min("NPl"),         {"Sar1_D", "Sar1F"}, {"Sar2_D", "Sar2F"},
                    Min("ID_Klient"),   Min("Ime_Klient")};
        // Bank and bank account appear for payables only, between the counterparty and the due
        // date, so the columns after them shift by two places between the kinds.
        if (vid == 1)
            d.Select = Join(d.Select, {Min("Bank"), Min("Bank_Sm", "BankSm")});
        d.Select = Join(d.Select, {{"SrokPl", "SrokPl"}, {"Max(Dni)", "Dni"}});
        d.Select = Join(d.Select, s.Balance(true));
        d.Select.push_back({"Max(BelStorno_D)", "BelStorno"}); // the invoice's reversal mark
        break;
    case 4:
        // A row is one payment document, and its condition takes both NDoc and NED. DebtLevelQuery
        // adds a condition on the paid side for this index, which keeps out rows that carry no
        // payment.
        d.Rows = Rows(4, "Док. за плащане", "Справка по плащания",
                      {"NED", "Sar1", "Sar2", "DataDoc"}, RowKind::One, "Документ ном.: ", {"NDoc"},
                      {{"NDoc", "NDoc"}, {"NED", "NED"}}, "Документ");
        d.LevelName = "Плащания";
        d.Select = {{"NED", "NED"},
                    Min("NDoc"),
                    {"Sar1", "Sar1"},
                    {"Sar2", "Sar2"},
                    {"DataDoc", "DataDok"},
                    {s.Paid("Ob"), "Plateno"},
                    {s.Paid("ObK"), "PlatenoVal"},
                    {"Max(BelStorno)", "BelStorno"}};
        break;
    case 5:
        d.Rows =
            Rows(5, "Гр. контрагент", "Справка по Гр. контр.", {"Id_Gr"}, RowKind::List,
                 "Гр. контрагент: ", {"Ime_Gr_Klient"}, {{"Id_Gr", "GR_Klient"}}, "Гр. контрагент");
        d.LevelName = "Гр. контр.";
        d.PaidFilter = true;
        d.Select = Join({{"Id_Gr", "GR_Klient"}, Min("Ime_Gr", "Ime_Gr_Klient")}, s.Balance(false));
        break;
    case 6:
        // The next level needs group and subgroup together, because the rows are grouped by the
        // pair and a subgroup is told apart only within its group.
        d.Rows = Rows(6, "Подгр. контрагент", "Справка по Подгр. контр.", {"Id_Gr", "Id_GrGr"},
                      RowKind::One, "Подгр. контрагент: ", {"Ime_SGr_Klient"},
                      {{"Id_Gr", "GR_Klient"}, {"Id_GrGr", "SGR_Klient"}}, "Подгр. контрагент");
        d.LevelName = "Подгр. контр.";
        d.PaidFilter = true;
        d.Select = Join({{"Id_Gr", "GR_Klient"},
                         Min("Ime_Gr", "Ime_Gr_Klient"),
                         {"Id_GrGr", "SGR_Klient"},
                         Min("Ime_GrGr", "Ime_SGr_Klient")},
                        s.Balance(false));
        break;
    case 7:
        d.Rows = Rows(7, "Гр. по дума", "Справка по Гр. по дума", {"Ime_Duma"}, RowKind::List,
                      "Гр. по дума: ", {"GrKlDuma"}, {{"Ime_Duma", "GrKlDuma"}}, "Гр. по дума");
        d.LevelName = "Гр. по дума";
        d.PaidFilter = true;
        d.Select = Join({{"Ime_Duma", "GrKlDuma"}}, s.Balance(false));
        break;
    case 8:
        d.Rows = Rows(8, "Кл. номер", "Справка по Кл. номер", {"Kl_Nom"}, RowKind::List,
                      "Кл. номер: ", {"Kl_Nom"}, {{"Kl_Nom", "Kl_Nom"}}, "Кл. номер");
        d.LevelName = "Клиентски номер";
        d.Select = Join({{"Kl_Nom", "Kl_Nom"}}, s.Balance(false));
        break;
    case 9:
        d.Rows = Rows(9, "Начин пл.", "Справка по начин на пл.", {"NPl"}, RowKind::List,
                      "Начин на пл.: ", {"NPl"}, {{"NPl", "NPl"}}, "Начин на пл.");
        d.LevelName = "Начин на пл.";
        d.Select = Join({{"NPl", "NPl"}}, s.Balance(false));
        break;
    case 10:
        // Select, GroupBy and the row's condition stay empty: the columns here depend on the
        // period's months, and MonthlyDebtsTable builds them as a table instead of a grouped
        // select.
        d.Rows = Rows(10, "Конт. по месеци", "Справка Контрагенти по месеци", {}, RowKind::None, "",
                      {}, {}, "Контрагенти по месеци");
        d.LevelName = "Контрагенти по месеци";
        break;
    default:
        throw core::Error("Няма справка с номер " + std::to_string(index));
    }
    return d;
}

// The list starts with "*", so it is never empty, whatever the server answers.
std::vector<std::string> DebtDayItems() {
    std::vector<std::string> items = {"*"};
    std::unique_ptr<data::MemTable> rows;
    bool read = false;
    // A server error is turned into the same state as a refused read, so the window can still open
    // with "*" alone.
    try {
        read = common::ServerSqlTable("SELECT Dni FROM DBKart.FiltyrDniZakysnenie ORDER BY Id", {},
                                      1, rows) &&
               rows != nullptr;
    } catch (const core::Error&) {
        read = false;
    }
    // Only a failed read gives the warning; a table that was read but has no rows returns "*"
    // silently.
    if (!read) {
        ui::ShowMessageDialog("Не са въведени дни закъснения", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        return items;
    }
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string days = core::Trim(rows->FieldByName("Dni").AsString());
        // Blank entries are dropped, since DebtDayFilter would take one as "no filter", the same
        // as "*".
        if (!days.empty())
            items.push_back(days);
    }
    return items;
}

// An empty list and nullopt mean different things: the first is a valid "no filter", the second a
// text that can't be used, so a caller has to test for nullopt before using the steps. For ">30 &
// <=60" the split gives ">30" and "<=60", which become Dni > 30 and Dni <= 60.
std::optional<std::vector<DrillStep>> DebtDayFilter(const std::string& item) {
    const std::string t = core::Trim(item);
    if (t == "*" || t.empty())
        return std::vector<DrillStep>{};
    // The limit counts bytes of the trimmed text; anything longer is refused before it is split.
    if (t.size() > 40)
        return std::nullopt;
    std::vector<DrillStep> steps;
    for (const std::string& raw : core::Split(t, '&')) {
        std::string part = core::Trim(raw);
        std::string op;
        // The two-character operators have to come first. If ">" were tried before ">=", the text
        // ">=30" would match it and leave "=30", which is no whole number.
        for (const char* o : {">=", "<=", "<>", ">", "<", "="})
            if (part.rfind(o, 0) == 0) {
                op = o;
                break;
            }
        // A part without an operator is refused, so "30" gives nullopt while "=30" is accepted.
        // One bad part rejects the whole item, not just itself.
        const auto n =
            op.empty() ? std::nullopt : core::TryStrToInt(core::Trim(part.substr(op.size())));
        if (!n)
            return std::nullopt;
        steps.push_back({"Dni", op, {data::Value(static_cast<std::int64_t>(*n))}});
    }
    return steps;
}

std::vector<std::string> DebtPaidHaving(int item) {
    if (item == 1)
        return {"ROUND(Sum(KSKt-KSDt), 2) = 0"};
    if (item == 2)
        return {"ROUND(Sum(KSKt-KSDt), 2) <> 0"};
    return {};
}

// Puts a grouping's data together with the filters in force. The kind is a base condition of every
// level, and the days filter goes ahead of the drill path, so it restricts each level the user
// drills into.
LevelQuery DebtLevelQuery(int index, int vid, const std::vector<DrillStep>& days, int paid,
                          const std::vector<DrillStep>& path) {
    const DebtGrouping d = DebtGroupingOf(index, vid);
    LevelQuery q;
    q.Source = kDebtsAnalysisSource;
    q.PeriodColumn.clear();
    q.Base = {vid == 1 ? "Vid = 1" : "Vid = 2"};
    q.Select = d.Select;
    q.GroupBy = d.Rows.GroupBy;
    q.DefaultOrder = d.Rows.Order;
    q.Path = days;
    q.Path.insert(q.Path.end(), path.begin(), path.end());
    // Payments of payables are debits and those of receivables credits, the same side that Paid
    // sums.
    if (index == 4)
        q.Conditions = {vid == 1 ? "ObDt > 0" : "ObKt > 0"};
    // The chosen paid item is ignored for groupings without the filter: accounts, payments, client
    // number, payment method and the monthly schedule.
    if (d.PaidFilter)
        q.Having = DebtPaidHaving(paid);
    return q;
}

// The position in the table is the grouping's index, so the texts must keep the order of the cases
// in DebtGroupingOf. Index 10 and values out of range give an empty text.
std::string DebtHiddenFieldWords(int index) {
    static const char* const kWords[] = {" ИД Клиент или Име Клиент ",
                                         " Сметка ",
                                         " Име Валута ",
                                         " Номер Ф-ра ",
                                         " Номер Док. или НЕД ",
                                         " ИД Група Клиент или Име Група Клиент ",
                                         " ИД Подгрупа Клиент или Име Подгрупа Клиент ",
                                         " Гр.по дума ",
                                         " Кл.номер ",
                                         " Начин на плащане "};
    return index >= 0 && index < 10 ? kWords[index] : std::string();
}

// Returns before DebtGroupingOf is called when there are no words, so an index out of range gives
// an empty warning instead of an exception.
std::string DebtHiddenFieldWarning(int index, const std::vector<std::string>& shownFields) {
    const std::string words = DebtHiddenFieldWords(index);
    if (words.empty())
        return {};
    // The kind passed doesn't matter, as the row columns are the same for both. For payments both
    // NDoc and NED must be shown; the first hidden one is enough for the warning.
    for (const RowColumn& c : DebtGroupingOf(index, 2).Rows.RowColumns) {
        const bool shown =
            std::any_of(shownFields.begin(), shownFields.end(),
                        [&](const std::string& f) { return core::SameText(f, c.Field); });
        if (!shown)
            return "Скрили сте полето:" + words + " Следващият разрез няма да вярен!";
    }
    return {};
}

} // namespace analysis
