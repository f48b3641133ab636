// The payables and receivables by document: step chains, builders and their layouts.
#include "ledger/reports/debts/DebtDocumentReports.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "ledger/posting/DebtTables.h"
#include "ledger/reports/ReportParameters.h"
#include "ledger/reports/debts/DebtReportData.h"
#include "ledger/reports/debts/DebtReportSteps.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/settlements/TZadaljKlRF.h"

namespace ledger {

using reporting::kStepBack;
using reporting::kStepExit;
using reporting::kStepOk;

namespace {

// Takes a debts report from the questions put to the user to the finished preview. An ask function
// walks a step chain, keeps the answers in local variables and hands them to its builder once the
// last step is confirmed. The builder turns them into one server request, stops if no rows come
// back, and otherwise sets up a layout and previews it. Suppliers and customers share the request
// type and differ in Kind, 3 or 4. Customer rows can go to either of two layouts, and the row
// order is set here, after loading.
constexpr const char* kDebtNoData = "Няма  данни";

std::string MonthYearText(int year, int month) {
    return "Година: " + std::to_string(year) + "  Месец: " + std::to_string(month);
}

// The rows of the server, or null after "Няма  данни" or the server's refusal.
std::unique_ptr<data::MemTable> LoadOrSay(const DebtsByDocumentArgs& a) {
    // Both failure paths end in null after the user has been told, so the builders just return
    // without a message of their own. Only core::Error is turned into a message here; other
    // exceptions pass through to the caller.
    try {
        auto rows = LoadDebtsByDocument(a);
        if (!rows)
            ui::ShowPlainMessage(kDebtNoData);
        return rows;
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return nullptr;
    }
}

// A group code fit to stand in the pick list's condition.
bool PlainCode(const std::string& code) {
    // Quotes, spaces and brackets fail the test, so an accepted code can't end the literal or add
    // terms to the condition. Letters outside ASCII, Cyrillic ones included, fail as well.
    if (code.empty() || code.size() > 20)
        return false;
    for (const char c : code)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
              c == '-' || c == '_' || c == '.'))
            return false;
    return true;
}

// "((Grupa='2')Or(Grupa='9'))" over the user's groups; empty without a list, and a condition
// no row meets for a list that names no group.
std::string GroupCondition(const std::optional<std::vector<std::string>>& restriction,
                           const std::string& field) {
    // No list and an empty list mean opposite things: nullopt gives an empty condition, while an
    // empty vector falls through to the (1=0) below and matches nothing.
    if (!restriction)
        return {};
    const std::vector<std::string>& groups = *restriction;
    std::string parts;
    for (const std::string& g : groups) {
        // A code that can't be used is dropped and the others stay: the list 2, A'B, 9 gives
        // ((Grupa='2')Or(Grupa='9')). If all are dropped, the result is (1=0), so a restricted
        // user never ends up with an open list.
        if (!PlainCode(g))
            continue;
        if (!parts.empty())
            parts += "Or";
        parts += "(" + field + "=" + data::FilterLiteral(g) + ")";
    }
    return parts.empty() ? std::string("(1=0)") : "(" + parts + ")";
}

// The FastReport variant of 3131: the loaded rows under the names its template orders by.
void PreviewCustomerTemplate(const data::MemTable& rows, int grouping, const std::string& text,
                             int year, int month, int filter) {
    // The form owns MemTable1, which is filled and attached before Inicial runs. When Inicial
    // returns false, nothing is shown.
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    FillCustomerTemplateRows(rows, grouping, w->MemTable1);
    w->DataSource1 = &w->MemTable1;
    if (!w->Inicial(3, 313, 3131, "Вземания от клиенти", "1", 3, 0, "0", "0"))
        return;
    // Without grouping, whether ordered by number or by name, the two group bands are switched
    // off. A layout that lacks one of them, or has another component under that name, is left as
    // it is, since the cast then gives null.
    if (report::LoadedLayout* layout = w->Layout(); layout && (grouping == -1 || grouping == 1))
        for (const char* band : {"GroupHeader1", "GroupFooter2"})
            if (ui::Component* owner = layout->GetReport().Owner())
                if (auto* b = dynamic_cast<report::QRBand*>(owner->FindComponent(band)))
                    b->SetEnabled(false);
    // The variables hold expressions, not plain text, so each string value carries its own single
    // quotes. Quotes inside the user's text are doubled: O'N becomes 'O''N'.
    std::string grupa;
    if (grouping == 2)
        grupa = "' По групи контрагенти'";
    else if (grouping == 3 || grouping == 4)
        grupa = text.empty() ? "'няма'" : "'" + core::StringReplace(text, "'", "''", true) + "'";
    w->SetVariable("Grupa", grupa);
    w->SetVariable("Year", "'" + std::to_string(year) + "'");
    w->SetVariable("Mesec", "'" + std::to_string(month) + "'");
    w->SetVariable("Plateni", filter == 2 ? "'(Без платените)'" : "'(Всички)'");
    if (w->ShowReport())
        w->ShowModal();
}

} // namespace

