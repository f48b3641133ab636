// The barcode label print window on both roads: the fields by label kind, the production order
// of the packaging production, the codes of a full set, and the print record with its number
// from the server's counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/core/DateTime.h"
#include "platform/data/RowView.h"
#include "platform/report/Output.h"
#include "platform/report/Picture.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FakeCups.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/TestPictures.h"
#include "testing/TypedWorkCases.h"
#include "warehouse/labels/TPrnBarcode_Frm.h"

namespace warehouse {
namespace barcode_label_window_test {

// Drives the label window through a test driver and checks its fields, previews, printing and
// stored records. SetUp fixes the clock and seeds the articles, label kinds, languages and
// production orders the tests share; single tests add what else they need. A test that needs a
// label scheme sets it before opening the window. Answers to modal dialogs are queued before the
// action that opens them, because that action returns only when the dialog has closed. Checking
// that no answers are pending then proves that the expected dialogs really appeared.
class BarcodeLabelWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        // The clock is fixed because the stored print record is compared with the date 05.10.2024.
        driver_.Clock().Set(core::EncodeDateTime(2024, 10, 5, 12, 0, 0));
        // The PROD codes serve the full-set tests: those ending in 1, 3 and A share their first
        // ten characters, while PROD00000Z already differs in the tenth. Of the production orders,
        // 1234 belongs to ABCDEFGHIJK and 555 to another product.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FLGp) VALUES"
             " ('ABCDEFG12344', 'Рокля', 0), ('ABCDEFGHIJK', 'Фолио', 1),"
             " ('PROD0000001', 'Фолио', 1), ('PROD0000003', 'Фолио', 1),"
             " ('PROD000000A', 'Фолио', 1), ('PROD00000Z', 'Друго', 1);"
             "INSERT INTO DBKart.BarcodeType (Id, Text_Text) VALUES ('1', 'Дреха'),"
             " ('2', 'Пране'), ('3', 'Малък');"
             "INSERT INTO DBKart.BarCode_Lang (ID, Text_Text) VALUES ('BG', 'Български'),"
             " ('GB', 'Английски');"
             "INSERT INTO DBProd.Prod_Plan (NDoc, ZNum, IzdelieID, Perfo, CuItemId, HotFoil)"
             " VALUES ('1234', 'Z77', 'ABCDEFGHIJK', 'P4', 'CU-9', 1),"
             " ('555', 'Z55', 'OTHERPRODUC', 'P5', 'CU-5', 1);");
    }
    void TearDown() override { DocumentWindowModes::TearDown(); }
    void Scheme(int scheme) {
        // The scheme is a firm setting on the server, so it also holds for windows opened later in
        // the same test.
        testkit::SetFirmSetting(Server(), 4, 702, 755, 99, std::to_string(scheme));
    }
    // The window is shown without a modal loop, so the test can go on calling its handlers. The
    // returned object owns the form, which lives as long as the test's variable.
    ui::Owned<TPrnBarcode_Frm> Shown() {
        auto f = ui::MakeForm<TPrnBarcode_Frm>();
        f->Show();
        return f;
    }
};

