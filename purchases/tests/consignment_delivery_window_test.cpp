// The protocol of goods received on consignment on both roads: the dates, deal and number
// checks, the records the save writes, its postings kept off the balance sheet, the register
// row per supplier and its removal by the reversal; and the consignment settings window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/AccountLevelsText.h"
#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "purchases/TConsiNastrFRM.h"
#include "purchases/TConsiPrtFRM.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/PostingLines.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace purchases {
namespace consignment_delivery_window_test {

// One record of the document as the window writes it, with its SUD text already split into values.
// The tests address the values by position, counted from zero.
struct Row {
    std::int64_t No, TipRec;
    std::vector<std::string> Values;
};

class ConsignmentDeliveryWindow : public testkit::DocumentWindowModes {
protected:
    // The base class goes first, as the settings and rows below are laid on top of what it
    // prepares.
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Quantity = ""});
        s.RateMask = "0.00000";
        s.Nastr_4_802_700_5 = "1";
        // The work period has to contain the 10.05.2013 that Open types, and the VAT period
        // inserted below covers that same month.
        s.WorkPeriodStart = core::EncodeDate(2012, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2014, 12, 31);
        // Deals 10 and 19 are there for being just outside the accepted range: they exist in the
        // table, so a refusal can come from the range alone. The level counts 2 and 5 fit the
        // paths that AddLine uses, 9901/1/100 and 9902/100/1/P9/1/2.5.
        Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES "
             "(2013, 5, '2013-05-01', '2013-05-31');"
             "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES "
             "(10, 'Сделка 10'), (11, 'Сделка 11'), (18, 'Сделка 18'), (19, 'Сделка 19');"
             "INSERT OR REPLACE INTO DBKart.nachPl (Id, Text_Text) VALUES ('1', 'В брой');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, DanN) VALUES "
             "('15', 'Алфа ООД', 'Варна', 'BG15'), ('16', 'Бета ЕООД', 'Русе', 'BG16');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES "
             "('9901', 'Получени стоки на консигнация', 2), "
             "('9902', 'Задължения по консигнация', 5)");
    }
    // The window with supplier 15 and the dates of 10.05.2013, in leva.
    ui::Owned<TConsiPrtFRM> Open(const std::string& supplier = "15") {
        // Leaves the number, the document date and the payment fields unfilled, so a test can
        // check one of them in isolation or call Rest for all of them.
        auto f = ui::MakeForm<TConsiPrtFRM>();
        f->Show();
        driver_.SetText(f->edID, supplier);
        driver_.SetText(f->SchDate, "10.05.2013");
        // Deal 11 is the lowest one accepted, so tests about other fields are not stopped by the
        // deal.
        driver_.SetText(f->Sdel, "11");
        return f;
    }
    // Fills what Open leaves out. The due date is not typed, because the window derives it from
    // the document date. The last step moves the focus to a button, so that the exit handling of
    // the last field has run before a test goes on.
    void Rest(TConsiPrtFRM& f, const std::string& number) {
        driver_.SetText(f.ENDoc, number);
        driver_.SetText(f.MaskEditd, "10.05.2013");
        driver_.SetText(f.NachPl, "1");
        driver_.SetText(f.edValuta, "1");
        driver_.SetText(f.edvalK, "1");
        driver_.Focus(f.btnnew);
    }
    // A line as the consignment goods dialog appends it: 3 pieces of article 100 at 2.50 into
    // warehouse 1, on 9901/1/100, owed to the consignor on 9902/100/1/<number>/1/2.5.
    static void AddLine(TConsiPrtFRM& f, const std::string& number) {
        // Writes straight into the lines' table, so no dialog has to be driven. The amounts agree
        // with one another: 3 × 2.5 = 7.5, and 7.5 + 1.5 = 9. The number goes into both An3_Pr and
        // Protocol.
        auto& l = *f.Lines();
        l.Append();
        const auto set = [&l](const char* name, const std::string& v) {
            l.FieldByName(name).SetAsString(v);
        };
        set("Sign", "9751");
        set("Skld", "1");
        set("Mat_Usl", "100");
        set("mrka1", "1");
        set("Kol1", "3");
        set("Kol2", "0");
        set("edcena", "2.5");
        set("Suma", "7.5");
        set("DDS", "1.5");
        set("SumaDDS", "9");
        set("Smetka", "9901");
        set("An1", "1");
        set("An2", "100");
        set("CenaSch", "2.5");
        set("Smetka_Pr", "9902");
        set("An1_Pr", "100");
        set("An2_Pr", "1");
        set("An3_Pr", number);
        set("An4_Pr", "1");
        set("An5_Pr", "2.5");
        set("Protocol", number);
        // The line has to be posted before SumLines is called; the totals on the window come from
        // that call, as the append goes round the dialog.
        l.Post();
        f.SumLines();
    }
    // Has the window build its records without saving them, so their content can be checked apart
    // from the server. The record set's stream is kept in a local while the set is read.
    std::vector<Row> Records(TConsiPrtFRM& f) {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
        f.writeSM9750(*records);
        std::vector<Row> out;
        for (records->First(); !records->Eof(); records->Next())
            out.push_back({records->FieldByName("No").AsLargeInt(),
                           records->FieldByName("TipRec").AsLargeInt(),
                           data::SudValues(records->FieldByName("SUD").AsString())});
        return out;
    }
    // Searches all messages shown since the test began and wants the whole text equal. A test that
    // repeats an action in a loop has to look at the newer messages alone, as the one on deals
    // does.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
};

