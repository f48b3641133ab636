// The transfer between branches on both roads: the line dialog's stock less the document's
// other lines, the work-in-progress posting, the levels of the stored rows and their postings,
// and the refusals that keep the window and its lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/tests/StockTable.h"
#include "warehouse/transfers/TPremDogZv_form.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPremKlonFormRed.h"
#include "warehouse/transfers/TPremKlon_form.h"

namespace warehouse {
namespace branch_transfer_window_test {

namespace tr = transfer_rows;

class BranchTransferWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({.FirstYear = 2024, .LastYear = 2024});
        s.Posting = {};
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('11', 'Единадесети'),"
             " ('19', 'Деветнадесети');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иванов'), ('8', 'Петров');"
             "INSERT INTO DBPelva.F_Struct (Id, Text_Text) VALUES ('2', 'Клон 2'), ('5', 'Клон 5');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Vari, Smetka304, Vari304)"
             " VALUES ('700', 'Болт', 'бр', '302', 'V1', '304', 'V1'),"
             " ('800', 'Гайка', 'бр', '', '', '611', 'V1');"
             "DELETE FROM DBKont.ForGroup30 WHERE Smetka = '304';"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', "
             "'S', 1, 2);"
             // 10 pieces worth 20.00 of article 700 at warehouse 11, branch 2.
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtNach) VALUES"
             " (2024, '304', '11', '700', '2', 10);"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('4', 'Звено 4'), ('6', 'Звено 6');"
             "INSERT INTO DBKart.Dogovori (Id, Text_Text) VALUES ('77', 'Договор 77'),"
             " ('78', 'Договор 78');"
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, An4, DtNach) VALUES"
             " (2024, '304', '11', '700', '4', '77', 5);");
        stock_ = {{"304/11/700/*/*/*", {10, 20}},
                  {"304/11/700/4/77/*", {5, 10}},
                  {"611/11/800/*/*/*", {10, 20}},
                  {"611/11/700/*/*/*", {4, 12}}};
        test_stock::ReadStockFrom(stock_);
    }
    void TearDown() override {
        TransferStock() = nullptr;
        FirmModes::TearDown();
    }

    // The window with the header filled: 15.03.2024, warehouse 11 to warehouse 19, goods; the
    // source and destination MOL (unit) and branch (contract) as given.
    template <class Form = TPremKlon_form>
    ui::Owned<Form> Open(const char* fromSecond = "7", const char* fromThird = "2",
                         const char* toSecond = "8", const char* toThird = "5") {
        auto f = ui::MakeForm<Form>();
        f->Show();
        const std::pair<ui::Edit*, const char*> header[] = {
            {&f->DataSch, "15.03.2024"}, {&f->MaskEdit1, "15.03.2024"}, {&f->FromSklad, "11"},
            {&f->Edit10, fromSecond},    {&f->FromKlon, fromThird},     {&f->Edit4, "19"},
            {&f->Edit1, toSecond},       {&f->Edit6, toThird}};
        for (const auto& [field, text] : header) {
            driver_.Focus(*field);
            driver_.SetText(*field, text);
        }
        driver_.Focus(f->BitBtn3);
        f->matOrStok.SetItemIndex(1);
        return f;
    }
    // One line entered: the code left, the quantity typed; true when the dialog took it.
    bool EnterLine(TPremKlon_form& f, const std::string& code, const std::string& q,
                   std::string* shown = nullptr) {
        bool ok = false;
        driver_.OnModal(dialog_, [&](ui::Form& form) {
            auto& d = dynamic_cast<TPremKlonFormRed&>(form);
            driver_.SetText(d.Edit1, code);
            driver_.Focus(d.Edit2);
            if (shown)
                *shown = d.Label11.Caption();
            driver_.SetText(d.Edit2, q);
            driver_.Focus(d.Edit3);
            driver_.Click(d.BitBtn1);
            ok = d.ModalResult() == ui::mrOk;
            if (!ok)
                driver_.Click(d.SpeedButton1);
        });
        driver_.Click(f.BitBtn3);
        return ok;
    }
    test_stock::StockTable stock_;
    std::string dialog_ = "PremKlonFormRed";
};

