// The purchase protocol's line import on both roads, through the protocol window's button: a
// CSV of two known articles and one unknown gives two received lines priced in the rate and the
// warning, a row of no quantity left out uncounted, and the protocol then saves; a row that
// cannot be computed never reaches the lines; a price taken from the price list when the file
// gives none.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "documents/DocumentServices.h"
#include "exchange/DocumentRowImportHook.h"
#include "exchange/gridimport/TImportVOPPrt_Frm.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "purchases/PurchaseFeatures.h"
#include "purchases/TFmPrtDost.h"
#include "purchases/posting/PurchaseProtocolPosting.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/WorkYear.h"

namespace exchange {
namespace protocol_line_import_test {

// Supplier 20; articles 100 "Болт" (302 / 304, VAT 20 %) and 200 "Гайка"; price list 1.
class ProtocolLineImport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // UseWorkYear hands back the session by reference, so the assignments below override the
        // values it has set.
        auto& s = testkit::UseWorkYear({});
        s.RateMask = "0.00000";
        s.AmountMask = "0.00";
        s.PriceMask = "0.00";
        s.QuantityMask = "0.000";
        s.WorkYear = 2012;
        s.WorkPeriodStart = core::EncodeDate(2006, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2030, 12, 31);
        // The period row 3 covers March 2012, matching the dates and Period that Open fills in.
        // Article 300.1 does have a card, so when the import refuses it the reason is the dot in
        // its code, not a missing record. Only article 200 has a price in list 1.
        Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES ('1', 'Склад', '');"
             "INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES ('BG',"
             " 'България', 1);"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Strana, BlockFl, ExpToEFakt, FDeloN)"
             " VALUES ('20', 'Доставчик ООД', 'BG', 0, 0, '');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр',"
             " 'брой', 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Smetka304, PrDDS)"
             " VALUES ('100', 'Болт', 'бр', '302', '304', 20), ('200', 'Гайка', 'бр', '302',"
             " '304', 20), ('300.1', 'Партида', 'бр', '302', '304', 20);"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Продажни "
             "цени', '1');"
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('200', '1', 4);"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (20, '409'), (3000, '401');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
             " ('302', 'Материали', 2), ('304', 'Стоки', 2), ('409', 'Протоколи', 5),"
             " ('401', 'Доставчици', 2), ('4531', 'ДДС покупки', 0), ('4532', 'ДДС продажби', 0)");
        purchases::RegisterPurchaseFeatures();
        InstallDocumentRowImport();
    }
    void TearDown() override {
        // The import hook lives in the global services and would otherwise stay set for later
        // tests.
        documents::Services().ImportProtocolLinesFromSpreadsheet = nullptr;
        FirmModes::TearDown();
    }
    // A received protocol filled in far enough to be saved. The rate is passed as the text a user
    // would type, and it is the one the imported values are multiplied by.
    ui::Owned<purchases::TFmPrtDost> Open(const std::string& rate) {
        auto f = ui::MakeForm<purchases::TFmPrtDost>();
        f->DOCKIND = purchases::kReceivedProtocolNed;
        f->SetTag(purchases::kReceivedProtocolNed);
        f->Show();
        f->SetActiveControl(&f->OkBtn);
        f->edID.SetText("20");
        f->edNm.SetText("Доставчик ООД");
        f->SchDate.SetText("15.03.2012");
        f->MaskEditd.SetText("14.03.2012");
        f->SrokPL.SetText("15.03.2012");
        f->Sdel.SetText("16");
        f->ENDoc.SetText("P1");
        f->edValuta.SetText("2");
        f->edvalK.SetText(rate);
        f->NachPl.SetText("1");
        f->Period = 3;
        return f;
    }
    void File(const std::string& text) {
        const std::string path = dir_.File("lines.csv");
        std::ofstream(path, std::ios::binary) << text;
        driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
    }
    // The import window answered: the file chosen, column c given meaning m, the start row,
    // the price list, "Импортиране", then closed.
    void Import(const std::vector<std::pair<int, int>>& meanings, const std::string& start,
                const std::string& list = "", int warnings = 0) {
        // Only queues the answer; the lambda runs later, when ImportXLSClick opens the window. The
        // arguments are captured by value because Import has returned by then.
        driver_.OnModal("ImportVOPPrt_Frm", [this, meanings, start, list, warnings](ui::Form& w) {
            auto& f = dynamic_cast<TImportVOPPrt_Frm&>(w);
            EXPECT_EQ(f.Caption(), "Импортиране от файл");
            driver_.Click(f.SpeedButton1);
            // The order matters: the column is made current and the grid clicked before the
            // meaning is chosen, since ColRole applies to the selected column.
            for (const auto& [c, m] : meanings) {
                f.GRD.SetCol(c);
                driver_.Click(f.GRD);
                driver_.Select(f.ColRole, m);
            }
            driver_.SetText(f.StRow, start);
            driver_.SetText(f.PLST, list);
            // Warnings come up while the import button's click is still running, so their answers
            // are queued ahead of it.
            for (int i = 0; i < warnings; ++i)
                driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            driver_.Click(f.SpeedButton2);
            // Ends the modal window, which lets ImportXLSClick return to the test.
            f.SetModalResult(ui::mrCancel);
        });
    }
    // Joins the chosen fields of each line with "|" so that a whole line is compared as one
    // string. The walk moves the dataset's cursor and leaves it at the end; callers that read
    // fields afterwards must go back to a record first.
    static std::vector<std::string> Lines(purchases::TFmPrtDost& f) {
        std::vector<std::string> out;
        auto& l = *f.Lines();
        for (l.First(); !l.Eof(); l.Next()) {
            std::string row;
            for (const char* name : {"Skld", "Mat_Usl", "Text", "mrka1T", "Smetka", "Kol1",
                                     "EdCena", "Suma", "DDS", "SumaDDS", "CenaSch", "Sign", "Wath"})
                row += (row.empty() ? "" : "|") + l.FieldByName(name).AsString();
            out.push_back(row);
        }
        return out;
    }
    // Searches all messages shown so far, because an article warning is followed by the summary
    // and is no longer the last message.
    bool Shown(const std::string& text) const {
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
    reporttest::TempDir dir_;
};

