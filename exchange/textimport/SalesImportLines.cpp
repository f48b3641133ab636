// The sales import's line table: lines read with bounded numbers, articles and services looked
// up with bound values, one row per code unless kept apart, VAT rounded once per row.
#include "exchange/textimport/SalesImportLines.h"

#include <cmath>
#include <functional>
#include <map>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "exchange/textimport/ImportLineFields.h"
#include "exchange/textimport/MissingCards.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Currency.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace exchange::sales_import {

using import_lines::CardRead;
using import_lines::Field;
using import_lines::Number;
using import_lines::SettingOn;

namespace {

// Sign holds the row kind that the later passes branch on. Wath goes with it: 200, 205 or 210 for
// articles by line type, 300 for services, 400 for text rows.
constexpr const char* kIntegerColumns[] = {"Sign", "Wath", "ZGod", "ZMes"};
constexpr const char* kFloatColumns[] = {
    "Koef",   "Kol1",  "Kol2",    "FirstKol",    "EdCena",    "Suma",  "DanOsnova",
    "DDSPrc", "DDS",   "SumaDDS", "OtsStoinost", "CenaSch",   "Akciz", "PE_DE",
    "DE",     "Teglo", "Brutto",  "Paleti",      "IntraStojn"};
// NewSalesLineTable creates each of these as a string of 250, which is why descriptions are cut to
// 250 before they are stored.
constexpr const char* kTextColumns[] = {
    "Skld",      "Mat_Usl",  "Text",         "NoPart",       "MSI",     "mrka1",    "mrka2",
    "Mrka1T",    "Mrka2T",   "SecMqrkaFlag", "DDSOsnovanie", "DDSFull", "OtsGrp",   "OtsSumPrc",
    "Smetka",    "An1",      "An2",          "An3",          "An4",     "An5",      "MSmetka",
    "Smetka_Pr", "An1_Pr",   "An2_Pr",       "An3_Pr",       "An4_Pr",  "An5_Pr",   "MSmetka_Pr",
    "ConsiFL",   "ConsiVid", "OtDost",       "Protocol",     "NProt",   "CStSm",    "CKlSm",
    "MSSm",      "Prof",     "NZ",           "ZSkl",         "ZCust",   "IntraReg", "IntraStatPrc",
    "IntraCode", "D1",       "D2",           "D3",           "D4",      "D5",       "RS"};

// The row kinds kept in Sign. Text rows are left out of totals, VAT groups and rate division; only
// goods rows count towards the line-count discount and receive a stock value.
constexpr int kGoodsRow = 22, kServiceRow = 23, kTextRow = 24;
// The service whose row takes field 10 of a converted file's last line (262, 0, 1, 15).
constexpr const char* kClosingService = "999";

// An empty session mask falls back to two decimals, so the rounding calls always get a mask.
std::string Mask(const std::string& mask) {
    return mask.empty() ? std::string("0.00") : mask;
}

// The rate and basis of a VAT field: "VOD", "E" and a rate, "#" and a basis code, or a rate.
struct LineVat {
    double Rate = 0;
    std::string Basis;
    // Set by the "E" form alone; AddSalesLine passes it on to the document's facts.
    bool Second = false;
};

// The prefixed forms are tested before the plain rate. "E9" gives rate 9 on basis 16; a plain "9"
// gives basis 4 and a plain "20" basis 0, unless a basis is configured. A plain or "E" rate that
// does not parse or lies outside 0 to 100 gives nullopt, which AddSalesLine turns into its VAT
// message.
std::optional<LineVat> VatOf(const std::string& text, const SalesImportSettings& s) {
    if (core::UpperCase(text) == "VOD")
        return LineVat{0, "6"};
    if (text.rfind("E", 0) == 0 || text.rfind("e", 0) == 0) {
        const auto rate = Number(text.substr(1));
        if (!rate || *rate < 0 || *rate > 100)
            return std::nullopt;
        return LineVat{*rate, "16", true};
    }
    if (text.rfind("#", 0) == 0) {
        // Copy counts from 1, so this takes at most two characters after the "#": "#12" gives
        // "12".
        const std::string code = core::Trim(core::Copy(text, 2, 2));
        const auto prc = CardRead("SELECT prc FROM DBKart.DDSOsnovanie WHERE Id = :id",
                                  {{"id", data::Value(code)}}, "prc");
        // A basis without a card, or whose rate is not a positive number, does not fail the line:
        // the code is kept and the rate is 0.
        const auto rate = prc.empty() ? std::optional<double>(0) : Number(prc[0]);
        return LineVat{rate && *rate > 0 ? *rate : 0, code};
    }
    const auto rate = Number(text);
    if (!rate || *rate < 0 || *rate > 100)
        return std::nullopt;
    // A configured basis wins over the choice by rate below.
    if (!s.Basis.empty())
        return LineVat{*rate, s.Basis};
    return LineVat{*rate, *rate == 7 || *rate == 9 ? "4" : "0"};
}

// The row of a line's type, warehouse and code (kept in MSI, a service's analytics with the
// code) in the table; false when there is none. An article and a service of one code stay apart.
bool Locate(data::MemTable& t, const std::string& key) {
    // A match leaves the cursor on the found row, and AddSalesLine edits that row straight away.
    // Nothing may move the cursor between the two steps.
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName("MSI").AsString() == key)
            return true;
    return false;
}