TEST_P(BranchTransferWindow, TheStoredLineCarriesBothLevelsAndPostsBetweenTheBranches) {
    auto f = Open();
    ASSERT_TRUE(EnterLine(*f, "700", "3"));
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f.release()->BitBtn1Click());
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 305);
    ASSERT_EQ(rows.size(), 2u);
    const tr::BranchHeaderRow h(rows[0]);
    EXPECT_EQ(h.NomDoc(), "1");
    EXPECT_EQ(h.FromKlonName() + "|" + h.ToKlonName(), "Клон 2|Клон 5");
    const tr::BranchLineRow l(rows[1]);
    EXPECT_EQ(l.TipRec(), tr::kBranchLine);
    EXPECT_EQ(l.Smetka() + "|" + l.AN1() + "|" + l.AN2() + "|" + l.AN3() + "|" + l.AN4() + "|" +
                  l.AN5(),
              "304|11|700|2||");
    EXPECT_EQ(l.ToSKL() + "|" + l.ToAN1() + "|" + l.ToAN2() + "|" + l.ToAN3() + "|" + l.ToAN4() +
                  "|" + core::Trim(l.ToAN5()),
              "19|19|700|5||");
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 305), true),
              (std::vector<std::string>{"Dt 304/19/700/5 Kt 304/11/700/2 6.00 x3"}));
    EXPECT_EQ(Number("SELECT count(*) FROM DBSys.MPreKlon WHERE NoIsk = '1'"), 1);
}

TEST_P(BranchTransferWindow, TheDialogOffersTheStockLessTheDocumentsOtherLines) {
    auto f = Open();
    std::string shown;
    ASSERT_TRUE(EnterLine(*f, "700", "6", &shown));
    EXPECT_EQ(shown, "10.000");
    // 4 are left: 5 is refused, 4 taken.
    EXPECT_FALSE(EnterLine(*f, "700", "5", &shown));
    EXPECT_EQ(shown, "4.000");
    EXPECT_EQ(driver_.LastMessage(), "Наличното количество е по-малко !");
    EXPECT_TRUE(EnterLine(*f, "700", "4"));
    EXPECT_EQ(f->TempCDS->RecordCount(), 2);
    // A corrected line sees its own quantity as free.
    f->TempCDS->First();
    driver_.OnModal("PremKlonFormRed", [&](ui::Form& form) {
        auto& d = dynamic_cast<TPremKlonFormRed&>(form);
        driver_.Focus(d.Edit1);
        driver_.Focus(d.Edit2);
        shown = d.Label11.Caption();
        driver_.Click(d.SpeedButton1);
    });
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(shown, "6.000");
}

TEST_P(BranchTransferWindow, AWorkInProgressLineTakesTheSourceBranchAndNoFurtherLevels) {
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
         " (6, 30, 311, 11, '611')");
    auto& p = common::CurrentPostingContext();
    p.An4 = "остатък";
    p.An5 = "остатък";
    auto f = Open();
    f->matOrStok.SetItemIndex(3);
    std::string shown;
    ASSERT_TRUE(EnterLine(*f, "700", "4", &shown));
    EXPECT_EQ(shown, "4.000");
    const auto field = [&f](const char* n) { return f->TempCDS->FieldByName(n).AsString(); };
    EXPECT_EQ(field("Smetka") + "|" + field("AN1") + "|" + field("AN2") + "|" + field("AN3") + "|" +
                  field("AN4") + "|" + field("AN5"),
              "611|11|700|2||");
}

TEST_P(BranchTransferWindow, RefusedSavesKeepTheWindowAndItsLines) {
    auto f = Open();
    ASSERT_TRUE(EnterLine(*f, "700", "3"));
    ASSERT_TRUE(EnterLine(*f, "800", "1"));
    // Account 611 of article 800 is not a described stock account.
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(),
              "Сметка 611Липсва в таблицата с описание на материалните сметки");
    EXPECT_EQ(f->TempCDS->RecordCount(), 2);
    EXPECT_TRUE(f->BitBtn1.Enabled());
    f->TempCDS->Last();
    driver_.Click(f->BitBtn4);

    // More than the firm's stock (the dialog's reader showed more).
    stock_["304/11/700/*/*/*"] = {100, 200};
    ASSERT_TRUE(EnterLine(*f, "700", "20"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(), "Има недостиг на количество. Корегирайте някой от редовете.");
    EXPECT_EQ(f->TempCDS->RecordCount(), 2);

    driver_.SetText(f->Edit6, "");
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
    EXPECT_EQ(Number("SELECT count(*) FROM DbSysD.SYS_VD_D") +
                  Number("SELECT count(*) FROM DBSys.MPreKlon"),
              0);
    EXPECT_TRUE(f->BitBtn1.Enabled());
}

