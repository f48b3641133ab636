// The payables and receivables in total and by account: step chains, builders and layouts.
#include "ledger/reports/debts/DebtTotalReports.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "ledger/reports/ReportParameters.h"
#include "ledger/reports/debts/DebtReportData.h"
#include "ledger/reports/debts/DebtReportSteps.h"
#include "ledger/reports/debts/TZadaljPoValuti_Frm.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/settlements/TDostSmRF.h"
#include "reports/trade/settlements/TKlientiObRF.h"

namespace ledger {

namespace {

constexpr const char* kTotalsNoData = "Няма  данни";

std::string TotalsPeriodText(int year, int month) {
    return "Година: " + std::to_string(year) + "  Месец: " + std::to_string(month);
}

// Null covers two cases, no rows and an error thrown by the load. The user has already been told
// in both, so the builders just return on null and show nothing more. The template lets the totals
// and the by-account loads, whose argument types differ, share this handling.
template <class Load, class Args> std::unique_ptr<data::MemTable> LoadTotals(Load load, Args a) {
    try {
        auto rows = load(a);
        if (!rows)
            ui::ShowPlainMessage(kTotalsNoData);
        return rows;
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return nullptr;
    }
}

int AskCustomerGroupStep(std::string& group) {
    return reporting::AskCatalogCodeStep(group, "Групи контрагенти", "FBDATA", "Cust_grup", "Id",
                                         "Text_Text", true, "Група №#85@Наименование#250", 4, 701,
                                         794, 0, "", 400, nullptr);
}

} // namespace

void BuildSupplierPayablesTotals(int Year, int Month, const std::string& Supplier,
                                 const std::string& Group, double SumFilter, int Sort, int Kind,
                                 int Filter) {
    DebtTotalsArgs a;
    a.Year = Year;
    a.Month = Month;
    a.Contragent = Supplier;
    a.Group = Group;
    a.Kind = Kind;
    a.PayFilter = Filter;
    a.SumFilter = SumFilter;
    const auto rows = LoadTotals(&LoadDebtTotals, a);
    if (!rows)
        return;
    auto f = ui::MakeForm<trade::TDostObRF>();
    f->MesGodL.SetCaption(TotalsPeriodText(Year, Month));
    // Grouping needs rows of one group to stand together, so this condition and the sort order
    // passed to SetRows below must change together: with Sort 2 the order starts with Grupa,
    // otherwise it is NDost alone.
    if (Sort == 2) {
        f->SetGrouping("Grupa");
        f->CgBnd.SetColor(ui::clBtnFace);
    }
    f->SetRows(*rows, Sort == 2 ? "Grupa;NDost" : "NDost");
    f->PreviewCaption = "Доставчици общо";
    f->R833.Preview();
}

void BuildCustomerReceivablesTotals(int Year, int Month, const std::string& Customer, bool NoPaid,
                                    const std::string& Group, int Kind, int Sort,
                                    double SumFilter) {
    // The order depends on both Group and Sort. With Sort 2 an empty group gives "NDost" and any
    // other value "Grupa;NDost". With Sort 1 the order is by name: "#" gives "Grupa;CuName;NDost",
    // while an empty group or a single group code gives "CuName;NDost".
    std::string order = "NDost";
    if (!Group.empty())
        order = "Grupa;NDost";
    if (Sort == 1)
        order = Group == "#" ? "Grupa;CuName;NDost" : "CuName;NDost";
    DebtTotalsArgs a;
    a.Year = Year;
    a.Month = Month;
    a.Contragent = Customer;
    // The "#" is a marker between the step chain and this builder. The server call gets an empty
    // group instead, while the grouping further down still tests the original value and so stays
    // on.
    a.Group = Group == "#" ? std::string() : Group;
    a.Kind = Kind;
    a.PayFilter = NoPaid ? 2 : 0;
    a.SumFilter = SumFilter;
    const auto rows = LoadTotals(&LoadDebtTotals, a);
    if (!rows)
        return;
    auto f = ui::MakeForm<trade::TKlientiObRF>();
    f->Null = NoPaid;
    f->MesGodL.SetCaption(TotalsPeriodText(Year, Month));
    // A filter of zero means no filter, so the caption is then left as the form has it. The "0.##"
    // format drops trailing zeros: 12.50 is shown as 12.5.
    if (SumFilter > 0) {
        f->FiltCap.SetEnabled(true);
        f->FiltCap.SetCaption("(филтриранo за суми над " + core::FormatFloat("0.##", SumFilter) +
                              ")");
    }
    if (!Group.empty()) {
        // The group's caption can be replaced by a setting; the fixed text is used only when that
        // setting is empty.
        std::string caption = common::GetNastr(1, 703, 789, 928);
        if (caption.empty())
            caption = "Група контрагенти";
        f->SetGrouping("Grupa");
        // The caption is captured by value because the form keeps this function and the preview
        // starts after the block that holds the variable has ended. A capture by reference would
        // dangle by then.
        f->GroupCaption = [caption](data::DataSet& row) {
            return caption + ": " + row.FieldByName("Grupa").AsString() + " - " +
                   row.FieldByName("GrName").AsString();
        };
    }
    f->SetRows(*rows, order);
    f->PreviewCaption = "Клиенти общо";
    f->R833.Preview();
}

namespace {

// Shared body of the two by-account builders. The flag picks the kind, the form and the preview
// title; loading, the empty result and the period caption are handled alike for both sides.
void BuildByAccount(bool customers, int Year, int Month, const std::string& Account,
                    const std::string& Contragent) {
    DebtsByAccountArgs a;
    a.Year = Year;
    a.Month = Month;
    // Suppliers are always kind 3. For customers the setting decides: on gives 0, leva and
    // currency together, off gives 4.
    a.Kind = customers ? (common::ReadBoolSetting(1, 703, 789, 4013) ? 0 : 4) : 3;
    a.Account = Account;
    a.Contragent = Contragent;
    const auto rows = LoadTotals(&LoadDebtsByAccount, a);
    if (!rows)
        return;
    // The customers' form is held through the suppliers' type, so everything after the choice
    // works on one pointer. Whatever is set below must therefore exist on the suppliers' form.
    ui::Owned<trade::TDostSmRF> f;
    if (customers)
        f = ui::MakeForm<trade::TKlientiSmRF>();
    else
        f = ui::MakeForm<trade::TDostSmRF>();
    f->MesGodL.SetCaption(TotalsPeriodText(Year, Month));
    f->SetRows(*rows);
    f->PreviewCaption =
        customers ? "Задължения на клиенти по сметки" : "Задължения към доставчици по сметки";
    f->R833.Preview();
}

// The steps of 3333 and 3133: year, month, account, contragent, confirmation; no Back.
void AskByAccount(bool customers) {
    const std::string title =
        customers ? "Задължения на клиенти - по сметки" : "Задължения към доставчици - по сметки";
    int year = DefaultReportYear(), month = DefaultReportMonth();
    std::string account, contragent;
    reporting::ReportInfoOpen(title);
    // Each question is asked only if the one before it was accepted. Any refusal drops out of the
    // nesting to the close at the end, so nothing is built and the summary window is still closed.
    if (reporting::AskYear(year)) {
        reporting::ReportInfoAdd("Година", std::to_string(year));
        if (reporting::AskMonth(month)) {
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            if (reporting::AskAccount(customers ? "Само за клиенти във" : "Само за доставчици във",
                                      account)) {
                reporting::ReportInfoAdd("Сметка", account);
                const std::string label = customers ? "N Клиент" : "N Доставчик";
                // This step returns a result code, not a bool like the asks around it, so it has
                // to be compared with kStepOk.
                if (AskContragentListStep(label, contragent, "", false) == reporting::kStepOk) {
                    reporting::ReportInfoAdd(label, contragent);
                    if (reporting::ConfirmReportCreation()) {
                        // Closed before the build, so the summary window is gone when the preview
                        // or a message appears. The return then skips the second close at the end
                        // of the function.
                        reporting::ReportInfoClose();
                        // The account is trimmed only here; the summary line above shows it as it
                        // was entered. The contragent list was already trimmed by its own step.
                        BuildByAccount(customers, year, month, core::Trim(account), contragent);
                        return;
                    }
                }
            }
        }
    }
    reporting::ReportInfoClose();
}

} // namespace

void BuildSupplierPayablesByAccount(int Year, int Month, const std::string& Account,
                                    const std::string& Contragent) {
    BuildByAccount(false, Year, Month, Account, Contragent);
}

void BuildCustomerReceivablesByAccount(int Year, int Month, const std::string& Account,
                                       const std::string& Contragent) {
    BuildByAccount(true, Year, Month, Account, Contragent);
}

void AskSupplierPayablesByAccount() {
    AskByAccount(false);
}

void AskCustomerReceivablesByAccount() {
    AskByAccount(true);
}

// ---------------------------------------------------------------- the totals' chains

void AskSupplierPayablesTotals() {
    // The steps are not a straight line: kSort leads either to kSupplier or to kGroup, and both
    // continue at kFilter. The values serve as step numbers for the chain, which starts at the
    // first one, so a new step also needs its case in the switch.
    enum Step { kKind, kYear, kMonth, kSort, kSupplier, kGroup, kFilter, kAmount, kConfirm };
    // The answers live outside the loop, so a step that runs again starts from what was chosen
    // before. The choices count from 1.
    int kindChoice = 1, year = DefaultReportYear(), month = DefaultReportMonth();
    int sort = 1, filter = 1;
    std::string supplier, group, amountText;
    double amount = 0;
    DebtReportSteps chain("Задължения към доставчици - общо");
    // Each pass runs one step and hands its result code to the chain together with the step to
    // follow. Answer tells whether the step was accepted, and only then is a line added to the
    // summary.
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kKind:
            chain.Answer(reporting::AskRadioChoiceStep(
                             "Вид на справката", "Задължения към дост. в лева",
                             "Задължения към дост. във валута", "Общо задължения в лева",
                             kindChoice, false, "Общо задължения по валути"),
                         kYear);
            break;
        case kYear:
            if (chain.Answer(reporting::AskYearStep(year, true), kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case kMonth:
            if (chain.Answer(reporting::AskMonthStep(month, true), kSort))
                chain.Add("Месец", std::to_string(month));
            break;
        case kSort: {
            // The two-option step takes its preset counted from 0 but gives the choice back
            // counted from 1. With sort 2 it is called with c = 1, and choosing the second option
            // returns c = 2. The local copy keeps sort unchanged unless the answer is accepted.
            int c = sort - 1;
            // The result is stored first because the next step depends on c, which this call
            // changes. Written as an argument of Answer, the call could be evaluated after the
            // test of c, as C++ does not fix the order of arguments.
            const int r = reporting::AskTwoOptionsStep("Сортиране", "По Доставчици",
                                                       "По група контрагенти", c, true);
            if (chain.Answer(r, c == 2 ? kGroup : kSupplier)) {
                sort = c;
                chain.Add("Сортиране", sort == 2 ? "По група контрагенти" : "По Доставчици");
            }
            break;
        }
        case kSupplier:
            if (chain.Answer(AskContragentListStep("N Доставчик", supplier, "", false), kFilter))
                chain.Add("N Доставчик", supplier);
            break;
        case kGroup:
            if (chain.Answer(AskCustomerGroupStep(group), kFilter))
                chain.Add("Група контрагенти", group);
            break;
        case kFilter: {
            int c = filter - 1;
            if (chain.Answer(
                    reporting::AskTwoOptionsStep("Ограничение", "Всички", "Без платените", c, true),
                    kAmount)) {
                // The same conversion as for the sorting: preset from 0, answer from 1, stored
                // only on acceptance. The value goes to the builder unchanged as its Filter, 1 or
                // 2.
                filter = c;
                chain.Add("Ограничение", filter == 2 ? "Без платените" : "Всички");
            }
            break;
        }
        case kAmount:
            if (chain.Answer(AskAmountFilterStep(" Задължение >", amount, amountText), kConfirm))
                chain.Add("Задължение >", amountText);
            break;
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                // The choice by currency has its own preview and must branch off here, because the
                // table of kinds below has entries for choices 1 to 3 only.
                if (kindChoice == 4) {
                    PreviewSupplierDebtsByCurrency(year, month, sort == 1 ? supplier : "");
                } else {
                    const int kinds[3] = {3, 5, 35};
                    // Supplier and group may both be filled if the user went back and changed the
                    // sorting. Only the one that belongs to the final sorting is passed on; the
                    // other is replaced by an empty text.
                    BuildSupplierPayablesTotals(year, month, sort == 1 ? supplier : "",
                                                sort == 2 ? group : "", amount, sort,
                                                kinds[kindChoice - 1], filter);
                }
            }
            break;
        }
    }
}