TEST_P(ProtocolLineImport, TwoKnownArticlesAndOneUnknownFromTheProtocolButton) {
    // The row of no quantity is left out (SkipNull) and not counted.
    File("Склад;Код;Кол;Стойност;Страна;Произход;Процедура;Стат.\r\n1;100;10;50;DE;IT;11;55\r\n"
         "1;999;1;1;DE;;;\r\n1;200;0;0;;;;\r\n1;200;4;20;;;;\r\n");
    auto f = Open("1.95583");
    // Meanings are indexes from 0: warehouse, code, quantity and value, then 6 to 9 for the
    // Intrastat fields; 4 and 5, VAT and total, are not in the file. The file's first line sits in
    // grid row 2, so start row 3 passes over its headings.
    Import({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}, "3", "", 1);
    f->ImportXLSClick();
    EXPECT_TRUE(Shown("Внимание!Внимание!Внимание!\r\n999 не е открит в картотеката,\r\nкоето ще "
                      "предизвика неправилно осчетоводявне на документа!"));
    // Four data rows, two records: article 999 gets its warning and the zero row is dropped, and
    // neither adds to the type problems. The unit prices in the lines below come from value over
    // quantity, 50 / 10 = 5 and 20 / 4 = 5.
    EXPECT_EQ(driver_.LastMessage(),
              "Импорирането завърши\r\nПроблеми с типовете данни: 0\r\nИмпортирани записи: 2");
    // 50 × 1.95583 = 97.7915 and 20 × 1.95583 = 39.1166, rounded up to the amount's decimals.
    EXPECT_EQ(Lines(*f),
              (std::vector<std::string>{"1|100|Болт|бр.|302|10|5|50|0|0|97.8|97132|200",
                                        "1|200|Гайка|бр.|302|4|5|20|0|0|39.12|97132|200"}));
    // The Intrastat columns reach the fields the protocol's save stores.
    auto& l = *f->Lines();
    // Lines has left the cursor past the last record, so it goes back to the line of article 100.
    l.First();
    EXPECT_EQ(l.FieldByName("IntraSndCntr").AsString() + "|" +
                  l.FieldByName("IntraMdCntr").AsString() + "|" +
                  l.FieldByName("IntraStatPrc").AsString() + "|" +
                  l.FieldByName("IntraStojn").AsString(),
              "DE|IT|11|55");
    // The answers to what follows a save have to be queued before OK is pressed.
    testkit::AnswerAfterSave(driver_);
    f->OkBtnClick();
    EXPECT_FALSE(f->Visible());
    // Reads the result back from the database: one protocol header, then the stored text of the
    // first line by SARN, parsed to show that the Intrastat fields were written with it.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.PrtDost").AsInteger(), 1);
    const auto first = purchases::protocol_rows::GoodsRow::FromSud(
        97132, 1,
        Value("SELECT SUD FROM DbSysD.SYS_VR_D WHERE BelR = 97132 ORDER BY SARN LIMIT 1")
            .AsString());
    EXPECT_EQ(first.IntraSndCntr() + "|" + first.IntraMdCntr() + "|" + first.IntraStatPrc(),
              "DE|IT|11");
}

