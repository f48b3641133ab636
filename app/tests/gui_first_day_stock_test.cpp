// The stock reports on the first day on the Qt front end (offscreen), local mode on a fresh data
// directory: an article typed into its card, 20 of it bought the day before through the purchase
// invoice 725 from the seeded counterparty, then the stock list 3/312/717 or the stock at a date
// 3/312/713 from the main menu through its steps to the preview, which lists the article with
// its quantity; or the stock card by transactions 3/310/3711, whose columns read the analyses'
// captions after the load and after a change of the sorting; or, after a second warehouse typed
// into its card and 4 of the goods moved there through the transfer 1/705/301, the transfers
// between warehouses 3/312/721; or, after the inventory account set in 4/702/800 and a shortage
// counted through the inventory 1/705/313, the inventory result 3/312/730 and the protocol of
// shortages 3/312/731; or the suppliers' largest balances 3/330/3138, where the purchase is owed.
// The stock availability analysis 3/310/3105 shows the goods bought in the warehouse's
// materials. Each step is saved as a screenshot under <build>/app/screenshots/stockday-*,
// stockdate-*, stocktransfer-*, stockinventory-*, stocksuppliers-* and stockcard-*.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/TInteraktivNal_frm.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TFmKart_Skld.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "testing/day/TestDay.h"
#include "warehouse/cards/TInter_KartonTranz.h"
#include "warehouse/inventory/TOpisFormRed.h"
#include "warehouse/inventory/TfmInventar.h"
#include "warehouse/settings/TfmMat_Params.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"

namespace app {
namespace gui_first_day_stock_test {

constexpr const char* kPassword = "Първи-ден 2";

class GuiFirstDayStockReport : public GuiFirstDaySteps {
protected:
    explicit GuiFirstDayStockReport(const char* name) : GuiFirstDaySteps(name) {}

    // Logs in, types a new article "Кафе на зърна" into its card and buys 20 of it on the given
    // day from the seeded counterparty.
    void AddArticleAndGoods(testkit::GuiScript& script, std::string& articleCode,
                            core::DateTime day) {
        script.Add(
            "login", [] { return Logo() != nullptr; },
            [&] { TypeLogin(*Logo(), kPassword, "local"); });
        AddOpen(script, "02-open-articles", 4, 702, 755);
        script.Add(
            "03-new-article", [] { return ModalAs<catalogs::TFmKart_Mat>() != nullptr; },
            [&] {
                auto& c = *ModalAs<catalogs::TFmKart_Mat>();
                EXPECT_TRUE(fe_->ClickControl(c.btnNew));
                articleCode = c.Num.Text();
                Retype(c.edName, "Кафе на зърна");
                Retype(c.edFirstMr, "2");
                Retype(c.edPrDDS, "20");
                Retype(c.edSmetka304, "304");
                Shot(c, "03-new-article");
                EXPECT_TRUE(fe_->ClickControl(c.btnOK));
            });
        script.Add(
            "04-article-saved",
            [] {
                auto* c = ModalAs<catalogs::TFmKart_Mat>();
                return c != nullptr && !c->Fl;
            },
            [&] { EXPECT_TRUE(fe_->ClickControl(ModalAs<catalogs::TFmKart_Mat>()->btnExit)); });
        AddPurchase(script, "05", core::DateToStr(day), "0000000201", supplier_, articleCode, "20",
                    "200", "40");
    }
    const std::string supplier_ = "1";
    // The preview's first page into `preview`, then the program ends from the main window.
    void AddPreviewAndEnd(testkit::GuiScript& script, std::string& preview) {
        script.Add(
            "14-preview", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
            [&] {
                auto& p = *ModalAs<reporting::TPreview_form>();
                preview = p.QRPreview1.Model().Pages()->PageText(0);
                Shot(p, "14-preview");
                fe_->SendKey(ui::VK_ESCAPE);
            });
        script.Add("15-main", MainIdle, [&] {
            Shot(*MainWindow(), "15-main");
            ui::App().Terminate();
        });
    }
};

class GuiFirstDayStock : public GuiFirstDayStockReport {
protected:
    GuiFirstDayStock() : GuiFirstDayStockReport("stockday") {}
};

class GuiFirstDayStockAtDate : public GuiFirstDayStockReport {
protected:
    GuiFirstDayStockAtDate() : GuiFirstDayStockReport("stockdate") {}
};

class GuiFirstDayStockByKind : public GuiFirstDayStockReport {
protected:
    GuiFirstDayStockByKind() : GuiFirstDayStockReport("stockbykind") {}
    // The period from yesterday to today and goods.
    void AddPeriodAndGoods(testkit::GuiScript& script, core::DateTime yesterday) {
        AddStep(script, "07-period", "FormPeriodi", "BitBtn1", [=](ui::Form& f) {
            f.FindControl("Start")->SetText(core::DateToStr(yesterday));
            f.FindControl("Fin")->SetText(core::DateToStr(testkit::Today()));
        });
    }
};

TEST_F(GuiFirstDayStock, StockListOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, preview;
    const core::DateTime yesterday(testkit::Today().value - 1);
    const core::DateParts day = core::DecodeDate(yesterday);

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-stock-list", 3, 312, 717);
    AddStep(script, "07-year", "FormGod", "OkBtn",
            [&](ui::Form& f) { f.FindControl("GodCB")->SetText(std::to_string(day.year)); });
    AddStep(script, "08-month", "FormMes", "OkBtn",
            [&](ui::Form& f) { f.FindControl("MesCB")->SetText(std::to_string(day.month)); });
    AddStep(script, "09-subject", "FMatOrStoka", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
    });
    AddStep(script, "10-group", "FGrupa1", "BitBtn1");
    AddStep(script, "11-warehouse", "SkladForm", "BitBtn1");
    AddStep(script, "12-sort", "WidDnevnikForm", "BitBtn1");
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    AddPreviewAndEnd(script, preview);

