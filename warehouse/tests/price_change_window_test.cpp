// The price-change document on both roads: lines through the line dialog, the save that writes
// the new prices into the price lists (as the sales documents' price lookup then reads them), the
// extraction by number, the reversal that puts the prices before back, and the named refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/GoodsPrices.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/ReversalAnswers.h"
#include "testing/WorkYear.h"
#include "warehouse/revaluation/TChangePriceRow_Frm.h"
#include "warehouse/revaluation/TChangePrice_Frm.h"

namespace warehouse {
namespace price_change_window_test {

// One line as the user would type it. All fields are text, so a case can hold an amount or a date
// that does not parse. In FillAndConfirm the currency "-" means that the field is left as the
// price list preset it.
struct LineInput {
    std::string List, Article, Price, Currency, From;
};

// Fixture for the price-change tests. Lines go in through the real line dialog, the save writes
// them to the price lists, and the result is read back with the lookup that sales documents use.
// As in other window tests, answers to modal dialogs are queued before the click that opens them.
class PriceChangeWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .CurrencyAmounts = false});
        RegisterPriceChangeWindow();
        // List P1 is kept in currency 1 and E1 in currency 2, which the currency checks rely on.
        // A1 starts with a price of 10 in P1 and A2 with none, so a reversal has one price to
        // restore and one to take away.
        Exec("INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('P1', 'Дребно', '1'),"
             " ('E1', 'Износ', '2');"
             "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('A1', 'Лист'), ('A2', 'Рулон');"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('A1', 'P1', 10);");
    }

    ui::Owned<TChangePrice_Frm> Ready(const std::string& date = "15.03.2024") {
        auto f = ui::MakeForm<TChangePrice_Frm>();
        f->Show();
        f->MaskEdit1.SetText(date);
        return f;
    }
    // A line through "Въвеждане" and the line dialog.
    void EnterLine(TChangePrice_Frm& f, const LineInput& in) {
        driver_.OnModal("ChangePriceRow_Frm",
                        [this, in](ui::Form& form) { FillAndConfirm(form, in); });
        driver_.Click(f.BitBtn3);
    }
    // The order matters: moving the focus from the list to the article presets the currency, so a
    // currency that is typed has to come after that or it would be overwritten.
    void FillAndConfirm(ui::Form& form, const LineInput& in) {
        auto& d = dynamic_cast<TChangePriceRow_Frm&>(form);
        driver_.Focus(d.PrcLst);
        driver_.SetText(d.PrcLst, in.List);
        driver_.Focus(d.Mat); // the list's exit presets its currency
        driver_.SetText(d.Mat, in.Article);
        driver_.SetText(d.Cena, in.Price);
        if (in.Currency != "-")
            driver_.SetText(d.Valuta, in.Currency);
        driver_.SetText(d.FromDate, in.From);
        driver_.Click(d.OkBtn);
        // When OK is refused the dialog stays open. It is cancelled here so that the click that
        // opened it returns and the test can fail on its own checks.
        if (d.ModalResult() != ui::mrOk)
            d.SetModalResult(ui::mrCancel);
    }
    // The next message box answered with OK.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Use it for saves expected to succeed. A refused save never reaches the number dialog, so
    // those tests call BitBtn1Click themselves and queue only the message box. The message loop
    // runs afterwards to let the window for the next document be requested.
    bool Save(TChangePrice_Frm& f) {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        const bool saved = f.BitBtn1Click();
        driver_.ProcessMessages();
        return saved;
    }
    // The lookup date, 20 March, is later than every "valid from" date used here, so a saved price
    // is already in force. An article without a price in the list gives -1.
    double Price(const std::string& article, const std::string& list) {
        return documents::GetGoodsListPrice(core::EncodeDate(2024, 3, 20), article, list, "").Price;
    }
    // Returns the stored document's pair as "SAR1-SAR2", which callers split at the dash for the
    // reversal dialog. BelStorno = 0 keeps reversals out of the search.
    std::string Sars(const std::string& number) {
        return Value("SELECT SAR1 || '-' || SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 605 AND NDoc = ?"
                     " AND BelStorno = 0",
                     {number})
            .AsString();
    }
    // The window the extraction opened.
    TChangePrice_Frm* Extracted(const TChangePrice_Frm* besides) {
        // The MDI children are searched first and the main window's components after them. The
        // window that asked for the extraction is passed as besides, as it is of the same class. A
        // null result also serves to show that the extracted window has closed.
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<TChangePrice_Frm*>(f); w != nullptr && w != besides)
                return w;
        for (int i = 0; i < main_->ComponentCount(); ++i)
            if (auto* w = dynamic_cast<TChangePrice_Frm*>(main_->Components(i));
                w != nullptr && w != besides)
                return w;
        return nullptr;
    }
    void Reverse(TChangePrice_Frm& f, const std::string& number) {
        // The pair is read before the button is pressed and copied into the handler, which runs
        // later, inside the click.
        const std::string sar = Sars(number);
        driver_.OnModal("TStornoForm", [this, sar](ui::Form& form) {
            testkit::FillReversal(driver_, dynamic_cast<documents::TStornoForm&>(form),
                                  {"20.03.2024", "2024", "3", sar.substr(0, sar.find('-')),
                                   sar.substr(sar.find('-') + 1), "Грешна цена"});
        });
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f.BitBtn4);
        driver_.ProcessMessages();
    }
};

