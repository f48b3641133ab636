// The purchase invoice window on both roads: its two openings, the staged header checks with
// the 2007 and 2014 switches, the supplier, the header amounts and the acquisition code, and the
// row operations through stand-in line dialogs with totals that always equal the rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/GridRows.h"
#include "common/LineDialogs.h"
#include "common/PostingSchemes.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "purchases/PurchaseFeatures.h"
#include "purchases/TAFStokiProto.h"
#include "purchases/TDostForm.h"
#include "purchases/TFmPrtDostVal.h"
#include "purchases/TStokForm.h"
#include "purchases/TUslugForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PurchaseLineDialogDoubles.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace purchases {
namespace purchase_invoice_window_test {

using Items = std::vector<std::string>;

// Builds a dialog result row of n cells. Cells not named in `set` hold "0", not an empty text, so
// a test that needs an empty cell must say so. RowOf(3, {{1, "x"}}) gives "0", "x", "0".
Items RowOf(std::size_t n, std::vector<std::pair<std::size_t, std::string>> set) {
    Items row(n, "0");
    // at() throws for an index of n or more, so a row declared too short for its cells fails at
    // once instead of writing past its end.
    for (auto& [i, v] : set)
        row.at(i) = v;
    return row;
}

// Base of the three fixtures here. PurchaseInvoiceSave and ProtocolGoodsChooser call its SetUp
// first and add their own catalogue rows on top, so an id seeded here must not be inserted again
// there by a plain INSERT.
class PurchaseInvoiceWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        // The base set-up has to come first: the settings and seed rows below go through Exec and
        // Server(), which the base fixture supplies.
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({});
        // Five decimals. The protocol chooser test relies on this mask when it expects a rate of
        // 1.1 to be shown as "1.10000".
        s.RateMask = "0.00000";
        s.Nastr_4_802_700_5 = "1";
        // The period spans both switch years, so a test can enter 31.12.2006, 01.01.2007 and
        // 15.01.2014 without leaving the work period. Narrowing it would cut off the dates on one
        // side of a switch.
        s.WorkPeriodStart = core::EncodeDate(2006, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2014, 12, 31);
        s.UserFilter.clear();
        s.Posting = {};
        for (int y = 2006; y <= 2014; ++y)
            Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES (" +
                 std::to_string(y) + ", 1, '" + std::to_string(y) + "-01-01', '" +
                 std::to_string(y) + "-12-31')");
        // The suppliers have fixed parts. 20 already owns document number 0000000123, 21 starts
        // with no documents, and 22 carries the blocking flag. Code 01 has an account and a
        // variant, while 02 has an account but no variant, which makes the window ask for the
        // posting. Kind 9 belongs to regime 2, so it clashes with regime 1.
        Exec(
            "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES (12, 'Сделка 12'),"
            " (13, 'Сделка 13'), (14, 'Сделка 14');"
            "INSERT INTO DBKart.DDSRejim (Id, Text_Text) VALUES ('2', 'Необлагаем');"
            "INSERT INTO DBKart.MD (MD_id, MD_Text, DDSRejim) VALUES (9, 'Протокол', '2');"
            "INSERT INTO DBKart.NachPr (Id, Text_Text, Smetka, MSmetka, Vari) VALUES"
            " ('01', 'Доставка', '401', '', '10U'), ('02', 'Без вариант', '4019', '', '');"
            "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
            " ('4019', 'Доставчици по фактури', 3);"
            "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('500', 'Болт М8', 'бр');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN, BulStat, BlockFl)"
            " VALUES ('20', 'Доставчик ООД', 'София', 'ул. Роза 1', 'BG121212121',"
            " '121212121', 0), ('21', 'Втори ООД', 'Русе', 'ул. Липа 2', 'BG2', '2', 0),"
            " ('22', 'Блокиран ООД', 'Варна', 'ул. Бор 3', 'BG3', '3', 1);"
            "INSERT INTO DBSys.F_Dost (NDost, NDoc, Invoice, Smetka, An1) VALUES"
            " ('20', '0000000123', '', '401', '20');");
        testkit::SetFirmSetting(Server(), 4, 802, 700, 3, "1"); // registered for VAT
        RegisterPurchaseFeatures();
        testkit::InstallPurchaseLineDialogDoubles();
        // Replaces the posting account dialog with a recorder. It notes the title and the first
        // three levels and answers true without touching the account parts. The function captures
        // this fixture, so TearDown has to remove it before the fixture is gone.
        common::SetPostingAccountDialog(
            [this](const std::string& title, ledger::AccountParts& parts, int, bool, bool) {
                asked_.push_back(title + "|" + parts[1] + "|" + parts[2] + "|" + parts[3]);
                return true;
            });
    }
    // Undoes the global installations of SetUp. The recorder holds a pointer to this fixture, and
    // the line dialog doubles are shared as well, so either one left in place would reach into the
    // next test. The base tears down last.
    void TearDown() override {
        testkit::RemovePurchaseLineDialogDoubles();
        common::SetPostingAccountDialog(nullptr);
        FirmModes::TearDown();
    }

    // The window as the feature target opens it.
    TDostForm& Open(const char* target = "OpenPurchaseInvoiceForm") {
        // Runs the registered feature by name and takes the window it leaves in call.Form, so
        // RegisterPurchaseFeatures must have run before. Calling it again gives a further window,
        // and some tests hold two or three in turn. The reference is borrowed: nothing here
        // deletes the window.
        features::FeatureCall call;
        (*features::FindFeatureProcedure(target))(call);
        auto* f = dynamic_cast<TDostForm*>(call.Form);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Queues an OK for the next message box. It must be called before the step that raises the
    // message, because that step does not return until the box is answered.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The header up to the supplier: accounting date, kind 1, the number, the document date,
    // payment kind 1 and the term (the currency is the local one).
    void Header(TDostForm& f, const std::string& date, const std::string& number = "F-1") {
        // One date serves as accounting date, document date and term. The document then lies 0
        // days before the accounting date, which keeps the date check quiet unless a test changes
        // DataDocE afterwards.
        driver_.SetText(f.SchDataE, date);
        driver_.SetText(f.VidDocE, "1");
        driver_.SetText(f.NDocE, number);
        driver_.SetText(f.DataDocE, date);
        driver_.SetText(f.VidPL, "1");
        driver_.SetText(f.SrokPlE, date);
    }
    // The whole header with supplier 21 and acquisition code 01: rows may be entered.
    void Ready(TDostForm& f) {
        // Supplier 21 is used because 20 has a stored number and 22 is blocked. The last step
        // moves the focus off the acquisition code, and it is leaving that field that resolves the
        // posting path the rows depend on.
        Header(f, "15.03.2012");
        Supplier(f, "21");
        driver_.SetText(f.KodPridE, "01");
        driver_.Focus(f.StojnE);
    }
    // Moving on to KodPridE is what triggers the supplier check. When the check refuses, the focus
    // is back on NIzpE, so callers can tell the outcome from the focus as well as from the
    // message.
    void Supplier(TDostForm& f, const std::string& number) {
        driver_.SetText(f.NIzpE, number);
        driver_.Focus(f.KodPridE);
    }
    // Gives the latest message of the whole test, not necessarily one raised by the last step.
    // After a step that should stay silent, compare the number of messages instead, as the
    // document date test does.
    std::string Shown() const { return driver_.LastMessage(); }

    // One entry for each call of the posting account recorder, in the form "title|level 1|level
    // 2|level 3". Empty means the window found the posting path without asking.
    std::vector<std::string> asked_;
};

// ---- Opening ----

// Stepping back over the acquisition code and on again keeps it; a header field that feeds its
// postings, changed, empties it.
TEST_P(PurchaseInvoiceWindow, TheAcquisitionCodeStaysWhenTheFieldsBeforeItAreOnlyPassed) {
    TDostForm& f = Open();
    Ready(f);
    ASSERT_EQ(f.KodPridE.Text(), "01");
    // Each of these fields is focused and left again with its text unchanged. The control's name
    // goes into the failure text, so it is clear which field dropped the code.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.NIzpE, &f.NDocE, &f.VidDocE}) {
        driver_.Focus(*c);
        driver_.Focus(f.KodPridE);
        EXPECT_EQ(f.KodPridE.Text(), "01") << c->Name();
    }
    // The document number is the second level of the posting path, so a path resolved for F-1 is
    // wrong for F-2. Emptying the code forces it to be entered and resolved again.
    driver_.Focus(f.NDocE);
    driver_.SetText(f.NDocE, "F-2");
    driver_.Focus(f.KodPridE);
    EXPECT_EQ(f.KodPridE.Text(), "");
}