TEST_P(ProtocolLineImport, RowsThatCannotBeComputedNeverReachTheLines) {
    // Row 3: a quantity that is no number; row 4: nothing to divide the value by (SkipNull off);
    // row 5: an article code with "." is no article; row 6: the unit price from price list 1.
    File("1;100;x;5\r\n1;100;0;5\r\n1;300.1;1;1\r\n1;200;3;\r\n");
    // With rate 1 the value in the protocol's currency and the accounting value are the same, 12
    // in the expected line.
    auto f = Open("1");
    // Answered by hand instead of through Import, since SkipNull and RowType have to change as
    // well. The start row is left alone: this file has no headings and its first line is already
    // data.
    driver_.OnModal("ImportVOPPrt_Frm", [this](ui::Form& w) {
        auto& f = dynamic_cast<TImportVOPPrt_Frm&>(w);
        driver_.Click(f.SpeedButton1);
        for (const auto& [c, m] :
             std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 3}}) {
            f.GRD.SetCol(c);
            driver_.Click(f.GRD);
            driver_.Select(f.ColRole, m);
        }
        // The box starts checked, so this click turns it off, and the zero quantity is now counted
        // as a problem instead of being left out silently.
        driver_.Click(f.SkipNull);
        // Moves the lines from the material account 302 to the goods account 304, and the Wath
        // field from 200, as in the test above, to 205.
        driver_.Select(f.RowType, 1);
        // The last row has an empty value, so its price must come from this list: 4 for article
        // 200.
        driver_.SetText(f.PLST, "1");
        // For the warning about 300.1, the one message that interrupts the import click.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.SpeedButton2);
        f.SetModalResult(ui::mrCancel);
    });
    f->ImportXLSClick();
    EXPECT_TRUE(Shown("Внимание!Внимание!Внимание!\r\n300.1 не е открит в картотеката,\r\nкоето "
                      "ще предизвика неправилно осчетоводявне на документа!"));
    // The two problems are the quantities "x" and "0". Article 300.1 is warned about but not
    // counted, which leaves one record out of four rows.
    EXPECT_EQ(driver_.LastMessage(),
              "Импорирането завърши\r\nПроблеми с типовете данни: 2\r\nИмпортирани записи: 1");
    // 3 × 4 = 12, VAT 2.40, kept as goods on 304.
    EXPECT_EQ(Lines(*f),
              (std::vector<std::string>{"1|200|Гайка|бр.|304|3|4|12|2.4|14.4|12|97132|205"}));
}

PELVA_BOTH_MODES(ProtocolLineImport);

} // namespace protocol_line_import_test
} // namespace exchange
