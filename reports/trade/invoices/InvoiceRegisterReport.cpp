// The invoice registers: their parameter chains, the rows from the server and the print.
#include "reports/trade/invoices/InvoiceRegisterReport.h"

#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/invoices/TfmRepVavFakt.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

constexpr const char* kNoData = "Няма  данни";

// The questions in the order they are asked. ReportInvoiceRegister jumps over some of them:
// sorting by date skips the counterparty and branch steps, and the due date skips the reversal
// step.
enum RegisterStep {
    kRegDateKind,
    kRegPeriod,
    kRegSort,
    kRegCounterparty,
    kRegBranches,
    kRegPaid,
    kRegCreditNotes,
    kRegStorno,
    kRegConfirm
};

// The captions and the server's field names run in parallel and are both indexed by the date kind
// less 1, so kind 3 gives "Срок за плащане" and SrokPL. A new kind needs an entry in both arrays.
const char* const kDateKinds[3] = {"Дата на документа", "Счетоводна дата", "Срок за плащане"};
const char* const kDateFields[3] = {"OtData", "DataSch", "SrokPL"};

// The name of a group of counterparties; empty when it is not in the catalogue.
std::string RegisterGroupName(const std::string& code) {
    std::string res;
    if (!common::ServerSqlFields("SELECT Text_Text FROM DBKart.Cust_Grup WHERE Id = :g",
                                 {{"g", code}}, "Text_Text", res))
        return std::string();
    // Zero characters are taken out wherever they stand, and the trim works on what is left.
    return core::Trim(core::StringReplace(res, std::string(1, '\0'), "", true));
}

// A name of a catalogue row by a bound read; empty when it is not there.
std::string RegisterCatalogText(const std::string& sql, const common::SqlValues& values) {
    std::string res;
    if (!common::ServerSqlFields(sql, values, "Text_Text", res))
        return std::string();
    return core::Trim(core::StringReplace(res, std::string(1, '\0'), "", true));
}

std::string RegisterCustomerName(const std::string& code) {
    return RegisterCatalogText("SELECT Text_Text FROM DBKart.Klienty WHERE Id = :k", {{"k", code}});
}

// Branches are looked up by customer and branch together, so the branch number alone is not enough
// to find a name.
std::string RegisterBranchName(const std::string& customer, const std::string& branch) {
    return RegisterCatalogText("SELECT Text_Text FROM DBKart.Podelenia WHERE CuId = :k AND Id = :b",
                               {{"k", customer}, {"b", branch}});
}

// A whole number above 0, or 0.
double PositiveNumber(const std::string& text) {
    // Only plain digits count: "00123" gives 123, while "12a", "-5", "1.5" and an empty text give
    // 0. The limit of 15 digits keeps the value exact in a double and means std::stod cannot go
    // out of range.
    const std::string t = core::Trim(text);
    if (t.empty() || t.size() > 15)
        return 0;
    for (char c : t)
        if (c < '0' || c > '9')
            return 0;
    return std::stod(t);
}

} // namespace

