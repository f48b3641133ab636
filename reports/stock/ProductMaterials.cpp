// The materials put into products: steps, build and prints.
#include "reports/stock/ProductMaterials.h"

#include <exception>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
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
#include "reporting/TPreviewFR_form.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TPVlMat.h"
#include "server/TServerMethods1Client.h"

namespace stock {

namespace product_materials {

enum class Step { Period, Product, Group, Lots, ProductKind, ReportKind, Confirm };

// The period (the dialog refuses an end before the start).
void PeriodStep(reporting::ReportStepChain& chain, ProductMaterialsParams& p, int next) {
    const int r = reporting::AskPeriodStep(p.From, p.To, false, false, "");
    if (chain.Answer(r, next)) {
        chain.Add("От", core::DateToStr(p.From));
        chain.Add("До", core::DateToStr(p.To));
    }
}

bool AsksLots() {
    return common::ReadBoolSetting(1, 380, 3712, 14);
}

// The steps of 727 and 362 on one chain under the summary window; true when confirmed.
bool AskProductMaterialsParams(const std::string& title, ProductMaterialsParams& p) {
    reporting::ReportStepChain chain(title);
    const auto at = [](Step s) { return static_cast<int>(s); };
    int lotsChoice = 0; // the first time "Без партиди", then the last choice
    while (!chain.Done()) {
        switch (static_cast<Step>(chain.Current())) {
        case Step::Period:
            PeriodStep(chain, p, at(Step::Product));
            break;
        case Step::Product: {
            const int r = reporting::AskMaterialStep(p.Product, true, "Материал");
            p.Product = core::Trim(p.Product);
            // Cancel goes back to the period.
            const Step next = p.Product.empty() ? Step::Group
                              : AsksLots()      ? Step::Lots
                                                : Step::ProductKind;
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepBack, at(next),
                             at(Step::Period)))
                chain.Add("Изделие №", p.Product);
            break;
        }
        case Step::Group: {
            p.Group.clear();
            const int r = reporting::AskCatalogCodeExStep(
                p.Group, "Група Изделия (Полуфабрикати)", "FBDATA", "MatGr", "Id", "Text_Text",
                "Text_Text", true, "№@Наименование", "", 0, 0, 0);
            p.Group = core::Trim(p.Group);
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepBack,
                             at(AsksLots() ? Step::Lots : Step::ProductKind), at(Step::Period)))
                chain.Add("Група", p.Group.empty() ? "За всички групи" : p.Group);
            break;
        }
        case Step::Lots: {
            int choice = lotsChoice == 2 ? 1 : 0;
            const int r =
                reporting::AskTwoOptionsStep("Партиди", "Без партиди", "С партиди", choice, true);
            if (r == reporting::kStepOk) {
                lotsChoice = choice;
                p.WithoutLots = choice != 2;
            }
            if (chain.Answer(r, at(Step::ProductKind), at(Step::Product)))
                chain.Add("Партиди", p.WithoutLots ? "Без партиди" : "С партиди");
            break;
        }
        case Step::ProductKind: {
            int choice = p.ProductKind;
            const int r = reporting::AskRadioChoiceStep("Вид изделие", "Всички", "Готова продукция",
                                                        "Полуфабрикати", choice, true, "");
            if (r == reporting::kStepOk)
                p.ProductKind = choice >= 1 && choice <= 3 ? choice : 1;
            static const char* const kKinds[] = {"Всички", "Готова продукция", "Полуфабрикати"};
            if (chain.Answer(r, at(Step::ReportKind), at(AsksLots() ? Step::Lots : Step::Product)))
                chain.Add("Вид изделие", kKinds[p.ProductKind - 1]);
            break;
        }
        case Step::ReportKind: {
            int choice = 1; // "Обобщена"
            const int r =
                reporting::AskTwoOptionsStep("Вид справка", "По изделия", "Обобщена", choice, true);
            if (r == reporting::kStepOk)
                p.ReportKind = choice == 1 ? 1 : 2;
            if (chain.Answer(r, at(Step::Confirm), at(Step::ProductKind)))
                chain.Add("Вид справка", p.ReportKind == 1 ? "По изделия" : "Обобщена");
            break;
        }
        case Step::Confirm: {
            const int r = reporting::ConfirmReportCreationStep(true);
            if (r == reporting::kStepOk) {
                chain.Answer(r, -1);
                return true;
            }
            chain.Answer(r, -1);
            break;
        }
        }
    }
    return false;
}

std::unique_ptr<data::MemTable> Loaded(std::unique_ptr<data::Stream>& stream, std::int64_t size,
                                       std::int64_t idx) {
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
        return nullptr;
    return rows;
}

} // namespace product_materials

