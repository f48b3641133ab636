// The transfer from code to code on both roads: the row dialog's lookups, stock and batch codes,
// the window's rows as the server receives them, and the save with its postings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "warehouse/tests/RecordRows.h"
#include "warehouse/transfers/CodeTransferSave.h"
#include "warehouse/transfers/TPremCodeRow_Frm.h"
#include "warehouse/transfers/TPremCode_form.h"

namespace warehouse {
namespace code_transfer_window_test {

class CodeTransferWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2024, .CurrencyAmounts = false});
        s.Nastr_1_703_789_1000 = ".";
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, Vari304) VALUES"
             " ('ABC.123', 'Рулон', '', '302', '10U'), ('XYZ', 'Лист', '', '302', '10U');");
    }
    void TearDown() override { DocumentWindowModes::TearDown(); }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
    // A goods dialog of 15.03.2024 over the window's rows.
    static ui::Owned<TPremCodeRow_Frm> Dialog(data::DataSet* rows = nullptr) {
        auto d = ui::MakeForm<TPremCodeRow_Frm>();
        d->MKind = "S";
        d->Smet = "Smetka304";
        d->Vari = "Vari304";
        d->SData = core::EncodeDate(2024, 3, 15);
        d->DocRows = rows;
        return d;
    }
    // The row of 5 of ABC.123 worth 10.00 into 4 of `received` in warehouse 1, as the dialog
    // hands it over.
    static void AddRow(TPremCode_form& f, const std::string& received, bool newBatch,
                       const std::string& receivedAccount = "302") {
        auto d = Dialog(f.DocCDS.get());
        d->OtSklad.SetText("1");
        d->OtMat.SetText("ABC.123");
        d->OtKol.SetText("5");
        d->Stojnost.SetText("10.00");
        d->KumSklad.SetText("1");
        d->KumMat.SetText(received);
        d->PolKol.SetText("4");
        d->VA1 = {"302", "1", "ABC.123", "", "", ""};
        d->VA2 = {receivedAccount, "1", received, "", "", ""};
        d->Kol = 5;
        d->Sto = 10;
        d->NewP = newBatch;
        AppendCodeTransferRow(*f.DocCDS, *d, 205);
    }
    ui::Owned<TPremCode_form> Ready() {
        auto f = ui::MakeForm<TPremCode_form>();
        f->Show();
        f->DataSch.SetText("15.03.2024");
        f->DataDoc.SetText("15.03.2024");
        return f;
    }
    using Row = test_records::Row;
    static std::vector<Row> Records(const TPremCode_form& f, bool red,
                                    std::optional<std::string>* refusal = nullptr) {
        return test_records::Written([&](data::MemTable& records) {
            const auto why = AppendCodeTransferRecords(f, records, red);
            if (refusal)
                *refusal = why;
        });
    }
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
};

TEST_P(CodeTransferWindow, TheRowsRepeatTheHeaderInTheKindOfTheSetting) {
    auto f = Ready();
    f->NumDoc.SetText("21");
    AddRow(*f, "XYZ.403150", true);
    AddRow(*f, "XYZ", false);
    for (const bool red : {false, true}) {
        SCOPED_TRACE(red);
        const auto rows = Records(*f, red);
        ASSERT_EQ(rows.size(), 2u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].No, static_cast<std::int64_t>(i + 1));
            EXPECT_EQ(rows[i].TipRec, red ? 3041 : 3042);
            ASSERT_EQ(rows[i].Values.size(), 33u);
            EXPECT_EQ(rows[i].Values[0] + "|" + rows[i].Values[1] + "|" + rows[i].Values[2],
                      "15.03.2024|21|15.03.2024");
        }
        EXPECT_EQ(rows[0].Values[28], "True");
        EXPECT_EQ(rows[1].Values[28], "False");
        EXPECT_EQ(rows[0].Values[7] + " " + rows[0].Values[9] + ">" + rows[0].Values[25] + " " +
                      rows[0].Values[10] + " " + rows[0].Values[31],
                  "XYZ.403150 5>4 10 2.00");
        EXPECT_EQ(rows[0].Values[13] + "/" + rows[0].Values[14] + "/" + rows[0].Values[15],
                  "302/1/ABC.123");
        EXPECT_EQ(rows[0].Values[19] + "/" + rows[0].Values[20] + "/" + rows[0].Values[21],
                  "302/1/XYZ.403150");
    }
    // The first row deleted: the other keeps its number in the grid and is sent as the first.
    f->DocCDS->First();
    f->DelBtnClick();
    ASSERT_EQ(f->DocCDS->RecordCount(), 1);
    EXPECT_EQ(f->DocCDS->FieldByName("RNum").AsInteger(), 2);
    const auto rows = Records(*f, false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].No, 1);
    EXPECT_EQ(rows[0].Values[7], "XYZ");
}

// A row without the received account is refused, whatever its incoming account; a row of no
// incoming quantity has the unit price 0.
TEST_P(CodeTransferWindow, AMissingAccountRefusesAndNoQuantityHasNoPrice) {
    auto f = Ready();
    AddRow(*f, "XYZ", false, "");
    std::optional<std::string> refusal;
    Records(*f, false, &refusal);
    EXPECT_EQ(refusal, "Не е въведена сметка ");
    f->DocCDS->Edit();
    f->DocCDS->FieldByName("SmKt").SetAsString("302");
    f->DocCDS->FieldByName("OtKol").SetAsFloat(0);
    f->DocCDS->Post();
    const auto rows = Records(*f, false, &refusal);
    EXPECT_FALSE(refusal);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Values[31], "0.00");
}