TEST_P(ConsignmentDeliveryWindow, TheDueDateFollowsTheDocumentDate) {
    auto f = Open();
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    driver_.SetText(f->ENDoc, "P1");
    driver_.SetText(f->MaskEditd, "10.05.2013");
    // Leaving the document date is what fills the due date: 10.05.2013 becomes 15.05.2013, five
    // days later.
    driver_.Focus(f->SrokPL);
    EXPECT_EQ(f->SrokPL.Text(), "15.05.2013");
    // One day before the document date, the nearest value that must be refused.
    driver_.SetText(f->SrokPL, "09.05.2013");
    driver_.Focus(f->NachPl);
    EXPECT_TRUE(Shown("Некоректно въведен срок за плащане!"));
    // The cleared field may still show the separators of its mask, so the check is that no digit
    // is left, not that the text is empty.
    EXPECT_TRUE(f->SrokPL.Text().find_first_of("0123456789") == std::string::npos);
    EXPECT_EQ(f->ActiveControl(), &f->SrokPL);
}

// Tests both limits and their outer neighbours: 11 and 18 pass, 10 and 19 are refused.
TEST_P(ConsignmentDeliveryWindow, OnlyPurchaseDealsElevenToEighteen) {
    const struct {
        const char* Deal;
        bool Accepted;
    } cases[] = {{"10", false}, {"11", true}, {"18", true}, {"19", false}};
    for (const auto& c : cases) {
        auto f = Open();
        // The driver keeps its messages from one pass to the next. Without this mark the refusal
        // of deal 10 would be found again while checking 11.
        const auto before = driver_.Messages().size();
        driver_.SetText(f->Sdel, c.Deal);
        driver_.Focus(f->ENDoc);
        const bool refused =
            std::any_of(driver_.Messages().begin() + before, driver_.Messages().end(),
                        [](const auto& m) { return m.Text == "Невалиден код за покупка!"; });
        EXPECT_EQ(refused, !c.Accepted) << c.Deal;
        // A refused deal is emptied, so a wrong code cannot stay in the field and reach the save.
        EXPECT_EQ(f->Sdel.Text(), c.Accepted ? c.Deal : "") << c.Deal;
    }
}

