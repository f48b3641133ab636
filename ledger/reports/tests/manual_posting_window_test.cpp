// The manual posting window on both roads: the header's checks, articles with a split credit and
// red kinds, correction, the stock panel, the save (also after a refusal) and the extraction of
// a posted document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/CashFeatures.h"
#include "cash/TFormSprrazchet.h"
#include "common/ClientSession.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "ledger/reports/LedgerFeatures.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/AccountItemPick.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace ledger {
namespace manual_posting_window_test {

// Drives the manual posting window as a user would: it fills the header, enters articles side by
// side, corrects, saves and loads them back. Open gives a window with or without a header;
// SplitArticle and RedCreditArticle enter the two standard articles through Side, which calls the
// exit handlers in the order the window needs. Answers to modal windows must be queued before the
// click or focus change that opens them. A saved document is then read from the server's tables or
// through a second window, so the first one is closed by its scope. SetUp supplies the periods,
// accounts and codes that these entries refer to.
class ManualPostingWindow : public testkit::ReopenWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .CurrencyAmounts = false, .Quantity = "0.###"})
            .Nastr_1_703_788_788 = 5;
        // Account 401 kept by partner at level 1, 304 in quantities at level 2, 302 synthetic.
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2024, 3, '2024-03-01', '2024-03-31'), (2012, 2, '2012-02-01', '2012-02-29');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (99, 'Бележка');"
             "INSERT INTO DBKart.Napr_888 (Id, Text_Text, DTSM, KTSM) VALUES"
             " ('3', 'Външни услуги', '602', '401');"
             "INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES"
             " ('90', 'Партньор', 1), ('91', 'Склад', 1), ('92', 'Материал', 1);"
             "INSERT OR REPLACE INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES"
             " ('90', '7', 'Алфа'), ('90', '8', 'Бета'), ('91', '1', 'Централен'),"
             " ('92', '100', 'Болт');"
             "UPDATE DBPelva.MS SET MS_L1 = '90', MS_L2 = '0', MS_Levels = 1 WHERE Ms_id = '401';"
             "UPDATE DBPelva.MS SET MS_Levels = 0, MS_L1 = '0', MS_L2 = '0' WHERE Ms_id = '302';"
             "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = '91', MS_L2 = '92', MS_KolYN = '1', "
             "MS_KolL = '2',"
             " MS_KolSum = 'Dt' WHERE Ms_id = '304';");
    }
    void TearDown() override {
        // Some tests put a lambda of their own into this global hook; it must not be called by a
        // later test.
        documents::Services().ShowExtractDocument = nullptr;
        WindowModes::TearDown();
    }

    // The window with a complete header on 15.03.2024.
    ui::Owned<Tform888> Open(bool header = true) {
        // The caller owns the window, and it is destroyed with the returned object. Tests that
        // need a second window put the first in a block for this reason.
        auto f = ui::MakeForm<Tform888>();
        f->Show();
        // Without a header the window stays as the user first sees it, which the header, Esc and
        // extraction tests need.
        if (header) {
            f->AMEdit.SetText("15.03.2024");
            f->Etext.SetText("Ръчно осчетоводяване");
            f->WidDoc.SetText("99");
            f->ENDoc.SetText("A12b");
            f->MaskEditd.SetText("14.03.2024");
        }
        return f;
    }
    // One side: the account, its codes and quantity, each left as the user leaves it, an amount
    // (the preset one when empty), then "OK".
    void Side(Tform888& f, const std::string& account, std::vector<std::string> codes,
              const std::string& amount, const std::string& quantity = "") {
        // Setting the text moves no focus, so the exit handler is called by hand; it has to run
        // before the codes, because the account decides which levels exist.
        driver_.SetText(f.Accnt, account);
        f.AccntExit();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // Levels count from 1 and codes from 0: for 304 with {"1", "100"}, codes[0] goes to
            // level 1 and codes[1] to level 2.
            const int level = static_cast<int>(i) + 1;
            driver_.SetText(f.LevelEdit(level), codes[i]);
            f.EditLExit(level);
        }
        // Skipped for accounts without quantities, whose field the user would not visit.
        if (!quantity.empty()) {
            driver_.SetText(f.KolEdit, quantity);
            f.KolEditExit();
        }
        // An empty amount leaves the preset text alone, but the exit handler below still runs and
        // accepts it.
        if (!amount.empty())
            driver_.SetText(f.VEdit, amount);
        f.VEditExit();
        // Closes the side. Depending on the amounts, the window then goes on to the other side,
        // asks for another row of the same side, or ends the article.
        f.BtnEndKClick();
    }
    // Dt 602 / Kt 401/7 of 240.00 split 100.00 + 140.00.
    void SplitArticle(Tform888& f) {
        // A new article starts here, then its kind is chosen; DK means that the debit is entered
        // first.
        driver_.Click(f.newBtn);
        driver_.Click(f.DK);
        Side(f, "602", {}, "240");
        Side(f, "401", {"7"}, "100");
        // 240 - 100 leaves 140, which the window offers for a further credit row. The next call
        // accepts it with an empty amount, and that balances and closes the article.
        EXPECT_EQ(f.VEdit.Text(), "140");
        Side(f, "401", {"7"}, "");
    }
    // -Kt/Kt of 30.00 from 401/7 to 401/8.
    void RedCreditArticle(Tform888& f) {
        // Does not press newBtn as SplitArticle does, so it can be called only once an article has
        // been started in this window.
        driver_.Click(f.KK);
        Side(f, "401", {"7"}, "30");
        Side(f, "401", {"8"}, "");
    }
    // Queues the answers for the two windows that follow a successful save, so it is called before
    // OkBtn is clicked. After a refusal they would stay unused, which is why the refused saves do
    // not queue them.
    void AnswerSaved() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn")); // no print
    }
    std::vector<std::string> Column(Tform888& f, const char* field) {
        std::vector<std::string> out;
        // This is the window's own table, so reading a column leaves its cursor past the last row.
        auto& t = *f.tbW888;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName(field).AsString());
        return out;
    }
};

