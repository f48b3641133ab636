// The fixed-asset line dialog on both roads: amount, tax base, VAT and total; the sales line's
// path against the delivery protocol's; the VAT percent against the ledger column; a zero
// quantity; the refusals of an unknown asset, an asset without an account and missing or
// unreadable numbers; a correction written back with its total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/PostingContext.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "documents/TFmCust_M.h"
#include "documents/TFmStoki_DA.h"
#include "documents/tests/LineDialogModes.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"
#include "testing/PickLists.h"

namespace documents {
namespace fixed_asset_line_test {

// Checks the fixed-asset line dialog, either opened through EditFixedAssetLine or built directly
// with its exit handlers called by hand. SetUp seeds assets, a unit and VAT columns and installs
// scripted answers for the scheme and posting questions, counting how often they are used. The
// dialog writes into the document's TempCDS table, and Num and Text read the result back from its
// current record. Answers for windows and message boxes are queued on driver_ before the action
// that opens them, and a dialog's handler plays the whole user session before EditFixedAssetLine
// returns.
class FixedAssetLine : public line_dialog_test::LineDialogModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::MaskedSession();
        // The session is handed out by reference, so the posting values are emptied to keep levels
        // set by an earlier test out of this one.
        s.Posting = {};
        // DA1 has sales account 206, intermediate account 499 and scheme V1; DA2 has none of them
        // and serves the refusal. The three VAT columns differ in both rate and ground text: 20
        // without a ground, 9 and 0 with one.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Miarka_ID, Sm_Prod, MSm_Prod, Vari_Prod)"
             " VALUES ('DA1', 'Струг', 'бр', '206', '499', 'V1'),"
             " ('DA2', 'Без сметка', 'бр', '', '', '');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc, Osnowanie) VALUES"
             " ('0', 'Облагаеми', 20, ''), ('97', 'Девет', 9, 'чл. 66'),"
             " ('98', 'Нулева', 0, 'чл. 28');");
        // The 204 in this setting is the account expected on the delivery protocol's line.
        common::SetNastr(4, 901, 779, 103, "204");
        // With this the scheme V1 resolves to the levels S1 and S2, and each scheme asked for is
        // noted in schemes_.
        ResolveSchemesToPath(true);
        // The levels travel through the shared posting context, while the res argument carries
        // only the word that says a path was chosen. L1 to L5 differ from S1 and S2, so a checked
        // path shows which of the two sources filled it.
        Services().AskPostingMethod = [this](bool, std::string& res) {
            ++asked_;
            auto& p = common::CurrentPostingContext();
            p.An1 = "L1";
            p.An2 = "L2";
            p.An3 = "L3";
            p.An4 = "L4";
            p.An5 = "L5";
            res = "path";
        };
        OpenDocument();
        doc_->edID.SetText("0");
        ASSERT_TRUE(doc_->TempCDS);
    }
    FixedAssetLineRequest Request(int docType = 789) {
        FixedAssetLineRequest r;
        r.Date = core::EncodeDate(2012, 3, 14);
        // A plain pointer: the document keeps ownership of the table, so it has to stay open while
        // the request is in use.
        r.Lines = doc_->TempCDS.get();
        r.DocType = docType;
        return r;
    }
    // Answers one coming message box, so it is called once before each action that is expected to
    // be refused.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    double Num(const char* f) { return doc_->TempCDS->FieldByName(f).AsFloat(); }
    std::string Text(const char* f) { return doc_->TempCDS->FieldByName(f).AsString(); }
    // Asset, quantity and price typed; the tax base left empty.
    void Enter(TFmStoki_DA& d, const char* asset, const char* quantity, const char* price) {
        driver_.SetText(d.edMat, asset);
        driver_.SetText(d.edKol, quantity);
        driver_.SetText(d.Pricecalc, price);
        // Moving on from the price runs its exit handler, which works out the amounts; with 2 and
        // 150 the amount becomes 300.00.
        driver_.Focus(d.SumEd);
    }
};

