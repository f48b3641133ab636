// The movement of materials' steps, build and print.
#include "reports/stock/MaterialMovement.h"

#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TDvijMatRF.h"
#include "reports/stock/posting/MaterialMovementOperation.h"
#include "server/TServerMethods1Client.h"

namespace stock {

namespace {

// Runs the reports on the movement of materials: a chain of dialogs fills one
// MaterialMovementParams, the server turns it into rows, and the rows go into a print layout that
// is previewed. The three entry functions at the end differ in the wizard they start and in the
// flags they set around it. MovementSteps writes the answers straight into the parameters, so the
// build needs nothing else from the dialogs. Rows and layout are made by separate functions, which
// lets a caller have either without the preview.
constexpr const char* kInfoTitle = "Движение на материали";
// Indexed by the stored filter, which counts from 1; the empty first entry only fills slot 0.
constexpr const char* kBalanceFilters[] = {"", "Всички", "Без стари нулеви салда",
                                           "Без нулеви салда"};

// Selects the route in NextOf: one month, a range of months with a subject, or a range of months
// with an account in place of the subject.
enum class Wizard { Month, Period, Account };

// The chain keeps the step as an int and takes -1 for the end, so no step may have that value.
enum class Step {
    Year,
    Month,
    MonthFrom,
    MonthTo,
    Subject,
    Account,
    Warehouse,
    Filter,
    Content,
    Group,
    Subgroup,
    Levels,
    Confirm,
    Done
};

// The steps of the three wizards on one chain under the summary window: each accepted step keeps
// the summary rows it added, Back goes to the last accepted one and takes its rows away.
class MovementSteps {
public:
    // Keeps a reference to p, which must outlive this object. p.Subject comes in as a preset
    // counted from 0 and is later overwritten with a choice counted from 1, so the preset is
    // copied aside here.
    MovementSteps(Wizard wizard, MaterialMovementParams& p)
        : wizard_(wizard), p_(p), subjectPreset_(p.Subject), chain_(kInfoTitle) {}

    // True when the steps were confirmed.
    bool Run() {
        // A false from Ask covers a step accepted, refused or gone back from, so the loop simply
        // asks whatever step is now current. Leaving the wizard shows up through Done.
        while (!chain_.Done())
            if (Ask())
                return true;
        return false;
    }

private:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    // The one place where the routes part. By warehouse the Period wizard goes Year, MonthFrom,
    // MonthTo, Subject, Warehouse, Filter, Confirm; a summed one has Content, Group, Subgroup and
    // Levels between Filter and Confirm. ByWarehouse is read here, so it must be set before Run.
    Step NextOf(Step s) const {
        switch (s) {
        case Step::Year:
            return wizard_ == Wizard::Month ? Step::Month : Step::MonthFrom;
        case Step::Month:
            return Step::Subject;
        case Step::MonthFrom:
            return Step::MonthTo;
        case Step::MonthTo:
            return wizard_ == Wizard::Account ? Step::Account : Step::Subject;
        case Step::Subject:
        case Step::Account:
            return Step::Warehouse;
        case Step::Warehouse:
            return Step::Filter;
        case Step::Filter:
            return wizard_ == Wizard::Period && !p_.ByWarehouse ? Step::Content : Step::Confirm;
        case Step::Content:
            return Step::Group;
        case Step::Group:
            return Step::Subgroup;
        case Step::Subgroup:
            return Step::Levels;
        case Step::Levels:
            return Step::Confirm;
        default:
            return Step::Done;
        }
    }
    // OK records the step's rows and goes on; Back returns to the step answered before; Exit
    // ends the chain. False: the steps go on.
    bool Answer(int r, const Rows& rows) {
        // Worked out before chain_.Answer, since that call can change the current step. The
        // summary rows are added only when the chain reports the step as accepted.
        const Step next = NextOf(Current());
        if (chain_.Answer(r, next == Step::Done ? -1 : static_cast<int>(next)))
            for (const auto& [caption, value] : rows)
                chain_.Add(caption, value);
        return false;
    }
    Step Current() const { return static_cast<Step>(chain_.Current()); }
    // The current step asked; true when the report was confirmed.
    bool Ask();
    bool AskMonthOf(Step s);
    bool AskSubject();
    bool AskAccount();
    bool AskWarehouse();
    bool AskFilter();
    bool AskContent();
    bool AskLevels();