// The received code's batch by "+": generated from the date, the next one past the cards and
// this document's rows, none when all ten are taken; without generation, the incoming batch.
TEST_P(CodeTransferWindow, ThePlusKeyMakesTheBatchOfTheReceivedCode) {
    Setting(1, 705, 304, 100, "True");
    auto f = Ready();
    const auto plus = [&f](const std::string& typed) {
        auto d = Dialog(f->DocCDS.get());
        d->OtMat.SetText("ABC.123");
        d->KumMat.SetText(typed);
        char32_t key = U'+';
        d->KumMatKeyPress(key);
        return d->KumMat.Text() + (d->NewP ? " new" : "");
    };
    EXPECT_EQ(plus("XYZ"), "XYZ.403150 new");
    Exec("INSERT INTO DBKart.Mat (Id) VALUES ('XYZ.403150')");
    EXPECT_EQ(plus("XYZ"), "XYZ.403151 new");
    Exec("INSERT INTO DBKart.Mat (Id) VALUES ('XYZ.403151'), ('XYZ.403152'), ('XYZ.403153'), "
         "('XYZ.403154'), ('XYZ.403155'), ('XYZ.403156')");
    // The rest are received by rows of this document.
    for (const char* code : {"XYZ.403157", "XYZ.403158"})
        AddRow(*f, code, true);
    EXPECT_EQ(plus("XYZ"), "XYZ.403159 new");
    AddRow(*f, "XYZ.403159", true);
    EXPECT_EQ(plus("XYZ"), "XYZ");
    EXPECT_EQ(driver_.LastMessage(), "ERROR GENPART!");

    Setting(1, 705, 304, 100, "False");
    EXPECT_EQ(plus("XYZ"), "XYZ.123");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The incoming article's path and stock at the accounting date; taking the whole stock takes
// its whole value.
TEST_P(CodeTransferWindow, TheIncomingArticleShowsItsPathAndStock) {
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"302", "1", "ABC.123"},
                                           {"401", "", ""}, 10, 3, "01.03.2024", &why))
        << why;
    auto d = Dialog();
    d->OtSklad.SetText("1");
    d->OtMat.SetText("ABC.123");
    d->OtMatExit();
    EXPECT_EQ(d->VA1[0] + "/" + d->VA1[1] + "/" + d->VA1[2], "302/1/ABC.123");
    EXPECT_EQ(d->NalKol.Caption() + " " + d->NalSum.Caption(), "3.000 10.00");
    d->OtKol.SetText("3");
    d->OtKolExit();
    EXPECT_EQ(d->Stojnost.Text(), "10.00");
    d->OtKol.SetText("1");
    d->OtKolExit();
    // A part of it is priced at the average price, rounded up.
    EXPECT_EQ(d->Stojnost.Text(), "3.34");
}

// The received code with a coefficient from the incoming one: the received quantity follows.
TEST_P(CodeTransferWindow, TheCoefficientOfTheTwoCodesGivesTheReceivedQuantity) {
    Exec("INSERT INTO DBKart.ConvertTB (OtMat, KumMat, KF) VALUES ('ABC.123', 'XYZ', 0.8)");
    auto d = Dialog();
    d->OtMat.SetText("ABC.123");
    d->OtKol.SetText("5");
    d->KumSklad.SetText("1");
    d->KumMat.SetText("XYZ");
    d->KumMatExit();
    EXPECT_EQ(d->Koef.Text(), "0.8");
    EXPECT_EQ(d->PolKol.Text(), "4.000");
    EXPECT_EQ(d->VA2[0] + "/" + d->VA2[1] + "/" + d->VA2[2], "302/1/XYZ");
}

// 5 of ABC.123 worth 10.00 into 4 of the new batch XYZ.123: the number drawn past a used one,
// the posting, the batch card, and the feature opened again.
TEST_P(CodeTransferWindow, TheSavePostsTheRowsAndOpensTheNextDocument) {
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('MPreCodeCount', 0, '', "
         "40);"
         "INSERT INTO DBSys.MpreCode (NoIsk, Year, Month) VALUES ('41', 2024, 3);");
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"302", "1", "ABC.123"},
                                           {"401", "", ""}, 10, 5, "01.03.2024", &why))
        << why;
    auto f = Ready();
    AddRow(*f, "XYZ.123", true);
    AfterSave();
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    driver_.ProcessMessages();
    const std::int64_t sar1 =
        Value("SELECT COALESCE(MAX(SAR1), 0) FROM DbSysD.SYS_VD_D WHERE NED = 304 AND NDoc = '42'")
            .AsLargeInt();
    ASSERT_GT(sar1, 0);
    const auto postings =
        testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1));
    EXPECT_EQ(postings, (std::vector<std::string>{"Dt 302/1/XYZ.123 Kt 302/1/ABC.123 10.00 x4/5"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBKart.Mat WHERE Id = 'XYZ.123'").AsLargeInt(), 1);
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 304}}));
}

// A save without rows or with a date the checks refuse sends nothing.
TEST_P(CodeTransferWindow, ASaveWithoutRowsOrDateSendsNothing) {
    auto f = Ready();
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    AddRow(*f, "XYZ", false);
    f->DataSch.SetText("");
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Липсва счетоводна дата!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 304").AsLargeInt(), 0);
    EXPECT_TRUE(f->SaveBtn.Enabled());
}

PELVA_BOTH_MODES(CodeTransferWindow);

} // namespace code_transfer_window_test
} // namespace warehouse