void SetText(data::MemTable& t, const char* name, const std::string& v) {
    t.FieldByName(name).SetAsString(v);
}

// The accounts of an article row by its type: stock and sales account, the warehouse and code
// as analytics of both. Nothing when the article is missing.
std::optional<std::string> FillArticle(data::MemTable& t, const std::string& type,
                                       const std::string& skld, const std::string& code,
                                       bool batch) {
    // The type selects a pair of account columns and the Wath number: "S" takes 205, "P" takes
    // 210, anything else 200. A column name cannot be a bound value, so it is joined into the SQL
    // from these three literals, while the code itself is bound.
    const char* stock = type == "S" ? "Smetka304" : type == "P" ? "Smetka303" : "Smetka";
    const int wath = type == "S" ? 205 : type == "P" ? 210 : 200;
    const auto m = CardRead(std::string("SELECT Id, ") + stock + " AS Sm, " + stock +
                                "_pr AS SmPr, FirstMr, Partida FROM DBKart.Mat WHERE Id = :id",
                            {{"id", data::Value(code)}}, "Id,Sm,SmPr,FirstMr,Partida");
    // Nothing has been written to the row up to here, so the caller can repeat the call on the
    // same appended row once a card has been created.
    if (m.size() < 5)
        return std::nullopt;
    if (batch)
        SetText(t, "NoPart", core::Trim(m[4]));
    t.FieldByName("Sign").SetAsInteger(kGoodsRow);
    t.FieldByName("Wath").SetAsInteger(wath);
    SetText(t, "Skld", skld);
    SetText(t, "Smetka", m[1]);
    SetText(t, "An1", skld);
    SetText(t, "An2", code);
    SetText(t, "Smetka_Pr", m[2]);
    SetText(t, "An1_Pr", skld);
    SetText(t, "An2_Pr", code);
    SetText(t, "mrka1", m[3]);
    return m[1];
}

// A service row: its account and the code's analytics. False when the service is missing.
bool FillService(data::MemTable& t, const std::string& code) {
    // The code may carry analytics after slashes: "12/5/7" reads card 12 and sets An1 to 5 and An2
    // to 7. Parts beyond the fifth analytic are ignored.
    const std::vector<std::string> parts = core::Split(code, '/');
    const auto u = CardRead("SELECT Id, Smetka_pr FROM DBKart.Usl WHERE Id = :id",
                            {{"id", data::Value(parts.empty() ? code : parts[0])}}, "Id,Smetka_pr");
    if (u.size() < 2)
        return false;
    t.FieldByName("Sign").SetAsInteger(kServiceRow);
    t.FieldByName("Wath").SetAsInteger(300);
    // Replaces the full code with the card's Id. The full code survives in MSI, so services that
    // differ only in their analytics still get separate rows.
    SetText(t, "Mat_Usl", u[0]);
    SetText(t, "Smetka", u[1]);
    const char* levels[] = {"An1", "An2", "An3", "An4", "An5"};
    for (std::size_t i = 1; i < parts.size() && i <= 5; ++i)
        SetText(t, levels[i - 1], parts[i]);
    return true;
}