    const Wizard wizard_;
    MaterialMovementParams& p_;
    int subjectPreset_; // from 0
    reporting::ReportStepChain chain_;
};

// Serves the three month steps; Month and MonthFrom both write p_.MonthFrom. A refused value
// returns without calling Answer, which leaves the chain where it is, so the same step is asked
// again.
bool MovementSteps::AskMonthOf(Step s) {
    int& month = s == Step::MonthTo ? p_.MonthTo : p_.MonthFrom;
    const int r = s == Step::Month       ? reporting::AskMonthStep(month, true)
                  : s == Step::MonthFrom ? reporting::AskMonthFromStep(month, true)
                                         : reporting::AskMonthToStep(month, true);
    if (r == reporting::kStepOk && (month < 1 || month > 12)) {
        ShowStockError("Невалиден месец!");
        return false;
    }
    // The order can be checked only at the second month, when both ends are known. A refusal
    // repeats MonthTo and leaves MonthFrom as accepted.
    if (r == reporting::kStepOk && s == Step::MonthTo &&
        !common::CheckMonthOrder(p_.MonthFrom, p_.MonthTo))
        return false;
    const char* caption = s == Step::Month       ? "Месец"
                          : s == Step::MonthFrom ? "От месец"
                                                 : "До месец";
    return Answer(r, {{caption, std::to_string(month)}});
}

// The dialog takes its preset from 0 and answers from 1: preset 1 offers the second subject, and
// accepting it gives choice 2, stored as Subject 2 with the preset back at 1 for a return to this
// step.
bool MovementSteps::AskSubject() {
    int choice = subjectPreset_;
    const int r = reporting::AskReportSubjectStep(choice, p_.SubjectText, true);
    if (r == reporting::kStepOk) {
        subjectPreset_ = choice - 1;
        p_.Subject = choice;
        p_.Account = StockSubjectCode(choice, true);
    }
    return Answer(r, {{"Справката е за", p_.SubjectText}});
}

// An accepted but empty account is asked again, because this route has no other subject to report
// on.
bool MovementSteps::AskAccount() {
    const int r =
        reporting::AskCatalogCodeExStep(p_.Account, "Счетоводна сметка:", "FBDATA", "Ms", "Ms_id",
                                        "ms_text", "", true, "Сметка@Наименование", "", 0, 0, 0);
    p_.Account = core::Trim(p_.Account);
    if (r == reporting::kStepOk && p_.Account.empty())
        return false;
    // Subject 6 goes to the server with the account, and the text stands in for the subject's name
    // in the captions: account 302 gives "302 сметка" and then "Движение на 302 сметка за период".
    p_.Subject = 6;
    p_.SubjectText = p_.Account + " сметка";
    return Answer(r, {});
}

// The code is trimmed before the lookup, so blanks around it do not make it unknown. An empty code
// appears in the summary as all warehouses together.
bool MovementSteps::AskWarehouse() {
    const int r = reporting::AskWarehouseStep(p_.Warehouse, true, "");
    p_.Warehouse = core::Trim(p_.Warehouse);
    if (r == reporting::kStepOk && !KnownStockCode("Skld", p_.Warehouse)) {
        ShowStockError("Няма такъв склад в картотеката!");
        return false;
    }
    return Answer(r, {{"Склад", p_.Warehouse.empty() ? "Общо за всички складове" : p_.Warehouse}});
}

bool MovementSteps::AskFilter() {
    // For example, a stored 2 presets item 1, and an answer of 3 is stored as 3. An accepted
    // answer outside 1 to 3 becomes 1, which also keeps the index into kBalanceFilters in range.
    int filter = p_.BalanceFilter - 1; // preset from 0, answer from 1
    const int r = reporting::AskBalanceFilterStep(filter, true);
    if (r == reporting::kStepOk)
        p_.BalanceFilter = filter >= 1 && filter <= 3 ? filter : 1;
    return Answer(r, {{"Ограничение", kBalanceFilters[p_.BalanceFilter]}});
}

bool MovementSteps::AskContent() {
    // This dialog only tells OK from Cancel, with no Back, so Cancel is passed on as an exit from
    // the whole wizard.
    int choice = 1; // the second item, from 0; the answer from 1
    if (!reporting::AskTwoOptions("Справката ще съдържа", "Само групи материали",
                                  "Материали и групи", choice))
        return Answer(reporting::kStepExit, {});
    p_.Detail = choice == 2;
    return Answer(reporting::kStepOk,
                  {{"Съдържане", p_.Detail ? "Материали и групи" : "Само групи материали"}});
}

// All three levels are cleared first, so coming back to this step does not keep levels from an
// earlier answer. Declining the list leaves them off and still goes on to the confirmation.
bool MovementSteps::AskLevels() {
    std::vector<std::string> chosen = {"Група"};
    p_.GroupLevel = p_.SubgroupLevel = p_.KindLevel = false;
    Rows rows;
    if (reporting::AskListSelection("Изберете начин на групиране", {"Подгрупа", "Вид"}, chosen, "",
                                    "")) {
        // The order of choice shows only in the summary, as "Ниво 1", "Ниво 2"; the parameters
        // just record which levels were chosen.
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            p_.GroupLevel = p_.GroupLevel || chosen[i] == "Група";
            p_.SubgroupLevel = p_.SubgroupLevel || chosen[i] == "Подгрупа";
            p_.KindLevel = p_.KindLevel || chosen[i] == "Вид";
            rows.emplace_back("Ниво " + std::to_string(i + 1), chosen[i]);
        }
    }
    return Answer(reporting::kStepOk, rows);
}

bool MovementSteps::Ask() {
    switch (Current()) {
    case Step::Year: {
        const int r = reporting::AskYearStep(p_.Year, false);
        if (r == reporting::kStepOk && (p_.Year < 1900 || p_.Year > 9999)) {
            ShowStockError("Невалидна година!");
            return false;
        }
        return Answer(r, {{"Година", std::to_string(p_.Year)}});
    }
    case Step::Month:
    case Step::MonthFrom:
    case Step::MonthTo:
        return AskMonthOf(Current());
    case Step::Subject:
        return AskSubject();
    case Step::Account:
        return AskAccount();
    case Step::Warehouse:
        return AskWarehouse();
    case Step::Filter:
        return AskFilter();
    case Step::Content:
        return AskContent();
    case Step::Group: {
        const int r = reporting::AskGroupStep("Група материали/стоки", p_.Group, true, "mat");
        p_.Group = core::Trim(p_.Group);
        return Answer(r, {});
    }
    case Step::Subgroup: {
        const int r = reporting::AskSubgroupStep("Подгрупа материали/стоки", p_.Group, p_.Subgroup,
                                                 true, "mat");
        p_.Subgroup = core::Trim(p_.Subgroup);
        return Answer(r, {});
    }
    case Step::Levels:
        return AskLevels();
    // An accepted confirmation goes to the chain directly, because Answer returns false in all
    // cases and Run would never see that the report was confirmed.
    case Step::Confirm: {
        const int r = reporting::ConfirmReportCreationStep(true);
        return r == reporting::kStepOk ? chain_.Answer(r, -1) : Answer(r, {});
    }
    case Step::Done:
        break;
    }
    return true;
}

// Sets the values the dialogs start from. The month wizard begins at the session's working month,
// the other two at the range 1 to 12. Subject holds a preset counted from 0 at this point; the
// subject or account step replaces it.
bool AskParams(Wizard wizard, MaterialMovementParams& p) {
    const auto& s = common::CurrentSession();
    p.Year = s.WorkYear;
    p.MonthFrom = wizard == Wizard::Month ? s.WorkMonth : 1;
    p.MonthTo = 12;
    p.Subject = wizard == Wizard::Period ? StockSubjectPreset() : 0;
    return MovementSteps(wizard, p).Run();
}

} // namespace

