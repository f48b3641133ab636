// The material movement card on both roads: one row per document with the balances at both
// ends, a document and its reversal left out without reversals while the closing balance counts
// both, an empty period, and the checks that stop the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ledger/posting/ManualPosting.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/MaterialCard.h"
#include "reports/stock/TS9SForm710.h"
#include "reports/stock/TS9SForm710Tranz.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/StockMovements.h"

namespace stock {
namespace material_movement_card_test {

class MaterialCard : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен')");
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('302', 'M', 1, 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka) VALUES "
             "('A', 'Ламарина', '302'), ('N', 'Без сметка', NULL), ('X', 'Чужда', '999')");
    }
    void Receive(double qty, double sum, const std::string& date, std::int64_t* sar1 = nullptr,
                 std::int64_t* sar2 = nullptr) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "1", "A"}, {"401", "", ""},
                                               sum, qty, date, &why, sar1, sar2))
            << why;
    }
    // An opening of 10 / 100.00 before May; in May a receipt of 5 / 50.00 reversed and a
    // receipt of 3 / 36.00.
    void May() {
        Receive(10, 100, "10.04.2013");
        std::int64_t sar1 = 0, sar2 = 0, rev1 = 0, rev2 = 0;
        Receive(5, 50, "08.05.2013", &sar1, &sar2);
        ASSERT_TRUE(Ws().Proxy().MakeStorno("", ledger::kManualPostingNed, sar1, sar2, rev1, rev2));
        Receive(3, 36, "15.05.2013");
    }
    MaterialCardParams May2013(const std::string& material = "A") const {
        MaterialCardParams p;
        p.Material = material;
        p.Warehouse = "1";
        p.From = core::EncodeDate(2013, 5, 1);
        p.To = core::EncodeDate(2013, 5, 31);
        return p;
    }
    void Print(const MaterialCardParams& p) {
        printed_.clear();
        auto card = MakeMaterialCard(p);
        ASSERT_TRUE(card) << driver_.LastMessage();
        const auto pages = card->QuickRep1.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
        for (int i = 0; i < pages->PageCount(); ++i)
            for (const report::PageItem& item : pages->Page(i)->Items)
                printed_.emplace_back(item.Name, item.Text);
    }
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, text] : printed_)
            if (n == name)
                out.push_back(text);
        return out;
    }
    // The card's steps for May 2013 as a clerk answers them: the subject (radio item), warehouse
    // 1 (an empty one asked again), Back from the article to the warehouse, article A, the
    // reversal filter (item), confirmed and previewed.
    void CardSteps(const char* subjectDialog, int subject, int storno) {
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.05.2013");
            driver_.SetText(*f.FindControl("Fin"), "31.05.2013");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        Radio(subjectDialog, subject);
        Code("TSkladForm", "NSkladE", "");
        Code("TSkladForm", "NSkladE", "1");
        Code("TMaterialForm", "Edit1", "A", "BackBtn");
        Code("TSkladForm", "NSkladE", "1");
        Code("TMaterialForm", "Edit1", "A");
        Radio("TWidDnevnikForm", storno);
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            reporting::infotest::AddReportInfoLines(summary_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            caption_ = f.Caption();
            progressAtPreview_ = ui::ProgressForm() != nullptr;
            const report::PreparedPages& pages = *p.QR->Prepared();
            printed_.clear();
            for (int i = 0; i < pages.PageCount(); ++i)
                for (const report::PageItem& item : pages.Page(i)->Items)
                    printed_.emplace_back(item.Name, item.Text);
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    void Radio(const char* dialog, int item) {
        driver_.OnModal(dialog, [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void Code(const char* dialog, const char* field, const std::string& text,
              const char* button = "BitBtn1") {
        driver_.OnModal(dialog, [this, field, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(button));
        });
    }
    std::vector<std::string> summary_;
    std::string caption_;
    bool progressAtPreview_ = true;
    std::vector<std::pair<std::string, std::string>> printed_;
};

TEST_P(MaterialCard, WithoutReversalsTheDocumentAndItsReversalLeaveTheCard) {
    May();
    Print(May2013());
    EXPECT_EQ(Texts("QRLabel1"), std::vector<std::string>{"КАРТОН ЗА МАТЕРИАЛ №"});
    EXPECT_EQ(Texts("MatN"), std::vector<std::string>{"A - Ламарина"});
    EXPECT_EQ(Texts("SKL"), std::vector<std::string>{"1  Централен"});
    EXPECT_EQ(Texts("PriKol"), std::vector<std::string>{"3.00"});
    EXPECT_EQ(Texts("PriSto"), std::vector<std::string>{"36.00"});
    EXPECT_EQ(Texts("KOlBeg"), std::vector<std::string>{"10.00"});
    EXPECT_EQ(Texts("StoBeg"), std::vector<std::string>{"100.00"});
    EXPECT_EQ(Texts("KolEnd"), std::vector<std::string>{"13.00"});
    EXPECT_EQ(Texts("StoEnd"), std::vector<std::string>{"136.00"});

    // Every document: the receipt, its reversal and the second receipt, the same closing.
    MaterialCardParams all = May2013();
    all.StornoFilter = 2;
    Print(all);
    EXPECT_EQ(Texts("PriKol").size(), 3u);
    EXPECT_EQ(Texts("KolEnd"), std::vector<std::string>{"13.00"});
    EXPECT_EQ(Texts("StoEnd"), std::vector<std::string>{"136.00"});
}

// The card reads the material's own account: the lines of A on another materials account are
// no part of it.
TEST_P(MaterialCard, OnTheMaterialsOwnAccount) {
    Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
         "('3029', 'M', 1, 2)");
    May();
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"3029", "1", "A"}, {"401", "", ""}, 70, 7,
                                           "20.05.2013", &why))
        << why;
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"3029", "1", "A"}, {"401", "", ""}, 20, 2,
                                           "20.04.2013", &why))
        << why;
    Print(May2013());
    EXPECT_EQ(Texts("PriKol"), std::vector<std::string>{"3.00"});
    EXPECT_EQ(Texts("KOlBeg"), std::vector<std::string>{"10.00"});
    EXPECT_EQ(Texts("KolEnd"), std::vector<std::string>{"13.00"});
}