void AskCustomerReceivablesTotals() {
    enum Step {
        kKind,
        kYear,
        kMonth,
        kSort,
        kCustomer,
        kGroup,
        kFilter,
        kExtra,
        kOrder,
        kAmount,
        kConfirm
    };
    int kindChoice = 1, year = DefaultReportYear(), month = DefaultReportMonth();
    int sort = 1, filter = 1, extra = 1, order = 1;
    std::string customer, group, amountText;
    double amount = 0;
    DebtReportSteps chain("Задължения на клиенти - общо");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kKind:
            chain.Answer(reporting::AskRadioChoiceStep("Вид на справката",
                                                       "Вземания от клиенти - в лева",
                                                       "Вземания от клиенти - във валута",
                                                       "Общо вземания", kindChoice, false, ""),
                         kYear);
            break;
        case kYear:
            if (chain.Answer(reporting::AskYearStep(year, true), kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case kMonth:
            if (chain.Answer(reporting::AskMonthStep(month, true), kSort))
                chain.Add("Месец", std::to_string(month));
            break;
        case kSort: {
            int c = sort - 1;
            // Stored before Answer for the same reason as in the suppliers' chain: the next step
            // is chosen by the c this call sets.
            const int r = reporting::AskTwoOptionsStep("Сортиране", "По клиенти ",
                                                       "По група контрагенти", c, true);
            if (chain.Answer(r, c == 2 ? kGroup : kCustomer)) {
                sort = c;
                chain.Add("Сортиране", sort == 2 ? "По група контрагенти" : "По кленти");
            }
            break;
        }
        case kCustomer:
            if (chain.Answer(AskContragentListStep("N Клиент", customer, "", false), kFilter))
                chain.Add("N Клиент", customer);
            break;
        case kGroup:
            if (chain.Answer(AskCustomerGroupStep(group), kFilter))
                chain.Add("Група контрагенти", group);
            break;
        case kFilter: {
            int c = filter - 1;
            if (chain.Answer(
                    reporting::AskTwoOptionsStep("Ограничение", "Всички", "Без платените", c, true),
                    sort == 1 ? kExtra : kOrder)) {
                filter = c;
                chain.Add("Ограничение", filter == 2 ? "Без платените" : "Всички");
            }
            break;
        }
        case kExtra: {
            int r;
            // The information by months is offered only when all documents are included. The
            // variable extra has one meaning in both branches: 1 standard, 2 by months, 3 balances
            // only.
            if (filter == 1) {
                r = reporting::AskRadioChoiceStep("Допънителна информация", "Без доп. информация",
                                                  "Информация по месеци",
                                                  "Само салда (без обороти)", extra, true, "");
            } else {
                // Two options have to be mapped onto the three values of extra. A stored 3 presets
                // the second option (c = 1); an answer of 2 is written back as 3 and an answer of
                // 1 as 1. After acceptance extra can therefore no longer hold 2, the months,
                // together with the filter that leaves out settled documents.
                int c = extra >= 2 ? 1 : 0;
                r = reporting::AskTwoOptionsStep("Допънителна информация", "Стандартна справка",
                                                 "Само салда (без обороти)", c, true);
                if (r == reporting::kStepOk)
                    extra = c == 2 ? 3 : 1;
            }
            // The result is not tested because this step adds no line to the summary.
            chain.Answer(r, kOrder);
            break;
        }
        case kOrder: {
            int c = order - 1;
            if (chain.Answer(reporting::AskTwoOptionsStep("Сортиране по ...", "Азбучен ред",
                                                          "По номер контрагент", c, true),
                             kAmount))
                order = c;
            break;
        }
        case kAmount:
            if (chain.Answer(AskAmountFilterStep(" Сума >", amount, amountText), kConfirm))
                chain.Add("Суми над", amountText);
            break;
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                const int kinds[3] = {4, 6, 46};
                int kind = kinds[kindChoice - 1];
                // The addition is made only when sorting by customers, since extra may still hold
                // an answer from before the user went back and switched to groups. Choice 2 by
                // months gives 6 + 10 = 16; choice 3 with balances only gives 46 + 100 = 146.
                if (sort == 1)
                    kind += extra == 2 ? 10 : extra == 3 ? 100 : 0;
                // An empty group here means that sorting by group was chosen without naming one,
                // so it becomes "#", all groups. When sorting by customers it stays empty, which
                // turns grouping off in the builder.
                const std::string g = sort == 2 ? (group.empty() ? "#" : group) : "";
                BuildCustomerReceivablesTotals(year, month, sort == 1 ? customer : "", filter == 2,
                                               g, kind, order, amount);
            }
            break;
        }
    }
}

} // namespace ledger
