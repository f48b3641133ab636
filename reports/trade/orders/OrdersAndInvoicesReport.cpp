// The orders and their invoices: the period's orders with lines on goods accounts ("30…"),
// their lines joined on the whole key, the invoice numbers their lines name, and the invoices
// of F_PROD with their reversal read through the server with every value bound.
#include "reports/trade/orders/OrdersAndInvoicesReport.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reports/trade/orders/ReceivedOrdersReport.h"
#include "reports/trade/orders/TPrnZaiakvi2Fakturi_Frm.h"

namespace trade {

namespace {

// A missing invoice's customer.
constexpr const char* kReversedInvoice = "Сторнирана";
// The most invoice numbers one read binds.
constexpr std::size_t kInvoicesPerRead = 500;
// ReadOrdersAndInvoices checks the length of the group code against this before it reads anything.
constexpr int kMaxGroupCode = 30;

// One order with its header values repeated from its lines; Invoices decides how many report rows
// it gives.
struct OiOrder {
    std::string NDoc, Data, Cust, CuName, CuGroup, GrName;
    double Sar1 = 0, Sar2 = 0, Suma = 0;
    std::vector<std::string> Invoices; // in their lines' order, each once
};

// One invoice header with its customer; Reversed comes from the storno marks of the two history
// tables, not from the invoice row itself.
struct OiInvoice {
    std::string NDoc, Data, Cust, CuName, CuGroup, GrName;
    double Sar1 = 0, Sar2 = 0, Sum = 0;
    bool Reversed = false;
};

// Turns a field into trimmed text, with null as empty and dates in ISO form. OiRowsOf relies on
// this when it compares dates as strings: ISO text sorts in date order.
std::string OiText(data::DataSet& rows, const char* name) {
    const data::Field& f = rows.FieldByName(name);
    if (f.IsNull())
        return {};
    if (f.DataType() == data::FieldType::Date || f.DataType() == data::FieldType::DateTime)
        return core::ToIsoDate(f.AsDateTime());
    return core::Trim(f.AsString());
}

// Throws on a failed read instead of returning null, so callers can dereference the result at once
// and a report is never built from half of its data.
std::unique_ptr<data::MemTable> OiRows(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Грешка при четене на заявките и фактурите от сървъра!");
    return rows;
}

// The invoices whose numbers are given, and (with the period) those of the period.
std::map<std::string, OiInvoice> OiInvoices(const std::set<std::string>& numbers,
                                            const OrdersAndInvoicesParams* period) {
    // The text ends in WHERE so that both reads below share it and add just their own condition.
    // The left joins keep invoices whose customer or group is not in the catalogue, with empty
    // names. A nonzero BelStorno under the same year, month, Sar1 and Sar2 in either history table
    // marks the invoice as reversed.
    const std::string head =
        "SELECT P.NDoc, P.OtData, P.Sar1, P.Sar2, P.NCUST, P.ObSuma,"
        " COALESCE(K.Text_Text, '') AS CuName, COALESCE(K.Grupa, '') AS CuGroup,"
        " COALESCE(G.Text_Text, '') AS GrName, CASE WHEN EXISTS (SELECT 1 FROM DbSysD.SYS_VD_D h"
        " WHERE h.Godina = P.Godina AND h.Mesec = P.Mesec AND h.SAR1 = P.Sar1 AND h.SAR2 = P.Sar2"
        " AND COALESCE(h.BelStorno, 0) <> 0) OR EXISTS (SELECT 1 FROM DbSysA.SYS_VD_A h WHERE"
        " h.Godina = P.Godina AND h.Mesec = P.Mesec AND h.SAR1 = P.Sar1 AND h.SAR2 = P.Sar2 AND"
        " COALESCE(h.BelStorno, 0) <> 0) THEN 1 ELSE 0 END AS Reversed FROM DBSys.F_PROD P"
        " LEFT JOIN DBKart.Klienty K ON K.Id = P.NCUST LEFT JOIN DBKart.Cust_grup G ON"
        " G.Id = K.Grupa WHERE ";
    // Keyed by invoice number, so an invoice found both by number and by period ends as one entry.
    std::map<std::string, OiInvoice> out;
    const auto take = [&](data::MemTable& rows) {
        for (rows.First(); !rows.Eof(); rows.Next()) {
            OiInvoice h;
            h.NDoc = OiText(rows, "NDoc");
            h.Data = OiText(rows, "OtData");
            h.Cust = OiText(rows, "NCUST");
            h.CuName = OiText(rows, "CuName");
            h.CuGroup = OiText(rows, "CuGroup");
            h.GrName = OiText(rows, "GrName");
            h.Sar1 = rows.FieldByName("Sar1").AsFloat();
            h.Sar2 = rows.FieldByName("Sar2").AsFloat();
            h.Sum = rows.FieldByName("ObSuma").AsFloat();
            h.Reversed = rows.FieldByName("Reversed").AsInteger() != 0;
            out[h.NDoc] = h;
        }
    };
    std::vector<std::string> list(numbers.begin(), numbers.end());
    // Reads the numbers in slices: 1200 numbers make three reads of 500, 500 and 200. With no
    // numbers the loop does not run, which avoids an empty IN list.
    for (std::size_t at = 0; at < list.size(); at += kInvoicesPerRead) {
        std::string in;
        common::SqlValues values;
        for (std::size_t i = at; i < std::min(list.size(), at + kInvoicesPerRead); ++i) {
            // Parameter names start again at f0 in each slice, since every slice is a query with
            // values of its own.
            const std::string name = "f" + std::to_string(i - at);
            in += (in.empty() ? ":" : ", :") + name;
            values.emplace_back(name, list[i]);
        }
        take(*OiRows(head + "P.NDoc IN (" + in + ")", values));
    }
    // Both ends of the period are included. This second read finds invoices that the orders' lines
    // do not name.
    if (period)
        take(*OiRows(head + "P.OtData >= :d1 AND P.OtData <= :d2",
                     {{"d1", core::ToIsoDate(period->From)}, {"d2", core::ToIsoDate(period->To)}}));
    return out;
}

// The separator stays even without a name, so a number with no stored invoice prints as
// "Сторнирана - ".
std::string OiWithName(const std::string& code, const std::string& name) {
    return code + " - " + name;
}

// One printed row in two halves: ndoc to cust with sar1, sar2 and suma for the leading document,
// pofakt and the f-fields for its counterpart. For kind 2 the leading document is the invoice,
// otherwise the order. The group follows the leading document's customer.
struct OiRow {
    std::string group, groupName, ndoc, data, cust, pofakt, fdata, fcust;
    double sar1 = 0, sar2 = 0, suma = 0, fsar1 = 0, fsar2 = 0, fsum = 0;
    bool red = false;
};

// The period's orders with a line on a goods account, each line's invoice numbers gathered
// into numbers.
std::vector<OiOrder> OiOrders(const OrdersAndInvoicesParams& p, std::set<std::string>& numbers) {
    // Returns one row per order line, with the header repeated on each. The inner join and the
    // test for "30" leave out orders without a goods line. The sort by number is also needed by
    // the loop below, which recognises an order by its rows standing next to each other.
    auto lines = OiRows(
        "SELECT A.NDoc, A.Data, A.Sar1, A.Sar2, A.NCust, A.suma, B.PoFakt,"
        " COALESCE(K.Text_Text, '') AS CuName, COALESCE(K.Grupa, '') AS CuGroup,"
        " COALESCE(G.Text_Text, '') AS GrName FROM DBSys.F_Zaiavki A JOIN DBSys.ZaiaveniKol B ON"
        " B.God = A.Godina AND B.Mes = A.Mesec AND B.Cust = A.NCust AND B.NDoc = A.NDoc"
        " LEFT JOIN DBKart.Klienty K ON K.Id = A.NCust LEFT JOIN DBKart.Cust_grup G ON"
        " G.Id = K.Grupa WHERE A.Data >= :d1 AND A.Data <= :d2 AND substr(B.Sm, 1, 2) = '30'"
        " ORDER BY CAST(A.NDoc AS INTEGER), A.NDoc",
        {{"d1", core::ToIsoDate(p.From)}, {"d2", core::ToIsoDate(p.To)}});
    std::vector<OiOrder> orders;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        const std::string ndoc = OiText(*lines, "NDoc");
        // A change of number starts a new order, and its header values are taken from that first
        // row; later rows add just their invoice numbers.
        if (orders.empty() || orders.back().NDoc != ndoc) {
            OiOrder o;
            o.NDoc = ndoc;
            o.Data = OiText(*lines, "Data");
            o.Cust = OiText(*lines, "NCust");
            o.CuName = OiText(*lines, "CuName");
            o.CuGroup = OiText(*lines, "CuGroup");
            o.GrName = OiText(*lines, "GrName");
            o.Sar1 = lines->FieldByName("Sar1").AsFloat();
            o.Sar2 = lines->FieldByName("Sar2").AsFloat();
            o.Suma = lines->FieldByName("suma").AsFloat();
            orders.push_back(o);
        }
        OiOrder& o = orders.back();
        // A line may name several invoices separated by commas. "101, 102,,101" gives 101 and 102:
        // blanks and repeats are skipped, and the first appearance sets the order.
        for (const std::string& part : core::Split(OiText(*lines, "PoFakt"), ',')) {
            const std::string number = core::Trim(part);
            if (!number.empty() &&
                std::find(o.Invoices.begin(), o.Invoices.end(), number) == o.Invoices.end()) {
                o.Invoices.push_back(number);
                // The shared set lets an invoice named by several orders be read once.
                numbers.insert(number);
            }
        }
    }
    return orders;
}

// One row per order and invoice; kind 2 the invoice first, and the period's invoices of no
// order after.
std::vector<OiRow> OiRowsOf(const std::vector<OiOrder>& orders,
                            const std::map<std::string, OiInvoice>& invoices,
                            const OrdersAndInvoicesParams& p) {
    std::vector<OiRow> rows;
    // Invoice numbers already shown beside an order; the closing loop for kind 2 uses them to
    // avoid printing an invoice a second time.
    std::set<std::string> listed;
    for (const OiOrder& o : orders) {
        std::vector<std::string> numbersOf = o.Invoices;
        // An empty number stands in for a missing invoice, so the loop still runs once and the
        // order gets a row with an empty invoice half.
        if (numbersOf.empty())
            numbersOf.emplace_back();
        for (const std::string& number : numbersOf) {
            OiRow r;
            r.ndoc = o.NDoc;
            r.data = o.Data;
            r.cust = OiWithName(o.Cust, o.CuName);
            r.sar1 = o.Sar1;
            r.sar2 = o.Sar2;
            r.suma = o.Suma;
            r.pofakt = number;
            std::string invoiceGroup, invoiceGroupName;
            bool reversed = false;
            if (!number.empty()) {
                listed.insert(number);
                const auto found = invoices.find(number);
                // A number named by an order but not found among the invoices is shown as
                // reversed, with no date and a sum of 0.
                if (found == invoices.end()) {
                    r.fcust = OiWithName(kReversedInvoice, "");
                    reversed = true;
                } else {
                    const OiInvoice& h = found->second;
                    r.fdata = h.Data;
                    r.fcust = OiWithName(h.Cust, h.CuName);
                    r.fsar1 = h.Sar1;
                    r.fsar2 = h.Sar2;
                    r.fsum = h.Sum;
                    reversed = h.Reversed;
                    invoiceGroup = h.CuGroup;
                    invoiceGroupName = h.GrName;
                }
            }
            // Half a hundredth is the tolerance against floating-point noise: 120.00 against
            // 120.004 stays unmarked, against 120.01 it is marked. An order without an invoice has
            // fsum 0 and is therefore marked whenever its own amount is not zero.
            r.red = reversed || std::fabs(r.fsum - r.suma) >= 0.005;
            if (p.Kind == 2) {
                if (number.empty())
                    continue; // an order without an invoice is no invoice
                // The row was filled with the order first; swapping the halves puts the invoice in
                // front without a second set of assignments. Each field of one half needs its swap
                // here, or the row would mix the two documents.
                std::swap(r.ndoc, r.pofakt);
                std::swap(r.data, r.fdata);
                std::swap(r.cust, r.fcust);
                std::swap(r.sar1, r.fsar1);
                std::swap(r.sar2, r.fsar2);
                std::swap(r.suma, r.fsum);
                // Taken from the invoice's customer, who now leads the row. It stays empty when
                // the invoice was not found.
                r.group = invoiceGroup;
                r.groupName = invoiceGroupName;
            } else {
                r.group = o.CuGroup;
                r.groupName = o.GrName;
            }
            rows.push_back(r);
        }
    }
    // Adds the period's invoices not yet listed. As only orders of the period with goods lines
    // were read, an invoice whose order lies outside the period also arrives here. The date test
    // compares ISO text, and an invoice without a date fails it.
    if (p.Kind == 2)
        for (const auto& [number, h] : invoices) {
            if (listed.count(number) || h.Data < core::ToIsoDate(p.From) ||
                h.Data > core::ToIsoDate(p.To))
                continue;
            OiRow r;
            r.ndoc = h.NDoc;
            r.data = h.Data;
            r.cust = OiWithName(h.Cust, h.CuName);
            r.sar1 = h.Sar1;
            r.sar2 = h.Sar2;
            r.suma = h.Sum;
            r.group = h.CuGroup;
            r.groupName = h.GrName;
            // There is no order to compare with, so the row is marked whatever its amount.
            r.red = true;
            rows.push_back(r);
        }
    return rows;
}

// Copies the rows into a memory table in the order given, so sorting and filtering must be
// finished before this call. Field definitions have to be complete before CreateDataSet.
std::unique_ptr<data::MemTable> OiTable(const std::vector<OiRow>& rows) {
    // A number that does not read as an integer gets 0 in Ord; its text stays intact in NDoc.
    const auto number = [](const std::string& s) { return core::TryStrToInt(s).value_or(0); };
    auto out = std::make_unique<data::MemTable>();
    out->AddFieldDef("Ord", data::FieldType::Integer);
    for (const char* n : {"NDoc", "Data", "CGroup", "GrName", "Cust"})
        out->AddFieldDef(n, data::FieldType::String, 120);
    for (const char* n : {"Sar1", "Sar2", "Suma"})
        out->AddFieldDef(n, data::FieldType::Float);
    for (const char* n : {"PoFakt", "FData"})
        out->AddFieldDef(n, data::FieldType::String, 120);
    for (const char* n : {"FSar1", "FSar2"})
        out->AddFieldDef(n, data::FieldType::Float);
    out->AddFieldDef("FCust", data::FieldType::String, 120);
    out->AddFieldDef("FSum", data::FieldType::Float);
    out->AddFieldDef("Red", data::FieldType::Boolean);
    out->CreateDataSet();
    for (const OiRow& r : rows) {
        out->Append();
        out->FieldByName("Ord").SetAsInteger(number(r.ndoc));
        out->FieldByName("NDoc").SetAsString(r.ndoc);
        out->FieldByName("Data").SetAsString(r.data);
        out->FieldByName("CGroup").SetAsString(r.group);
        out->FieldByName("GrName").SetAsString(r.groupName);
        out->FieldByName("Cust").SetAsString(r.cust);
        out->FieldByName("Sar1").SetAsFloat(r.sar1);
        out->FieldByName("Sar2").SetAsFloat(r.sar2);
        out->FieldByName("Suma").SetAsFloat(r.suma);
        out->FieldByName("PoFakt").SetAsString(r.pofakt);
        out->FieldByName("FData").SetAsString(r.fdata);
        out->FieldByName("FSar1").SetAsFloat(r.fsar1);
        out->FieldByName("FSar2").SetAsFloat(r.fsar2);
        out->FieldByName("FCust").SetAsString(r.fcust);
        out->FieldByName("FSum").SetAsFloat(r.fsum);
        out->FieldByName("Red").SetAsBoolean(r.red);
        out->Post();
    }
    // Appending leaves the cursor at the end, so it is put back on the first row for the reader.
    out->First();
    return out;
}

} // namespace

