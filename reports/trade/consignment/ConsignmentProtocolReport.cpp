// The remainders under protocols at a month end.
#include "reports/trade/consignment/ConsignmentProtocolReport.h"

#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/consignment/TFR_M1.h"
#include "reports/trade/consignment/TNewCDvijFrm.h"
#include "reports/trade/consignment/TPoValuti.h"
#include "reports/trade/consignment/TPoValutiFRM.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace consignment_protocol_report {

// The dialog's states in their usual order. ReportConsignmentProtocols goes from kCustomer
// straight to kValuation unless Mode is 0, and visits kPriceList just when valuation by price list
// is chosen.
enum Step { kYear, kMonth, kCustomer, kProtocol, kKind, kValuation, kPriceList, kConfirm };

constexpr const char* kNoData = "Няма  данни";

// Picks the i-th value, counted from 0, out of a reply whose values are separated by NUL
// characters, and trims it. For "A", NUL, "12,5" index 1 gives "12,5"; index 2 runs out of
// separators and gives an empty string.
std::string Field(const std::string& fields, std::size_t i) {
    std::size_t from = 0;
    for (std::size_t n = 0; n < i; ++n) {
        from = fields.find('\0', from);
        if (from == std::string::npos)
            return {};
        ++from;
    }
    const auto to = fields.find('\0', from);
    return core::Trim(fields.substr(from, to == std::string::npos ? std::string::npos : to - from));
}

// "dd.MM.yyyy" of a stored ISO date; the text itself when it is not one.
std::string DateText(const std::string& iso) {
    const auto d = core::FromIso(core::Trim(iso));
    return d ? core::DateToStr(*d) : iso;
}

// True when the query succeeds and returns something. A failed query gives the same false as an
// absent record, so callers can't tell the two apart.
bool Exists(const std::string& sql, const common::SqlValues& values) {
    std::string res;
    return common::ServerSqlFields(sql, values, "N", res) && !res.empty();
}

// The protocol of the customer in the register of its side.
bool ProtocolExists(int Consi, int Dost, const std::string& customer, const std::string& number) {
    // Dost is tested before Consi, so it decides when both are positive. Each register names its
    // number column differently, hence the alias N that Exists asks for.
    std::string sql;
    if (Dost > 0)
        sql = "SELECT NDoc AS N FROM DBSys.PrtDost WHERE NDoc = :p";
    else if (Consi > 0)
        sql = "SELECT NProt AS N FROM DBSys.ConsiPrt WHERE NProt = :p";
    else
        sql = "SELECT NProt AS N FROM DBSys.S_ProtVal WHERE NProt = :p";
    common::SqlValues values{{"p", number}};
    // Without a customer the number alone has to match, whoever the protocol belongs to. The
    // column and its parameter are added together, since :c must have a value once it is in the
    // text.
    if (!customer.empty()) {
        sql += Dost > 0 ? " AND NDost = :c" : " AND NCust = :c";
        values.emplace_back("c", customer);
    }
    return Exists(sql, values);
}

bool PriceListExists(const std::string& code) {
    return Exists("SELECT Id AS N FROM DBKart.Prices WHERE Id = :id", {{"id", code}});
}

// "<number> от Дата:<date>  срок за плащане:<due>" of every sales protocol of the rows.
std::map<std::pair<std::string, std::string>, std::string> ProtocolCaptions(data::DataSet& rows) {
    // The keys are gathered in a set first, so a protocol with many article rows costs one query
    // instead of one per row.
    std::set<std::pair<std::string, std::string>> keys;
    for (rows.First(); !rows.Eof(); rows.Next())
        keys.insert({rows.FieldByName("Cust").AsString(), rows.FieldByName("NProt").AsString()});
    std::map<std::pair<std::string, std::string>, std::string> out;
    for (const auto& [cust, prot] : keys) {
        std::string res;
        // A protocol that can't be read or isn't in the register gets no entry, and the others go
        // on; whoever uses the map must allow for a missing key.
        if (!common::ServerSqlFields("SELECT DataDoc, Padej FROM DBSys.S_ProtVal WHERE NCust = :c "
                                     "AND NProt = :p",
                                     {{"c", cust}, {"p", prot}}, "DataDoc,Padej", res) ||
            res.empty())
            continue;
        out[{cust, prot}] = prot + " от Дата:" + DateText(Field(res, 0)) +
                            "  срок за плащане:" + DateText(Field(res, 1));
    }
    return out;
}

