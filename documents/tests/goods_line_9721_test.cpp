// The goods line dialog of the invoice 9721 on both roads: the sales set of each kind written
// into the sales fields only; the proposed price by price mode; unreadable numbers refused
// without a line; a correction keeping its stored price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/PostingContext.h"
#include "documents/DocumentServices.h"
#include "documents/TFmCust_M.h"
#include "documents/TFmStoki_9721.h"
#include "documents/tests/LineDialogModes.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Form.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace documents {
namespace goods_line_9721_test {

// Checks the goods line dialog of invoice 9721: which sales account set each kind of article uses,
// how a price is proposed, what is refused and what a correction keeps. Tests of the whole path
// queue a script for the dialog and call EditGoodsLine9721, which writes into the document's
// TempCDS; narrower ones build the form, set its fields and call the exit handlers directly. SetUp
// gives one article a different sales set per kind, so the written path shows which set was taken.
// Schemes and the question about posting are answered by the fixture and counted.
class GoodsLine9721 : public line_dialog_test::LineDialogModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::MaskedSession();
        s.Posting = {};
        // Article 100 has sales account 7020 without a scheme, 702 with intermediate account 499
        // and scheme V4, and 7030 alone; article 200 has no accounts. Customer 3 has a discount of
        // 10 percent and customer 4 none. Price list 1 holds 20 for article 100, while list 2 has
        // no price for it.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka, Smetka_pr, Vari_pr,"
             " Smetka304, Smetka304_pr, MSmetka304_pr, Vari304_pr, Smetka303_pr) VALUES"
             " ('100', 'Болт', 'бр', 20, '302', '7020', '', '304', '702', '499', 'V4', '7030'),"
             " ('200', 'Без сметка', 'бр', 20, '', '', '', '', '', '', '', '');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, ProcentTo) VALUES ('3', 'Клиент', 10),"
             " ('4', 'Без отстъпка', 0);"
             "INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Дребно', '1'),"
             " ('2', 'Празна', '1');"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('100', '1', 20);");
        ResolveSchemesToPath(true);
        // Only the first level is given, so a path that came from the question reads L1 followed
        // by four empty levels, unlike the S1 and S2 of a resolved scheme.
        Services().AskPostingMethod = [this](bool, std::string& res) {
            ++asked_;
            auto& p = common::CurrentPostingContext();
            p.An1 = "L1";
            res = "path";
        };
        OpenDocument();
        ASSERT_TRUE(doc_->TempCDS);
    }
    GoodsLine9721Request Request(int kind = 205, int mode = 1) {
        GoodsLine9721Request r;
        r.PriceList = "1";
        r.Date = core::EncodeDate(2012, 3, 5);
        r.PriceMode = mode;
        r.Kind = kind;
        // The sign follows the kind: 200 gives 97211, 210 gives 97217, and 205 falls to the last
        // branch with 97215.
        r.Sign = kind == 200 ? 97211 : kind == 210 ? 97217 : 97215;
        r.Lines = doc_->TempCDS.get();
        r.Customer = "3";
        return r;
    }
    std::string Text(const char* f) { return doc_->TempCDS->FieldByName(f).AsString(); }
    double Num(const char* f) { return doc_->TempCDS->FieldByName(f).AsFloat(); }
    // Joins an account with its five levels. The suffix picks the side: "_Pr" reads An1_Pr to
    // An5_Pr, and an empty one reads An1 to An5.
    std::string Path(const char* acc, const char* suffix) {
        std::string p = Text(acc);
        for (int i = 1; i <= 5; ++i)
            p += "|" + Text(("An" + std::to_string(i) + suffix).c_str());
        return p;
    }
};

