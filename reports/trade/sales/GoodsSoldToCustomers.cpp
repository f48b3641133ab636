// The goods sold to customers: the sales documents' heads and lines from the document report
// tables, converted at each invoice's rate, and the steps of 800, 801 and 804.
#include "reports/trade/sales/GoodsSoldToCustomers.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/CatalogLookup.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/invoices/DocumentReportTables.h"
#include "reports/trade/sales/TFmSprKlienty.h"
#include "sales/posting/InvoiceRowViews.h"

namespace trade {

namespace goods_sold {

namespace sr = sales::invoice_rows;

// Turns the sales documents of a period into one row per invoice line, per customer and article,
// or per customer, and previews them. The Report functions ask for a GoodsSoldParams and pass it
// to BuildGoodsSoldToCustomersReport, which gets the converted lines from GoodsSoldLines and has
// FillLayoutRows write them to the layout's Query1. The tables FGRep and FTRep are shared working
// state, so the documents must be collected and the tables built before they are read.
// GoodsSoldLines reports trouble by throwing, and the builder turns that into a message.
constexpr int kMaxGoodsSoldCode = 30;

// A refusal the user reads: in the program's warning box or a plain message.
struct Refusal {
    std::string Text;
    bool Box = false;
};

// Gives an empty table with the fields that GoodsSoldLines writes and FillLayoutRows reads by
// name. The fields are defined before CreateDataSet, so a new one belongs above that call.
std::unique_ptr<data::MemTable> NewLines() {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"NFakt", "Cust", "CustGrp", "Id"})
        t->AddFieldDef(f, data::FieldType::String, 40);
    for (const char* f : {"Kol", "EdCena", "Sum", "DDS", "SumDDS", "Schcena"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    return t;
}

using HeadKey = std::tuple<int, int, std::string, std::string>;

// Works on heads and lines alike because both tables carry these four fields, and that is how a
// line finds its invoice's rate. The document number is compared as text, so "0012" and "12" are
// different keys.
HeadKey KeyOf(data::Table& t) {
    return {static_cast<int>(t.FieldByName("Godina").AsInteger()),
            static_cast<int>(t.FieldByName("Mesec").AsInteger()), t.FieldByName("NDoc").AsString(),
            t.FieldByName("NIzp").AsString()};
}

// Position 0 is the first column after Id in the catalog query, so for articles 0 is the name and
// 1 the unit. An unknown code or a short row gives empty text and not an error.
std::string Name(const std::map<std::string, std::vector<std::string>>& rows,
                 const std::string& code, std::size_t at = 0) {
    const auto it = rows.find(code);
    return it == rows.end() || it->second.size() <= at ? "" : it->second[at];
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// Query1's rows of the kind from the lines: the names of the customers, articles and units.
void FillLayoutRows(GoodsSoldKind kind, data::MemTable& lines, data::MemTable& target) {
    // The first pass gathers the distinct codes, so that each catalog is asked once and not per
    // row. It also adds up the whole quantity, which the percentages need before the first row is
    // written.
    std::set<std::string> customers, goods, services;
    double totalKol = 0;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        customers.insert(lines.FieldByName("Cust").AsString());
        const std::string id = lines.FieldByName("Id").AsString();
        // The underscore that GoodsSoldLines puts before service codes separates two catalogs:
        // "_15" is service 15 and "15" is article 15. It is cut off for the lookup. An empty code
        // goes with the articles.
        if (!id.empty() && id[0] == '_')
            services.insert(id.substr(1));
        else
            goods.insert(id);
        totalKol += lines.FieldByName("Kol").AsFloat();
    }
    const auto custNames =
        CatalogRowsOfCodes("SELECT Id, Text_Text FROM DBKart.Klienty WHERE Id", customers);
    // The left join keeps an article that has no unit; with an inner join it would lose its name
    // as well.
    const auto goodsNames =
        CatalogRowsOfCodes("SELECT a.Id, a.Text_Text, m.TextS_Text FROM DBKart.Mat a"
                           " LEFT JOIN DBKart.Mrka m ON m.Id = a.FirstMr WHERE a.Id",
                           goods);
    const auto serviceNames =
        CatalogRowsOfCodes("SELECT a.Id, a.Text_Text, m.TextS_Text FROM DBKart.Usl a"
                           " LEFT JOIN DBKart.Mrka m ON m.Id = a.FirstMr WHERE a.Id",
                           services);
    struct Row {
        std::string Cust, Id, NFakt;
        double Kol = 0, Sum = 0, DDS = 0, SumDDS = 0;
    };
    std::vector<Row> rows;
    // Maps a customer and article to an index in rows. An index stays valid when the vector grows,
    // while a pointer or reference could be left dangling.
    std::map<std::pair<std::string, std::string>, std::size_t> at;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        Row r{lines.FieldByName("Cust").AsString(), lines.FieldByName("Id").AsString(),
              lines.FieldByName("NFakt").AsString()};
        r.Kol = lines.FieldByName("Kol").AsFloat();
        r.Sum = lines.FieldByName("Sum").AsFloat();
        r.DDS = lines.FieldByName("DDS").AsFloat();
        r.SumDDS = lines.FieldByName("SumDDS").AsFloat();
        // For this kind nothing is merged: two lines of one invoice with the same article stay two
        // rows.
        if (kind == GoodsSoldKind::Lines) {
            rows.push_back(r);
            continue;
        }
        // For Sums the article part of the key is empty, so a customer's lines all fall into one
        // row. For Articles, customer 7 with articles 15 and "_15" gets two rows.
        const auto key = std::make_pair(r.Cust, kind == GoodsSoldKind::Sums ? "" : r.Id);
        // rows.size() is the index the new row will get, so it must be taken before the push_back
        // below. If the key exists, try_emplace changes nothing and returns the earlier entry.
        const auto [it, added] = at.try_emplace(key, rows.size());
        if (added) {
            // The row of a customer stands for several articles, so the code of its first line
            // must not be printed as if it were the only one. The invoice number of that first
            // line does stay in the merged row.
            if (kind == GoodsSoldKind::Sums)
                r.Id.clear();
            rows.push_back(r);
            continue;
        }
        Row& sum = rows[it->second];
        sum.Kol += r.Kol;
        sum.Sum += r.Sum;
        sum.DDS += r.DDS;
        sum.SumDDS += r.SumDDS;
    }
    // Customers with the largest total including VAT come first, and equal totals keep the order
    // in which they were first met.
    if (kind == GoodsSoldKind::Sums)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.SumDDS > b.SumDDS; });
    else
        std::stable_sort(rows.begin(), rows.end(), [kind](const Row& a, const Row& b) {
            // Codes and invoice numbers compare as text, so "10" precedes "9". The underscore
            // sorts after the digits, which puts services behind articles with numeric codes. The
            // stable sort keeps the lines of one invoice in their read order.
            return kind == GoodsSoldKind::Lines
                       ? std::tie(a.Cust, a.NFakt) < std::tie(b.Cust, b.NFakt)
                       : std::tie(a.Cust, a.Id) < std::tie(b.Cust, b.Id);
        });
    for (const Row& r : rows) {
        const bool service = !r.Id.empty() && r.Id[0] == '_';
        const std::string code = service ? r.Id.substr(1) : r.Id;
        const auto& names = service ? serviceNames : goodsNames;
        target.Append();
        target.FieldByName("Cust").SetAsString(r.Cust);
        target.FieldByName("KlT").SetAsString(Name(custNames, r.Cust));
        target.FieldByName("Id").SetAsString(r.Id);
        // The stored code keeps its underscore, while the printed one reads "усл.№15" for "_15".
        target.FieldByName("IdText").SetAsString(service ? "усл.№" + code : code);
        target.FieldByName("MatT").SetAsString(Name(names, code));
        target.FieldByName("MrkaT").SetAsString(Name(names, code, 1));
        target.FieldByName("NFakt").SetAsString(r.NFakt);
        target.FieldByName("Kol").SetAsFloat(r.Kol);
        // The price is worked out again from the sums, because a merged row can hold lines with
        // different prices. Two pieces for 20 and three for 36 give 56 / 5 = 11.20. A zero
        // quantity gives price 0 and avoids the division.
        target.FieldByName("EdCena").SetAsFloat(r.Kol != 0 ? r.Sum / r.Kol : 0);
        target.FieldByName("Sum").SetAsFloat(r.Sum);
        target.FieldByName("DDS").SetAsFloat(r.DDS);
        target.FieldByName("SumDDS").SetAsFloat(r.SumDDS);
        // The share is by quantity over all the lines, not by money: 25 out of 200 gives 12.5.
        // With a total of zero the field is left unset.
        if (totalKol != 0)
            target.FieldByName("Procent").SetAsFloat(r.Kol / totalKol * 100);
        target.Post();
    }
    target.First();
}