void FillCustomerTemplateRows(const data::MemTable& rows, int grouping, data::MemTable& out) {
    // The order matters: the table is closed, takes over the structure of the rows, gets the two
    // extra fields and only then is created with all of them.
    out.Close();
    out.CopyStructure(rows);
    out.AddFieldDef("NDost", data::FieldType::String, 30);
    out.AddFieldDef("Cgr", data::FieldType::String, 20);
    out.CreateDataSet();
    // Walking the rows moves their cursor although the parameter is const. They are left at the
    // end, so a caller that reads them afterwards must call First itself.
    data::MemTable& source = const_cast<data::MemTable&>(rows);
    for (source.First(); !source.Eof(); source.Next()) {
        out.Append();
        // Fields are matched by name, so the copy doesn't depend on their positions. The two added
        // fields then repeat An1 and Grupa under the template's names.
        for (int i = 0; i < source.FieldCount(); ++i)
            out.FieldByName(source.Fields(i).FieldName()).SetValue(source.Fields(i).AsValue());
        out.FieldByName("NDost").SetAsString(source.FieldByName("An1").AsString());
        out.FieldByName("Cgr").SetAsString(source.FieldByName("Grupa").AsString());
        out.Post();
    }
    // Rows of one customer must stand together for the group bands. NDost after Text_Text keeps
    // two customers with the same name apart. Groupings 0, 1, 3 and 4 share the last order.
    out.SetIndexFieldNames(grouping == -1  ? "Text_Text;NDost;IntDoc"
                           : grouping == 2 ? "Cgr;NDost;IntDoc"
                                           : "NDost;IntDoc");
    // Appending left the cursor on the last row added; this puts it on the first row of the new
    // order.
    out.First();
}

std::optional<std::vector<std::string>> UserCustomerGroups() {
    std::string text;
    std::vector<std::string> out;
    // A failed lookup and a blank list both mean no restriction. A text such as "," is not blank,
    // so it passes this test and yields an empty vector, which restricts the user to no customer.
    if (!common::KartNoToName("FBDATA", "FiltUsrSkl", "CustGroups",
                              std::to_string(common::CurrentSession().CurrentUserNo), text, true) ||
        core::Trim(text).empty())
        return std::nullopt;
    // Blanks around codes and empty parts are dropped: "2, 9,," gives 2 and 9.
    for (const std::string& part : core::Split(text, ','))
        if (const std::string g = core::Trim(part); !g.empty())
            out.push_back(g);
    return out;
}

void BuildSupplierPayablesReport(int Year, int Month, const std::string& Supplier, int Filter,
                                 int PayInfo, int Sort) {
    DebtsByDocumentArgs a;
    a.Year = Year;
    a.Month = Month;
    a.Kind = 3;
    a.Contragent = Supplier;
    a.PayFilter = Filter;
    a.PayInfo = PayInfo;
    const auto rows = LoadOrSay(a);
    if (!rows)
        return;
    // The form starts out for customers, so the supplier layout is made before the captions are
    // set.
    auto f = ui::MakeForm<trade::TZadaljKlRF>();
    f->MakeSupplierLayout();
    f->MesGodL.SetCaption(MonthYearText(Year, Month));
    f->PlateniLabel.SetCaption(Filter == 2 ? "(Без платените)" : "(Всички)");
    f->GrupiraneLabel.SetEnabled(false);
    // The description column is shown only for choice 4, where it carries the supplier's IBAN; the
    // other choices act through the request alone.
    if (PayInfo == 4) {
        f->SetDescriptionCaption("IBAN на доставчика");
        f->ShowDescription = true;
    }
    // An unknown Sort falls back to the standard order, An1 and then An2. The rows must be set
    // before the preview starts and stay alive until this function returns.
    f->SetRows(*rows, Sort == 2 ? "An1;SrokPL" : Sort == 3 ? "Text_Text;OtData" : "An1;An2");
    f->PreviewCaption = "Задължения на доставчици";
    f->R833.Preview();
}