// The second unit's short name and factor of the articles that have a valid one.
std::map<std::string, std::pair<std::string, double>> SecondUnits(data::DataSet& rows) {
    // One query per distinct article, however many rows it has.
    std::set<std::string> articles;
    for (rows.First(); !rows.Eof(); rows.Next())
        articles.insert(rows.FieldByName("Stoka").AsString());
    std::map<std::string, std::pair<std::string, double>> out;
    for (const auto& a : articles) {
        std::string res;
        if (!common::ServerSqlFields("SELECT SecondMr, Koef FROM DBKart.Mat WHERE Id = :id",
                                     {{"id", a}}, "SecondMr,Koef", res) ||
            res.empty())
            continue;
        const std::string unit = Field(res, 0);
        // An empty unit, "0" and "false" in any letter case all count as having no second unit.
        if (unit.empty() || unit == "0" || core::UpperCase(unit) == "FALSE")
            continue;
        // The factor may be stored with a decimal comma: "12,5" becomes "12.5" before it is parsed
        // with the dot format.
        const auto koef = core::TryStrToFloat(core::StringReplace(Field(res, 1), ",", "."),
                                              core::DotFormatSettings());
        // Written as !(x > 0) so that NaN is rejected along with zero and negatives; infinity is
        // caught by the last test. An article in the map therefore has a finite factor above zero.
        if (!koef || !(*koef > 0) || !std::isfinite(*koef))
            continue;
        std::string name;
        common::KartNoToName("DBKart", "Mrka", "TextS_Text", unit, name, true);
        out[a] = {name, *koef};
    }
    return out;
}

// One row per customer, protocol and currency with its remaining value in VKurs.
void ProtocolsOnly(data::MemTable& rows) {
    using Key = std::tuple<std::string, std::string, std::string>;
    // Per key, the running value and a full copy of the group's first row, which supplies the
    // columns that are not reset below.
    std::map<Key, std::pair<double, std::vector<data::Value>>> sums;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto& s = sums[{rows.FieldByName("Cust").AsString(), rows.FieldByName("NProt").AsString(),
                        rows.FieldByName("WidVal").AsString()}];
        if (s.second.empty())
            for (int i = 0; i < rows.FieldCount(); ++i)
                s.second.push_back(rows.Fields(i).AsValue());
        // Price times remaining quantity, summed over the group: 4 pieces at 2.50 and 3 at 10.00
        // give 40.00.
        s.first += masks::Number(rows, "ValCena") * masks::Number(rows, "Saldo");
    }
    // Emptied only now that the totals and row copies are held in memory; the rows then return in
    // key order: customer, protocol, currency.
    rows.EmptyTable();
    for (auto& [key, s] : sums) {
        rows.AppendRecord(s.second);
        rows.Edit();
        // These columns still hold the first article of the group and would pass for data of the
        // whole protocol, so they are cleared.
        for (const char* n : {"Stoka", "StokaName", "MrkName"})
            rows.FieldByName(n).SetAsString("");
        for (const char* n : {"ValCena", "Kol", "ObDt", "ObKt", "Saldo"})
            rows.FieldByName(n).SetAsFloat(0);
        // VKurs now holds a value instead of what the server sent. As price and Saldo are zeroed
        // above, a second pass over these rows would total 0.
        rows.FieldByName("VKurs").SetAsFloat(s.first);
        rows.Post();
    }
    rows.First();
}