// The two panels share tab position 4. Whichever is visible must hold it and the hidden one must
// give it up, otherwise the keyboard order through the header breaks after a switch.
TEST_P(PurchaseInvoiceWindow, OpensPlainOrByProtocolAndSwapsThePanels) {
    TDostForm& p = Open("OpenPurchaseProtocolForm");
    EXPECT_TRUE(p.ProtPanel.Visible());
    EXPECT_EQ(p.ProtPanel.TabOrder(), 4);
    EXPECT_FALSE(p.ChP.Visible());
    EXPECT_TRUE(p.ProtFakt.Checked());
    driver_.Click(p.ProtFakt);
    EXPECT_TRUE(p.ChP.Visible());
    EXPECT_EQ(p.ChP.TabOrder(), 4);
    EXPECT_FALSE(p.ProtPanel.Visible());
    EXPECT_NE(p.ProtPanel.TabOrder(), 4);

    TDostForm& f = Open();
    EXPECT_EQ(f.Tag(), 725);
    EXPECT_FALSE(f.ProtPanel.Visible());
    // An empty grid still has one row, with blank cells. The row count of the grid is therefore
    // not the number of document rows; f.Rows.Count() is.
    EXPECT_EQ(f.RedSG.RowCount(), 1);
    EXPECT_EQ(f.RedSG.Cells(0, 0), "");
    EXPECT_EQ(f.VVE.Text(), "1");
    EXPECT_EQ(f.VVL.Caption(), "лева");
    // No accounting date yet: "ИЗХОД " closes without a question.
    driver_.Click(f.QuitBtn);
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_FALSE(f.Visible());

    // Leaving the currency with the local one: rate 1, disabled.
    TDostForm& g = Open();
    Header(g, "15.03.2012");
    // The foreign rate is typed first and the local currency set after it. Leaving the currency
    // must overwrite 1.95583 with 1 and lock the field, so a leftover rate cannot stay on a
    // document in local currency.
    driver_.SetText(g.VKursE, "1.95583");
    driver_.SetText(g.VVE, "1");
    driver_.Focus(g.NIzpE);
    EXPECT_EQ(core::ParseAmount(g.VKursE.Text()), 1);
    EXPECT_FALSE(g.VKursE.Enabled());
    EXPECT_TRUE(g.NIzpE.Focused());
}

TEST_P(PurchaseInvoiceWindow, ExitAfterADateAsksFirst) {
    TDostForm& f = Open();
    driver_.SetText(f.SchDataE, "15.03.2012");
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f.QuitBtn);
    EXPECT_EQ(Shown(), "Сигурни ли сте, че желаете изход?");
    EXPECT_TRUE(f.Visible());
    // Yes closes and frees the window.
    ui::Form* const window = &f;
    // The pointer saved just before is only compared as an address. After Yes the window is gone,
    // so neither `f` nor `window` may be dereferenced from here on.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(f.QuitBtn);
    // Lets a release that was queued by the close take place before the application's components
    // are searched for the old address.
    driver_.ProcessMessages();
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        EXPECT_NE(ui::App().Components(i), window);
}

// ---- Header checks ----

TEST_P(PurchaseInvoiceWindow, DealAndKindFollowTheAccountingDate) {
    TDostForm& f = Open();
    // Up to 31.12.2006 the deal decides the allowed kinds.
    driver_.SetText(f.SchDataE, "31.12.2006");
    // With deal 13 on the last day of 2006, kind 2 is refused, emptied and focused again. The same
    // kind passes one day later, because the window then sets deal 14 itself.
    driver_.SetText(f.VidSdelkaE, "13");
    EXPECT_TRUE(f.VidSdelkaE.Visible());
    EXPECT_FALSE(f.DanData.Visible());
    driver_.SetText(f.VidDocE, "2");
    driver_.Focus(f.NDocE);
    EXPECT_EQ(Shown(), "Некоректно въведен вид документ!");
    EXPECT_EQ(f.VidDocE.Text(), "");
    EXPECT_TRUE(f.VidDocE.Focused());

    // From 2007 the deal is hidden and "14"; the tax-event date shows.
    driver_.SetText(f.SchDataE, "01.01.2007");
    driver_.SetText(f.VidDocE, "2");
    EXPECT_FALSE(f.VidSdelkaE.Visible());
    EXPECT_EQ(f.VidSdelkaE.Text(), "14");
    EXPECT_TRUE(f.DanData.Visible());
    driver_.Focus(f.NDocE);
    EXPECT_TRUE(f.NDocE.Focused());

    // From 2014 the regime field is shown once; a kind of another regime is refused.
    driver_.SetText(f.SchDataE, "15.01.2014");
    // The focus is sent to the kind but lands on the regime field, which the window puts in front
    // of it for 2014 dates. The test types the regime there before asking for the kind again.
    driver_.Focus(f.VidDocE);
    EXPECT_TRUE(f.DDSRejimEd.Visible());
    EXPECT_TRUE(f.DDSRejimEd.Focused());
    EXPECT_EQ(f.SdelLB.Caption(), "Режим на облагане:");
    driver_.SetText(f.DDSRejimEd, "1");
    driver_.Focus(f.VidDocE);
    EXPECT_EQ(f.VidSdelkaL.Caption(), "Облагаем");
    // Kind 9 is seeded with regime 2, and regime 1 has just been chosen, so the pair is refused.
    // Kind 1 then goes through.
    driver_.SetText(f.VidDocE, "9");
    driver_.Focus(f.NDocE);
    EXPECT_EQ(Shown(), "Несъвместим вид документ с избраният режим на облагане!");
    EXPECT_TRUE(f.VidDocE.Focused());
    driver_.SetText(f.VidDocE, "1");
    driver_.Focus(f.NDocE);
    EXPECT_TRUE(f.NDocE.Focused()); // the regime field does not take the focus again
}

// The catalogue row is removed before the window opens, so no lookup along the way can find deal
// 14. CanZapis must still become true, which shows that the header check does not depend on that
// row from 2007 on.
TEST_P(PurchaseInvoiceWindow, TheHiddenDealOfLaterDatesNeedsNoCatalogueRow) {
    // The demo firm's deal catalogue has no purchase deals; from 2007 the deal is the program's.
    Exec("DELETE FROM DBKart.DDS_SDELKI WHERE SDID = 14");
    TDostForm& f = Open();
    Header(f, "15.03.2012");
    Supplier(f, "21");
    EXPECT_TRUE(f.CanZapis);
    EXPECT_EQ(f.VidSdelkaE.Text(), "14");
}

TEST_P(PurchaseInvoiceWindow, TheDocumentDateMayLieUpTo364DaysBeforeTheAccountingDate) {
    // Counted back from 15.03.2012, across 29.02.2012: 17.03.2011 is 364 days earlier and passes,
    // 16.03.2011 is 365 days earlier and is refused. 16.03.2012 is one day after the accounting
    // date and is refused too. The last case repeats the 365 days with the check switched off and
    // passes.
    const struct {
        const char* DocDate;
        bool NoDateCheck;
        bool Refused;
    } cases[] = {{"16.03.2011", false, true},
                 {"17.03.2011", false, false},
                 {"16.03.2012", false, true},
                 {"16.03.2011", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.DocDate) + (c.NoDateCheck ? " without the check" : ""));
        // Written before the window opens, and written for each case, so that the "1" of one case
        // cannot carry over into another. The empty text turns the check on.
        testkit::SetFirmSetting(Server(), 1, 725, 50, 50, c.NoDateCheck ? "1" : "");
        TDostForm& f = Open();
        Header(f, "15.03.2012");
        // The count is taken after the header is filled, so only a message caused by the document
        // date counts as a refusal.
        const auto before = driver_.Messages().size();
        driver_.SetText(f.DataDocE, c.DocDate);
        driver_.Focus(f.SrokPlE);
        EXPECT_EQ(driver_.Messages().size() > before, c.Refused);
        // The text is compared only for refused cases. In an accepted case Shown() would still
        // return the message of an earlier one.
        if (c.Refused) {
            EXPECT_EQ(Shown(), "Некоректна дата на документа (по-голяма от счетоводната)!");
        }
        EXPECT_EQ(f.DataDocE.Focused(), c.Refused);
        driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // the typed header is dropped
        f.Close();
    }
}

// The header is checked in field order and stops at the first failure. Each bad value is therefore
// corrected before the next one is tried, otherwise the earlier field would keep refusing and the
// later one would never be reached.
TEST_P(PurchaseInvoiceWindow, TheFirstFailingFieldIsEmptiedAndFocused) {
    TDostForm& f = Open();
    Header(f, "15.03.2012");
    driver_.SetText(f.NDocE, "");
    driver_.Focus(f.SrokPlE);
    EXPECT_EQ(Shown(), "Не е въведен номер документ");
    EXPECT_TRUE(f.NDocE.Focused());
    driver_.SetText(f.NDocE, "F-1");
    driver_.SetText(f.VVE, "77");
    driver_.Focus(f.NIzpE);
    EXPECT_EQ(Shown(), "Некоректно въведен вид валута");
    EXPECT_EQ(f.VVE.Text(), "");
    // A foreign currency is needed here, since the rate field is disabled for the local one and a
    // bad rate could not be tried.
    driver_.SetText(f.VVE, "2");
    driver_.Focus(f.VKursE);
    // The lone minus stands for text that is no number, and -1.95583 for a number out of range.
    // Both are refused with the same message, and the field is emptied for a new entry.
    for (const char* rate : {"-", "-1.95583"}) {
        driver_.SetText(f.VKursE, rate);
        driver_.Focus(f.NIzpE);
        EXPECT_EQ(Shown(), "Некоректно въведен валутен курс") << rate;
        EXPECT_EQ(f.VKursE.Text(), "");
        EXPECT_TRUE(f.VKursE.Focused());
    }
    driver_.SetText(f.VKursE, "1.95583");
    Supplier(f, "21");
    // Code 99 is not among the seeded acquisition codes, which are 01 and 02. CanZapis must end up
    // false even though the rest of the header is in order.
    driver_.SetText(f.KodPridE, "99");
    driver_.Focus(f.StojnE);
    EXPECT_EQ(Shown(), "Некоректно въведен код на придобиване");
    EXPECT_EQ(f.KodPridE.Text(), "");
    EXPECT_FALSE(f.CanZapis);
}

// ---- Supplier ----