// The article line type of a renumbered order: "S" for an article of the groups always "S",
// else by the setting's type (3 or none keeps the file's).
std::string OrderLineType(const std::string& type, const std::string& code,
                          const SalesImportSettings& s) {
    // The group list is checked first and overrides the configured type.
    if (!core::Trim(s.OrderGroups).empty()) {
        const auto gr =
            CardRead("SELECT Gr FROM DBKart.Mat WHERE Id = :id", {{"id", data::Value(code)}}, "Gr");
        // Both sides are trimmed and blank list items are passed over, so a list such as "5,,7"
        // does not match an article whose group is empty.
        for (const std::string& g : core::Split(s.OrderGroups, ','))
            if (!gr.empty() && !core::Trim(g).empty() && core::Trim(g) == core::Trim(gr[0]))
                return "S";
    }
    if (s.OrderType == "0")
        return "S";
    if (s.OrderType == "1")
        return "M";
    if (s.OrderType == "2")
        return "P";
    return type;
}

} // namespace

// Gathers the switches, accounts and masks into one struct that the line code receives as an
// argument.
SalesImportSettings ReadSalesImportSettings() {
    SalesImportSettings s;
    s.Orders = SettingOn(262, 0, 3, 4);
    s.PerDocument = SettingOn(262, 0, 1, 16);
    s.Renumber = SettingOn(262, 0, 3, 5);
    s.CreateCustomers = SettingOn(262, 0, 1, 9);
    s.DivideByRate = SettingOn(262, 0, 1, 12);
    s.KeepPrice = SettingOn(262, 0, 1, 17);
    s.Apart = SettingOn(262, 0, 1, 18);
    s.DueByTerm = SettingOn(262, 0, 1, 19);
    // This switch has a second effect: while it is on, AddSalesLine does not create a missing
    // article from the template.
    s.TaxDateField21 = SettingOn(262, 0, 1, 20);
    s.DueField23 = SettingOn(262, 0, 1, 23);
    s.NoCashRow = SettingOn(262, 0, 1, 25);
    s.DealerField24 = SettingOn(262, 0, 1, 26);
    s.CashFromVariant = SettingOn(262, 0, 1, 27);
    s.RefField25 = SettingOn(262, 0, 1, 28);
    s.Factoring = SettingOn(955, 0, 0, 22);
    s.Scheme = SettingOn(1, 703, 789, 4011);
    // With this on, AddSalesLine still validates fields 9 and 10 but applies neither to the row.
    s.NoLineDiscounts = SettingOn(262, 0, 1, 15);
    s.StockValue = SettingOn(262, 0, 1, 22);
    s.ArchiveDigit = SettingOn(1, 703, 789, 4019);
    s.OrderBatches = SettingOn(1, 703, 789, 3014);
    s.Basis = core::Trim(common::GetNastr(262, 0, 1, 14));
    s.Description = common::GetNastr(262, 0, 1, 7);
    s.DealPlace = common::GetNastr(262, 0, 1, 10);
    s.CashAccount = core::Trim(common::GetNastr(262, 0, 1, 11));
    // A blank account in the import's own setting falls back to a second setting.
    if (s.CashAccount.empty())
        s.CashAccount = core::Trim(common::GetNastr(1, 707, 7073, 0));
    s.VatSuffix = core::Trim(common::GetNastr(1, 703, 788, 45));
    s.Setting880 = common::GetNastr(1, 703, 789, 880);
    s.OrderType = core::Trim(common::GetNastr(262, 0, 3, 8));
    s.OrderGroups = common::GetNastr(262, 0, 3, 11);
    const auto& session = common::CurrentSession();
    s.AmountMask = Mask(session.AmountMask);
    s.PriceMask = Mask(session.PriceMask);
    // Rates default to five decimals, unlike amounts and prices.
    s.RateMask = session.RateMask.empty() ? std::string("0.00000") : session.RateMask;
    return s;
}

