// The clients' discounts by goods groups on both roads: the window reached through its feature
// row, "Нов" on an existing row, delete with the client's subgroup rows, save errors and bad
// percentages, codes with apostrophes, the print (rendered to PDF, its text read back) and the
// import of group discounts from a CSV file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catalogs/TfmKartImport.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "sales/SalesFeatures.h"
#include "sales/TOtsPoStoki_Frm.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace sales {
namespace group_discounts_test {

namespace fs = std::filesystem;

using reporttest::PdfText;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size()))
        ++n;
    return n;
}

class GroupDiscounts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('3', 'Клиент Три'),"
             " ('4', 'Клиент Четири'), ('O''Neil', 'Нийл ООД');"
             "INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Група Пет'),"
             " ('6', 'Група Шест'), ('G''7', 'Група Седем');"
             "INSERT INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('5', '51', 'Подгрупа 51'),"
             " ('5', '52', 'Подгрупа 52'), ('G''7', 'S''1', 'Подгрупа С1');"
             "INSERT INTO DBKart.OtsPoStoki_kart (CustID, MatGr, Prc) VALUES ('3', '5', 4),"
             " ('4', '5', 2);"
             "INSERT INTO DBKart.OtsPoStokiSub_kart (Cust, Gr, SubGr, Prc) VALUES"
             " ('3', '5', '51', 7), ('3', '5', '52', 8), ('3', '6', '61', 1),"
             " ('4', '5', '51', 9);");
        common::CurrentSession().LastCardKey.clear();
        common::WriteRegSetting("ImportKart", "1");
        RegisterSalesFeatures();
        savedHooks_ = common::GetReportStepHooks();
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            pages_ = source.Prepared();
            ++previews_;
        });
        dir_ = fs::temp_directory_path() /
               ("pelva_group_discounts_" + std::to_string(::getpid()) + (Local() ? "_l" : "_s"));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        common::SetReportStepHooks(savedHooks_);
        fs::remove_all(dir_);
        FirmModes::TearDown();
    }
    // The window as the dispatcher makes it for its feature row.
    ui::Owned<TOtsPoStoki_Frm> OpenFromMenu() {
        const features::FeatureRow* row = nullptr;
        for (const auto& r : features::FeatureTable::Builtin().Rows())
            if (r.Menu1 == 4 && r.Menu2 == 702 && r.Feature == 7951)
                row = &r;
        EXPECT_NE(row, nullptr);
        const features::FeatureFormFactory* factory =
            row ? features::FindFeatureForm(row->Target) : nullptr;
        EXPECT_NE(factory, nullptr);
        if (!factory)
            return nullptr;
        features::FeatureCall call;
        call.Row = row;
        ui::Owned<TOtsPoStoki_Frm> form(&dynamic_cast<TOtsPoStoki_Frm&>((*factory)(nullptr, call)));
        form->Show();
        return form;
    }
    // Moves the window to the client, the group and the subgroup ("" leaves it).
    void GoTo(TOtsPoStoki_Frm& f, const std::string& cust, const std::string& gr,
              const std::string& sub = "") {
        for (auto [edit, text] : {std::pair{&f.edFind, cust}, {&f.Edit1, gr}, {&f.Edit2, sub}}) {
            driver_.SetText(*edit, "");
            if (!text.empty())
                driver_.SetText(*edit, text);
        }
        ASSERT_EQ(f.Num.Text(), cust);
        ASSERT_EQ(f.MNum.Text(), gr);
        if (!sub.empty()) {
            ASSERT_EQ(f.SNUM.Text(), sub);
        }
    }
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
    std::string GroupRows() {
        return Stored("SELECT group_concat(CustID || '/' || MatGr || '=' || coalesce(Prc, '-'),"
                      " ' ') FROM (SELECT * FROM DBKart.OtsPoStoki_kart ORDER BY CustID, MatGr)");
    }
    std::string SubRows() {
        return Stored("SELECT group_concat(Cust || '/' || Gr || '/' || SubGr || '=' ||"
                      " coalesce(Prc, '-'), ' ') FROM (SELECT * FROM DBKart.OtsPoStokiSub_kart"
                      " ORDER BY Cust, Gr, SubGr)");
    }
    void AnswerClient(const std::string& cust) {
        auto hooks = savedHooks_;
        hooks.AskContragent = [this, cust](const std::string& label, std::string& code) {
            asked_ = label;
            code = cust;
            return true;
        };
        common::SetReportStepHooks(hooks);
    }

    common::ReportStepHooks savedHooks_;
    std::shared_ptr<report::PreparedPages> pages_;
    int previews_ = 0;
    std::string asked_;
    fs::path dir_;
};