TEST_P(PurchaseInvoiceWindow, TheSupplierIsCheckedForDuplicatesAndBlocking) {
    TDostForm& f = Open();
    // The number equals the one seeded for supplier 20. The duplicate check works on supplier and
    // number together, so 20 is refused while 21 may use the same number.
    Header(f, "15.03.2012", "0000000123");
    driver_.Focus(f.NIzpE);
    EXPECT_EQ(f.SBL.Caption(),
              "N изпълнител. Tab(Shift+Tab)-следващо(предишно) поле. F10/Double Click-Избор от "
              "'Картотека на клиентите'. '0'-за въвеждане на некартотекиран изпълнител");
    Supplier(f, "20");
    EXPECT_EQ(Shown(), "Дублиран N документ");
    EXPECT_TRUE(f.NIzpE.Focused());
    EXPECT_FALSE(f.CanZapis);
    // The same number of another supplier is accepted.
    Supplier(f, "21");
    EXPECT_EQ(f.IzpE.Text(), "Втори ООД");
    EXPECT_TRUE(f.CanZapis);

    Ok();
    // A blocked supplier is found in the catalogue but must leave nothing behind. The three texts
    // are joined so that one comparison proves name, city and tax number empty.
    Supplier(f, "22");
    EXPECT_EQ(Shown(), "Избраният доставчик е БЛОКИРАН !");
    EXPECT_EQ(f.NIzpE.Text(), "");
    EXPECT_EQ(f.IzpE.Text() + f.GradE.Text() + f.DanNE.Text(), "");
    EXPECT_TRUE(f.NIzpE.Focused());

    Ok();
    Supplier(f, "404");
    EXPECT_EQ(Shown(), "Контрагента липсва в картотеката!");
    EXPECT_EQ(f.NIzpE.Text(), "");
}

TEST_P(PurchaseInvoiceWindow, PlusFindsTheSupplierByBulstatAsOneBoundValue) {
    TDostForm& f = Open();
    Header(f, "15.03.2012");
    // The quotes would change the condition if the text were pasted into the SQL, and its OR would
    // then match some client and fill in a name. Compared as one value it matches nothing, so the
    // field keeps the text and the name stays empty.
    driver_.SetText(f.NIzpE, "x' OR '1'='1");
    driver_.TypeText(f, "+");
    EXPECT_EQ(f.NIzpE.Text(), "x' OR '1'='1");
    EXPECT_EQ(f.IzpE.Text(), "");
    // This is the BULSTAT of supplier 20. On a match "+" replaces it with the client number and
    // fills in the client's details.
    driver_.SetText(f.NIzpE, "121212121");
    driver_.TypeText(f, "+");
    EXPECT_EQ(f.NIzpE.Text(), "20");
    EXPECT_EQ(f.IzpE.Text(), "Доставчик ООД");
    EXPECT_EQ(f.AddrE.Text(), "ул. Роза 1");
}

TEST_P(PurchaseInvoiceWindow, ASupplierByHandNeedsNameCityAddressAndTaxNumber) {
    TDostForm& f = Open();
    Header(f, "15.03.2012");
    // The number "0" stands for a supplier outside the catalogue. Trying to move on then leads to
    // the name field instead of the acquisition code.
    driver_.SetText(f.NIzpE, "0");
    driver_.Focus(f.KodPridE);
    EXPECT_TRUE(f.IzpE.Focused());
    const struct {
        ui::Edit& Field;
        const char* Text;
        const char* Refusal;
    } steps[] = {{f.IzpE, "Доставчик", "Наименованието на изпълнителя"},
                 {f.GradE, "Пловдив", "Липсват данни  за полето 'Град'"},
                 {f.AddrE, "ул. Дъб 4", "Липсват данни за полето 'Адрес'"},
                 {f.DanNE, "BG999", "Липсват данни за полето 'Данъчен N'"}};
    // Each pass tries to leave the supplier, checks which field is named and focused, and only
    // then fills it. On the third pass name and city are present, so the address is the one
    // reported. The order of the steps must match the order of the window's checks.
    for (const auto& s : steps) {
        driver_.Focus(f.KodPridE);
        EXPECT_EQ(Shown(), s.Refusal);
        EXPECT_TRUE(s.Field.Focused());
        driver_.SetText(s.Field, s.Text);
    }
    driver_.Focus(f.KodPridE);
    EXPECT_TRUE(f.CanZapis); // BULSTAT, bank and telephone stay empty
}

// ---- Amounts and the acquisition code ----

TEST_P(PurchaseInvoiceWindow, VatIsAFifthOfTheValueUnlessTheDocumentCarriesNone) {
    // The VAT registration is read when the window opens: the box starts checked in a window
    // opened with the setting empty and unchecked in one opened after it is back to "1". Changing
    // the setting has to come before Open().
    testkit::SetFirmSetting(Server(), 4, 802, 700, 3, "");
    EXPECT_TRUE(Open().NoDDS.Checked()); // a firm not registered for VAT
    testkit::SetFirmSetting(Server(), 4, 802, 700, 3, "1");
    TDostForm& f = Open();
    EXPECT_FALSE(f.NoDDS.Checked());
    Ready(f);
    driver_.SetText(f.StojnE, "100");
    // A VAT of 0 is not taken as final while the box is unchecked. Leaving the amounts works it
    // out as a fifth of the value: 100 / 5 = 20.00, total 120.00.
    driver_.SetText(f.DDSE, "0");
    driver_.Focus(f.NDocE);
    EXPECT_EQ(f.DDSE.Text(), "20.00");
    EXPECT_EQ(f.VsichkoE.Text(), "120.00");

    driver_.Click(f.NoDDS);
    EXPECT_EQ(f.DDSE.Text(), "0.00");
    EXPECT_EQ(f.VsichkoE.Text(), "100.00");
    EXPECT_FALSE(f.DDSE.Enabled());
    // The next goods row is offered VAT-ledger column "1".
    driver_.SetText(f.KodPridE, "01");
    std::string offered;
    driver_.OnModal("StokForm", [&offered](ui::Form& d) {
        offered = d.FindControl("DDSOsn")->Text();
        d.SetModalResult(ui::mrCancel);
    });
    driver_.Click(f.StokaB);
    EXPECT_EQ(offered, "1");
}

TEST_P(PurchaseInvoiceWindow, SavingNeedsAPostingDirectionFromTheAcquisitionCode) {
    TDostForm& f = Open();
    Header(f, "15.03.2012");
    Supplier(f, "21");
    // F12 tries to save. No acquisition code has been entered yet, so there is no account to post
    // to, and the window stops and sends the focus to the code.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.PressKey(f, ui::VK_F12);
    EXPECT_EQ(Shown(), "Липсва  счетоводно направление!");
    EXPECT_TRUE(f.KodPridE.Focused());

    // A code with a variant resolves the path from supplier, number and currency.
    driver_.SetText(f.KodPridE, "01");
    driver_.Focus(f.StojnE);
    EXPECT_EQ(f.KodPridL.Caption(), "Доставка");
    // The account comes from code 01 and the levels from the header: supplier 21, number F-1,
    // currency 1. The caption is the account followed by five levels, the last two empty, hence
    // the two closing slashes.
    EXPECT_EQ(f.GSmetka, "401");
    EXPECT_EQ(f.GAn1 + "|" + f.GAn2 + "|" + f.GAn3, "21|F-1|1");
    EXPECT_EQ(f.NaprL.Caption(), "401/21/F-1/1//");
    EXPECT_FALSE(f.NaprL.Caption().empty());
    EXPECT_TRUE(asked_.empty());
    // Without one the posting method is asked over the same levels.
    driver_.SetText(f.KodPridE, "02");
    driver_.Focus(f.StojnE);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0], "Въведете начин на осчетоводяване|21|F-1|1");
}

// ---- Rows ----

// What the rows of a step should add up to.
struct Totals {
    // Kol sums goods quantities only as far as the window counts them: in the first row test the
    // asset row has quantity 1 and leaves Kol at 2. Sum is without VAT, and DDS is the VAT.
    double Kol, Sum, DDS;
};

// Checks the running totals and the label made from them together, so that one cannot be updated
// without the other. The sums are doubles built by adding and subtracting, hence the tolerance. A
// sum of 230 with VAT 46 must read "276.00".
void ExpectTotals(const TDostForm& f, Totals t) {
    EXPECT_NEAR(f.Rows.Totals().Kol, t.Kol, 1e-9);
    EXPECT_NEAR(f.Rows.Totals().Sum, t.Sum, 1e-9);
    EXPECT_NEAR(f.Rows.Totals().DDS, t.DDS, 1e-9);
    EXPECT_EQ(f.TotalLb.Caption(), core::FormatFloat("0.00", t.Sum + t.DDS));
}