// Rows summed per customer, article, currency and account, NProt the article's group.
void ByArticleGroups(data::MemTable& rows) {
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    std::map<Key, std::vector<data::Value>> sums;
    // The copied values lie in field order, so the field's index also finds NProt inside a copy.
    const int nprot = rows.FieldByName("NProt").Index();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto& s =
            sums[{rows.FieldByName("Cust").AsString(), rows.FieldByName("Stoka").AsString(),
                  rows.FieldByName("WidVal").AsString(), rows.FieldByName("Smetka").AsString()}];
        // The first row of a key is copied whole, amounts included, and the loop moves on; falling
        // through to the additions would count it twice.
        if (s.empty()) {
            for (int i = 0; i < rows.FieldCount(); ++i)
                s.push_back(rows.Fields(i).AsValue());
            std::string group;
            common::KartNoToName("DBKart", "Mat", "GR", rows.FieldByName("Stoka").AsString(), group,
                                 true);
            // The protocol number gives way to the article group. NProt is not part of the key and
            // all rows of a key share the article, so one lookup per key is enough.
            s[static_cast<std::size_t>(nprot)] = data::Value(group);
            continue;
        }
        // Only these columns are added up: Kol 5 and 7 become 12. The rest, such as the unit price
        // ValCena, keep the value of the key's first row.
        for (const char* n : {"Kol", "ObDt", "ObKt", "Saldo", "InputKol", "VKurs", "KolChoice",
                              "NewEdCena", "Vurnati", "PlToDost", "ObPl", "CCPol"}) {
            const int i = rows.FieldByName(n).Index();
            s[static_cast<std::size_t>(i)] =
                data::Value(s[static_cast<std::size_t>(i)].AsFloat() + masks::Number(rows, n));
        }
    }
    // The source rows are dropped once their sums are complete, and one row per key is written
    // back in key order.
    rows.EmptyTable();
    for (const auto& [key, values] : sums)
        rows.AppendRecord(values);
    rows.First();
}

// A template because it relies just on the members Year, Mon, PreviewCaption and R833 that the
// layouts have in common. The captions are set before Preview opens the report.
template <class Layout> void Show(Layout& f, int Year, int Month, const std::string& caption) {
    f.Year.SetCaption(std::to_string(Year));
    f.Mon.SetCaption(std::to_string(Month));
    f.PreviewCaption = caption;
    f.R833.Preview();
}

} // namespace consignment_protocol_report