TEST_P(GroupDiscounts, NewOnAnExistingRowEditsItAndDeleteTakesTheSubgroupRows) {
    auto f = OpenFromMenu();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Prc.ReadOnly());
    EXPECT_TRUE(f->ImportBTN.Visible());
    GoTo(*f, "3", "5", "51");
    EXPECT_EQ(f->DBEdit1.Text(), "Клиент Три");
    EXPECT_EQ(f->DBEdit3.Text(), "Група Пет");
    EXPECT_EQ(f->DBEdit4.Text(), "Подгрупа 51");
    EXPECT_EQ(f->Prc.Text(), "4");
    EXPECT_EQ(f->SubPrc.Text(), "7");

    driver_.Click(f->btnNew);
    EXPECT_TRUE(f->Fl);
    EXPECT_EQ(f->CDS_Kart.State(), data::DataSetState::Edit);
    EXPECT_FALSE(f->Prc.ReadOnly());
    EXPECT_FALSE(f->plFind.Enabled());
    EXPECT_EQ(f->ActiveControl(), &f->Prc);
    EXPECT_EQ(f->Prc.Text(), "4");
    driver_.SetText(f->Prc, "4.5");
    driver_.Click(f->btnOK);
    EXPECT_FALSE(f->Fl);
    EXPECT_TRUE(f->Prc.ReadOnly());
    EXPECT_EQ(GroupRows(), "3/5=4.5 4/5=2.0");
    EXPECT_EQ(common::CurrentSession().LastCardKey, "3");

    // "Не" keeps everything, "Да" takes the group row and the client's subgroup rows of it
    driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
    driver_.Click(f->btnDel);
    EXPECT_EQ(GroupRows(), "3/5=4.5 4/5=2.0");
    driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->btnDel);
    EXPECT_EQ(GroupRows(), "4/5=2.0");
    EXPECT_EQ(SubRows(), "3/6/61=1.0 4/5/51=9.0");
    EXPECT_EQ(f->Prc.Text(), "");
    EXPECT_EQ(f->SubPrc.Text(), "");
}