TEST_P(PurchaseInvoiceWindow, RowsAddCorrectAndDeleteWithTotalsThatMatchThem) {
    TDostForm& f = Open();
    Ready(f);
    // In a goods row cell 6 is the quantity, 8 the value and 10 the VAT, here 2, 100 and 20. Cell
    // 2 is the article, whose name and short unit the window looks up for the grid. Cell 32 ends
    // up in TmpDDSCode.
    const Items goods = RowOf(36, {{0, "1"},
                                   {1, "1"},
                                   {2, "500"},
                                   {6, "2"},
                                   {8, "100"},
                                   {9, "50"},
                                   {10, "20"},
                                   {21, "+"},
                                   {32, "12"}});
    // Goods: OK once, then cancelled, which ends the loop.
    driver_.OnModal("StokForm", testkit::Answer(goods));
    driver_.OnModal("StokForm", testkit::Cancel());
    driver_.Click(f.StokaB);
    // No answer left over proves that the goods dialog opened a second time after the OK. A single
    // opening would leave the cancel in the queue.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f.Rows.Count(), 1);
    EXPECT_EQ(f.TmpDDSCode, "12");
    EXPECT_EQ(f.RedSG.Cells(3, 0) + "|" + f.RedSG.Cells(4, 0), "Болт М8|бр.");
    ExpectTotals(f, {2, 100, 20});

    // The service adds 30 with VAT 6 and the asset 100 with VAT 20, so 100 / 20 grows to 230 / 46.
    // Neither of them changes the quantity.
    driver_.OnModal("UslugForm",
                    testkit::Answer(RowOf(
                        30, {{0, "2"}, {1, "1"}, {6, "30"}, {7, "30"}, {8, "6"}, {28, "12"}})));
    driver_.Click(f.UslugaB);
    driver_.OnModal("DAForm", testkit::Answer(RowOf(
                                  30, {{0, "3"}, {6, "1"}, {8, "100"}, {9, "100"}, {10, "20"}})));
    driver_.Click(f.DABitBtn);
    ExpectTotals(f, {2, 230, 46});

    // By protocol: the chooser's row of 3 pieces for 45.00 (9.00), goods taken without the
    // protocol totals, and the service button that does nothing.
    common::LineDialogFactories factories = common::GetLineDialogFactories();
    // The factories are changed in a copy and take effect only with SetLineDialogFactories. A
    // protocol row has its own layout: quantity in cell 5, value in 8, VAT in 9. Used with the
    // goods layout, the numbers would land in the wrong totals.
    factories.ChooseSupplierProtocolGoods = [](const common::ProtocolGoodsRequest&,
                                               ui::StringList& lines) {
        Items chosen = RowOf(
            29,
            {{0, "21"}, {1, "1"}, {3, "1"}, {5, "3"}, {7, "15"}, {8, "45"}, {9, "9"}, {18, "4"}});
        chosen.push_back("=====");
        lines.Assign(chosen);
        return true;
    };
    common::SetLineDialogFactories(factories);
    driver_.Click(f.ProtFakt);
    driver_.Click(f.StokaPBut);
    ExpectTotals(f, {5, 275, 55});
    // With this setting the protocol button opens the ordinary goods dialog instead of the
    // chooser. The row is added as the fifth one, but its 7 pieces for 70 stay out of the totals.
    testkit::SetFirmSetting(Server(), 1, 973, 725, 10, "True");
    driver_.OnModal("StokForm",
                    testkit::Answer(RowOf(
                        36, {{0, "5"}, {1, "21"}, {2, "1"}, {6, "7"}, {8, "70"}, {10, "14"}})));
    driver_.Click(f.StokaPBut);
    EXPECT_EQ(f.Rows.Count(), 5);
    ExpectTotals(f, {5, 275, 55});
    driver_.Click(f.UslPB);
    EXPECT_EQ(f.Rows.Count(), 5);
    driver_.Click(f.ProtFakt);

    // The service corrected to 40.00 (8.00); a cancelled correction changes nothing.
    f.RedSG.SetRow(1);
    // The correction must take off the old amounts before adding the new ones: 275 - 30 + 40 = 285
    // and 55 - 6 + 8 = 57.
    driver_.OnModal("UslugForm", testkit::Answer(RowOf(
                                     30, {{0, "2"}, {1, "1"}, {6, "40"}, {7, "40"}, {8, "8"}})));
    driver_.Click(f.KorBtn);
    ExpectTotals(f, {5, 285, 57});
    EXPECT_EQ(f.RedSG.Cells(7, 1), "40.00");
    f.RedSG.SetRow(0);
    driver_.OnModal("StokForm", testkit::Cancel());
    driver_.Click(f.KorBtn);
    ExpectTotals(f, {5, 285, 57});
    // Correcting the asset leaves the totals as they were.
    f.RedSG.SetRow(2);
    driver_.OnModal("DAForm", testkit::Answer(RowOf(30, {{0, "3"}, {8, "500"}, {10, "100"}})));
    driver_.Click(f.KorBtn);
    ExpectTotals(f, {5, 285, 57});

    // Deleted in an order of their own, the totals follow to zero.
    const struct {
        // Row is the position at the moment of deletion, since the rows below move up. After the
        // protocol row and the goods are gone, the service is 0, the asset 1 and the goods without
        // totals 2. Each After takes off what the row had counted: 285 - 45 = 240, then - 100 =
        // 140, then nothing, then - 40 = 100. The asset goes with the 100 / 20 it was entered
        // with.
        int Row;
        Totals After;
    } deletions[] = {{3, {2, 240, 48}}, // the protocol row
                     {0, {0, 140, 28}}, // the goods
                     {2, {0, 140, 28}}, // the goods taken without totals
                     {0, {0, 100, 20}}, // the service
                     {0, {0, 0, 0}}};   // the asset
    for (const auto& d : deletions) {
        f.RedSG.SetRow(d.Row);
        driver_.Click(f.EraseBtn);
        ExpectTotals(f, d.After);
    }
    EXPECT_EQ(f.Rows.Count(), 0);
    EXPECT_EQ(f.RedSG.RowCount(), 1);
    EXPECT_EQ(f.RedSG.Cells(0, 0), "");
    Ok();
    driver_.Click(f.EraseBtn);
    EXPECT_EQ(Shown(), "Няма въведени редове!");
}

TEST_P(PurchaseInvoiceWindow, DeletingAGoodsRowLeavesAMatchingConsignmentRecordAlone) {
    TDostForm& f = Open();
    Ready(f);
    driver_.SetText(f.StojnE, "100");
    ASSERT_TRUE(f.TempCDS);
    // The record copies the goods row entered below in warehouse, article, quantity, price and
    // value. A deletion that searched for a similar record would find it, though the row never
    // came from it.
    f.TempCDS->Append();
    f.TempCDS->FieldByName("Skld").SetAsString("1");
    f.TempCDS->FieldByName("Mat_Usl").SetAsString("1");
    f.TempCDS->FieldByName("Kol1").SetAsFloat(2);
    f.TempCDS->FieldByName("EdCena").SetAsFloat(50);
    f.TempCDS->FieldByName("Suma").SetAsFloat(100);
    f.TempCDS->Post();
    driver_.OnModal("StokForm",
                    testkit::Answer(RowOf(
                        36, {{0, "1"}, {1, "1"}, {2, "1"}, {6, "2"}, {8, "100"}, {9, "50"}})));
    driver_.OnModal("StokForm", testkit::Cancel());
    driver_.Click(f.StokaB);
    // Read after the row is added, so the comparison covers the deletion alone.
    const std::string before = f.StojnE.Text();
    EXPECT_EQ(f.RedSG.Cells(1, 0) + "|" + f.RedSG.Cells(2, 0), "1|1");
    driver_.Click(f.EraseBtn);
    EXPECT_EQ(f.TempCDS->RecordCount(), 1);
    EXPECT_EQ(f.StojnE.Text(), before);
}

TEST_P(PurchaseInvoiceWindow, GridLettersOpenTheirDialogsAndArrowsPreviewServiceAccounts) {
    TDostForm& f = Open();
    Ready(f);
    std::vector<std::string> opened;
    // Makes a handler that notes which dialog opened and cancels it. The label is kept by value,
    // while the list is reached by reference, so `opened` must outlive the queued handlers.
    auto record = [&opened](const char* what) {
        return [&opened, what](ui::Form& d) {
            opened.push_back(what);
            d.SetModalResult(ui::mrCancel);
        };
    };
    driver_.OnModal("StokForm", record("материал"));
    driver_.OnModal("StokForm", record("стока"));
    driver_.OnModal("UslugForm", record("услуга"));
    // The letters are handled while the grid has the focus. Two letters open the same kind of
    // form, so the order of the queued answers decides which label is recorded for which letter.
    driver_.Focus(f.RedSG);
    driver_.TypeText(f, "мSу");
    EXPECT_EQ(opened, (std::vector<std::string>{"материал", "стока", "услуга"}));

    // The preview reads the account from cell 9, its five levels from 10 to 14 and the
    // intermediate account from 15. Cell 11 is set empty and 12 to 14 keep the "0" of RowOf, which
    // gives 602/21//0/0/0.
    driver_.OnModal(
        "UslugForm",
        testkit::Answer(RowOf(
            30, {{0, "1"}, {1, "1"}, {6, "30"}, {9, "602"}, {10, "21"}, {11, ""}, {15, "401"}})));
    driver_.Click(f.UslugaB);
    driver_.OnModal("Fmtext", testkit::Answer({"2", "Бележка"}));
    driver_.Click(f.TextB);
    f.PreviewRow(0);
    EXPECT_EQ(f.PreviewStat.Caption(), "Сметка: 602/21//0/0/0\nМежд. сметка:401");
    // A text row has no accounts, so moving to it must clear the caption left by the service row.
    f.PreviewRow(1);
    EXPECT_EQ(f.PreviewStat.Caption(), "");
}

