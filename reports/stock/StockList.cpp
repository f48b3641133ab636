// The stock lists' steps, their build through the server operation and the print of each kind.
#include "reports/stock/StockList.h"

#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm717.h"
#include "reports/stock/TfmOpisMat.h"
#include "server/TServerMethods1Client.h"

namespace stock {

// Indexed by Kind, so the blank entry 0 keeps kinds 1 to 7 in their places. Titles ending in a
// space get the subject after them; those of kinds 2 and 7 are printed alone.
const std::array<const char*, 8> StockListTitles = {"",
                                                    "Наличност на ",
                                                    "Инвентаризационен опис",
                                                    "Минимални количества на ",
                                                    "Наличност по втора мярка без коефициент на ",
                                                    "Наличност по втора мярка с коефициент на ",
                                                    "Наличност по продажни цени на ",
                                                    "Инвентаризационен опис по продажни цени"};

namespace {

constexpr const char* kAll = "Всички";

// The summary window for the life of the steps.
struct StockReportInfo {
    explicit StockReportInfo(const std::string& title) { reporting::ReportInfoOpen(title); }
    ~StockReportInfo() { reporting::ReportInfoClose(); }
    // A copy would close the window a second time when it is destroyed.
    StockReportInfo(const StockReportInfo&) = delete;
    StockReportInfo& operator=(const StockReportInfo&) = delete;
};

enum class Step {
    Year,
    Month,
    Subject,
    Material,
    Group,
    Subgroup,
    Warehouse,
    Sort,
    Grouping,
    PriceList,
    Filter,
    Confirm,
    Done
};

// The steps of ReportStockList: each step asks, and its answer moves on with the summary rows it
// adds, goes back to the last accepted step (taking its rows away), asks again after a refusal,
// or leaves.
class StockListSteps {
public:
    // Keeps references to the parameters and the material, so both must outlive the steps, which
    // write their answers straight into them.
    StockListSteps(int kind, int variant, StockListParams& p, std::string& material)
        : kind_(kind), variant_(variant), p_(p), material_(material) {}

    // False when the user left them.
    bool Run();

private:
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // What a step came to.
    enum class Outcome { Next, Again, Left, Finished };

    Step NextOf(Step from) const;
    // OK moves on with its rows, Back returns, anything else leaves.
    Outcome Answer(int r, const Rows& rows);
    // False just while no step has been accepted, so the dialogs offer no way back before there is
    // somewhere to go.
    bool Back() const { return !done_.empty(); }
    Outcome Ask(Step step);
    Outcome AskYear();
    Outcome AskMonth();
    Outcome AskSubject();
    Outcome AskMaterial();
    Outcome AskGroup();
    Outcome AskSubgroup();
    Outcome AskWarehouse();
    Outcome AskSort();
    Outcome AskGrouping();
    Outcome AskPriceList();
    Outcome AskFilter();
    Outcome AskConfirm();