// The code below reaches the columns by name, so a name used there has to appear in one of the
// three lists above.
std::unique_ptr<data::MemTable> NewSalesLineTable() {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : kIntegerColumns)
        t->AddFieldDef(f, data::FieldType::Integer);
    for (const char* f : kFloatColumns)
        t->AddFieldDef(f, data::FieldType::Float);
    for (const char* f : kTextColumns)
        t->AddFieldDef(f, data::FieldType::String, 250);
    t->CreateDataSet();
    return t;
}

// Returns nullopt when the line is taken, otherwise the message to report. Field checks come
// before the table is touched and later failures cancel the appended row, so a refused line leaves
// no row of its own; rows from earlier lines stay.
std::optional<std::string> AddSalesLine(data::MemTable& t, const std::vector<std::string>& f,
                                        int lineNo, const std::string& number,
                                        const SalesImportSettings& s, SalesLineFacts& facts) {
    const std::string at = " на ред " + std::to_string(lineNo) + ": ";
    std::string type = core::UpperCase(Field(f, 1));
    const bool goods = type == "M" || type == "P" || type == "S";
    // The type is changed before the key is built, so lines merge under the type they are stored
    // with.
    if (goods && facts.RenumberedOrder)
        type = OrderLineType(type, Field(f, 4), s);
    // An empty type is accepted too. Its quantity field is not read and counts as 0; the code is
    // tried as a service and the line becomes a text row when no such service exists.
    const bool typed = goods || type == "T" || type == "U";
    if (!typed && !type.empty())
        return "Не разпознат тип ред" + at + Field(f, 1);
    const std::string code = Field(f, 4);
    if (code.size() > 40)
        return "Твърде дълъг код" + at + code;
    const auto qty = typed ? Number(Field(f, 8)) : std::optional<double>(0);
    if (!qty)
        return "Невалидно количество" + at + Field(f, 8);
    const auto price = Number(Field(f, 7));
    if (!price)
        return "Невалидна цена" + at + Field(f, 7);
    const auto pct = Number(Field(f, 9));
    const auto off = Number(Field(f, 10));
    if (!pct || !off || *pct < 0 || *pct > 100 || *off < 0)
        return "Невалидна отстъпка" + at + Field(f, 9) + " " + Field(f, 10);
    const auto vat = VatOf(Field(f, 6), s);
    if (!vat)
        return "Невалидно ДДС" + at + Field(f, 6);
    // Once one line has set this flag, later lines do not clear it.
    facts.SecondVatAccount = facts.SecondVatAccount || vat->Second;
    const std::string skld = goods ? Field(f, 2) : "";
    // The separator is a control character, so the parts cannot run together: warehouse "1" with
    // code "23" and warehouse "12" with code "3" give different keys.
    const std::string key = type + '\x1f' + skld + '\x1f' + code;
    // Lines without a code have nothing to be matched by, so each gets its own row.
    const bool merge = !s.Apart && !code.empty() && Locate(t, key);
    if (merge) {
        // The existing row keeps the text, accounts and batch of the line that created it; the
        // amounts are added further down.
        t.Edit();
    } else {
        t.Append();
        SetText(t, "Mat_Usl", code);
        SetText(t, "MSI", key);
        SetText(t, "Text", core::Copy(Field(f, 5), 1, 250));
        // Goods and service rows get their real basis at the end; this value remains on text rows.
        SetText(t, "DDSOsnovanie", "0");
        if (goods) {
            // A missing article from the line's template, unless (262, 0, 1, 20) forbids it;
            // else, in an import the user runs, asked for.
            const bool batch = facts.OrderBatches;
            // The existing card is tried first, then the template, and the user is asked last.
            // After each creation FillArticle runs again, because only it fills the row.
            bool found = FillArticle(t, type, skld, code, batch).has_value() ||
                         (!s.TaxDateField21 && import_lines::AddArticleFromTemplate(code, f) &&
                          FillArticle(t, type, skld, code, batch));
            // An answer does not guarantee that the card can now be read, so the question may be
            // repeated, up to the limit or until AskForArticle returns false.
            for (int asked = 0;
                 !found && s.Interactive && asked < import_lines::kMaxCardQuestions &&
                 import_lines::AskForArticle(code, Field(f, 5));
                 ++asked)
                found = FillArticle(t, type, skld, code, batch).has_value();
            if (!found) {
                // Drops the half-filled row before leaving, otherwise the table would stay in the
                // middle of an append.
                t.Cancel();
                return "SKIPPED (липсва клиент/артикул): " + number;
            }
        } else if (type != "T" && FillService(t, code)) {
        } else if (type == "U") {
            // Only an explicit "U" requires a card; an untyped line falls through to a text row
            // instead.
            t.Cancel();
            return "Услуга номер: " + code +
                   " не е намерена в картотеката (услуги)!\r\nДокумент: " + number +
                   " няма да бъде записан(ще бъде прескочен)!";
        } else {
            t.FieldByName("Sign").SetAsInteger(kTextRow);
            t.FieldByName("Wath").SetAsInteger(400);
        }
    }
    // The kind is read back from the row because a merged line never went through the Fill
    // functions.
    const bool text = t.FieldByName("Sign").AsInteger() == kTextRow;
    const bool service = t.FieldByName("Sign").AsInteger() == kServiceRow;
    double kol = t.FieldByName("Kol1").AsFloat();
    double suma = t.FieldByName("Suma").AsFloat();
    // A service with quantity 0 counts as one unit, so its amount is the price. An article with
    // quantity 0 takes the other branch below.
    const double q = service && *qty == 0 ? 1 : *qty;
    if (text) {
        // Text rows are posted without quantity, amount or VAT.
        t.Post();
        return std::nullopt;
    }
    if (q != 0) {
        kol += q;
        // Each line's amount is rounded before it is added. Merging 2 at 5.00 with 3 at 6.00 gives
        // quantity 5, sum 28.00 and the last line's price, 6.00.
        suma += common::RoundUpByMask(s.AmountMask, *price * q);
        t.FieldByName("EdCena").SetAsFloat(*price);
    } else {
        // With quantity 0 the price field is an amount added to the row. On a row holding 2 at
        // 5.00, a price of 2.00 normally gives quantity 3, sum 12.00 and the averaged unit price
        // 4.00. With KeepPrice the sum is also 12.00, but quantity stays 2 and the price 5.00.
        kol += s.KeepPrice ? 0 : 1;
        suma += *price;
        if (!s.KeepPrice && kol != 0)
            t.FieldByName("EdCena").SetAsFloat(common::RoundUpByMask(s.PriceMask, suma / kol));
    }
    // Only the amount in field 10 reduces the sum; the percent in field 9 is stored as text and
    // not calculated with.
    if (!s.NoLineDiscounts && (*pct > 0 || *off > 0)) {
        SetText(t, "OtsSumPrc", Field(f, 9));
        t.FieldByName("OtsStoinost").SetAsFloat(*off);
        suma -= *off;
    }
    t.FieldByName("Kol1").SetAsFloat(kol);
    t.FieldByName("Suma").SetAsFloat(suma);
    // No VAT amount is set here. More lines may still merge into this row, so SalesLineTotals
    // calculates it once from the final sum.
    t.FieldByName("DanOsnova").SetAsFloat(suma);
    t.FieldByName("DDSPrc").SetAsFloat(vat->Rate);
    SetText(t, "DDSOsnovanie", vat->Basis);
    t.Post();
    return std::nullopt;
}