// The step "Клиент": its result, or 0 when the code is too long and the step is asked again.
int AskCustomerStep(std::string& code) {
    // The code is trimmed before it is measured, so spaces do not count towards the limit. The
    // length matters just for an accepted answer; other results pass through unchanged for the
    // chain to handle.
    const int r = reporting::AskContragentStep("Клиент", code, true, "", false);
    code = core::Trim(code);
    return r == reporting::kStepOk && core::Length(code) > kMaxGoodsSoldCode ? 0 : r;
}

std::string PeriodText(const GoodsSoldParams& p) {
    return core::DateToStr(p.From) + "-" + core::DateToStr(p.To);
}

} // namespace goods_sold

// Throws core::Error when the setting is missing or the period has no documents. A table without
// rows is still a valid result, when documents exist but no line passes the filters, so the caller
// has to test for it.
std::unique_ptr<data::MemTable> GoodsSoldLines(const GoodsSoldParams& P) {
    namespace gs = goods_sold;
    const std::string kinds = core::Trim(common::GetNastr(1, 313, 3139, 1));
    if (kinds.empty())
        throw core::Error("Липсва Настойка");
    // This call takes the period and the document kinds, while BuildDocumentReportTables gets
    // neither, so it has to run first.
    if (CollectDocumentsOfKinds(kinds, P.To, P.From) == 0)
        throw core::Error("Липсват фактури за продажба за този период!");
    DocumentReportFilters filters;
    filters.Counterparty = core::Trim(P.Customer);
    filters.DocumentNumber = core::Trim(P.Invoice);
    // Without the lines there would be nothing to read from FTRep below. The customer group is not
    // among the filters set here and is applied line by line in the loop.
    filters.WithLines = true;
    BuildDocumentReportTables(filters);

    // Each invoice's rate, 1 when it has none.
    std::map<gs::HeadKey, double> rates;
    std::set<std::string> customers;
    data::Table heads(common::WorkSession(), "Temp", "FGRep");
    heads.Open();
    for (heads.First(); !heads.Eof(); heads.Next()) {
        const double rate = heads.FieldByName("VKurs").AsFloat();
        // A zero or negative rate counts as none; multiplying by it would wipe out or reverse the
        // amounts.
        rates[gs::KeyOf(heads)] = rate > 0 ? rate : 1.0;
        customers.insert(heads.FieldByName("NIzp").AsString());
    }
    heads.Close();
    // The groups are fetched in one read for the customers found in the heads, before the lines
    // are walked.
    const auto groups =
        CatalogRowsOfCodes("SELECT Id, Grupa FROM DBKart.Klienty WHERE Id", customers);
    const std::string group = core::Trim(P.CustomerGroup);

    auto out = gs::NewLines();
    data::Table lines(common::WorkSession(), "Temp", "FTRep");
    lines.Open();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const int kind = static_cast<int>(lines.FieldByName("Vid").AsInteger());
        const bool service = kind == gs::sr::kService;
        // Services and the three goods kinds go on; lines of other kinds are left out of the
        // report and of its total quantity.
        if (!service && kind != gs::sr::kGoods && kind != gs::sr::kGoodsFromProtocol &&
            kind != gs::sr::kGoodsExcise)
            continue;
        const std::string customer = lines.FieldByName("NIzp").AsString();
        const std::string custGroup = gs::Name(groups, customer);
        // With no group chosen every customer passes. With one chosen, a customer missing from the
        // catalog has an empty group and is dropped.
        if (!group.empty() && custGroup != group)
            continue;
        const auto rate = rates.find(gs::KeyOf(lines));
        // A line whose head is not found is taken at rate 1. At rate 2, a line with Stojn 100 and
        // DDS 20 is written as 200 and 40, with SumDDS 240.
        const double k = rate == rates.end() ? 1.0 : rate->second;
        const double sum = lines.FieldByName("Stojn").AsFloat() * k;
        const double vat = lines.FieldByName("DDS").AsFloat() * k;
        out->Append();
        out->FieldByName("NFakt").SetAsString(lines.FieldByName("NDoc").AsString());
        out->FieldByName("Cust").SetAsString(customer);
        out->FieldByName("CustGrp").SetAsString(custGroup);
        // FillLayoutRows relies on this prefix to choose the catalog, so the two places must
        // change together.
        out->FieldByName("Id").SetAsString((service ? "_" : "") +
                                           lines.FieldByName("NMat").AsString());
        out->FieldByName("Kol").SetAsFloat(lines.FieldByName("Kol").AsFloat());
        // Price and amounts are multiplied by the rate, the quantity is not.
        out->FieldByName("EdCena").SetAsFloat(lines.FieldByName("EdCena").AsFloat() * k);
        out->FieldByName("Sum").SetAsFloat(sum);
        out->FieldByName("DDS").SetAsFloat(vat);
        out->FieldByName("SumDDS").SetAsFloat(sum + vat);
        // Services get 0 here, and for goods the value is taken as stored, without the rate.
        out->FieldByName("Schcena").SetAsFloat(service ? 0
                                                       : lines.FieldByName("RazprSt").AsFloat());
        out->Post();
    }
    lines.Close();
    out->First();
    return out;
}