TEST_P(PriceChangeWindow, TheSaveWritesTheNewPricesAndTheReversalPutsThePricesBeforeBack) {
    auto f = Ready();
    // The two lines differ in what was there before: A1 goes from 10 to 12.50, A2 gets its first
    // price, valid from an earlier day than the document.
    EnterLine(*f, {"P1", "A1", "12.50", "-", "15.03.2024"});
    EnterLine(*f, {"P1", "A2", "3", "-", "01.03.2024"});
    ASSERT_EQ(f->Table1.RecordCount(), 2);
    EXPECT_EQ(f->Lines()[0].PriceListName, "Дребно");
    EXPECT_EQ(f->Lines()[0].Valuta, "1"); // the list's currency, preset
    ASSERT_TRUE(Save(*f));
    const std::string number = Value("SELECT NDoc FROM DbSysD.SYS_VD_D WHERE NED = 605").AsString();
    ASSERT_FALSE(number.empty());
    EXPECT_DOUBLE_EQ(Price("A1", "P1"), 12.5);
    EXPECT_DOUBLE_EQ(Price("A2", "P1"), 3);
    EXPECT_EQ(Value("SELECT count(*) FROM DBKart.PricesMat_History WHERE ndoc = ?", {number})
                  .AsLargeInt(),
              2);
    EXPECT_EQ(Value("SELECT fromdate FROM DBKart.PricesMat_History WHERE IdMat = 'A2'").AsString(),
              "2024-03-01");
    // The next document opens; the stored one is extracted by its number into a window of its
    // own and reversed from there.
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 703, 605}}));
    auto g = Ready("20.03.2024");
    g->Edit1.SetText(number);
    driver_.Click(g->BitBtn5);
    TChangePrice_Frm* loaded = Extracted(g.get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Table1.RecordCount(), 2);
    EXPECT_EQ(loaded->Edit1.Text(), number);
    EXPECT_DOUBLE_EQ(loaded->Lines()[0].NewPrice, 12.5);
    EXPECT_EQ(loaded->Lines()[1].FromDate, "01.03.2024");
    Reverse(*loaded, number);
    // A1 returns to 10. A2 had no price before the document, so the reversal removes the one it
    // got and the lookup gives -1 again. Both the document and its reversal stay stored, hence 2
    // below.
    EXPECT_DOUBLE_EQ(Price("A1", "P1"), 10);
    EXPECT_DOUBLE_EQ(Price("A2", "P1"), -1);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 605").AsLargeInt(), 2);
    // The extracted document left as it was: Esc asks nothing.
    driver_.PressKey(*loaded, ui::VK_ESCAPE);
    driver_.ProcessMessages();
    EXPECT_EQ(Extracted(g.get()), nullptr);
}