// Fetches the rows from the server, drops the settled ones, turns the signs for the supplier
// sides, then hands them to the layout chosen by Mode. Returns true only when a layout received
// rows and was previewed; otherwise a message has been shown. Rows with Kol at zero go whatever
// FlZero says, and Kind counts only in Mode 0 with Consi other than 1.
bool BuildConsignmentProtocolReport(int Year, int Month, const std::string& Customer,
                                    const std::string& Protocol, bool /*Build*/, bool FlZero,
                                    int Mode, int Consi, int Dost, const std::string& PriceList,
                                    int Kind) {
    namespace cp = consignment_protocol_report;
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // The server builds the rows and returns them as a stream with its size; a false result is
        // reported as no data, while exceptions show their own text.
        if (!common::ConnectedServer().Create_Report1(
                Year, Month, Customer, Protocol, FlZero, stream, size,
                static_cast<std::uint16_t>(Consi), Dost, PriceList)) {
            ui::ShowPlainMessage(cp::kNoData);
            return false;
        }
        // The stream has to be unpacked into a table before any step below can walk the rows.
        if (!data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows) {
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
            return false;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::ShowProgress(Consi > 0 ? "Създаване на справка Задължения към доставчици по протоколи"
                               : "Създаване на справка Задължения на клиенти по протоколи",
                     5);
    // Rows with nothing left go: a protocol fully invoiced is not a debt.
    for (rows->First(); !rows->Eof();)
        if (std::fabs(masks::Number(*rows, "Kol")) < 1e-9)
            rows->Delete();
        else
            rows->Next();
    // What is owed to a supplier stands on the credit side: printed positive. The purchase
    // protocols turn every row, so that a negative remainder stays visible as one.
    if (Consi > 0 || Dost > 0)
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // With Dost at 0 only negative rows turn: Kol -5 becomes 5 and 5 stays. With Dost set
            // each remaining row turns, so 5 becomes -5. The sign of Kol decides for Saldo too,
            // which keeps the two columns in step.
            if (Dost == 0 && masks::Number(*rows, "Kol") >= 0)
                continue;
            rows->Edit();
            rows->FieldByName("Kol").SetAsFloat(-masks::Number(*rows, "Kol"));
            rows->FieldByName("Saldo").SetAsFloat(-masks::Number(*rows, "Saldo"));
            rows->Post();
        }
    // The progress window is closed before a preview or a message opens.
    ui::CloseProgress();
    bool shown = false;
    switch (Mode) {
    case 0: {
        auto f = ui::MakeForm<TFR_M1>();
        if (Consi == 1)
            f->SetSupplierSide();
        else if (Kind == 2) {
            // Rows are collapsed before the captions are collected and the form is filled, so both
            // work on one row per protocol and currency. Cust and NProt survive the collapse,
            // which is what ProtocolCaptions needs.
            f->SetProtocolsOnly();
            cp::ProtocolsOnly(*rows);
        }
        f->ProtocolCaptions = cp::ProtocolCaptions(*rows);
        f->SecondUnits = cp::SecondUnits(*rows);
        f->SetRows(*rows);
        // The preview depends on what the form took in, not on the number of rows fetched; with
        // none, the common message at the end is shown instead.
        if ((shown = f->Table1.RecordCount() > 0))
            cp::Show(*f, Year, Month,
                     Consi == 1 ? "(3-500)№501 Задължения към доставчици по протоколи(за "
                                  "консигнация)"
                                : "Задължения на клиенти по протоколи");
        break;
    }
    case 1: {
        auto f = ui::MakeForm<TPoValutiFRM>();
        if (Consi == 1) {
            f->PathL.SetCaption(
                "(3.500).502 Задължения към доставчици(по консигнация) по вид валута(подробна)");
            f->QRL.SetCaption("Задължения към доставчици(по консигнация) по вид валута(подробна)");
            f->CustL.SetCaption("Доставчик");
        }
        // The purchase side is passed on as a flag, as the form does not see Dost itself.
        f->SetRows(*rows, Dost > 0);
        if ((shown = f->Query1.RecordCount() > 0))
            cp::Show(*f, Year, Month, "Задължения на клиенти по валути");
        break;
    }
    case 2: {
        auto f = ui::MakeForm<TPoValuti>();
        if (Consi == 1)
            f->QRL.SetCaption("Задължения към доставчици по вид валута(обобщена)");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::string kind = rows->FieldByName("WidVal").AsString();
            // The index operator in the call creates the entry, so a currency is looked up once
            // even if its name is not found and stays empty.
            if (!f->CurrencyNames.count(kind))
                common::KartNoToName("DBKart", "Wid_Valuta", "Text_Text", kind,
                                     f->CurrencyNames[kind], true);
        }
        f->SetRows(*rows);
        if ((shown = f->Rows.RecordCount() > 0))
            cp::Show(*f, Year, Month, "Задължения на клиенти по валути");
        break;
    }
    // Both modes use the same layout. Mode 5 first sums the rows over the protocols and puts the
    // article group in NProt, which must happen before SetRows.
    case 3:
    case 5: {
        auto f = ui::MakeForm<TNewCDvijFrm>();
        if (Mode == 5) {
            cp::ByArticleGroups(*rows);
            f->SetByGroups();
        }
        f->SetRows(*rows);
        if ((shown = f->Table1.RecordCount() > 0))
            cp::Show(*f, Year, Month, "Движение на стоки получени на консигнация");
        break;
    }
    // An unknown mode leaves shown false and ends with the no-data message.
    default:
        break;
    }
    if (!shown)
        ui::ShowPlainMessage(cp::kNoData);
    return shown;
}