bool BuildGoodsSoldToCustomersReport(const GoodsSoldParams& P) {
    namespace gs = goods_sold;
    // Sums and Articles share the layout TFmSprKlienty3; Lines has its own. The form is made
    // before the reading because its Query1 receives the rows.
    const bool totals = P.Kind != GoodsSoldKind::Lines;
    ui::Owned<TFmSprKlienty> layout;
    if (totals)
        layout = ui::MakeForm<TFmSprKlienty3>();
    else
        layout = ui::MakeForm<TFmSprKlienty1>();
    try {
        // GoodsSoldLines makes the same test, but its exception would appear as a plain message.
        // Testing first shows the missing setting in the warning box.
        const bool setting = !core::Trim(common::GetNastr(1, 313, 3139, 1)).empty();
        if (!setting) {
            gs::Warn("Липсва Настойка");
            return false;
        }
        auto lines = GoodsSoldLines(P);
        gs::FillLayoutRows(P.Kind, *lines, layout->Query1);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    // Reached when documents were found but none of their lines passed the kind and group filters.
    if (layout->Query1.RecordCount() == 0) {
        ui::ShowPlainMessage(totals ? "Няма  данни за справката!" : "Няма  данни");
        return false;
    }
    layout->PeriodL.SetCaption("Период: " + gs::PeriodText(P));
    // The group caption is filled and enabled just when a group was chosen, and it belongs to the
    // layout with totals.
    if (totals && !core::Trim(P.CustomerGroup).empty()) {
        std::string name;
        common::GetCatalogLookup().KartNoToName("FBDATA", "Cust_Grup", "Text_Text",
                                                core::Trim(P.CustomerGroup), name);
        layout->CGrCap.SetCaption("включени в група " + core::UpperCase(name));
        layout->CGrCap.SetEnabled(true);
    }
    // The cast is valid because Sums implies totals, and then the form made above is a
    // TFmSprKlienty3. It must follow that choice if the layouts are ever rearranged.
    if (P.Kind == GoodsSoldKind::Sums)
        static_cast<TFmSprKlienty3&>(*layout).AsSums();
    layout->R833.Preview();
    return true;
}

void ReportGoodsSoldByInvoice(const std::string& Title) {
    namespace gs = goods_sold;
    enum { kPeriod, kCustomer, kInvoice, kConfirm };
    GoodsSoldParams p;
    p.From = p.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""), kCustomer))
                chain.Add("Период", gs::PeriodText(p));
            break;
        case kCustomer: {
            // The code starts empty on every visit, so coming back to this step does not offer the
            // earlier customer.
            std::string code;
            const int r = gs::AskCustomerStep(code);
            // The break leaves the switch and not the loop. The chain has had no answer, so the
            // same step is shown again.
            if (r == 0)
                break;
            // Without a customer the invoice step is skipped and the chain goes straight to the
            // confirmation.
            if (chain.Answer(r, code.empty() ? kConfirm : kInvoice)) {
                p.Customer = code;
                // Clears a number entered before the user came back, which would otherwise narrow
                // the report to an invoice of another customer.
                p.Invoice.clear();
                chain.Add("Клиент", code);
            }
            break;
        }
        case kInvoice: {
            // The number is looked up in the sales register as it is typed.
            std::string number;
            if (!reporting::AskDocumentNumber("F_Prod", "Фактура за продажба", number, false, "",
                                              true, "NDoc")) {
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            number = core::Trim(number);
            if (!number.empty()) {
                // Only whole numbers are taken: the cast to long long cuts the fraction, so "12.5"
                // differs from its cast and is refused while "1200" passes. An empty number skips
                // the test and leaves the report open to all the customer's invoices.
                const auto n = core::TryStrToFloat(number);
                if (!n || *n != static_cast<double>(static_cast<long long>(*n)) ||
                    core::Length(number) > gs::kMaxGoodsSoldCode) {
                    ui::ShowPlainMessage("Невалиден номер на фактура!");
                    break;
                }
            }
            if (chain.Answer(reporting::kStepOk, kConfirm)) {
                p.Invoice = number;
                chain.Add("Номер фактура", number);
            }
            break;
        }
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The chain is closed before the report is built, so its steps are finished when
                // the preview or a message opens.
                chain.Close();
                BuildGoodsSoldToCustomersReport(p);
            }
            break;
        }
    }
}