TEST_P(GoodsLine9721, EachKindWritesItsSalesSetIntoTheSalesFieldsOnly) {
    const struct {
        int Kind;
        const char* Caption;
        const char* Sales;
        const char* Intermediate;
    } cases[] = {{200, "Материал", "7020|L1||||", ""},
                 {205, "Стока", "702|S1|S2|||", "499"},
                 {210, "Готова продукция", "7030|L1||||", ""}};
    for (const auto& c : cases) {
        driver_.OnModal("FmStoki_9721", [&](ui::Form& form) {
            auto& d = dynamic_cast<TFmStoki_9721&>(form);
            EXPECT_EQ(d.StatusL.Caption(), c.Caption);
            driver_.SetText(d.edMat, "100");
            driver_.Focus(d.edKol);
            EXPECT_EQ(d.lmat.Caption(), "Болт");
            EXPECT_EQ(d.LMrka.Caption(), "бр.");
            driver_.SetText(d.edKol, "5");
            driver_.Focus(d.Pricecalc);
            // Nothing was typed here: the price is proposed from the list, 20 less the customer's
            // 10 percent.
            EXPECT_EQ(d.Pricecalc.Text(), "18.00");
            driver_.Focus(d.OkBtn);
            // 5 times 18 is 90, VAT of 20 percent adds 18, and the total is 108.
            EXPECT_EQ(d.SumL.Caption(), "90.00");
            EXPECT_EQ(d.DDSL.Caption(), "18.00");
            EXPECT_EQ(d.SumDDsL.Caption(), "108.00");
            driver_.Click(d.OkBtn);
        });
        ASSERT_TRUE(EditGoodsLine9721(Request(c.Kind))) << c.Kind;
        // The lines of the three kinds pile up in one table, so the checks move to the newest,
        // which is the last.
        doc_->TempCDS->Last();
        EXPECT_EQ(Path("Smetka_Pr", "_Pr"), c.Sales) << c.Kind;
        EXPECT_EQ(Text("MSmetka_Pr"), c.Intermediate) << c.Kind;
        // The acquisition side stays empty for each kind, even though article 100 has acquisition
        // accounts for two of them.
        EXPECT_EQ(Path("Smetka", ""), "|||||") << c.Kind;
        EXPECT_EQ(Text("MSmetka"), "") << c.Kind;
        EXPECT_EQ(Text("Skld"), "");
        EXPECT_EQ(Text("Mat_Usl"), "100");
        EXPECT_EQ(Text("mrka1"), "бр");
        EXPECT_EQ(Num("Wath"), c.Kind);
        EXPECT_EQ(Num("Sign"), Request(c.Kind).Sign);
        EXPECT_DOUBLE_EQ(Num("Kol1"), 5);
        EXPECT_DOUBLE_EQ(Num("EdCena"), 18);
        EXPECT_DOUBLE_EQ(Num("Suma"), 90);
        EXPECT_DOUBLE_EQ(Num("DDS"), 18);
        EXPECT_DOUBLE_EQ(Num("SumaDDS"), 108);
        EXPECT_DOUBLE_EQ(Num("CenaSch"), 0);
    }
    EXPECT_EQ(doc_->LineCount(), 3);
    // Only the set used for kind 205 has a scheme. The other two kinds have to ask for the path,
    // hence one scheme and two questions.
    EXPECT_EQ(schemes_, std::vector<std::string>{"V4"});
    EXPECT_EQ(asked_, 2);
}

TEST_P(GoodsLine9721, PriceProposalByPriceMode) {
    const struct {
        int Mode;
        const char* Customer;
        const char* PriceList;
        const char* Price;
    } cases[] = {{1, "3", "1", "18.00"},
                 {0, "3", "1", "20.00"},
                 {1, "4", "1", "20.00"},
                 {1, "3", "2", ""},
                 {2, "3", "1", ""}};
    for (const auto& c : cases) {
        auto d = ui::MakeForm<TFmStoki_9721>();
        // Date, mode, customer and list are set before the article's exit handler runs, because
        // the proposal is made inside that handler.
        d->sDate = core::EncodeDate(2012, 3, 5);
        d->FlCena = c.Mode;
        d->kl = c.Customer;
        d->VidCena = c.PriceList;
        d->edMat.SetText("100");
        d->edMatExit();
        EXPECT_EQ(d->Pricecalc.Text(), c.Price)
            << "mode " << c.Mode << " customer " << c.Customer << " list " << c.PriceList;
    }
}

TEST_P(GoodsLine9721, UnknownArticleOrNoSalesAccountIsRefused) {
    const struct {
        const char* Code;
        const char* Message;
    } cases[] = {{"999", "Липсва "}, {"200", "Липсва сметка - при продажба!"}};
    for (const auto& c : cases) {
        auto d = ui::MakeForm<TFmStoki_9721>();
        d->Show();
        // Queued before the exit handler, which raises the message itself.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        d->edMat.SetText(c.Code);
        d->edMatExit();
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        EXPECT_EQ(d->edMat.Text(), "");
    }
}