    RunWholeScript(script);
    for (const std::string& want : {articleCode, std::string("Кафе на зърна"),
                                    std::string("Общо за склад 1"), std::string("20")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

TEST_F(GuiFirstDayStockAtDate, StockAtDateOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, preview;
    const core::DateTime yesterday(testkit::Today().value - 1);

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-stock-at-date", 3, 312, 713);
    AddStep(script, "07-date", "FormData", "BitBtn1", [&](ui::Form& f) {
        f.FindControl("kasData")->SetText(core::DateToStr(testkit::Today()));
    });
    AddStep(script, "08-subject", "FMatOrStoka", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
    });
    AddStep(script, "09-warehouse", "SkladForm", "BitBtn1");
    AddStep(script, "10-article", "MaterialForm", "BitBtn1");
    AddStep(script, "11-group", "FGrupa1", "BitBtn1");
    AddStep(script, "12-status", "StojnKolForm", "BitBtn1");
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    AddPreviewAndEnd(script, preview);

    RunWholeScript(script);
    for (const std::string& want :
         {articleCode, std::string("Кафе на зърна"), std::string("Склад №"), std::string("20")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

// The movement by document kind (3/3122/3275) from yesterday to today: the goods bought through
// the purchase invoice are the article's purchases and its closing stock.
TEST_F(GuiFirstDayStockByKind, MovementByDocumentKindOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, preview;
    const core::DateTime yesterday(testkit::Today().value - 1);

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-movement-by-kind", 3, 3122, 3275);
    AddPeriodAndGoods(script, yesterday);
    AddStep(script, "08-subject", "FMatOrStoka", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
    });
    AddStep(script, "09-warehouse", "SkladForm", "BitBtn1");
    AddStep(script, "10-article", "MaterialForm", "BitBtn1");
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    AddPreviewAndEnd(script, preview);

    RunWholeScript(script);
    for (const std::string& want :
         {articleCode, std::string("Кафе на зърна"), std::string("Покупки"),
          std::string("Сметка:304"), std::string("20.00"), std::string("200.00")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

// The movement by operator (3/312/7131) from yesterday to today: operator 1, who entered the
// purchase invoice, received the goods; the title names the goods.
TEST_F(GuiFirstDayStockByKind, MovementByOperatorOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, preview;
    const core::DateTime yesterday(testkit::Today().value - 1);

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-movement-by-operator", 3, 312, 7131);
    AddPeriodAndGoods(script, yesterday);
    AddStep(script, "07-operator", "MolForm", "BitBtn1",
            [](ui::Form& f) { f.FindControl("NSkladE")->SetText("1"); });
    AddStep(script, "08-subject", "FMatOrStoka", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
    });
    AddStep(script, "08-grouping", "WidDnevnikForm", "BitBtn1");
    script.Add(
        "08-value", [] { return Modal("WidDnevnikForm") != nullptr; },
        [this] {
            ui::Form& f = *Modal("WidDnevnikForm");
            Shot(f, "08-value");
            EXPECT_TRUE(fe_->ClickControl(*f.FindControl("BitBtn1")));
        });
    AddStep(script, "09-warehouse", "SkladForm", "BitBtn1");
    AddStep(script, "10-article", "MaterialForm", "BitBtn1");
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    AddPreviewAndEnd(script, preview);

    RunWholeScript(script);
    for (const std::string& want :
         {articleCode, std::string("Кафе на зърна"), std::string("Движение на стоки за период"),
          std::string("оператор: 1"), std::string("20.000"), std::string("200.00")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

// The receipts from suppliers (3/312/725) from yesterday to today by dates: the goods bought
// through the purchase invoice under the day and the seeded supplier.
TEST_F(GuiFirstDayStockByKind, ReceiptsFromSuppliersOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, preview;
    const core::DateTime yesterday(testkit::Today().value - 1);

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-receipts", 3, 312, 725);
    AddPeriodAndGoods(script, yesterday);
    AddStep(script, "08-supplier", "NDostForm", "BitBtn1",
            [this](ui::Form& f) { f.FindControl("NIzpE")->SetText(supplier_); });
    AddStep(script, "09-warehouse", "SkladForm", "BitBtn1");
    AddStep(script, "10-article", "MaterialForm", "BitBtn1");
    AddStep(script, "11-kind", "StojnKolForm", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(2);
    });
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    AddPreviewAndEnd(script, preview);

    RunWholeScript(script);
    for (const std::string& want :
         {articleCode, std::string("Кафе на зърна"),
          std::string("Приход на материали от доставчици"), std::string(core::DateToStr(yesterday)),
          std::string("Доставчик:"), std::string("Общо за датата:"), std::string("200.00")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

// The stock of the goods account 304 by its levels (3/312/714) at the end of yesterday's month:
// the goods bought through the purchase invoice under the seeded warehouse with their quantity
// and value.
TEST_F(GuiFirstDayStockByKind, StockOfTheGoodsAccountOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, preview;
    const core::DateTime yesterday(testkit::Today().value - 1);
    const auto day = core::DecodeDate(yesterday);

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-account-stock", 3, 312, 714);
    AddStep(script, "07-year", "FormGod", "OkBtn",
            [day](ui::Form& f) { f.FindControl("GodCB")->SetText(std::to_string(day.year)); });
    AddStep(script, "08-month", "FormMes", "OkBtn",
            [day](ui::Form& f) { f.FindControl("MesCB")->SetText(std::to_string(day.month)); });
    AddStep(script, "09-account", "FormAccount", "BitBtn1",
            [](ui::Form& f) { f.FindControl("Sm")->SetText("304"); });
    // OK a second time when the first moved on to the levels.
    script.Add(
        "09-account-taken",
        [] { return Modal("FormAccount") != nullptr || Modal("WidDnevnikForm") != nullptr; },
        [this] {
            if (ui::Form* f = Modal("FormAccount")) {
                EXPECT_TRUE(fe_->ClickControl(*f->FindControl("BitBtn1")));
            }
        });
    AddStep(script, "10-groups", "WidDnevnikForm", "BitBtn1");
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    AddPreviewAndEnd(script, preview);

    RunWholeScript(script);
    for (const std::string& want :
         {articleCode, std::string("Кафе на зърна"), std::string("(3-312-717). Наличности"),
          std::string("Общо за склад 1"), std::string("20.000"), std::string("200.00")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

class GuiFirstDayStockTransfer : public GuiFirstDayStockReport {
protected:
    GuiFirstDayStockTransfer() : GuiFirstDayStockReport("stocktransfer") {}
    // Warehouse 2 "Магазин" typed into its card, kept by МОЛ 1 and holding goods.
    void AddSecondWarehouse(testkit::GuiScript& script, std::string& code) {
        AddCard<catalogs::TFmKart_Skld>(
            script, "06-warehouse", 4, 702, 756,
            [this](catalogs::TFmKart_Skld& c) {
                Retype(c.DBEdit2, "Магазин");
                Retype(c.IdMol, "1");
                EXPECT_TRUE(fe_->ClickControl(c.DBCheckBox3));
            },
            &code);
    }
    // Today's transfer 301 of `qty` of the goods from warehouse 1 to `to`, stored, not printed.
    // The codes are read when the steps run (the cards typed before give them).
    void AddTransfer(testkit::GuiScript& script, const std::string& article, const std::string& to,
                     const std::string& qty) {
        AddOpen(script, "07-open-transfer", 1, 705, 301);
        script.Add(
            "07-transfer-header",
            [] { return Child<warehouse::TPrem_form>() != nullptr && MainIdle(); },
            [=, this, &to] {
                auto& f = *Child<warehouse::TPrem_form>();
                const std::string today = core::DateToStr(testkit::Today());
                TypeDate(f.DataSch, today);
                fe_->SendKey(ui::VK_RETURN);
                TypeDate(f.DataDoc, today);
                fe_->SendKey(ui::VK_RETURN);
                Enter(f.FromSKL, "1");
                Enter(f.FromSKLMOL, "1");
                Enter(f.ToSKL, to);
                Enter(f.ToSKLMOL, "1");
                f.matOrStok.SetItemIndex(1); // goods
                Shot(f, "07-transfer-header");
                EXPECT_TRUE(fe_->ClickControl(f.BitBtn3));
            });
        script.Add("08-transfer-line",
                   Answering([] { return ModalAs<warehouse::TPremFormRed>() != nullptr; }),
                   [=, this, &article] {
                       auto& d = *ModalAs<warehouse::TPremFormRed>();
                       levels_ = {{"Склад", "1"}, {"Материал", article}};
                       Enter(d.MatID, article);
                       Enter(d.Kol1, qty);
                       Shot(d, "08-transfer-line");
                       EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
                   });
        script.Add("08-no-more-lines", Answering([] {
                       auto* f = Child<warehouse::TPrem_form>();
                       return ModalAs<warehouse::TPremFormRed>() != nullptr && f != nullptr &&
                              f->TempCDS && f->TempCDS->RecordCount() == 1;
                   }),
                   [this] { fe_->SendKey(ui::VK_ESCAPE); });
        script.Add("08-transfer-save", Answering([] {
                       return Child<warehouse::TPrem_form>() != nullptr && MainIdle();
                   }),
                   [this] {
                       auto& f = *Child<warehouse::TPrem_form>();
                       Shot(f, "08-transfer-lines");
                       EXPECT_TRUE(fe_->ClickControl(f.BitBtn1));
                   });
        AddStored(script, "08-transfer", false);
        script.Add("08-transfer-closed", MainIdle, [this] {
            if (auto* f = Child<warehouse::TPrem_form>())
                f->Close();
        });
    }
};

// The transfers between warehouses for this month (3/312/721), detailed, with no warehouse
// filter, for the receiving МОЛ the transfer named: the transfer of 4 of the goods bought
// yesterday from warehouse 1 to the new warehouse shows once, from its receiving side.
TEST_F(GuiFirstDayStockTransfer, TransfersBetweenWarehousesOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, warehouseCode, preview;
    const core::DateTime yesterday(testkit::Today().value - 1);
    const core::DateParts today = core::DecodeDate(testkit::Today());

    AddArticleAndGoods(script, articleCode, yesterday);
    AddSecondWarehouse(script, warehouseCode);
    AddTransfer(script, articleCode, warehouseCode, "4");
    AddOpen(script, "09-open-transfers", 3, 312, 721);
    AddStep(script, "10-year", "FormGod", "OkBtn",
            [&](ui::Form& f) { f.FindControl("GodCB")->SetText(std::to_string(today.year)); });
    AddStep(script, "10-month", "FormMes", "OkBtn",
            [&](ui::Form& f) { f.FindControl("MesCB")->SetText(std::to_string(today.month)); });
    AddStep(script, "11-subject", "FMatOrStoka", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
    });
    AddStep(script, "12-from-warehouse", "SkladForm", "BitBtn1");
    AddStep(script, "12-to-warehouse", "SkladForm", "BitBtn1");
    // The receiving person the transfer named: the seeded МОЛ 1.
    AddStep(script, "12-mol-filter", "WidDnevnikForm", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
    });
    AddStep(script, "12-mol", "MolForm", "BitBtn1",
            [](ui::Form& f) { f.FindControl("NSkladE")->SetText("1"); });
    AddStep(script, "12-article", "MaterialForm", "BitBtn1");
    AddStep(script, "12-valuation", "WidDnevnikForm", "BitBtn1");
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    AddPreviewAndEnd(script, preview);

    RunWholeScript(script);
    for (const std::string& want :
         {articleCode, std::string("Кафе на зърна"), std::string("От склад: 1"),
          std::string("В склад: " + warehouseCode + " - Магазин"), std::string("4.000"),
          std::string("40.00"), std::string("За МОЛ: 1 - Демо МОЛ")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
    for (const char* doubled : {"8.000", "80.00"})
        EXPECT_EQ(preview.find(doubled), std::string::npos) << doubled << "\n" << preview;
}

class GuiFirstDayStockInventory : public GuiFirstDayStockReport {
protected:
    GuiFirstDayStockInventory() : GuiFirstDayStockReport("stockinventory") {}
    // The inventory account typed into the parameters of the material resources.
    void AddInventoryAccount(testkit::GuiScript& script, const std::string& account) {
        AddOpen(script, "06-open-parameters", 4, 702, 800);
        script.Add(
            "06-parameters", [] { return ModalAs<warehouse::TfmMat_Params>() != nullptr; },
            [=, this] {
                auto& p = *ModalAs<warehouse::TfmMat_Params>();
                Retype(p.smInvent, account);
                Shot(p, "06-parameters");
                EXPECT_TRUE(fe_->ClickControl(p.BitBtn1));
            });
    }
    // Today's inventory 313 of the goods in warehouse 1: `found` of the article counted, stored,
    // not printed; the window opened again after the save is closed.
    void AddInventory(testkit::GuiScript& script, const std::string& article,
                      const std::string& found) {
        AddOpen(script, "07-open-inventory", 1, 705, 313);
        script.Add(
            "07-inventory-header",
            [] { return Child<warehouse::TfmInventar>() != nullptr && MainIdle(); },
            [this] {
                auto& f = *Child<warehouse::TfmInventar>();
                const std::string today = core::DateToStr(testkit::Today());
                // Enter from the accounting date: the number (drawn on the save), the
                // document's date, the warehouse.
                TypeDate(f.MaskEdit2, today);
                fe_->SendKey(ui::VK_RETURN);
                EXPECT_EQ(f.ActiveControl(), &f.Edit2);
                fe_->SendKey(ui::VK_RETURN);
                EXPECT_EQ(f.ActiveControl(), &f.MaskEdit1);
                TypeDate(f.MaskEdit1, today);
                fe_->SendKey(ui::VK_RETURN);
                EXPECT_EQ(f.ActiveControl(), &f.SkladED);
                Enter(f.SkladED, "1");
                f.matOrStok.SetItemIndex(1); // goods
                Shot(f, "07-inventory-header");
                EXPECT_TRUE(fe_->ClickControl(f.BitBtn3));
            });
        script.Add("08-inventory-line",
                   Answering([] { return ModalAs<warehouse::TOpisFormRed>() != nullptr; }),
                   [=, this, &article] {
                       auto& d = *ModalAs<warehouse::TOpisFormRed>();
                       levels_ = {{"Склад", "1"}, {"Материал", article}};
                       Enter(d.MatID, article);
                   });
        script.Add("08-inventory-found", Answering([] {
                       auto* d = ModalAs<warehouse::TOpisFormRed>();
                       return d != nullptr && d->Panel1.Visible();
                   }),
                   [=, this] {
                       auto& d = *ModalAs<warehouse::TOpisFormRed>();
                       Enter(d.NamerenoKol, found);
                       Shot(d, "08-inventory-line");
                       EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
                   });
        script.Add("08-no-more-lines", Answering([] {
                       auto* f = Child<warehouse::TfmInventar>();
                       return ModalAs<warehouse::TOpisFormRed>() != nullptr && f != nullptr &&
                              f->MatTable && f->MatTable->RecordCount() == 1;
                   }),
                   [this] { fe_->SendKey(ui::VK_ESCAPE); });
        script.Add(
            "08-inventory-save",
            [] { return Child<warehouse::TfmInventar>() != nullptr && MainIdle(); },
            [this] {
                auto& f = *Child<warehouse::TfmInventar>();
                Shot(f, "08-inventory-lines");
                EXPECT_TRUE(fe_->ClickControl(f.BitBtn1));
            });
        AddStored(script, "08-inventory", false);
        script.Add("08-inventory-closed", MainIdle, [this] {
            if (auto* f = Child<warehouse::TfmInventar>())
                f->Close();
        });
    }
    // Year and month of today and the warehouse, confirmed; the preview's first page into
    // `preview`, closed with Escape.
    void AddInventoryReport(testkit::GuiScript& script, const std::string& name, int feature,
                            const std::string& warehouse, std::string& preview) {
        const core::DateParts today = core::DecodeDate(testkit::Today());
        AddOpen(script, name + "-open", 3, 312, feature);
        AddStep(script, name + "-year", "FormGod", "OkBtn", [today](ui::Form& f) {
            f.FindControl("GodCB")->SetText(std::to_string(today.year));
        });
        AddStep(script, name + "-month", "FormMes", "OkBtn", [today](ui::Form& f) {
            f.FindControl("MesCB")->SetText(std::to_string(today.month));
        });
        AddStep(script, name + "-warehouse", "SkladForm", "BitBtn1",
                [warehouse](ui::Form& f) { f.FindControl("NSkladE")->SetText(warehouse); });
        AddStep(script, name + "-confirm", "FormSprCr", "BitBtn1");
        script.Add(
            name + "-preview", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
            [=, this, &preview] {
                auto& p = *ModalAs<reporting::TPreview_form>();
                preview = p.QRPreview1.Model().Pages()->PageText(0);
                Shot(p, name + "-preview");
                fe_->SendKey(ui::VK_ESCAPE);
            });
    }
};

// The inventory result (3/312/730) of this month for all warehouses and the protocol of
// shortages (3/312/731) of warehouse 1: 17 of the 20 goods bought yesterday counted today
// through the inventory, a shortage of 3 worth 30.00.
TEST_F(GuiFirstDayStockInventory, InventoryResultOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, result, shortages;
    const core::DateTime yesterday(testkit::Today().value - 1);

    AddArticleAndGoods(script, articleCode, yesterday);
    AddInventoryAccount(script, "609");
    AddInventory(script, articleCode, "17");
    AddInventoryReport(script, "09-result", 730, "", result);
    AddInventoryReport(script, "10-shortages", 731, "1", shortages);
    script.Add("11-main", MainIdle, [&] {
        Shot(*MainWindow(), "11-main");
        ui::App().Terminate();
    });

    RunWholeScript(script);
    for (const std::string& want :
         {articleCode, std::string("Кафе на зърна"), std::string("РЕЗУЛТАТ ОТ ИНВЕНТАРИЗАЦИЯТА"),
          std::string("3.000"), std::string("30.00")})
        EXPECT_NE(result.find(want), std::string::npos) << want << "\n" << result;
    for (const std::string& want : {articleCode, std::string("ПРОТОКОЛ ЗА УСТАНОВЕНИ ЛИПСИ"),
                                    std::string("3.000"), std::string("30.00")})
        EXPECT_NE(shortages.find(want), std::string::npos) << want << "\n" << shortages;
}

class GuiFirstDayStockSuppliers : public GuiFirstDayStockReport {
protected:
    GuiFirstDayStockSuppliers() : GuiFirstDayStockReport("stocksuppliers") {}
};

// The suppliers' largest balances (3/330/3138) at the end of yesterday's month: the seeded
// counterparty is owed the purchase invoice's 240.00 on the suppliers' account of the seed's
// formulas.
TEST_F(GuiFirstDayStockSuppliers, LargestSupplierBalancesOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, preview;
    const core::DateTime yesterday(testkit::Today().value - 1);
    const auto day = core::DecodeDate(yesterday);

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-suppliers", 3, 330, 3138);
    AddStep(script, "07-year", "FormGod", "OkBtn",
            [day](ui::Form& f) { f.FindControl("GodCB")->SetText(std::to_string(day.year)); });
    AddStep(script, "08-month", "FormMes", "OkBtn",
            [day](ui::Form& f) { f.FindControl("MesCB")->SetText(std::to_string(day.month)); });
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    AddPreviewAndEnd(script, preview);

    RunWholeScript(script);
    for (const std::string& want : {std::string("(3-313)№3138"), supplier_,
                                    std::string("Демо клиент ООД"), std::string("240.00")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

class GuiFirstDayStockCard : public GuiFirstDayStockReport {
protected:
    GuiFirstDayStockCard() : GuiFirstDayStockReport("stockcard") {}
};

TEST_F(GuiFirstDayStockCard, TheCardByTransactionsHeadsItsColumnsWithTheCaptions) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode;
    const core::DateTime yesterday(testkit::Today().value - 1);
    std::vector<std::string> loaded, sorted;
    int rows = 0;
    const auto titles = [](warehouse::TInter_KartonTranz& f) {
        std::vector<std::string> out;
        for (const auto& c : f.GRD.ShownColumns())
            out.push_back(c.FieldName + "=" + c.Title);
        return out;
    };
    using Card = warehouse::TInter_KartonTranz;

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-card", 3, 310, 3711);
    script.Add(
        "07-parameters", [] { return Child<Card>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<Card>();
            EXPECT_TRUE(fe_->ClickControl(f.Stok));
            TypeDate(f.FromDate, core::DateToStr(yesterday));
            TypeDate(f.ToDate, core::DateToStr(testkit::Today()));
            Retype(f.SklF, "1");
            fe_->SendKey(ui::VK_RETURN);
            Retype(f.MatF, articleCode);
            fe_->SendKey(ui::VK_RETURN);
            Shot(f, "07-parameters");
            EXPECT_TRUE(fe_->ClickControl(f.StartSpr));
        });
    script.Add(
        "08-loaded", [] { return Child<Card>() != nullptr && Child<Card>()->GRD.RowCount() > 0; },
        [&] {
            auto& f = *Child<Card>();
            rows = f.GRD.RowCount();
            loaded = titles(f);
            Shot(f, "08-loaded");
            f.SortDoc.Click(); // the grid's menu: by document number
            sorted = titles(f);
            Shot(f, "09-sorted");
            ui::App().Terminate();
        });

    RunWholeScript(script);
    EXPECT_EQ(rows, 1);
    for (const auto* list : {&loaded, &sorted})
        for (const std::string& want :
             {std::string("NDoc=No док."), std::string("Sar1=Арх.No1"),
              std::string("DataSch=Дата счет."), std::string("PriKol=Приход кол-во")})
            EXPECT_NE(std::find(list->begin(), list->end(), want), list->end()) << want;
}

class GuiFirstDayStockAnalysis : public GuiFirstDayStockReport {
protected:
    GuiFirstDayStockAnalysis() : GuiFirstDayStockReport("stockanalysis") {}
};

// The stock availability analysis (3/310/3105) on the first day: the goods bought through the
// purchase invoice stand in the seeded warehouse, and the warehouse's materials list the article
// with its 20 and their value.
TEST_F(GuiFirstDayStockAnalysis, TheWarehousesMaterialsHoldTheGoodsBought) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, warehouses, materials;
    const core::DateTime yesterday(testkit::Today().value - 1);
    double qty = 0, value = 0;
    using Analysis = analysis::TInteraktivNal_frm;

    AddArticleAndGoods(script, articleCode, yesterday);
    AddOpen(script, "06-open-stock-analysis", 3, 310, 3105);
    script.Add(
        "07-warehouses", [] { return Child<Analysis>() != nullptr && MainIdle(); },
        [&] {
            auto& w = *Child<Analysis>();
            TypeDate(w.Bdate, core::DateToStr(yesterday));
            TypeDate(w.EDate, core::DateToStr(testkit::Today()));
            EXPECT_TRUE(fe_->ClickControl(w.BitBtnSpr));
            warehouses = w.Label9.Caption();
            Shot(w, "07-warehouses");
            // The seeded warehouse's row, then its materials.
            for (int r = 0; r < w.DBGrid1.RowCount(); ++r)
                if (w.DBGrid1.FieldTextAt(r, "ID_Sklad") == "1")
                    w.DBGrid1.UserSelectRow(r + 1);
            w.RGVid.SetItemIndex(analysis::kStockMaterial);
            EXPECT_TRUE(fe_->ClickControl(w.BitBtnSpr));
            materials = w.Label9.Caption();
            if (data::DataSet* level = w.Level())
                for (level->First(); !level->Eof(); level->Next())
                    if (level->FieldByName("ID_Mat").AsString() == articleCode) {
                        qty = level->FieldByName("KKol").AsFloat();
                        value = level->FieldByName("KSum").AsFloat();
                    }
            Shot(w, "08-materials");
            ui::App().Terminate();
        });

    RunWholeScript(script);
    EXPECT_EQ(warehouses, "Справка по Складове");
    EXPECT_EQ(materials, "Справка по Материали");
    EXPECT_DOUBLE_EQ(qty, 20);
    EXPECT_DOUBLE_EQ(value, 200);
}

} // namespace gui_first_day_stock_test
} // namespace app