// Sets up the form, fetches the rows and previews them. True comes back only after the preview;
// each false has already shown its message. DateKind must be from 1 to 3, because it indexes
// kDateFields.
bool BuildInvoiceRegister(const InvoiceRegisterParams& P) {
    const InvoiceRegisterQuery& q = P.Query;
    auto f = ui::MakeForm<TfmRepVavFakt>();
    if (common::ReadBoolSetting(1, 703, 789, 3038))
        f->HideBasis();
    if (q.UnpaidOnly)
        f->ShowSaldo();
    // Grouping by branch needs one named counterparty, since the branch names are read for that
    // customer alone. All three conditions are tested here because the ByBranch flag may still be
    // set when the order is another one or the counterparty is empty.
    const bool byBranch = P.ByBranch && q.Order == InvoiceOrder::ByCounterparty &&
                          !core::Trim(q.Counterparty).empty();
    if (byBranch) {
        const std::string customer = core::Trim(q.Counterparty);
        // The customer is captured by copy: the variable ends with this block, while the rows the
        // function reads are loaded further down.
        f->SetGrouping("Podelenie", [customer](data::DataSet& r) {
            const std::string branch = r.FieldByName("Podelenie").AsString();
            return branch + " - " + RegisterBranchName(customer, branch);
        });
        f->KLCap.SetCaption("Поделение №");
        f->CuLB.SetEnabled(true);
        f->CuLB.SetCaption("Контрагент №: " + customer + " " + RegisterCustomerName(customer));
    } else if (q.Order == InvoiceOrder::ByCounterparty)
        f->SetGrouping("NoKl", [](data::DataSet& r) {
            return r.FieldByName("NoKl").AsString() + " - " + r.FieldByName("Klient").AsString();
        });
    else if (q.Order == InvoiceOrder::ByGroup)
        f->SetGrouping("Grupa", [](data::DataSet& r) {
            // The rows carry only the code of the group, so its name takes a server read at each
            // call; the counterparty grouping above finds its name in the row itself.
            const std::string g = r.FieldByName("Grupa").AsString();
            return g + " - " + RegisterGroupName(g);
        });
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        const int kind = static_cast<int>(q.DateKind);
        // The two filter flags run in opposite directions: 1 asks for unpaid invoices only and 2
        // for all, but 1 keeps the credit notes and 2 leaves them out. Counterparty holds a group
        // code when the order is by group.
        const bool ok = common::ConnectedServer().Vavedeni_fakturi(
            core::DateToStr(q.From), core::DateToStr(q.To), q.Sales ? "NCust" : "NDost",
            kDateFields[kind - 1], q.Counterparty, q.Sales, q.UnpaidOnly ? 1 : 2,
            static_cast<std::int32_t>(q.Order), q.WithoutCreditNotes ? 2 : 1, stream, size);
        // When the call returns false nothing is loaded and rows stays null, so the run ends at
        // the empty check below with the no-data message.
        if (ok && !data::StreamToClientDataSet(stream, rows, size, 0, true)) {
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
            return false;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    if (rows) {
        // The server call has no parameter for reversals, so they are removed here, before the
        // form receives the rows.
        if (P.WithoutStorno)
            for (rows->First(); !rows->Eof();) {
                // The loop moves on only past a row that is kept: after a delete the cursor
                // already stands on the following row, and a Next there would skip it. With rows
                // A, B, C and B, C reversed, B goes, C takes its place and goes too.
                if (rows->FieldByName("FlagStorno").AsInteger() == kInvoiceStorno)
                    rows->Delete();
                else
                    rows->Next();
            }
        f->LoadRows(*rows);
        // A group is complete only if its rows stand together, so the branch register is put in
        // order by branch and then by document number. The other registers get no index here.
        if (byBranch)
            f->RCDS.SetIndexFieldNames("NoKl;Podelenie;NDoc");
        f->RCDS.First();
    }
    const std::string title =
        q.Sales ? "Издадени фактури за продажба" : "Въведени фактури за покупки";
    f->OtDoLabel.SetCaption("От " + core::DateToStr(q.From) + " до " + core::DateToStr(q.To) +
                            " г.");
    f->TitleLabel.SetCaption(title);
    f->PathL.SetCaption((q.Sales ? "(3-313).797 " : "(3-330).345 ") + title);
    f->KlientLabel.SetCaption(q.Sales ? "Клиент" : "Доставчик");
    // The form's own rows are counted, which covers a null result, an empty one and one whose rows
    // were all removed as reversals.
    if (f->RCDS.RecordCount() == 0) {
        ui::ShowPlainMessage(kNoData);
        return false;
    }
    f->PrintCaption = title;
    f->Preview();
    return true;
}

// Asks the steps one by one and builds the register after the confirmation. Each case passes the
// dialog's result and the next step to Answer, and stores the choice and adds it to the summary
// only when Answer returns true. The parameters live outside the loop, so a step asked again
// starts from the earlier values.
void ReportInvoiceRegister(const std::string& Title, bool Sales) {
    InvoiceRegisterParams p;
    InvoiceRegisterQuery& q = p.Query;
    q.Sales = Sales;
    q.From = q.To = core::DateOf(core::Now());
    const std::string word = Sales ? "Клиент" : "Доставчик";
    // Both choices count from 1 and are cast straight to InvoiceDateKind and InvoiceOrder, so the
    // order of the radio options must match those enums.
    int kind = 1, sort = 1;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kRegDateKind:
            if (chain.Answer(reporting::AskRadioChoiceStep("Справка по ... ", kDateKinds[0],
                                                           kDateKinds[1], kDateKinds[2], kind,
                                                           false, ""),
                             kRegPeriod)) {
                q.DateKind = static_cast<InvoiceDateKind>(kind);
                chain.Add("Справка по ", kDateKinds[kind - 1]);
            }
            break;
        case kRegPeriod:
            if (chain.Answer(reporting::AskPeriodStep(q.From, q.To, true, false,
                                                      kind == 3 ? "Срок за плащане в периода ..."
                                                                : "Издадени за периода ..."),
                             kRegSort)) {
                chain.Add("От", core::DateToStr(q.From));
                chain.Add("До", core::DateToStr(q.To));
            }
            break;
        case kRegSort: {
            const std::string dateName = kind == 3 ? "Срок а плащане" : kDateKinds[kind - 1];
            // The dialog runs in its own statement because the next step depends on the sort it
            // sets. Inside the call of Answer the two arguments could be evaluated in either
            // order, and the old sort might choose the step.
            const int r =
                reporting::AskRadioChoiceStep("Сортирани по ...", dateName, "Номер контрагент",
                                              "Група контрагенти", sort, true, "");
            if (chain.Answer(r, sort == 1 ? kRegPaid : kRegCounterparty)) {
                q.Order = static_cast<InvoiceOrder>(sort);
                chain.Add("Сортирани по ", sort == 1   ? dateName
                                           : sort == 2 ? "Номер контрагент"
                                                       : "Група контрагент");
            }
            break;
        }
        case kRegCounterparty: {
            // The dialog edits a copy, so the stored code changes only with an accepted answer.
            std::string code = q.Counterparty;
            // One step serves both catalogues: sort 3 asks for a group and sort 2 for a
            // counterparty, and either code goes into q.Counterparty.
            const bool group = sort == 3;
            const std::string label = group ? "Група контрагенти" : word;
            const int r = reporting::AskCatalogCodeExStep(
                code, label, "FBDATA", group ? "Cust_grup" : "Klienty", "Id", "Text_Text", "", true,
                "№@Наименование", "", 999, 999, 999);
            code = core::Trim(code);
            // Branches are offered for a single counterparty only. Sort 2 with code "125" goes to
            // the branch step; sort 2 with an empty code, meaning all, and sort 3 go on to the
            // paid filter.
            if (chain.Answer(r, sort == 2 && !code.empty() ? kRegBranches : kRegPaid)) {
                q.Counterparty = code;
                chain.Add(label, q.Counterparty.empty() ? "За всички" : q.Counterparty);
            }
            break;
        }
        case kRegBranches: {
            // The preset counts from 0 and the answer from 1: ByBranch true presets 1, the second
            // option, and picking that option returns 2.
            int choice = p.ByBranch ? 1 : 0;
            if (chain.Answer(reporting::AskTwoOptionsStep("Сортиране ...", "Номер фактура",
                                                          "По поделения,№ фактура", choice, true),
                             kRegPaid))
                p.ByBranch = choice == 2;
            break;
        }
        case kRegPaid: {
            // Here the filter is the first option, so true presets 0 and is answered by 1, the
            // reverse of the branch step.
            int choice = q.UnpaidOnly ? 0 : 1; // preset by position, answered from 1
            if (chain.Answer(reporting::AskTwoOptionsStep("Филтър ... ", "Без платените", "Всички",
                                                          choice, true),
                             kRegCreditNotes)) {
                q.UnpaidOnly = choice == 1;
                if (q.UnpaidOnly)
                    chain.Add("Филтър ", "Без платените");
                else
                    chain.Add("Филтър", "Всички");
            }
            break;
        }
        case kRegCreditNotes: {
            int choice = q.WithoutCreditNotes ? 1 : 0;
            if (chain.Answer(reporting::AskTwoOptionsStep("Филтриране по документи", "Всички",
                                                          "Без кредитни известия", choice, true),
                             kind == 3 ? kRegConfirm : kRegStorno)) {
                q.WithoutCreditNotes = choice == 2;
                // No reversal filter on the due date: the summary says so.
                if (kind == 3) {
                    // The reversal step is skipped for the due date, so a choice left from an
                    // earlier pass with another date kind is cleared; otherwise it would still
                    // remove rows.
                    p.WithoutStorno = false;
                    chain.Add("Документи ", "Всички");
                }
            }
            break;
        }
        case kRegStorno: {
            int choice = p.WithoutStorno ? 0 : 1;
            if (chain.Answer(
                    reporting::AskTwoOptionsStep("Филтър", "Без сторна", "Всички", choice, true),
                    kRegConfirm)) {
                p.WithoutStorno = choice == 1;
                chain.Add("Документи ", p.WithoutStorno ? "Без сторна" : "Всички");
            }
            break;
        }
        case kRegConfirm:
            // The result of the build is not used, since a build that fails has told the user why.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                BuildInvoiceRegister(p);
            }
            break;
        default:
            // A step with no case of its own is answered as an exit, so the loop does not keep
            // turning on it.
            chain.Answer(reporting::kStepExit, -1);
        }
    }
}

