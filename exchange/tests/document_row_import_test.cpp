// The import of a document's goods lines from a spreadsheet: the invoice's "Ексел файл" road
// through the column window and the goods line dialog, the quantity in the second unit, a stop
// in the dialog, the window's refusals, and files that cannot be loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "exchange/DocumentRowImportHook.h"
#include "exchange/TDocImport_Frm.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/Form.h"
#include "reporting/RadioChoiceForms.h"
#include "sales/ProformaHooks.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/FirmModes.h"
#include "testing/SourceFiles.h"

namespace exchange {
namespace document_row_import_test {

namespace fs = std::filesystem;

constexpr const char* kCannotOpen = "Файлът не може да бъде отворен!\r\nВероятно е отворен от "
                                    "друго приложение или е в неподходящ формат!";

std::string Done(int problems, int imported) {
    return "Импорирането завърши\r\n\r\nПроблеми с типовете данни: " + std::to_string(problems) +
           "\r\nИмпортирани записи: " + std::to_string(imported);
}

class DocumentRowImport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2019;
        s.WorkMonth = 6;
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.RateMask = "#,##0.00000";
        common::SetCatalogLookup(&lookup_);
        documents::InstallMaterialAccountLookup();
        InstallDocumentRowImport();
        dir_ = fs::path(::testing::TempDir()) / ("row_import_" + std::to_string(::getpid()) + "_" +
                                                 std::to_string(static_cast<int>(GetParam())));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES"
             " ('бр', 'брой', 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka304,"
             " Smetka304_pr, Koef) VALUES ('100', 'Болт М8', 'бр', 20, '304', '702', '6'),"
             " ('200', 'Шайба', 'бр', 9, '304', '702', '3'),"
             " ('300', 'Гайка', 'бр', 20, '304', '702', '');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'),"
             " ('2', 'Склад 2');"
             "DELETE FROM DBKont.forGroup30 WHERE Smetka = '304';"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Sklad, Mat) VALUES ('304', 1, 2);"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Продажна');"
             "INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc) VALUES"
             " ('0', 'Облагаема', 20);");
    }
    void TearDown() override {
        sales::SetProformaHooks({});
        ledger::SetMaterialAccountLookup(nullptr);
        common::SetCatalogLookup(nullptr);
        documents::Services() = documents::DocumentServices();
        fs::remove_all(dir_);
        FirmModes::TearDown();
    }
    ui::Owned<sales::TNewOtsFAFakt> OpenInvoice() {
        auto f = ui::MakeForm<sales::TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        f->SchDate.SetText("05.06.2019");
        f->edID.SetText("0");
        f->edprice.SetText("1");
        f->Sdel.SetText("1");
        return f;
    }
    // "Ексел файл", then the file.
    void ChooseSpreadsheet(const std::string& path) {
        driver_.OnModal("*", [](ui::Form& p) {
            dynamic_cast<reporting::RadioChoiceForm&>(p).Group.SetItemIndex(1);
            p.SetModalResult(ui::mrOk);
        });
        driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
    }
    // The column window: the roles of columns 1, 2...; then "Импортиране".
    void MarkAndImport(const std::vector<std::string>& roles, const std::string& warehouse = "") {
        driver_.OnModal("DocImport_Frm", [this, roles, warehouse](ui::Form& form) {
            auto& w = dynamic_cast<TDocImport_Frm&>(form);
            for (std::size_t c = 0; c < roles.size(); ++c)
                if (!roles[c].empty())
                    w.SetColumn(static_cast<int>(c) + 1, true, roles[c]);
            driver_.SetText(w.Skld, warehouse);
            driver_.SetText(w.StRow, "3"); // the file's second row: the first holds captions
            driver_.Click(w.BitBtn2);
        });
    }
    // A goods line dialog: "warehouse code quantity price" noted, then OK or the stop.
    void Line(bool stop = false) {
        driver_.OnModal("AFOtsStoki", [this, stop](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            seen_.push_back(d.edSklad.Text() + " " + d.edMat.Text() + " " + d.mKol.Text() + " " +
                            d.mPrice.Text());
            if (d.mPrice.Text().empty())
                driver_.SetText(d.mPrice, "1");
            if (stop)
                driver_.Click(d.StopBtn);
            else
                driver_.Click(d.OkBtn);
        });
    }
    static std::vector<std::string> Lines(sales::TNewOtsFAFakt& f) {
        std::vector<std::string> out;
        data::DataSet& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName("Skld").AsString() + " " +
                          t.FieldByName("Mat_Usl").AsString() + " " +
                          core::FloatToStr(t.FieldByName("Kol1").AsFloat()) + " " +
                          core::FloatToStr(t.FieldByName("EdCena").AsFloat()) + " " +
                          std::to_string(t.FieldByName("Wath").AsInteger()));
        return out;
    }
    common::CatalogLookupImpl lookup_;
    fs::path dir_;
    std::vector<std::string> seen_;
};