// Units at level 3 and contracts at level 4 on both sides; the line's stock is that of its own
// unit and contract.
TEST_P(BranchTransferWindow, AContractTransferMovesBetweenUnitsAndContracts) {
    dialog_ = "PremDZFormRed";
    auto f = Open<TPremDogZv_form>("4", "77", "6", "78");
    std::string shown;
    ASSERT_TRUE(EnterLine(*f, "700", "3", &shown));
    EXPECT_EQ(shown, "5.000");
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f.release()->BitBtn1Click());
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 3059);
    ASSERT_EQ(rows.size(), 2u);
    const tr::BranchLineRow l(rows[1]);
    EXPECT_EQ(l.AN1() + "|" + l.AN2() + "|" + l.AN3() + "|" + l.AN4() + "|" + l.AN5(),
              "11|700|4|77|");
    EXPECT_EQ(l.ToAN1() + "|" + l.ToAN2() + "|" + l.ToAN3() + "|" + l.ToAN4() + "|" +
                  core::Trim(l.ToAN5()),
              "19|700|6|78|");
    EXPECT_EQ(Number("SELECT count(*) FROM DBSys.MPreDZ WHERE NoIsk = '1'"), 1);
    EXPECT_EQ(Number("SELECT count(*) FROM DBSys.MPreKlon"), 0);
}

TEST_P(BranchTransferWindow, AnUnknownContractIsRefused) {
    auto f = Open<TPremDogZv_form>("4", "77", "6", "78");
    driver_.Focus(f->FromKlon);
    driver_.SetText(f->FromKlon, "99");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Focus(f->Edit4);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв договор в картотеката!");
    EXPECT_TRUE(f->FromKlon.Focused());
    EXPECT_EQ(f->Label9.Caption(), "");
}

// The destination levels: the warehouse level of the account first, then the document's codes
// in order, so a later one wins a shared level.
TEST(BranchTransferRows, LaterCodesWinASharedLevel) {
    const struct {
        const char* Case;
        BranchLevelRule Rule;
        int WarehouseLevel;
        const char* From;
        const char* To;
    } cases[] = {
        {"branch at 3", {{{3, "2"}}, "19", {{3, "5"}}}, 1, "11|700|2||", "19|700|5||"},
        {"branch on the warehouse level",
         {{{1, "2"}}, "19", {{1, "5"}}},
         1,
         "2|700|||",
         "5|700|||"},
        {"unit and contract on one level",
         {{{3, "4"}, {3, "77"}}, "19", {{3, "6"}, {3, "78"}}},
         1,
         "11|700|77||",
         "19|700|78||"},
        {"warehouse at level 3", {{{5, "2"}}, "19", {{5, "5"}}}, 3, "11|700|||2", "11|700|19||5"},
    };
    for (const auto& c : cases) {
        data::MemTable lines;
        lines.FieldDefs() = {
            {"MatNo", data::FieldType::String, 20},  {"MatDesc", data::FieldType::String, 70},
            {"Mesure", data::FieldType::String, 10}, {"Price", data::FieldType::Float},
            {"Amount", data::FieldType::Float},      {"Value", data::FieldType::Float},
            {"Smetka", data::FieldType::String, 10}, {"AN1", data::FieldType::String, 20},
            {"AN2", data::FieldType::String, 20},    {"AN3", data::FieldType::String, 30},
            {"AN4", data::FieldType::String, 20},    {"AN5", data::FieldType::String, 20}};
        lines.CreateDataSet();
        lines.AppendRecord({std::string("700"), std::string("Болт"), std::string("бр"), 2.0, 3.0,
                            6.0, std::string("304"), std::string("11"), std::string("700"),
                            std::string(""), std::string(""), std::string("")});
        data::MemTable records;
        records.FieldDefs() = {{"No", data::FieldType::LargeInt},
                               {"TipRec", data::FieldType::LargeInt},
                               {"SUD", data::FieldType::Memo}};
        records.CreateDataSet();
        const auto level = c.WarehouseLevel;
        ASSERT_FALSE(BuildBranchTransferRecords(
            tr::BranchHeaderWriter(), c.Rule,
            [level](const std::string&) -> std::optional<int> { return level; }, lines, records))
            << c.Case;
        records.Last();
        const auto l = tr::BranchLineRow::FromSud(records.FieldByName("TipRec").AsLargeInt(), 2,
                                                  records.FieldByName("SUD").AsString());
        EXPECT_EQ(l.AN1() + "|" + l.AN2() + "|" + l.AN3() + "|" + l.AN4() + "|" + l.AN5(), c.From)
            << c.Case;
        EXPECT_EQ(l.ToAN1() + "|" + l.ToAN2() + "|" + l.ToAN3() + "|" + l.ToAN4() + "|" + l.ToAN5(),
                  c.To)
            << c.Case;
    }
}

PELVA_BOTH_MODES(BranchTransferWindow);

} // namespace branch_transfer_window_test
} // namespace warehouse