TEST_P(PurchaseInvoiceWindow, AnEuSupplierAsksTheIntrastatDataAndKeepsThem) {
    Exec("INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES ('DE', 'Германия', 1);"
         "UPDATE DBKart.Klienty SET Strana = 'DE' WHERE Id = '21'");
    documents::IntrastatData given;
    // `given` is copied before the fields are filled in, so it holds what the window passed to the
    // dialog, while the assignments after it are the user's answers. Both are needed to test the
    // two directions.
    documents::Services().EditIntrastatData = [&given](documents::IntrastatData& d) {
        given = d;
        d.SndCntr = "DE";
        d.StatPrc = "11";
        d.Transport = "3";
    };
    TDostForm& f = Open();
    Header(f, "15.03.2012");
    // Set before the supplier is entered, because the dialog opens while the supplier is being
    // checked and takes the deal from the window at that moment.
    f.IntrSdelka = "11";
    Supplier(f, "21");
    // The function refers to a local variable of the test, and Services() lives longer, so it has
    // to be removed. Its absence is also what the last part of the test needs.
    documents::Services().EditIntrastatData = nullptr;
    EXPECT_TRUE(f.IntrastatFL);
    EXPECT_TRUE(f.IntrastatBtn.Visible());
    EXPECT_EQ(given.VidSd, "11");
    EXPECT_EQ(f.SndCountry + "|" + f.IntrStatPrc + "|" + f.IntrTrans + "|" + f.IntrSdelka,
              "DE|11|3|11");
    EXPECT_EQ(common::CurrentSession().IntrastatStatPrc, "11");

    // Without the dialog installed the values stay as they were.
    Ok();
    driver_.Click(f.IntrastatBtn);
    EXPECT_EQ(f.SndCountry + "|" + f.IntrStatPrc + "|" + f.IntrTrans, "DE|11|3");
}

TEST_P(PurchaseInvoiceWindow, TheFirstConsignmentTakeoverPreparesTheBalancesOnlyOnce) {
    Exec("INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('3', '', '309')");
    TDostForm& f = Open();
    Ready(f);
    bool raised = false;
    // The session flag can only be observed while the dialog is open: it must be true inside the
    // handler and false again once the click has returned, even though the dialog was cancelled.
    driver_.OnModal("FOtsStokiProto", [&raised](ui::Form& d) {
        raised = common::CurrentSession().ConsiEntryFL;
        d.SetModalResult(ui::mrCancel);
    });
    driver_.Click(f.CNBtn);
    EXPECT_TRUE(f.Prot_Fl);
    EXPECT_TRUE(raised);
    EXPECT_FALSE(common::CurrentSession().ConsiEntryFL);
    // A row put into the balances after the first takeover is still there after the second.
    {
        // The block closes this table before the second takeover works on the same data.
        data::Table balances(common::WorkSession(), "Temp", "TempProt");
        balances.Open();
        balances.Append();
        balances.FieldByName("NProt").SetAsString("МАРКЕР");
        balances.Post();
    }
    driver_.OnModal("FOtsStokiProto", testkit::Cancel());
    driver_.Click(f.CNBtn);
    data::Table balances(common::WorkSession(), "Temp", "TempProt");
    balances.Open();
    // The marker belongs to no real protocol. If the balances were prepared a second time, they
    // would be built anew and the marker would be gone.
    EXPECT_TRUE(balances.Locate("NProt", {data::Value(std::string("МАРКЕР"))}));
    EXPECT_EQ(f.Rows.Count(), 0);
}

TEST_P(PurchaseInvoiceWindow, DeletingAConsignmentRowGivesBackOnlyTheRecordItCameFrom) {
    TDostForm& f = Open();
    Ready(f);
    driver_.SetText(f.StojnE, "300");
    driver_.Focus(f.DDSE);
    ASSERT_TRUE(f.TempCDS);
    // Two records alike in warehouse, material, quantity and price.
    for (const char* protocol : {"П-1", "П-2"}) {
        f.TempCDS->Append();
        f.TempCDS->FieldByName("Skld").SetAsString("1");
        f.TempCDS->FieldByName("Mat_Usl").SetAsString("500");
        f.TempCDS->FieldByName("Kol1").SetAsFloat(4);
        f.TempCDS->FieldByName("EdCena").SetAsFloat(20);
        // The letter П takes two bytes in UTF-8 and the hyphen one, so index 3 is the digit. The
        // first record gets 80 / 16 / 96 and the second 100 / 20 / 120, which makes it visible in
        // the header which of the two was given back.
        f.TempCDS->FieldByName("Suma").SetAsFloat(protocol[3] == '1' ? 80 : 100);
        f.TempCDS->FieldByName("DDS").SetAsFloat(protocol[3] == '1' ? 16 : 20);
        f.TempCDS->FieldByName("SumaDDS").SetAsFloat(protocol[3] == '1' ? 96 : 120);
        f.TempCDS->FieldByName("NProt").SetAsString(protocol);
        f.TempCDS->Post();
    }
    // The takeover row of the second record, as the consignment button leaves it.
    const int i = f.Rows.NewRed(
        InvoiceRowKind::Consignment,
        RowOf(33,
              {{1, "1"}, {2, "500"}, {6, "4"}, {8, "20"}, {10, "100"}, {11, "20"}, {12, "120"}}));
    // After the loop the data set still stands on the record posted last, П-2, so the bookmark
    // links the row to that one. Moving the cursor before this line would link the wrong record.
    f.Rows.At(i).WorkRecord = f.TempCDS->GetBookmark();
    f.Rows.At(i).Protocol = "П-2";
    common::GridAppendRow(f.RedSG);
    f.FillGridLine(i);
    EXPECT_EQ(f.RedSG.Cells(8, 0), "П-2");
    const std::string value = f.StojnE.Text(), vat = f.DDSE.Text(), total = f.VsichkoE.Text();

    f.RedSG.SetRow(0);
    driver_.Click(f.EraseBtn);
    // One record remains and it must be П-1. The header falls by 100, 20 and 120, the amounts of
    // П-2; a search by warehouse, article, quantity and price would have hit the first record as
    // well.
    EXPECT_EQ(f.TempCDS->RecordCount(), 1);
    f.TempCDS->First();
    EXPECT_EQ(f.TempCDS->FieldByName("NProt").AsString(), "П-1");
    EXPECT_EQ(core::ParseAmount(value) - core::ParseAmount(f.StojnE.Text()), 100);
    EXPECT_EQ(core::ParseAmount(vat) - core::ParseAmount(f.DDSE.Text()), 20);
    EXPECT_EQ(core::ParseAmount(total) - core::ParseAmount(f.VsichkoE.Text()), 120);
    ExpectTotals(f, {0, 0, 0});
}

TEST_P(PurchaseInvoiceWindow, DeliveredGoodsRowsAddNoQuantityAndShowTheirProtocolOnceCorrected) {
    TDostForm& f = Open();
    Ready(f);
    std::vector<common::DeliveredGoodsLineRequest> asked;
    // The answers are handed out by call number, the first for the new row and the second for its
    // correction. A third call would throw from at(). Cell 19 changes from "+" to П-9, and grid
    // column 8, blank at first, shows the number after the correction.
    std::vector<Items> answers = {RowOf(27, {{0, "21"},
                                             {1, "500"},
                                             {3, "бр"},
                                             {5, "3"},
                                             {7, "15"},
                                             {8, "45"},
                                             {9, "9"},
                                             {18, "1"},
                                             {19, "+"},
                                             {26, "20"}}),
                                  RowOf(27, {{0, "21"},
                                             {1, "500"},
                                             {3, "бр"},
                                             {5, "4"},
                                             {7, "15"},
                                             {8, "60"},
                                             {9, "12"},
                                             {18, "1"},
                                             {19, "П-9"},
                                             {26, "20"}})};
    common::LineDialogFactories factories = common::GetLineDialogFactories();
    factories.DeliveredGoodsLine = [&asked, &answers](const common::DeliveredGoodsLineRequest& r,
                                                      ui::StringList& lines) {
        asked.push_back(r);
        lines.Assign(answers.at(asked.size() - 1));
        return true;
    };
    common::SetLineDialogFactories(factories);
    driver_.Click(f.ProtFakt);
    driver_.Click(f.StokaZ);
    ASSERT_EQ(f.Rows.Count(), 1);
    EXPECT_TRUE(asked[0].Vat); // after 2006 VAT is charged on protocol goods
    EXPECT_EQ(asked[0].Supplier + "|" + std::to_string(asked[0].No), "21|1");
    EXPECT_EQ(f.RedSG.Cells(4, 0) + "|" + f.RedSG.Cells(8, 0), "бр.|");
    // Three pieces were delivered, yet the quantity total stays 0; only value and VAT are counted.
    // After the correction the amounts are replaced, 45 / 9 by 60 / 12, not added.
    ExpectTotals(f, {0, 45, 9});

    driver_.Click(f.KorBtn);
    EXPECT_FALSE(asked[1].NewLine);
    EXPECT_EQ(f.RedSG.Cells(8, 0), "П-9");
    ExpectTotals(f, {0, 60, 12});
    driver_.Click(f.EraseBtn);
    ExpectTotals(f, {0, 0, 0});
    // The function holds references to two local lists, so it must not stay installed after the
    // test. Removing it also sets up the case of a missing dialog below.
    factories.DeliveredGoodsLine = nullptr;
    common::SetLineDialogFactories(factories);

    // Not installed: the button says so and changes nothing.
    driver_.Click(f.StokaZ);
    EXPECT_EQ(Shown(), "Не е налично: прозорецът за доставени стоки по протокол");
    EXPECT_EQ(f.Rows.Count(), 0);
}