// Marked columns only; an empty warehouse cell takes the one above it; an unknown code and a
// zero quantity are counted as problems and the import goes on.
TEST_P(DocumentRowImport, TheInvoicesSpreadsheetRoadAddsTheMarkedColumns) {
    data::MemTable t;
    for (const char* name : {"Склад", "Код", "Бележка", "Количество", "Цена"})
        t.AddFieldDef(name, data::FieldType::String, 20);
    t.CreateDataSet();
    const std::vector<std::vector<std::string>> rows = {{"2", "100", "а", "3", "2.5"},
                                                        {"", "200", "б", "2", "4"},
                                                        {"1", "999", "в", "1", "1"},
                                                        {"1", "100", "г", "0", "1"}};
    for (const auto& r : rows) {
        t.Append();
        for (int i = 0; i < 5; ++i)
            t.Fields(i).SetAsString(r[static_cast<std::size_t>(i)]);
        t.Post();
    }
    const std::string path = (dir_ / "редове.xlsx").string();
    report::SaveDataSetXlsx(t, report::DataSetSheet{}, path);

    auto f = OpenInvoice();
    ChooseSpreadsheet(path);
    MarkAndImport({"Склад", "Код(Означение)", "", "Количество", "Единична цена"});
    Line();
    Line();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->ImportBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), Done(2, 2));
    EXPECT_EQ(seen_, (std::vector<std::string>{"2 100 3.000 2.50", "2 200 2.000 4.00"}));
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{"2 100 3 2.5 205", "2 200 2 4 205"}));
}

// The quantity in the second unit divided by the article's coefficient (none: a problem); the
// stop button of the goods line dialog ends the import, the lines before it stay. No price
// column: the dialog proposes the list's price (none here, so one is typed).
TEST_P(DocumentRowImport, AnXlsFileInTheSecondUnitUntilTheDialogIsStopped) {
    const std::string path = testkit::SourceFile("exchange/tests/data/second_unit.xls");
    if (path.empty())
        GTEST_SKIP() << "PELVA_SOURCE_DIR is not set";
    auto f = OpenInvoice();
    ChooseSpreadsheet(path);
    MarkAndImport({"Код(Означение)", "Кол-во 2ра мярка"}, "1");
    Line();
    Line(true);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->ImportBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), Done(1, 1));
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[0].substr(0, 12), "1 100 2.000 ");
    EXPECT_EQ(seen_[1].substr(0, 12), "1 200 2.000 ");
    ASSERT_EQ(Lines(*f).size(), 1u);
    EXPECT_EQ(Lines(*f)[0].substr(0, 8), "1 100 2 ");
}

// What the window refuses before it imports anything.
TEST_P(DocumentRowImport, TheWindowNamesWhatIsMissing) {
    data::MemTable lines;
    lines.AddFieldDef("Mat_Usl", data::FieldType::String, 20);
    lines.CreateDataSet();
    const struct {
        std::vector<std::string> Roles;
        const char* Warehouse;
        const char* StartRow;
        const char* Message;
    } cases[] = {
        {{"Код(Означение)", "Количество"}, "", "2", "Липсва колона \"Склад\"! \r\nПосочете склад"},
        {{"", "Количество"}, "1", "2", "Липсва колона \"Код(Означение)\"!"},
        {{"Код(Означение)", ""}, "1", "2", "Не сте посочили колона за кол-вото?"},
        {{"Код(Означение)", "Количество"}, "1", "4", "Невалиден стартов ред!!!"},
    };
    for (const auto& c : cases) {
        auto w = ui::MakeForm<TDocImport_Frm>();
        w->TempCDS = &lines;
        w->LoadRows({{"100", "1"}, {"200", "2"}});
        for (std::size_t i = 0; i < c.Roles.size(); ++i)
            if (!c.Roles[i].empty())
                w->SetColumn(static_cast<int>(i) + 1, true, c.Roles[i]);
        w->Skld.SetText(c.Warehouse);
        w->StRow.SetText(c.StartRow);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        w->BitBtn2Click();
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_TRUE(lines.IsEmpty());
    }
}

// A file that is no spreadsheet, and one over the size limit, are refused before the window.
TEST_P(DocumentRowImport, FilesThatCannotBeLoadedAreRefused) {
    data::MemTable lines;
    const std::string fake = (dir_ / "codes.xlsx").string();
    std::ofstream(fake) << "100;3\n";
    const std::string big = (dir_ / "big.csv").string();
    std::ofstream(big).close();
    fs::resize_file(big, 40u * 1024 * 1024);
    for (const auto& [file, message] : std::vector<std::pair<std::string, std::string>>{
             {fake, kCannotOpen},
             {big, "Файлът " + big + " е твърде голям за импортиране (най-много 32 MB)"}}) {
        driver_.OnOpenFile([file](const ui::OpenFileRequest&) { return file; });
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        ImportDocumentRowsFromFile("0", "1", "", "05.06.2019", true, lines, 789, nullptr);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << file;
        EXPECT_EQ(driver_.LastMessage(), message);
    }
}

PELVA_BOTH_MODES(DocumentRowImport);

} // namespace document_row_import_test
} // namespace exchange