// The orders are read first because that fills the numbers by which the invoices are then fetched.
// Rows are joined, filtered by group, sorted and only then copied to the table. Read errors and an
// overlong group code leave as exceptions.
std::unique_ptr<data::MemTable> ReadOrdersAndInvoices(const OrdersAndInvoicesParams& p) {
    if (core::Length(p.Group) > kMaxGroupCode)
        throw core::Error("Твърде дълъг код на група!");
    std::set<std::string> numbers;
    const std::vector<OiOrder> orders = OiOrders(p, numbers);
    // Passing the period asks for its other invoices as well, which just kind 2 prints.
    const std::map<std::string, OiInvoice> invoices =
        OiInvoices(numbers, p.Kind == 2 ? &p : nullptr);
    std::vector<OiRow> rows = OiRowsOf(orders, invoices, p);
    // A group code counts only when grouping is on; an empty one keeps the rows of all groups. The
    // comparison is exact, against codes trimmed by OiText. Filtering after the join matters,
    // because for kind 2 the group is that of the invoice's customer.
    const std::string group = p.ByGroup ? core::Trim(p.Group) : std::string();
    if (!group.empty())
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const OiRow& r) { return r.group != group; }),
                   rows.end());
    const auto number = [](const std::string& s) { return core::TryStrToInt(s).value_or(0); };
    // Numbers compare by value first, so 9 precedes 10, while "A5" counts as 0 and comes before
    // both; the text then settles equal values. The stable sort keeps the rows of one document in
    // the order its invoices were named.
    std::stable_sort(rows.begin(), rows.end(), [&](const OiRow& a, const OiRow& b) {
        // Rows of one group must stand together for the report's grouping, so the group code is
        // compared before the number.
        if (p.ByGroup && a.group != b.group)
            return a.group < b.group;
        if (number(a.ndoc) != number(b.ndoc))
            return number(a.ndoc) < number(b.ndoc);
        return a.ndoc < b.ndoc;
    });

    return OiTable(rows);
}

