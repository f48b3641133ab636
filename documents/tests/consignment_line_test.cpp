// The consignment-protocol line dialog on both roads: a line taken from the customer's protocol
// rows with the quantity moved into TempProt_Del and given back by deleting the line; the
// title and hidden controls of the kinds; the refusals; the additional analytics that a
// purchase document needs; a new consignment typed in; a corrected line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/WorkSession.h"
#include "documents/TFOtsStokiProto.h"
#include "documents/TFmCust_M.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace documents {
namespace consignment_line_test {

// Prepares two customers' protocol rows and a document window for customer 101. The tests then
// compare three places: the document's lines, TempProt with what is still available, and
// TempProt_Del with what has been taken.
class ConsignmentLine : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::MaskedSession();
        s.RateMask = "#,##0.00000";
        // The flag lives in the shared session, so it is put to a known state here and again in
        // TearDown; some tests switch it on.
        s.ConsiEntryFL = false;
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS) VALUES"
             " ('A1', 'Маса', 'бр', 20), ('A2', 'Стол', 'бр', 20);"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр');"
             "INSERT INTO DBSys.ConsiNastr (Kod, Smetka) VALUES ('3', '3041');");
        std::unique_ptr<data::Table> available, taken;
        common::CreateTempTable(available, "TempProt", "ForValProt", false);
        common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
        // Customer 101: protocol P1 with 5 of A1 at 2.555 (its correspondent path found), P2
        // with 4 of A2 (none found); another customer's row is not offered.
        available->AppendRecord({"101", "P1", "2", "A1", 2.555, "3041", 5.0, 5.0, 0.0, 5.0, false,
                                 data::Value(), "702", "A1", "101", "", "", "", 1.95583});
        // The record stops after the quantity, so the correspondent account and its analytics stay
        // empty. The tests use P2 wherever a row without a found path is needed.
        available->AppendRecord({"101", "P2", "2", "A2", 10.0, "3041", 4.0});
        available->AppendRecord({"202", "P9", "2", "A1", 3.0, "3041", 7.0});
        // Both tables are closed once filled. From here on Kol reads them through a handle of its
        // own, opened by name.
        available->Close();
        taken->Close();
        doc_ = ui::MakeForm<TFmCust_M>();
        doc_->Show();
        ASSERT_TRUE(doc_->TempCDS);
        doc_->edID.SetText("101");
    }
    void TearDown() override {
        common::CurrentSession().ConsiEntryFL = false;
        // The window goes before the base fixture is torn down, so it does not outlive the mode it
        // was opened in.
        doc_.reset();
        FirmModes::TearDown();
    }
    // Describes a new line for customer 101. Append is left at its default, which adds a line; the
    // correction test sets it to false.
    ConsignmentLineRequest Request(int kind = 9751) {
        ConsignmentLineRequest r;
        r.Currency = "2";
        r.Vat = true;
        r.Date = core::EncodeDate(2012, 3, 5);
        r.Sign = 25;
        // A plain pointer to the window's own line set, so doc_ must stay alive for as long as the
        // request is used.
        r.Lines = doc_->TempCDS.get();
        r.DocType = 9716;
        r.Customer = "101";
        r.Kind = kind;
        r.Warehouse = "101-101";
        return r;
    }
    // Chooses the protocol row, enters the quantity and presses OK.
    void Take(const std::string& prot, const std::string& qty) {
        // The handler runs only when the dialog opens, after Take has returned. prot and qty are
        // therefore copied in; captured by reference they could already be gone.
        driver_.OnModal("FOtsStokiProto", [=, this](ui::Form& form) {
            auto& d = dynamic_cast<TFOtsStokiProto&>(form);
            ASSERT_TRUE(d.ProtRows()->Locate("NProt", {data::Value(prot)}));
            // Locate moves the data set to the row, and the grid's click handler then chooses it
            // as a user's click would.
            d.ProtGridClick();
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, qty);
            // Moving the focus to OK first means the quantity field is left before the button is
            // pressed, as it is when a user works the dialog.
            driver_.Focus(d.OkBtn);
            driver_.Click(d.OkBtn);
        });
    }
    // Returns -1 when the protocol has no row, which keeps "row removed" apart from "row present
    // with quantity 0". A fresh table is opened each time so that the stored state is read.
    static double Kol(const char* table, const char* prot) {
        data::Table t(common::WorkSession(), "Temp", table);
        t.Open();
        return t.Locate("NProt", {data::Value(prot)}) ? t.FieldByName("Kol").AsFloat() : -1.0;
    }
    // Num and Text read the current record of the line set, so a test moves to the line it means,
    // usually with Last, before using them.
    double Num(const char* f) { return doc_->TempCDS->FieldByName(f).AsFloat(); }
    std::string Text(const char* f) { return doc_->TempCDS->FieldByName(f).AsString(); }

    ui::Owned<TFmCust_M> doc_;
};