// Runs the questions as a state machine: each pass asks the current step, and chain.Answer takes
// its result with the step that follows. Where it returns true the choice is added to the chain
// under its label. The answers live outside the loop, so a step asked again starts from the
// earlier value.
void ReportConsignmentProtocols(const std::string& Title, int Mode, int Consi, int Dost) {
    namespace cp = consignment_protocol_report;
    // Year and month start from today's date as the proposed answers.
    const auto today = core::DecodeDate(core::Date());
    int year = today.year, month = today.month;
    std::string customer, protocol, priceList;
    int kind = 0;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case cp::kYear:
            if (chain.Answer(reporting::AskYearStep(year, false), cp::kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case cp::kMonth:
            if (chain.Answer(reporting::AskMonthStep(month, false), cp::kCustomer))
                chain.Add("Месец", std::to_string(month));
            break;
        case cp::kCustomer: {
            const int r = reporting::AskContragentStep("Клиент", customer, false, "", false);
            customer = core::Trim(customer);
            // Only Mode 0 asks for a protocol and the kind of report; the others go directly to
            // valuation.
            if (chain.Answer(r, Mode == 0 ? cp::kProtocol : cp::kValuation))
                chain.Add("Клиент", customer);
            break;
        }
        case cp::kProtocol: {
            const int r = reporting::AskProtocolNumberStep("Протокол за продажба", protocol, false);
            protocol = core::Trim(protocol);
            // An empty number is accepted and means no narrowing by protocol. The check runs only
            // on a confirmed answer, so leaving the step is never blocked by a wrong number.
            if (r == reporting::kStepOk && !protocol.empty() &&
                !cp::ProtocolExists(Consi, Dost, customer, protocol)) {
                ui::ShowPlainMessage(Consi > 0 || Dost > 0
                                         ? "Несъществуващ номер протокол за избрания доставчик!"
                                         : "Несъществуващ номер протокол за избрания клиент!");
                // Leaving without calling chain.Answer keeps the chain on this step, and the loop
                // asks it again.
                break; // the step again
            }
            if (chain.Answer(r, cp::kKind))
                chain.Add("Протокол - номер", protocol);
            break;
        }
        case cp::kKind: {
            // Starts at 0 on each visit; anything but the second option is stored as 1, the
            // detailed report.
            int choice = 0;
            if (chain.Answer(
                    reporting::AskTwoOptionsStep("Вид на справката", "Подробен (със стоки)",
                                                 "Обобщен (само протоколи)", choice, false),
                    cp::kValuation))
                kind = choice == 2 ? 2 : 1;
            break;
        }
        case cp::kValuation: {
            int choice = 0;
            const int r = reporting::AskTwoOptionsStep("Остойностяване по ", "Цени по протокол",
                                                       "Ценова листа", choice, false);
            // The next step hangs on the choice: 2 leads to the price list, any other value
            // straight to confirmation.
            if (chain.Answer(r, choice == 2 ? cp::kPriceList : cp::kConfirm))
                chain.Add("Остойностени по", choice == 2 ? "Ценова листа" : "Цени по протокол");
            break;
        }
        case cp::kPriceList: {
            // Asked again until a price list that exists is chosen, or cancelled.
            const bool ok = reporting::AskPriceKind("Избор на ценова листа", priceList);
            priceList = core::Trim(priceList);
            // A confirmed but empty choice repeats the question without a message; an unknown code
            // repeats it with one.
            if (ok && priceList.empty())
                break;
            if (ok && !cp::PriceListExists(priceList)) {
                ui::ShowPlainMessage("Няма такава ценова листа!");
                break;
            }
            // This dialog answers with a bool, so it is translated into the step codes the chain
            // works with.
            chain.Answer(ok ? reporting::kStepOk : reporting::kStepExit, cp::kConfirm);
            break;
        }
        case cp::kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(false), -1)) {
                // Modes other than 0 pass an empty protocol and kind 0, as those two steps are not
                // part of their path.
                BuildConsignmentProtocolReport(year, month, customer,
                                               Mode == 0 ? protocol : std::string(), true, true,
                                               Mode, Consi, Dost, priceList, Mode == 0 ? kind : 0);
                // The chain is closed whether or not the report had rows; its result is not used,
                // since the user has already seen the preview or a message.
                chain.Close();
            }
            break;
        default:
            break;
        }
    }
}

} // namespace trade