TEST_P(ConsignmentDeliveryWindow, ForbiddenCharactersAndTakenNumbersAreRefused) {
    auto f = Open();
    // The answer has to be queued before the step that opens the message. The count of pending
    // answers below then proves that the message did appear.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(f->ENDoc, "P-1");
    driver_.Focus(f->MaskEditd);
    EXPECT_EQ(f->ENDoc.Text(), "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // "*" alone passes neither the field nor the save (the field's own step is passed by).
    f->ENDoc.SetText("P*1");
    // With a line present the save cannot stop for lack of rows, so the number is what refuses it.
    AddLine(*f, "P*1");
    f->OkBtnClick();
    EXPECT_TRUE(Shown("Липсва номер документ! \n\r или Невалиден тип на данните!\n\rЗабранени "
                      "символи: \"-\" и \" * \""));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ConsiPrt").AsLargeInt(), 0);
    // A number the supplier has used is refused; another supplier may use it.
    Exec("INSERT INTO DBSys.ConsiPrt (NCust, NProt, Godina, Mesec, Sar1, Sar2) VALUES "
         "('15', 'P7', 2013, 5, 1, 1)");
    // The earlier protocol exists as a register row alone, which shows that the check goes by
    // supplier and number in ConsiPrt.
    driver_.SetText(f->ENDoc, "P7");
    driver_.Focus(f->MaskEditd);
    EXPECT_TRUE(Shown("Съществуващ номер протокол за избрания доставчик!"));
    EXPECT_EQ(f->ENDoc.Text(), "");
    // The same number is free for supplier 16: it is unique per supplier, not across the firm.
    auto g = Open("16");
    driver_.SetText(g->ENDoc, "P7");
    driver_.Focus(g->MaskEditd);
    EXPECT_EQ(g->ENDoc.Text(), "P7");
}

TEST_P(ConsignmentDeliveryWindow, TheSaveWritesTheRecordsPostsOffBalanceAndOpensTheNext) {
    auto f = Open();
    Rest(*f, "P9");
    // Everything but the rows is filled, so the refusal concerns the missing rows and nothing
    // else.
    driver_.Click(f->OkBtn);
    EXPECT_TRUE(Shown("Няма въведени редове!"));
    // Two equal lines on purpose. They must stay two through the totals (2 × 7.5 = 15.00 and 2 × 9
    // = 18.00), the records and the postings, and not be merged into one.
    AddLine(*f, "P9");
    AddLine(*f, "P9");
    EXPECT_EQ(f->SumE.Text(), "15.00");
    EXPECT_EQ(f->SumDDSE.Text(), "18.00");
    const auto rows = Records(*f);
    // The sizes are asserted before values are read by index, since an index past the end of a
    // vector is undefined behaviour.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].TipRec, 9750);
    ASSERT_EQ(rows[0].Values.size(), 20u);
    EXPECT_EQ(rows[0].Values[2], "P9");
    // The due date reaches the record although Rest never typed it.
    EXPECT_EQ(rows[0].Values[4], "15.05.2013");
    EXPECT_EQ(rows[0].Values[8], "15");
    // The same text as two lines above with another meaning: index 8 holds supplier 15, index 16
    // the sum of the lines, 7.5 + 7.5.
    EXPECT_EQ(rows[0].Values[16], "15");
    EXPECT_EQ(rows[0].Values[19], "Стоки получени с протокол");
    EXPECT_EQ(rows[1].TipRec, 9751);
    ASSERT_EQ(rows[1].Values.size(), 23u);
    EXPECT_EQ(rows[1].Values[5], "3");
    EXPECT_EQ(rows[1].Values[10], "2.5");
    EXPECT_EQ(rows[1].Values[17], "9902");
    // Index 20 is the third level of the consignor's account, where the protocol number separates
    // one delivery from another.
    EXPECT_EQ(rows[1].Values[20], "P9");

    // The questions asked after a save need their answers queued before the click, or the modal
    // windows would have none.
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ConsiPrt WHERE NCust = '15' AND NProt = 'P9'")
                  .AsLargeInt(),
              1);
    auto firm = Server().OpenFirm();
    // Both sides of the entry are off-balance accounts, and the value posted is 7.50, without the
    // line's VAT of 1.5. The quantity 3 goes with it.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*firm, 9750), true),
              (std::vector<std::string>{"Dt 9901/1/100 Kt 9902/100/1/P9/1/2.5 7.50 x3",
                                        "Dt 9901/1/100 Kt 9902/100/1/P9/1/2.5 7.50 x3"}));
    // The window asks for its successor through a queued message, so the queue has to run before
    // the main window's list of opened documents is read.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 975, 9750}}));
    // The reversal frees the number again.
    const auto& session = common::CurrentSession();
    std::int64_t sar1 = 0, sar2 = 0;
    // The session holds the archive numbers of the document just saved, and these pick the one to
    // reverse. The numbers of the reversal itself come back in the two locals.
    EXPECT_TRUE(documents::MakeStorno("10.05.2013", 9750, session.Sar1, session.Sar2, sar1, sar2));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ConsiPrt").AsLargeInt(), 0);
}

// A line taken while the settings named no consignment account is refused with the setting's
// menu row, and nothing reaches the server.
TEST_P(ConsignmentDeliveryWindow, ALineWithoutTheConsignmentAccountNamesTheSetting) {
    auto f = Open();
    Rest(*f, "P9");
    // Takes away the goods account in one pass and the consignor's account in the other: either
    // one missing has to stop the save with the same message.
    for (const char* field : {"Smetka", "Smetka_Pr"}) {
        AddLine(*f, "P9");
        // AddLine has already posted the line, so it must be put into edit mode again before a
        // field can change.
        f->Lines()->Edit();
        f->Lines()->FieldByName(field).SetAsString("");
        f->Lines()->Post();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f->OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Липсва сметка за стоки на консигнация\r\n(4-570).571 "
                                         "Настройка - получени стоки на консигнация")
            << field;
        EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ConsiPrt").AsLargeInt(), 0) << field;
        // Removes the broken line, so that the next pass saves a document with its own line and no
        // other.
        f->Lines()->Delete();
    }
}

