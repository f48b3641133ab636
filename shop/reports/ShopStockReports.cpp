// The shop stock reports: the holder asked by the shop account's layout, the stock from the
// server, the layout in the preview.
#include "shop/reports/ShopStockReports.h"

#include <cstdint>
#include <exception>

#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "server/TServerMethods1Client.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/posting/ShopBalances.h"
#include "shop/reports/ShopHolderSteps.h"
#include "shop/reports/TNalMagForm.h"
#include "shop/reports/TOpisMagForm.h"

namespace shop {

namespace {

enum StockStep { kYear, kMonth, kShop, kMol, kConfirm };

// The year, the month and the holder of a stock report on one chain; false when a step was
// left. With codeRequired an empty or unknown code is asked again, otherwise only an unknown
// one (empty: all).
bool AskStockSteps(const std::string& title, int kind, bool codeRequired, ShopStockAsk& a) {
    reporting::ReportStepChain chain(title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear:
            stock::StockYearStep(chain, a.Year, kMonth);
            break;
        case kMonth:
            stock::StockMonthStep(chain, a.Month, kind == 2 ? kMol : kShop);
            break;
        case kShop:
            if (chain.Answer(AskShopHolderStep(false, codeRequired, a.Shop),
                             kind == 3 ? kMol : kConfirm))
                chain.Add("Магазин", a.Shop.empty() ? "Всички" : a.Shop);
            break;
        case kMol:
            if (chain.Answer(AskShopHolderStep(true, codeRequired, a.Mol), kConfirm))
                chain.Add("Мол", a.Mol.empty() ? "Всички" : a.Mol);
            break;
        default:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                return true;
            }
            break;
        }
    }
    return false;
}

// The layout kind of the shop account; 0 (nothing to report, the message shown) when the
// accounts are not set or kept by MOL alone.
int ReportableKind(bool plainBox) {
    const auto accounts = ReadShopAccountsOfFirm();
    if (!accounts) {
        ui::ShowPlainMessage(kShopAccountsMissing);
        return 0;
    }
    if (accounts->MagSmetkaVID == 4) {
        if (plainBox)
            ui::ShowPlainMessage(kShopStockByMolRefused);
        else
            stock::ShowStockMessageBox(kShopStockByMolRefused);
        return 0;
    }
    return accounts->MagSmetkaVID;
}

// A stock report of the kind: 315 the stock, 316 the inventory list, 317 the detail.
void RunStockReport(int feature) {
    const int kind = ReportableKind(feature == 317);
    if (kind == 0)
        return;
    ShopStockAsk a = StartingShopAsk();
    const bool inventory = feature == 316;
    if (!AskStockSteps(inventory ? "Ивентаризационен опис" : "Наличност в магазин", kind,
                       feature != 315, a))
        return;
    // The stock reports group a shop and its MOLs by the shop; the inventory list by the MOL.
    const ShopStockRequest q =
        HolderStockRequest(kind, a.Year, a.Month, a.Shop, a.Mol, inventory ? 1 : 2);
    const auto rows = FetchShopStock(inventory ? "Създаване на справка - ИНВЕНТАРИЗАЦИОНЕН ОПИС"
                                               : "Създаване на справка - НАЛИЧНОСТ В МАГАЗИН",
                                     q);
    if (!rows)
        return;
    if (rows->IsEmpty()) {
        stock::ShowStockMessageBox(stock::NoDataForMonth(a.Year, a.Month));
        return;
    }
    if (inventory) {
        auto f = ui::MakeForm<TOpisMagForm>();
        f->Temp.CopyDataSet(*rows, true);
        f->Temp.First();
        f->Arrange(a.Year, a.Month, kind == 3 ? "Мол" : kind == 2 ? "Мол" : "Магазин");
        stock::ApplyStockMasks(*f);
        stock::PreviewStockReport(f->QRep, "ИНВЕНТАРИЗАЦИОНЕН ОПИС");
        return;
    }
    const bool full = feature == 317;
    auto f = full ? ui::MakeForm<TNalMagFULLForm>() : ui::MakeForm<TNalMagForm>();
    f->Temp.CopyDataSet(*rows, true);
    f->Temp.First();
    f->Arrange(a.Year, a.Month,
               full ? "(3-314-317). Подробна наличност на стоки в магазин"
                    : "(3-314-315). Наличност на стоки в магазин",
               kind == 2 ? "Мол" : "Магазин");
    stock::ApplyStockMasks(*f);
    stock::PreviewStockReport(f->QRep, "НАЛИЧНОСТ В МАГАЗИН");
}

} // namespace

std::unique_ptr<data::MemTable> FetchShopStock(const std::string& progress,
                                               const ShopStockRequest& q) {
    return FetchShopRows(progress, 5, [&q](auto& stream, auto& size, std::string& msg) {
        return common::ConnectedServer().BuildShopStock(q.Year, q.Month, JoinShopLevels(q.Filter),
                                                        q.Level, q.Offset, stream, size, msg);
    });
}

void ShowShopStockReport() {
    RunStockReport(315);
}

void ShowShopInventoryList() {
    RunStockReport(316);
}

void ShowShopStockDetailReport() {
    RunStockReport(317);
}

} // namespace shop