void BuildCustomerReceivablesReport(int Year, int Month, const std::string& Customer,
                                    const std::string& GroupText, int Filter, int PayInfo,
                                    int Grouping) {
    DebtsByDocumentArgs a;
    a.Year = Year;
    a.Month = Month;
    a.Kind = 4;
    a.Contragent = Customer;
    a.PayFilter = Filter;
    a.PayInfo = PayInfo;
    // GroupText has a different meaning for each grouping and goes into a different field. For -1,
    // 0 and 1 it is ignored, so text left over from an abandoned choice does no harm.
    if (Grouping == 2)
        a.Group = GroupText;
    else if (Grouping == 3)
        a.Word = GroupText;
    else if (Grouping == 4)
        a.Word = std::string(1, '\0') + GroupText;
    const auto rows = LoadOrSay(a);
    if (!rows)
        return;
    // The question comes after loading, so it isn't asked when there is nothing to print. Only an
    // explicit No leads to the older layout; any other result opens the template.
    const int answer =
        ui::ShowMessageDialog("Желаете ли отпечатване на новия изглед на справката ?",
                              ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo});
    if (answer != ui::mrNo) {
        PreviewCustomerTemplate(*rows, Grouping, GroupText, Year, Month, Filter);
        return;
    }
    auto f = ui::MakeForm<trade::TZadaljKlRF>();
    f->MesGodL.SetCaption(MonthYearText(Year, Month));
    // Group bands make sense only when the rows are ordered by Grupa first, which the switch below
    // does for grouping 2 alone.
    f->ShowGroupBands(Grouping == 2);
    if (PayInfo == 3) {
        f->ShowDescription = true;
        f->DescriptionPrefix = " Издадена: ";
    }
    std::string order;
    switch (Grouping) {
    case -1:
        // An1 after the name separates customers who share the same name.
        order = "Text_Text;An1;IntDoc";
        break;
    case 1:
        order = "An1;IntDoc";
        break;
    case 2:
        order = "Grupa;An1;INTDoc";
        f->CGRBand.SetColor(ui::clBtnFace);
        f->GrupiraneLabel.SetCaption("Групиране:  По групи контрагенти");
        break;
    case 3:
    case 4:
        order = "An1;IntDoc";
        f->GrupiraneLabel.SetCaption("Групиране: " + (GroupText.empty() ? "няма" : GroupText));
        break;
    default:
        break; // one customer: the order of the server
    }
    f->PlateniLabel.SetCaption(Filter == 2 ? "(Без платените)" : "(Всички)");
    f->SetRows(*rows, order);
    f->PreviewCaption = "Задължения на клиенти";
    f->R833.Preview();
}

// ---------------------------------------------------------------- the entries

void AskSupplierPayablesReport() {
    enum Step { kYear, kMonth, kSupplier, kFilter, kInfo, kSort, kConfirm };
    // The answers live outside the loop, so a step reached again by going back starts from what
    // was chosen before.
    int year = DefaultReportYear(), month = DefaultReportMonth();
    std::string supplier;
    int filter = 1, info = 1, sort = 1;
    DebtReportSteps chain("Задължения към доставчици");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear:
            if (chain.Answer(reporting::AskYearStep(year, false), kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case kMonth:
            if (chain.Answer(reporting::AskMonthStep(month, true), kSupplier))
                chain.Add("Месец", std::to_string(month));
            break;
        case kSupplier:
            if (chain.Answer(AskContragentListStep("N Доставчик", supplier, "", false), kFilter))
                chain.Add("N Доставчик", supplier);
            break;
        case kFilter: {
            // The step works on a copy that goes in one lower than filter. The copy is taken over
            // as it comes back, and only on acceptance, so stepping back leaves filter unchanged.
            int c = filter - 1;
            if (chain.Answer(
                    reporting::AskTwoOptionsStep("Филтриране ", "Всички", "Без платените", c, true),
                    kInfo)) {
                filter = c;
                chain.Add("Филтър", filter == 2 ? "Без платените" : "Всички");
            }
            break;
        }
        case kInfo: {
            const std::vector<std::string> items = {"Включена", "Изключена", "Вид плащане",
                                                    "IBAN на доставчика"};
            if (chain.Answer(reporting::AskRadioChoiceStep("Информация за плащанията", items[0],
                                                           items[1], items[2], info, true,
                                                           items[3]),
                             kSort))
                chain.Add("Инф. за плащанията", items[static_cast<std::size_t>(info - 1)]);
            break;
        }
        case kSort:
            if (chain.Answer(reporting::AskRadioChoiceStep(
                                 " Сортиране по : ", "Клиент ном.,дата на документа(стандартно)",
                                 "Клиент ном. дата задъл.(падеж) ", "Азбучен ред, дата на док.",
                                 sort, true, ""),
                             kConfirm))
                chain.Add("Сортиране", sort == 2 ? "Клинет ном. дата на зад. (падеж)"
                                       : sort == 3 ? "Азбучен ред"
                                                   : "Стандартно");
            break;
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The chain is closed before the report is built, so its steps are gone when the
                // preview opens.
                chain.Close();
                BuildSupplierPayablesReport(year, month, supplier, filter, info, sort);
            }
            break;
        }
    }
}