TEST_P(FixedAssetLine, SalesAndProtocolLinesCarryTheirOwnPaths) {
    // Both document types go through the same typing, so any difference between the two written
    // lines comes from the type alone.
    for (const int type : {789, kDeliveryProtocolType}) {
        driver_.OnModal("FmStoki_DA", [this](ui::Form& form) {
            auto& d = dynamic_cast<TFmStoki_DA&>(form);
            EXPECT_EQ(d.DDSProc.Text(), "20"); // from the column "0"
            Enter(d, "DA1", "2", "150");
            EXPECT_EQ(d.lmat.Caption(), "Струг");
            EXPECT_EQ(d.LMrka.Caption(), "бр.");
            EXPECT_EQ(d.SumEd.Text(), "300.00");
            // The tax base was left empty and takes over the amount; 20 percent of 300 is 60,
            // which gives the total of 360.
            EXPECT_EQ(d.DanOsn.Text(), "300.00");
            EXPECT_EQ(d.DDSEd.Text(), "60.00");
            EXPECT_EQ(d.ObSumEd.Text(), "360.00");
            driver_.Click(d.OkBtn);
        });
        // Lines of the previous pass are removed, so that the count of 1 below holds for each
        // type. The loop needs no Next, since deleting a record brings up the following one.
        doc_->TempCDS->First();
        while (!doc_->TempCDS->Eof())
            doc_->TempCDS->Delete();
        ASSERT_TRUE(EditFixedAssetLine(Request(type))) << type;
        ASSERT_EQ(doc_->LineCount(), 1);
        EXPECT_DOUBLE_EQ(Num("Kol1"), 2);
        EXPECT_DOUBLE_EQ(Num("EdCena"), 150);
        EXPECT_DOUBLE_EQ(Num("Suma"), 300);
        EXPECT_DOUBLE_EQ(Num("DanOsnova"), 300);
        EXPECT_DOUBLE_EQ(Num("DDS"), 60);
        EXPECT_DOUBLE_EQ(Num("SumaDDS"), 360);
        EXPECT_DOUBLE_EQ(Num("DDSPrc"), 20);
        EXPECT_EQ(Text("Mat_Usl"), "DA1");
        EXPECT_EQ(Text("Text"), "Струг");
        EXPECT_EQ(Text("mrka1"), "бр");
        EXPECT_EQ(Text("Mrka1T"), "бр.");
        EXPECT_EQ(Text("Sign"), "27");
        EXPECT_EQ(Text("Wath"), "215");
        EXPECT_EQ(Text("DDSOsnovanie"), "0");
        EXPECT_EQ(Text("OtsSumPrc"), "0");
        // The account and its five levels are joined with bars, so a missing level stays visible
        // by position and "|||||" means that all six fields are empty.
        const std::string line = Text("Smetka") + "|" + Text("An1") + "|" + Text("An2") + "|" +
                                 Text("An3") + "|" + Text("An4") + "|" + Text("An5");
        const std::string sales = Text("Smetka_Pr") + "|" + Text("An1_Pr") + "|" + Text("An2_Pr") +
                                  "|" + Text("An3_Pr") + "|" + Text("An4_Pr") + "|" +
                                  Text("An5_Pr");
        if (type == kDeliveryProtocolType) {
            // The acquisition account of the setting with the levels the user gave.
            EXPECT_EQ(line, "204|L1|L2|L3|L4|L5");
            EXPECT_EQ(sales, "|||||");
            EXPECT_EQ(Text("MSmetka_Pr"), "");
        } else {
            // A sales line leaves the acquisition side empty and takes account 206 from the asset,
            // with the levels its scheme V1 resolved to.
            EXPECT_EQ(line, "|||||");
            EXPECT_EQ(sales, "206|S1|S2|||");
            EXPECT_EQ(Text("MSmetka_Pr"), "499");
        }
        EXPECT_EQ(Text("MSmetka"), "");
    }
    // Over both passes the scheme is resolved once, for the sales line, and the user is asked
    // once, for the protocol line: neither type uses the other's way to a path.
    EXPECT_EQ(schemes_, std::vector<std::string>{"V1"});
    EXPECT_EQ(asked_, 1);
}