TEST_P(PurchaseInvoiceWindow, SettingsAndTheUsersRestrictionsShapeTheRowButtons) {
    testkit::SetFirmSetting(Server(), 1, 703, 800, 22, "Стока/услуга");
    // Tokens 1-9: the restriction is on (9) and allows materials (2) and services (8) only.
    const std::string tokens[] = {"0", "1", "0", "0", "0", "0", "0", "1", "1"};
    std::string filter;
    // Each token ends with a zero byte. It is appended as a one-character std::string, because the
    // literal "\0" would be read as an empty text and add nothing.
    for (const auto& t : tokens)
        filter += t + std::string(1, '\0');
    common::CurrentSession().UserFilter = filter;
    TDostForm& f = Open();
    // The window has taken the filter over on opening, so it can be cleared at once. Clearing it
    // before the checks keeps the restriction out of later tests even if one of them fails.
    common::CurrentSession().UserFilter.clear();
    EXPECT_EQ(f.StokaB.Caption(), "Стока/услуга");
    EXPECT_EQ(f.MatBtn.Caption(), "&Материал");
    // The order of the buttons is materials, goods, assets, consignment, services, text. Materials
    // and services are allowed by their tokens, and the text button stays enabled though no token
    // was given for it.
    EXPECT_EQ(std::vector<bool>({f.MatBtn.Enabled(), f.StokaB.Enabled(), f.DABitBtn.Enabled(),
                                 f.CNBtn.Enabled(), f.UslugaB.Enabled(), f.TextB.Enabled()}),
              std::vector<bool>({true, false, false, false, true, true}));
}

TEST_P(PurchaseInvoiceWindow, TheContractIsAskedBeforeTheFirstRowOnly) {
    common::CurrentSession().Nastr_4_802_880_800 = true;
    int asked = 0;
    documents::Services().PickContract = [&asked](std::string& res) {
        ++asked;
        res = "77";
    };
    TDostForm& f = Open();
    Ready(f);
    driver_.OnModal("Fmtext", testkit::Answer({"1", "Първи"}));
    driver_.Click(f.TextB);
    driver_.OnModal("Fmtext", testkit::Answer({"2", "Втори"}));
    driver_.Click(f.TextB);
    // Reset before the checks, because the function refers to the local counter and the session
    // flag would make other tests ask for a contract.
    documents::Services().PickContract = nullptr;
    common::CurrentSession().Nastr_4_802_880_800 = false;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.NDogovor.Caption(), "77");
    EXPECT_FALSE(f.DogovorSB.Enabled());
    EXPECT_EQ(f.RedSG.Cells(0, 1) + " " + f.RedSG.Cells(3, 1), "2 Втори");
}

TEST_P(PurchaseInvoiceWindow, GridLettersOpenTheRealLineDialogsAndTheTotalsGrow) {
    RegisterPurchaseLineDialogs();
    // The posting scheme lookup is answered with "ok", so the dialogs can finish without a real
    // scheme. It has to be removed again once the rows are entered.
    documents::Services().ResolvePostingScheme = [](const std::string&, std::string& res) {
        res = "ok";
    };
    Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
         "UPDATE DBKart.Mat SET Smetka = '302', Vari = '10U', PrDDS = 20 WHERE Id = '500';"
         "INSERT INTO DBKart.Usl (Id, Text_Text, Kol, prDDS, Smetka, MSmetka, Vari) VALUES"
         " ('8', 'Транспорт', 0, 20, '602', '', '10U');");
    TDostForm& f = Open();
    Ready(f);
    std::vector<std::string> captions;
    // The cast to a reference throws if another form answers to this name. Pressing OK runs the
    // dialog's own checks, so the fields must be filled first, and the article must already have
    // its account, variant and VAT rate in the catalogue.
    driver_.OnModal("StokForm", [&captions](ui::Form& d) {
        auto& goods = dynamic_cast<TStokForm&>(d);
        captions.push_back(goods.Caption());
        goods.NSkladE.SetText("1");
        goods.NMatE.SetText("500");
        goods.KolE.SetText("2");
        goods.StojnE.SetText("100");
        goods.OKBitBtnClick();
    });
    driver_.OnModal("StokForm", testkit::Cancel());
    driver_.OnModal("UslugForm", [&captions](ui::Form& d) {
        auto& service = dynamic_cast<TUslugForm&>(d);
        captions.push_back(service.Caption());
        service.NUslugaE.SetText("8");
        service.StojnE.SetText("30");
        service.OKBitBtnClick();
    });
    driver_.Focus(f.RedSG);
    driver_.TypeText(f, "му");
    documents::Services().ResolvePostingScheme = nullptr;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(captions, (std::vector<std::string>{"Материал", "УСЛУГА"}));
    ASSERT_EQ(f.Rows.Count(), 2);
    EXPECT_EQ(f.RedSG.Cells(2, 0) + "|" + f.RedSG.Cells(3, 0), "500|Болт М8");
    EXPECT_EQ(f.RedSG.Cells(3, 1), "Транспорт");
    // The VAT is worked out from the catalogue rate of 20 percent: 20 on the goods of 100 and 6 on
    // the service of 30.
    ExpectTotals(f, {2, 130, 26});
}

// Runs the tests of this fixture in both modes. Parameterized tests do not run without such a
// line, and the derived fixtures need one of their own.
PELVA_BOTH_MODES(PurchaseInvoiceWindow);

// ---- The save ----

// The invoice of the cost-distribution example: header 500.00 / 100.00 / 600.00 of supplier 21,
// number 0000000123, 15.03.2012, acquisition code 01 (401), and three rows: transport 100.00
// above goods 300.00 (3 of article 100) and 100.00 (1 of article 200), each at 20 %.
class PurchaseInvoiceSave : public PurchaseInvoiceWindow {
protected:
    void SetUp() override {
        PurchaseInvoiceWindow::SetUp();
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS) VALUES"
             " ('100', 'Винт', 'бр', 20), ('200', 'Шайба', 'бр', 20);"
             "INSERT INTO DBKart.Usl (Id, Text_Text, prDDS) VALUES ('1', 'Транспорт', 20);");
    }
    // The account sits in cell 11 and its levels follow: warehouse, article, document number. They
    // give the debit side 304/1/100/0000000123 of the postings. The number is fixed here, so it
    // does not follow the header of a test that uses another one.
    static Items Goods(const char* no, const char* material, const char* qty, const char* value,
                       const char* vat) {
        return RowOf(36,
                     {{0, no},        {1, "1"},           {2, material}, {3, ""},     {6, qty},
                      {8, value},     {9, "0"},           {10, vat},     {11, "304"}, {12, "1"},
                      {13, material}, {14, "0000000123"}, {15, ""},      {16, ""},    {17, ""},
                      {18, "+"},      {19, "+"},          {20, "+"},     {21, "+"},   {22, "304"},
                      {23, "OLD"},    {24, ""},           {25, ""},      {30, value}, {31, "20"},
                      {32, "1"}});
    }
    static Items Service(const char* no, const char* value, const char* vat) {
        return RowOf(30, {{0, no},
                          {1, "1"},
                          {4, "0"},
                          {6, value},
                          {7, value},
                          {8, vat},
                          {9, "602"},
                          {10, "21"},
                          {11, "1"},
                          {12, ""},
                          {13, ""},
                          {14, ""},
                          {15, ""},
                          {16, ""},
                          {25, ""},
                          {26, value},
                          {27, "20"},
                          {28, "1"},
                          {29, ""}});
    }
    // The header and the three rows entered; the amounts typed last.
    TDostForm& Entered(const std::string& value = "500", const std::string& vat = "100") {
        // The default amounts match the rows: 100 + 300 + 100 = 500 and 20 + 60 + 20 = 100.
        // Passing others creates a difference on purpose, 0.10 for "500.10". The service is
        // entered first, because its value is spread over the goods that stand below it.
        TDostForm& f = Open();
        Header(f, "15.03.2012", "0000000123");
        Supplier(f, "21");
        driver_.SetText(f.KodPridE, "01");
        driver_.Focus(f.StojnE);
        driver_.OnModal("UslugForm", testkit::Answer(Service("1", "100", "20")));
        driver_.Click(f.UslugaB);
        driver_.OnModal("StokForm", testkit::Answer(Goods("2", "100", "3", "300", "60")));
        driver_.OnModal("StokForm", testkit::Answer(Goods("3", "200", "1", "100", "20")));
        driver_.OnModal("StokForm", testkit::Cancel());
        driver_.Click(f.StokaB);
        driver_.SetText(f.StojnE, value);
        driver_.SetText(f.DDSE, vat);
        driver_.Focus(f.RedSG);
        return f;
    }
    // Reads the postings of the document stored last under 725, the number the window also carries
    // as its Tag, so it says something about a test's own save only after that save went through.
    std::vector<std::string> Postings() {
        return testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 725), true);
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

TEST_P(PurchaseInvoiceSave, TransportRaisesTheGoodsCostAndThePostingsFollowTheRows) {
    TDostForm& f = Entered();
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f.OkBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 725);
    ASSERT_EQ(rows.size(), 5u);              // header, three rows, the VAT-ledger record
    // The transport of 100 is shared 3 to 1: 300 + 75 = 375 and 100 + 25 = 125. The credits 375 +
    // 125 and the VAT of 100 add up to the 600 owed to the supplier.
    EXPECT_EQ(rows[1].Values.at(16), "0");   // the service carries nothing itself
    EXPECT_EQ(rows[2].Values.at(18), "375"); // its value went into the goods below it
    EXPECT_EQ(rows[3].Values.at(18), "125");
    EXPECT_EQ(Postings(),
              (std::vector<std::string>{"Dt 304/1/100/0000000123 Kt 401/21/0000000123/1 375.00 x3",
                                        "Dt 304/1/200/0000000123 Kt 401/21/0000000123/1 125.00 x1",
                                        "Dt 4531 Kt 401/21/0000000123/1 100.00"}));
    EXPECT_DOUBLE_EQ(Number("SELECT ObSuma FROM DBSys.F_Dost WHERE NDost = '21'"), 600);
    EXPECT_EQ(Value("SELECT Invoice FROM DBSys.F_Dost WHERE NDost = '21'").AsString(), "0");

    // The reversal takes every posting off and frees the supplier's number.
    const std::int64_t sar1 = Count("SELECT Sar1 FROM DBSys.F_Dost WHERE NDost = '21'");
    const std::int64_t sar2 = Count("SELECT Sar2 FROM DBSys.F_Dost WHERE NDost = '21'");
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 725, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Dost WHERE NDost = '21'"), 0);
    // Absolute values are summed so that a leftover plus and minus cannot cancel each other out.
    // coalesce turns the empty sum into 0 when no rows are left.
    EXPECT_EQ(Number("SELECT coalesce(sum(abs(DtM3)), 0) + coalesce(sum(abs(KtM3)), 0) FROM"
                     " DbSysD.S_AMS_D WHERE Smetka IN ('304', '401', '4531')"),
              0);
}

