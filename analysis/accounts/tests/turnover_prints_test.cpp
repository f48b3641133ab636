// "Печат" of the levels of the account turnover window that reshape their layout: the columns
// picked in the print-fields dialog (their shares of the room left of the amount columns), the
// general ledger with each account's balances from the level it was entered from, and the
// analytic report with a code and a name column per analytic level; on both roads over
// documents saved through the real save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivSpr_frm.h"
#include "analysis/accounts/TurnoverPrint.h"
#include "analysis/accounts/shared/TFormAnNivo.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/accounts/tests/TurnoverFirm.h"
#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace turnover_prints_test {

using testkit::PostingSide;

// A layout pixel's place on the page, from the page's edge.
double PixelMm(double px, double marginMm) {
    return marginMm * 96 / 25.4 + px;
}

class TurnoverPrints : public turnovertest::TurnoverFirm {
protected:
    void SetUp() override {
        turnovertest::TurnoverFirm::SetUp();
        reporting::InstallPreviewWindow();
    }
    // February: 411 debited 30; March: 411 debited 120 and credited 50.
    ui::Owned<TInteraktivSpr_frm> OpenMarch() {
        Post("411", "702", "30", "10.02.2024");
        Post("411", "702", "120", "01.03.2024");
        Post("501", "411", "50", "15.03.2024");
        return OpenMonth(2024, 3);
    }
    void PostWithCodes(const std::string& account, const std::vector<std::string>& codes,
                       const std::string& amount, const std::string& date) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        std::vector<std::string> an = codes;
        an.resize(5);
        const std::vector<std::string> none{"", "", "", "", ""};
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kManualPostingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument(
                {{PostingSide{account, amount, an}, PostingSide{"702", amount, none}}}, date)),
            sar1, sar2, &why))
            << why;
    }
    // "Ан. справка" of the account by the analytic levels given.
    void AnalyticReport(TInteraktivSpr_frm& f, const std::string& account,
                        const std::vector<int>& levels) {
        f.Obrgrd.UserSelectRow(RowOf(f, "Smetka", account));
        driver_.OnModal("FormAnNivo", [levels](ui::Form& form) {
            auto& chooser = static_cast<TFormAnNivo&>(form);
            ui::CheckBox* boxes[] = {&chooser.CB1, &chooser.CB2, &chooser.CB3, &chooser.CB4,
                                     &chooser.CB5};
            for (int k : levels)
                boxes[k - 1]->SetChecked(true);
            chooser.BitBtn1.Click();
        });
        driver_.Click(f.BtAn);
    }
    static int RowOf(TInteraktivSpr_frm& f, const std::string& field, const std::string& value) {
        for (int r = 0; r < f.Obrgrd.RowCount(); ++r)
            if (f.Obrgrd.FieldTextAt(r, field) == value)
                return r + 1;
        return 0;
    }
    // The print-fields dialog answered: the boxes captioned in `keep` ticked, the others not,
    // the page and the report kind chosen; records what it offered.
    void AnswerFields(const std::vector<std::string>& keep, int page, int kind,
                      std::vector<std::string>* offered = nullptr) {
        driver_.OnModal("InteraktivProd_ModalFrm", [=, this](ui::Form& form) {
            auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
            for (int i = 0; i < d.ComponentCount(); ++i)
                if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i))) {
                    if (offered)
                        offered->push_back(box->Caption());
                    box->SetChecked(std::find(keep.begin(), keep.end(), box->Caption()) !=
                                    keep.end());
                }
            d.RadioGroup1.SetItemIndex(page);
            if (d.RadioGroup2.Visible())
                d.RadioGroup2.SetItemIndex(kind);
            driver_.Click(d.Button1);
        });
    }
    // The orientation question answered (1 portrait, 2 landscape, 0 left by Esc).
    void AnswerPage(int choice) {
        driver_.OnModal("TWidDnevnikForm", [this, choice](ui::Form& f) {
            if (choice == 0) {
                driver_.PressKey(f, ui::VK_ESCAPE);
                return;
            }
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), choice - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The pages of the preview the click opens (null when none opened); the first saved as a
    // picture when named.
    std::shared_ptr<const report::PreparedPages> PagesOf(ui::Control& button,
                                                         const std::string& png = {}) {
        std::shared_ptr<const report::PreparedPages> pages;
        driver_.OnModal("Preview_form", [&](ui::Form& form) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(form);
            if (report::PageSource* source = p.QR)
                pages = source->Prepared() ? source->Prepared() : source->Prepare();
            driver_.PressKey(form, ui::VK_ESCAPE);
        });
        driver_.Click(button);
        if (!pages)
            ADD_FAILURE() << "no preview: " << driver_.LastMessage();
        else if (!png.empty() && pages->PageCount() > 0)
            report::SavePagePng(*pages, 0,
                                reporttest::OutputDir() + "/" + png +
                                    (Local() ? "_local" : "_server") + ".png");
        return pages;
    }
    static std::string Text(const report::PreparedPages& pages) {
        std::string text;
        for (int i = 0; i < pages.PageCount(); ++i)
            text += pages.PageText(i) + "\n";
        return text;
    }
    static std::vector<std::string> Items(const report::PreparedPages& pages,
                                          const std::string& name) {
        std::vector<std::string> out;
        for (const auto& it : pages.FindItems(0, name))
            out.push_back(it->Text);
        return out;
    }
    static std::string Amount(double v) {
        return core::FormatFloat(common::CurrentSession().AmountMask, v);
    }
};