TEST_P(FixedAssetLine, TaxBaseAndVatPercent) {
    auto d = ui::MakeForm<TFmStoki_DA>();
    d->OSED.SetText("0");
    // The form is not shown yet, so no focus change runs the handlers and the test calls them
    // itself.
    d->OSEDExit();
    d->edMat.SetText("DA1");
    d->edMatExit();
    d->edKol.SetText("2");
    d->Pricecalc.SetText("150");
    // A tax base typed by hand is kept although the amount is 300: VAT is 20 percent of 100, so
    // 20.00, and the total is the amount plus VAT, 320.00.
    d->DanOsn.SetText("100");
    d->PricecalcExit();
    EXPECT_EQ(d->SumEd.Text(), "300.00");
    EXPECT_EQ(d->DDSEd.Text(), "20.00");
    EXPECT_EQ(d->ObSumEd.Text(), "320.00");

    // Another percent asks for a matching column; the column's own percent stays.
    d->Show();
    // Column 0 carries 20 percent, so 9 no longer fits it: the column is emptied and gets the
    // focus in place of the tax base field. VAT already follows the typed percent, 9 percent of
    // 100.
    driver_.SetText(d->DDSProc, "9");
    driver_.Focus(d->DanOsn);
    EXPECT_EQ(d->OSED.Text(), "");
    EXPECT_TRUE(d->OSED.Focused());
    EXPECT_EQ(d->DDSEd.Text(), "9.00");
    // Column 97 has 9 percent itself, so the percent stays. Its ground text appears and takes the
    // focus, although the driver was moving to the amount.
    driver_.SetText(d->OSED, "97");
    driver_.Focus(d->SumEd);
    EXPECT_EQ(d->DDSProc.Text(), "9");
    EXPECT_EQ(d->OsCap.Caption(), "Девет");
    EXPECT_TRUE(d->FullOsn.Visible());
    EXPECT_EQ(d->FullOsn.Text(), "чл. 66");
    EXPECT_TRUE(d->FullOsn.Focused());

    // A document without VAT.
    d->FlDDS = false;
    d->PricecalcExit();
    EXPECT_EQ(d->DDSEd.Text(), "0.00");
    EXPECT_EQ(d->ObSumEd.Text(), "300.00");
}

TEST_P(FixedAssetLine, ColumnPickedFromTheListGivesItsRateAndGround) {
    driver_.OnModal("FmStoki_DA", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmStoki_DA&>(form);
        Enter(d, "DA1", "1", "100");
        std::vector<std::string> offered;
        // The answer has to be waiting before F10 opens the list. The row is chosen by its text,
        // and the dialog then puts that row's code 97 into the column field.
        testkit::AnswerPickList(driver_, "text_text", offered, data::Value("Девет"));
        driver_.Focus(d.OSED);
        driver_.PressKey(d, ui::VK_F10);
        EXPECT_EQ(d.OSED.Text(), "97");
        EXPECT_EQ(d.DDSProc.Text(), "9");
        EXPECT_EQ(d.OsCap.Caption(), "Девет");
        EXPECT_EQ(d.FullOsn.Text(), "чл. 66");
        // The amounts are already recalculated when the list closes: 9 percent of 100.
        EXPECT_EQ(d.DDSEd.Text(), "9.00");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditFixedAssetLine(Request()));
    EXPECT_EQ(Text("DDSOsnovanie"), "97");
    EXPECT_EQ(Text("DDSFull"), "чл. 66");
    EXPECT_DOUBLE_EQ(Num("DDS"), 9);
}

TEST_P(FixedAssetLine, GroundTextOnlyForPositiveColumns) {
    const struct {
        const char* Column;
        bool Ground;
        const char* Percent;
        // Column 98 has a rate of 0 and still shows its ground, so it is the column's number that
        // decides and not its percent.
        const char* Text;
    } cases[] = {{"0", false, "20", ""}, {"98", true, "0", "чл. 28"}, {"97", true, "9", "чл. 66"}};
    for (const auto& c : cases) {
        // A new form for each case, so that visibility and texts of the previous column cannot
        // make a check pass.
        auto d = ui::MakeForm<TFmStoki_DA>();
        d->OSED.SetText(c.Column);
        d->OSEDExit();
        EXPECT_EQ(d->FullOsn.Visible(), c.Ground) << c.Column;
        EXPECT_EQ(d->FullCap.Visible(), c.Ground) << c.Column;
        EXPECT_EQ(d->DDSProc.Text(), c.Percent) << c.Column;
        EXPECT_EQ(d->FullOsn.Text(), c.Text) << c.Column;
    }
}

TEST_P(FixedAssetLine, AmountWithoutQuantityGivesNoPrice) {
    auto d = ui::MakeForm<TFmStoki_DA>();
    const struct {
        const char* Quantity;
        const char* Amount;
        const char* Price;
    } cases[] = {{"0", "100", "0.00"}, {"4", "100", "25.00"}, {"3", "100", "33.33"}};
    for (const auto& c : cases) {
        d->edKol.SetText(c.Quantity);
        d->Pricecalc.SetText("1");
        // Emptied each time so that the tax base follows the amount again; a base left over from
        // the previous case would count as typed by hand.
        d->DanOsn.Clear();
        d->SumEd.SetText(c.Amount);
        d->SumEdExit();
        EXPECT_EQ(d->Pricecalc.Text(), c.Price) << c.Quantity;
        EXPECT_EQ(d->SumEd.Text(), "100.00") << c.Quantity;
        EXPECT_EQ(d->DanOsn.Text(), "100.00") << c.Quantity;
    }
}

