// The first day on a fresh installation, on both roads, through the windows only, each opened
// from its menu row: the firm's data; the cards of a МОЛ, a warehouse, an article, a supplier and
// a customer; goods bought on a purchase invoice and a warehouse receipt; the stock by warehouse
// and article; a sales invoice with a goods and a service line printed to PDF; its payment by a
// cash receipt (the open item gone); the supplier paid by a bank statement; a manual posting
// under a business operation; the turnover sheet, the sales and purchases ledgers, the VAT
// return and the VAT files read back from the disk; the daily processing and the VAT month
// closed. The firm is what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "admin/TExportForm.h"
#include "admin/TFormFirma.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/SessionSettings.h"
#include "app/ShellServices.h"
#include "app/TFormnom.h"
#include "app/tests/CashReceiptEntry.h"
#include "app/tests/DayEndSteps.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/ManualPostingEntry.h"
#include "app/tests/OrderEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "app/tests/VatFileRecords.h"
#include "bank/TfmIzvechenie.h"
#include "bank/TfmIzvlRed.h"
#include "cash/CashOrderRowDialogs.h"
#include "cash/CashOrderWindow.h"
#include "cash/TFBank22Lv.h"
#include "cash/TFormSprrazchet.h"
#include "catalogs/TFmKart.h"
#include "common/CatalogLookup.h"
#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "common/ReportSteps.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "common/TFormNumber.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmUslug.h"
#include "documents/TStornoForm.h"
#include "ledger/posting/Turnovers.h"
#include "ledger/reports/postings/Tform888.h"
#include "ledger/reports/registers/TForm804a.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TDlgForm.h"
#include "printing/PrintingFeatures.h"
#include "purchases/TDostForm.h"
#include "purchases/TStokForm.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormAccount.h"
#include "reporting/TFormPerDDS.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/sales/SalesProfitReports.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/FirmModes.h"
#include "testing/FolderWindowAnswers.h"
#include "testing/PickLists.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/ShownMessages.h"
#include "testing/day/TestDay.h"
#include "vat/TNewSprDDS_Frm.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"