TEST_P(ManualPostingWindow, HeaderChecksInTheOrderOfTheFields) {
    // Set before the window opens. The allowed range ends on 29.02.2012, so 15.03.2012 falls
    // outside it and 15.02.2012 inside.
    auto& s = common::CurrentSession();
    s.WorkPeriodStart = core::EncodeDate(2012, 1, 1);
    s.WorkPeriodEnd = core::EncodeDate(2012, 2, 29);
    auto f = Open(false);
    EXPECT_TRUE(f->AMEdit.Focused());
    EXPECT_FALSE(f->OkBtn.Enabled());
    EXPECT_FALSE(f->EdBtn.Enabled());

    // The period check asks a user with the period right (server) and tells the others.
    driver_.OnModal("MessageForm", driver_.PressButton(Local() ? "OK" : "No"));
    driver_.SetText(f->AMEdit, "15.03.2012");
    // Moving the focus is what triggers the check. A refused date is cleared and the focus returns
    // to it, so the user cannot go on with a wrong one.
    driver_.Focus(f->Etext);
    EXPECT_EQ(driver_.LastMessage(), "Неразрешен счетоводен период");
    EXPECT_EQ(f->AMEdit.Text(), "");
    EXPECT_TRUE(f->AMEdit.Focused());

    driver_.SetText(f->AMEdit, "15.02.2012");
    driver_.Focus(f->Etext);
    EXPECT_TRUE(f->Etext.Focused());
    // Etext is left empty on purpose; the message comes as the focus leaves it.
    driver_.Focus(f->WidDoc);
    EXPECT_EQ(driver_.LastMessage(), "Липсва текст на стопанската операция!");
    driver_.SetText(f->Etext, "Услуги");
    driver_.Focus(f->WidDoc);
    // SetUp adds kind 99, and 98 is not among the kinds.
    driver_.SetText(f->WidDoc, "98");
    driver_.Focus(f->ENDoc);
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв вид документ!");
    EXPECT_EQ(f->WidDoc.Text(), "");
    driver_.SetText(f->WidDoc, "99");
    driver_.Focus(f->ENDoc);
    EXPECT_EQ(f->VidDocT.Caption(), "Бележка");
    // Typed key by key, unlike the other fields, because the dash and slash are dropped while
    // typing: "A-12/b" becomes "A12b".
    driver_.TypeText(*f, "A-12/b\t");
    EXPECT_EQ(f->ENDoc.Text(), "A12b");
    EXPECT_TRUE(f->MaskEditd.Focused()); // Tab still leaves the number
    driver_.Focus(f->MaskEditd);
    // One day after the posting date, but not refused yet: the empty number is reported first,
    // when a new article is asked for.
    driver_.SetText(f->MaskEditd, "16.02.2012");
    f->ENDoc.Clear();
    f->newBtn.Click();
    EXPECT_EQ(driver_.LastMessage(), "Не са въведени всички данни!");
    EXPECT_FALSE(f->ChP.Visible());

    f->ENDoc.SetText("A12b");
    driver_.Focus(f->Napr);
    EXPECT_EQ(driver_.LastMessage(),
              "Датата на документа не може да е по-късна от счетоводната дата!");
    EXPECT_EQ(f->MaskEditd.Text(), "");
    driver_.SetText(f->MaskEditd, "15.02.2012"); // the same day is accepted
    driver_.Focus(f->Napr);
    EXPECT_TRUE(f->Napr.Focused());
    driver_.SetText(f->Napr, "3");
    driver_.Focus(f->newBtn);
    EXPECT_EQ(f->NaprCap.Caption(), "Външни услуги");
    // Row 3 from SetUp carries the accounts 602 and 401, so the new article opens directly on the
    // debit of 602 and no kind button is pressed.
    driver_.Click(f->newBtn);
    EXPECT_EQ(f->STL.Caption(), "Dt");
    EXPECT_EQ(f->Accnt.Text(), "602");
    EXPECT_TRUE(f->AccntP.Visible());
}