// MonthTo is sent as 0 for a single month, whatever p.MonthTo holds. Every null return comes after
// a message, so the caller must not show another one; a table that was read but has no rows is
// returned as it is.
std::unique_ptr<data::MemTable> BuildMaterialMovementRows(const MaterialMovementParams& p) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::string sid; // names the call's work on the server
    common::NewSessionId("", sid);
    try {
        if (!common::ConnectedServer().DvijMat(
                p.Year, p.MonthFrom, p.BalanceFilter, p.Warehouse, p.Account, sid,
                static_cast<std::int32_t>(MovementOrder::WarehouseGroupArticle), p.Subject, stream,
                size, idx, p.ByLots, p.ByWarehouse, p.Detail, p.Group, p.Subgroup,
                p.Period ? p.MonthTo : 0)) {
            ShowStockMessageBox("Няма  данни");
            return nullptr;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows) {
        ui::ShowPlainMessage(kStreamLoadFailed);
        return nullptr;
    }
    return rows;
}

// Writes the captions for a period or a single month, arranges the columns and groups, and then
// copies the rows in, so the caller keeps its own table. The subject is put in lower case because
// it stands in the middle of the captions.
ui::Owned<TDvijMatRF> MakeMaterialMovementLayout(const MaterialMovementParams& p,
                                                 const data::MemTable& rows) {
    auto f = ui::MakeForm<TDvijMatRF>();
    const std::string subject = core::LowerCase(p.SubjectText);
    if (p.Period) {
        f->MesGodL.SetCaption("Година: " + std::to_string(p.Year) +
                              " От месец: " + std::to_string(p.MonthFrom) +
                              " до месец:" + std::to_string(p.MonthTo));
        f->QRMemo1.SetCaption("Движение на " + subject + " за период");
        f->PathL.SetCaption("3-312-707.Движение на " + subject + " за период");
        f->CaptionsForPeriod();
    } else {
        f->JoinWarehouseNumberAndName();
        f->MesGodL.SetCaption("Година: " + std::to_string(p.Year) +
                              "  Месец: " + std::to_string(p.MonthFrom));
        f->QRMemo1.SetCaption("Движение на " + subject);
        f->PathL.SetCaption("3-312.705. Движение на " + subject);
    }
    // By warehouse the detail and the group level are fixed on and the two lower levels off,
    // whatever p holds. Otherwise the choices from the wizard decide, or the defaults of the
    // parameters when those steps were not asked.
    const bool detail = p.ByWarehouse || p.Detail;
    if (p.ByWarehouse)
        f->Arrange(true, true, p.SecondMeasure, true, false, false);
    else
        f->Arrange(false, detail, p.SecondMeasure, p.GroupLevel, p.SubgroupLevel, p.KindLevel);
    f->REPCDS.CopyDataSet(rows, true);
    f->REPCDS.First();
    ApplyStockMasks(*f);
    return f;
}