namespace app {
namespace first_day_test {

using Line = InvoiceLine;
using Invoice = InvoiceEntry;

// What the steps of the first day hand on to the later ones: the cards' codes, the paid invoice,
// and what the windows offered or were told.
struct FirstDayState {
    std::string mol, warehouse, article, supplier, customer, invoice, folder;
    std::vector<std::string> payable, operations, seen;
    core::DateParts now{};
};

class FirstDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        LoadSessionSettings();
        RegisterBuiltFeatures();
        services_ = documents::Services(); // as the program's start leaves them
        sales::RegisterSalesFeatures();
        printing::RegisterPrintingFeatures();
        documents::InstallMaterialAccountLookup();
        savedSteps_ = common::GetReportStepHooks();
        InstallShellServices(); // as the program's start does
        common::ReportStepHooks steps = savedSteps_;
        steps.AskOriginalAndCopyStep = [](int& mode, bool) {
            mode = 1;
            return common::srOk;
        };
        steps.ConfirmReportCreationStep = [](bool) { return common::srOk; };
        common::SetReportStepHooks(steps);
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            const std::string pdf = dir_.File("invoice" + std::to_string(++previews_) + ".pdf");
            report::SavePdf(*source.Prepared(), pdf);
            printed_ += reporttest::PdfText(pdf);
            for (int p = 0; p < source.Prepared()->PageCount(); ++p)
                pages_ += source.Prepared()->PageText(p) + "\n";
        });
        today_ = core::DateToStr(testkit::Today());
        yesterday_ = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    }
    void TearDown() override {
        if (HasFailure())
            std::cerr << "shown:\n" << Shown();
        report::SetPreviewWindowFactory(nullptr);
        common::SetReportStepHooks(savedSteps_);
        common::SetPostingAccountDialog(nullptr);
        common::SetCatalogLookup(nullptr);
        documents::Services() = services_;
        FirmModes::TearDown();
    }

    // The window a menu row opened: the last visible one of its class.
    template <class T> static T* Opened() {
        T* found = nullptr;
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* t = dynamic_cast<T*>(f); t != nullptr && f->Visible())
                found = t;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* t = dynamic_cast<T*>(ui::App().Components(i)); t != nullptr && t->Visible())
                found = t;
        return found;
    }

    // The open items of the customer on 411 as the cash receipt's F9 lists them (the order
    // left unsaved).
    std::vector<std::string> OpenItems(const std::string& customer) {
        std::vector<std::string> offered;
        OpenFeature(1, 707, 7073, "Приходен касов ордер");
        auto* order = Opened<cash::CashOrderWindow>();
        if (order == nullptr) {
            ADD_FAILURE() << "no cash receipt window\n" << Shown();
            return offered;
        }
        driver_.SetText(order->SchDataE, today_);
        driver_.SetText(order->DateDoc, today_);
        driver_.SetText(order->EOSum, "1.00");
        driver_.SetText(order->NaprE, "1");
        driver_.Focus(order->EOSum);
        driver_.OnModal("PKO1InputF", [&](ui::Form& f) {
            auto& d = dynamic_cast<cash::TPKO1InputF&>(f);
            driver_.OnModal("FBank22Lv", [&](ui::Form& g) {
                auto& a = dynamic_cast<cash::TFBank22Lv&>(g);
                driver_.SetText(a.ED(1), customer);
                driver_.Focus(a.ED(2));
                testkit::AnswerPickList(driver_, "Id", offered);
                a.PickOpenItemForLevel(2);
                driver_.Click(a.BtnCancel);
            });
            driver_.Click(d.BitBtn3);
            driver_.Click(d.BitBtn2);
        });
        driver_.Click(order->BtnAdd);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // the typed order is dropped
        order->Close();
        driver_.ProcessMessages();
        return offered;
    }

    // The next n steps of a report answered as a clerk answers them for this month: the year,
    // the month or the VAT period, the offered choices, the confirmation; the preview's pages
    // into pages_. The names of the steps shown go into steps_.
    void ReportSteps(int n) {
        pages_.clear();
        steps_.clear();
        cells_.clear();
        const core::DateParts now = core::DecodeDate(testkit::Today());
        for (int i = 0; i < n; ++i)
            driver_.OnModal("*", [this, now](ui::Form& f) {
                steps_.push_back(f.Name());
                if (auto* y = dynamic_cast<common::TFormGod*>(&f)) {
                    driver_.SetText(y->GodCB, std::to_string(now.year));
                    driver_.Click(y->OkBtn);
                } else if (auto* m = dynamic_cast<common::TFormMes*>(&f)) {
                    driver_.SetText(m->MesCB, std::to_string(now.month));
                    driver_.Click(m->OkBtn);
                } else if (auto* p = dynamic_cast<reporting::TFormPerDDS*>(&f)) {
                    driver_.SetText(p->PeriodDDS, std::to_string(now.month));
                    driver_.Focus(p->BitBtn1);
                    driver_.Click(p->BitBtn1);
                } else if (auto* r = dynamic_cast<vat::TNewSprDDS_Frm*>(&f)) {
                    for (const char* cell : {"K_01", "K_11", "K_20", "K_21", "K_30", "K_31", "K_40",
                                             "K_41", "K_50", "K_60"})
                        cells_ += std::string(cell) + "=" + r->CellEdit(cell).Text() + " ";
                    driver_.Click(r->BitBtn1);
                } else if (auto* v = dynamic_cast<reporting::TPreview_form*>(&f)) {
                    if (auto pages = v->QR ? v->QR->Prepared() : nullptr)
                        for (int i = 0; i < pages->PageCount(); ++i)
                            pages_ += pages->PageText(i) + "\n";
                    driver_.PressKey(f, ui::VK_ESCAPE);
                } else if (f.Name() == "ArhNoForm") {
                    driver_.PressButton("SpeedButton1")(f);
                } else if (auto* q = dynamic_cast<ui::TDlgForm*>(&f)) {
                    steps_.back() += ": " + q->TextL.Caption();
                    driver_.Click(q->NoBtn); // no print
                } else if (f.Name() == "FormData") {
                    driver_.SetText(*f.FindControl("kasData"), today_);
                    driver_.PressButton("BitBtn1")(f);
                } else if (f.FindControl("BitBtn1") != nullptr) {
                    driver_.PressButton("BitBtn1")(f);
                } else {
                    driver_.PressButton(f.FindControl("OkBtn") ? "OkBtn" : "OK")(f);
                }
            });
    }

    // The next year and month steps of a report: this month.
    void YearAndMonth() {
        const core::DateParts now = core::DecodeDate(testkit::Today());
        driver_.OnModal("FormGod", [this, now](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), std::to_string(now.year));
            driver_.PressButton("OkBtn")(f);
        });
        driver_.OnModal("FormMes", [this, now](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), std::to_string(now.month));
            driver_.PressButton("OkBtn")(f);
        });
    }

    // The next report preview: the text of its pages into pages_, then closed.
    void CatchPreview() {
        pages_.clear();
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            if (auto pages = p.QR ? p.QR->Prepared() : nullptr)
                for (int i = 0; i < pages->PageCount(); ++i)
                    pages_ += pages->PageText(i) + "\n";
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }

    // The next "Въведете начин на осчетоводяване": the account's levels typed, then "OK".
    void AnswerAccount(const std::vector<std::string>& levels) {
        AnswerAccountLevels(driver_, levels);
    }

    // A purchase invoice (1/704/725) of the supplier, numbered `number`, dated the day before
    // the sales (the stock of a day is what the days before it left): `quantity` of the article
    // into warehouse 1 for `value` and `vat`, saved without printing.
    void Buy(const std::string& supplier, const std::string& number, const std::string& article,
             const std::string& quantity, const std::string& value, const std::string& vat) {
        EnterPurchase(driver_, yesterday_, supplier, number, article, quantity, value, vat);
    }

    // The invoice entered in the 789 window and its line dialogs and saved; print answers the
    // after-save question.
    void Sell(const Invoice& inv, bool print) { EnterInvoice(driver_, today_, inv, print); }

    // A card file opened from its menu row: a new record, filled by `fill`, saved and closed.
    // The code the card gave it.
    std::string NewCardRecord(int feature, const std::function<void(catalogs::TFmKart&)>& fill) {
        std::string code;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            fill(card);
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0) << Shown();
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, feature, "");
        return code;
    }
    template <class T> static T& Field(ui::Form& f, const char* name) {
        T* c = f.FindControlAs<T>(name);
        if (c == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return *c;
    }

    // The debit and credit turnover of this month on an account path ("411/2").
    std::pair<double, double> Turnover(const std::string& path) {
        const core::DateParts today = core::DecodeDate(testkit::Today());
        auto firm = Server().OpenFirm();
        const ledger::TurnoverBlock b = ledger::AnalyticTurnovers(
            *firm, ledger::SplitAccountPath(path), false, today.year, false, false);
        return {b.Debit(today.month), b.Credit(today.month)};
    }

    std::string Shown() const { return testkit::ShownFormsAndMessages(driver_); }
    std::int64_t Stored() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt();
    }
    // The goods' stock and sales accounts listed in the accounts with analytics by contract
    // (6/75/734) with their article's level, then a delivery and a sale entered through their
    // windows.
    void ListContractAccountsAndTrade() {
        driver_.OnModal("Formnom", [](ui::Form& f) {
            auto& rows = static_cast<TFormnom&>(f).tbNom;
            for (const char* account : {"304", "702"}) {
                rows.Append();
                rows.FieldByName("Smetka").SetAsString(account);
                rows.FieldByName("Dogovor").SetValue(data::Value(0));
                rows.FieldByName("Zveno").SetValue(data::Value(0));
                rows.FieldByName("Mat").SetValue(data::Value(2));
                rows.Post();
            }
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(6, 75, 734, "Сметки с аналитичност по договори");
        ASSERT_EQ(Value("SELECT count(*) FROM DBKont.forDogovori").AsLargeInt(), 2) << Shown();
        Buy("1", "0000000100", "1", "10", "100", "20");
        Sell({"1", "1", {{true, "1", "2", "100"}}}, false);
        ASSERT_EQ(Stored(), 1) << Shown();
    }

    // The steps of the reports by department and contract: from yesterday to today, every
    // department, contract and article.
    void AnswerDeptContractSteps() {
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), yesterday_);
            driver_.SetText(*f.FindControl("Fin"), today_);
            driver_.PressButton("BitBtn1")(f);
        });
        driver_.OnModal("TUniABoxForm", driver_.PressButton("OkBtn"));   // every department
        driver_.OnModal("TUniABoxForm", driver_.PressButton("ExitBtn")); // every contract
        driver_.OnModal("TUniABoxForm", driver_.PressButton("OkBtn"));   // every article
        pages_.clear(); // the preview's pages, as the print window shows them
    }

    // A page text with its lines joined by "|".
    static std::string Lines(std::string text) {
        for (char& c : text)
            if (c == '\n')
                c = '|';
        return text;
    }
    static bool Has(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }

    // The firm's own data (4/802/803).
    void EnterFirmData() {
        driver_.OnModal("FormFirma", [this](ui::Form& f) {
            auto& w = static_cast<admin::TFormFirma&>(f);
            driver_.SetText(w.F_Text, "Първи ден ЕООД");
            driver_.SetText(w.F_BULSTAT, "204060801");
            driver_.SetText(w.F_DN, "BG204060801");
            driver_.SetText(w.City, "Варна");
            driver_.SetText(w.FAddr_text, "ул. Морска 7");
            driver_.SetText(w.F_Banka, "Морска банка АД");
            driver_.SetText(w.F_BKodSm, "BG80BNBG96611020345678");
            driver_.Click(w.OkBtn);
        });
        driver_.OnModal("*", [this](ui::Form& f) {
            driver_.PressButton(f.FindControl("OK") != nullptr ? "OK" : "OKBtn")(f);
        });
        OpenFeature(4, 802, 803, "Информация за фирмата");
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    }

    // The cards: a МОЛ, a warehouse in his charge, an article, a supplier and a customer.
    void EnterCards(FirstDayState& d) {
        const std::string& mol = d.mol;
        const std::string& warehouse = d.warehouse;
        const std::string& article = d.article;
        const std::string& supplier = d.supplier;
        const std::string& customer = d.customer;
        d.mol = NewCardRecord(788, [this](catalogs::TFmKart& c) {
            driver_.SetText(Field<ui::Edit>(c, "edName"), "Петър Складов");
        });
        ASSERT_FALSE(mol.empty()) << Shown();
        d.warehouse = NewCardRecord(756, [this, mol](catalogs::TFmKart& c) {
            driver_.SetText(Field<ui::Edit>(c, "DBEdit2"), "Склад Варна");
            driver_.SetText(Field<ui::Edit>(c, "IdMol"), mol);
        });
        ASSERT_FALSE(warehouse.empty()) << Shown();
        d.article = NewCardRecord(755, [this](catalogs::TFmKart& c) {
            driver_.SetText(Field<ui::Edit>(c, "edName"), "Кафе на зърна");
            driver_.SetText(Field<ui::Edit>(c, "edFirstMr"), "2");
            driver_.SetText(Field<ui::Edit>(c, "edPrDDS"), "20");
            driver_.SetText(Field<ui::Edit>(c, "edSmetka304"), "304");
            driver_.SetText(Field<ui::Edit>(c, "edSmetka304_pr"), "702");
        });
        ASSERT_FALSE(article.empty()) << Shown();
        d.supplier = NewCardRecord(777, [this](catalogs::TFmKart& c) {
            driver_.SetText(Field<ui::Edit>(c, "edName"), "Доставчик кафе ООД");
            driver_.SetText(Field<ui::Edit>(c, "edBulStat"), "175074752");
            driver_.SetText(Field<ui::Edit>(c, "edDanN"), "BG175074752");
            driver_.SetText(Field<ui::Edit>(c, "edSity"), "Пловдив");
            driver_.SetText(Field<ui::Edit>(c, "edAddr"), "ул. Тракия 12");
            driver_.SetText(Field<ui::Edit>(c, "edMolfakt"), "Георги Георгиев");
        });
        ASSERT_FALSE(supplier.empty()) << Shown();
        d.customer = NewCardRecord(777, [this](catalogs::TFmKart& c) {
            driver_.SetText(Field<ui::Edit>(c, "edName"), "Купувач АД");
            driver_.SetText(Field<ui::Edit>(c, "edBulStat"), "131313139");
            driver_.SetText(Field<ui::Edit>(c, "edDanN"), "BG131313139");
            driver_.SetText(Field<ui::Edit>(c, "edSity"), "Русе");
            driver_.SetText(Field<ui::Edit>(c, "edAddr"), "ул. Дунав 3");
            driver_.SetText(Field<ui::Edit>(c, "edMolfakt"), "Иван Петров");
            driver_.SetText(Field<ui::Edit>(c, "edPolfakt"), "Иван Петров");
            driver_.SetText(Field<ui::Edit>(c, "edPolfaktPass"), "645123987");
        });
        ASSERT_FALSE(customer.empty()) << Shown();
        ASSERT_NE(supplier, customer);
    }

    // The warehouse receipt 303: 5 more of the article from the supplier on his document 102.
    void ReceiveGoods(FirstDayState& d) {
        const std::string& mol = d.mol;
        const std::string& article = d.article;
        const std::string& supplier = d.supplier;
        OpenFeature(1, 705, 303, "Складова разписка за получаване");
        auto* receipt = Opened<warehouse::TZaprihForm>();
        ASSERT_NE(receipt, nullptr) << Shown();
        driver_.SetText(receipt->MaskEdit2, yesterday_);
        driver_.SetText(receipt->MaskEdit1, yesterday_);
        driver_.SetText(receipt->Edit8, "1");
        driver_.SetText(receipt->Edit10, mol);
        AnswerAccount({supplier, "0000000102"}); // the credit of the receipt code's 401
        driver_.SetText(receipt->Edit5, "1");
        driver_.Focus(receipt->BitBtn3);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        EXPECT_EQ(receipt->Edit1.Text(), supplier);
        driver_.Select(receipt->matOrStok, 1); // goods
        driver_.OnModal("ZaprihFormRed", [&](ui::Form& form) {
            auto& d = dynamic_cast<warehouse::TZaprihFormRed&>(form);
            AnswerAccount({"1", article}); // the stock account's levels
            driver_.SetText(d.EdMat, article);
            driver_.SetText(d.Edit2, "5");
            driver_.SetText(d.Edit3, "50");
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(receipt->BitBtn3);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(receipt->BitBtn1);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        driver_.ProcessMessages();
        while (auto* left = Opened<warehouse::TZaprihForm>()) {
            left->Close();
            driver_.ProcessMessages();
        }
    }

    // The stock by warehouse and article (3/312/717): 25 of the article in warehouse 1 at 10.00.
    void CheckStockList(FirstDayState& d) {
        const std::string& article = d.article;
        YearAndMonth();
        driver_.OnModal("FMatOrStoka", [this](ui::Form& f) {
            driver_.Select(dynamic_cast<reporting::RadioChoiceForm&>(f).Group, 1); // goods
            driver_.PressButton("BitBtn1")(f);
        });
        for (const char* step : {"FGrupa1", "SkladForm", "WidDnevnikForm", "FormSprCr"})
            driver_.OnModal(step, driver_.PressButton("BitBtn1"));
        CatchPreview();
        OpenFeature(3, 312, 717, "Наличности");
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        for (const std::string& want : {std::string("№1-Основен склад"),
                                        article + "\nКафе на зърна\nкг\n10.0000\n25.000\n250.00",
                                        std::string("Общо за склад 1\n25.000\n250.00")})
            EXPECT_TRUE(Has(pages_, want)) << want << "\n" << pages_;
    }

    // The sales invoice 789 on account: 3 of the article at 50.00 and the service for 80.00,
    // printed with the firm's data.
    void SellAndPrint(FirstDayState& d) {
        const std::string& article = d.article;
        const std::string& customer = d.customer;
        printed_.clear();
        OpenFeature(1, 703, 789, "Издаване на фактура с отстъпки");
        auto* sale = Opened<sales::TNewOtsFAFakt>();
        ASSERT_NE(sale, nullptr) << Shown();
        EnterInvoiceIn(driver_, sale, today_,
                       {customer, "2", {{true, article, "3", "50"}, {false, "1", "", "80"}}}, true);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        ASSERT_GE(previews_, 1) << Shown();
        for (const char* want :
             {"ИЗПЪЛНИТЕЛ", "Първи ден ЕООД", "204060801", "BG204060801", "ул. Морска 7",
              "Морска банка АД", "BG80BNBG96611020345678", "Купувач АД", "Кафе на зърна",
              "Демо услуга", "230.00", "46.00", "276.00"})
            EXPECT_TRUE(Has(printed_, want)) << want << "\n" << printed_;
        driver_.ProcessMessages();
        while (auto* left = Opened<sales::TNewOtsFAFakt>()) {
            left->Close();
            driver_.ProcessMessages();
        }
    }

    // The cash receipt 7073 pays it: the invoice chosen among the customer's open items (F9 on
    // its level), the remainder taken as the amount.
    void PayByCash(FirstDayState& d) {
        const std::string& customer = d.customer;
        const std::string& invoice = d.invoice;
        std::vector<std::string> open = OpenItems(customer);
        ASSERT_EQ(open.size(), 1u) << Shown();
        d.invoice = open[0];
        OpenFeature(1, 707, 7073, "Приходен касов ордер");
        auto* order = Opened<cash::CashOrderWindow>();
        ASSERT_NE(order, nullptr) << Shown();
        PayInvoiceInCash(driver_, *order, {today_, customer, invoice, "276.00"});
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        driver_.ProcessMessages();
        while (auto* left = Opened<cash::CashOrderWindow>()) {
            left->Close();
            driver_.ProcessMessages();
        }
        // The receivable is closed: the customer has no open item left.
        EXPECT_TRUE(OpenItems(customer).empty()) << Shown();
    }

    // The bank statement 7098 pays the supplier's invoice from the demo bank account: the
    // invoice chosen among his open items (F9), its remainder paid.
    void PaySupplierByBank(FirstDayState& d) {
        const std::string& supplier = d.supplier;
        std::vector<std::string>& payable = d.payable;
        OpenFeature(1, 709, 7098, "Банково извлечение в лева");
        auto* statement = Opened<bank::TfmIzvechenie>();
        ASSERT_NE(statement, nullptr) << Shown();
        driver_.SetText(statement->edBank, "1");
        driver_.SetText(statement->edBankSm, "1");
        driver_.SetText(statement->MaskEdit1, today_);
        driver_.SetText(statement->NDocE, "1");
        driver_.Focus(statement->Button1);
        driver_.OnModal("fmIzvlRed", [&](ui::Form& f) {
            auto& d = dynamic_cast<bank::TfmIzvlRed&>(f);
            driver_.SetText(d.Edit1, "240.00");
            driver_.Click(d.BitBtn2); // a counter-account line
            driver_.SetText(d.smE, "401");
            driver_.Focus(d.edText); // the account shows its levels
            driver_.SetText(d.EEE[0], supplier);
            driver_.Focus(d.EEE[1]);
            driver_.OnModal("FormSprrazchet", [&](ui::Form& w) {
                auto& items = dynamic_cast<cash::TFormSprrazchet&>(w);
                for (items.DSrc().First(); !items.DSrc().Eof(); items.DSrc().Next())
                    payable.push_back(items.DSrc().FieldByName("Id").AsString());
                ASSERT_TRUE(items.DSrc().Locate("Id", {data::Value("0000000101")}));
                driver_.Click(items.BitBtn1);
            });
            driver_.PressKey(d, ui::VK_F9); // the open items of the document level
            EXPECT_EQ(d.edSum.Text(), "240");
            driver_.SetText(d.edText, "Плащане на фактура 0000000101");
            driver_.Click(d.BitBtn5);
            driver_.Click(d.OKBtn);
        });
        driver_.Click(statement->Button2);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        EXPECT_EQ(payable, (std::vector<std::string>{"0000000101", "0000000102"}));
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(statement->BitBtn1);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        driver_.ProcessMessages();
        while (auto* left = Opened<bank::TfmIzvechenie>()) {
            left->Close();
            driver_.ProcessMessages();
        }
    }

    // The manual posting 888 under a business operation: 30.00 of transport paid from the cash.
    void PostTransport(FirstDayState& d) {
        std::vector<std::string>& operations = d.operations;
        ledger::Tform888* posting = OpenManualPosting(driver_, today_);
        ASSERT_NE(posting, nullptr) << Shown();
        testkit::AnswerPickList(driver_, "MSOper_Id", operations, data::Value("9"));
        driver_.DblClick(posting->edStOp);
        EXPECT_EQ(posting->Etext.Text(), "Други стопански операции");
        StartManualPosting(driver_, *posting, "Транспорт на кафето", "77", today_);
        AddManualPostingLines(driver_, *posting, {{"602", {}, "", "30"}, {"501", {}, "", "30"}});
        SaveManualPosting(driver_, *posting, Shown());
    }

    // The turnover sheet of the month (3/308/833) shows each of the day's postings.
    void CheckTurnoverSheet() {
        YearAndMonth();
        driver_.OnModal("FormSprCr", driver_.PressButton("BitBtn1"));
        CatchPreview();
        OpenFeature(3, 308, 833, "833. Оборотна ведомост");
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        // Each account: the opening balances (none), the turnovers of the day and of the month,
        // the closing balance.
        const std::vector<std::pair<const char*, const char*>> sheet = {
            {"304", "250.00|30.00|250.00|30.00|220.00|0.00"},
            {"401", "240.00|290.00|240.00|290.00|0.00|50.00"},
            {"411", "276.00|276.00|276.00|276.00|0.00|0.00"},
            {"4531", "40.00|0.00|40.00|0.00|40.00|0.00"},
            {"4532", "0.00|46.00|0.00|46.00|0.00|46.00"},
            {"501", "276.00|30.00|276.00|30.00|246.00|0.00"},
            {"503", "0.00|240.00|0.00|240.00|0.00|240.00"},
            {"602", "30.00|0.00|30.00|0.00|30.00|0.00"},
            {"702", "30.00|150.00|30.00|150.00|0.00|120.00"},
            {"703", "0.00|80.00|0.00|80.00|0.00|80.00"},
            {"ОБЩО", "1 142.00|1 142.00|1 142.00|1 142.00|536.00|536.00"}};
        for (const auto& [account, figures] : sheet)
            EXPECT_TRUE(
                Has(Lines(pages_), std::string(account) + "|0.00|0.00|0.00|0.00|" + figures))
                << account << "\n"
                << pages_;
    }

    // The sales and the purchases ledgers of the month (3/308/8971, 8972).
    void CheckLedgersAndReturn() {
        ReportSteps(6);
        OpenFeature(3, 308, 8971, "Дневник на продажбите по ЗДДС");
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        EXPECT_TRUE(Has(Lines(pages_), "1|0|1|0000000001|" + today_ +
                                           "|BG131313139|Купувач АД|Кафе на зърна|230.00|46.00|"
                                           "230.00|46.00|"))
            << pages_;
        ReportSteps(6);
        OpenFeature(3, 308, 8972, "Дневник на покупките по ЗДДС");
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        EXPECT_TRUE(Has(Lines(pages_), "1|0|1|0000000101|" + yesterday_ +
                                           "|BG175074752|Доставчик кафе ООД|"
                                           "Покупка-стока-Кафе на зърна|0.00|200.00|40.00|"))
            << pages_;

        // The VAT return of the month (3/308/896), stored from its editor.
        ReportSteps(5);
        OpenFeature(3, 308, 896, "Справка-декларация по ЗДДС");
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        EXPECT_EQ(steps_, (std::vector<std::string>{"FormGod", "FormPerDDS", "FormSprCr",
                                                    "NewSprDDS_Frm", "Preview_form"}));
        EXPECT_EQ(cells_, "K_01=230.00 K_11=230.00 K_20=46.00 K_21=46.00 K_30=0.00 K_31=200.00 "
                          "K_40=40.00 K_41=40.00 K_50=6.00 K_60=0.00 ");
        EXPECT_TRUE(
            Has(Lines(pages_), "|01|Общ размер на данъчните основи за облагане с ДДС|230.00|"))
            << pages_;
    }

    // The VAT files of the month (5/50/579) into a folder, then read back from the disk.
    void CheckVatFiles(FirstDayState& d) {
        const core::DateParts& now = d.now;
        const std::string& folder = d.folder;
        std::vector<std::string>& seen = d.seen;
        d.now = core::DecodeDate(testkit::Today());
        d.folder = dir_.File("vat");
        std::filesystem::create_directories(folder);
        for (int i = 0; i < 5; ++i)
            driver_.OnModal("*", [&, this](ui::Form& f) {
                if (auto* e = dynamic_cast<admin::TExportForm*>(&f)) {
                    driver_.SetText(e->GodCB, std::to_string(now.year));
                    driver_.SetText(e->PeriodDDS, std::to_string(now.month));
                    driver_.Focus(e->BitBtn1);
                    seen.push_back("export " + e->LDate.Caption());
                    driver_.Click(e->BitBtn1);
                } else if (f.Name() == "DriveSelForm") {
                    seen.push_back("folder");
                    testkit::ChooseFolder(driver_, folder)(f);
                } else if (auto* q = dynamic_cast<ui::TDlgForm*>(&f)) {
                    seen.push_back(q->TextL.Caption());
                    driver_.Click(q->YesBtn);
                } else if (auto* m = dynamic_cast<reporting::TWidDnevnikForm*>(&f)) {
                    seen.push_back(m->RedRG.Caption());
                    driver_.Click(m->BitBtn1);
                } else {
                    seen.push_back(f.Name());
                    driver_.PressButton(f.FindControl("OK") ? "OK" : "OKBtn")(f);
                }
            });
        OpenFeature(5, 50, 579, "579. Файлове по ЗДДС");
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        EXPECT_EQ(seen, (std::vector<std::string>{
                            "export " + core::DateToStr(core::EncodeDate(now.year, now.month, 30)),
                            "folder",
                            "Създаването на ДДС дискета ще преномерира дневниците на покупките и "
                            "продажбите. Сигурен ли сте?",
                            "Метод на преномериране ...", ""}));
        // Each file is one record in windows-1251 ended by CR LF; its fields in order.
        const std::vector<std::pair<std::string, std::vector<std::string>>> files = {
            {"Prodagbi.txt",
             {"BG204060801    ",
              "2019060                 ",
              "1010000000001          ",
              "05/06/2019BG131313139    ",
              "Купувач АД                                        ",
              "Кафе на зърна                          ",
              "230.00          ",
              "46.00         ",
              "230.00          ",
              "46.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00  "}},
            {"Pokupki.txt",
             {"BG204060801    ", "2019060                 ", "1010000000101          ",
              "04/06/2019BG175074752    ", "Доставчик кафе ООД                                ",
              "Покупка-стока-Кафе на зърна              ", "0.00         ", "200.00          ",
              "40.00           ", "0.00           ", "0.00           ", "0.00           ",
              "0.00  "}},
            {"Deklar.txt",
             {"BG204060801    ",
              "Първи ден ЕООД                                    ",
              "201906/Иван Примеров                                                  ",
              "1              ",
              "1         ",
              "230.00          ",
              "46.00         ",
              "230.00          ",
              "46.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00         ",
              "200.00          ",
              "40.00           ",
              "0.00           ",
              "0.00           ",
              "0.000.00          ",
              "40.00           ",
              "6.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00           ",
              "0.00"}},
        };
        for (const auto& [name, record] : files)
            apptests::ExpectVatFileRecord(folder + "/" + name, record);
    }

    // The daily processing: the copy of the ledger (2/890/800), then the day's work summed up
    // (2/890/831).
    void RunDailyProcessing() { ExpectDailyProcessingDone(app::RunDailyProcessing(driver_)); }

    // The VAT month closed (2/891/891).
    void CloseVatMonth() {
        EXPECT_EQ(app::CloseVatMonth(driver_, today_), kVatMonthClosed) << Shown();
        // The VAT accounts are closed into the VAT to pay.
        YearAndMonth();
        driver_.OnModal("FormSprCr", driver_.PressButton("BitBtn1"));
        CatchPreview();
        OpenFeature(3, 308, 833, "833. Оборотна ведомост");
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        for (const char* row : {"|4531|0.00|0.00|40.00|0.00|0.00|40.00|40.00|40.00|0.00|0.00|",
                                "|4532|0.00|0.00|0.00|46.00|46.00|0.00|46.00|46.00|0.00|0.00|",
                                "|4539|0.00|0.00|0.00|0.00|0.00|6.00|0.00|6.00|0.00|6.00|"})
            EXPECT_TRUE(Has(Lines(pages_), row)) << row << "\n" << pages_;
    }

    reporttest::TempDir dir_;
    std::string today_, yesterday_, printed_, pages_;
    std::vector<std::string> steps_;
    std::string cells_;
    int previews_ = 0;
    common::ReportStepHooks savedSteps_;
    documents::DocumentServices services_;
};

TEST_P(FirstDay, ACashSaleOf240LeavesTheCashWithItsDebitOnly) {
    Buy("1", "0000000100", "1", "10", "100", "20");
    Sell({"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Stored(), 1) << Shown();
    double cashDt = 0, cashKt = 0;
    const auto postings = testkit::LastStoredPostings(*Server().OpenFirm(), 789);
    for (const auto& p : postings) {
        EXPECT_NE(testkit::AccountPath(p.Debit), testkit::AccountPath(p.Credit))
            << testkit::AccountPath(p.Debit);
        if (p.Debit[0] == "501")
            cashDt += p.SumDt;
        if (p.Credit[0] == "501")
            cashKt += p.SumKt;
    }
    EXPECT_DOUBLE_EQ(cashDt, 240);
    EXPECT_DOUBLE_EQ(cashKt, 0);
    const auto lines = testkit::PostingLines(postings);
    const std::string text = ::testing::PrintToString(lines);
    EXPECT_NE(text.find("Dt 501 Kt 411/1"), std::string::npos) << text;
}

TEST_P(FirstDay, AGoodsInvoiceOfWarehouse1SavesAndPrints) {
    Buy("1", "0000000100", "1", "10", "100", "20");
    Sell({"1", "1", {{true, "1", "2", "100"}}}, true);
    ASSERT_EQ(Stored(), 1) << driver_.LastMessage();
    EXPECT_GE(previews_, 1) << driver_.LastMessage();
    if (printed_.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* want : {"Демо клиент ООД", "Демо стока", "200.00", "240.00"})
        EXPECT_NE(printed_.find(want), std::string::npos) << want << "\n" << printed_;
}

// The sales per day (3/320/327) of a goods invoice entered through its window on the seed.
TEST_P(FirstDay, TheDaysSalesAverageOverTheFirstDay) {
    Buy("1", "0000000100", "1", "10", "100", "20");
    Sell({"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Stored(), 1) << Shown();
    trade::DailySalesQuery q;
    q.From = q.To = testkit::Today();
    CatchPreview();
    ASSERT_TRUE(trade::PrintAverageDailySales(q, true, "Средни дневни продажби")) << Shown();
    for (const char* want : {"Обороти за период", "Брой дни:1", "200.00", "40.00", "240.00"})
        EXPECT_TRUE(Has(pages_, want)) << want << "\n" << pages_;
}

// The sales profit by cut levels (3/313/811) of the same invoice: its revenue and the cost of
// the goods sold on the sales account, by warehouse and article.
TEST_P(FirstDay, TheSalesProfitOfTheFirstDay) {
    Buy("1", "0000000100", "1", "10", "100", "20");
    Sell({"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Stored(), 1) << Shown();
    trade::SalesProfitQuery q;
    q.From = q.To = testkit::Today();
    q.Account = "702";
    q.Levels = {1, 2};
    std::vector<std::string> rows;
    driver_.OnModal("PreviewFR_form", [&](ui::Form& f) {
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
        data::DataSet& d = *w.DataSource1;
        for (d.First(); !d.Eof(); d.Next())
            rows.push_back(d.FieldByName("SumDt").AsString() + "|" +
                           d.FieldByName("SumKt").AsString() + "|" +
                           d.FieldByName("Pechalba").AsString());
        driver_.PressButton("BitBtn1")(f);
    });
    ASSERT_TRUE(trade::PreviewSalesProfitByItems(q)) << Shown();
    EXPECT_EQ(rows, std::vector<std::string>{"20|200|180"});
}

// The goods' sales account 702 given the warehouse, the article and the customer as its levels in
// the chart of accounts (4/802/804): a sale entered through its window posts its revenue and its
// cost to the customer's level, and the profit by customer (3/313/812) shows the customer's
// cost, sales and profit.
TEST_P(FirstDay, TheProfitByCustomerOfTheFirstDay) {
    driver_.OnModal("Form804a", [this](ui::Form& f) {
        auto& chart = dynamic_cast<ledger::TForm804a&>(f);
        ui::TreeNode* root = chart.AccountTree.Top(0);
        for (int i = 0; i < root->Count(); ++i)
            if (root->Item(i)->Text().rfind("702. ", 0) == 0)
                chart.AccountTree.SetSelected(root->Item(i));
        driver_.Click(chart.BitBtn1);
        for (const char* level : {"SKL", "MAT", "KL"}) {
            std::vector<std::string> offered;
            testkit::AnswerPickList(driver_, "MA_Id", offered, data::Value(level));
            driver_.Click(chart.btnAn);
        }
        driver_.Click(chart.btnRec);
        EXPECT_FALSE(chart.AccP.Visible()) << Shown();
        driver_.Click(chart.BitBtn2); // "Изход"
    });
    OpenFeature(4, 802, 804, "Сметкоплан");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_EQ(
        Value("SELECT MS_Levels || '/' || MS_L3 FROM DBPelva.MS WHERE Ms_id = '702'").AsString(),
        "3/KL");
    Buy("1", "0000000100", "1", "10", "100", "20");
    Sell({"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Stored(), 1) << Shown();
    const auto lines =
        testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 789));
    const std::string text = ::testing::PrintToString(lines);
    EXPECT_NE(text.find("Kt 702/1/1/1 200.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Dt 702/1/1/1 Kt 304/1/1 20.00"), std::string::npos) << text;
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), today_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        ok(f);
    });
    driver_.OnModal("TNDostForm", ok);      // every customer
    driver_.OnModal("TWidDnevnikForm", ok); // "Обобщена"
    CatchPreview();
    OpenFeature(3, 313, 812, "Печалба по клиенти");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    for (const char* want : {"Печалба по клиенти", "Демо клиент ООД", "Себестойност", "Продажби",
                             "20.00\n200.00\n180.00"})
        EXPECT_TRUE(Has(pages_, want)) << want << "\n" << pages_;
}

// An order of the seeded customer entered in its window and invoiced from the sales invoice's
// "По заявка №:": the invoice's save names it on the order's line, and the orders and invoices
// (3/313/818) pair the order with it.
TEST_P(FirstDay, AnOrderInvoicedIsPairedWithItsInvoice) {
    Buy("1", "0000000100", "1", "10", "100", "20");
    EnterOrder(driver_, today_, "1", {{true, "1", "4", "30"}});
    const std::string order = Value("SELECT NDoc FROM DBSys.F_Zaiavki").AsString();
    ASSERT_FALSE(order.empty()) << Shown();
    OpenFeature(1, 703, 789, "Издаване на фактура с отстъпки");
    auto* f = Opened<sales::TNewOtsFAFakt>();
    ASSERT_NE(f, nullptr) << Shown();
    FillInvoiceHeader(driver_, f, today_, {"1", "2", {}});
    driver_.OnModal("TFormNumber", [this, order](ui::Form& form) {
        dynamic_cast<common::TFormNumber&>(form).NomT.SetText(order);
        driver_.PressButton("OkBtn")(form);
    });
    driver_.Click(f->SpeedButton3);
    ASSERT_EQ(f->LineCount(), 2) << Shown(); // the goods line and "По Заявка №:"
    driver_.Focus(f->OkBtn);
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    driver_.Click(f->OkBtn);
    ASSERT_EQ(Stored(), 1) << Shown();
    const std::string invoice = Value("SELECT NDoc FROM DBSys.F_PROD").AsString();
    EXPECT_EQ(Value("SELECT PoFakt FROM DBSys.ZaiaveniKol").AsString(), invoice);
    driver_.ProcessMessages();
    while (auto* left = Opened<sales::TNewOtsFAFakt>()) {
        left->Close();
        driver_.ProcessMessages();
    }
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& w) {
        driver_.SetText(*w.FindControl("Start"), today_);
        driver_.SetText(*w.FindControl("Fin"), today_);
        ok(w);
    });
    driver_.OnModal("TWidDnevnikForm", ok); // "Заявки закрити с фактури"
    driver_.OnModal("TWidDnevnikForm", ok); // by number
    pages_.clear();                         // the preview's pages, as the print window shows them
    OpenFeature(3, 313, 818, "Заявки и фактури");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    for (const std::string& want : {std::string("Заявки закрити с фактура"), order + "\n" + today_,
                                    invoice + "\n" + today_ + "\n1 - Демо клиент ООД\n144.00"})
        EXPECT_TRUE(Has(pages_, want)) << want << "\n" << pages_;
}

// The deliveries and sales by department and contract (3/313/3210) of that delivery and sale.
TEST_P(FirstDay, DeliveriesAndSalesByContractOfTheFirstDay) {
    ListContractAccountsAndTrade();
    AnswerDeptContractSteps();
    OpenFeature(3, 313, 3210, "Доставки и продажби по отдели и договори");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    // The purchase's 10 for 100.00 and the sale's 2 for 200.00 of the seeded article.
    for (const char* want : {"Доставки и продажби по отдели и договори", "Демо стока",
                             "0000000100\n1-1\n10.000\n100.00", "2.000\n200.00\n100.0000"})
        EXPECT_TRUE(Has(pages_, want)) << want << "\n" << pages_;
}

// The trade result by department and contract (3/313/3215) of the same sale: its 2 sold for
// 200.00 against their book value of 20.00, a gain of 180.00.
TEST_P(FirstDay, TheTradeResultByContractOfTheFirstDay) {
    ListContractAccountsAndTrade();
    AnswerDeptContractSteps();
    OpenFeature(3, 313, 3215, "Резултат от търговската дейност по отдели и договори");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_NE(driver_.LastMessage(), "Няма  данни") << Shown();
    for (const char* want : {"(3-313).3215 Резултат от търговската дейност по отдели и договори",
                             "Демо стока", "2.000\n200.00\n100.0000\n20.00\n10.0000\n180.00"})
        EXPECT_TRUE(Has(pages_, want)) << want << "\n" << pages_;
}

// The deliveries by supplier (3/330/3370) and the issued invoices with their payment status
// (3/313/798) of a delivery and a cash sale entered through their windows on the seed.
TEST_P(FirstDay, TheDeliveriesAndThePaidSalesOfTheFirstDay) {
    Buy("1", "0000000100", "1", "10", "100", "20");
    Sell({"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Stored(), 1) << Shown();
    const std::string number = Value("SELECT NDoc FROM DBSys.F_PROD").AsString();
    const auto period = [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), yesterday_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        driver_.PressButton("BitBtn1")(f);
    };
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("FormPeriodi", period);
    driver_.OnModal("NDostForm", [this, ok](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "1");
        ok(f);
    });
    driver_.OnModal("FormNomProt", ok);
    driver_.OnModal("UniBoxForm", ok);
    driver_.OnModal("FormSprCr", ok);
    CatchPreview();
    OpenFeature(3, 330, 3370, "Доставки по доставчици");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    for (const std::string& want : {std::string("1 - Демо клиент ООД"),
                                    std::string("0000000100\nброй\n10.000\n10.0000\n100.00"),
                                    std::string("Общо за доставчика:\n100.00")})
        EXPECT_TRUE(Has(pages_, want)) << want << "\n" << pages_;

    driver_.OnModal("FormPeriodi", period);
    driver_.OnModal("FormData", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("kasData"), today_);
        driver_.PressButton("BitBtn1")(f);
    });
    driver_.OnModal("FormSprCr", ok);
    CatchPreview();
    OpenFeature(3, 313, 798, "Издадени фактури и плащания към дата");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    for (const std::string& want : {number + "\n" + today_, std::string("240.00\n0.00\n0.00"),
                                    std::string("Остатък за плащане в брой :0.00")})
        EXPECT_TRUE(Has(pages_, want)) << want << "\n" << pages_;
}

