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

// The steps of ReportStockList; false when the user left them.
bool AskStockListParams(const std::string& title, int kind, int variant, StockListParams& p,
                        std::string& material) {
    StockReportInfo info(title);
    const auto& s = common::CurrentSession();
    p.Year = s.WorkYear;
    p.Month = s.WorkMonth;
    p.Subject = StockSubjectPreset();
    int sort = 0, grouping = 0, filter = 1;
    // Each accepted step with the summary rows it added; Back goes to the last one.
    std::vector<std::pair<Step, int>> done;
    const auto next = [&](Step from) {
        switch (from) {
        case Step::Year:
            return Step::Month;
        case Step::Month:
            return Step::Subject;
        case Step::Subject:
            return variant == 4 ? Step::Material
                                : (kind == 1 || kind == 2 ? Step::Group : Step::Warehouse);
        case Step::Material:
            return kind == 1 || kind == 2 ? Step::Group : Step::Warehouse;
        case Step::Group:
            return core::Trim(p.Group).empty() ? Step::Warehouse : Step::Subgroup;
        case Step::Subgroup:
            return Step::Warehouse;
        case Step::Warehouse:
            return Step::Sort;
        case Step::Sort:
            return kind == 2 || kind == 7
                       ? Step::Grouping
                       : (kind == 6 ? Step::PriceList : (kind == 3 ? Step::Filter : Step::Confirm));
        case Step::Grouping:
            // The inventory list at sale prices needs its price list as much as kind 6.
            return kind == 7 ? Step::PriceList : Step::Confirm;
        case Step::PriceList:
            return Step::Confirm;
        case Step::Filter:
            return Step::Confirm;
        default:
            return Step::Done;
        }
    };
    Step step = Step::Year;
    // The answer of a step: OK moves on with its rows, Back returns, anything else ends.
    const auto answer = [&](int r, std::vector<std::pair<std::string, std::string>> rows) {
        if (r == reporting::kStepOk) {
            for (const auto& [caption, value] : rows)
                reporting::ReportInfoAdd(caption, value);
            done.emplace_back(step, static_cast<int>(rows.size()));
            step = next(step);
            return true;
        }
        if (r == reporting::kStepBack && !done.empty()) {
            const auto [previous, count] = done.back();
            done.pop_back();
            if (count > 0)
                reporting::ReportInfoRemoveRows(count);
            step = previous;
            return true;
        }
        return false;
    };
    for (;;) {
        const bool back = !done.empty();
        int r = reporting::kStepExit;
        switch (step) {
        case Step::Year:
            r = reporting::AskYearStep(p.Year, false);
            if (r == reporting::kStepOk && (p.Year < 1900 || p.Year > 9999)) {
                ShowStockError("Невалидна година!");
                continue;
            }
            if (!answer(r, {{"Година", std::to_string(p.Year)}}))
                return false;
            break;
        case Step::Month:
            r = reporting::AskMonthStep(p.Month, back);
            if (r == reporting::kStepOk && (p.Month < 1 || p.Month > 12)) {
                ShowStockError("Невалиден месец!");
                continue;
            }
            if (!answer(r, {{"Месец", std::to_string(p.Month)}}))
                return false;
            break;
        case Step::Subject: {
            int choice = p.Subject;
            r = reporting::AskReportSubjectStep(choice, p.SubjectText, back);
            if (r == reporting::kStepOk) {
                p.Subject = choice;
                SaveStockSubject(choice);
            }
            if (!answer(r, {{"Справката е за", core::LowerCase(p.SubjectText)}}))
                return false;
            break;
        }
        case Step::Material:
            r = reporting::AskMaterialStep(material, back, "Материал/Стока");
            if (r == reporting::kStepOk && !KnownStockCode("Mat", material)) {
                ShowStockError("Материал №" + material + " го няма в картотеката!");
                continue;
            }
            material = core::Trim(material);
            if (!answer(r, {{"За мат./стока", material.empty() ? kAll : material}}))
                return false;
            break;
        case Step::Group:
            r = reporting::AskGroupStep("Група материали/стоки", p.Group, back, "mat");
            p.Group = core::Trim(p.Group);
            if (r == reporting::kStepOk && !KnownStockCode("MatGr", p.Group)) {
                ShowStockError("Няма такава група в картотеката!");
                continue;
            }
            if (r == reporting::kStepOk && p.Group.empty())
                p.Subgroup.clear();
            if (!answer(r, {{"Група м-ли/стоки", p.Group.empty() ? kAll : p.Group}}))
                return false;
            break;
        case Step::Subgroup: {
            r = reporting::AskSubgroupStep("Подгрупа материали/стоки", p.Group, p.Subgroup, back,
                                           "mat");
            p.Subgroup = core::Trim(p.Subgroup);
            if (!answer(r, {{"Подгрупа м-ли/стоки", p.Subgroup.empty() ? kAll : p.Subgroup}}))
                return false;
            break;
        }
        case Step::Warehouse:
            r = reporting::AskWarehouseStep(p.Warehouse, back, "");
            p.Warehouse = core::Trim(p.Warehouse);
            if (r == reporting::kStepOk && !KnownStockCode("Skld", p.Warehouse)) {
                ShowStockError("Няма такъв склад в картотеката!");
                continue;
            }
            if (!answer(r, {{"Склад",
                             p.Warehouse.empty() ? "Общо - за всички складове" : p.Warehouse}}))
                return false;
            break;
        case Step::Sort:
            sort = p.Sort - 1; // preset by position from 0, answer from 1
            r = reporting::AskTwoOptionsStep("Сортиране по:", "Склад, Артикулен код",
                                             "Склад, Име на артикул ", sort, back);
            if (!answer(r, {{"Сортиране по:",
                             sort == 2 ? "Склад, Име на артикул" : "Склад, Артикулен код"}}))
                return false;
            p.Sort = sort == 2 ? 2 : 1;
            break;
        case Step::Grouping:
            grouping = p.Grouping == "2" ? 1 : 0;
            r = reporting::AskTwoOptionsStep("Групиране по:", "Група", "Местонахождение", grouping,
                                             back);
            if (!answer(r, {{"Групиране по:", grouping == 2 ? "Местонахождение" : "Група"}}))
                return false;
            p.Grouping = grouping == 2 ? "2" : "1";
            break;
        case Step::PriceList:
            if (!reporting::AskPriceKind("По ценова листа ...", p.PriceList))
                return false;
            p.PriceList = core::Trim(p.PriceList);
            if (!KnownStockCode("Prices", p.PriceList) || p.PriceList.empty()) {
                ShowStockError("Няма такава ценова листа!");
                continue;
            }
            done.emplace_back(step, 0);
            step = next(step);
            break;
        case Step::Filter:
            filter = 1; // the second item
            r = reporting::AskTwoOptionsStep("Филтър", "Само липсващи", "Общо (липсващи + налични)",
                                             filter, back);
            if (!answer(r, filter == 1
                               ? std::vector<std::pair<std::string, std::string>>{{"Филтър ",
                                                                                   "Само липсваши"}}
                               : std::vector<std::pair<std::string, std::string>>{}))
                return false;
            p.MissingFilter = filter == 1 ? 1 : 2;
            break;
        case Step::Confirm:
            r = reporting::ConfirmReportCreationStep(true);
            if (r == reporting::kStepOk)
                return true;
            if (!answer(r, {}))
                return false;
            break;
        case Step::Done:
            return true;
        }
    }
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
        if (!p.Warehouse.empty())
            f->QRBand5.SetEnabled(false);
        f->SprCap = core::UpperCase(kindTitle);
        PreviewStockReport(f->QRep, f->SprCap);
        return;
    }
    ui::Owned<TS9SForm717> f;
    if (p.Kind == 4 || p.Kind == 5)
        f = ui::MakeForm<TS9SForm717_2M>();
    else
        f = ui::MakeForm<TS9SForm717>();
    const char* code = p.Kind == 3 ? "716" : p.Kind == 4 ? "7172" : p.Kind == 5 ? "7171" : "717";
    f->QRLabel3.SetCaption(std::to_string(p.Year));
    f->QRLabel5.SetCaption(std::to_string(p.Month));
    f->QRLabel17.SetCaption("(3-312)." + std::string(code) + " " + kindTitle + subjectLower);
    f->QRLabel1.SetCaption(kindTitle + subjectLower);
    if (p.Kind == 3) {
        f->ShowMinimums();
    } else {
        f->KolsBandTitle.SetReport(nullptr);
        if (p.Kind == 4 || p.Kind == 5)
            f->KolsBand.SetEnabled(true);
        const std::string lastImport = common::GetNastr(4, 802, 880, 772);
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

std::unique_ptr<data::MemTable> BuildStockList(const StockListParams& p) {
    int language = 1;
    if (common::ReadBoolSetting(1, 705, 301, 322) &&
        !AskStockLanguage(" Отпечатване на ", language))
        return nullptr;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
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
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows) {
        ui::ShowPlainMessage(kStreamLoadFailed);
        return nullptr;
    }
    if (p.ShowLayout)
        PrintStockList(p, *rows);
    return rows;
}

void ReportStockList(const std::string& Title, int Kind, int Variant) {
    if (Kind < 1 || Kind > 7)
        return;
    if (Variant == 3) {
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
    p.ShowLayout = Variant != 3 && Variant != 4;
    if (Kind == 3)
        Variant = 2;
    p.MergeLots = Variant == 2;
    p.SubjectCode = StockSubjectCode(p.Subject, false);
    const auto rows = BuildStockList(p);
    if (!p.ShowLayout && rows)
        ReportStockByLots(Title, p.Year, p.Month, material, p.Group, p.Subgroup, *rows);
}

} // namespace stock
