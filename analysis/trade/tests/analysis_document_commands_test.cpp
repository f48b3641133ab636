// The row commands of the sales and purchases analysis on both roads: the print of a document
// by its type, the reversal of a document not reversed yet, the production labels missing until
// production installs them, the catalogue on the row's code and the file of codes and
// quantities of a partner's goods.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FrontEnd.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace analysis {
namespace analysis_document_commands_test {

// Services that write down what they were asked.
struct Recorder {
    std::vector<std::string> calls;
    bool original = false;
    DocumentCommandServices Services() {
        DocumentCommandServices s;
        auto put = [this](const std::string& what, const AnalysisDocument& d) {
            calls.push_back(what + " " + std::to_string(d.NED) + " " + std::to_string(d.Year()) +
                            "/" + std::to_string(d.Month()) + " " + std::to_string(d.Sar1) + "-" +
                            std::to_string(d.Sar2));
        };
        s.AskOriginal = [this] {
            calls.push_back("ask");
            return original;
        };
        s.PrintSalesDocument = [put](const AnalysisDocument& d, bool o) {
            put(o ? "sales original" : "sales copy", d);
        };
        s.PrintProforma = [put](const AnalysisDocument& d, bool) { put("proforma", d); };
        s.PrintSecondInvoice = [put](const AnalysisDocument& d, bool) { put("invoice", d); };
        s.PrintPostedDocument = [put](const AnalysisDocument& d) { put("posted", d); };
        s.PrintProductionLabels = [put](const AnalysisDocument& d) { put("labels", d); };
        s.ShowEntries = [put](const AnalysisDocument& d) { put("entries", d); };
        s.Reverse = [put](const AnalysisDocument& d) { put("reverse", d); };
        s.Extract = [put](const AnalysisDocument& d) { put("extract", d); };
        s.ShowCatalogue = [this](int c, const std::string& code) {
            calls.push_back("card " + std::to_string(c) + " " + code);
        };
        return s;
    }
};

class DocumentCommands : public testkit::FirmModes {
protected:
    ui::Owned<TInteraktivProd_frm> Open() {
        auto f = ui::MakeForm<TInteraktivProd_frm>();
        f->SetVidSpr("Продажби");
        f->Show();
        f->Commands = recorder_.Services();
        driver_.SetText(f->Bdate, "01.03.2024");
        driver_.SetText(f->EDate, "31.03.2024");
        Request(*f, 3);
        return f;
    }
    void Request(TInteraktivProd_frm& f, int grouping) {
        driver_.Select(f.RGVid, grouping);
        driver_.Click(f.BitBtnSpr);
    }
    static void Line(data::MemTable& t, int ned, std::int64_t sar1, int belStorno,
                     const std::string& klient, const std::string& mat, double qty) {
        static int id = 0;
        t.Append();
        t.FieldByName("ID").SetValue(data::Value(static_cast<std::int64_t>(++id)));
        t.FieldByName("NED").SetValue(data::Value(static_cast<std::int64_t>(ned)));
        t.FieldByName("No_Dok").SetAsString(std::to_string(1000 + sar1));
        t.FieldByName("Sar1").SetValue(data::Value(sar1));
        t.FieldByName("Sar2").SetValue(data::Value(std::int64_t{1}));
        t.FieldByName("Data").SetValue(data::Value(core::EncodeDate(2024, 3, 15)));
        t.FieldByName("BelStorno").SetValue(data::Value(static_cast<std::int64_t>(belStorno)));
        t.FieldByName("ID_Klient").SetAsString(klient);
        t.FieldByName("Ime_Klient").SetAsString(klient + " name");
        t.FieldByName("ID_Mat").SetAsString(mat);
        t.FieldByName("ImeMat").SetAsString("Стока " + mat);
        t.FieldByName("RKol").SetAsFloat(qty);
        t.FieldByName("REd_Cena").SetAsFloat(10);
        t.FieldByName("RStoinost").SetAsFloat(12);
        t.FieldByName("Kurs").SetAsFloat(1);
        t.Post();
    }
    // The level's row of the archive number.
    void SelectDocument(TInteraktivProd_frm& f, std::int64_t sar1) {
        for (int r = 0; r < f.DBGrid1.RowCount(); ++r)
            if (f.DBGrid1.FieldTextAt(r, "Sar1") == std::to_string(sar1))
                f.DBGrid1.UserSelectRow(r + 1);
    }
    Recorder recorder_;
};

TEST_P(DocumentCommands, ThePrintGoesByTheDocumentsType) {
    struct Case {
        int ned;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {789, {"ask", "sales copy 789 2024/3 1-1"}},
        {615, {"ask", "sales copy 615 2024/3 1-1"}},
        {728, {"ask", "proforma 728 2024/3 1-1"}},
        {788, {"ask", "invoice 788 2024/3 1-1"}},
        {725, {"posted 725 2024/3 1-1"}},
    };
    for (const Case& c : cases) {
        Recorder r;
        AnalysisDocument d{c.ned, "1001", 1, 1, core::EncodeDate(2024, 3, 15), 0};
        PrintAnalysisDocument(d, r.Services());
        EXPECT_EQ(r.calls, c.calls) << c.ned;
    }
    testkit::SetFirmSetting(Server(), 3, 310, 3103, 100, "True");
    Recorder r;
    PrintAnalysisDocument({725, "1001", 1, 1, core::EncodeDate(2024, 3, 15), 0}, r.Services());
    EXPECT_EQ(r.calls,
              (std::vector<std::string>{"posted 725 2024/3 1-1", "labels 725 2024/3 1-1"}));
}

TEST_P(DocumentCommands, OnlyADocumentNotReversedYetIsReversed) {
    for (const auto& [belStorno, reversed] :
         std::vector<std::pair<int, bool>>{{0, true}, {9, true}, {1, false}, {2, false}}) {
        Recorder r;
        ReverseAnalysisDocument({789, "1007", 7, 1, core::EncodeDate(2024, 3, 15), belStorno},
                                r.Services());
        EXPECT_EQ(r.calls.size(), reversed ? 1u : 0u) << belStorno;
    }
    // From the level's row: its type, year, month and archive numbers.
    auto f = Open();
    Line(f->AnalysisRows(), 789, 7, 0, "K1", "M1", 1);
    Line(f->AnalysisRows(), 789, 8, 0, "K1", "M1", 1);
    Request(*f, 0);
    SelectDocument(*f, 8);
    driver_.ClickMenu(f->N4);
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"reverse 789 2024/3 8-1"});
    driver_.ClickMenu(f->N5);
    driver_.ClickMenu(f->N2);
    ASSERT_EQ(recorder_.calls.size(), 3u);
    EXPECT_EQ(recorder_.calls[1], "extract 789 2024/3 8-1");
    EXPECT_EQ(recorder_.calls[2], "entries 789 2024/3 8-1");
}