// Returns true also when there is nothing to add, that is when field 10 is zero or not a number.
// False means the service card is missing or has no account, and the appended row has been
// cancelled.
bool AppendClosingService(data::MemTable& t, const std::vector<std::string>& last,
                          const SalesImportSettings& s) {
    const auto amount = Number(Field(last, 10));
    if (!amount || *amount == 0)
        return true;
    const auto vat = VatOf(Field(last, 6), s);
    std::string analytics;
    const std::vector<std::string> parts = core::Split(Field(last, 4), '/');
    // The last line's own analytics are carried over: "12/5/7" there makes the closing row
    // "999/5/7".
    for (std::size_t i = 1; i < parts.size() && i <= 5; ++i)
        analytics += "/" + parts[i];
    t.Append();
    if (!FillService(t, kClosingService + analytics) ||
        core::Trim(t.FieldByName("Smetka").AsString()).empty()) {
        t.Cancel();
        return false;
    }
    const auto name = CardRead("SELECT Text_Text FROM DBKart.Usl WHERE Id = :id",
                               {{"id", data::Value(std::string(kClosingService))}}, "Text_Text");
    SetText(t, "Text", name.empty() ? std::string() : core::Copy(name[0], 1, 250));
    // Builds the same key layout as AddSalesLine, with type "U" and an empty warehouse.
    SetText(t, "MSI", std::string("U\x1f\x1f") + kClosingService + analytics);
    t.FieldByName("Kol1").SetAsFloat(1);
    t.FieldByName("EdCena").SetAsFloat(*amount);
    t.FieldByName("Suma").SetAsFloat(*amount);
    t.FieldByName("DanOsnova").SetAsFloat(*amount);
    // An unreadable VAT field does not stop the closing row; it is posted with rate 0 and basis
    // "0".
    t.FieldByName("DDSPrc").SetAsFloat(vat ? vat->Rate : 0);
    SetText(t, "DDSOsnovanie", vat ? vat->Basis : std::string("0"));
    t.Post();
    return true;
}