TEST_P(GroupDiscounts, NewRowsAreWrittenOnlyBySaveAndAPendingEditBlocksTheCommands) {
    auto f = OpenFromMenu();
    ASSERT_TRUE(f);
    GoTo(*f, "O'Neil", "5", "52");
    EXPECT_FALSE(f->btnEdit.Enabled());
    driver_.Click(f->btnNew);
    EXPECT_EQ(f->CDS_Kart.State(), data::DataSetState::Insert);
    EXPECT_EQ(f->CDS_SubKart.State(), data::DataSetState::Insert);
    EXPECT_EQ(f->Prc.Text(), "");
    driver_.SetText(f->Prc, "5");
    driver_.SetText(f->SubPrc, "6");
    for (ui::Button* b : {&f->btnNew, &f->btnEdit, &f->btnDel, &f->btnRep}) {
        driver_.Click(*b);
        EXPECT_EQ(driver_.LastMessage(), "Направете запис или отказ!") << b->Name();
    }
    EXPECT_EQ(previews_, 0);
    driver_.Click(f->btnEsc);
    EXPECT_FALSE(f->Fl);
    EXPECT_EQ(f->Prc.Text(), "");
    EXPECT_EQ(GroupRows(), "3/5=4.0 4/5=2.0");
    EXPECT_EQ(SubRows(), "3/5/51=7.0 3/5/52=8.0 3/6/61=1.0 4/5/51=9.0");

    // a percentage that is not a number writes nothing and keeps what was typed
    GoTo(*f, "4", "5", "52");
    driver_.Click(f->btnNew);
    EXPECT_EQ(f->CDS_SubKart.State(), data::DataSetState::Insert);
    driver_.SetText(f->Prc, "3");
    driver_.SetText(f->SubPrc, "пет");
    driver_.Click(f->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
    EXPECT_TRUE(f->Fl);
    EXPECT_EQ(f->ActiveControl(), &f->SubPrc);
    EXPECT_EQ(f->Prc.Text(), "3");
    EXPECT_EQ(GroupRows(), "3/5=4.0 4/5=2.0");
    driver_.SetText(f->SubPrc, "12.5");
    driver_.Click(f->btnOK);
    EXPECT_FALSE(f->Fl);
    EXPECT_EQ(GroupRows(), "3/5=4.0 4/5=3.0");
    EXPECT_EQ(SubRows(), "3/5/51=7.0 3/5/52=8.0 3/6/61=1.0 4/5/51=9.0 4/5/52=12.5");

    // a new subgroup row left without a percentage is not kept
    GoTo(*f, "O'Neil", "5", "51");
    driver_.Click(f->btnNew);
    driver_.SetText(f->Prc, "1");
    driver_.Click(f->btnOK);
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.OtsPoStokiSub_kart WHERE Cust = 'O''Neil'"), "0");
    EXPECT_EQ(Stored("SELECT Prc FROM DBKart.OtsPoStoki_kart WHERE CustID = 'O''Neil'"), "1");
}

TEST_P(GroupDiscounts, CodesWithApostrophesAreShownAndCorrected) {
    Exec("INSERT INTO DBKart.OtsPoStoki_kart VALUES ('O''Neil', 'G''7', 10);"
         "INSERT INTO DBKart.OtsPoStokiSub_kart VALUES ('O''Neil', 'G''7', 'S''1', 11);");
    auto f = OpenFromMenu();
    ASSERT_TRUE(f);
    GoTo(*f, "O'Neil", "G'7");
    EXPECT_EQ(f->SNUM.Text(), "S'1");
    EXPECT_EQ(f->Prc.Text(), "10");
    EXPECT_EQ(f->SubPrc.Text(), "11");
    driver_.Click(f->btnEdit);
    EXPECT_EQ(f->CDS_SubKart.State(), data::DataSetState::Edit);
    driver_.SetText(f->SubPrc, "0");
    driver_.Click(f->btnOK);
    EXPECT_EQ(Stored("SELECT Prc FROM DBKart.OtsPoStokiSub_kart WHERE SubGr = 'S''1'"), "0");
    EXPECT_EQ(Stored("SELECT Prc FROM DBKart.OtsPoStoki_kart WHERE MatGr = 'G''7'"), "10");
}

TEST_P(GroupDiscounts, AFailedSaveIsShownAndKeepsTheEdit) {
    auto f = OpenFromMenu();
    ASSERT_TRUE(f);
    GoTo(*f, "3", "6");
    driver_.Click(f->btnNew);
    driver_.SetText(f->Prc, "5");
    Exec("DROP TABLE DBKart.OtsPoStoki_kart");
    driver_.Click(f->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Грешка при запис! (POST ERROR) ");
    EXPECT_TRUE(f->Fl);
    EXPECT_EQ(f->CDS_Kart.State(), data::DataSetState::Insert);
    EXPECT_EQ(f->Prc.Text(), "5");
    driver_.Click(f->btnEsc);
    EXPECT_FALSE(f->Fl);
}

TEST_P(GroupDiscounts, PrintOfOneClientBindsItAndListsEachSubgroupRow) {
    Exec("INSERT INTO DBKart.OtsPoStoki_kart VALUES ('O''Neil', '5', 3), ('O''Neil', '6', 6);"
         "INSERT INTO DBKart.OtsPoStokiSub_kart VALUES ('O''Neil', '5', '51', 1.5),"
         " ('O''Neil', '5', '52', 2.5), ('O''Neil', 'G''7', 'S''1', 9);");
    auto f = OpenFromMenu();
    ASSERT_TRUE(f);
    AnswerClient("O'Neil");
    driver_.Click(f->btnRep);
    EXPECT_EQ(asked_, "Клиент №");
    ASSERT_EQ(previews_, 1);
    ASSERT_TRUE(pages_);
    const std::string pdf = (dir_ / "discounts.pdf").string();
    report::SavePdf(*pages_, pdf);
    const std::string text = PdfText(pdf);
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("Отстъпки по клинти и групи стоки"), std::string::npos);
    EXPECT_NE(text.find("O'Neil - Нийл ООД"), std::string::npos);
    EXPECT_EQ(Count(text, "Клиент №"), 1);
    // group 5 with its two subgroup lines, group 6 once with empty subgroup columns
    EXPECT_EQ(Count(text, "5 - Група Пет"), 1);
    EXPECT_EQ(Count(text, "6 - Група Шест"), 1);
    EXPECT_NE(text.find("Подгрупа 51"), std::string::npos);
    EXPECT_NE(text.find("Подгрупа 52"), std::string::npos);
    EXPECT_NE(text.find("1.50"), std::string::npos);
    EXPECT_NE(text.find("2.50"), std::string::npos);
    EXPECT_NE(text.find("6.00"), std::string::npos);
    EXPECT_EQ(Count(text, "0.00"), 0);
    // a subgroup row without its group row, and other clients, are not printed
    EXPECT_EQ(text.find("Подгрупа С1"), std::string::npos);
    EXPECT_EQ(text.find("Клиент Три"), std::string::npos);

    // no client: every client
    AnswerClient("");
    driver_.Click(f->btnRep);
    ASSERT_EQ(previews_, 2);
    report::SavePdf(*pages_, pdf);
    const std::string all = PdfText(pdf);
    EXPECT_NE(all.find("3 - Клиент Три"), std::string::npos);
    EXPECT_NE(all.find("4 - Клиент Четири"), std::string::npos);
    EXPECT_EQ(Count(all, "Клиент №"), 3);
}

TEST_P(GroupDiscounts, AFailedPrintQuerySaysSoAndPreviewsNoRows) {
    auto f = OpenFromMenu();
    ASSERT_TRUE(f);
    Exec("DROP TABLE DBKart.OtsPoStokiSub_kart");
    AnswerClient("3");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->btnRep);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    ASSERT_EQ(previews_, 1);
    const std::string pdf = (dir_ / "empty.pdf").string();
    report::SavePdf(*pages_, pdf);
    const std::string text = PdfText(pdf);
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("Отстъпки по клинти и групи стоки"), std::string::npos);
    EXPECT_EQ(text.find("Клиент №"), std::string::npos);
}

