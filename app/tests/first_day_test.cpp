// The first day on a fresh installation, on both roads, through the windows as a user works:
// the firm's data entered, a customer and an article created in their cards, goods brought into
// warehouse 1 by a posted manual posting, a goods invoice and a service invoice saved and
// printed (the supplier block shows the firm's data), their turnovers, and one reversal. The
// firm is what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "admin/workstation/TFormFirma.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/SessionSettings.h"
#include "app/tests/InvoiceEntry.h"
#include "catalogs/workstation/TFmKart.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmUslug.h"
#include "documents/TStornoForm.h"
#include "ledger/Turnovers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "printing/PrintingFeatures.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"

namespace app {
namespace first_day_test {

using Line = InvoiceLine;
using Invoice = InvoiceEntry;

class FirstDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        LoadSessionSettings();
        RegisterBuiltFeatures();
        sales::RegisterSalesFeatures();
        printing::RegisterPrintingFeatures();
        documents::InstallMaterialAccountLookup();
        savedSteps_ = common::GetReportStepHooks();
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
        });
        today_ = core::DateToStr(core::Date());
    }
    void TearDown() override {
        if (HasFailure())
            std::cerr << "shown:\n" << Shown();
        report::SetPreviewWindowFactory(nullptr);
        common::SetReportStepHooks(savedSteps_);
        documents::Services() = documents::DocumentServices();
        FirmModes::TearDown();
    }

    // Units of an article into warehouse 1 through the server, the day before the sale (the
    // stock of a day is what the days before it left).
    void BringGoodsIn(const std::string& article = "1", double quantity = 10) {
        const std::string yesterday = core::DateToStr(core::DateTime(core::Date().value - 1));
        std::string why;
        ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), article, quantity, yesterday, &why)) << why;
    }

    // The invoice entered in the 789 window and its line dialogs and saved; print answers the
    // after-save question.
    void Sell(const Invoice& inv, bool print) { EnterInvoice(driver_, today_, inv, print); }

    // A card file opened from its menu row: a new record, filled by `fill`, saved and closed.
    // The code the card gave it.
    std::string NewCardRecord(int menu2, int feature,
                              const std::function<void(catalogs::TFmKart&)>& fill) {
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
        OpenFeature(4, menu2, feature, "");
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
        const core::DateParts today = core::DecodeDate(core::Date());
        auto firm = Server().OpenFirm();
        const ledger::TurnoverBlock b = ledger::AnalyticTurnovers(
            *firm, ledger::SplitAccountPath(path), false, today.year, false, false);
        return {b.Debit(today.month), b.Credit(today.month)};
    }

    std::string Shown() const {
        std::string all;
        for (const auto& m : driver_.Messages())
            all += m.Text + "\n";
        return all;
    }
    std::int64_t Stored() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt();
    }
    static bool Has(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }

    reporttest::TempDir dir_;
    std::string today_, printed_;
    int previews_ = 0;
    common::ReportStepHooks savedSteps_;
};

TEST_P(FirstDay, ACashSaleOf240LeavesTheCashWithItsDebitOnly) {
    BringGoodsIn();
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
    BringGoodsIn();
    Sell({"1", "1", {{true, "1", "2", "100"}}}, true);
    ASSERT_EQ(Stored(), 1) << driver_.LastMessage();
    EXPECT_GE(previews_, 1) << driver_.LastMessage();
    if (printed_.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* want : {"Демо клиент ООД", "Демо стока", "200.00", "240.00"})
        EXPECT_NE(printed_.find(want), std::string::npos) << want << "\n" << printed_;
}