void ReportGoodsSoldToCustomer() {
    namespace gs = goods_sold;
    GoodsSoldParams p;
    p.From = p.To = core::DateOf(core::Now());
    // This variant asks plain questions without a step chain, so there is no way back: a refusal
    // at any of them ends the report.
    if (!reporting::AskPeriod(p.From, p.To, false, ""))
        return;
    std::string code;
    if (!reporting::AskContragent("Клиент ...", code))
        return;
    p.Customer = core::Trim(code);
    // A code that is too long ends the report without a message, and the test comes first so that
    // the user is not asked to confirm a report that will not be built.
    if (core::Length(p.Customer) > gs::kMaxGoodsSoldCode || !reporting::ConfirmReportCreation())
        return;
    BuildGoodsSoldToCustomersReport(p);
}

void ReportGoodsSoldByCustomerGroup(const std::string& Title) {
    namespace gs = goods_sold;
    enum { kPeriod, kGroup, kCustomer, kContent, kConfirm };
    GoodsSoldParams p;
    // The content step sets the kind again before the report can be confirmed.
    p.Kind = GoodsSoldKind::Articles;
    p.From = p.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""), kGroup))
                chain.Add("Период", core::DateTimeToStr(p.From) + "-" + core::DateTimeToStr(p.To));
            break;
        case kGroup: {
            std::string code;
            const int r = reporting::AskCatalogCodeStep(
                code, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", true,
                "Група №#85@Наименование#250", 999, 999, 999, 0, "", 0, nullptr);
            code = core::Trim(code);
            // Leaves the step unanswered, so the group is asked again.
            if (r == reporting::kStepOk && core::Length(code) > gs::kMaxGoodsSoldCode)
                break;
            // A group and a single customer exclude each other: a chosen group goes straight to
            // the content step, and an empty one leads to the customer.
            if (chain.Answer(r, code.empty() ? kCustomer : kContent)) {
                p.CustomerGroup = code;
                // Drops a customer chosen before the user came back, which would otherwise still
                // restrict the group's report.
                p.Customer.clear();
                if (!code.empty())
                    chain.Add("Група клиенти", code);
            }
            break;
        }
        case kCustomer: {
            std::string code;
            const int r = gs::AskCustomerStep(code);
            if (r == 0)
                break;
            if (chain.Answer(r, kContent)) {
                p.Customer = code;
                chain.Add("Клиент", code);
            }
            break;
        }
        case kContent: {
            int choice = 0;
            // The second option gives sums per customer, and any other accepted choice keeps the
            // articles. Both cases assign the kind, so changing the answer after going back takes
            // effect.
            if (chain.Answer(reporting::AskTwoOptionsStep("Съдържание на справката", "Със стоки",
                                                          "Само суми", choice, true),
                             kConfirm))
                p.Kind = choice == 2 ? GoodsSoldKind::Sums : GoodsSoldKind::Articles;
            break;
        }
        case kConfirm:
            // The parameters are complete here, and -1 says that no step follows.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                BuildGoodsSoldToCustomersReport(p);
            }
            break;
        }
    }
}

} // namespace trade