TEST_P(ManualPostingWindow, ArticlesSplitAndRedAndTheirChecks) {
    auto f = Open();
    SplitArticle(*f);
    EXPECT_FALSE(f->AccntP.Visible());
    EXPECT_TRUE(f->OkBtn.Enabled());
    // The right total adds both credit rows, 100 + 140. The quantities stay 0 because neither
    // account is kept in quantities.
    EXPECT_EQ(f->edLSum.Caption() + " " + f->edLKol.Caption() + " " + f->edRSum.Caption() + " " +
                  f->edRKol.Caption(),
              "240.00 0 240.00 0");
    // The column shows the account and its codes joined by slashes, once per credit row.
    EXPECT_EQ(Column(*f, "RAN"), (std::vector<std::string>{"401/7", "401/7"}));

    // A missing code stops at its level; an unknown one is coded error 300.
    driver_.Click(f->KD);
    driver_.SetText(f->Accnt, "401");
    f->AccntExit();
    EXPECT_TRUE(f->EditL1.Focused());
    // Leaving level 1 empty is refused because 401 is kept by partner; the focus goes back to the
    // level instead of on to the amount.
    driver_.Focus(f->VEdit);
    EXPECT_EQ(driver_.LastMessage(), "Липсват данни за аналитичното ниво!");
    EXPECT_TRUE(f->EditL1.Focused());
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // coded error 300
    // The partner list from SetUp has the codes 7 and 8 and no 99.
    driver_.SetText(f->EditL1, "99");
    driver_.Focus(f->VEdit);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв код в картотеката на аналитичното ниво! ");
    EXPECT_EQ(f->EditL1.Text(), "");
    EXPECT_TRUE(f->EditL1.Focused());
    // An amount that is not a number is cleared; "100*" is its VAT at 20 %.
    driver_.SetText(f->EditL1, "8");
    driver_.Focus(f->VEdit);
    // Two decimal points cannot be read as a number, so the field is emptied and keeps the focus.
    driver_.SetText(f->VEdit, "1.2.3");
    driver_.Focus(f->EditT);
    EXPECT_EQ(f->VEdit.Text(), "");
    EXPECT_TRUE(f->VEdit.Focused());
    driver_.SetText(f->VEdit, "100*");
    driver_.Focus(f->EditT);
    EXPECT_EQ(core::ParseAmount(f->VEdit.Text()), 20);
    // An account the chart does not have.
    driver_.Click(f->RunBtn);
    driver_.Click(f->DD);
    driver_.SetText(f->Accnt, "999");
    f->AccntExit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва такава сметка!");
    EXPECT_EQ(f->Accnt.Text(), "");
    // A red debit over two accounts is refused and leaves no row.
    Side(*f, "304", {"1", "100"}, "50", "2");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The accounts can be compared only when the second side is closed, so the message is queued
    // for this call. The empty amount accepts the preset one.
    Side(*f, "602", {}, "");
    EXPECT_EQ(driver_.Messages().back().Text,
              "Некоректна счетоводна операция!\r\n(-Dt/Dt или -Kt/Kt  в различни сметки)");
    // The two rows are those of SplitArticle.
    EXPECT_EQ(f->tbW888->RecordCount(), 2);
    EXPECT_EQ(f->MRow, 2); // the refused article keeps its number

    RedCreditArticle(*f);
    // The split article names its kind on its first row only, so its second row is blank here.
    EXPECT_EQ(Column(*f, "LWidSm"), (std::vector<std::string>{"Dt", "", "-Kt"}));
    EXPECT_EQ(Column(*f, "LAN").back() + " " + Column(*f, "RAN").back(), "401/7 401/8");
}