TEST_P(GroupDiscounts, ImportProposesTheFieldsAndARepeatedImportCorrectsTheRows) {
    const std::string csv = (dir_ / "discounts.csv").string();
    std::ofstream(csv) << "3;5;6;бележка\r\n4;6;1.5;\r\n";
    auto f = OpenFromMenu();
    ASSERT_TRUE(f);
    GoTo(*f, "4", "5");
    auto import = [&](bool checkPercent) {
        driver_.OnOpenFile([&](const ui::OpenFileRequest&) { return csv; });
        driver_.OnModal("fmKartImport", [&](ui::Form& form) {
            auto& imp = static_cast<catalogs::TfmKartImport&>(form);
            EXPECT_EQ(imp.Caption(), "ИМПОРТ на Отстъпки по клиенти и групи стоки");
            EXPECT_EQ(imp.IdxFN, "CustID;MatGr");
            ASSERT_EQ(imp.TextGRID.ColCount(), 4);
            EXPECT_EQ(imp.TextGRID.Cells(0, 1), "CustID");
            EXPECT_EQ(imp.TextGRID.Cells(1, 1), "MatGr");
            EXPECT_EQ(imp.TextGRID.Cells(2, 1), "Prc");
            EXPECT_EQ(imp.TextGRID.Cells(3, 1), "");
            EXPECT_EQ(imp.TextGRID.Cells(0, 0), "1");
            EXPECT_EQ(imp.TextGRID.Cells(1, 0), "1");
            EXPECT_EQ(imp.TextGRID.Cells(2, 0), "");
            if (checkPercent)
                imp.TextGRIDSelectCell(2, 0);
            imp.cbRefresh.SetChecked(true);
            driver_.Click(imp.btnImport);
            if (form.ModalResult() == ui::mrNone)
                form.SetModalResult(ui::mrCancel);
        });
        driver_.Click(f->ImportBTN);
    };
    import(true);
    EXPECT_EQ(GroupRows(), "3/5=6.0 4/5=2.0 4/6=1.5");
    // the window still shows the row of its client and group
    EXPECT_EQ(f->Prc.Text(), "2");

    std::ofstream(csv, std::ios::trunc) << "3;5;7;x\r\n4;6;2.5;\r\n";
    import(true);
    EXPECT_EQ(GroupRows(), "3/5=7.0 4/5=2.0 4/6=2.5");
}

TEST_P(GroupDiscounts, TheImportButtonNeedsTheRegistryValue) {
    common::WriteRegSetting("ImportKart", "0");
    auto f = OpenFromMenu();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->ImportBTN.Visible());
}

PELVA_BOTH_MODES(GroupDiscounts);

} // namespace group_discounts_test
} // namespace sales