TEST_P(BarcodeLabelWindow, TheLabelKindShowsOrHidesThePrices) {
    Scheme(3);
    auto f = Shown();
    // The language rows come from the two entries seeded in SetUp; the first one starts out
    // checked.
    ASSERT_EQ(f->LangCDS->RecordCount(), 2);
    f->LangCDS->First();
    EXPECT_TRUE(f->LangCDS->FieldByName("Checked").AsBoolean());
    f->Mat.SetText("ABCDEFG12344");
    // The exit handler is called by hand, since the test sets the text without moving the focus.
    f->MatExit();
    EXPECT_EQ(f->MCap.Caption(), "Рокля");
    // Kind "3" shows the price fields and kind "2" hides them again. Going from one to the other
    // proves that the visibility follows the kind both ways.
    f->BCtype.SetText("3");
    f->BCtypeExit();
    EXPECT_EQ(f->BCCap.Caption(), "Малък");
    EXPECT_TRUE(f->PrcLst.Visible());
    EXPECT_TRUE(f->Price.Visible());
    f->BCtype.SetText("2");
    f->BCtypeExit();
    EXPECT_FALSE(f->PrcLst.Visible());
    EXPECT_FALSE(f->Price.Visible());
    EXPECT_EQ(f->ActiveControl(), &f->MadeInId);

    // The answer to the message box has to be queued before MatExit runs, because the unknown
    // article opens the box inside that call.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->Mat.SetText("NOSUCH");
    f->MatExit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    // The name of the previous article must go as well, so that it does not stand beside a code it
    // does not belong to.
    EXPECT_EQ(f->MCap.Caption(), "");
    EXPECT_EQ(f->ActiveControl(), &f->Mat);
}

// The packaging production (scheme 8) asks for the production order of the product.
TEST_P(BarcodeLabelWindow, AProductionOrderOfAnotherProductClearsItsMarks) {
    Scheme(8);
    auto f = Shown();
    EXPECT_TRUE(f->PrintType.Visible());
    EXPECT_FALSE(f->BCtype.Visible());
    // The article text continues after the product code ABCDEFGHIJK, yet order 1234, stored for
    // that product code alone, has to match it.
    f->Mat.SetText("ABCDEFGHIJK.4A5R3071");
    f->MadeInId.SetText("1234");
    f->MadeInIdExit();
    // The three marks are joined into one string, so a failure shows all of them together.
    EXPECT_EQ(f->Perfo + " " + f->CuItemCode + " " + (f->HotFoil ? "foil" : "none"),
              "P4 CU-9 foil");
    // Order 555 exists but is for another product. The marks taken from 1234 must be emptied, not
    // kept, and not replaced by P5 and CU-5.
    f->MadeInId.SetText("555");
    f->MadeInIdExit();
    EXPECT_EQ(driver_.LastMessage(),
              "Посочената заповед не е намерена или се отнася за друг продукт!");
    EXPECT_EQ(f->Perfo + "|" + f->CuItemCode + "|" + (f->HotFoil ? "foil" : "none"), "||none");
}

TEST_P(BarcodeLabelWindow, AFullSetHasOnlyTheCodesThatExist) {
    // The code asked for need not exist itself. PROD0000002 stands for the set beginning with
    // PROD000000, of which the cards hold only the endings 1, 3 and A; PROD00000Z falls outside
    // it.
    EXPECT_EQ(ExistingSetCodes("PROD0000002"),
              (std::vector<std::string>{"PROD0000001", "PROD0000003", "PROD000000A"}));
    EXPECT_TRUE(ExistingSetCodes("NONE0000001").empty());
}

// The full set with "Показване на превю" shows the reel labels of the existing codes, a page
// each, instead of printing them.
TEST_P(BarcodeLabelWindow, AFullSetIsPreviewedWhenAsked) {
    Scheme(8);
    auto f = Shown();
    f->Mat.SetText("PROD0000001");
    f->MatExit();
    // Item 1 of the print type is the full set.
    f->PrintType.SetItemIndex(1);
    f->PreviewCB.SetChecked(true);
    f->LabelsTo.File = reporttest::OutputDir() + "/full-set-not-printed.zpl";
    // A file left by an earlier run would make the last check fail, so it is removed first.
    std::remove(f->LabelsTo.File.c_str());
    std::vector<std::string> items;
    driver_.OnModal("Preview_form", [&](ui::Form& p) {
        auto& w = dynamic_cast<reporting::TPreview_form&>(p);
        // Collects the FirmCode item of every page in page order, so the comparison below checks
        // the codes, their order and that none is repeated.
        if (w.QR && w.QR->Prepared())
            for (int i = 0; i < w.QR->Prepared()->PageCount(); ++i)
                for (const report::PageItem& item : w.QR->Prepared()->Page(i)->Items)
                    if (item.Name == "FirmCode")
                        items.push_back(item.Text);
        // Escape closes the preview; without it PreviewBtnClick would not return.
        driver_.PressKey(p, ui::VK_ESCAPE);
    });
    f->PreviewBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(items, (std::vector<std::string>{"PROD0000001", "PROD0000003", "PROD000000A"}));
    // The label file must not appear, which shows that the preview replaces the printing.
    EXPECT_FALSE(std::filesystem::exists(f->LabelsTo.File));
}

