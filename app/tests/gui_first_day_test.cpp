// The first day on the Qt front end (offscreen), local mode on a fresh data directory, through
// the windows only: the login, the firm's data, the cards (МОЛ, warehouse, article, supplier,
// customer), the purchase invoice 725 into warehouse 1, the warehouse receipt 303, the stock by
// warehouse and article, a goods and service invoice 789 saved and previewed. Each step is saved
// as a screenshot under <build>/app/screenshots/firstday-*.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "admin/TExportForm.h"
#include "admin/TFormFirma.h"
#include "app/ExportVatFilesDialog.h"
#include "app/TFormMess.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "cash/CashOrderRowDialogs.h"
#include "cash/TFBank22Lv.h"
#include "cash/TPKO1Form.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart_Customer.h"
#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TFmKart_Skld.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "common/TFormNumber.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TArhNoForm.h"
#include "documents/TFmUslug.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "purchases/TDostForm.h"
#include "purchases/TStokForm.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormAccount.h"
#include "reporting/TFormPerDDS.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "sales/TNewOtsFAFakt.h"
#include "vat/TNewSprDDS_Frm.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"

namespace app {
namespace gui_first_day_test {

constexpr const char* kPassword = "Първи-ден 1";

class GuiFirstDay : public GuiFirstDaySteps {
protected:
    GuiFirstDay() : GuiFirstDaySteps("firstday") {}