// Writes the VAT into the rows as well as summing them. It works from Suma each time, so it can
// run again after rows are added or divided, as AppendSchemeDiscounts and DivideByRate do.
SalesTotals SalesLineTotals(data::MemTable& t, const SalesImportSettings& s) {
    SalesTotals out;
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.FieldByName("Sign").AsInteger() == kTextRow)
            continue;
        const double suma = t.FieldByName("Suma").AsFloat();
        double dds = t.FieldByName("DDS").AsFloat();
        // Scheme discount rows marked "OTS" keep the VAT that AppendDiscount gave them; every
        // other non-text row has it recalculated.
        if (t.FieldByName("NoPart").AsString() != "OTS") {
            dds = common::RoundUpByMask(s.AmountMask,
                                        t.FieldByName("DDSPrc").AsFloat() * suma / 100.0);
            t.Edit();
            t.FieldByName("DDS").SetAsFloat(dds);
            t.FieldByName("SumaDDS").SetAsFloat(suma + dds);
            t.FieldByName("DanOsnova").SetAsFloat(suma);
            t.Post();
        }
        out.Net += suma;
        out.Vat += dds;
    }
    // Rounding to two decimals removes the drift of adding doubles. Total is built from the
    // rounded figures, so it agrees with Net plus Vat.
    out.Net = core::Currency::FromDouble(out.Net).Round(2).ToDouble();
    out.Vat = core::Currency::FromDouble(out.Vat).Round(2).ToDouble();
    out.Total = out.Net + out.Vat;
    return out;
}

namespace {

// The net of each VAT group (basis and rate) of the lines.
struct Group {
    std::string Basis;
    double Rate = 0, Net = 0;
};

// Groups come out in the order in which they first appear in the table.
std::vector<Group> Groups(data::MemTable& t) {
    std::vector<Group> out;
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.FieldByName("Sign").AsInteger() == kTextRow)
            continue;
        const std::string basis = t.FieldByName("DDSOsnovanie").AsString();
        const double rate = t.FieldByName("DDSPrc").AsFloat();
        // This pointer goes into a vector that may move its elements when it grows, so it is used
        // within the same pass and not kept.
        Group* g = nullptr;
        for (Group& each : out)
            if (each.Basis == basis && each.Rate == rate)
                g = &each;
        if (g == nullptr)
            g = &out.emplace_back(Group{basis, rate, 0});
        g->Net += t.FieldByName("Suma").AsFloat();
    }
    return out;
}

// The bounds are inclusive at the top: 16 rows give 0, 17 to 25 give 1, 36 to 40 give 4, and 41 or
// more give 5.
int LineCountPercent(int n) {
    return n < 17 ? 0 : n <= 25 ? 1 : n <= 30 ? 2 : n <= 35 ? 3 : n <= 40 ? 4 : 5;
}