TEST_P(GoodsLine9721, PriceBeforeTheArticleNamesTheKind) {
    const struct {
        int Kind;
        const char* Message;
    } cases[] = {{200, "Липсва номер Материал!"},
                 {205, "Липсва номер Стока!"},
                 {210, "Липсва номер Готова продукция!"}};
    for (const auto& c : cases) {
        driver_.OnModal("FmStoki_9721", [this, &c](ui::Form& form) {
            auto& d = dynamic_cast<TFmStoki_9721&>(form);
            // The box opens while the dialog is still being answered, so its own answer is queued
            // from inside the dialog's script.
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            driver_.Focus(d.Pricecalc);
            EXPECT_EQ(driver_.LastMessage(), c.Message);
            // The refused move leads back to the article, and Button1 then closes the dialog
            // without writing a line.
            EXPECT_TRUE(d.edMat.Focused()) << c.Kind;
            driver_.Click(d.Button1);
        });
        EXPECT_FALSE(EditGoodsLine9721(Request(c.Kind)));
    }
    EXPECT_EQ(doc_->LineCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(GoodsLine9721, UnreadableNumbersAreRefusedAndNeverWritten) {
    auto d = ui::MakeForm<TFmStoki_9721>();
    d->edMat.SetText("100");
    d->edMatExit();
    // The second value starts with good digits and is still refused whole: it does not pass as 12,
    // and the field goes to 0.
    for (const char* bad : {"abc", "12x"}) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        d->edKol.SetText(bad);
        d->edKolExit();
        EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
        EXPECT_EQ(d->edKol.Text(), "0");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        d->Pricecalc.SetText(bad);
        d->PricecalcExit();
        EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
        EXPECT_EQ(d->Pricecalc.Text(), "0");
    }

    // OK with an unreadable price typed after the exits refuses the line.
    driver_.OnModal("FmStoki_9721", [this](ui::Form& form) {
        auto& dlg = dynamic_cast<TFmStoki_9721&>(form);
        dlg.edMat.SetText("100");
        dlg.edMatExit();
        dlg.edKol.SetText("2");
        // The last character is a letter O, not a zero. The text is set without running the exit
        // handler, so it is the check made by OK that has to catch it.
        dlg.Pricecalc.SetText("1O");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(dlg.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
        EXPECT_TRUE(dlg.Pricecalc.Focused());
        driver_.Click(dlg.Button1);
    });
    EXPECT_FALSE(EditGoodsLine9721(Request()));
    EXPECT_EQ(doc_->LineCount(), 0);
}

TEST_P(GoodsLine9721, WithoutVatAndCorrectionKeepsTheStoredPrice) {
    driver_.OnModal("FmStoki_9721", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmStoki_9721&>(form);
        driver_.SetText(d.edMat, "100");
        driver_.Focus(d.edKol);
        driver_.SetText(d.edKol, "2");
        driver_.Focus(d.Pricecalc);
        driver_.Focus(d.OkBtn);
        EXPECT_EQ(d.DDSL.Caption(), "0.00");
        // The price is still 20 less 10 percent; without VAT the total equals the amount, 2 times
        // 18.
        EXPECT_EQ(d.SumDDsL.Caption(), "36.00");
        driver_.Click(d.OkBtn);
    });
    auto r = Request();
    r.Vat = false;
    ASSERT_TRUE(EditGoodsLine9721(r));
    EXPECT_DOUBLE_EQ(Num("DDS"), 0);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 36);

    // The list price changes; the correction shows the line's own price and keeps it.
    Exec("UPDATE DBKart.PricesMat SET Price = 30 WHERE IdMat = '100'");
    driver_.OnModal("FmStoki_9721", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmStoki_9721&>(form);
        EXPECT_EQ(d.Pricecalc.Text(), "18.00");
        EXPECT_EQ(d.edKol.Text(), "2.000");
        d.edKol.SetText("3");
        // The text was set directly, so both exit handlers are called by hand to bring the amount
        // to 3 times 18.
        d.edKolExit();
        d.PricecalcExit();
        driver_.Click(d.OkBtn);
    });
    // The same request is used again with VAT still off; without Append the current line is
    // rewritten and the count stays 1.
    r.Append = false;
    ASSERT_TRUE(EditGoodsLine9721(r));
    EXPECT_EQ(doc_->LineCount(), 1);
    EXPECT_DOUBLE_EQ(Num("Kol1"), 3);
    EXPECT_DOUBLE_EQ(Num("EdCena"), 18);
    EXPECT_DOUBLE_EQ(Num("Suma"), 54);
    EXPECT_EQ(Num("Sign"), 97215);
}

// Runs each case of the fixture in both modes; the seeded rows and the counters start afresh for
// each run.
PELVA_BOTH_MODES(GoodsLine9721);

} // namespace goods_line_9721_test
} // namespace documents