ProductMaterialsRows BuildProductMaterialsRows(const ProductMaterialsParams& p) {
    using namespace product_materials;
    ProductMaterialsRows out;
    std::unique_ptr<data::Stream> stream, streamTmp;
    std::int64_t size = 0, idx = 0, sizeTmp = 0, idxTmp = 0;
    try {
        if (!common::ConnectedServer().spravka_VlojeniMat_Gr(
                core::DateToStr(p.From), core::DateToStr(p.To), p.Product, p.Group, p.Vid,
                p.ProductKind, p.WithoutLots, p.ReportKind, stream, size, idx, streamTmp, sizeTmp,
                idxTmp)) {
            ShowStockMessageBox(kNoData);
            return out;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return out;
    }
    // A result that cannot be read ends the build with its one message and shows nothing.
    auto rows = Loaded(stream, size, idx);
    auto products = rows ? Loaded(streamTmp, sizeTmp, idxTmp) : nullptr;
    if (!rows || !products) {
        ui::ShowPlainMessage(kStreamLoadFailed);
        return out;
    }
    out.Rows = std::move(rows);
    out.Products = std::move(products);
    return out;
}

ui::Owned<TPVlMat> MakeProductMaterialsLayout(const ProductMaterialsParams& p,
                                              ProductMaterialsRows& rows) {
    using namespace product_materials;
    auto f = ui::MakeForm<TPVlMat>();
    f->CDS.CopyDataSet(*rows.Rows, true);
    f->CDS.First();
    if (p.ReportKind == 2)
        f->ArrangeSummary(*rows.Products);
    if (p.WithoutLots)
        f->HideProductOutput();
    f->OTData.SetCaption(core::DateToStr(p.From));
    f->DoData.SetCaption(core::DateToStr(p.To));
    ApplyStockMasks(*f);
    return f;
}

bool BuildMaterialsPutIntoProduct(const ProductMaterialsParams& p) {
    using namespace product_materials;
    ProductMaterialsRows rows = BuildProductMaterialsRows(p);
    if (!rows.Rows)
        return false;
    if (p.Vid == 10) {
        auto w = ui::MakeForm<reporting::TPreviewFR_form>();
        w->MemTable1.CopyDataSet(*rows.Rows, true);
        w->MemTable1.First();
        w->DataSource1 = &w->MemTable1;
        std::string name;
        common::KartNoToName("FBDATA", "Mat", "Text_text", p.Product, name, true);
        if (!w->Inicial(3, 363, 359, "Вложен материал в изделия", "3", 3, 0, "0", "0"))
            return false;
        // Values, not expressions: a code or a name is never read as template text.
        w->SetVariable("Period",
                       "За период от " + core::DateToStr(p.From) + " до " + core::DateToStr(p.To));
        w->SetVariable("N_Mat", p.Product + " - " + name);
        if (!w->ShowReport())
            return false;
        w->ShowModal();
        return true;
    }
    auto f = MakeProductMaterialsLayout(p, rows);
    return PreviewStockReport(f->QuickRep1, "ВЛОЖЕНИ МАТЕРИАЛИ В ИЗДЕЛИЕ");
}

void ReportMaterialsPutIntoProduct(const std::string& Title) {
    using namespace product_materials;
    ProductMaterialsParams p;
    p.From = p.To = core::Date();
    if (!AskProductMaterialsParams(Title, p))
        return;
    BuildMaterialsPutIntoProduct(p);
}

void ReportMaterialsPutIntoProductSheet(const std::string& Title) {
    using namespace product_materials;
    ProductMaterialsParams p;
    p.From = p.To = core::Date();
    p.Vid = 10;
    reporting::ReportStepChain chain(Title);
    bool confirmed = false;
    while (!chain.Done() && !confirmed) {
        switch (chain.Current()) {
        case 0:
            PeriodStep(chain, p, 1);
            break;
        case 1: {
            // A product is required: asked again while its code is empty.
            const int r = reporting::AskMaterialStep(p.Product, true, "Материал");
            p.Product = core::Trim(p.Product);
            if (r == reporting::kStepOk && p.Product.empty())
                break;
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepBack, 2, 0))
                chain.Add("Изделие №", p.Product);
            break;
        }
        default: {
            const int r = reporting::ConfirmReportCreationStep(true);
            confirmed = r == reporting::kStepOk;
            chain.Answer(r, -1);
            break;
        }
        }
    }
    if (confirmed)
        BuildMaterialsPutIntoProduct(p);
}

} // namespace stock