TEST_P(ConsignmentLine, Kind900TakesPartOfAProtocolRowAndDeletingTheLineGivesItBack) {
    common::CurrentSession().ConsiEntryFL = true;
    driver_.OnModal("FOtsStokiProto", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFOtsStokiProto&>(form);
        EXPECT_EQ(d.Caption(), "По протоколи за консигнация");
        EXPECT_FALSE(d.edSklad.Visible());
        EXPECT_FALSE(d.SkladLb.Visible());
        EXPECT_FALSE(d.ConsiGrp.Visible());
        EXPECT_EQ(d.Kind(), ConsignmentKind::Old);
        EXPECT_EQ(d.ProtRows()->RecordCount(), 2) << "only customer 101's rows";
        // Row 2 is chosen before row 1 to show that the fields follow each new selection and do
        // not keep the first one.
        d.ProtGrid.UserSelectRow(2);
        EXPECT_EQ(d.edMat.Text(), "A2");
        d.ProtGrid.UserSelectRow(1);
        EXPECT_EQ(d.edProt.Text(), "P1");
        EXPECT_EQ(d.edMat.Text(), "A1");
        EXPECT_EQ(d.lmat.Caption(), "Маса");
        EXPECT_EQ(d.NalKol.Caption(), "5.000");
        EXPECT_EQ(d.mPrice.Text(), "2.56"); // rounded up by the price mask
        driver_.Focus(d.mKol);
        driver_.SetText(d.mKol, "3");
        driver_.Focus(d.OkBtn);
        driver_.Click(d.OkBtn);
    });
    // The request carries kind 9751, yet the line is written with Wath 900: this entry point fixes
    // the kind itself.
    ASSERT_TRUE(EditFAFaktConsignmentLine(Request(9751)));
    ASSERT_EQ(doc_->LineCount(), 1);
    doc_->TempCDS->Last();
    EXPECT_EQ(Num("Sign"), 25);
    EXPECT_EQ(Num("Wath"), 900);
    EXPECT_EQ(Text("Skld"), "101-101");
    EXPECT_EQ(Text("Mat_Usl"), "A1");
    EXPECT_EQ(Text("Text"), "Маса");
    EXPECT_EQ(Text("mrka1"), "бр");
    EXPECT_EQ(Text("Mrka1T"), "брой");
    EXPECT_DOUBLE_EQ(Num("Kol1"), 3);
    EXPECT_DOUBLE_EQ(Num("EdCena"), 2.56);
    // The line's amounts start from the already rounded price: 3 x 2.56 = 7.68, then 20 percent
    // VAT is 1.54, and together they make 9.22.
    EXPECT_DOUBLE_EQ(Num("Suma"), 7.68);
    EXPECT_DOUBLE_EQ(Num("DanOsnova"), 7.68);
    EXPECT_DOUBLE_EQ(Num("DDS"), 1.54); // 1.536 rounded up
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 9.22);
    // The cost side uses the unrounded protocol price, 3 x 2.555 = 7.665, rounded to 7.67. It
    // therefore differs by a cent from the 7.68 charged.
    EXPECT_DOUBLE_EQ(Num("CenaSch"), 7.67); // 3 x 2.555 at the protocol's price
    // The path is account, warehouse, material, protocol, currency and price. The last level keeps
    // 2.555 and not the displayed 2.56, so it still matches the protocol row.
    EXPECT_EQ(Text("Smetka") + "/" + Text("An1") + "/" + Text("An2") + "/" + Text("An3") + "/" +
                  Text("An4") + "/" + Text("An5"),
              "3041/101-101/A1/P1/2/2.555");
    // The corresponding account and its analytics come from the 702, A1 and 101 stored in the P1
    // row.
    EXPECT_EQ(Text("Smetka_Pr") + "/" + Text("An1_Pr") + "/" + Text("An2_Pr"), "702/A1/101");
    EXPECT_EQ(Text("D1") + "/" + Text("D2"), "A1/101");
    EXPECT_EQ(Text("ConsiFL"), "True");
    EXPECT_EQ(Text("ConsiVid"), "OLD");
    EXPECT_EQ(Text("Protocol"), "P1");
    EXPECT_EQ(Text("NProt"), "P1");
    EXPECT_EQ(Text("OtDost"), "101");
    EXPECT_EQ(Text("NZ"), "EUR");

    EXPECT_DOUBLE_EQ(Kol("TempProt", "P1"), 2);
    EXPECT_DOUBLE_EQ(Kol("TempProt_Del", "P1"), 3);

    // Deleting the line gives the quantity back.
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    doc_->delBtnClick();
    EXPECT_DOUBLE_EQ(Kol("TempProt", "P1"), 5);
    // Giving everything back removes the taken row altogether; it does not stay behind with a
    // zero.
    EXPECT_DOUBLE_EQ(Kol("TempProt_Del", "P1"), -1);
}