// "Печат (Запис)" stores one record of 12 values that posts nothing; the numbers come from the
// server's counter, one after the other; the article is remembered for "+".
TEST_P(BarcodeLabelWindow, ThePrintRecordTakesTheNextNumber) {
    Scheme(3);
    // Each pass opens a new window, so the second number can only be 2 if the counter is kept
    // outside the window.
    for (const int expected : {1, 2}) {
        SCOPED_TRACE(expected);
        auto f = Shown();
        f->Mat.SetText("ABCDEFG12344");
        f->MatExit();
        f->Kol.SetText("5");
        f->BCtype.SetText("1");
        // Three dialogs follow one another during the save, and their answers are queued in the
        // same order: yes, the button of the number window, no.
        driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        f->SaveBtnClick();
        // Lets queued messages be handled before the results are checked.
        driver_.ProcessMessages();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 3061);
        ASSERT_EQ(rows.size(), 1u);
        const auto& values = rows[0].Values;
        ASSERT_EQ(values.size(), 12u);
        // The compared positions are the date, the number, the article, the label kind, the
        // quantity 5 and the last value.
        EXPECT_EQ(values[0] + " " + values[1] + " " + values[5] + " " + values[6] + " " +
                      values[7] + " " + values[11],
                  "05.10.2024 " + std::to_string(expected) + " ABCDEFG12344 1 5 3");
        EXPECT_TRUE(testkit::LastStoredPostings(*Server().OpenFirm(), 3061).empty());
        // The number is also looked up in the table of print records, where it must occur exactly
        // once.
        EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PrnBarCode WHERE NDoc = ?",
                        {std::to_string(expected)})
                      .AsLargeInt(),
                  1);
    }
    // One entry for each of the two passes, so neither save opens the feature twice or not at all.
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 3061}, {1, 705, 3061}}));

    auto g = Shown();
    // The handler takes the key by reference, so it needs a variable. The window is new, so the
    // article must come from what the earlier saves remembered.
    char32_t plus = U'+';
    g->MatKeyPress(plus);
    EXPECT_EQ(g->Mat.Text(), "ABCDEFG12344");
}

// The label previewed for the window's article and kind, as pdftotext reads it ("" when the
// tool is missing or nothing was shown).
std::string PreviewedText(ui::TestDriver& driver, TPrnBarcode_Frm& f, const std::string& name) {
    std::string text;
    // The handler writes to the local text by reference; that works because it runs inside
    // PreviewBtnClick, before this function returns.
    driver.OnModal("Preview_form", [&](ui::Form& p) {
        auto& w = dynamic_cast<reporting::TPreview_form&>(p);
        if (w.QR && w.QR->Prepared()) {
            // The text goes through a PDF, so the tests compare what the printed page contains and
            // not the captions of the controls.
            const std::string pdf = reporttest::OutputDir() + "/" + name + ".pdf";
            report::SavePdf(*w.QR->Prepared(), pdf);
            text = reporttest::PdfText(pdf);
        }
        driver.PressKey(p, ui::VK_ESCAPE);
    });
    f.PreviewBtnClick();
    return text;
}

