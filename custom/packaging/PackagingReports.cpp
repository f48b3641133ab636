// The packaging customer's reports: their steps on one chain, their rows read by the server's
// operations with bound values, and the preview on the feature's template.
#include "custom/packaging/PackagingReports.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "custom/packaging/TechOperationsImport.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/ReportRowsPreview.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

constexpr const char* kNoRows = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

// The result stream as rows at the first; a stream that does not load says so and gives none.
std::unique_ptr<data::MemTable> RowsOf(std::unique_ptr<data::Stream>& stream, std::int64_t size) {
    std::unique_ptr<data::MemTable> rows;
    if (!data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return nullptr;
    }
    rows->First();
    return rows;
}

std::string DateText(core::DateTime d) {
    return core::FormatDateTime("dd.mm.yyyy", d);
}

// The packing lists' rows of the choices; null when there are none or the server refused.
std::unique_ptr<data::MemTable> PackingListRows(core::DateTime from, core::DateTime to, int kind,
                                                int mode, const std::string& order,
                                                const std::string& invoice) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (!common::ConnectedServer().PackingListsReport(from, to, kind, mode, order, invoice, stream,
                                                      size))
        return nullptr;
    return RowsOf(stream, size);
}

void ShowPackingLists(core::DateTime from, core::DateTime to, int kind, int mode,
                      const std::string& order, const std::string& invoice) {
    std::string title = "За периода: " + DateText(from) + " г. / " + DateText(to) + " г." +
                        (kind == 1 ? " Коркофан " : " Гъвкави ");
    if (mode == 2)
        title += core::Trim(invoice).empty() ? " (само фактурирани)"
                                             : " Фактурирани във фактура: " + core::Trim(invoice);
    else if (mode == 3)
        title += " (само не фактурирани)";
    auto w = trade::PreviewOfRows(
        [&] { return PackingListRows(from, to, kind, mode, order, invoice); }, kNoRows);
    if (!w || !w->Inicial(3, 313, 807, "Справка - Пакетаж", "1", 3, 0, "0", "0"))
        return;
    w->SetVariable("SprType", title);
    if (w->ShowReport())
        w->ShowModal();
}

enum PackingStep { kPeriod, kKind, kInvoice, kOrder, kInvoiceNo, kRun };

} // namespace

void RunPackingListsReport() {
    core::DateTime from = core::DateOf(core::Now()), to = from;
    int kind = 0, mode = 3;
    std::string order, invoice;
    reporting::ReportStepChain chain("Справка - Пакетаж");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPeriod:
            if (chain.Answer(reporting::AskPeriodStep(from, to, false, false, ""), kKind))
                chain.Add("Период", DateText(from) + " - " + DateText(to));
            break;
        case kKind: {
            int choice = kind > 0 ? kind - 1 : 0;
            const int r = reporting::AskTwoOptionsStep("Филтриране по вид", "Коркофан", "Гъвкави",
                                                       choice, true);
            if (chain.Answer(r, kInvoice, kPeriod)) {
                kind = choice;
                chain.Add("Вид", kind == 1 ? "Коркофан" : "Гъвкави");
            }
            break;
        }
        case kInvoice: {
            const int r = reporting::AskRadioChoiceStep("Филтриране по ", "Без филтър - всички",
                                                        "Само фактурирани", "Само НЕ фатурирани",
                                                        mode, true, "");
            const int next = mode == 1 ? kOrder : mode == 2 ? kInvoiceNo : kRun;
            order.clear();
            invoice.clear();
            chain.Answer(r, next, kKind);
            break;
        }
        case kOrder:
            chain.Answer(reporting::AskZaiavkaStep(order, true, ""), kRun, kInvoice);
            break;
        case kInvoiceNo:
            chain.Answer(reporting::AskInvoiceNumberStep(invoice, true), kRun, kKind);
            break;
        case kRun:
            chain.Close();
            ShowPackingLists(from, to, kind, mode, order, invoice);
            chain.Answer(reporting::kStepOk, -1);
            break;
        }
    }
}

namespace {

struct Operation {
    const char* Name;
    int Code;
};
constexpr Operation kOperations[] = {{"Перфорация", 1}, {"Слитер", 5},      {"Пренавиване", 6},
                                     {"Печат", 7},      {"Топъл печат", 8}, {"Ламинация", 9}};

void ShowProductionOperations(core::DateTime from, core::DateTime to, const Operation& op,
                              bool detailed, bool byUser, const std::string& order) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    try {
        if (!common::ConnectedServer().DunovartaRazpad(core::DateToStr(from), core::DateToStr(to),
                                                       op.Code, detailed, byUser, order, stream,
                                                       size))
            return;
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    auto w = trade::PreviewOfRows([&] { return RowsOf(stream, size); }, kNoRows);
    if (!w || !w->Inicial(3, 338, 3893, "", "1", 3, 0, "0", "0"))
        return;
    w->SetVariable("UsrFl", byUser ? "2" : "1");
    w->SetVariable("SprType", std::string(op.Name) + " за периода " + DateText(from) + " г. - " +
                                  DateText(to) + " г.");
    if (w->ShowReport())
        w->ShowModal();
}

enum OperationStep { kOpPeriod, kOpKind, kOpOrder, kOpDetail, kOpUsers, kOpRun };

} // namespace