// The whole first day in the order a user works it, through the windows only.
TEST_P(FirstDay, TheFirstDayThroughTheWindows) {
    FirstDayState d;
    ASSERT_NO_FATAL_FAILURE(EnterFirmData());
    ASSERT_NO_FATAL_FAILURE(EnterCards(d));
    // The purchase invoice 725: 20 of the article into warehouse 1 for 200.00 and 40.00 VAT.
    Buy(d.supplier, "0000000101", d.article, "20", "200", "40");
    ASSERT_NO_FATAL_FAILURE(ReceiveGoods(d));
    ASSERT_NO_FATAL_FAILURE(CheckStockList(d));
    ASSERT_NO_FATAL_FAILURE(SellAndPrint(d));
    ASSERT_NO_FATAL_FAILURE(PayByCash(d));
    ASSERT_NO_FATAL_FAILURE(PaySupplierByBank(d));
    ASSERT_NO_FATAL_FAILURE(PostTransport(d));
    ASSERT_NO_FATAL_FAILURE(CheckTurnoverSheet());
    ASSERT_NO_FATAL_FAILURE(CheckLedgersAndReturn());
    ASSERT_NO_FATAL_FAILURE(CheckVatFiles(d));
    ASSERT_NO_FATAL_FAILURE(RunDailyProcessing());
    ASSERT_NO_FATAL_FAILURE(CloseVatMonth());
}

PELVA_BOTH_MODES(FirstDay);

} // namespace first_day_test
} // namespace app