TEST_P(FixedAssetLine, RefusalsAndCancel) {
    driver_.OnModal("FmStoki_DA", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmStoki_DA&>(form);
        // An unknown asset and an asset without a sales account are emptied.
        const struct {
            const char* Code;
            const char* Message;
        } cases[] = {{"DA9", "Липсва в картотеката!"}, {"DA2", "Липсва сметка - при продажба!"}};
        for (const auto& c : cases) {
            Ok();
            driver_.SetText(d.edMat, c.Code);
            driver_.Focus(d.edKol);
            EXPECT_EQ(driver_.LastMessage(), c.Message);
            EXPECT_EQ(d.edMat.Text(), "");
            EXPECT_TRUE(d.edMat.Focused());
        }
        // The loop left the asset empty, so going on to the price is refused and the focus returns
        // to the asset.
        Ok();
        driver_.Focus(d.Pricecalc);
        EXPECT_EQ(driver_.LastMessage(), "Липсва номер ДА №!");
        EXPECT_TRUE(d.edMat.Focused());

        driver_.SetText(d.edMat, "DA1");
        Ok();
        // A number with trailing letters is refused as a whole, not read as 2, and the field is
        // put to 0.
        driver_.SetText(d.edKol, "2x");
        driver_.Focus(d.Pricecalc);
        EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
        EXPECT_EQ(d.edKol.Text(), "0");

        // OK tests the quantity before the price, so with both missing the quantity is named
        // first. Each refusal keeps the dialog open, which lets the script fill in one field and
        // run into the next message.
        d.edKol.Clear();
        Ok();
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Не е въведено количество!");
        EXPECT_TRUE(d.edKol.Focused());
        driver_.SetText(d.edKol, "1");
        Ok();
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Не е въведена единична цена!");
        EXPECT_TRUE(d.Pricecalc.Focused());
        // Leaving by this button makes the call below return false, and the asset and quantity
        // already typed write no line.
        driver_.Click(d.Button1);
    });
    EXPECT_FALSE(EditFixedAssetLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 0);
    // No answer is left over, so every message box that was queued really appeared.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(FixedAssetLine, CorrectionKeepsTheTotal) {
    auto& t = *doc_->TempCDS;
    // The line is built by hand with 9 percent: 500 plus 45 makes 545. Had the dialog started from
    // column 0 as it does for a new line, VAT would come out as 100.
    t.Append();
    t.FieldByName("Sign").SetAsInteger(27);
    t.FieldByName("Wath").SetAsInteger(215);
    t.FieldByName("Mat_Usl").SetAsString("DA1");
    t.FieldByName("Kol1").SetAsFloat(1);
    t.FieldByName("EdCena").SetAsFloat(500);
    t.FieldByName("Suma").SetAsFloat(500);
    t.FieldByName("DanOsnova").SetAsFloat(500);
    t.FieldByName("DDS").SetAsFloat(45);
    t.FieldByName("SumaDDS").SetAsFloat(545);
    t.FieldByName("DDSPrc").SetAsFloat(9);
    t.FieldByName("DDSOsnovanie").SetAsString("97");
    t.Post();
    driver_.OnModal("FmStoki_DA", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmStoki_DA&>(form);
        EXPECT_EQ(d.edMat.Text(), "DA1");
        EXPECT_EQ(d.lmat.Caption(), "Струг");
        // OK is clicked without any typing, so a changed amount could only come from loading the
        // line or writing it back.
        driver_.Click(d.OkBtn);
    });
    auto r = Request();
    // Without Append the current record is rewritten, which is why the count stays at 1.
    r.Append = false;
    ASSERT_TRUE(EditFixedAssetLine(r));
    ASSERT_EQ(doc_->LineCount(), 1);
    EXPECT_DOUBLE_EQ(Num("Suma"), 500);
    EXPECT_DOUBLE_EQ(Num("DDS"), 45);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 545);
    EXPECT_DOUBLE_EQ(Num("DDSPrc"), 9);
    EXPECT_EQ(Text("DDSOsnovanie"), "97");
    // The line made above had no sales account; the 206 is taken from asset DA1 when the
    // correction is written.
    EXPECT_EQ(Text("Smetka_Pr"), "206");
}

// TEST_P cases run only once they are instantiated, so this line is what makes the whole fixture
// run, once in each mode.
PELVA_BOTH_MODES(FixedAssetLine);

} // namespace fixed_asset_line_test
} // namespace documents