TEST_P(ManualPostingWindow, ASideWithoutAmountStaysOpen) {
    auto f = Open();
    driver_.Click(f->newBtn);
    driver_.Click(f->DK);
    // Zero counts as no amount: the side is not closed, and FL still says the left one is being
    // entered.
    Side(*f, "602", {}, "0");
    EXPECT_EQ(driver_.LastMessage(), "Не е въведена стойност!");
    EXPECT_EQ(f->FL, 'L');
    EXPECT_TRUE(f->AccntP.Visible());
    // "Запис" while a side is open refuses instead of sending half an article.
    f->OkBtn.SetEnabled(true);
    f->OkBtn.Click();
    EXPECT_EQ(driver_.LastMessage(), "Не са въведени всички данни!");
}

TEST_P(ManualPostingWindow, CorrectionUnbalancesAndDeletionEmpties) {
    auto f = Open();
    SplitArticle(*f);
    driver_.Click(f->EdBtn);
    // The selected cell decides which side KrgBtn reopens: here the credit of the second row, so
    // the window shows Kt with 140.
    f->DBGrid1.UserSelectCell(2, 7);
    driver_.Click(f->KrgBtn);
    EXPECT_EQ(f->STL.Caption(), "Kt");
    EXPECT_EQ(f->VEdit.Text(), "140");
    // The credits become 100 + 150 = 250 against a debit of 240. The correction itself is
    // accepted, and the difference is reported at the save with the number of the article.
    driver_.SetText(f->VEdit, "150");
    f->VEditExit();
    f->BtnEndKClick();
    driver_.Click(f->OkBtn);
    EXPECT_EQ(driver_.LastMessage(), "Разлики в стойностите! Статия номер 1");

    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(f->Delbtn);
    EXPECT_EQ(driver_.Messages().back().Text, "Сигурни ли сте, че желаете изтриване?");
    // Both rows of the article are gone after one deletion, so no half of it is left. With no
    // article there is nothing to save, and the button goes off again.
    EXPECT_TRUE(f->tbW888->IsEmpty());
    EXPECT_FALSE(f->OkBtn.Enabled());
}

TEST_P(ManualPostingWindow, StockPanelAndAmountFromQuantity) {
    {
        // Posts a receipt of 10 pieces for 25.00 so that the second window finds stock on
        // 304/1/100.
        auto f = Open();
        driver_.Click(f->newBtn);
        driver_.Click(f->DK);
        Side(*f, "304", {"1", "100"}, "25", "10");
        Side(*f, "401", {"7"}, "");
        AnswerSaved();
        driver_.Click(f->OkBtn);
    }
    auto f = Open();
    driver_.Click(f->newBtn);
    driver_.Click(f->DK);
    // Changed after the window has opened. The panel shows 10.000 and not 10, so it takes the mask
    // when it is filled.
    common::CurrentSession().QuantityMask = "0.000";
    driver_.SetText(f->Accnt, "304");
    f->AccntExit();
    driver_.SetText(f->EditL1, "1");
    driver_.Focus(f->EditL2);
    driver_.SetText(f->EditL2, "100");
    // The panel appears on reaching the quantity, once both codes are known, since the stock is
    // kept for the full path.
    driver_.Focus(f->KolEdit);
    EXPECT_TRUE(f->KolP.Visible());
    EXPECT_EQ(f->SalK.Caption(), "10.000");
    EXPECT_EQ(f->SalS.Caption(), "25.00");
    // 25.00 / 10 pieces = 2.50 per piece.
    EXPECT_EQ(f->Price.Caption(), "2.50");
    driver_.SetText(f->KolEdit, "4");
    driver_.Focus(f->VEdit);
    // 4 pieces at 2.50 preset the amount to 10.
    EXPECT_EQ(core::ParseAmount(f->VEdit.Text()), 10);
}