// P2 starts with 4. Taking 1 and then 3 leaves nothing, so its available row disappears, while the
// taken row grows from 1 to 4 even though the document has two separate lines.
TEST_P(ConsignmentLine, TakingAllOfARowRemovesItAndTheNextTakeAddsUp) {
    Take("P2", "1");
    ASSERT_TRUE(EditConsignmentProtocolLine(Request()));
    Take("P2", "3");
    ASSERT_TRUE(EditConsignmentProtocolLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 2);
    EXPECT_DOUBLE_EQ(Kol("TempProt", "P2"), -1) << "nothing left";
    EXPECT_DOUBLE_EQ(Kol("TempProt_Del", "P2"), 4);
    doc_->TempCDS->Last();
    EXPECT_EQ(Text("ConsiFL"), "False");
    EXPECT_EQ(Num("Wath"), 9751);
    EXPECT_EQ(Text("D1"), "") << "no additional analytics for P2";
}

TEST_P(ConsignmentLine, RefusalsAndCancelLeaveEverythingAsItWas) {
    driver_.OnModal("FOtsStokiProto", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFOtsStokiProto&>(form);
        EXPECT_TRUE(d.ConsiGrp.Visible()) << "kind 9751 offers the consignment kinds";
        EXPECT_FALSE(d.edSklad.Visible());
        struct Step {
            const char* prot;
            const char* qty;
            const char* message;
        };
        // All steps run inside one open dialog, so each also shows that the refusal before it did
        // no damage. The last one, 5.001, exceeds the 5 available by the smallest step of three
        // decimals.
        for (const Step& s :
             {Step{"", "1", "Липсва номер материал!"}, Step{"P1", "", "Не е въведено количество!"},
              Step{"P1", "0", "Не е въведено количество!"},
              Step{"P1", "-1", "Не е въведено количество!"},
              Step{"P1", "2x", "Невалиден тип на данните!"},
              Step{"P1", "5.001", "Въведеното количество е по-голямо от наличното!"}}) {
            // The first step names no protocol and skips the selection, so the missing material is
            // reported before the quantity is looked at.
            if (*s.prot) {
                ASSERT_TRUE(d.ProtRows()->Locate("NProt", {data::Value(s.prot)}));
                d.ProtGridClick();
            }
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, s.qty);
            // Queued while the outer dialog is still open, because the message box appears on top
            // of it.
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            driver_.Click(d.OkBtn);
            EXPECT_EQ(driver_.LastMessage(), s.message) << s.prot << " " << s.qty;
            EXPECT_TRUE(d.Visible());
        }
        // Escape ends the dialog without a line, which is what makes the call below return false.
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditConsignmentProtocolLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 0);
    EXPECT_DOUBLE_EQ(Kol("TempProt", "P1"), 5);
    EXPECT_DOUBLE_EQ(Kol("TempProt_Del", "P1"), -1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A refusal needs three things at once: the mode on, a document of type 725 or 9719, and a row
// without the additional analytics. The last three cases each lift one of these conditions and are
// written.
TEST_P(ConsignmentLine, APurchaseDocumentNeedsTheAdditionalAnalyticsInConsignmentMode) {
    struct Case {
        bool mode;
        int ned;
        const char* prot;
        bool written;
    };
    for (const Case& c :
         {Case{true, 725, "P2", false}, Case{true, 9719, "P2", false}, Case{true, 725, "P1", true},
          Case{false, 725, "P2", true}, Case{true, 9716, "P2", true}}) {
        common::CurrentSession().ConsiEntryFL = c.mode;
        const int before = doc_->LineCount();
        // Taken anew for each case because the cases share the tables: the two refusals leave P2
        // at 4, and the two later takes bring it down to 2.
        const double available = Kol("TempProt", c.prot);
        Take(c.prot, "1");
        // Queued only where a refusal is expected, so that the final check for pending answers
        // also catches a message that did not appear.
        if (!c.written)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        ConsignmentLineRequest r = Request();
        r.DocType = c.ned;
        // The dialog itself is confirmed with OK in every case. A refusal must still return false,
        // add no line and leave the available quantity alone.
        EXPECT_EQ(EditConsignmentProtocolLine(r), c.written) << c.ned << " " << c.prot;
        EXPECT_EQ(doc_->LineCount(), before + (c.written ? 1 : 0));
        EXPECT_DOUBLE_EQ(Kol("TempProt", c.prot), available - (c.written ? 1 : 0));
        if (!c.written) {
            EXPECT_EQ(driver_.LastMessage(), "Не е намерена допълнителната аналитичност!!!");
        }
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ConsignmentLine, ANewConsignmentIsTypedOnTheConsignmentAccount) {
    driver_.OnModal("FOtsStokiProto", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFOtsStokiProto&>(form);
        // Index 0 is the new consignment. The protocol grid disappears, so material, protocol and
        // price have to be typed in.
        d.ConsiGrp.SetItemIndex(0);
        EXPECT_FALSE(d.ProtGrid.Visible());
        driver_.SetText(d.edMat, "A2");
        driver_.Focus(d.mKol);
        driver_.SetText(d.mKol, "2");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        // The first attempt deliberately leaves the protocol number out. The dialog stays open
        // with the focus on that field, and the same dialog is then completed.
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Липсва номер на протокол!");
        EXPECT_TRUE(d.edProt.Focused());
        driver_.SetText(d.edProt, "N7");
        driver_.Focus(d.mPrice);
        driver_.SetText(d.mPrice, "12.5");
        driver_.Focus(d.OkBtn);
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditConsignmentProtocolLine(Request()));
    doc_->TempCDS->Last();
    EXPECT_EQ(Text("ConsiVid"), "NEW");
    // No protocol row was chosen, so the levels hold the typed values A2, N7 and 12.5. The account
    // 3041 is the one the set-up stores in ConsiNastr.
    EXPECT_EQ(Text("Smetka") + "/" + Text("An1") + "/" + Text("An2") + "/" + Text("An3") + "/" +
                  Text("An4") + "/" + Text("An5"),
              "3041/101-101/A2/N7/2/12.5");
    // 2 x 12.5 = 25, and with 20 percent VAT 30.
    EXPECT_DOUBLE_EQ(Num("Suma"), 25);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 30);
    EXPECT_DOUBLE_EQ(Kol("TempProt", "P2"), 4) << "no protocol row is touched";
    EXPECT_DOUBLE_EQ(Kol("TempProt_Del", "N7"), -1);
}

TEST_P(ConsignmentLine, ACorrectedLineMayTakeUpToWhatItHadPlusWhatIsLeft) {
    Take("P1", "3");
    ASSERT_TRUE(EditConsignmentProtocolLine(Request()));
    doc_->TempCDS->Last();
    driver_.OnModal("FOtsStokiProto", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFOtsStokiProto&>(form);
        // The line's own quantity counts as available while it is being corrected; otherwise
        // raising 3 to 4 would be refused with only 2 left.
        EXPECT_EQ(d.NalKol.Caption(), "5.000") << "2 left and the line's 3";
        EXPECT_EQ(d.mKol.Text(), "3");
        driver_.Focus(d.mKol);
        driver_.SetText(d.mKol, "4");
        driver_.Focus(d.OkBtn);
        driver_.Click(d.OkBtn);
    });
    ConsignmentLineRequest r = Request();
    // Corrects the current record instead of adding one, which is why the line set is positioned
    // with Last beforehand.
    r.Append = false;
    ASSERT_TRUE(EditConsignmentProtocolLine(r));
    EXPECT_EQ(doc_->LineCount(), 1);
    EXPECT_DOUBLE_EQ(Num("Kol1"), 4);
    // Only the difference moves: going from 3 to 4 takes one more from the 2 left, and the taken
    // row ends at 4, not 7.
    EXPECT_DOUBLE_EQ(Kol("TempProt", "P1"), 1);
    EXPECT_DOUBLE_EQ(Kol("TempProt_Del", "P1"), 4);
}

PELVA_BOTH_MODES(ConsignmentLine);

} // namespace consignment_line_test
} // namespace documents