TEST_P(PriceChangeWindow, AReversalIsRefusedOnceALaterDocumentChangedThePrice) {
    auto f = Ready();
    EnterLine(*f, {"P1", "A1", "12.50", "-", "15.03.2024"});
    ASSERT_TRUE(Save(*f));
    auto g = Ready();
    // The price now goes 10, 12.50, 13. Undoing the first document would put 10 back over the 13
    // set by the second, and that is what the refusal prevents.
    EnterLine(*g, {"P1", "A1", "13", "-", "15.03.2024"});
    ASSERT_TRUE(Save(*g));
    const std::string first =
        Value("SELECT min(NDoc) FROM DbSysD.SYS_VD_D WHERE NED = 605").AsString();
    auto h = Ready("20.03.2024");
    const std::string sar = Sars(first);
    driver_.OnModal("TStornoForm", [this, sar](ui::Form& form) {
        testkit::FillReversal(driver_, dynamic_cast<documents::TStornoForm&>(form),
                              {"20.03.2024", "2024", "3", sar.substr(0, sar.find('-')),
                               sar.substr(sar.find('-') + 1), "Грешна цена"});
    });
    std::string shown;
    // The asterisk takes whatever dialog comes next, so its class can be checked: a message box
    // here means the refusal came before anything was saved.
    driver_.OnModal("*", [&shown](ui::Form& form) {
        shown = form.ClassName();
        form.SetModalResult(ui::mrCancel);
    });
    driver_.Click(h->BitBtn4);
    driver_.ProcessMessages();
    EXPECT_EQ(shown, "MessageForm");
    EXPECT_EQ(driver_.LastMessage(),
              "Цената на A1 в ценова листа P1 е променена след документа. Сторното е отказано!");
    // Both queued answers were used and no other dialog appeared. The price of 13 and the count of
    // two documents show that nothing was written.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_DOUBLE_EQ(Price("A1", "P1"), 13);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 605").AsLargeInt(), 2);
}