// Returns true after the preview has been shown. False means either a failure, which the user has
// been told about, or an empty result, which passes without a message.
bool BuildOrdersAndInvoices(const OrdersAndInvoicesParams& p) {
    std::unique_ptr<data::MemTable> rows;
    try {
        rows = ReadOrdersAndInvoices(p);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    if (rows->RecordCount() == 0)
        return false;
    // The form is declared after the table and so is destroyed before it; the rows given to
    // SetRows outlive the form.
    auto f = ui::MakeForm<TPrnZaiakvi2Fakturi_Frm>();
    f->Spr.SetCaption("3.313." + p.Title);
    f->Per.SetCaption("за периода " + core::DateToStr(p.From) + " до " + core::DateToStr(p.To));
    // The captions follow the swap made in OiRowsOf: for kind 2 the leading number is the
    // invoice's and the second one the order's.
    if (p.Kind == 2) {
        f->Titl.SetCaption("Фактури издадени по заявка");
        f->ZCap.SetCaption("Фактура №");
        f->FCap.SetCaption("Заявка №");
    } else {
        f->Titl.SetCaption("Заявки закрити с фактура");
    }
    f->SetGrouping(p.ByGroup, core::Trim(common::GetNastr(1, 703, 789, 928)));
    // The summary band is on only when the report is not limited to one group.
    f->SummaryBnd.SetEnabled(core::Trim(p.Group).empty());
    f->SetRows(*rows);
    f->R833.ReportTitle = p.Title;
    f->R833.Preview();
    return true;
}

namespace {

// Steps of the dialog chain, used as the targets for going forward and back; -1 as the next step
// means that none follows.
enum OrderInvoiceStep { kOiPeriod, kOiKind, kOiSort, kOiGroup };

} // namespace

// Runs the steps until the chain is done, each answer choosing where to go next. A step writes its
// values to p only when Answer returns true, so a refused or abandoned step leaves the earlier
// choice as the preset for its next showing.
void ReportOrdersAndInvoices(const std::string& Title) {
    OrdersAndInvoicesParams p;
    p.Title = Title;
    p.From = p.To = core::DateOf(core::Now());
    // Set by whichever step ends the chain with an accepted answer; leaving the dialog earlier
    // keeps it false and no report is built.
    bool build = false;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kOiPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""), kOiKind)) {
                chain.Add("от дата:", core::DateToStr(p.From));
                chain.Add("до дата:", core::DateToStr(p.To));
            }
            break;
        case kOiKind: {
            const char* const items[2] = {"Заявки закрити с фактури ",
                                          "Фактури издадени по заявка"};
            // The preset counts from 0 but the answer is read from 1: kind 2 goes in as 1 and
            // comes back as 2. The sort step works the same way.
            int choice = p.Kind - 1;
            const int r = reporting::AskTwoOptionsStep("Вид на справката ...", items[0], items[1],
                                                       choice, true);
            if (chain.Answer(r, kOiSort, kOiPeriod)) {
                p.Kind = choice == 2 ? 2 : 1;
                chain.Add("Вид на справката", items[p.Kind - 1]);
            }
            break;
        }
        case kOiSort: {
            const std::string number = p.Kind == 2 ? "№ Фактура" : "№ Заявка";
            int choice = p.ByGroup ? 1 : 0;
            const int r = reporting::AskTwoOptionsStep("Сортиране ...", number,
                                                       "По групи контрагенти", choice, true);
            // Worked out before Answer, because the choice decides whether the group step follows
            // or the chain ends here.
            const bool byGroup = choice == 2;
            if (chain.Answer(r, byGroup ? kOiGroup : -1, kOiKind)) {
                p.ByGroup = byGroup;
                chain.Add("Сортиране", byGroup ? "По групи контрагенти" : number);
                // Sorting by number needs no further question; with groups the report waits for
                // the group step.
                build = !byGroup;
            }
            break;
        }
        case kOiGroup: {
            std::string code = p.Group;
            const int r = reporting::AskCatalogCodeStep(
                code, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", true,
                "Група №#85@Наименование#240", 999, 999, 999, 0, "", 400, nullptr);
            code = core::Trim(code);
            // An unknown code leaves the switch without calling Answer, so the chain stays on this
            // step and asks again, starting from the stored group. Going back or leaving is not
            // held up by this check.
            if (r == reporting::kStepOk && !KnownCustomerGroup(code))
                break;
            if (chain.Answer(r, -1, kOiSort)) {
                p.Group = code;
                build = true;
            }
            break;
        }
        default:
            chain.Answer(reporting::kStepExit, -1);
        }
    }
    if (!build)
        return;
    // The step window is closed before the report is read and previewed.
    chain.Close();
    BuildOrdersAndInvoices(p);
}

} // namespace trade