// The VAT dialog's record of a purchase dated 15.03.2024: lines 0 to 30, then one entry.
std::vector<std::string> PurchaseRecord(const std::string& ledger) {
    // The ledger is at index 7, which is row 8 counted from 1 and the row that the server's
    // refusal names.
    std::vector<std::string> r = {"15.03.2024", "0",    "Покупки", "1",   "77",        "15.03.2024",
                                  "3",          ledger, "1",       "0",   "Доставчик", "София",
                                  "BG1",        "100",  "20",      "120", ""};
    // The 17 values above are padded with "0" to 31, so that the entry pushed next lands at index
    // 31. A value added or removed above shifts the ones after it but not the entry.
    r.resize(31, "0");
    r.push_back("0#100.00#20.00");
    return r;
}

TEST_P(ManualPostingWindow, SaveAfterARefusalSendsTheSameDocumentWithItsVatRow) {
    testkit::SetFirmSetting(Server(), 4, 802, 700, 3, "1");
    auto f = Open();
    SplitArticle(*f);
    RedCreditArticle(*f);
    // The VAT dialog's answer, first naming no ledger: the server's refusal is shown.
    f->DDSFl = true;
    f->SLDDS = PurchaseRecord("4");
    std::string shown;
    // Takes shown by reference and fills it when the refusal appears, so the text is valid only
    // after the click.
    testkit::AnswerRefusal(driver_, shown);
    driver_.Click(f->OkBtn);
    EXPECT_TRUE(shown.ends_with("Невалиден ред за дневника по ДДС: ред 8")) << shown;
    // A refusal must not drop the VAT record, or the next attempt would store the document without
    // it.
    EXPECT_TRUE(f->DDSFl);
    f->SLDDS = PurchaseRecord("2");

    // The server refuses while account 602 is missing from its chart.
    Exec("DELETE FROM DBPelva.MS WHERE Ms_id = '602'");
    testkit::AnswerRefusal(driver_, shown);
    driver_.Click(f->OkBtn);
    // Row 1 is the head, so row 2 is the first posting line, the debit of 602.
    EXPECT_TRUE(shown.ends_with("Несъществуваща сметка 602 на ред 2")) << shown;
    EXPECT_TRUE(f->Visible());
    EXPECT_TRUE(f->DDSFl);
    // The three article rows are as entered: two of the split and one of the red pair, which
    // becomes two lines only in the document sent.
    EXPECT_EQ(f->tbW888->RecordCount(), 3);
    // The account is back in the chart, so the third attempt sends the same articles without any
    // new entry.
    Exec("INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('602', 'Разходи за външни услуги')");

    AnswerSaved();
    driver_.Click(f->OkBtn);
    // Pending messages are run before the reopening is looked at. One entry after three clicks
    // shows that the refused saves did not ask for it.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Reopened, (std::vector<std::pair<int, int>>{{805, 888}}));
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 888);
    // One head, two lines of the split, two of the red pair and the VAT row.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.back().TipRec, 3);
    // The 20.00 of tax from the record, found under ledger 2 and period 3, which SetUp defines as
    // March 2024.
    EXPECT_EQ(
        Server()
            .OpenFirm()
            ->Db()
            .QueryValue("SELECT Dost_DDS20 FROM DBSys.DDSPROD_EURO WHERE Vid = 2 AND Period = 3")
            .AsFloat(),
        20);
    // The VAT row goes to its ledger and adds no posting.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 888)).size(),
              4u);
}