// Scheme 3: the garment label of kind "1" reads the model, colour and sizes from the code and the
// composition in the checked languages; kind "3" shows the price; kind "2" the care texts.
TEST_P(BarcodeLabelWindow, TheGarmentLabelsShowTheArticlesCodeParts) {
    Scheme(3);
    // The article leads to composition C1. Its fibres are looked up in the dictionary by name and
    // its care letters "AB" one at a time, as "#A" and "#B".
    Exec("INSERT INTO DBKart.ExtendMat (ID, E2, Content) VALUES ('ABCDEFG12344', "
         "'5901234123457', 'C1');"
         "INSERT INTO DBKart.Content (Id, Text_Text, TreatCH) VALUES ('C1', "
         "'80% памук, 20% вискоза', 'AB');"
         "INSERT INTO DBKart.Dictionary (Id, Lang, Price) VALUES ('памук', 'GB', 'cotton'),"
         " ('вискоза', 'GB', 'viscose'), ('#A', 'BG', 'Пране на 30°'), ('#B', 'BG', 'Без "
         "белина');"
         "INSERT INTO DBKart.Kart_MadeIn (Id, Text_Text, TextEng_Text) VALUES ('BG', "
         "'България', 'Bulgaria')");
    auto f = Shown();
    // Checks every language, since the composition prints only the checked ones. Each row needs
    // its own Edit and Post.
    for (f->LangCDS->First(); !f->LangCDS->Eof(); f->LangCDS->Next()) {
        f->LangCDS->Edit();
        f->LangCDS->FieldByName("Checked").SetAsBoolean(true);
        f->LangCDS->Post();
    }
    f->Mat.SetText("ABCDEFG12344");
    f->MatExit();
    f->MadeInId.SetText("BG");
    f->MadeInIdExit();
    f->BCtype.SetText("1");
    // Without the text tool there is nothing to compare, so the remaining checks are skipped
    // instead of failing.
    std::string text = PreviewedText(driver_, *f, "garment-label");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is missing";
    // The Italian size stands under its mark.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"( I\s+42)"))) << text;
    // The code ABCDEFG12344 splits into model ABCDEFG, colour 123 and size 44. The size also
    // appears converted, as D 36, F-E 40 and GB 10, and each fibre is followed by its English
    // name.
    for (const char* part :
         {"ABCDEFG", "123", "44", " D 36", "F-E 40", " GB 10", "80% памук, cotton",
          "20% вискоза, viscose", "България / Bulgaria", "Рокля"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_EQ(text.find("Цена"), std::string::npos) << text;

    f->BCtype.SetText("3");
    f->Price.SetText("12.50");
    text = PreviewedText(driver_, *f, "small-garment-label");
    for (const char* part : {"Цена", "12.50", "ABCDEFG"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // The small label has the price but not the table of converted sizes, so "D 36" must be
    // missing.
    EXPECT_EQ(text.find(" D 36"), std::string::npos) << text;

    f->BCtype.SetText("2");
    text = PreviewedText(driver_, *f, "care-label");
    // The care label shows the letters "AB" and their texts, the converted size 36 and the number
    // stored as E2 of the extended article.
    for (const char* part : {"ABCDEF", "AB", "Пране на 30°", "Без белина", "36", "5901234123457"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// Scheme 6: the article labels with the colour's name, the size, the EAN-13 of the extended
// code and the price caption of the kind; scheme 7: the weighed-goods label's batch and expiry.
TEST_P(BarcodeLabelWindow, TheArticleAndWeighedGoodsLabelsFillTheirFields) {
    // Extends the article seeded in SetUp with the fields these two labels read; the entries for
    // RED and M supply the texts that print instead of the codes.
    Exec("UPDATE DBKart.Mat SET Color = 'RED', \"SIZE\" = 'M', Teglo = '1.5', ProdGodnost = 10, "
         "Partida = 'П-7', AltNum = '5901234123457' WHERE Id = 'ABCDEFG12344';"
         "INSERT INTO DBKart.Color (Id, Text_Text) VALUES ('RED', 'Червен');"
         "INSERT INTO DBKart.Size (Id, Text_Text) VALUES ('M', 'Мляко 3%');"
         "INSERT INTO DBKart.ExtendMat (ID, E2) VALUES ('ABCDEFG12344', '5901234123457')");
    Scheme(6);
    auto f = Shown();
    f->Mat.SetText("ABCDEFG12344");
    f->MatExit();
    f->BCtype.SetText("1");
    f->Price.SetText("20");
    std::string text = PreviewedText(driver_, *f, "article-label");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* part : {"ABCDEFG", "Червен", "M", "Цена : 20", "5901234123457", "Модел :"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // Kind "12" prints the same article with English captions, unlike kind "1" above.
    f->BCtype.SetText("12");
    text = PreviewedText(driver_, *f, "article-label-new");
    for (const char* part : {"Model :", "Price : 20", "Size :"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    f->Close();

    Scheme(7);
    // The printer has to be among the queues before the preview is asked for, because this label
    // is not shown without it.
    testkit::FakeCups cups(testkit::FakeCups::Queues{{"citizen", kWeighedGoodsLabelPrinter}});
    auto w = Shown();
    w->Mat.SetText("ABCDEFG12344");
    w->MatExit();
    // The date is typed as day, month and year without separators: 01102024 stands for 01.10.2024.
    w->DateProduction.SetText("01102024");
    text = PreviewedText(driver_, *w, "weighed-goods-label");
    // Weight 1.5 prints with three decimals. The batch number is L followed by the production
    // date, and the expiry is that date plus the 10 days of ProdGodnost, 11.10.2024. The colour
    // entry's text fills the storage condition.
    for (const char* part : {"Рокля", "П-7", "Условие за съхранение: Червен", "Мляко 3%", "1.500",
                             "Партиден №: L01.10.2024", "Срок на годност: 11.10.2024 г."})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// The size of the article picture the previewed label printed, "" when it printed none.
std::string PreviewedPicture(ui::TestDriver& driver, TPrnBarcode_Frm& f) {
    std::string size;
    driver.OnModal("Preview_form", [&](ui::Form& p) {
        auto& w = dynamic_cast<reporting::TPreview_form&>(p);
        // Looks only at the first page. An item without an image leaves the size empty, so a
        // missing item and an empty one give the same result.
        if (w.QR && w.QR->Prepared())
            for (const report::PageItem* item : w.QR->Prepared()->FindItems(0, "ArtPicture"))
                if (item->Image)
                    size = std::to_string(item->Image->Width()) + "x" +
                           std::to_string(item->Image->Height());
        driver.PressKey(p, ui::VK_ESCAPE);
    });
    f.PreviewBtnClick();
    return size;
}

// Scheme 6: the three article labels print the article's picture 1; an article without one, or
// with bytes that are no picture, prints its label without it.
TEST_P(BarcodeLabelWindow, TheArticleLabelsPrintTheArticlesFirstPicture) {
    // The first of these articles gets no picture at all, the second gets bytes that cannot be
    // read as one.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('ABCDEFG.777', 'Блуза'),"
         " ('ABCDEFG.888', 'Пола')");
    const auto picture = [this](const std::string& id, int number, const data::Value& bytes) {
        // The bytes are passed as a parameter, so binary content needs no quoting in the
        // statement.
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBKart.Mat_Pics (Id, PNum, PIC) VALUES (?, ?, ?)",
            {data::Value(id), data::Value(std::int64_t{number}), bytes});
    };
    // The two pictures differ in size, so the result tells which was printed: 30x20 is number 1
    // and 5x5 would be number 2.
    picture("ABCDEFG12344", 1, data::Value(testkit::WhiteBmp(30, 20)));
    picture("ABCDEFG12344", 2, data::Value(testkit::WhiteBmp(5, 5)));
    picture("ABCDEFG.888", 1, data::Value(data::Bytes{'n', 'o', 't', ' ', 'a', ' ', 'B', 'M'}));
    Scheme(6);
    auto f = Shown();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ABCDEFG12344", "1", "30x20"},  {"ABCDEFG12344", "12", "30x20"},
        {"ABCDEFG12344", "13", "30x20"}, {"ABCDEFG12344", "11", "30x20"},
        {"ABCDEFG.777", "1", ""},        {"ABCDEFG.888", "11", ""},
    };
    // The window is reused for all cases. The two articles without a usable picture come last, so
    // a picture left over from ABCDEFG12344 would be noticed.
    for (const auto& [article, kind, size] : cases) {
        SCOPED_TRACE(std::string(article) + " " + kind);
        f->Mat.SetText(article);
        f->MatExit();
        f->BCtype.SetText(kind);
        EXPECT_EQ(PreviewedPicture(driver_, *f), size);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

// The weighed-goods label prints the size entry's content text and goes to its own printer from
// the preview; without that printer the user is told and nothing is shown or printed.
TEST_P(BarcodeLabelWindow, TheWeighedGoodsLabelGoesToItsPrinter) {
    Exec("UPDATE DBKart.Mat SET \"SIZE\" = 'M', Teglo = '2', AltNum = '5901234123457' "
         "WHERE Id = 'ABCDEFG12344';"
         "INSERT INTO DBKart.Size (Id, Text_Text, LDSC) VALUES ('M', 'Мляко', "
         "'Състав: мляко 3%, закваска');");
    Scheme(7);
    auto w = Shown();
    w->Mat.SetText("ABCDEFG12344");
    w->MatExit();
    w->DateProduction.SetText("01102024");
    {
        // The label printer is listed second, so taking simply the first queue would fail. The
        // object lives only in this block, and the next block sets up other queues.
        testkit::FakeCups cups(
            testkit::FakeCups::Queues{{"office", "HP LaserJet"}, {"citizen", "Citizen CLP-621"}});
        std::string text;
        driver_.OnModal("Preview_form", [&](ui::Form& p) {
            auto& preview = dynamic_cast<reporting::TPreview_form&>(p);
            const std::string pdf = reporttest::OutputDir() + "/weighed-goods-content.pdf";
            report::SavePdf(*preview.QR->Prepared(), pdf);
            text = reporttest::PdfText(pdf);
            // Prints from inside the open preview, and only then is the preview closed.
            preview.PrintBTClick();
            driver_.PressKey(p, ui::VK_ESCAPE);
        });
        w->PreviewBtnClick();
        const std::string printed = cups.Printed();
        // The print command must name the queue, "citizen", and not the printer model by which it
        // was found.
        EXPECT_NE(printed.find("-d citizen"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("office"), std::string::npos) << printed;
        // The text is empty when the tool is missing; the printer checks above still count then.
        if (!text.empty()) {
            EXPECT_NE(text.find("Състав: мляко 3%, закваска"), std::string::npos) << text;
            // The entry's content text replaces its name. The comparison is case-sensitive, so the
            // lower-case "мляко" within the content does not count as the name.
            EXPECT_EQ(text.find("Мляко"), std::string::npos) << text;
        }
    }
    {
        testkit::FakeCups cups(testkit::FakeCups::Queues{{"office", "HP LaserJet"}});
        bool previewed = false;
        // This handler is here only to notice a preview that should not open; its answer is
        // expected to stay unused.
        driver_.OnModal("Preview_form", [&](ui::Form& p) {
            previewed = true;
            driver_.PressKey(p, ui::VK_ESCAPE);
        });
        w->PreviewBtnClick();
        EXPECT_FALSE(previewed);
        EXPECT_EQ(driver_.LastMessage(), "Не е открит принтер Citizen CLP-621");
        EXPECT_EQ(cups.Printed(), "");
    }
}

// Picks the row with the key in the open pick list, noting the keys it offered.
void Pick(ui::TestDriver& driver, const std::string& key, std::vector<std::string>* offered) {
    // The key is captured by value because the handler runs after Pick has returned. The list
    // behind offered has to outlive the dialog for the same reason.
    driver.OnModal("FormHelp", [&driver, key, offered](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        // Reads all offered rows before choosing; a null pointer means that the caller does not
        // need them.
        if (offered)
            for (w.CDSHelp.First(); !w.CDSHelp.Eof(); w.CDSHelp.Next())
                offered->push_back(w.CDSHelp.FieldByName("KF").AsString());
        // If the key is missing, the assertion leaves the handler before OK is clicked.
        ASSERT_TRUE(w.CDSHelp.Locate("KF", {data::Value(key)}, {})) << key;
        driver.Click(w.OkBtn);
    });
}

// The fields' pick lists (double click or F10) write the choice and check it as its exit does;
// the article's list asks for a filter first and offers only the codes it begins.
TEST_P(BarcodeLabelWindow, ThePickListsWriteAndCheckTheChoice) {
    Scheme(3);
    Exec("INSERT INTO DBKart.Kart_MadeIn (Id, Text_Text, TextEng_Text) VALUES ('BG', "
         "'България', 'Bulgaria')");
    auto f = Shown();
    // With an empty article the list does not open; the user is asked for a filter first.
    f->MatDblClick();
    EXPECT_EQ(driver_.LastMessage(), "Моля, посочете филтър!");
    // ABCDEFG1 begins ABCDEFG12344 but not ABCDEFGHIJK, although the two share their first seven
    // characters, so only one code may be offered.
    f->Mat.SetText("ABCDEFG1");
    std::vector<std::string> offered;
    Pick(driver_, "ABCDEFG12344", &offered);
    int key = ui::VK_F10;
    f->Mat.OnKeyDown(f->Mat, key, {});
    EXPECT_EQ(offered, std::vector<std::string>{"ABCDEFG12344"});
    EXPECT_EQ(f->MCap.Caption(), "Рокля");

    // The choice must act like leaving the field: the kind's name appears, and kind "3" shows the
    // price fields.
    Pick(driver_, "3", nullptr);
    f->BCtypeDblClick();
    EXPECT_EQ(f->BCtype.Text(), "3");
    EXPECT_EQ(f->BCCap.Caption(), "Малък");
    EXPECT_TRUE(f->PrcLst.Visible());

    Pick(driver_, "BG", nullptr);
    f->MadeInIdDblClick();
    EXPECT_EQ(f->MadeInEd.Caption(), "България / Bulgaria");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    f->Close();

    // The packaging production lists the production orders of the product.
    Scheme(8);
    auto p = Shown();
    p->Mat.SetText("ABCDEFGHIJK.4A5R3071");
    // Pick appends to the list, so the codes of the first part have to be cleared.
    offered.clear();
    Pick(driver_, "1234", &offered);
    p->MadeInIdDblClick();
    // Order 555 belongs to another product and must not be offered.
    EXPECT_EQ(offered, std::vector<std::string>{"1234"});
    EXPECT_EQ(p->MadeInId.Text(), "1234");
    // The CuItemId of the order shows that the choice also ran the check of the exit handler.
    EXPECT_EQ(p->CuItemCode, "CU-9");
}

// The firm whose registration number the administrator set gets the feature's stored template
// (the one shipped, without a template of its own) with the article and its code at the buyer;
// any other firm the label of its scheme.
TEST_P(BarcodeLabelWindow, TheNamedFirmGetsTheFeaturesTemplate) {
    Scheme(3);
    // The template is used when the firm's number in the session equals the one in the setting, so
    // both are given the same value here.
    common::CurrentSession().FirmData["f_bulstat"] = "201234567";
    testkit::SetFirmSetting(Server(), 1, 705, 3061, 2, "201234567");
    auto f = Shown();
    f->Mat.SetText("ABCDEFG12344");
    f->MatExit();
    std::vector<std::string> texts;
    // The template opens a different preview form from the built-in labels, so this answer also
    // proves which road was taken.
    driver_.OnModal("PreviewFR_form", [&](ui::Form& p) {
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(p);
        ASSERT_NE(w.Layout(), nullptr);
        if (auto pages = w.Layout()->GetReport().Prepared())
            for (const report::PageItem& item : pages->Page(0)->Items)
                texts.push_back(item.Text);
        // PressButton returns a handler, which is called at once on the open form.
        driver_.PressButton("BitBtn1")(p);
    });
    f->PreviewBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    for (const char* text : {"Рокля", "ABCDEFG12344", "XXXXXXXXX"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    // Another registration number: the garment label of kind "1".
    common::CurrentSession().FirmData["f_bulstat"] = "999999999";
    // The same window is used again, so the firm's number must be compared at each preview and not
    // just when the window opens.
    f->BCtype.SetText("1");
    bool garment = false;
    driver_.OnModal("Preview_form", [&](ui::Form& p) {
        garment = true;
        driver_.PressKey(p, ui::VK_ESCAPE);
    });
    f->PreviewBtnClick();
    EXPECT_TRUE(garment);
}

// A plain test without window or server: the composition is built from its arguments, and the
// translator stands in for the dictionary.
TEST(BarcodeLabelTexts, TheCompositionFollowsTheCheckedLanguages) {
    // An empty string means no translation. Only "памук" has any, so "лен" shows what happens to a
    // fibre without one.
    const LabelTranslator translate = [](const std::string& key, const std::string& lang) {
        if (lang == "GB")
            return key == "памук" ? std::string("cotton") : std::string();
        if (lang == "DE")
            return key == "памук" ? std::string("Baumwolle") : std::string();
        return std::string();
    };
    // Checked languages add their word after a comma, and a missing translation adds nothing. With
    // Bulgarian unchecked the fibre names drop out: "80% памук" becomes "80%, cotton" and "20%
    // лен" just "20%". English is set only in that case, where GB alone is checked.
    const struct {
        std::vector<LabelLanguage> langs;
        const char* content;
        bool english;
    } cases[] = {
        {{{"BG", true}, {"GB", true}}, "80% памук, cotton\r\n20% лен", false},
        {{{"BG", true}, {"GB", true}, {"DE", true}},
         "80% памук, cotton, Baumwolle\r\n20% лен",
         false},
        {{{"BG", false}, {"GB", true}, {"DE", false}}, "80%, cotton\r\n20%", true},
        {{{"BG", true}}, "80% памук\r\n20% лен", false},
    };
    for (const auto& c : cases) {
        const LabelComposition r = ComposeLabelContent("80% памук, 20% лен", c.langs, translate);
        EXPECT_EQ(r.Content, c.content);
        EXPECT_EQ(r.English, c.english) << c.content;
    }
    // An empty composition gives an empty text, without a stray line or comma.
    EXPECT_EQ(ComposeLabelContent("", {{"BG", true}}, translate).Content, "");
}

// Typed work asks on the cancel button; "Не" keeps the window, "Да" lets it go; untouched it
// closes without a question.
TEST_P(BarcodeLabelWindow, TheCancelAsksBeforeTypedWorkIsLost) {
    testkit::CheckTypedWorkRule(driver_,
                                {"barcode labels", testkit::ShownWindow<TPrnBarcode_Frm>(), nullptr,
                                 "17", testkit::ClickOn(&TPrnBarcode_Frm::CancelBtn)});
}

// The parameterised tests above run only through this instantiation, once for each mode;
// BarcodeLabelTexts is a plain test and does not depend on it.
PELVA_BOTH_MODES(BarcodeLabelWindow);

} // namespace barcode_label_window_test
} // namespace warehouse