// Reads the invoices by its own query and prints them on the same form as the register. The query
// gives constants for columns such as Podelenie, Saldo and FlagStorno. PazSum is the total less
// the tax: 120 with 20 tax gives 100. The left join keeps an invoice whose customer is not in the
// catalogue, with an empty name.
bool BuildIssuedInvoices(const IssuedInvoicesParams& P) {
    auto f = ui::MakeForm<TfmRepVavFakt>();
    std::string sql =
        "SELECT f.Godina, f.Mesec, CAST(f.WidDoc AS INTEGER) AS KWidDoc, 0 AS Ned, f.NDoc,"
        " f.OtData AS DataDoc, f.SrokPL, f.NCUST AS NoKl, COALESCE(k.Text_Text, '') AS Klient,"
        " COALESCE(k.Grupa, '') AS Grupa, f.ObSuma - f.DDS AS PazSum, f.DDS AS DDSSum,"
        " f.ObSuma AS ObSum, f.Sar1 AS SAR1, f.Sar2 AS SAR2, 0 AS FlagStorno, ' ' AS OsnNaDoc,"
        " '' AS Podelenie, 0 AS Saldo FROM DBSys.F_PROD f LEFT JOIN DBKart.Klienty k"
        " ON k.Id = f.NCUST WHERE f.OtData >= :d1 AND f.OtData <= :d2 AND f.Counter = 0";
    common::SqlValues values{{"d1", core::ToIsoDate(P.From)}, {"d2", core::ToIsoDate(P.To)}};
    const double n1 = PositiveNumber(P.FromNo), n2 = PositiveNumber(P.ToNo);
    // The number filter needs both ends: "100" with an empty second number filters nothing. A
    // first number above the second matches no invoice.
    if (n1 > 0 && n2 > 0) {
        // Document numbers are compared as numbers, because as text "9" would come after "10".
        sql += " AND CAST(f.NDoc AS REAL) BETWEEN :n1 AND :n2";
        values.emplace_back("n1", n1);
        values.emplace_back("n2", n2);
    }
    // The order is added last, since the optional number condition must stay within the WHERE
    // part.
    sql += " ORDER BY f.OtData, f.Sar1";
    std::unique_ptr<data::MemTable> rows;
    try {
        // This catches a failed read or a missing table; a table without rows passes and is caught
        // by the count below.
        if (!common::ServerSqlTable(sql, values, 1, rows) || !rows) {
            ui::ShowPlainMessage(kNoData);
            return false;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    f->LoadRows(*rows);
    f->OtDoLabel.SetCaption("От " + core::DateToStr(P.From) + " до " + core::DateToStr(P.To) +
                            " г.");
    f->TitleLabel.SetCaption("Издадени фактури за период");
    f->PathL.SetCaption("(3-313)." + P.Title);
    if (f->RCDS.RecordCount() == 0) {
        ui::ShowPlainMessage(kNoData);
        return false;
    }
    f->PrintCaption = P.Title;
    f->Preview();
    return true;
}

// Two steps, the period and then the number range, with no confirmation: accepting the range
// builds the report at once.
void ReportIssuedInvoices(const std::string& Title) {
    IssuedInvoicesParams p;
    p.Title = Title;
    p.From = p.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case 0:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""), 1)) {
                chain.Add("от дата:", core::DateToStr(p.From));
                chain.Add("до дата:", core::DateToStr(p.To));
            }
            break;
        default:
            // The numbers stay as typed text; BuildIssuedInvoices turns them into a range or
            // ignores them.
            if (chain.Answer(
                    reporting::AskNumberRangeStep("Филтър за номера", p.FromNo, p.ToNo, true),
                    -1)) {
                chain.Close();
                BuildIssuedInvoices(p);
            }
        }
    }
}

} // namespace trade