// The total includes VAT. The result jumps from 2 to 10 at 501, and ComputeSchemeDiscounts relies
// on that gap to tell the two regimes apart.
int TurnoverPercent(double total) {
    return total < 80     ? 0
           : total < 201  ? 1
           : total < 501  ? 2
           : total < 1501 ? 10
           : total < 5001 ? 12
                          : 15;
}

// One discount as a service line per VAT group, in proportion to the group's net; the largest
// group takes what the rounding leaves.
void AppendDiscount(data::MemTable& t, const std::vector<Group>& groups, double net,
                    const std::string& code, const std::string& text, double amount,
                    const SalesImportSettings& s) {
    // Needs at least one group and a net other than zero. AppendSchemeDiscounts ensures this by
    // returning early unless the net is positive.
    std::size_t largest = 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].Net > groups[largest].Net)
            largest = i;
    std::vector<double> parts(groups.size(), 0);
    double given = 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (i != largest) {
            // With a discount of 10.00 over groups of 75 and 25, the smaller takes 2.50 and the
            // largest the remaining 7.50. Because the largest is found by subtraction, the parts
            // add up to the whole discount however the others round.
            parts[i] = common::RoundUpByMask(s.AmountMask, amount * groups[i].Net / net);
            given += parts[i];
        }
    parts[largest] = amount - given;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (parts[i] == 0)
            continue;
        const double vat = common::RoundUpByMask(s.AmountMask, parts[i] * groups[i].Rate / 100.0);
        t.Append();
        t.FieldByName("Sign").SetAsInteger(kServiceRow);
        t.FieldByName("Wath").SetAsInteger(300);
        SetText(t, "Mat_Usl", code);
        SetText(t, "Text", text);
        // This mark makes SalesLineTotals keep the VAT set below instead of recalculating it.
        SetText(t, "NoPart", "OTS");
        SetText(t, "Smetka", "702");
        SetText(t, "An1", code);
        t.FieldByName("Kol1").SetAsFloat(1);
        // Amounts are stored negative with quantity 1, so an ordinary summing of the rows
        // subtracts the discount.
        t.FieldByName("EdCena").SetAsFloat(-parts[i]);
        t.FieldByName("Suma").SetAsFloat(-parts[i]);
        t.FieldByName("DanOsnova").SetAsFloat(-parts[i]);
        t.FieldByName("DDS").SetAsFloat(-vat);
        t.FieldByName("SumaDDS").SetAsFloat(-parts[i] - vat);
        t.FieldByName("DDSPrc").SetAsFloat(groups[i].Rate);
        SetText(t, "DDSOsnovanie", groups[i].Basis);
        t.Post();
    }
}

} // namespace

// Each step works on what the previous one left. Net 100 with 10 rows at 20% VAT: cash 2.00, count
// 0, remaining 98.00, with VAT 117.60, so turnover is 1% of 98.00, or 0.98.
SchemeDiscounts ComputeSchemeDiscounts(double net, int lines,
                                       const std::function<double(double)>& vatOf,
                                       const std::string& amountMask) {
    // Written as a negation so that a net that is not a number also yields no discounts.
    SchemeDiscounts d;
    if (!(net > 0))
        return d;
    d.Cash = common::RoundUpByMask(amountMask, net * 0.02);
    d.LinePercent = LineCountPercent(lines);
    d.Count = common::RoundUpByMask(amountMask, (net - d.Cash) * d.LinePercent / 100.0);
    const double reduced = net - d.Cash - d.Count;
    d.TurnoverPercent = TurnoverPercent(reduced + vatOf(reduced));
    // From 10% up, the turnover discount replaces the other two and is taken from the full net.
    // Net 500 with 20 rows at 20% VAT: cash 10.00 and count 4.90 leave 485.10, with VAT 582.12,
    // which gives 10%; the first two drop to 0 and turnover becomes 50.00.
    if (d.TurnoverPercent >= 10) {
        d.Cash = d.Count = 0;
        d.Turnover = common::RoundUpByMask(amountMask, net * d.TurnoverPercent / 100.0);
    } else {
        d.Turnover = common::RoundUpByMask(amountMask, reduced * d.TurnoverPercent / 100.0);
    }
    return d;
}