void RunProductionOperationsReport() {
    core::DateTime from = core::DateOf(core::Now()), to = from;
    int op = 1, detail = 0, users = 0;
    std::string order;
    std::vector<std::string> names;
    for (const Operation& o : kOperations)
        names.push_back(o.Name);
    reporting::ReportStepChain chain("Справка за производствените операции");
    while (!chain.Done()) {
        const bool rewinding = kOperations[op - 1].Code == 6;
        switch (chain.Current()) {
        case kOpPeriod:
            chain.Answer(reporting::AskPeriodStep(from, to, false, false, ""), kOpKind);
            break;
        case kOpKind: {
            const int r = reporting::AskListChoiceStep(" Вид операция ", names, op, true, 170, 328);
            // Rewinding is asked no production order.
            order.clear();
            chain.Answer(r, kOperations[op - 1].Code == 6 ? kOpDetail : kOpOrder, kOpPeriod);
            break;
        }
        case kOpOrder:
            if (!reporting::AskCatalogCodeEx(order, "Филтриране по заповед", "FBDATA", "Prod_Plan",
                                             "NDoc", "Data", "Data,IzdelieId,ZNum,Perfo",
                                             "№ Заповед@От дата@Означение@По заявка@Перфорация", "",
                                             0, 0, 0))
                chain.Answer(reporting::kStepExit, -1);
            else
                chain.Answer(reporting::kStepOk, kOpDetail);
            break;
        case kOpDetail:
            chain.Answer(reporting::AskTwoOptionsStep("Вид на справката", "Обобщена (без партиди)",
                                                      "Подробна (с партиди)", detail, true),
                         kOpUsers, rewinding ? kOpKind : kOpOrder);
            break;
        case kOpUsers:
            chain.Answer(reporting::AskTwoOptionsStep("Потребители ", "Обобщена",
                                                      "Подробна (по потребители)", users, true),
                         kOpRun, rewinding ? kOpKind : kOpOrder);
            break;
        case kOpRun:
            chain.Close();
            ShowProductionOperations(from, to, kOperations[op - 1], detail == 2, users == 2,
                                     core::Trim(order));
            chain.Answer(reporting::kStepOk, -1);
            break;
        }
    }
}

void RunPrintingCylindersReport() {
    std::string cylinder, group;
    if (!reporting::AskMaterialEx(cylinder, "Избор на цилиндър", true))
        cylinder.clear();
    if (core::Trim(cylinder).empty() &&
        !reporting::AskGroup("Филтриране по група цилиндри", group, ""))
        group.clear();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (!common::ConnectedServer().PrintingCylindersReport(core::Trim(cylinder), core::Trim(group),
                                                           stream, size))
        return;
    auto w = trade::PreviewOfRows([&] { return RowsOf(stream, size); }, kNoRows);
    if (!w || !w->Inicial(3, 363, 358, "Справка - Dunovarta Цилиндри", "3", 3, 0, "0", "0"))
        return;
    if (w->ShowReport())
        w->ShowModal();
}

void ExportBuyerPeriodDataToXls() {
    core::DateTime from = core::DateOf(core::Now()), to = from;
    if (!reporting::AskPeriod(from, to, false, ""))
        return;
    ui::SaveFileRequest request;
    request.Title = "Запис на данните";
    request.Filter = "Excel|*.xlsx";
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    try {
        if (!common::ConnectedServer().Dunovarta_REZUVI(core::DateToStr(from), core::DateToStr(to),
                                                        stream, size)) {
            ui::ShowPlainMessage(kNoRows);
            return;
        }
        auto rows = RowsOf(stream, size);
        if (!rows)
            return;
        report::DataSetSheet sheet;
        sheet.SheetName = "Pelva";
        report::SaveDataSetXlsx(*rows, sheet, request.FileName);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    ui::ShowPlainMessage("Експортирането завърши успешно\r\nДанните са записани във файл: " +
                         request.FileName);
}

void EmptyFeatureProcedure() {}

namespace {

using features::FeatureCall;

constexpr features::ProcedureEntry kPackagingFeatures[] = {
    {"RunPackingListsReport", [](FeatureCall&) { RunPackingListsReport(); }},
    {"RunProductionOperationsReport", [](FeatureCall&) { RunProductionOperationsReport(); }},
    {"RunPrintingCylindersReport", [](FeatureCall&) { RunPrintingCylindersReport(); }},
    {"ExportBuyerPeriodDataToXls", [](FeatureCall&) { ExportBuyerPeriodDataToXls(); }},
    {"EmptyFeatureProcedure", [](FeatureCall&) { EmptyFeatureProcedure(); }},
    {"ImportTechOperationsFromWageModule",
     [](FeatureCall&) { ImportTechOperationsFromWageModule(); }},
};

} // namespace

void RegisterPackagingFeatures() {
    features::RegisterFeatureProcedures(kPackagingFeatures);
}

} // namespace custom
