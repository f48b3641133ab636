// The row commands of the sales and purchases analysis on both roads: the print of a document
// by its type, the reversal of a document not reversed yet, the production labels of its
// incoming control, the catalogue on the row's code and the file of codes and
// quantities of a partner's goods.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FrontEnd.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PreviewPages.h"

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
    // The window with the recorder's services; with ownLabels its own production labels.
    ui::Owned<TInteraktivProd_frm> Open(bool ownLabels = false) {
        auto f = ui::MakeForm<TInteraktivProd_frm>();
        f->SetVidSpr("Продажби");
        f->Show();
        const auto labels = f->Commands.PrintProductionLabels;
        f->Commands = recorder_.Services();
        if (ownLabels)
            f->Commands.PrintProductionLabels = labels;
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
    // A record of the incoming control of document sar1 (ID_Dilar "-100", or dealer).
    static void ControlLine(data::MemTable& t, std::int64_t sar1, const std::string& mat,
                            double qty, const std::string& dealer = "-100") {
        Line(t, 725, sar1, 0, "K1", mat, qty);
        t.Last();
        t.Edit();
        t.FieldByName("ID_Dilar").SetAsString(dealer);
        t.FieldByName("DataW").SetValue(data::Value(core::EncodeDate(2024, 3, 15)));
        t.FieldByName("TimeW").SetAsString("10:20");
        t.FieldByName("Mqrka").SetAsString("кг");
        t.FieldByName("ImePot").SetAsString("Иван Петров");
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

// The print of a posted document from its row is followed by the labels of its incoming
// control: one a record of the document, as many as the article's card says, each previewed
// after the question to go on; the records of other documents and dealers are left out.
TEST_P(DocumentCommands, TheProductionLabelsOfTheDocumentArePrintedFromItsRecords) {
    testkit::SetFirmSetting(Server(), 3, 310, 3103, 100, "True");
    common::CurrentSession().QuantityMask = "0.000";
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FixGodnost, Cena) VALUES ('M7', 'Брашно', "
         "'31.12.2026', '2')");
    reporting::InstallPreviewWindow();
    auto f = Open(true);
    Line(f->AnalysisRows(), 725, 9, 0, "K1", "M1", 1);
    ControlLine(f->AnalysisRows(), 9, "M7", 12.5);
    ControlLine(f->AnalysisRows(), 8, "M7", 3);
    ControlLine(f->AnalysisRows(), 9, "M7", 4, "D1");
    ControlLine(f->AnalysisRows(), 9, "M9", 2.0004);
    Request(*f, 0);
    SelectDocument(*f, 9);
    std::vector<testkit::PreviewPages> shown(3);
    int asked = 0;
    driver_.OnModal("MessageForm", [&](ui::Form& m) {
        EXPECT_EQ(driver_.Messages().back().Text, "Желаете ли директен печат?");
        driver_.PressButton("No")(m);
    });
    testkit::CatchPreviewPages(driver_, shown[0]);
    for (int i = 1; i < 3; ++i) {
        driver_.OnModal("MessageForm", [&](ui::Form& m) {
            ++asked;
            EXPECT_EQ(driver_.Messages().back().Text, "Желаете ли да продължите ?");
            driver_.PressButton("Yes")(m);
        });
        testkit::CatchPreviewPages(driver_, shown[i]);
    }
    driver_.DblClick(f->DBGrid1);
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"posted 725 2024/3 9-1"});
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    using Texts = std::vector<std::string>;
    const auto page = [&](int i, const char* item) {
        return testkit::PrintedTexts(shown[i], item);
    };
    EXPECT_EQ(page(0, "TechnologE"), Texts{"Изготвил: Иван Петров"});
    EXPECT_EQ(page(0, "MadeE"), Texts{"15.03.2024 10:20"});
    EXPECT_EQ(page(0, "ArticleE"), Texts{"M7"});
    EXPECT_EQ(page(0, "NameE"), Texts{"Стока M7"});
    EXPECT_EQ(page(0, "GodnoDoE"), Texts{"Годно до: 31.12.2026"});
    EXPECT_EQ(page(0, "QuantityE"), Texts{"12.5 кг"});
    EXPECT_EQ(page(0, "PalletNoE"), Texts{"1/2"});
    EXPECT_EQ(page(1, "PalletNoE"), Texts{"2/2"});
    // An article without a card: one label, no expiry, the quantity rounded up to the mask.
    EXPECT_EQ(page(2, "ArticleE"), Texts{"M9"});
    EXPECT_EQ(page(2, "PalletNoE"), Texts{"1/1"});
    EXPECT_EQ(page(2, "GodnoDoE"), Texts{""});
    EXPECT_EQ(page(2, "QuantityE"), Texts{"2.001 кг"});
}

// No to going on stops the labels; with (1, 703, 615, 102) the direct print is not offered.
TEST_P(DocumentCommands, NoToGoingOnStopsTheLabels) {
    testkit::SetFirmSetting(Server(), 3, 310, 3103, 100, "True");
    testkit::SetFirmSetting(Server(), 1, 703, 615, 102, "True");
    reporting::InstallPreviewWindow();
    auto f = Open(true);
    Line(f->AnalysisRows(), 725, 9, 0, "K1", "M1", 1);
    ControlLine(f->AnalysisRows(), 9, "M7", 1);
    ControlLine(f->AnalysisRows(), 9, "M8", 1);
    Request(*f, 0);
    SelectDocument(*f, 9);
    testkit::PreviewPages first;
    testkit::CatchPreviewPages(driver_, first);
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.DblClick(f->DBGrid1);
    EXPECT_EQ(testkit::PrintedTexts(first, "ArticleE"), std::vector<std::string>{"M7"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().back().Text, "Желаете ли да продължите ?");
    const auto& forms = driver_.ShownForms();
    EXPECT_EQ(std::count(forms.begin(), forms.end(), "Preview_form"), 1);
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