    // One step dialog of a report answered as a clerk does for this month: the year, the month,
    // the VAT period, the offered choice, the confirmation; each shown once as a screenshot.
    // False when none is shown.
    bool AnswerReportStep(const std::string& name, const core::DateParts& day) {
        ui::Form* modal = ui::App().ActiveModalForm();
        if (modal == nullptr || modal->ModalResult() != ui::mrNone)
            return false;
        const std::string shot = name + "-" + modal->Name();
        if (auto* y = dynamic_cast<common::TFormGod*>(modal)) {
            y->GodCB.SetText(std::to_string(day.year));
            Shot(*modal, shot);
            EXPECT_TRUE(fe_->ClickControl(y->OkBtn));
        } else if (auto* m = dynamic_cast<common::TFormMes*>(modal)) {
            m->MesCB.SetText(std::to_string(day.month));
            Shot(*modal, shot);
            EXPECT_TRUE(fe_->ClickControl(m->OkBtn));
        } else if (auto* p = dynamic_cast<reporting::TFormPerDDS*>(modal)) {
            Retype(p->PeriodDDS, std::to_string(day.month));
            Shot(*modal, shot);
            EXPECT_TRUE(fe_->ClickControl(p->BitBtn1));
        } else if (auto* r = dynamic_cast<reporting::RadioChoiceForm*>(modal)) {
            Shot(*modal, shot);
            EXPECT_TRUE(fe_->ClickControl(r->BitBtn1));
        } else if (auto* n = dynamic_cast<common::TFormNumber*>(modal)) {
            Shot(*modal, shot);
            EXPECT_TRUE(fe_->ClickControl(n->OkBtn));
        } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
            Shot(*modal, shot);
            EXPECT_TRUE(fe_->ClickControl(c->BitBtn1));
        } else if (auto* q = dynamic_cast<ui::TDlgForm*>(modal)) {
            Shot(*modal, shot);
            EXPECT_TRUE(fe_->ClickControl(q->YesBtn));
        } else {
            return false;
        }
        return true;
    }
    // A report from the main menu through its step dialogs to the preview: its first page into
    // `text`, the preview and the copies after it closed.
    void AddReport(testkit::GuiScript& script, const std::string& name, int m1, int m2, int m3,
                   const core::DateParts& day, std::string* text) {
        AddOpen(script, name + "-open", m1, m2, m3);
        script.Add(
            name,
            [=, this] {
                return !AnswerReportStep(name, day) &&
                       ModalAs<reporting::TPreview_form>() != nullptr;
            },
            [=, this] {
                auto& p = *ModalAs<reporting::TPreview_form>();
                if (text)
                    *text = p.QRPreview1.Model().Pages()->PageText(0);
                Shot(p, name);
                fe_->SendKey(ui::VK_ESCAPE);
            });
        script.Add(
            name + "-closed",
            [this] {
                if (auto* p = ModalAs<reporting::TPreview_form>();
                    p != nullptr && p->ModalResult() == ui::mrNone) {
                    fe_->SendKey(ui::VK_ESCAPE);
                    return false;
                }
                return MainIdle();
            },
            [] {});
    }
};

TEST_F(GuiFirstDay, TheFirstDayThroughTheWindows) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string firmSaved, molCode, warehouseCode, articleCode, supplierCode, customerCode;
    std::string stock, preview, invoiceNo;
    const std::string today = core::DateToStr(core::Date());
    // The goods came the day before the first sale: a sale sees the stock up to its day.
    const std::string yesterday = core::DateToStr(core::DateTime(core::Date().value - 1));
    const core::DateParts day = core::DecodeDate(core::Date());

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "local"); });

    // The firm's data.
    AddOpen(script, "02-open-firm-data", 4, 802, 803);
    script.Add(
        "03-firm-data", [] { return ModalAs<admin::TFormFirma>() != nullptr; },
        [&] {
            auto& w = *ModalAs<admin::TFormFirma>();
            Retype(w.F_Text, "Първи ден ЕООД");
            Retype(w.F_BULSTAT, "204060801");
            Retype(w.F_DN, "BG204060801");
            Retype(w.City, "Варна");
            Retype(w.FAddr_text, "ул. Морска 7");
            Shot(w, "03-firm-data");
            EXPECT_TRUE(fe_->ClickControl(w.OkBtn));
        });
    AddMessage(script, "04-firm-data-saved", &firmSaved);

    // The cards: the МОЛ first, the warehouse in its charge, the article, the supplier and the
    // customer.
    AddCard<catalogs::TFmKart_MOL>(
        script, "05-mol", 4, 702, 788,
        [this](catalogs::TFmKart_MOL& c) { Retype(c.edName, "Петър Петров"); }, &molCode);
    AddCard<catalogs::TFmKart_Skld>(
        script, "06-warehouse", 4, 702, 756,
        [&](catalogs::TFmKart_Skld& c) {
            Retype(c.edName, "Склад Варна");
            Retype(c.edIdMol, molCode);
            Retype(c.edMOL, "Петър Петров");
        },
        &warehouseCode);
    AddCard<catalogs::TFmKart_Mat>(
        script, "07-article", 4, 702, 755,
        [this](catalogs::TFmKart_Mat& c) {
            Retype(c.edName, "Кафе на зърна");
            Retype(c.edFirstMr, "2");
            Retype(c.edPrDDS, "20");
            Retype(c.edSmetka304, "304");
            Retype(c.edSmetka304_pr, "702");
        },
        &articleCode);
    AddCard<catalogs::TFmKart_Customer>(
        script, "08-supplier", 4, 702, 777,
        [this](catalogs::TFmKart_Customer& c) {
            Retype(c.edName, "Доставчик ООД");
            Retype(c.edBulStat, "121212121");
            Retype(c.edDanN, "BG121212121");
            Retype(c.edSity, "София");
            Retype(c.edAddr, "ул. Роза 1");
            Retype(c.edMolfakt, "Георги Георгиев");
        },
        &supplierCode);
    AddCard<catalogs::TFmKart_Customer>(
        script, "09-customer", 4, 702, 777,
        [this](catalogs::TFmKart_Customer& c) {
            Retype(c.edName, "Купувач АД");
            Retype(c.edBulStat, "131313139");
            Retype(c.edDanN, "BG131313139");
            Retype(c.edSity, "Русе");
            Retype(c.edAddr, "ул. Дунав 3");
            Retype(c.edMolfakt, "Иван Петров");
            Retype(c.edPolfakt, "Иван Петров");
            Retype(c.edPolfaktPass, "645123987");
        },
        &customerCode);

    // The purchase invoice: 20 kg of the article into warehouse 1 for 200.00 and 40.00 VAT.
    AddPurchase(script, "10", yesterday, "0000000101", supplierCode, articleCode, "20", "200",
                "40");
    // The warehouse receipt: a stocktaking surplus of 5 kg for 50.00 into warehouse 1.
    AddOpen(script, "17-open-receipt", 1, 705, 303);
    script.Add(
        "18-receipt-header",
        [] {
            // The window shown and its first field focused, as the window leaves itself.
            auto* f = Child<warehouse::TZaprihForm>();
            return f != nullptr && MainIdle() && f->MaskEdit2.Focused();
        },
        [&] {
            auto& f = *Child<warehouse::TZaprihForm>();
            levels_ = {{"Склад", "1"}, {"Материал", articleCode}};
            TypeDate(f.MaskEdit2, yesterday);
            fe_->SendKey(ui::VK_RETURN);
            if (core::Trim(f.NumDoc.Text()).empty())
                Enter(f.NumDoc, "1");
            TypeDate(f.MaskEdit1, yesterday);
            fe_->SendKey(ui::VK_RETURN);
            Enter(f.Edit8, "1");
            Enter(f.Edit10, molCode);
            Enter(f.Edit5, "2"); // the stocktaking surplus
        });
    script.Add("19-receipt-code",
               Answering([] { return Child<warehouse::TZaprihForm>() != nullptr && MainIdle(); }),
               [&] {
                   auto& f = *Child<warehouse::TZaprihForm>();
                   f.matOrStok.SetItemIndex(1); // "Стока"
                   Shot(f, "19-receipt-header");
                   EXPECT_TRUE(fe_->ClickControl(f.BitBtn3));
               });
    script.Add("20-receipt-line",
               Answering([] { return ModalAs<warehouse::TZaprihFormRed>() != nullptr; }), [&] {
                   auto& d = *ModalAs<warehouse::TZaprihFormRed>();
                   Enter(d.EdMat, articleCode);
                   Enter(d.Edit2, "5");
                   Enter(d.Edit3, "50");
                   Shot(d, "20-receipt-line");
                   EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
               });
    script.Add("21-receipt-lines", Answering([] {
                   auto* d = ModalAs<warehouse::TZaprihFormRed>();
                   return (d != nullptr && core::Trim(d->EdMat.Text()).empty()) ||
                          (Child<warehouse::TZaprihForm>() != nullptr && MainIdle());
               }),
               [&] {
                   if (ModalAs<warehouse::TZaprihFormRed>())
                       fe_->SendKey(ui::VK_ESCAPE);
               });
    script.Add("22-receipt-save",
               Answering([] { return Child<warehouse::TZaprihForm>() != nullptr && MainIdle(); }),
               [&] {
                   auto& f = *Child<warehouse::TZaprihForm>();
                   Shot(f, "22-receipt-lines");
                   EXPECT_TRUE(fe_->ClickControl(f.BitBtn1));
               });
    AddStored(script, "23-receipt", false);
    script.Add("24-receipt-closed", MainIdle, [&] {
        if (auto* f = Child<warehouse::TZaprihForm>()) {
            Shot(*f, "24-receipt-after-save");
            f->Close();
        }
    });

    // The stock by warehouse and article: 3/312/717 through its steps to the preview.
    AddOpen(script, "25-open-stock-list", 3, 312, 717);
    AddStep(script, "26-year", "FormGod", "OkBtn",
            [&](ui::Form& f) { f.FindControl("GodCB")->SetText(std::to_string(day.year)); });
    AddStep(script, "27-month", "FormMes", "OkBtn",
            [&](ui::Form& f) { f.FindControl("MesCB")->SetText(std::to_string(day.month)); });
    AddStep(script, "28-subject", "FMatOrStoka", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
    });
    AddStep(script, "29-group", "FGrupa1", "BitBtn1");
    AddStep(script, "30-warehouse", "SkladForm", "BitBtn1");
    AddStep(script, "31-sort", "WidDnevnikForm", "BitBtn1");
    AddStep(script, "32-confirm", "FormSprCr", "BitBtn1");
    script.Add(
        "33-stock-by-warehouse", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            stock = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, "33-stock-by-warehouse");
            fe_->SendKey(ui::VK_ESCAPE);
        });

    // The sales invoice: 3 kg of the article and the seeded service, saved and previewed.
    AddOpen(script, "34-open-invoice", 1, 703, 789);
    script.Add(
        "35-invoice-header", [] { return Child<sales::TNewOtsFAFakt>() != nullptr && MainIdle(); },
        [&] {
            sales::TNewOtsFAFakt& f = *Child<sales::TNewOtsFAFakt>();
            f.SchDate.SetText(today);
            f.MaskEditd.SetText(today);
            f.SrokPL.SetText(today);
            Retype(f.edID, customerCode);
            fe_->SendKey(ui::VK_RETURN);                 // the customer's card fills the header
            EXPECT_EQ(f.edpoluPass.Text(), "645123987"); // from the customer's card
            f.Sdel.SetText("1");
            f.WidDoc.SetText("1");
            f.edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
            f.LVal.SetText("1");
            f.DDSRejimEd.SetText("1");
            f.NachPl.SetText("2");
            f.NachPlExit();
            f.Napr.SetText("1");
            f.NaprExit();
            Shot(f, "35-invoice-header");
            f.btnnewClick(); // the line menu runs modally
        });
    script.Add(
        "36-line-menu", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [&] {
            ui::Form& m = *Modal("FmMenuForFakt");
            Shot(m, "36-line-menu");
            EXPECT_TRUE(fe_->ClickControl(*m.FindControl("btnStok")));
        });
    script.Add(
        "37-goods-line", [] { return ModalAs<documents::TAFOtsStoki>() != nullptr; },
        [&] {
            auto& d = *ModalAs<documents::TAFOtsStoki>();
            Enter(d.edSklad, "1");
            Enter(d.edMat, articleCode);
            Enter(d.mKol, "3");
            Enter(d.mPrice, "50");
            Shot(d, "37-goods-line");
            EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
        });
    script.Add("38-no-more-goods",
               After(
                   [] {
                       return ModalAs<documents::TAFOtsStoki>() != nullptr &&
                              Child<sales::TNewOtsFAFakt>()->LineCount() == 1;
                   },
                   []() -> ui::Control* {
                       auto* d = ModalAs<documents::TAFOtsStoki>();
                       return d ? &d->OkBtn : nullptr;
                   }),
               [&] { fe_->SendKey(ui::VK_ESCAPE); });
    script.Add(
        "39-line-menu-service", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [&] { EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnUsl"))); });
    script.Add(
        "40-service-line", [] { return ModalAs<documents::TFmUslug>() != nullptr; },
        [&] {
            auto& d = *ModalAs<documents::TFmUslug>();
            Enter(d.edUsl, "1");
            Enter(d.mSum, "100");
            Shot(d, "40-service-line");
            EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
        });
    script.Add("41-no-more-services",
               After(
                   [] {
                       return ModalAs<documents::TFmUslug>() != nullptr &&
                              Child<sales::TNewOtsFAFakt>()->LineCount() == 2;
                   },
                   []() -> ui::Control* {
                       auto* d = ModalAs<documents::TFmUslug>();
                       return d ? &d->OkBtn : nullptr;
                   }),
               [&] { fe_->SendKey(ui::VK_ESCAPE); });
    script.Add(
        "42-line-menu-exit", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [&] { EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnExit"))); });
    script.Add(
        "43-invoice-lines", [] { return Child<sales::TNewOtsFAFakt>() != nullptr && MainIdle(); },
        [&] {
            Shot(*Child<sales::TNewOtsFAFakt>(), "43-invoice-lines");
            EXPECT_TRUE(fe_->ClickControl(Child<sales::TNewOtsFAFakt>()->OkBtn));
        });
    AddStored(script, "44-invoice", true);
    script.Add(
        "45-invoice-preview", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            preview = p.QRPreview1.Model().Pages()->PageText(0);
            // The invoice's number: the ten digits after "№".
            static const std::regex number("№\\s*(\\d{10})");
            if (std::smatch m; std::regex_search(preview, m, number))
                invoiceNo = m[1];
            Shot(p, "45-invoice-preview");
            fe_->SendKey(ui::VK_ESCAPE);
        });

    // The copies printed after the original are looked through as well.
    script.Add(
        "46-invoice-copies",
        [this] {
            if (auto* p = ModalAs<reporting::TPreview_form>();
                p != nullptr && p->ModalResult() == ui::mrNone) {
                Shot(*p, "46-invoice-copy");
                fe_->SendKey(ui::VK_ESCAPE);
                return false;
            }
            return MainIdle();
        },
        [&] {
            if (auto* f = Child<sales::TNewOtsFAFakt>())
                f->Close();
        });

    // The cash receipt: the customer pays the invoice's 300.00 in cash.
    AddOpen(script, "47-open-cash-receipt", 1, 707, 7073);
    script.Add(
        "48-cash-header", [] { return Child<cash::TPKO1Form>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<cash::TPKO1Form>();
            TypeDate(f.SchDataE, today);
            fe_->SendKey(ui::VK_RETURN);
            if (core::Trim(f.Num_Doc.Text()).empty())
                Enter(f.Num_Doc, "1");
            TypeDate(f.DateDoc, today);
            fe_->SendKey(ui::VK_RETURN);
            Enter(f.NIzpE, molCode); // the employee who brings the customer's cash
            if (core::Trim(f.AddrE.Text()).empty())
                Enter(f.AddrE, "гр. Варна, ул. Морска 7");
            if (core::Trim(f.PasspE.Text()).empty())
                Enter(f.PasspE, "645123988");
            if (core::Trim(f.EGNE.Text()).empty())
                Enter(f.EGNE, "7501010010");
            Enter(f.EOSum, "300");
            Enter(f.NaprE, "1");
            Shot(f, "48-cash-header");
            EXPECT_TRUE(fe_->ClickControl(f.BtnAdd));
        });
    script.Add(
        "49-cash-basis", [] { return ModalAs<cash::TPKO1InputF>() != nullptr; },
        [&] {
            auto& d = *ModalAs<cash::TPKO1InputF>();
            Enter(d.Edit1, "1");
            Enter(d.Edit2, "Плащане по фактура");
            Enter(d.Edit3, invoiceNo);
            Shot(d, "49-cash-basis");
            EXPECT_TRUE(fe_->ClickControl(d.BitBtn3));
        });
    script.Add(
        "50-cash-account", [] { return ModalAs<cash::TFBank22Lv>() != nullptr; },
        [&] {
            auto& d = *ModalAs<cash::TFBank22Lv>();
            const std::string values[] = {customerCode, invoiceNo};
            for (int n = 1; n <= 2; ++n)
                if (d.ED(n).Visible() && core::Trim(d.ED(n).Text()).empty())
                    Enter(d.ED(n), values[n - 1]);
            Retype(d.VEdit, "300");
            Shot(d, "50-cash-account");
            EXPECT_TRUE(fe_->ClickControl(d.BtnOk));
        });
    script.Add("51-cash-basis-ok", Answering([] {
                   auto* d = ModalAs<cash::TPKO1InputF>();
                   return d != nullptr && !core::Trim(d->LSuma.Caption()).empty();
               }),
               [&] {
                   auto& d = *ModalAs<cash::TPKO1InputF>();
                   Shot(d, "51-cash-basis-ok");
                   EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
               });
    script.Add(
        "52-cash-no-more-rows",
        [] {
            auto* d = ModalAs<cash::TPKO1InputF>();
            return d != nullptr && core::Trim(d->LSuma.Caption()).empty();
        },
        [&] { fe_->SendKey(ui::VK_ESCAPE); });
    script.Add(
        "53-paid-invoice", [] { return Child<cash::TPKO1Form>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<cash::TPKO1Form>();
            Shot(f, "53-paid-invoice-cash-receipt");
            EXPECT_TRUE(fe_->ClickControl(f.OkBtn));
        });
    AddStored(script, "54-cash-receipt", false);
    script.Add("55-cash-receipt-closed", MainIdle, [&] {
        if (auto* f = Child<cash::TPKO1Form>())
            f->Close();
    });

    // The month's reports: the turnover sheet, the sales and the purchases ledgers.
    std::string turnovers, salesLedger, purchasesLedger;
    AddReport(script, "56-turnover-sheet", 3, 308, 833, day, &turnovers);
    AddReport(script, "57-sales-ledger", 3, 308, 8971, day, &salesLedger);
    AddReport(script, "58-purchases-ledger", 3, 308, 8972, day, &purchasesLedger);

    // The VAT return of the month, stored with its OK.
    AddOpen(script, "59-open-vat-return", 3, 308, 896);
    script.Add(
        "60-vat-return",
        [&] {
            return !AnswerReportStep("60-vat-return", day) &&
                   ModalAs<vat::TNewSprDDS_Frm>() != nullptr;
        },
        [&] {
            auto& r = *ModalAs<vat::TNewSprDDS_Frm>();
            Shot(r, "60-vat-return");
            EXPECT_TRUE(fe_->ClickControl(r.BitBtn1));
        });
    script.Add(
        "61-vat-return-stored",
        [&] {
            if (AnswerReportStep("61-vat-return-stored", day))
                return false;
            if (auto* p = ModalAs<reporting::TPreview_form>();
                p != nullptr && p->ModalResult() == ui::mrNone) {
                Shot(*p, "61-vat-return-preview");
                fe_->SendKey(ui::VK_ESCAPE);
                return false;
            }
            return MainIdle();
        },
        [] {});

    // The VAT files of the month into a folder chosen by browsing ("...").
    const std::string vatDir = dir_ + "/vat-files";
    std::string chosenDir, vatFilesMessage;
    std::filesystem::create_directories(vatDir);
    AddOpen(script, "62-open-vat-files", 5, 50, 579);
    script.Add(
        "63-vat-files-period", [] { return ModalAs<admin::TExportForm>() != nullptr; },
        [&] {
            auto& f = *ModalAs<admin::TExportForm>();
            f.GodCB.SetText(std::to_string(day.year));
            Retype(f.PeriodDDS, std::to_string(day.month));
            fe_->SendKey(ui::VK_RETURN);
            Shot(f, "63-vat-files-period");
            EXPECT_TRUE(fe_->ClickControl(f.BitBtn1));
        });
    script.Add(
        "64-vat-files-folder", [] { return ModalAs<TDriveSelForm>() != nullptr; },
        [&] {
            auto& d = *ModalAs<TDriveSelForm>();
            Shot(d, "64-vat-files-folder");
            EXPECT_TRUE(fe_->ClickControl(d.BrowseBtn));
        });
    script.Add(
        "65-vat-files-folder-browsing",
        [&] {
            return fe_->AnswerFolderDialog(vatDir,
                                           shots_ + "/firstday-65-vat-files-folder-browsing.png");
        },
        [] {});
    script.Add(
        "66-vat-files-folder-chosen-by-browsing",
        [&] {
            auto* d = ModalAs<TDriveSelForm>();
            return d != nullptr && d->DirEdit.Text().find("vat-files") != std::string::npos;
        },
        [&] {
            auto& d = *ModalAs<TDriveSelForm>();
            chosenDir = d.DirEdit.Text();
            Shot(d, "66-vat-files-folder-chosen-by-browsing");
            EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
        });
    script.Add(
        "67-vat-files-written",
        [&] {
            if (auto* m = ModalAs<ui::MessageForm>();
                m != nullptr && m->ModalResult() == ui::mrNone) {
                vatFilesMessage = m->MessageText();
                Shot(*m, "67-vat-files-written");
                fe_->SendKey(ui::VK_RETURN);
                return false;
            }
            return !AnswerReportStep("67-vat-files", day) && MainIdle();
        },
        [] {});

    script.Add("99-main", MainIdle, [&] {
        Shot(*MainWindow(), "99-main");
        ui::App().Terminate();
    });

    RunWholeScript(script, 6000);
    EXPECT_FALSE(firmSaved.empty());
    EXPECT_FALSE(articleCode.empty());
    EXPECT_FALSE(customerCode.empty());
    // 20 kg bought and 5 kg found in warehouse 1.
    for (const std::string& want : {articleCode, std::string("Кафе на зърна"),
                                    std::string("Общо за склад 1"), std::string("25")})
        EXPECT_NE(stock.find(want), std::string::npos) << want << "\n" << stock;
    // The VAT files in the folder chosen by browsing.
    EXPECT_EQ(chosenDir, vatDir);
    EXPECT_NE(vatFilesMessage.find("записани успешно"), std::string::npos) << vatFilesMessage;
    for (const char* file : {"Prodagbi.txt", "Pokupki.txt", "Deklar.txt"})
        EXPECT_TRUE(std::filesystem::exists(vatDir + "/" + file)) << file;
    // The turnovers of the stock, the supplier, the customer and the cash.
    for (const char* want : {"304", "401", "411", "501"})
        EXPECT_NE(turnovers.find(want), std::string::npos) << want << "\n" << turnovers;
    EXPECT_NE(salesLedger.find("Купувач АД"), std::string::npos) << salesLedger;
    EXPECT_NE(purchasesLedger.find("Доставчик ООД"), std::string::npos) << purchasesLedger;
    for (const char* want :
         {"204060801", "BG204060801", "ул. Морска 7", "Купувач АД", "Кафе на зърна", "Демо услуга"})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

} // namespace gui_first_day_test
} // namespace app
