// The first day on the Qt front end (offscreen), local mode on a fresh data directory, through
// the windows only: the login, the firm's data, the cards (МОЛ, warehouse, article, supplier,
// customer), the purchase invoice 725 into warehouse 1, the warehouse receipt 303, the stock by
// warehouse and article, a goods and service invoice 789 saved, previewed and printed to PDF, its
// payment by the cash receipt 7073, the supplier paid by a bank statement, a manual posting 888
// under a business operation, the sales and purchases ledgers, the VAT return, the VAT files
// written into a folder chosen by browsing and read back, the daily processing, the VAT month
// closed and the turnover sheet showing each. Each step is saved as a screenshot under
// <build>/app/screenshots/firstday-*.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "admin/TExportForm.h"
#include "admin/TFormFirma.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "app/TFormMess.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "app/tests/VatFileRecords.h"
#include "bank/TfmIzvechenie.h"
#include "bank/TfmIzvlRed.h"
#include "cash/CashOrderRowDialogs.h"
#include "cash/TFBank22Lv.h"
#include "cash/TFormSprrazchet.h"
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
#include "exchange/TDriveSelForm.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Clock.h"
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
#include "reporting/TFormData.h"
#include "reporting/TFormPerDDS.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/ReportTestUtil.h"
#include "testing/day/TestDay.h"
#include "vat/TNewSprDDS_Frm.h"
#include "vat/VatRowDialog.h"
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
    // The questions and messages of a menu row answered as a clerk answers them ("Да" to a
    // question, a message read and closed), each window shown once as a screenshot and each text
    // kept in `told`, until `told` holds `count` texts and the main window is idle again.
    void AddAnswers(testkit::GuiScript& script, const std::string& name,
                    std::vector<std::string>* told, std::size_t count) {
        // The window answered last, read once: it may still be open a tick later.
        auto last = std::make_shared<ui::Ref<ui::Form>>();
        script.Add(
            name,
            [=, this] {
                awaitedMessages_ = told; // the plain message boxes as well
                ui::Form* modal = ui::App().ActiveModalForm();
                if (modal == nullptr || modal->ModalResult() != ui::mrNone) {
                    if (told->size() < count || !MainIdle())
                        return false;
                    awaitedMessages_ = nullptr;
                    return true;
                }
                auto* question = dynamic_cast<ui::TDlgForm*>(modal);
                if (modal == last->get())
                    return false;
                if (question != nullptr)
                    told->push_back(question->TextL.Caption());
                else if (auto* m = dynamic_cast<ui::MessageForm*>(modal))
                    told->push_back(m->MessageText());
                else if (auto* c = dynamic_cast<TFormMess*>(modal))
                    told->push_back(c->MessL.Caption());
                else
                    return false;
                *last = modal;
                Shot(*modal, name + "-" + std::to_string(told->size()));
                if (question != nullptr)
                    fe_->ClickControl(question->YesBtn);
                else
                    fe_->SendKey(ui::VK_RETURN);
                return false;
            },
            [] {});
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

    // What the day's steps collect for the checks after the run, and the day's dates; filled
    // from the run's clock once it is installed.
    struct FirstDayRun {
        std::string firmSaved, molCode, warehouseCode, articleCode, supplierCode, customerCode;
        std::string stock, preview, invoiceNo, invoicePdf;
        std::string pdfType, pdfMessage, bankLineSum, operation;
        std::vector<std::string> payable;
        std::string turnovers, salesLedger, purchasesLedger;
        int analysisRows = -1, salesAnalysisRows = -1;
        std::string analysisNumber, analysisTotal, salesAnalysisNumber, salesAnalysisTotal;
        std::string printFieldsCaption, salesPrintTitle;
        std::string vatDir, chosenDir, vatFilesMessage;
        std::vector<std::string> daily;
        core::DateTime now;
        std::string today;
        core::DateParts day;
        // The goods came the day before the first sale: a sale sees the stock up to its day.
        core::DateTime goodsDay;
        std::string yesterday;
    };
    FirstDayRun run_;
    void StartDay() {
        run_.invoicePdf = dir_ + "/invoice-789.pdf";
        run_.vatDir = dir_ + "/vat-files";
        run_.now = testkit::Today();
        run_.today = core::DateToStr(run_.now);
        run_.day = core::DecodeDate(run_.now);
        run_.goodsDay = core::DateTime(run_.now.value - 1);
        run_.yesterday = core::DateToStr(run_.goodsDay);
    }
    // The firm's data: its name, numbers and address, saved.
    void AddFirmData(testkit::GuiScript& script) {
        AddOpen(script, "02-open-firm-data", 4, 802, 803);
        script.Add(
            "03-firm-data", [] { return ModalAs<admin::TFormFirma>() != nullptr; },
            [this] {
                auto& w = *ModalAs<admin::TFormFirma>();
                Retype(w.F_Text, "Първи ден ЕООД");
                Retype(w.F_BULSTAT, "204060801");
                Retype(w.F_DN, "BG204060801");
                Retype(w.City, "Варна");
                Retype(w.FAddr_text, "ул. Морска 7");
                Shot(w, "03-firm-data");
                EXPECT_TRUE(fe_->ClickControl(w.OkBtn));
            });
        AddMessage(script, "04-firm-data-saved", &run_.firmSaved);
    }
    // The cards: the МОЛ first, the warehouse in its charge, the article, the supplier and the
    // customer.
    void AddCards(testkit::GuiScript& script) {
        AddCard<catalogs::TFmKart_MOL>(
            script, "05-mol", 4, 702, 788,
            [this](catalogs::TFmKart_MOL& c) { Retype(c.edName, "Петър Петров"); }, &run_.molCode);
        AddCard<catalogs::TFmKart_Skld>(
            script, "06-warehouse", 4, 702, 756,
            [this](catalogs::TFmKart_Skld& c) {
                Retype(c.DBEdit2, "Склад Варна");
                Retype(c.IdMol, run_.molCode);
                Retype(c.molname, "Петър Петров");
            },
            &run_.warehouseCode);
        AddCard<catalogs::TFmKart_Mat>(
            script, "07-article", 4, 702, 755,
            [this](catalogs::TFmKart_Mat& c) {
                Retype(c.edName, "Кафе на зърна");
                Retype(c.edFirstMr, "2");
                Retype(c.edPrDDS, "20");
                Retype(c.edSmetka304, "304");
                Retype(c.edSmetka304_pr, "702");
            },
            &run_.articleCode);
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
            &run_.supplierCode);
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
            &run_.customerCode);
    }
    // The purchase invoice 725 and the warehouse receipt 303 bring the goods in.
    void AddPurchaseAndReceipt(testkit::GuiScript& script) {
        // The purchase invoice: 20 kg of the article into warehouse 1 for 200.00 and 40.00 VAT.
        AddPurchase(script, "10", run_.yesterday, "0000000101", run_.supplierCode, run_.articleCode,
                    "20", "200", "40");
        // The warehouse receipt: a stocktaking surplus of 5 kg for 50.00 into warehouse 1.
        AddOpen(script, "17-open-receipt", 1, 705, 303);
        script.Add(
            "18-receipt-header",
            [] {
                // The window shown and its first field focused, as the window leaves itself.
                auto* f = Child<warehouse::TZaprihForm>();
                return f != nullptr && MainIdle() && f->MaskEdit2.Focused();
            },
            [this] {
                auto& f = *Child<warehouse::TZaprihForm>();
                levels_ = {{"Склад", "1"}, {"Материал", run_.articleCode}};
                TypeDate(f.MaskEdit2, run_.yesterday);
                fe_->SendKey(ui::VK_RETURN);
            });
        // Each field once the window has moved the cursor on to it, as a user waits for it.
        script.Add(
            "18-receipt-number",
            [] {
                auto* f = Child<warehouse::TZaprihForm>();
                return f != nullptr && MainIdle() &&
                       (f->NumDoc.Focused() || f->MaskEdit1.Focused());
            },
            [this] {
                auto& f = *Child<warehouse::TZaprihForm>();
                if (f.NumDoc.Focused() && core::Trim(f.NumDoc.Text()).empty())
                    Enter(f.NumDoc, "1");
            });
        script.Add(
            "18-receipt-date",
            [] {
                auto* f = Child<warehouse::TZaprihForm>();
                return f != nullptr && MainIdle() && f->MaskEdit1.Focused();
            },
            [this] {
                auto& f = *Child<warehouse::TZaprihForm>();
                TypeDate(f.MaskEdit1, run_.yesterday);
                fe_->SendKey(ui::VK_RETURN);
            });
        script.Add(
            "18-receipt-warehouse",
            [] {
                auto* f = Child<warehouse::TZaprihForm>();
                return f != nullptr && MainIdle() && !f->MaskEdit1.Focused();
            },
            [this] {
                auto& f = *Child<warehouse::TZaprihForm>();
                Enter(f.Edit8, "1");
                Enter(f.Edit10, run_.molCode);
                Enter(f.Edit5, "2"); // the stocktaking surplus
            });
        script.Add("19-receipt-code", Answering([] {
                       return Child<warehouse::TZaprihForm>() != nullptr && MainIdle();
                   }),
                   [this] {
                       auto& f = *Child<warehouse::TZaprihForm>();
                       f.matOrStok.SetItemIndex(1); // "Стока"
                       Shot(f, "19-receipt-header");
                       EXPECT_TRUE(fe_->ClickControl(f.BitBtn3));
                   });
        script.Add("20-receipt-line",
                   Answering([] { return ModalAs<warehouse::TZaprihFormRed>() != nullptr; }),
                   [this] {
                       auto& d = *ModalAs<warehouse::TZaprihFormRed>();
                       Enter(d.EdMat, run_.articleCode);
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
                   [this] {
                       if (ModalAs<warehouse::TZaprihFormRed>())
                           fe_->SendKey(ui::VK_ESCAPE);
                   });
        script.Add("22-receipt-save", Answering([] {
                       return Child<warehouse::TZaprihForm>() != nullptr && MainIdle();
                   }),
                   [this] {
                       auto& f = *Child<warehouse::TZaprihForm>();
                       Shot(f, "22-receipt-lines");
                       EXPECT_TRUE(fe_->ClickControl(f.BitBtn1));
                   });
        AddStored(script, "23-receipt", false);
        script.Add("24-receipt-closed", MainIdle, [this] {
            if (auto* f = Child<warehouse::TZaprihForm>()) {
                Shot(*f, "24-receipt-after-save");
                f->Close();
            }
        });
    }
    // The stock by warehouse and article: 3/312/717 through its steps to the preview.
    void AddStockByWarehouse(testkit::GuiScript& script) {
        AddOpen(script, "25-open-stock-list", 3, 312, 717);
        AddStep(script, "26-year", "FormGod", "OkBtn", [this](ui::Form& f) {
            f.FindControl("GodCB")->SetText(std::to_string(run_.day.year));
        });
        AddStep(script, "27-month", "FormMes", "OkBtn", [this](ui::Form& f) {
            f.FindControl("MesCB")->SetText(std::to_string(run_.day.month));
        });
        AddStep(script, "28-subject", "FMatOrStoka", "BitBtn1", [](ui::Form& f) {
            dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
        });
        AddStep(script, "29-group", "FGrupa1", "BitBtn1");
        AddStep(script, "30-warehouse", "SkladForm", "BitBtn1");
        AddStep(script, "31-sort", "WidDnevnikForm", "BitBtn1");
        AddStep(script, "32-confirm", "FormSprCr", "BitBtn1");
        script.Add(
            "33-stock-by-warehouse", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
            [this] {
                auto& p = *ModalAs<reporting::TPreview_form>();
                run_.stock = p.QRPreview1.Model().Pages()->PageText(0);
                Shot(p, "33-stock-by-warehouse");
                fe_->SendKey(ui::VK_ESCAPE);
            });
    }
    // The purchases analysis of the working month (F2): the purchase invoice under "Документи".
    void AddPurchaseAnalysis(testkit::GuiScript& script) {
        AddOpen(script, "33a-open-purchase-analysis", 3, 310, 3103);
        script.Add(
            "33b-purchase-analysis",
            [] { return Child<analysis::TInteraktivProd_frm>() != nullptr && MainIdle(); },
            [this] {
                auto& f = *Child<analysis::TInteraktivProd_frm>();
                f.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                run_.analysisRows = f.Level().RecordCount();
                if (run_.analysisRows > 0) {
                    f.Level().First();
                    run_.analysisNumber = f.Level().FieldByName("No_Dok").AsString();
                }
                run_.analysisTotal = f.EObshto.Text();
                Shot(f, "33b-purchase-analysis");
                f.Close();
            });
    }
    // The sales analysis of the working month (F2): the sales invoice under "Документи", the
    // purchase invoice not.
    void AddSalesAnalysis(testkit::GuiScript& script) {
        AddOpen(script, "46a-open-sales-analysis", 3, 310, 3102);
        script.Add(
            "46b-sales-analysis",
            [] { return Child<analysis::TInteraktivProd_frm>() != nullptr && MainIdle(); },
            [this] {
                auto& f = *Child<analysis::TInteraktivProd_frm>();
                f.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                run_.salesAnalysisRows = f.Level().RecordCount();
                if (run_.salesAnalysisRows > 0) {
                    f.Level().First();
                    run_.salesAnalysisNumber = f.Level().FieldByName("No_Dok").AsString();
                }
                run_.salesAnalysisTotal = f.EObshto.Text();
                Shot(f, "46b-sales-analysis");
            });
        // "Печат": the print-fields dialog confirmed as it opens, the preview looked at and left.
        script.Add(
            "46c-sales-analysis-print",
            [] { return Child<analysis::TInteraktivProd_frm>() != nullptr && MainIdle(); },
            [this] { fe_->ClickControl(Child<analysis::TInteraktivProd_frm>()->BitBtn1); });
        script.Add(
            "46d-print-fields",
            [] {
                auto* d = ModalAs<analysis::TInteraktivProd_ModalFrm>();
                return d != nullptr && d->ModalResult() == ui::mrNone;
            },
            [this] {
                auto& d = *ModalAs<analysis::TInteraktivProd_ModalFrm>();
                run_.printFieldsCaption = d.Caption();
                Shot(d, "46d-print-fields");
                fe_->ClickControl(d.Button1);
            });
        script.Add(
            "46e-print-preview",
            [] {
                auto* p = ModalAs<reporting::TPreview_form>();
                return p != nullptr && p->ModalResult() == ui::mrNone;
            },
            [this] {
                auto& p = *ModalAs<reporting::TPreview_form>();
                run_.salesPrintTitle = p.Caption();
                Shot(p, "46e-print-preview");
                fe_->ClickControl(p.CloseBTN);
            });
        script.Add(
            "46f-close-sales-analysis",
            [] { return Child<analysis::TInteraktivProd_frm>() != nullptr && MainIdle(); },
            [] { Child<analysis::TInteraktivProd_frm>()->Close(); });
    }
    // The sales invoice 789: 3 kg of the article and the seeded service, saved, previewed,
    // printed to PDF and its copies looked through.
    void AddSale(testkit::GuiScript& script) {
        AddOpen(script, "34-open-invoice", 1, 703, 789);
        script.Add(
            "35-invoice-header",
            [] { return Child<sales::TNewOtsFAFakt>() != nullptr && MainIdle(); },
            [this] {
                sales::TNewOtsFAFakt& f = *Child<sales::TNewOtsFAFakt>();
                f.SchDate.SetText(run_.today);
                f.MaskEditd.SetText(run_.today);
                f.SrokPL.SetText(run_.today);
                Retype(f.edID, run_.customerCode);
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
            [this] {
                ui::Form& m = *Modal("FmMenuForFakt");
                Shot(m, "36-line-menu");
                EXPECT_TRUE(fe_->ClickControl(*m.FindControl("btnStok")));
            });
        script.Add(
            "37-goods-line", [] { return ModalAs<documents::TAFOtsStoki>() != nullptr; },
            [this] {
                auto& d = *ModalAs<documents::TAFOtsStoki>();
                Enter(d.edSklad, "1");
                Enter(d.edMat, run_.articleCode);
                Enter(d.mKol, "3");
                Enter(d.mPrice, "50");
                Shot(d, "37-goods-line");
                EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
            });
        script.Add(
            "38-no-more-goods",
            [] {
                return ModalAs<documents::TAFOtsStoki>() != nullptr &&
                       Child<sales::TNewOtsFAFakt>()->LineCount() == 1;
            },
            [this] { fe_->SendKey(ui::VK_ESCAPE); });
        script.Add(
            "39-line-menu-service", [this] { return Modal("FmMenuForFakt") != nullptr; },
            [this] {
                EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnUsl")));
            });
        script.Add(
            "40-service-line", [] { return ModalAs<documents::TFmUslug>() != nullptr; },
            [this] {
                auto& d = *ModalAs<documents::TFmUslug>();
                Enter(d.edUsl, "1");
                Enter(d.mSum, "100");
                Shot(d, "40-service-line");
                EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
            });
        script.Add(
            "41-no-more-services",
            [] {
                return ModalAs<documents::TFmUslug>() != nullptr &&
                       Child<sales::TNewOtsFAFakt>()->LineCount() == 2;
            },
            [this] { fe_->SendKey(ui::VK_ESCAPE); });
        script.Add(
            "42-line-menu-exit", [this] { return Modal("FmMenuForFakt") != nullptr; },
            [this] {
                EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnExit")));
            });
        script.Add(
            "43-invoice-lines",
            [] { return Child<sales::TNewOtsFAFakt>() != nullptr && MainIdle(); },
            [this] {
                Shot(*Child<sales::TNewOtsFAFakt>(), "43-invoice-lines");
                EXPECT_TRUE(fe_->ClickControl(Child<sales::TNewOtsFAFakt>()->OkBtn));
            });
        AddStored(script, "44-invoice", true);
        script.Add(
            "45-invoice-preview", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
            [this] {
                auto& p = *ModalAs<reporting::TPreview_form>();
                run_.preview = p.QRPreview1.Model().Pages()->PageText(0);
                // The invoice's number: the ten digits after "№".
                static const std::regex number("№\\s*(\\d{10})");
                if (std::smatch m; std::regex_search(run_.preview, m, number))
                    run_.invoiceNo = m[1];
                Shot(p, "45-invoice-preview");
                EXPECT_TRUE(fe_->ClickControl(p.SaveBT));
            });
        // The invoice printed to a PDF file from its preview: the save dialog offers the PDF type.
        script.Add(
            "45a-invoice-pdf-dialog",
            [this] {
                if (auto type = fe_->AnswerSaveFileDialog(
                        run_.invoicePdf, shots_ + "/firstday-45a-invoice-pdf-dialog.png")) {
                    run_.pdfType = *type;
                    return true;
                }
                return false;
            },
            [] {});
        AddMessage(script, "45b-invoice-pdf-written", &run_.pdfMessage);
        script.Add(
            "45c-invoice-preview-after-pdf",
            [] {
                auto* p = ModalAs<reporting::TPreview_form>();
                return p != nullptr && p->ModalResult() == ui::mrNone;
            },
            [this] { fe_->SendKey(ui::VK_ESCAPE); });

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
            [this] {
                if (auto* f = Child<sales::TNewOtsFAFakt>())
                    f->Close();
            });
    }
    // The cash receipt: the customer pays the invoice's 300.00 in cash.
    void AddCashReceipt(testkit::GuiScript& script) {
        AddOpen(script, "47-open-cash-receipt", 1, 707, 7073);
        script.Add(
            "48-cash-header", [] { return Child<cash::TPKO1Form>() != nullptr && MainIdle(); },
            [this] {
                auto& f = *Child<cash::TPKO1Form>();
                TypeDate(f.SchDataE, run_.today);
                fe_->SendKey(ui::VK_RETURN);
                if (core::Trim(f.Num_Doc.Text()).empty())
                    Enter(f.Num_Doc, "1");
                TypeDate(f.DateDoc, run_.today);
                fe_->SendKey(ui::VK_RETURN);
                Enter(f.NIzpE, run_.molCode); // the employee who brings the customer's cash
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
            [this] {
                auto& d = *ModalAs<cash::TPKO1InputF>();
                Enter(d.Edit1, "1");
                Enter(d.Edit2, "Плащане по фактура");
                Enter(d.Edit3, run_.invoiceNo);
                Shot(d, "49-cash-basis");
                EXPECT_TRUE(fe_->ClickControl(d.BitBtn3));
            });
        script.Add(
            "50-cash-account", [] { return ModalAs<cash::TFBank22Lv>() != nullptr; },
            [this] {
                auto& d = *ModalAs<cash::TFBank22Lv>();
                const std::string values[] = {run_.customerCode, run_.invoiceNo};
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
                   [this] {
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
            [this] { fe_->SendKey(ui::VK_ESCAPE); });
        script.Add(
            "53-paid-invoice", [] { return Child<cash::TPKO1Form>() != nullptr && MainIdle(); },
            [this] {
                auto& f = *Child<cash::TPKO1Form>();
                Shot(f, "53-paid-invoice-cash-receipt");
                EXPECT_TRUE(fe_->ClickControl(f.OkBtn));
            });
        AddStored(script, "54-cash-receipt", false);
        script.Add("55-cash-receipt-closed", MainIdle, [this] {
            if (auto* f = Child<cash::TPKO1Form>())
                f->Close();
        });
    }
    // The bank statement 7098 pays the supplier's invoice from the firm's bank account: the
    // invoice chosen among the supplier's open items (F9 on its level), its remainder paid.
    void AddBankStatement(testkit::GuiScript& script) {
        AddOpen(script, "56-open-bank-statement", 1, 709, 7098);
        script.Add(
            "57-bank-header",
            [] {
                auto* f = Child<bank::TfmIzvechenie>();
                return f != nullptr && MainIdle() && f->edBank.Focused();
            },
            [this] {
                auto& f = *Child<bank::TfmIzvechenie>();
                Enter(f.edBank, "1");
                Enter(f.edBankSm, "1");
                TypeDate(f.MaskEdit1, run_.today);
                fe_->SendKey(ui::VK_RETURN);
                Enter(f.NDocE, "1");
                Shot(f, "57-bank-header");
                EXPECT_TRUE(fe_->ClickControl(f.Button2)); // "Разход"
            });
        script.Add(
            "58-bank-line", [] { return ModalAs<bank::TfmIzvlRed>() != nullptr; },
            [this] {
                auto& d = *ModalAs<bank::TfmIzvlRed>();
                Enter(d.Edit1, "240");
                EXPECT_TRUE(fe_->ClickControl(d.BitBtn2)); // a counter-account line
                Enter(d.smE, "401");
                Enter(d.EEE[0], run_.supplierCode);
                EXPECT_TRUE(fe_->ClickControl(d.EEE[1]));
                Shot(d, "58-bank-line");
                fe_->SendKey(ui::VK_F9); // the open items of the document level
            });
        script.Add(
            "59-bank-open-items", [] { return ModalAs<cash::TFormSprrazchet>() != nullptr; },
            [this] {
                auto& w = *ModalAs<cash::TFormSprrazchet>();
                int row = -1, n = 0;
                for (w.DSrc().First(); !w.DSrc().Eof(); w.DSrc().Next(), ++n) {
                    run_.payable.push_back(core::Trim(w.DSrc().FieldByName("Id").AsString()));
                    if (run_.payable.back() == "0000000101")
                        row = n;
                }
                Shot(w, "59-bank-open-items");
                ASSERT_GE(row, 0);
                EXPECT_TRUE(fe_->ClickGridCell(w.Grd, row, 0, true));
            });
        script.Add(
            "60-bank-line-paid",
            [] {
                auto* d = ModalAs<bank::TfmIzvlRed>();
                return d != nullptr && !core::Trim(d->edSum.Text()).empty();
            },
            [this] {
                auto& d = *ModalAs<bank::TfmIzvlRed>();
                run_.bankLineSum = core::Trim(d.edSum.Text());
                Enter(d.edText, "Плащане на фактура 0000000101");
                Shot(d, "60-bank-line-paid");
                EXPECT_TRUE(fe_->ClickControl(d.BitBtn5));
            });
        script.Add(
            "61-bank-entry",
            [] {
                auto* d = ModalAs<bank::TfmIzvlRed>();
                return d != nullptr && d->Lines().size() == 1;
            },
            [this] {
                auto& d = *ModalAs<bank::TfmIzvlRed>();
                Shot(d, "61-bank-entry");
                EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
            });
        script.Add(
            "62-bank-statement",
            [] {
                auto* f = Child<bank::TfmIzvechenie>();
                return f != nullptr && MainIdle() && f->Lines() != nullptr &&
                       !f->Lines()->IsEmpty();
            },
            [this] {
                auto& f = *Child<bank::TfmIzvechenie>();
                Shot(f, "62-bank-statement");
                // The day's payments and the new balance, shown whole.
                EXPECT_EQ(f.RazhCap.Caption(), "240.00");
                EXPECT_EQ(f.NovoSaldo.Caption(), "-240.00");
                for (const ui::Label* total : {&f.RazhCap, &f.NovoSaldo})
                    EXPECT_TRUE(fe_->ShowsWhole(*total)) << total->Name();
                EXPECT_TRUE(fe_->ClickControl(f.BitBtn1));
            });
        AddStored(script, "63-bank-statement", false);
        script.Add("64-bank-statement-closed", MainIdle, [this] {
            if (auto* f = Child<bank::TfmIzvechenie>()) {
                Shot(*f, "64-bank-statement-after-save");
                f->Close();
            }
        });
    }
    // The manual posting 888 under the business operation 9: 30.00 of transport paid from the
    // cash.
    void AddManualPosting(testkit::GuiScript& script) {
        AddOpen(script, "65-open-manual-posting", 1, 805, 888);
        // The posting leaves the VAT ledgers alone: the VAT row dialog it opens with is left with
        // "Изход".
        script.Add(
            "66-manual-posting-no-vat-row", [] { return ModalAs<vat::VatRowDialog>() != nullptr; },
            [this] {
                auto& d = *ModalAs<vat::VatRowDialog>();
                Shot(d, "66-manual-posting-no-vat-row");
                EXPECT_TRUE(fe_->ClickControl(d.BtnExit));
            });
        script.Add(
            "67-manual-posting-header",
            [] {
                auto* f = Child<ledger::Tform888>();
                return f != nullptr && MainIdle() && f->AMEdit.Focused();
            },
            [this] {
                auto& f = *Child<ledger::Tform888>();
                TypeDate(f.AMEdit, run_.today);
                fe_->SendKey(ui::VK_RETURN);
                Enter(f.edStOp, "9");
                run_.operation = f.Etext.Text();
                Retype(f.Etext, "Транспорт на кафето");
                fe_->SendKey(ui::VK_RETURN);
                Enter(f.WidDoc, "1");
                Enter(f.ENDoc, "77");
                TypeDate(f.MaskEditd, run_.today);
                fe_->SendKey(ui::VK_RETURN);
                Shot(f, "67-manual-posting-header");
                EXPECT_TRUE(fe_->ClickControl(f.newBtn));
            });
        script.Add(
            "68-manual-posting-kind",
            [] {
                auto* f = Child<ledger::Tform888>();
                return f != nullptr && MainIdle() && f->ChP.Visible() && f->DK.Enabled();
            },
            [this] { EXPECT_TRUE(fe_->ClickControl(Child<ledger::Tform888>()->DK)); });
        // Each side: the account, its amount, "OK".
        const std::pair<char, const char*> sides[] = {{'L', "602"}, {'R', "501"}};
        for (const auto& [side, account] : sides) {
            const std::string name = std::string(side == 'L' ? "69" : "70") + "-manual-posting-" +
                                     (side == 'L' ? "debit" : "credit");
            script.Add(
                name,
                [side] {
                    auto* f = Child<ledger::Tform888>();
                    return f != nullptr && MainIdle() && f->AccntP.Visible() && f->FL == side &&
                           f->Accnt.Focused();
                },
                [=, this] {
                    auto& f = *Child<ledger::Tform888>();
                    Enter(f.Accnt, account);
                    Retype(f.VEdit, "30");
                    fe_->SendKey(ui::VK_RETURN);
                    Shot(f, name);
                    EXPECT_TRUE(fe_->ClickControl(f.BtnEndK));
                });
        }
        script.Add(
            "71-manual-posting-save",
            [] {
                auto* f = Child<ledger::Tform888>();
                return f != nullptr && MainIdle() && f->OkBtn.Enabled();
            },
            [this] {
                auto& f = *Child<ledger::Tform888>();
                Shot(f, "71-manual-posting-article");
                // The article's totals, shown whole.
                for (const ui::Label* total : {&f.edLSum, &f.edRSum}) {
                    EXPECT_EQ(total->Caption(), "30.00");
                    EXPECT_TRUE(fe_->ShowsWhole(*total)) << total->Name();
                }
                EXPECT_TRUE(fe_->ClickControl(f.OkBtn));
            });
        AddStored(script, "72-manual-posting", false);
        // The window starts the next document with its VAT row dialog, left with "Изход" as well.
        script.Add(
            "73-manual-posting-closed",
            [this] {
                if (auto* d = ModalAs<vat::VatRowDialog>();
                    d != nullptr && d->ModalResult() == ui::mrNone) {
                    EXPECT_TRUE(fe_->ClickControl(d->BtnExit));
                }
                return MainIdle();
            },
            [this] {
                if (auto* f = Child<ledger::Tform888>()) {
                    Shot(*f, "73-manual-posting-after-save");
                    f->Close();
                }
            });
    }
    void AddLedgersAndVatReturn(testkit::GuiScript& script) {
        // The month's ledgers: sales and purchases.
        AddReport(script, "74-sales-ledger", 3, 308, 8971, run_.day, &run_.salesLedger);
        AddReport(script, "75-purchases-ledger", 3, 308, 8972, run_.day, &run_.purchasesLedger);

        // The VAT return of the month, stored with its OK.
        AddOpen(script, "76-open-vat-return", 3, 308, 896);
        script.Add(
            "77-vat-return",
            [this] {
                return !AnswerReportStep("77-vat-return", run_.day) &&
                       ModalAs<vat::TNewSprDDS_Frm>() != nullptr;
            },
            [this] {
                auto& r = *ModalAs<vat::TNewSprDDS_Frm>();
                Shot(r, "77-vat-return");
                EXPECT_TRUE(fe_->ClickControl(r.BitBtn1));
            });
        script.Add(
            "78-vat-return-stored",
            [this] {
                if (AnswerReportStep("78-vat-return-stored", run_.day))
                    return false;
                if (auto* p = ModalAs<reporting::TPreview_form>();
                    p != nullptr && p->ModalResult() == ui::mrNone) {
                    Shot(*p, "78-vat-return-preview");
                    fe_->SendKey(ui::VK_ESCAPE);
                    return false;
                }
                return MainIdle();
            },
            [] {});
    }
    // The VAT files of the month into a folder chosen in the folder window.
    void AddVatFiles(testkit::GuiScript& script) {
        std::filesystem::create_directories(run_.vatDir);
        AddOpen(script, "79-open-vat-files", 5, 50, 579);
        script.Add(
            "80-vat-files-period", [] { return ModalAs<admin::TExportForm>() != nullptr; },
            [this] {
                auto& f = *ModalAs<admin::TExportForm>();
                f.GodCB.SetText(std::to_string(run_.day.year));
                Retype(f.PeriodDDS, std::to_string(run_.day.month));
                fe_->SendKey(ui::VK_RETURN);
                Shot(f, "80-vat-files-period");
                EXPECT_TRUE(fe_->ClickControl(f.BitBtn1));
            });
        script.Add(
            "81-vat-files-folder", [] { return ModalAs<exchange::TDriveSelForm>() != nullptr; },
            [this] {
                auto& d = *ModalAs<exchange::TDriveSelForm>();
                Shot(d, "81-vat-files-folder");
                d.DirectoryListBoxEx1.SetDirectory(run_.vatDir);
            });
        script.Add(
            "82-vat-files-folder-chosen",
            [this] {
                auto* d = ModalAs<exchange::TDriveSelForm>();
                return d != nullptr && d->DirLabel.Caption().find("vat-files") != std::string::npos;
            },
            [this] {
                auto& d = *ModalAs<exchange::TDriveSelForm>();
                run_.chosenDir = d.DirectoryListBoxEx1.Directory();
                EXPECT_EQ(d.DirLabel.Caption(), run_.chosenDir);
                EXPECT_TRUE(fe_->ShowsWhole(d.DirLabel)); // the folder above the drives, whole
                Shot(d, "82-vat-files-folder-chosen");
                EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
            });
        script.Add(
            "84-vat-files-written",
            [this] {
                if (auto* m = ModalAs<ui::MessageForm>();
                    m != nullptr && m->ModalResult() == ui::mrNone) {
                    run_.vatFilesMessage = m->MessageText();
                    Shot(*m, "84-vat-files-written");
                    fe_->SendKey(ui::VK_RETURN);
                    return false;
                }
                return !AnswerReportStep("84-vat-files", run_.day) && MainIdle();
            },
            [] {});
    }
    void AddDailyProcessingAndVatMonth(testkit::GuiScript& script) {
        // The daily processing: the copy of the ledger (2/890/800), then the day's work summed up
        // (2/890/831), each question answered "Да" and each message read.
        AddOpen(script, "85-open-ledger-copy", 2, 890, 800);
        AddAnswers(script, "86-ledger-copy", &run_.daily, 2);
        AddOpen(script, "87-open-day-summary", 2, 890, 831);
        AddAnswers(script, "88-day-summary", &run_.daily, 4);

        // The VAT month closed (2/891/891) on today's date, stored without printing.
        AddOpen(script, "89-open-vat-month-closing", 2, 891, 891);
        script.Add(
            "90-vat-month-date", [] { return ModalAs<reporting::TFormData>() != nullptr; },
            [this] {
                auto& d = *ModalAs<reporting::TFormData>();
                TypeDate(d.kasData, run_.today);
                Shot(d, "90-vat-month-date");
                EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
            });
        AddStep(script, "91-vat-month-confirm", "FormSprCr", "BitBtn1");
        AddStored(script, "92-vat-month-closing", false);
    }
    // The turnover sheet of the month shows each of the day's postings.
    void AddTurnoverSheet(testkit::GuiScript& script) {
        AddReport(script, "93-turnover-sheet", 3, 308, 833, run_.day, &run_.turnovers);
    }
    // The cards, the stock, the invoice's PDF and the payments.
    void CheckCardsStockAndInvoice() {
        EXPECT_FALSE(run_.firmSaved.empty());
        EXPECT_FALSE(run_.articleCode.empty());
        EXPECT_FALSE(run_.customerCode.empty());
        // 20 kg bought and 5 kg found in warehouse 1.
        for (const std::string& want : {run_.articleCode, std::string("Кафе на зърна"),
                                        std::string("Общо за склад 1"), std::string("25")})
            EXPECT_NE(run_.stock.find(want), std::string::npos) << want << "\n" << run_.stock;
        // The invoice printed to a PDF file of the type the dialog offered.
        EXPECT_NE(run_.pdfType.find("PDF"), std::string::npos) << run_.pdfType;
        EXPECT_EQ(run_.pdfMessage, "Експортирането завърши успешно!");
        EXPECT_TRUE(apptests::FileBytes(run_.invoicePdf).starts_with("%PDF")) << run_.invoicePdf;
        if (const std::string printed = reporttest::PdfText(run_.invoicePdf); !printed.empty()) {
            for (const std::string& want : {std::string("Купувач АД"), std::string("Кафе на зърна"),
                                            std::string("Демо услуга"), run_.invoiceNo})
                EXPECT_NE(printed.find(want), std::string::npos) << want << "\n" << printed;
        }
        // The supplier's invoice was his one open item and was paid whole.
        EXPECT_EQ(run_.payable, (std::vector<std::string>{"0000000101"}));
        EXPECT_EQ(run_.bankLineSum, "240");
        EXPECT_EQ(run_.operation, "Други стопански операции");
    }
    void CheckVatFiles() {
        // The VAT files in the folder chosen by browsing, read back field by field: the day's two
        // invoices and the return's cells.
        EXPECT_EQ(run_.chosenDir, run_.vatDir);
        EXPECT_NE(run_.vatFilesMessage.find("записани успешно"), std::string::npos)
            << run_.vatFilesMessage;
        const auto left = [](const std::string& text, int width) {
            return text + std::string(std::max(0, width - core::Length(text)), ' ');
        };
        const auto right = [](const std::string& text, int width) {
            return std::string(std::max(0, width - core::Length(text)), ' ') + text;
        };
        const auto date = [](core::DateTime d) {
            const core::DateParts p = core::DecodeDate(d);
            char text[16];
            std::snprintf(text, sizeof text, "%02d/%02d/%04d", p.day, p.month, p.year);
            return std::string(text);
        };
        char period[8];
        std::snprintf(period, sizeof period, "%04d%02d", run_.day.year, run_.day.month);
        // The amounts from the first, all of `count` fields.
        const auto amounts = [&](std::vector<std::string> given, std::size_t count,
                                 int width = 15) {
            given.resize(count, "0.00");
            for (std::string& a : given)
                a = right(a, width);
            return given;
        };
        const auto record = [](std::vector<std::string> head,
                               const std::vector<std::string>& tail) {
            head.insert(head.end(), tail.begin(), tail.end());
            return head;
        };
        const std::string firm = left("BG204060801", 15);
        apptests::ExpectVatFileRecord(
            run_.vatDir + "/Prodagbi.txt",
            record(record({firm, period, left("0", 4), right("1", 15), "01",
                           left(run_.invoiceNo, 20), date(run_.now), left("BG131313139", 15),
                           left("Купувач АД", 50), left("Кафе на зърна", 30)},
                          amounts({"250.00", "50.00", "250.00", "50.00"}, 17)),
                   {"  "}));
        apptests::ExpectVatFileRecord(
            run_.vatDir + "/Pokupki.txt",
            record(record({firm, period, left("0", 4), right("1", 15), "01", left("0000000101", 20),
                           date(run_.goodsDay), left("BG121212121", 15), left("Доставчик ООД", 50),
                           left("Покупка-стока-Кафе на зърна", 30)},
                          amounts({"0.00", "200.00", "40.00"}, 7)),
                   {"  "}));
        apptests::ExpectVatFileRecord(
            run_.vatDir + "/Deklar.txt",
            record(record(record({firm, left("Първи ден ЕООД", 50), period,
                                  left("/Иван Примеров", 50), right("1", 15), right("1", 15)},
                                 amounts({"250.00", "50.00", "250.00", "50.00", "0.00", "0.00",
                                          "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                          "0.00", "0.00", "0.00", "200.00", "40.00"},
                                         21)),
                          {"0.00"}),
                   amounts({"40.00", "10.00"}, 8)));
    }
    void CheckDailyProcessingAndReports() {
        // The daily processing: each question answered "Да" and its work done.
        ASSERT_EQ(run_.daily.size(), 4u) << ::testing::PrintToString(run_.daily);
        EXPECT_EQ(run_.daily[0], "Създаване копие на счетоводните масиви?");
        EXPECT_EQ(run_.daily[1], "Обработката завърши успешно!");
        EXPECT_EQ(run_.daily[2], "Обобщаване на работата през деня?");
        EXPECT_TRUE(run_.daily[3].starts_with("Дневната обработка e завършила УСПЕШНО"))
            << run_.daily[3];
        // The turnovers of the stock, the supplier, the customer and the cash.
        for (const char* want : {"304", "401", "411", "501"})
            EXPECT_NE(run_.turnovers.find(want), std::string::npos) << want << "\n"
                                                                    << run_.turnovers;
        // Each account of the day on the turnover sheet: the balances at the start of the month and
        // of the day (the day's work summed up by the daily processing), the turnovers of the day
        // since (the VAT month's closing) and of the month, the balance at the end. The supplier's
        // and the customer's accounts are closed; the VAT accounts closed into the VAT to pay.
        std::string sheet = "|" + run_.turnovers + "|";
        std::replace(sheet.begin(), sheet.end(), '\n', '|');
        for (const char* row :
             {"|304|0.00|0.00|220.00|0.00|0.00|0.00|250.00|30.00|220.00|0.00|",
              "|401|0.00|0.00|0.00|0.00|0.00|0.00|240.00|240.00|0.00|0.00|",
              "|411|0.00|0.00|0.00|0.00|0.00|0.00|300.00|300.00|0.00|0.00|",
              "|4531|0.00|0.00|40.00|0.00|0.00|40.00|40.00|40.00|0.00|0.00|",
              "|4532|0.00|0.00|0.00|50.00|50.00|0.00|50.00|50.00|0.00|0.00|",
              "|4539|0.00|0.00|0.00|0.00|0.00|10.00|0.00|10.00|0.00|10.00|",
              "|501|0.00|0.00|270.00|0.00|0.00|0.00|300.00|30.00|270.00|0.00|",
              "|503|0.00|0.00|0.00|240.00|0.00|0.00|0.00|240.00|0.00|240.00|",
              "|602|0.00|0.00|30.00|0.00|0.00|0.00|30.00|0.00|30.00|0.00|",
              "|702|0.00|0.00|0.00|120.00|0.00|0.00|30.00|150.00|0.00|120.00|",
              "|703|0.00|0.00|0.00|100.00|0.00|0.00|0.00|100.00|0.00|100.00|",
              "|ОБЩО|0.00|0.00|560.00|560.00|50.00|50.00|1 240.00|1 240.00|520.00|520.00|"})
            EXPECT_NE(sheet.find(row), std::string::npos) << row << "\n" << run_.turnovers;
        EXPECT_NE(run_.salesLedger.find("Купувач АД"), std::string::npos) << run_.salesLedger;
        EXPECT_NE(run_.purchasesLedger.find("Доставчик ООД"), std::string::npos)
            << run_.purchasesLedger;
        for (const char* want : {"204060801", "BG204060801", "ул. Морска 7", "Купувач АД",
                                 "Кафе на зърна", "Демо услуга"})
            EXPECT_NE(run_.preview.find(want), std::string::npos) << want << "\n" << run_.preview;
    }
};

TEST_F(GuiFirstDay, TheFirstDayThroughTheWindows) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    // The test day lies in the middle of its month: the day before the sale and each report of
    // the month lie in one month.
    StartDay();

    script.Add(
        "login", [] { return Logo() != nullptr; },
        [this] { TypeLogin(*Logo(), kPassword, "local"); });
    AddFirmData(script);
    AddCards(script);
    AddPurchaseAndReceipt(script);
    AddStockByWarehouse(script);
    AddPurchaseAnalysis(script);
    AddSale(script);
    AddSalesAnalysis(script);
    AddCashReceipt(script);
    AddBankStatement(script);
    AddManualPosting(script);
    AddLedgersAndVatReturn(script);
    AddVatFiles(script);
    AddDailyProcessingAndVatMonth(script);
    AddTurnoverSheet(script);
    script.Add("99-main", MainIdle, [this] {
        Shot(*MainWindow(), "99-main");
        ui::App().Terminate();
    });

    RunWholeScript(script, 6000);
    CheckCardsStockAndInvoice();
    CheckVatFiles();
    CheckDailyProcessingAndReports();
    // The purchase invoice entered through its window shows in the purchases analysis: 200.00
    // and 40.00 VAT.
    EXPECT_EQ(run_.analysisRows, 1);
    EXPECT_EQ(run_.analysisNumber, "0000000101");
    EXPECT_EQ(run_.analysisTotal, "240");
    // The sales invoice entered through its window shows in the sales analysis under the number
    // its header keeps (the register's without the leading zeros): 250.00 and 50.00 VAT.
    EXPECT_EQ(run_.salesAnalysisRows, 1);
    EXPECT_EQ(run_.salesAnalysisNumber,
              run_.invoiceNo.substr(
                  std::min(run_.invoiceNo.find_first_not_of('0'), run_.invoiceNo.size())));
    EXPECT_EQ(run_.salesAnalysisTotal, "300");
    // Its level prints: the print-fields dialog, then the preview under the window's title.
    EXPECT_EQ(run_.printFieldsCaption, "Да се отпечатат полетата");
    EXPECT_EQ(run_.salesPrintTitle, "Анализ на Продажбите");
}

// A step that lets events through while the next tick falls due (as a click or a flush of the
// screen does) is not readied again from within: the tick waits for the step, which acts once, and
// the next step is readied before it acts.
TEST_F(GuiFirstDay, AStepLettingEventsThroughIsNotReadiedAgainFromWithin) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    int within = 0, deepest = 0, acted = 0, readied = 0;
    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "busy"); });
    script.Add(
        "busy",
        [&] {
            if (!MainIdle())
                return false;
            deepest = std::max(deepest, ++within);
            std::this_thread::sleep_for(std::chrono::milliseconds(120)); // the next tick is due
            ui::App().ProcessMessages();
            --within;
            return true;
        },
        [&] { ++acted; });
    script.Add(
        "end",
        [&] {
            ++readied;
            return MainIdle();
        },
        [] { ui::App().Terminate(); });
    RunWholeScript(script);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(acted, 1);
    EXPECT_GE(readied, 1);
}

} // namespace gui_first_day_test
} // namespace app