TEST_P(ManualPostingWindow, ExtractionShowsHeaderAndArticlesWithTheRedPairAsOneRow) {
    RegisterLedgerFeatures();
    {
        auto f = Open();
        SplitArticle(*f);
        RedCreditArticle(*f);
        AnswerSaved();
        driver_.Click(f->OkBtn);
    }
    // The save leaves the identifiers of the stored document in the session. They are copied here,
    // before another window is opened, and the lambda keeps its own copies.
    const std::int64_t sar1 = common::CurrentSession().Sar1, sar2 = common::CurrentSession().Sar2;
    // Replaces the user's choice of a document with the one just saved; the other arguments of the
    // request are ignored. It must be set before IzvlBtn is clicked.
    documents::Services().ShowExtractDocument = [sar1, sar2](std::int64_t ned, int, int,
                                                             const std::string&, const std::string&,
                                                             const std::string&) {
        return documents::LoadExtractedDocument(ned, 2024, 3, std::to_string(sar1),
                                                std::to_string(sar2), "");
    };
    auto f = Open(false);
    driver_.Click(f->IzvlBtn);
    EXPECT_EQ(f->AMEdit.Text() + " " + f->ENDoc.Text() + " " + f->MaskEditd.Text(),
              "15.03.2024 A12b 14.03.2024");
    EXPECT_EQ(f->Etext.Text(), "Ръчно осчетоводяване");
    EXPECT_EQ(f->VidDocT.Caption(), "Бележка");
    // The second split row now says "Dt", where the entry had left it blank, because a stored line
    // carries its own left side. The four stored postings come back as three rows, with the red
    // pair joined.
    EXPECT_EQ(Column(*f, "LWidSm"), (std::vector<std::string>{"Dt", "Dt", "-Kt"}));
    EXPECT_EQ(Column(*f, "LAN"), (std::vector<std::string>{"602", "602", "401/7"}));
    EXPECT_EQ(Column(*f, "RAN"), (std::vector<std::string>{"401/7", "401/7", "401/8"}));
    // The pair is stored as -30 and 30; the joined row shows the plain amount, and the sign lies
    // in the kind "-Kt".
    EXPECT_EQ(Column(*f, "RSum").back(), "30");
    EXPECT_TRUE(f->EdBtn.Enabled());
}

TEST_P(ManualPostingWindow, ExtractionKeepsACreditFirstArticleAndTheVatRow) {
    RegisterLedgerFeatures();
    testkit::SetFirmSetting(Server(), 4, 802, 700, 3, "1");
    {
        auto f = Open();
        driver_.Click(f->newBtn);
        driver_.Click(f->KD); // "Kt/Dt": 401/7 credited first, 602 debited
        Side(*f, "401", {"7"}, "50");
        // The empty amount accepts the preset 50 and closes the article.
        Side(*f, "602", {}, "");
        SplitArticle(*f);
        f->DDSFl = true;
        f->SLDDS = PurchaseRecord("2");
        AnswerSaved();
        driver_.Click(f->OkBtn);
    }
    const std::int64_t sar1 = common::CurrentSession().Sar1, sar2 = common::CurrentSession().Sar2;
    documents::Services().ShowExtractDocument = [sar1, sar2](std::int64_t ned, int, int,
                                                             const std::string&, const std::string&,
                                                             const std::string&) {
        return documents::LoadExtractedDocument(ned, 2024, 3, std::to_string(sar1),
                                                std::to_string(sar2), "");
    };
    auto f = Open(false);
    driver_.Click(f->IzvlBtn);
    // Debit and credit are stored the same way for both orders of entry, so the first row would
    // come back as "Dt" without the mark checked below.
    EXPECT_EQ(Column(*f, "LWidSm"), (std::vector<std::string>{"Kt", "Dt", "Dt"}));
    EXPECT_EQ(Column(*f, "LAN"), (std::vector<std::string>{"401/7", "602", "602"}));
    EXPECT_EQ(Column(*f, "RWidSm"), (std::vector<std::string>{"Dt", "Kt", "Kt"}));
    EXPECT_EQ(Column(*f, "RAN"), (std::vector<std::string>{"602", "401/7", "401/7"}));
    EXPECT_TRUE(f->DDSFl);
    // The whole record returns, the padding and the entry at its end included, so it can be edited
    // or sent again.
    EXPECT_EQ(f->SLDDS, PurchaseRecord("2"));

    // Stored again as loaded: the same lines, the same VAT row.
    f->AMEdit.SetText("16.03.2024");
    AnswerSaved();
    driver_.Click(f->OkBtn);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 888);
    // One head, three lines and the VAT row.
    ASSERT_EQ(rows.size(), 5u);
    // A plain line has 17 values; the extra one is the mark that lets the extraction show the
    // credit side first.
    EXPECT_EQ(rows[1].Values.size(), 18u); // marked credit first
    EXPECT_EQ(rows[2].Values.size(), 17u);
    EXPECT_EQ(rows.back().TipRec, 3);
}