TEST_P(PriceChangeWindow, TheLineDialogNamesWhatIsMissingOrUnknown) {
    struct Case {
        LineInput In;
        std::string Message;
    };
    // Each case spoils one thing in a line that would otherwise pass. The document date is
    // 15.03.2024, so 16.03.2024 is one day too late, and 31.02.2024 is no date at all. An amount
    // that does not parse, such as 12x, gets the same message as zero or a negative one.
    const std::vector<Case> cases = {
        {{"", "A1", "5", "1", "15.03.2024"}, "Не е посочена ценова листа!"},
        {{"ZZ", "A1", "5", "1", "15.03.2024"}, "Липсва такъв вид цена!"},
        {{"P1", "", "5", "1", "15.03.2024"}, "Не е посочен материал/стока!"},
        {{"P1", "NONE", "5", "1", "15.03.2024"}, "Липсва такъв материал/стока!"},
        {{"P1", "A1", "0", "1", "15.03.2024"}, "Новата цена трябва да е по-голяма от 0!"},
        {{"P1", "A1", "-2", "1", "15.03.2024"}, "Новата цена трябва да е по-голяма от 0!"},
        {{"P1", "A1", "12x", "1", "15.03.2024"}, "Новата цена трябва да е по-голяма от 0!"},
        {{"P1", "A1", "5", "", "15.03.2024"}, "Липсва вид валута!"},
        {{"P1", "A1", "5", "9", "15.03.2024"}, "Липсва такъв вид валута!"},
        {{"P1", "A1", "5", "2", "15.03.2024"}, "Цените на ценова листа P1 са във валута 1!"},
        {{"E1", "A1", "5", "1", "15.03.2024"}, "Цените на ценова листа E1 са във валута 2!"},
        {{"P1", "A1", "5", "1", "31.02.2024"}, "Невалидна дата \"Валида от\"!"},
        {{"P1", "A1", "5", "1", "16.03.2024"}, "Датата \"Валида от\" е след датата на документа!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message + " / " + c.In.List + " " + c.In.Article + " " + c.In.Price);
        // A new dialog for each case, so no value from the case before is left in a field. DocDate
        // is set by hand because no document window opens the dialog here.
        auto d = ui::MakeForm<TChangePriceRow_Frm>();
        d->DocDate = core::EncodeDate(2024, 3, 15);
        d->Show();
        driver_.SetText(d->PrcLst, c.In.List);
        driver_.SetText(d->Mat, c.In.Article);
        driver_.SetText(d->Cena, c.In.Price);
        driver_.SetText(d->Valuta, c.In.Currency);
        driver_.SetText(d->FromDate, c.In.From);
        Ok();
        EXPECT_FALSE(d->OkBtnClick());
        EXPECT_EQ(driver_.LastMessage(), c.Message);
    }
}

TEST_P(PriceChangeWindow, TheWindowRefusesASaveWithoutDateLinesOrAFreeNumber) {
    auto f = Ready("");
    Ok();
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(), "Липсва дата на документа!");
    f->MaskEdit1.SetText("15.03.2024");
    Ok();
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    EnterLine(*f, {"P1", "A1", "12.50", "-", "15.03.2024"});
    f->Edit1.SetText("7");
    ASSERT_TRUE(Save(*f));
    auto g = Ready();
    EnterLine(*g, {"P1", "A2", "4", "-", "15.03.2024"});
    g->Edit1.SetText("7");
    Ok();
    EXPECT_FALSE(g->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 7");
    // A line whose "Валида от" the new document date leaves behind.
    g->Edit1.SetText("");
    g->MaskEdit1.SetText("14.03.2024");
    Ok();
    EXPECT_FALSE(g->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(), "Датата \"Валида от\" е след датата на документа! (ред 1)");
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 605").AsLargeInt(), 1);
    EXPECT_DOUBLE_EQ(Price("A2", "P1"), -1);
}

TEST_P(PriceChangeWindow, CorrectionDeletionAndEscapeAskFirst) {
    auto f = Ready();
    EnterLine(*f, {"P1", "A1", "12.50", "-", "15.03.2024"});
    // The correction opens the same line dialog, filled from the current line, so the article is
    // already there and only the price is changed.
    driver_.OnModal("ChangePriceRow_Frm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TChangePriceRow_Frm&>(form);
        EXPECT_EQ(d.Mat.Text(), "A1");
        driver_.SetText(d.Cena, "14");
        driver_.Click(d.OkBtn);
    });
    driver_.Click(f->BitBtn7);
    EXPECT_DOUBLE_EQ(f->Lines().at(0).NewPrice, 14);
    // "No" keeps the window with its typed line; "Yes" to the question after it deletes that line.
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    driver_.PressKey(*f, ui::VK_ESCAPE);
    EXPECT_TRUE(f->Visible());
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->BitBtn8);
    EXPECT_EQ(f->Table1.RecordCount(), 0);
    EXPECT_LE(f->Width(), 800);
}

TEST_P(PriceChangeWindow, TheImportTakesTheSheetsPriceRowsOrNoneWhenOneIsRefused) {
    auto f = Ready();
    // The heading row and the empty row are passed over, so four sheet rows give two lines. The
    // row without a date takes the document's own, 15.03.2024.
    EXPECT_TRUE(f->ImportSheet({{"Листа", "Артикул", "Цена", "Валута", "От"},
                                {"P1", "A1", "11", "1", "10.03.2024"},
                                {},
                                {"P1", "A2", "2.5", "1", ""}}));
    ASSERT_EQ(f->Table1.RecordCount(), 2);
    EXPECT_EQ(f->Lines()[1].FromDate, "15.03.2024");
    EXPECT_EQ(f->Lines()[1].MatName, "Рулон");
    Ok();
    // The first row is good but must not be added when the second is refused, so the table keeps
    // its two earlier lines. The row in the message is counted within the sheet.
    EXPECT_FALSE(f->ImportSheet({{"P1", "A1", "11", "1", ""}, {"P1", "NONE", "3", "1", ""}}));
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв материал/стока! (ред 2 на файла)");
    EXPECT_EQ(f->Table1.RecordCount(), 2);
}

// Runs every test above in both modes; without it the bodies would have no parameter to run with.
PELVA_BOTH_MODES(PriceChangeWindow);

} // namespace price_change_window_test
} // namespace warehouse