// The whole first day in the order a user works it.
TEST_P(FirstDay, TheFirstDayFromTheFirmsDataToAReversal) {
    // The firm's own data (4/802/803).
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
    // The saved message: a message box, or the program's own message window once installed.
    driver_.OnModal("*", [this](ui::Form& f) {
        driver_.PressButton(f.FindControl("OK") != nullptr ? "OK" : "OKBtn")(f);
    });
    ASSERT_EQ(ui::MakeForm<admin::TFormFirma>()->ShowModal(), ui::mrOk) << Shown();

    // A customer (4/702/777) and an article (4/702/755) in their cards.
    const std::string customer = NewCardRecord(702, 777, [this](catalogs::TFmKart& c) {
        driver_.SetText(Field<ui::Edit>(c, "edName"), "Купувач АД");
        driver_.SetText(Field<ui::Edit>(c, "edBulStat"), "131313139");
        driver_.SetText(Field<ui::Edit>(c, "edDanN"), "BG131313139");
        driver_.SetText(Field<ui::Edit>(c, "edSity"), "Русе");
        driver_.SetText(Field<ui::Edit>(c, "edAddr"), "ул. Дунав 3");
        driver_.SetText(Field<ui::Edit>(c, "edMolfakt"), "Иван Петров");
        driver_.SetText(Field<ui::Edit>(c, "edPolfakt"), "Иван Петров");
        driver_.SetText(Field<ui::Edit>(c, "edPolfaktPass"), "645123987");
    });
    ASSERT_FALSE(customer.empty());
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Klienty WHERE Id = ?", {customer}).AsString(),
              "Купувач АД");
    EXPECT_EQ(Value("SELECT PolfaktPass FROM DBKart.Klienty WHERE Id = ?", {customer}).AsString(),
              "645123987");
    const std::string article = NewCardRecord(702, 755, [this](catalogs::TFmKart& c) {
        driver_.SetText(Field<ui::Edit>(c, "edName"), "Кафе на зърна");
        driver_.SetText(Field<ui::Edit>(c, "edFirstMr"), "2");
        driver_.SetText(Field<ui::Edit>(c, "edPrDDS"), "20");
        driver_.SetText(Field<ui::Edit>(c, "edSmetka304"), "304");
        driver_.SetText(Field<ui::Edit>(c, "edSmetka304_pr"), "702");
    });
    ASSERT_FALSE(article.empty());
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Mat WHERE Id = ?", {article}).AsString(),
              "Кафе на зърна");

    // The goods in, then the goods invoice on account, printed with the firm's data.
    BringGoodsIn(article, 20);
    Sell({customer, "2", {{true, article, "3", "50"}}}, true);
    ASSERT_EQ(Stored(), 1) << Shown();
    ASSERT_GE(previews_, 1) << Shown();
    if (printed_.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* want : {"ИЗПЪЛНИТЕЛ", "Първи ден ЕООД", "204060801", "BG204060801",
                             "ул. Морска 7", "Морска банка АД", "BG80BNBG96611020345678",
                             "Купувач АД", "Кафе на зърна", "150.00", "180.00"})
        EXPECT_TRUE(Has(printed_, want)) << want << "\n" << printed_;

    // In the turnovers: the receivable, the revenue, the VAT, the stock out at its cost.
    EXPECT_EQ(Turnover("411/" + customer), std::make_pair(180.0, 0.0));
    EXPECT_EQ(Turnover("702"), std::make_pair(15.0, 150.0)); // the cost of the goods sold
    EXPECT_EQ(Turnover("4532"), std::make_pair(0.0, 30.0));
    EXPECT_EQ(Turnover("304/1/" + article), std::make_pair(100.0, 15.0));

    // The invoice reversed: its receivable, revenue, VAT and stock come off the turnovers.
    const std::int64_t sar1 =
        Value("SELECT max(SAR1) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt();
    const std::int64_t sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsLargeInt();
    const core::DateParts now = core::DecodeDate(core::Date());
    driver_.OnModal("StornoForm", [this](ui::Form& f) {
        auto& w = static_cast<documents::TStornoForm&>(f);
        driver_.SetText(w.PrichinaMemo, "Грешен клиент");
        driver_.Click(w.StornoBtn);
    });
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn")); // the reversal's print
    ASSERT_TRUE(documents::StornoDocument(789, true, now.year, now.month, sar1, sar2, core::Date()))
        << Shown();
    const auto net = [this](const std::string& path) {
        const auto [dt, kt] = Turnover(path);
        return dt - kt;
    };
    EXPECT_DOUBLE_EQ(net("411/" + customer), 0);
    EXPECT_DOUBLE_EQ(net("702"), 0);
    EXPECT_DOUBLE_EQ(net("4532"), 0);
    EXPECT_DOUBLE_EQ(net("304/1/" + article), 100);

    // The service invoice to the same customer, printed and in the turnovers.
    printed_.clear();
    Sell({customer, "2", {{false, "1", "1", "80"}}}, true);
    ASSERT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt(), 3)
        << Shown();
    for (const char* want : {"BG204060801", "ул. Морска 7", "Демо услуга", "96.00"})
        EXPECT_TRUE(Has(printed_, want)) << want << "\n" << printed_;
    EXPECT_DOUBLE_EQ(net("411/" + customer), 96);
    EXPECT_EQ(Turnover("703"), std::make_pair(0.0, 80.0));
}

PELVA_BOTH_MODES(FirstDay);

} // namespace first_day_test
} // namespace app