    const int kind_, variant_;
    StockListParams& p_;
    std::string& material_;
    Step step_ = Step::Year;
    // Each accepted step with the summary rows it added; Back goes to the last one.
    std::vector<std::pair<Step, int>> done_;
};

// The path depends on kind, variant and the group entered. Kind 7, variant 1 goes Year, Month,
// Subject, Warehouse, Sort, Grouping, PriceList, Confirm; kind 1, variant 4 goes Year, Month,
// Subject, Material, Group, Subgroup if a group was given, Warehouse, Sort, Confirm.
Step StockListSteps::NextOf(Step from) const {
    switch (from) {
    case Step::Year:
        return Step::Month;
    case Step::Month:
        return Step::Subject;
    case Step::Subject:
        return variant_ == 4 ? Step::Material
                             : (kind_ == 1 || kind_ == 2 ? Step::Group : Step::Warehouse);
    case Step::Material:
        return kind_ == 1 || kind_ == 2 ? Step::Group : Step::Warehouse;
    case Step::Group:
        // Reads the stored answer, so the group must be in p_ before Answer calls this. A subgroup
        // has no meaning without its group and is then not asked.
        return core::Trim(p_.Group).empty() ? Step::Warehouse : Step::Subgroup;
    case Step::Subgroup:
        return Step::Warehouse;
    case Step::Warehouse:
        return Step::Sort;
    case Step::Sort:
        return kind_ == 2 || kind_ == 7
                   ? Step::Grouping
                   : (kind_ == 6 ? Step::PriceList : (kind_ == 3 ? Step::Filter : Step::Confirm));
    case Step::Grouping:
        // The inventory list at sale prices needs its price list as much as kind 6.
        return kind_ == 7 ? Step::PriceList : Step::Confirm;
    case Step::PriceList:
        return Step::Confirm;
    case Step::Filter:
        return Step::Confirm;
    default:
        return Step::Done;
    }
}

// The one place where most steps move on. The rows are built by the caller even when the user went
// back, but they reach the summary just on OK.
StockListSteps::Outcome StockListSteps::Answer(int r, const Rows& rows) {
    if (r == reporting::kStepOk) {
        for (const auto& [caption, value] : rows)
            reporting::ReportInfoAdd(caption, value);
        // The step is recorded before step_ changes, with its number of rows, so that a later Back
        // knows how many to take away.
        done_.emplace_back(step_, static_cast<int>(rows.size()));
        step_ = NextOf(step_);
        return Outcome::Next;
    }
    if (r == reporting::kStepBack && !done_.empty()) {
        // Back on Month, for example, pops Year with its one row, removes that row from the
        // summary and asks for the year again. It returns Next as well, since step_ has already
        // been set.
        const auto [previous, count] = done_.back();
        done_.pop_back();
        if (count > 0)
            reporting::ReportInfoRemoveRows(count);
        step_ = previous;
        return Outcome::Next;
    }
    return Outcome::Left;
}

StockListSteps::Outcome StockListSteps::AskYear() {
    const int r = reporting::AskYearStep(p_.Year, false);
    // The range is checked just on OK; going back or leaving must work whatever stands in the
    // field.
    if (r == reporting::kStepOk && (p_.Year < 1900 || p_.Year > 9999)) {
        ShowStockError("Невалидна година!");
        return Outcome::Again;
    }
    return Answer(r, {{"Година", std::to_string(p_.Year)}});
}

StockListSteps::Outcome StockListSteps::AskMonth() {
    const int r = reporting::AskMonthStep(p_.Month, Back());
    if (r == reporting::kStepOk && (p_.Month < 1 || p_.Month > 12)) {
        ShowStockError("Невалиден месец!");
        return Outcome::Again;
    }
    return Answer(r, {{"Месец", std::to_string(p_.Month)}});
}

StockListSteps::Outcome StockListSteps::AskSubject() {
    int choice = p_.Subject;
    const int r = reporting::AskReportSubjectStep(choice, p_.SubjectText, Back());
    if (r == reporting::kStepOk) {
        // Saved as soon as it is accepted, so the choice is kept even if the user leaves at a
        // later step.
        p_.Subject = choice;
        SaveStockSubject(choice);
    }
    return Answer(r, {{"Справката е за", core::LowerCase(p_.SubjectText)}});
}

StockListSteps::Outcome StockListSteps::AskMaterial() {
    const int r = reporting::AskMaterialStep(material_, Back(), "Материал/Стока");
    if (r == reporting::kStepOk && !KnownStockCode("Mat", material_)) {
        ShowStockError("Материал №" + material_ + " го няма в картотеката!");
        return Outcome::Again;
    }
    material_ = core::Trim(material_);
    return Answer(r, {{"За мат./стока", material_.empty() ? kAll : material_}});
}

StockListSteps::Outcome StockListSteps::AskGroup() {
    const int r = reporting::AskGroupStep("Група материали/стоки", p_.Group, Back(), "mat");
    p_.Group = core::Trim(p_.Group);
    if (r == reporting::kStepOk && !KnownStockCode("MatGr", p_.Group)) {
        ShowStockError("Няма такава група в картотеката!");
        return Outcome::Again;
    }
    // Without a group the subgroup step is skipped, so a subgroup left from an earlier pass would
    // still go to the server. This happens when the user picks a group and subgroup, goes back and
    // blanks the group.
    if (r == reporting::kStepOk && p_.Group.empty())
        p_.Subgroup.clear();
    return Answer(r, {{"Група м-ли/стоки", p_.Group.empty() ? kAll : p_.Group}});
}

StockListSteps::Outcome StockListSteps::AskSubgroup() {
    // Reached just with a group set, which the dialog gets along with the subgroup.
    const int r = reporting::AskSubgroupStep("Подгрупа материали/стоки", p_.Group, p_.Subgroup,
                                             Back(), "mat");
    p_.Subgroup = core::Trim(p_.Subgroup);
    return Answer(r, {{"Подгрупа м-ли/стоки", p_.Subgroup.empty() ? kAll : p_.Subgroup}});
}

StockListSteps::Outcome StockListSteps::AskWarehouse() {
    const int r = reporting::AskWarehouseStep(p_.Warehouse, Back(), "");
    p_.Warehouse = core::Trim(p_.Warehouse);
    if (r == reporting::kStepOk && !KnownStockCode("Skld", p_.Warehouse)) {
        ShowStockError("Няма такъв склад в картотеката!");
        return Outcome::Again;
    }
    return Answer(r,
                  {{"Склад", p_.Warehouse.empty() ? "Общо - за всички складове" : p_.Warehouse}});
}

StockListSteps::Outcome StockListSteps::AskSort() {
    int sort = p_.Sort - 1; // preset by position from 0, answer from 1
    const int r = reporting::AskTwoOptionsStep("Сортиране по:", "Склад, Артикулен код",
                                               "Склад, Име на артикул ", sort, Back());
    const Outcome o = Answer(
        r, {{"Сортиране по:", sort == 2 ? "Склад, Име на артикул" : "Склад, Артикулен код"}});
    if (o != Outcome::Left)
        p_.Sort = sort == 2 ? 2 : 1;
    return o;
}

StockListSteps::Outcome StockListSteps::AskGrouping() {
    // The dialog takes its preset from 0 but answers from 1, while Grouping is kept as text. A
    // stored "2" presets position 1, and choosing that option answers 2, which is stored as "2"
    // again.
    int grouping = p_.Grouping == "2" ? 1 : 0;
    const int r =
        reporting::AskTwoOptionsStep("Групиране по:", "Група", "Местонахождение", grouping, Back());
    const Outcome o = Answer(r, {{"Групиране по:", grouping == 2 ? "Местонахождение" : "Група"}});
    if (o != Outcome::Left)
        p_.Grouping = grouping == 2 ? "2" : "1";
    return o;
}

StockListSteps::Outcome StockListSteps::AskPriceList() {
    // This dialog answers yes or no and has no way back, so a no leaves the steps altogether.
    if (!reporting::AskPriceKind("По ценова листа ...", p_.PriceList))
        return Outcome::Left;
    p_.PriceList = core::Trim(p_.PriceList);
    // Unlike the warehouse or the group, a blank code is refused here, since a sale-price report
    // needs one particular list.
    if (!KnownStockCode("Prices", p_.PriceList) || p_.PriceList.empty()) {
        ShowStockError("Няма такава ценова листа!");
        return Outcome::Again;
    }
    // Does by hand what Answer does on OK, with no summary rows. The entry is still needed, so
    // that Back from the confirmation returns to the price list and not to the step before it.
    done_.emplace_back(step_, 0);
    step_ = NextOf(step_);
    return Outcome::Next;
}

StockListSteps::Outcome StockListSteps::AskFilter() {
    int filter = 1; // the second item
    const int r = reporting::AskTwoOptionsStep("Филтър", "Само липсващи",
                                               "Общо (липсващи + налични)", filter, Back());
    // Only the missing-items choice adds a summary row, so the recorded count is 1 or 0 and Back
    // removes just as many.
    const Outcome o = Answer(r, filter == 1 ? Rows{{"Филтър ", "Само липсваши"}} : Rows{});
    if (o != Outcome::Left)
        p_.MissingFilter = filter == 1 ? 1 : 2;
    return o;
}

StockListSteps::Outcome StockListSteps::AskConfirm() {
    const int r = reporting::ConfirmReportCreationStep(true);
    // OK ends the run here and does not go through Answer, so the last step is never recorded.
    // Going back or leaving is handled as in the other steps.
    if (r == reporting::kStepOk)
        return Outcome::Finished;
    return Answer(r, {});
}

StockListSteps::Outcome StockListSteps::Ask(Step step) {
    switch (step) {
    case Step::Year:
        return AskYear();
    case Step::Month:
        return AskMonth();
    case Step::Subject:
        return AskSubject();
    case Step::Material:
        return AskMaterial();
    case Step::Group:
        return AskGroup();
    case Step::Subgroup:
        return AskSubgroup();
    case Step::Warehouse:
        return AskWarehouse();
    case Step::Sort:
        return AskSort();
    case Step::Grouping:
        return AskGrouping();
    case Step::PriceList:
        return AskPriceList();
    case Step::Filter:
        return AskFilter();
    case Step::Confirm:
        return AskConfirm();
    case Step::Done:
        break;
    }
    return Outcome::Finished;
}

// Next and Again both come round to step_: after Next it has been changed, after Again it is the
// same and the question is repeated.
bool StockListSteps::Run() {
    for (;;) {
        switch (Ask(step_)) {
        case Outcome::Finished:
            return true;
        case Outcome::Left:
            return false;
        case Outcome::Next:
        case Outcome::Again:
            break;
        }
    }
}

// The steps of ReportStockList; false when the user left them.
bool AskStockListParams(const std::string& title, int kind, int variant, StockListParams& p,
                        std::string& material) {
    // Lives until the steps end in either way, so the summary window is closed before the list is
    // built.
    StockReportInfo info(title);
    const auto& s = common::CurrentSession();
    p.Year = s.WorkYear;
    p.Month = s.WorkMonth;
    p.Subject = StockSubjectPreset();
    return StockListSteps(kind, variant, p, material).Run();
}

// The kind's print, or the month's no-data message.
void PrintStockList(const StockListParams& p, data::MemTable& rows) {
    const auto& s = common::CurrentSession();
    const std::string kindTitle = StockListTitles[p.Kind];
    const std::string subjectLower = core::LowerCase(p.SubjectText);
    if (rows.IsEmpty()) {
        ui::ShowPlainMessage(NoDataForMonth(p.Year, p.Month));
        return;
    }
    // The two inventory lists have a form of their own and return from this branch; the other
    // kinds share the form below.
    if (p.Kind == 2 || p.Kind == 7) {
        auto f = ui::MakeForm<TfmOpisMat>();
        f->Arrange(p.Kind, p.Subject, p.Grouping == "2");
        f->QRLabel3.SetCaption(std::to_string(p.Year));
        f->QRLabel5.SetCaption(std::to_string(p.Month));
        f->QRLabel1.SetCaption(kindTitle);
        f->CDS_SQr.CopyDataSet(rows, true);
        if (s.Nastr_4_702_800_10)
            f->HideValues();
        ApplyStockMasks(*f);
        // With one warehouse chosen this band is turned off; it is left on when the list covers
        // all warehouses.
        if (!p.Warehouse.empty())
            f->QRBand5.SetEnabled(false);
        f->SprCap = core::UpperCase(kindTitle);
        PreviewStockReport(f->QRep, f->SprCap);
        return;
    }
    // The form for kinds 4 and 5 is held through the type of the common one, so the code below
    // fills both alike.
    ui::Owned<TS9SForm717> f;
    if (p.Kind == 4 || p.Kind == 5)
        f = ui::MakeForm<TS9SForm717_2M>();
    else
        f = ui::MakeForm<TS9SForm717>();
    const char* code = p.Kind == 3 ? "716" : p.Kind == 4 ? "7172" : p.Kind == 5 ? "7171" : "717";
    f->QRLabel3.SetCaption(std::to_string(p.Year));
    f->QRLabel5.SetCaption(std::to_string(p.Month));
    // For kind 4 and a subject text "Материали" this reads "(3-312).7172 Наличност по втора мярка
    // без коефициент на материали".
    f->QRLabel17.SetCaption("(3-312)." + std::string(code) + " " + kindTitle + subjectLower);
    f->QRLabel1.SetCaption(kindTitle + subjectLower);
    if (p.Kind == 3) {
        f->ShowMinimums();
    } else {
        // Taken off the report for all kinds but 3, whose layout ShowMinimums sets up instead.
        f->KolsBandTitle.SetReport(nullptr);
        if (p.Kind == 4 || p.Kind == 5)
            f->KolsBand.SetEnabled(true);
        const std::string lastImport = common::GetNastr(4, 802, 880, 772);
        // Two settings must agree before the label is shown: one must be "1" and the other must
        // hold the text that goes after "Към:".
        if (core::Trim(common::GetNastr(4, 802, 880, 771)) == "1" && !lastImport.empty()) {
            f->LastImportL.SetCaption("Към: " + lastImport);
            f->LastImportL.SetEnabled(true);
        }
    }
    f->Table1.CopyDataSet(rows, true);
    StockLayoutOptions options;
    options.ChiefAccountantLabel = "GlavSchet";
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(f->QuickRep1, options);
    if (s.Nastr_4_702_800_10)
        f->HideValues();
    ApplyStockMasks(*f);
    if (!p.Warehouse.empty())
        f->QRBand5.SetEnabled(false);
    PreviewStockReport(f->QuickRep1, core::UpperCase(kindTitle) + core::UpperCase(p.SubjectText));
}

} // namespace

// Null means the build ended early: a declined language question ends it silently, the other cases
// after a message. A table without rows is still returned, so callers must test for null and for
// emptiness separately.
std::unique_ptr<data::MemTable> BuildStockList(const StockListParams& p) {
    int language = 1;
    if (common::ReadBoolSetting(1, 705, 301, 322) &&
        !AskStockLanguage(" Отпечатване на ", language))
        return nullptr;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    // The catch covers getting the connection as well as the call, so either failure ends in a
    // message and a null result.
    try {
        if (!common::ConnectedServer().S9S717C(p.Year, p.Month, p.Subject, p.Warehouse,
                                               p.SubjectCode, p.Grouping, p.SubjectText, "", stream,
                                               size, idx, language, p.Kind, p.MergeLots, p.Sort,
                                               p.PriceList, p.MissingFilter, p.Group, p.Subgroup)) {
            ui::ShowPlainMessage(kNoReportData);
            return nullptr;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    // The order of the tests matters: the loader runs just when there is a stream, and rows is
    // checked last because the loader fills it.
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows) {
        ui::ShowPlainMessage(kStreamLoadFailed);
        return nullptr;
    }
    // The print works on its own copy of the data, so the rows can still be returned to the
    // caller.
    if (p.ShowLayout)
        PrintStockList(p, *rows);
    return rows;
}

namespace {
// Holds the supplier report in a local static, which is created at first use, so it can be
// registered from start-up code in whatever order that runs. It stays empty until then, and
// ReportStockList tests for that.
StockBySupplierReport& BySupplier() {
    static StockBySupplierReport report;
    return report;
}
} // namespace

void SetStockBySupplierReport(StockBySupplierReport report) {
    BySupplier() = std::move(report);
}

// Checks what can be refused at once, runs the steps, builds the list and, for variants 3 and 4,
// passes the rows to another report.
void ReportStockList(const std::string& Title, int Kind, int Variant) {
    // Kind becomes the index into StockListTitles, so a value outside 1 to 7 must not get past
    // this point.
    if (Kind < 1 || Kind > 7)
        return;
    // Tested before the steps, so the user is not led through all the questions to a report that
    // cannot be run.
    if (Variant == 3 && !BySupplier()) {
        ShowStockMessageBox("Справката по доставчици все още не е достъпна.");
        return;
    }
    if (Kind == 3 && !common::CurrentSession().MinQuantityTracking) {
        ShowStockMessageBox("Следенето на минимални количества не е активирано!");
        return;
    }
    StockListParams p;
    std::string material;
    if (!AskStockListParams(Title, Kind, Variant, p, material))
        return;
    p.Kind = Kind;
    // Variants 3 and 4 print the rows in a layout of their own, so the list's usual print is
    // turned off for them.
    p.ShowLayout = Variant != 3 && Variant != 4;
    if (Kind == 3)
        Variant = 2;
    p.MergeLots = Variant == 2;
    // Derived from the subject answered in the steps, so it cannot be set before they have run.
    p.SubjectCode = StockSubjectCode(p.Subject, false);
    const auto rows = BuildStockList(p);
    // With the layout on, BuildStockList has already printed; without rows it has already ended
    // the run. Past this line rows is not null, but it may be empty.
    if (p.ShowLayout || !rows)
        return;
    if (Variant == 3)
        BySupplier()(p.Year, p.Month, p.Group, p.Subgroup, *rows);
    else
        ReportStockByLots(Title, p.Year, p.Month, material, p.Group, p.Subgroup, *rows);
}

} // namespace stock