TEST_P(DocumentCommands, TheProductionLabelsSayTheyAreNotThereYet) {
    testkit::SetFirmSetting(Server(), 3, 310, 3103, 100, "True");
    auto f = Open();
    f->Commands.PrintProductionLabels = ProgramDocumentServices().PrintProductionLabels;
    Line(f->AnalysisRows(), 725, 9, 0, "K1", "M1", 1);
    Request(*f, 0);
    SelectDocument(*f, 9);
    driver_.DblClick(f->DBGrid1);
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"posted 725 2024/3 9-1"});
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().back().Text, "Не е налично: TPrnZapovedProizv_Frm");
}

TEST_P(DocumentCommands, TheCatalogueOpensOnTheRowsCode) {
    auto f = Open();
    Line(f->AnalysisRows(), 789, 7, 0, "K1", "M1", 1);
    Request(*f, 5);
    EXPECT_EQ(f->N8.Caption(), "Картотека Стоки");
    f->DBGrid1.UserSelectRow(1);
    driver_.ClickMenu(f->N8);
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"card 755 M1"});
}

TEST_P(DocumentCommands, AFileOfAPartnersGoodsHoldsCodesAndPlainQuantities) {
    auto f = Open();
    Line(f->AnalysisRows(), 789, 7, 0, "K1", "M1", 12.5);
    Line(f->AnalysisRows(), 789, 8, 0, "K1", "M2", 3);
    Line(f->AnalysisRows(), 789, 9, 0, "K2", "M3", 4);
    Request(*f, 0);
    Request(*f, 3);
    for (int r = 0; r < f->DBGrid1.RowCount(); ++r)
        if (f->DBGrid1.FieldTextAt(r, "ID_Klient") == "K1")
            f->DBGrid1.UserSelectRow(r + 1);
    Request(*f, 5);
    ASSERT_TRUE(f->N10.Enabled());
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("pelva_codes_" + std::to_string(::getpid()) + ".csv"))
                                 .string();
    driver_.OnSaveFile([&](const ui::SaveFileRequest& r) {
        EXPECT_EQ(r.Filter, "Text files (*.csv)|*.csv");
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    driver_.ClickMenu(f->N10);
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "M1;12.5\r\nM2;3\r\n");
    std::filesystem::remove(path);
    // Left without a file: nothing is written.
    driver_.OnSaveFile([](const ui::SaveFileRequest&) { return std::nullopt; });
    driver_.ClickMenu(f->N10);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_P(DocumentCommands, PrintAtThePurchasesIncomingControlPrintsTheJournal) {
    auto f = ui::MakeForm<TInteraktivProd_frm>();
    f->SetVidSpr("Покупки");
    f->Show();
    driver_.SetText(f->Bdate, "01.03.2024");
    driver_.SetText(f->EDate, "31.03.2024");
    Request(*f, 29);
    ASSERT_EQ(f->TekSp, 29);
    // A new firm has no template of the journal's own (the feature's default stands in) and the
    // level is empty: the preview's two messages, and no print-fields dialog.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[0].Text.rfind("Грешка при зареждане на справката!", 0), 0u);
    EXPECT_EQ(driver_.Messages()[1].Text, "Няма  данни за справката!");
}

PELVA_BOTH_MODES(DocumentCommands);

} // namespace analysis_document_commands_test
} // namespace analysis