// Esc on an untouched window closes it; once the user typed into the header it asks, and "Не"
// keeps the window, even with the field cleared again.
TEST_P(ManualPostingWindow, EscapeAsksOnceTheHeaderIsTyped) {
    auto untouched = Open(false);
    // No answer is queued, since no question may appear here.
    driver_.PressKey(*untouched, ui::VK_ESCAPE);
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_FALSE(untouched->Visible());
    auto f = Open(false);
    driver_.SetText(f->AMEdit, "15.03.2024");
    f->AMEdit.Clear();
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.PressKey(*f, ui::VK_ESCAPE);
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изход?");
    EXPECT_TRUE(f->Visible());
    // A fresh answer is needed for the second Esc, as the "No" above was used up by the first.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.PressKey(*f, ui::VK_ESCAPE);
    EXPECT_FALSE(f->Visible());
}

PELVA_BOTH_MODES(ManualPostingWindow);

} // namespace manual_posting_window_test
} // namespace ledger

namespace ledger {
namespace manual_posting_window_test {

// Replaces both hooks to show what F9 passes on and what it does with the answer. The first hook
// says whether a level of an account holds open items, the second returns the chosen code.
TEST_P(ManualPostingWindow, F9InALevelOfAnOpenItemAccountTakesTheChosenItem) {
    std::string asked;
    reporting::SetOpenItemHooks(
        {[](const std::string& account, int level) { return account == "401" && level == 1; },
         [&asked](const std::string& account, const reporting::Analytics&, core::DateTime date,
                  int level) -> std::optional<std::string> {
             asked = account + " " + core::DateToStr(date) + " " + std::to_string(level);
             return std::string("8");
         }});
    auto f = Open();
    driver_.Click(f->newBtn);
    driver_.Click(f->DK);
    driver_.SetText(f->Accnt, "401");
    f->AccntExit();
    driver_.Focus(f->EditL1);
    driver_.PressKey(*f, ui::VK_F9);
    // The second hook refers to a local variable of this test, so the hooks are removed before it
    // goes out of scope.
    reporting::SetOpenItemHooks({});
    // The picker gets the account, the posting date from the header and the level the cursor
    // stands in.
    EXPECT_EQ(asked, "401 15.03.2024 1");
    EXPECT_EQ(f->EditL1.Text(), "8");
}

// The same key with the program's pickers on either road: the open items of the partner level
// that a saved manual posting left on 401, the chosen one taken.
TEST_P(ManualPostingWindow, F9OffersTheOpenItemsThatASavedPostingLeft) {
    {
        auto f = Open();
        // Credits 401/7 with 100 + 140 and nothing debits it, so one item of 240.00 stays open.
        SplitArticle(*f);
        AnswerSaved();
        driver_.Click(f->OkBtn);
    }
    // Marks level 1 of 401 as one kept by open items.
    Exec("INSERT OR REPLACE INTO DBKont.AccRazchet (Smetka, L1) VALUES ('401', 'True');");
    // Installs the program's own pickers in global hooks; they are cleared below, before the
    // assertions.
    cash::RegisterCashFeatures();
    std::vector<std::string> offered;
    driver_.OnModal("FormSprrazchet", [&](ui::Form& form) {
        auto& w = dynamic_cast<cash::TFormSprrazchet&>(form);
        for (w.DSrc().First(); !w.DSrc().Eof(); w.DSrc().Next())
            offered.push_back(w.DSrc().FieldByName("Id").AsString() + " " +
                              core::FormatFloat("0.00", w.DSrc().FieldByName("ost").AsFloat()));
        // A failed assert leaves the lambda only, and the button would then not be pressed. Locate
        // is needed because the loop ended past the last row.
        ASSERT_TRUE(w.DSrc().Locate("Id", {data::Value("7")}));
        driver_.Click(w.BitBtn1);
    });
    auto f = Open();
    driver_.Click(f->newBtn);
    driver_.Click(f->DK);
    driver_.SetText(f->Accnt, "401");
    f->AccntExit();
    driver_.Focus(f->EditL1);
    driver_.PressKey(*f, ui::VK_F9);
    reporting::SetOpenItemHooks({});
    documents::Services().PickUnpaidInvoice = nullptr;
    // An answer still pending would mean that the picker never opened; the last message is printed
    // to show what came up instead.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(offered, (std::vector<std::string>{"7 240.00"}));
    EXPECT_EQ(f->EditL1.Text(), "7");
}

} // namespace manual_posting_window_test
} // namespace ledger