TEST_P(PurchaseInvoiceSave, TheStoredInvoiceIsNotCheckedAgainstItself) {
    TDostForm& f = Entered();
    // Closing the archive number's notice gives the focus back to the window's header.
    driver_.OnModal("TArhNoForm", [&](ui::Form& d) {
        d.SetModalResult(ui::mrOk);
        f.StojnE.SetFocus();
    });
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    driver_.Click(f.OkBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    for (const auto& m : driver_.Messages())
        EXPECT_NE(m.Text, "Дублиран N документ");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Dost WHERE NDost = '21'"), 1);
}

TEST_P(PurchaseInvoiceSave, ADifferenceIsAskedAndBookedOnTheLargestRowThatTakesIt) {
    TDostForm& f = Entered("500.10");
    std::string asked;
    driver_.OnModal("DlgForm", [&asked](ui::Form& d) {
        asked = d.FindControl("TextL")->Caption();
        d.SetModalResult(ui::mrNo);
    });
    // Saving works on the rows, spreading the transport and placing the difference, so a copy is
    // kept to prove that answering No leaves them untouched and the second attempt starts from the
    // same figures.
    const std::vector<std::string> before = f.Rows.At(0).Items;
    driver_.Click(f.OkBtn);
    EXPECT_EQ(before, f.Rows.At(0).Items) << "a refused save leaves the rows as entered";
    EXPECT_EQ(asked, "ИМА РАЗЛИКА В ПОЛЕТАТА\n\rСтойност (0.10)\n\rДДС (0.00).\n\rЗАПИС ВСЕ ПАК?");
    EXPECT_TRUE(f.OkBtn.Enabled());
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Dost WHERE NDost = '21'"), 0);

    driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f.OkBtn);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 725);
    ASSERT_EQ(rows.size(), 5u);
    // Index 0 is the stored header, so this is the goods row of 300, the largest of the three. It
    // takes the whole 0.10.
    EXPECT_EQ(rows[2].Values.at(8), "300.1");
}

TEST_P(PurchaseInvoiceSave, ADifferenceNoRowCanTakeStopsTheSave) {
    TDostForm& f = Open();
    Header(f, "15.03.2012", "0000000124");
    Supplier(f, "21");
    driver_.SetText(f.KodPridE, "01");
    driver_.Focus(f.StojnE);
    // The only row is an asset of 100. The header says 100.10, and although the user agrees to
    // save with the difference, no row is able to take it.
    driver_.OnModal("DAForm", testkit::Answer(RowOf(
                                  30, {{0, "1"}, {6, "1"}, {8, "100"}, {10, "20"}, {11, "204"}})));
    driver_.Click(f.DABitBtn);
    driver_.SetText(f.StojnE, "100.10");
    driver_.SetText(f.DDSE, "20");
    driver_.Focus(f.RedSG);
    driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
    Ok();
    driver_.Click(f.OkBtn);
    EXPECT_EQ(Shown(), "Разликата не може да бъде отнесена към ред от документа!");
    EXPECT_TRUE(f.OkBtn.Enabled());
}

// The header's value and VAT left at 0.00 under the rows: the difference would leave the largest
// goods row with no value, the document would post nothing, so the save stops and says why.
TEST_P(PurchaseInvoiceSave, AHeaderLeftAtZeroIsRefusedInsteadOfStoredWithoutPostings) {
    // The difference is 0 - 500 = -500. The largest goods row holds 300, so taking it would bring
    // that row to -200. It stands second in the document, hence "ред 2" in the message and index 1
    // in the rows.
    TDostForm& f = Entered("0", "0");
    const std::vector<std::string> before = f.Rows.At(1).Items;
    driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f.OkBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Shown(), "Разликата в полето \"Стойност\" (-500.00) е колкото стойността на ред 2 "
                       "или по-голяма и редът би останал без стойност. Въведете стойността и ДДС "
                       "на документа (\"+\" в полето \"Стойност\" взема сумите от редовете).");
    EXPECT_EQ(before, f.Rows.At(1).Items);
    EXPECT_TRUE(f.OkBtn.Enabled());
    EXPECT_EQ(f.ActiveControl(), &f.StojnE);
    // Both the document table and the supplier record must be empty: a refusal may not leave half
    // a document behind.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Dost WHERE NDost = '21'"), 0);

    // "+" takes the rows' sums and the save posts them.
    driver_.Focus(f.StojnE);
    driver_.TypeText(f, "+");
    EXPECT_EQ(f.StojnE.Text(), "500.00");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f.OkBtn);
    EXPECT_EQ(Postings().size(), 3u);
}

TEST_P(PurchaseInvoiceSave, ARefusedSaveKeepsTheRowsAndTheProtocolNumberItDrew) {
    testkit::SetFirmSetting(Server(), 955, 0, 0, 3, "1");
    // Account 4532 is the credit side of the VAT posting that a protocol charges by itself, as the
    // last check of this test shows.
    Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm, An1, An2, An3, An4, An5) VALUES"
         " (1, '4532', '', '', '', '', '')");
    TDostForm& f = Open();
    Header(f, "15.03.2012", "0000000125");
    driver_.SetText(f.VidDocE, "9");
    Supplier(f, "21");
    driver_.SetText(f.KodPridE, "01");
    driver_.Focus(f.StojnE);
    Items good = Goods("1", "100", "3", "300", "0");
    // Rows of this kind come without VAT, so the rate is cleared together with the amount. The
    // stored VAT of 100.00 is worked out from the value during the save: 20 percent of 500.
    good[31] = "0";
    Items bad = Goods("2", "200", "1", "200", "0");
    bad[31] = "0";
    bad[11] = ""; // no account
    driver_.OnModal("StokForm", testkit::Answer(good));
    driver_.OnModal("StokForm", testkit::Answer(bad));
    driver_.OnModal("StokForm", testkit::Cancel());
    driver_.Click(f.StokaB);
    driver_.SetText(f.StojnE, "500");
    driver_.Focus(f.RedSG);
    ASSERT_EQ(f.DDSE.Text(), "0.00");

    std::string refusal;
    testkit::AnswerRefusal(driver_, refusal);
    driver_.Click(f.OkBtn);
    EXPECT_NE(refusal.find("Липсва сметка на ред 3"), std::string::npos) << refusal;
    EXPECT_TRUE(f.OkBtn.Enabled());
    EXPECT_EQ(f.Rows.At(1).Items, bad) << "the rows stay as entered";
    // The number was drawn before the refusal and must stay in the window. Drawing a new one on
    // the next attempt would leave a gap in the numbering.
    const std::string drawn = f.VopProtN;
    EXPECT_FALSE(drawn.empty());

    // Corrected and saved again: one document with the number drawn first and the VAT once.
    bad[11] = "304";
    f.RedSG.SetRow(1);
    driver_.OnModal("StokForm", testkit::Answer(bad));
    driver_.Click(f.KorBtn);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f.OkBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 725);
    // Header, two goods rows and one VAT record. A VAT record left over from the refused attempt
    // would make it five.
    ASSERT_EQ(rows.size(), 4u);
    const auto& vat = rows.back().Values;
    EXPECT_EQ(vat.at(4) + "|" + vat.at(7) + "|" + vat.at(27), drawn + "|3|100.00");
    EXPECT_EQ(rows.front().Values.at(43), drawn);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ProtCh82_al5"), 1);
    // The counter still stands on the number drawn first, so the second save did not draw again.
    EXPECT_EQ(Value("SELECT NProt FROM DBSys.Num_VOPProt").AsString(), drawn);
    EXPECT_EQ(Postings().back(), "Dt 4531 Kt 4532 100.00");
}

TEST_P(PurchaseInvoiceSave, ExtractionOpensTheSavedInvoiceInANewWindow) {
    TDostForm& f = Entered();
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f.OkBtn);
    const std::int64_t sar1 = Count("SELECT Sar1 FROM DBSys.F_Dost WHERE NDost = '21'");
    const std::int64_t sar2 = Count("SELECT Sar2 FROM DBSys.F_Dost WHERE NDost = '21'");
    // The window the loader opens.
    const common::LineDialogFactories installed = common::GetLineDialogFactories();
    common::LineDialogFactories watched = installed;
    TDostForm* loaded = nullptr;
    // Wraps the installed factory to catch the window the loader creates; the loader itself only
    // reports success. The window is still made by the original factory, so the loading path does
    // not change.
    watched.PurchaseInvoice = [&]() -> common::PurchaseInvoiceWindow& {
        common::PurchaseInvoiceWindow& w = installed.PurchaseInvoice();
        loaded = dynamic_cast<TDostForm*>(&w);
        return w;
    };
    common::SetLineDialogFactories(watched);
    const bool ok = documents::LoadExtractedDocument(725, 2012, 3, std::to_string(sar1),
                                                     std::to_string(sar2), "15.03.2012");
    // Restored before the assertions. They leave the test on failure, and the wrapper refers to
    // local variables that would then no longer exist.
    common::SetLineDialogFactories(installed);
    ASSERT_TRUE(ok);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->NDocE.Text(), "0000000123");
    EXPECT_EQ(loaded->NIzpE.Text(), "21");
    EXPECT_EQ(loaded->Rows.Count(), 3);
    EXPECT_EQ(loaded->TotalLb.Caption(), "600.00");
    EXPECT_EQ(loaded->RedSG.Cells(3, 1), "Винт");
}