TEST(TurnoverPrintGeometry, ChosenColumnsShareTheRoomLeftOfTheAmounts) {
    const struct {
        std::vector<int> widths;
        int budget;
        std::vector<PrintSpan> want;
    } cases[] = {
        {{70, 130, 70}, 578, {{0, 149}, {149, 277}, {426, 152}}},
        {{80}, 440, {{0, 440}}},
        {{}, 440, {}},
        // Nothing to share: the columns before the last take nothing, never less.
        {{0, 0, 0}, 440, {{0, 0}, {0, 0}, {0, 440}}},
        {{-5, 1000000}, 770, {{0, 0}, {0, 770}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareColumns(c.widths, c.budget), c.want) << c.budget;
}

TEST(TurnoverPrintGeometry, AnalyticPairsEndAtTheBalances) {
    // Two levels left of 711: 4 and 6 tenths of half the room, the second pair to the edge.
    EXPECT_EQ(AnalyticPairs(711, 2), (std::vector<AnalyticPair>{{0, 142, 213}, {356, 144, 211}}));
    EXPECT_EQ(
        AnalyticPairs(536, 4),
        (std::vector<AnalyticPair>{{0, 54, 80}, {134, 52, 78}, {264, 52, 78}, {394, 56, 86}}));
    EXPECT_TRUE(AnalyticPairs(536, 0).empty());
    for (int n = 1; n <= 5; ++n)
        for (int edge : {382, 536, 711}) {
            const auto pairs = AnalyticPairs(edge, n);
            ASSERT_EQ(pairs.size(), static_cast<std::size_t>(n));
            EXPECT_EQ(pairs.back().Left + pairs.back().Code + pairs.back().Name, edge) << n;
        }
}

TEST(TurnoverPrintGeometry, OfferedFieldsLeaveOutTheFixedColumnsByTheirExactCaptions) {
    data::MemTable t;
    for (const char* f :
         {"Smetka", "Ms_Text", "DataSch", "SumDt", "SumKt", "DtNach", "KtEnd", "Odd", "Case"})
        t.AddFieldDef(f, data::FieldType::String, 20);
    t.FieldDefs()[7].DisplayLabel = "Оборот Dt "; // a trailing blank is another caption
    t.FieldDefs()[8].DisplayLabel = "оборот kt";
    t.FieldDefs()[0].DisplayLabel = "Сметка";
    t.FieldDefs()[1].DisplayLabel = "Име сметка";
    t.FieldDefs()[3].DisplayLabel = "Оборот Dt";
    t.FieldDefs()[4].DisplayLabel = "Оборот Kt";
    t.FieldDefs()[5].DisplayLabel = "Нач. салдо Dt";
    t.FieldDefs()[6].DisplayLabel = "Кр. салдо Kt";
    t.CreateDataSet();
    const auto captions = [&](int level) {
        std::vector<std::string> out;
        for (const auto& [caption, index] : OfferedPrintFields(t, level))
            out.push_back(caption + "#" + std::to_string(index));
        return out;
    };
    EXPECT_EQ(captions(2), (std::vector<std::string>{"DataSch#2", "Оборот Dt #7", "оборот kt#8"}));
    EXPECT_EQ(captions(3),
              (std::vector<std::string>{"DataSch#2", "Нач. салдо Dt#5", "Кр. салдо Kt#6",
                                        "Оборот Dt #7", "оборот kt#8"}));
}

TEST_P(TurnoverPrints, DocumentsPrintTheChosenColumnsLeftOfTheTurnovers) {
    auto f = OpenMarch();
    f->Obrgrd.UserSelectRow(RowOf(*f, "Smetka", "411"));
    driver_.Click(f->BtDoc);
    ASSERT_EQ(f->Level, 3);
    std::vector<std::string> offered;
    AnswerFields({"Дата счет.", "No док."}, 0, 0, &offered);
    const auto pages = PagesOf(f->PrintBtn, "turnover_documents_print");
    ASSERT_TRUE(pages);
    for (const char* fixed :
         {"Оборот Dt", "Оборот Kt", "Кол. Dt", "Кол. Kt", "Сметка", "Име сметка"})
        EXPECT_EQ(std::count(offered.begin(), offered.end(), fixed), 0) << fixed;
    EXPECT_NE(std::count(offered.begin(), offered.end(), "Дата счет."), 0);
    const std::string text = Text(*pages);
    EXPECT_NE(text.find("СПРАВКА ПО ДОКУМЕНТИ\nОт:01.03.2024 До:31.03.2024"), std::string::npos)
        << text;
    EXPECT_EQ(Items(*pages, "ColLabel1"), std::vector<std::string>{"Дата счет."});
    EXPECT_EQ(Items(*pages, "ColLabel2"), std::vector<std::string>{"No док."});
    EXPECT_EQ(Items(*pages, "ColData1").size(), 2u);
    // No quantities: the turnovers alone, at the right edge; their sums are the panel's.
    EXPECT_TRUE(Items(*pages, "QRLabel33").empty());
    EXPECT_EQ(Items(*pages, "QRExpr4"), std::vector<std::string>{Amount(120)});
    EXPECT_EQ(Items(*pages, "QRExpr1"), std::vector<std::string>{Amount(50)});
    const auto turnover = pages->FindItems(0, "QRShape1");
    ASSERT_EQ(turnover.size(), 1u);
    EXPECT_NEAR(turnover[0]->Left, PixelMm(440 + 138, 10), 0.05);
    // The two columns fill the room left of the turnovers: 70 and 100 of 578.
    const auto second = pages->FindItems(0, "ColBox2");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0]->Left, PixelMm(237, 10), 0.05);
    EXPECT_NEAR(second[0]->Left + second[0]->Width, PixelMm(578, 10), 0.05);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    // The choice stays for the next print; leaving the dialog prints nothing and keeps it.
    ASSERT_EQ(f->PrintPole.size(), 2u);
    EXPECT_EQ(f->Rows()->FieldDefs()[static_cast<std::size_t>(f->PrintPole[0])].Name, "DataSch");
    const std::vector<int> kept = f->PrintPole;
    driver_.OnModal("InteraktivProd_ModalFrm",
                    [this](ui::Form& form) { driver_.PressKey(form, ui::VK_ESCAPE); });
    driver_.Click(f->PrintBtn);
    EXPECT_EQ(f->PrintPole, kept);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TurnoverPrints, DatesOfADebitAccountPrintItsBalancesOnALandscapePage) {
    auto f = OpenMarch();
    f->Obrgrd.UserSelectRow(RowOf(*f, "Smetka", "411"));
    driver_.Click(f->BtDate);
    ASSERT_EQ(f->Level, 2);
    ASSERT_EQ(f->Vid_Sm, 1);
    std::vector<std::string> offered;
    AnswerFields({"Дата счет."}, 1, 1, &offered);
    const auto pages = PagesOf(f->PrintBtn, "turnover_dates_print");
    ASSERT_TRUE(pages);
    for (const char* balance : {"Нач. салдо Dt", "Кр. салдо Dt"})
        EXPECT_EQ(std::count(offered.begin(), offered.end(), balance), 0) << balance;
    EXPECT_GT(pages->PageWidthMm(), 290);
    EXPECT_EQ(Items(*pages, "QRLabel4"), std::vector<std::string>{"СПРАВКА ПО ДАТИ"});
    EXPECT_EQ(Items(*pages, "QRLabel8"), std::vector<std::string>{"Нач.с-до Dt"});
    EXPECT_EQ(Items(*pages, "QRLabel34"), std::vector<std::string>{"Кр.с-до Dt"});
    const auto opening = pages->FindItems(0, "QRShape1");
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_NEAR(opening[0]->Left, PixelMm(770, 10), 0.05);
    // The one date column takes the whole room; the balances carry no sums.
    const auto date = pages->FindItems(0, "ColBox1");
    ASSERT_EQ(date.size(), 1u);
    EXPECT_NEAR(date[0]->Width, 770, 0.05);
    EXPECT_TRUE(Items(*pages, "QRExpr4").empty());
    EXPECT_TRUE(Items(*pages, "QRExpr3").empty());
    EXPECT_EQ(Items(*pages, "QRExpr1"), std::vector<std::string>{Amount(120)});
    EXPECT_EQ(Items(*pages, "QRExpr2"), std::vector<std::string>{Amount(50)});
    EXPECT_EQ(f->RazpolStr, 1);
    EXPECT_EQ(f->VidSpr, 1);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

TEST_P(TurnoverPrints, LedgerGroupHeaderCarriesTheAccountsBalancesOfTheSheet) {
    auto f = OpenMarch();
    const int row = RowOf(*f, "Smetka", "411");
    f->Obrgrd.UserSelectRow(row);
    const double np = f->Rows()->FieldByName("NP_DT_St").AsFloat();
    const double kp = f->Rows()->FieldByName("KP_DT_St").AsFloat();
    EXPECT_DOUBLE_EQ(np, 30);
    EXPECT_DOUBLE_EQ(kp, 100);
    driver_.Click(f->BtGK);
    ASSERT_EQ(f->Level, 10);
    for (int choice : {1, 2}) {
        SCOPED_TRACE(choice);
        AnswerPage(choice);
        const auto pages = PagesOf(f->PrintBtn, "turnover_ledger_print_" + std::to_string(choice));
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->PageWidthMm() > 290, choice == 2);
        EXPECT_EQ(Items(*pages, "QRLabel4"), std::vector<std::string>{"ГЛАВНА КНИГА"});
        EXPECT_EQ(Items(*pages, "QRDBText6"), std::vector<std::string>{Amount(np)});
        EXPECT_EQ(Items(*pages, "QRDBText8"), std::vector<std::string>{Amount(kp)});
        EXPECT_EQ(Items(*pages, "QRDBText7"), std::vector<std::string>{Amount(0)});
        // No quantities, even for an account kept in them; the turnovers at the right edge.
        EXPECT_TRUE(Items(*pages, "QRLabel21").empty());
        EXPECT_TRUE(Items(*pages, "QRDBText13").empty());
        const auto turnover = pages->FindItems(0, "QRShape1");
        ASSERT_EQ(turnover.size(), 1u);
        EXPECT_NEAR(turnover[0]->Left, PixelMm(439 + 138 + (choice == 2 ? 330 : 0), 10), 0.05);
        EXPECT_EQ(Items(*pages, "QRExpr4"), std::vector<std::string>{Amount(120)});
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
    // Left without an answer: portrait.
    AnswerPage(0);
    const auto pages = PagesOf(f->PrintBtn);
    ASSERT_TRUE(pages);
    EXPECT_LT(pages->PageWidthMm(), 220);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TurnoverPrints, LedgerByDatesTakesEachDaysBalances) {
    auto f = OpenMarch();
    f->Obrgrd.UserSelectRow(RowOf(*f, "Smetka", "411"));
    driver_.Click(f->BtDate);
    ASSERT_EQ(f->Level, 2);
    // The 15th: opening 150, closing 100.
    const int day = RowOf(*f, "SumKt", "50");
    ASSERT_GT(day, 0);
    f->Obrgrd.UserSelectRow(day);
    driver_.Click(f->BtGK);
    ASSERT_EQ(f->Level, 10);
    AnswerPage(1);
    const auto pages = PagesOf(f->PrintBtn);
    ASSERT_TRUE(pages);
    EXPECT_EQ(Items(*pages, "QRDBText6"), std::vector<std::string>{Amount(150)});
    EXPECT_EQ(Items(*pages, "QRDBText8"), std::vector<std::string>{Amount(100)});
    // A debit account has no credit balances: none print.
    EXPECT_TRUE(Items(*pages, "QRDBText7").empty());
}

TEST_P(TurnoverPrints, LedgerOfAnAnalyticRowTakesThatRowsBalances) {
    PostWithCodes("411", {"K1", "F1"}, "10", "05.02.2024");
    PostWithCodes("411", {"K1", "F2"}, "15", "06.03.2024");
    PostWithCodes("411", {"K2", "F3"}, "40", "07.03.2024");
    auto f = OpenMarch();
    AnalyticReport(*f, "411", {1, 2});
    ASSERT_EQ(f->Level, 12);
    // The customer K1's second invoice: the customer opens at 10, the invoice at 0.
    const int row = RowOf(*f, "NevRAn2", "F2");
    ASSERT_GT(row, 0);
    f->Obrgrd.UserSelectRow(row);
    ASSERT_TRUE(f->BtGK.Enabled());
    driver_.Click(f->BtGK);
    ASSERT_EQ(f->Level, 10);
    AnswerPage(1);
    const auto pages = PagesOf(f->PrintBtn);
    ASSERT_TRUE(pages);
    // The group's balances are the report's row of its account, customer and invoice.
    EXPECT_EQ(Items(*pages, "QRDBText6"), std::vector<std::string>{Amount(0)});
    EXPECT_EQ(Items(*pages, "QRDBText8"), std::vector<std::string>{Amount(15)});
    EXPECT_TRUE(Items(*pages, "QRDBText7").empty());
    EXPECT_EQ(Items(*pages, "QRExpr4"), std::vector<std::string>{Amount(15)});
}

TEST_P(TurnoverPrints, AnalyticReportByTwoLevelsPrintsTwoCodeAndNamePairs) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1')");
    PostWithCodes("411", {"K1", "F1"}, "10", "05.03.2024");
    PostWithCodes("411", {"K1", "F2"}, "15", "06.03.2024");
    auto f = OpenMarch();
    AnalyticReport(*f, "411", {1, 2});
    ASSERT_EQ(f->Level, 12);
    // Two levels: landscape without asking.
    const auto pages = PagesOf(f->PrintBtn, "turnover_analytic_print");
    ASSERT_TRUE(pages);
    EXPECT_GT(pages->PageWidthMm(), 290);
    const std::string text = Text(*pages);
    EXPECT_NE(text.find("Аналитична справка"), std::string::npos) << text;
    EXPECT_NE(text.find("по сметка: 411 - Клиенти/"), std::string::npos) << text;
    const auto codes = Items(*pages, "QRDBText1");
    EXPECT_NE(std::find(codes.begin(), codes.end(), "K1"), codes.end());
    const auto names = Items(*pages, "QRDBText2");
    EXPECT_NE(std::find(names.begin(), names.end(), "Клиент 1"), names.end());
    const auto invoices = Items(*pages, "ColData2Code");
    EXPECT_NE(std::find(invoices.begin(), invoices.end(), "F2"), invoices.end());
    EXPECT_EQ(Items(*pages, "ColBox2Name").size(), 1u);
    // A debit account: one closing column whose sum is the panel's.
    EXPECT_EQ(Items(*pages, "QRLabel11"), std::vector<std::string>{"Кр.с-до"});
    EXPECT_EQ(Items(*pages, "QRExpr5"),
              std::vector<std::string>{Amount(std::stod(f->Edit5.Text()))});
    EXPECT_TRUE(Items(*pages, "QRExpr6").empty());
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TurnoverPrints, AnalyticReportTakesTheCodesOfItsLevelsByName) {
    PostWithCodes("611", {"A1", "B1", "C1"}, "10", "05.03.2024");
    PostWithCodes("611", {"A1", "B2", "C2"}, "20", "06.03.2024");
    auto f = OpenMarch();
    AnalyticReport(*f, "611", {1, 3});
    ASSERT_EQ(f->Level, 12);
    ASSERT_EQ(f->AnNivo & 31, 5);
    const auto pages = PagesOf(f->PrintBtn);
    ASSERT_TRUE(pages);
    EXPECT_EQ(Items(*pages, "QRDBText1"), (std::vector<std::string>{"A1", "A1"}));
    const auto third = Items(*pages, "ColData3Code");
    EXPECT_EQ(third, (std::vector<std::string>{"C1", "C2"}));
    EXPECT_TRUE(Items(*pages, "ColData2Code").empty());
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

// The analytic report of an account with five levels, of either side, with and without
// quantities, with long codes and names: every text stays in its own box on the landscape page.
TEST_P(TurnoverPrints, FiveAnalyticLevelsFitTheLandscapePage) {
    const std::string longName = "Клиенти по договори за доставка на резервни части и "
                                 "консумативи за производствения цех";
    for (int side : {0, 1, 2})
        for (bool qty : {false, true}) {
            SCOPED_TRACE(std::to_string(side) + (qty ? " qty" : ""));
            data::MemTable rows;
            rows.AddFieldDef("Smetka", data::FieldType::String, 20);
            rows.AddFieldDef("Ms_Text", data::FieldType::String, 120);
            for (int k = 1; k <= 5; ++k)
                for (const char* f : {"An", "NevRAn", "ImeAn"})
                    rows.AddFieldDef(f + std::to_string(k), data::FieldType::String, 120);
            for (const char* f : {"DtNach", "KtNach", "SumDt", "SumKt", "DtEnd", "KtEnd", "DtNachK",
                                  "KtNachK", "SumDtK", "SumKtK", "DtEndK", "KtEndK"})
                rows.AddFieldDef(f, data::FieldType::Float);
            rows.CreateDataSet();
            for (int r = 0; r < 3; ++r) {
                rows.Append();
                rows.FieldByName("Smetka").SetAsString("411");
                rows.FieldByName("Ms_Text").SetAsString(longName);
                for (int k = 1; k <= 5; ++k) {
                    const std::string n = std::to_string(k);
                    rows.FieldByName("An" + n).SetAsString("12345678901234567890");
                    rows.FieldByName("NevRAn" + n).SetAsString("12345678901234567890");
                    rows.FieldByName("ImeAn" + n).SetAsString(longName);
                }
                for (int i = 2 + 15; i < rows.FieldCount(); ++i)
                    rows.Fields(i).SetAsFloat(99999999.99);
                rows.Post();
            }
            TurnoverPrintLevel level;
            level.Level = 12;
            level.AnNivo = 31;
            level.SelSm = "411";
            level.VidSm = side;
            level.KolFL = qty;
            level.BData = "01.03.2024";
            level.EData = "31.03.2024";
            std::shared_ptr<const report::PreparedPages> pages;
            driver_.OnModal("Preview_form", [&](ui::Form& form) {
                auto& p = dynamic_cast<reporting::TPreview_form&>(form);
                if (report::PageSource* source = p.QR)
                    pages = source->Prepared() ? source->Prepared() : source->Prepare();
                driver_.PressKey(form, ui::VK_ESCAPE);
            });
            rows.First();
            PrintAnalyticReport(level, rows);
            ASSERT_TRUE(pages);
            EXPECT_GT(pages->PageWidthMm(), 290);
            EXPECT_EQ(pages->FindItems(0, "ColData5Name").size(), 3u);
            EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
        }
}

PELVA_BOTH_MODES(TurnoverPrints);

} // namespace turnover_prints_test
} // namespace analysis