TEST_P(ConsignmentDeliveryWindow, OnlyTheConsignmentControlsShowAndTheWindowFitsTheScreen) {
    auto f = Open();
    // The controls are of different classes, and a braced list in a range-for needs one common
    // type, hence the casts to the base pointer.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&f->Cntr), static_cast<ui::Control*>(&f->EdPrice),
          static_cast<ui::Control*>(&f->VopLb), static_cast<ui::Control*>(&f->PoPoruchkaBtn),
          static_cast<ui::Control*>(&f->IzvlBitBtn), static_cast<ui::Control*>(&f->ImportXLS),
          static_cast<ui::Control*>(&f->ObKol)})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_TRUE(f->SumE.Visible());
    EXPECT_EQ(f->SumE.Name(), "SumE");
    // The limits are those of an 800 × 600 screen; a control added to the window must not push it
    // past them.
    EXPECT_LE(f->Width(), 800);
    EXPECT_LE(f->Height(), 600);
    // Deal 15 asks no Intrastat data on consignment.
    Exec("INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES (15, 'Сделка 15')");
    // Replaces the service with one that records the call, so the test can prove that no dialog
    // was requested.
    bool asked = false;
    documents::Services().EditIntrastatData = [&asked](documents::IntrastatData&) { asked = true; };
    driver_.SetText(f->Sdel, "15");
    driver_.Focus(f->ENDoc);
    // The services are shared by the whole process. The hook refers to a local of this test, so it
    // has to be taken off before the test ends.
    documents::Services().EditIntrastatData = nullptr;
    // The deal must also stay in the field; otherwise a refused deal would explain just as well
    // why nothing was asked.
    EXPECT_EQ(f->Sdel.Text(), "15");
    EXPECT_FALSE(asked);
}

TEST_P(ConsignmentDeliveryWindow, SettingsOnAnEmptyTableWriteThirteenRows) {
    // With no stored settings the window has to open with empty fields and still be able to save.
    Exec("DELETE FROM DBSys.ConsiNastr");
    // Switches off work by branch, the global setting 4.802.880 that the message names, so ticking
    // Klon has to be refused.
    testkit::SetFirmSetting(Server(), 4, 802, 880, 300, "0");
    auto f = ui::MakeForm<TConsiNastrFRM>();
    f->Show();
    EXPECT_EQ(f->Kod1.Text(), "");
    driver_.SetText(f->Kod1, "9901");
    driver_.SetText(f->Kod3, "9902");
    driver_.Click(f->Klon);
    EXPECT_TRUE(
        Shown("Не е разрешена работа по клон\n\rпроверете настройката - (4.802.880)-Глобални"));
    // The refusal has to undo the tick as well, or the save below would store a setting that the
    // firm does not allow.
    EXPECT_FALSE(f->Klon.Checked());
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(f->ModalResult(), ui::mrOk);
    // The save writes the full set of 13 rows although two accounts were typed, so later readers
    // find a row for each code.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ConsiNastr").AsLargeInt(), 13);
    EXPECT_EQ(Value("SELECT Smetka FROM DBSys.ConsiNastr WHERE Kod = '3'").AsString(), "9902");
    // The flag is kept as the text "False", so SQL that reads it has to compare text.
    EXPECT_EQ(Value("SELECT Nastr FROM DBSys.ConsiNastr WHERE Kod = '9'").AsString(), "False");
}

TEST_P(ConsignmentDeliveryWindow, AccountLevelsShowNamesWithTheirSlashesReplaced) {
    Exec("INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text) VALUES ('81', 'Доставчик'),"
         " ('82', 'Склад/Обект'), ('83', 'Материал');"
         "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2, MS_L3)"
         " VALUES ('9905', 'Три нива', 3, '81', '82', '83')");
    // The second argument chooses the names (true) or the codes (false) of the levels. A slash
    // separates the levels, so the one inside "Склад/Обект" becomes a comma; left alone, three
    // levels would read as four. An unknown account gives "NF" in the output text.
    std::string names, codes, missing;
    common::GetAccountLevelsText("9905", true, names);
    common::GetAccountLevelsText("9905", false, codes);
    common::GetAccountLevelsText("99999", true, missing);
    EXPECT_EQ(names, "Доставчик/Склад,Обект/Материал");
    EXPECT_EQ(codes, "81/82/83");
    EXPECT_EQ(missing, "NF");
}

PELVA_BOTH_MODES(ConsignmentDeliveryWindow);

} // namespace consignment_delivery_window_test
} // namespace purchases