void AskCustomerReceivablesReport() {
    enum Step {
        kYear,
        kMonth,
        kCustomer,
        kGrouping,
        kGroup,
        kText,
        kFilter,
        kInfo,
        kSort,
        kConfirm
    };
    int year = DefaultReportYear(), month = DefaultReportMonth();
    std::string customer, group, text;
    int grouping = 1, filter = 1, info = 1, sort = 1;
    const auto restriction = UserCustomerGroups();
    // Here nullopt and an empty list look alike, so the restriction itself, not this copy, is what
    // the conditions are built from.
    const std::vector<std::string> groups = restriction.value_or(std::vector<std::string>{});
    const std::string customerFilter = GroupCondition(restriction, "Grupa");
    DebtReportSteps chain("Задължения на клиенти");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear:
            if (chain.Answer(reporting::AskYearStep(year, false), kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case kMonth:
            if (chain.Answer(reporting::AskMonthStep(month, true), kCustomer))
                chain.Add("Месец", std::to_string(month));
            break;
        case kCustomer: {
            // The ask must finish before Answer is called: the next step depends on the customer
            // it fills in, and the order in which arguments are evaluated is not fixed.
            const int r = AskContragentListStep("N Клиент", customer, customerFilter,
                                                restriction.has_value());
            if (chain.Answer(r, customer.empty() ? kGrouping : kFilter)) {
                if (customer.empty()) {
                    chain.Add("Клиент", "Всички");
                } else {
                    chain.Add("N клиент", customer);
                    // One customer needs no grouping, so 0 skips the grouping and sort steps.
                    grouping = 0;
                }
            }
            break;
        }
        case kGrouping: {
            // Going back from a single customer leaves 0 here, which is not one of the four
            // choices; it is raised to 1.
            grouping = std::max(grouping, 1);
            const int r = reporting::AskRadioChoiceStep(
                "Групиране ", "Без групиране", "По групи контрагенти", "По дума за групиране",
                grouping, true, "По клиентски номер");
            chain.Answer(r, grouping == 1 ? kFilter : grouping == 2 ? kGroup : kText);
            break;
        }
        case kGroup: {
            const int r = reporting::AskCatalogCodeStep(
                group, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", true,
                "Група №#85@Наименование#250", 4, 701, 794, 0, GroupCondition(restriction, "ID"),
                400, nullptr);
            // A restricted user can't leave this step with a foreign or empty group: with groups 2
            // and 9, an answer of 5 becomes 2. Without a restriction the answer stands.
            if (chain.Answer(r, kFilter) && !groups.empty() &&
                std::find(groups.begin(), groups.end(), core::Trim(group)) == groups.end())
                group = groups.front();
            break;
        }
        case kText:
            if (chain.Answer(reporting::AskDocumentNumberStep("", "Групиране", text, false, true,
                                                              "Групиране", false),
                             kFilter))
                chain.Add("Групиране", text);
            break;
        case kFilter: {
            int c = filter - 1;
            // Back goes to the customer, or to the step of the grouping chosen.
            const int back = !customer.empty() ? kCustomer
                             : grouping == 2   ? kGroup
                             : grouping >= 3   ? kText
                                               : kGrouping;
            if (chain.Answer(
                    reporting::AskTwoOptionsStep("Ограничение", "Всички", "Без платените", c, true),
                    kInfo, back)) {
                filter = c;
                chain.Add("Ограничение", filter == 2 ? "Без платените" : "Всички");
            }
            break;
        }
        case kInfo:
            if (chain.Answer(reporting::AskRadioChoiceStep("Информация за плащанията", "Включена",
                                                           "Изключена", "Вид плащане", info, true,
                                                           ""),
                             grouping == 1 ? kSort : kConfirm) &&
                info != 3)
                chain.Add("Инф. за плащанията", info == 2 ? "Изключена" : "Включена");
            break;
        case kSort: {
            int c = sort - 1;
            if (chain.Answer(reporting::AskTwoOptionsStep("Сортиране по ", "№ контрагент",
                                                          "Азбучен ред", c, true),
                             kConfirm)) {
                sort = c;
                chain.Add("Сортиране по ", sort == 2 ? "Азбучен ред" : "№ контрагент");
            }
            break;
        }
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1, kFilter)) {
                chain.Close();
                // Alphabetical order travels as grouping -1. Testing grouping as well matters
                // because sort may still be 2 from an earlier pass, before the user went back and
                // chose a grouping.
                const int code = grouping == 1 && sort == 2 ? -1 : grouping;
                BuildCustomerReceivablesReport(year, month, customer, grouping == 2 ? group : text,
                                               filter, info, code);
            }
            break;
        }
    }
}

} // namespace ledger