TEST_P(MaterialCard, APeriodWithoutMovementPrintsTheBalances) {
    May();
    MaterialCardParams june = May2013();
    june.From = core::EncodeDate(2013, 6, 1);
    june.To = core::EncodeDate(2013, 6, 30);
    Print(june);
    EXPECT_TRUE(Texts("PriKol").empty());
    EXPECT_EQ(Texts("NoMoveL"), std::vector<std::string>{"Няма движение за избрания период"});
    EXPECT_EQ(Texts("KOlBeg"), std::vector<std::string>{"13.00"});
    EXPECT_EQ(Texts("KolEnd"), std::vector<std::string>{"13.00"});
}

TEST_P(MaterialCard, ChecksThatStopTheCard) {
    struct Case {
        std::string Material, Warehouse;
        bool AllLots;
        std::string Message;
    };
    for (const Case& c : {
             Case{"A", "7", false, "Склад №7 го няма в картотеката!"},
             Case{"Z", "1", false, "Материал №Z го няма в картотеката!"},
             Case{"N", "1", false, "Липсва зададена сметка за материал №N!"},
             Case{"X", "1", false, "Сметка 999 липсва в описанието на материалните сметки!"},
             Case{"A.", "1", true,
                  "Невалиден формат \"..\" в A.. \n\r Pelva автоматично добавя \".\" "},
         }) {
        MaterialCardParams p = May2013(c.Material);
        p.Warehouse = c.Warehouse;
        p.AllLots = c.AllLots;
        EXPECT_FALSE(MakeMaterialCard(p)) << c.Material;
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        EXPECT_EQ(ui::ProgressForm(), nullptr) << c.Material;
    }
}

// The card by transactions: one row per line, the balances at both ends; a card the server
// refuses for an empty field names it, then says there is no data.
TEST_P(MaterialCard, ByTransactions) {
    May();
    MaterialCardParams all = May2013();
    all.StornoFilter = 2;
    {
        auto layout = MakeMaterialCardByTransactions(all);
        ASSERT_TRUE(layout) << driver_.LastMessage();
        const auto pages = layout->QuickRep1.Prepare();
        printed_.clear();
        for (int i = 0; i < pages->PageCount(); ++i)
            for (const report::PageItem& item : pages->Page(i)->Items)
                printed_.emplace_back(item.Name, item.Text);
    }
    EXPECT_EQ(Texts("PrihKol").size(), 3u);
    EXPECT_EQ(Texts("KOlBeg"), std::vector<std::string>{"10.00"});
    EXPECT_EQ(Texts("KolEnd"), std::vector<std::string>{"13.00"});
    EXPECT_EQ(Texts("StoEnd"), std::vector<std::string>{"136.00"});

    // The server builds no card of the fifth subject.
    MaterialCardParams fifth = May2013();
    fifth.Subject = 5;
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(MakeMaterialCardByTransactions(fifth));
    const auto messages = driver_.Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2].Text, "Има непопълнени полета!\r\nERROR:-4");
    EXPECT_EQ(messages.back().Text, "Няма  данни");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// 710 through its windows: without reversals the receipt of 3 is the one line and the closing
// counts it on the opening.
TEST_P(MaterialCard, ThroughItsWindows) {
    May();
    CardSteps("TStojnKolForm", 1, 1);
    ReportMaterialCard("Картон за движението на материалите", false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(summary_, (std::vector<std::string>{"От=01.05.2013", "До=31.05.2013",
                                                  "Справката е за=Материали", "Склад=1",
                                                  "Материал=A", "Филтър=Без сторна"}));
    EXPECT_EQ(caption_, "КАРТОН ЗА ДВИЖЕНИЕ НА МАТЕРИАЛИТЕ");
    // Built under its progress window, gone by the time of the preview.
    EXPECT_NE(std::find(driver_.ShownForms().begin(), driver_.ShownForms().end(), "ProgressForm"),
              driver_.ShownForms().end());
    EXPECT_FALSE(progressAtPreview_);
    EXPECT_EQ(Texts("PriKol"), std::vector<std::string>{"3.00"});
    EXPECT_EQ(Texts("KOlBeg"), std::vector<std::string>{"10.00"});
    EXPECT_EQ(Texts("KolEnd"), std::vector<std::string>{"13.00"});
}

// 711 through its windows with every document: the three lines and the closing.
TEST_P(MaterialCard, ByTransactionsThroughItsWindows) {
    May();
    CardSteps("TFMatOrStoka", 1, 2);
    ReportMaterialCardByTransactions("Картон за движението на материалите по транзакции");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"От=01.05.2013", "До=31.05.2013",
                                                  "Справката е за=Материали", "Склад=1",
                                                  "Материал=A", "Филтър=Всички"}));
    EXPECT_EQ(caption_, "КАРТОН ЗА ДВИЖЕНИЕ НА МАТЕРИАЛИТЕ");
    EXPECT_EQ(Texts("PrihKol").size(), 3u);
    EXPECT_EQ(Texts("KolEnd"), std::vector<std::string>{"13.00"});
    EXPECT_EQ(Texts("StoEnd"), std::vector<std::string>{"136.00"});
}

PELVA_BOTH_MODES(MaterialCard);

} // namespace material_movement_card_test
} // namespace stock