// The totals passed in must belong to the table's present rows, since the net is the divisor for
// the group shares. Every call appends another set of discount rows, so it is meant for one call
// per document.
void AppendSchemeDiscounts(data::MemTable& t, SalesTotals& totals, const SalesImportSettings& s) {
    const double net = totals.Net;
    if (!(net > 0))
        return;
    // Taken before any discount row is appended; those rows carry negative sums and would shift
    // the shares of the discounts that follow.
    const std::vector<Group> groups = Groups(t);
    // Counts goods rows with a non-zero base. Services and text rows do not count, and lines
    // merged into one row count once.
    int lines = 0;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName("Sign").AsInteger() == kGoodsRow &&
            t.FieldByName("DanOsnova").AsFloat() != 0)
            ++lines;
    // The VAT of a net spread over the groups as the lines' net is.
    const auto vatOf = [&](double n) {
        double v = 0;
        for (const Group& g : groups)
            v += n * g.Net / net * g.Rate / 100.0;
        return common::RoundUpByMask(s.AmountMask, v);
    };
    const SchemeDiscounts d = ComputeSchemeDiscounts(net, lines, vatOf, s.AmountMask);
    const std::string pct = "%):";
    if (d.Cash > 0)
        AppendDiscount(t, groups, net, "91", "Отстъпка за плащане в брой (2%):", d.Cash, s);
    if (d.Count > 0)
        AppendDiscount(t, groups, net, "92",
                       "Отстъпка за бр. редове (" + std::to_string(d.LinePercent) + pct, d.Count,
                       s);
    if (d.Turnover > 0)
        AppendDiscount(t, groups, net, "93",
                       "Отстъпка за оборот (" + std::to_string(d.TurnoverPercent) + pct, d.Turnover,
                       s);
    // The totals are taken again so that they include the discount rows just added.
    totals = SalesLineTotals(t, s);
}

// Fills CenaSch of goods rows with the cost of the whole row: the quantity times the average stock
// price on the date, with the price rounded first.
void SetStockValues(data::MemTable& t, core::DateTime date, const SalesImportSettings& s) {
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.FieldByName("Sign").AsInteger() != kGoodsRow)
            continue;
        const std::string path = t.FieldByName("Smetka").AsString() + "/" +
                                 t.FieldByName("Skld").AsString() + "/" +
                                 t.FieldByName("Mat_Usl").AsString();
        // Declared inside the loop so that no figure carries over from the previous row; only the
        // average is used afterwards.
        double qty = 0, value = 0, avg = 0;
        ledger::GetAccountStockAtDate(path, qty, value, date, avg);
        t.Edit();
        t.FieldByName("CenaSch").SetAsFloat(
            common::RoundUpByMask(s.AmountMask, t.FieldByName("Kol1").AsFloat() *
                                                    common::RoundUpByMask(s.PriceMask, avg)));
        t.Post();
    }
}

// The rate must not be zero. Each call divides the stored figures again, so a second call would
// convert the document twice. CenaSch is not among the divided columns.
void DivideByRate(data::MemTable& t, SalesTotals& totals, double rate,
                  const SalesImportSettings& s) {
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.FieldByName("Sign").AsInteger() == kTextRow)
            continue;
        t.Edit();
        t.FieldByName("EdCena").SetAsFloat(
            common::RoundUpByMask(s.PriceMask, t.FieldByName("EdCena").AsFloat() / rate));
        // Dividing DDS matters for the "OTS" rows, whose VAT the totals keep; for the other rows
        // it is recalculated from the divided Suma.
        for (const char* f : {"Suma", "DDS", "OtsStoinost"})
            t.FieldByName(f).SetAsFloat(
                common::RoundUpByMask(s.AmountMask, t.FieldByName(f).AsFloat() / rate));
        t.Post();
    }
    // Totals are summed from the divided rows rather than divided themselves, so they match the
    // rounded row amounts.
    totals = SalesLineTotals(t, s);
}

} // namespace exchange::sales_import