PELVA_BOTH_MODES(PurchaseInvoiceSave);

// ---- Goods by protocol ----

// Protocol P7 of supplier 21 holds 10 of article 100 at 2.50 (25.00) on 409/21/100/P7/1/2.5;
// protocol P8 holds 2 of article 100 in currency 2 at 1.1.
class ProtocolGoodsChooser : public PurchaseInvoiceWindow {
protected:
    void SetUp() override {
        PurchaseInvoiceWindow::SetUp();
        RegisterProtocolGoodsChooser();
        // The balances below are seeded for 2012, so the work year has to match for the chooser to
        // find them.
        common::CurrentSession().WorkYear = 2012;
        common::CurrentSession().Nastr_1_703_788_788 = 5;
        // Account 409 has five levels: supplier, article, protocol, currency, price. The
        // quantities go into S_AMK_D and the values into S_AMS_D under the same path, and the two
        // must agree: 10 at 2.5 is 25, and 2 at 3 is 6.
        Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm, An1, An2, An3, An4, An5) VALUES"
             " (20, '409', '', '', '', '', '');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
             " ('409', 'Протоколи', 5);"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS) VALUES"
             " ('100', 'Винт', 'бр', 20);"
             "INSERT INTO DBSys.PrtDost (NDost, NDoc, Vop, VidVal, ValKurs, VidDoc, DataDoc)"
             " VALUES ('21', 'P7', 'False', '1', 1, '14', '2012-03-01'),"
             " ('21', 'P8', 'False', '2', 1.1, '14', '2012-03-02');"
             "INSERT INTO DbSysD.S_AMK_D (Godina, Smetka, An1, An2, An3, An4, An5, KtM3) VALUES"
             " (2012, '409', '21', '100', 'P7', '1', '2.5', 10),"
             " (2012, '409', '21', '100', 'P8', '2', '3', 2);"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, An4, An5, KtM3) VALUES"
             " (2012, '409', '21', '100', 'P7', '1', '2.5', 25),"
             " (2012, '409', '21', '100', 'P8', '2', '3', 6);");
    }
    // The chooser opened from the invoice by protocol; `choose` runs in it.
    void Choose(TDostForm& f, std::function<void(TFmPrtDostVal&)> choose) {
        driver_.OnModal("FmPrtDostVal",
                        [choose](ui::Form& w) { choose(dynamic_cast<TFmPrtDostVal&>(w)); });
        driver_.Click(f.StokaPBut);
    }
    void Quantity(const char* typed) {
        // Queues the answer for the quantity prompt. It is called from inside `choose`, just
        // before the step that opens the prompt.
        driver_.OnModal("InputForm", [typed](ui::Form& w) {
            w.FindControl("Value")->SetText(typed);
            w.SetModalResult(ui::mrOk);
        });
    }
};

TEST_P(ProtocolGoodsChooser, TheChosenQuantityTakesItsShareOfTheProtocolValue) {
    TDostForm& f = Open("OpenPurchaseProtocolForm");
    Ready(f);
    std::string rate;
    bool rateEnabled = true;
    Choose(f, [&](TFmPrtDostVal& w) {
        rate = w.ValL.Text();
        rateEnabled = w.ValL.Enabled();
        w.ToggleMark();
        w.OkBtnClick();
    });
    EXPECT_EQ(rate, "1.0000");
    EXPECT_FALSE(rateEnabled);
    ASSERT_EQ(f.Rows.Count(), 1);
    // This refers to a row inside the window's list. It is used up before the next choice adds a
    // row, since a growing list may move its elements.
    const auto& all = f.Rows.At(0).Items;
    EXPECT_EQ(all[5] + "|" + all[8] + "|" + all[17], "10|25.00|25");
    EXPECT_EQ(all[10] + "/" + all[11] + "/" + all[12] + "/" + all[13], "409/21/100/P7");

    Choose(f, [&](TFmPrtDostVal& w) {
        Quantity("4");
        driver_.ContextMenu(w.DBGrid1);
        driver_.ClickMenu(w.MK);
        w.ToggleMark();
        w.OkBtnClick();
    });
    ASSERT_EQ(f.Rows.Count(), 2);
    // Taking 4 of the 10 pieces carries 4/10 of the protocol's value: 25 * 0.4 = 10.
    EXPECT_EQ(f.Rows.At(1).Items[5] + "|" + f.Rows.At(1).Items[17], "4|10");

    // More than the protocol holds is refused and the choice stays whole.
    double choice = 0;
    Choose(f, [&](TFmPrtDostVal& w) {
        // The protocol holds 10, so 11 is refused. KolChoice stays at -1, the mark for the whole
        // quantity, and leaving by SpeedButton1 adds no row.
        Quantity("11");
        w.MKClick();
        choice = w.Table1.FieldByName("KolChoice").AsFloat();
        w.SpeedButton1Click();
    });
    EXPECT_EQ(Shown(), "Въведеното количество надминава закупеното с протокола!");
    EXPECT_EQ(choice, -1);
    EXPECT_EQ(f.Rows.Count(), 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProtocolGoodsChooser, AnotherCurrencyIsConfirmedFirst) {
    TDostForm& f = Open("OpenPurchaseProtocolForm");
    Ready(f);
    int result = 0;
    std::string rate;
    Choose(f, [&](TFmPrtDostVal& w) {
        // P8 is in currency 2 while the invoice is in currency 1. The rate appears in the
        // five-decimal mask, unlike the "1.0000" of the local currency. Answering No must give
        // result 2 and leave the invoice without rows.
        w.ProtCDS.Locate("NProt", {data::Value("P8")});
        rate = w.ValL.Text();
        w.ToggleMark();
        driver_.OnModal("MessageForm", driver_.PressButton("No"));
        w.OkBtnClick();
        result = w.ModalRS;
    });
    EXPECT_EQ(rate, "1.10000"); // the rate mask
    EXPECT_EQ(result, 2);
    EXPECT_EQ(f.Rows.Count(), 0);
}

TEST_P(ProtocolGoodsChooser, ASupplierWithoutProtocolsIsTold) {
    // The chooser looks for protocols by their quantities, so deleting these is enough, even
    // though the protocol headers and the values are still there.
    Exec("DELETE FROM DbSysD.S_AMK_D");
    TDostForm& f = Open("OpenPurchaseProtocolForm");
    Ready(f);
    Ok();
    driver_.Click(f.StokaPBut);
    EXPECT_EQ(Shown(), "Липсват протоколи за избрания доставчик!");
}

TEST_P(ProtocolGoodsChooser, ADeliveredGoodsLineTakesTheAveragePriceAndTheStockAccount) {
    RegisterDeliveredGoodsLineDialog();
    // A red line on the protocol's path is a negative debit of it, not the credit looked for.
    Exec("INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, DtAN1,"
         " KtSm, KtAN1, KtAN2, KtAN3, SumKt, SumDt, RedKt) VALUES (2012, 3, 9713, 1, 1, 1, 0,"
         " '302', '1', '409', '21', '100', 'P7', 5, 5, 1)");
    // This is the plain line on the same protocol path, and its debit account 304 must be the one
    // taken over. Taking the red line's 302 instead would show up in cell 21.
    Exec("INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, DtAN1,"
         " KtSm, KtAN1, KtAN2, KtAN3, SumKt, SumDt) VALUES (2012, 3, 9713, 1, 1, 1, 1, '304', '1',"
         " '409', '21', '100', 'P7', 25, 25)");
    TDostForm& f = Open("OpenPurchaseProtocolForm");
    Ready(f);
    driver_.OnModal("AFStokiProto", [this](ui::Form& w) {
        auto& d = dynamic_cast<TAFStokiProto&>(w);
        // First more than the 10 on the protocol, which is refused with the dialog still open.
        // Then 4 at 3, giving a value of 12, while the cost stays with the protocol's average
        // price: 4 * 2.5 = 10 in cell 17.
        d.KolE.SetText("11");
        d.OKBtnClick();
        EXPECT_EQ(Shown(), "Въведеното количество надминава закупеното с протокола!");
        d.KolE.SetText("4");
        d.CenaE.SetText("3");
        d.OKBtnClick();
    });
    driver_.Click(f.StokaZ);
    ASSERT_EQ(f.Rows.Count(), 1);
    const auto& r = f.Rows.At(0).Items;
    ASSERT_EQ(r.size(), 27u);
    EXPECT_EQ(r[5] + "|" + r[7] + "|" + r[8] + "|" + r[17] + "|" + r[19], "4|3|12|10|12");
    EXPECT_EQ(r[21], "304");
    EXPECT_EQ(r[23], "P7");
}

PELVA_BOTH_MODES(ProtocolGoodsChooser);

} // namespace purchase_invoice_window_test
} // namespace purchases