void BuildMaterialMovement(const MaterialMovementParams& p) {
    const auto rows = BuildMaterialMovementRows(p);
    // Null means the reason has already been shown; only the empty table gets its message here,
    // which names the month for a single-month report.
    if (!rows)
        return;
    if (rows->IsEmpty()) {
        ui::ShowPlainMessage(p.Period ? std::string(kNoReportData)
                                      : NoDataForMonth(p.Year, p.MonthFrom));
        return;
    }
    auto f = MakeMaterialMovementLayout(p, *rows);
    PreviewStockReport(f->DvijMatQR, "ДВИЖЕНИЕ НА " + core::UpperCase(p.SubjectText));
}

// ByWarehouse and Period keep their defaults, true and false, so this report is by warehouse for
// the month in MonthFrom. The two flags can be set after the dialogs because no step reads them.
void ReportMaterialMovementMonth(bool SecondMeasure, bool ByLots) {
    MaterialMovementParams p;
    if (!AskParams(Wizard::Month, p))
        return;
    p.SecondMeasure = SecondMeasure;
    p.ByLots = ByLots;
    BuildMaterialMovement(p);
}

void ReportMaterialMovementPeriod(bool ByWarehouse, bool SecondMeasure) {
    MaterialMovementParams p;
    // Set before the dialogs, since it decides whether the content and grouping steps are asked.
    // Period is needed only by the build and can wait.
    p.ByWarehouse = ByWarehouse;
    if (!AskParams(Wizard::Period, p))
        return;
    p.Period = true;
    p.SecondMeasure = SecondMeasure;
    BuildMaterialMovement(p);
}

// The content and grouping steps are not part of this route, so a summed report uses the defaults:
// detail on and grouping by group only.
void ReportMaterialMovementByAccount(bool ByWarehouse, bool SecondMeasure) {
    MaterialMovementParams p;
    p.ByWarehouse = ByWarehouse;
    if (!AskParams(Wizard::Account, p))
        return;
    p.Period = true;
    p.SecondMeasure = SecondMeasure;
    BuildMaterialMovement(p);
}

} // namespace stock
