// The Intrastat windows on both roads: the documents' dialog (upper-case codes, names, the
// country check, F10, the values kept on Cancel), the editor (flows, filter, counts and totals,
// new rows and their numbers, the merge of a duplicate, the pending-changes question, the save
// and its refusal, a second editor) and the generation's steps and questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "documents/DocumentServices.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/SessionObject.h"
#include "reporting/TCheckBox_Frm.h"
#include "sales/ProformaHooks.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/IntrastatDocuments.h"
#include "testing/YearMonthAnswers.h"
#include "vat/IntrastatGeneration.h"
#include "vat/TDostIntrastat_Frm.h"
#include "vat/TIntrastatStat_Frm.h"
#include "vat/VatFeatures.h"

namespace vat {
namespace intrastat_windows_test {

// Drives the Intrastat windows through a scripted driver: a test queues a handler under a form's
// name, makes the call or key press that opens the form, then checks captions, messages and rows
// read back with SQL. The handler has to be queued before the step that raises its window, and
// handlers for the same form name are used in the order they were queued. This base fixture holds
// one database session for the firm; the derived fixtures add rows for the editor, or a posted
// purchase for the generation. The macros at the end run the tests in both modes.
class IntrastatWindows : public testkit::FirmModes {
protected:
    void SetUp() override {
        // The base set-up comes first, because Db() opens its session from the server that it
        // provides.
        FirmModes::SetUp();
        testkit::AddIntrastatCatalogues(Db());
    }
    // Opens the session on first use and keeps it in db_, so the returned reference stays good
    // until TearDown drops it.
    data::Database& Db() {
        if (!db_)
            db_ = Server().OpenFirm();
        return db_->Db();
    }
    void TearDown() override {
        // The session came from the server, so it is released before the base fixture is taken
        // down.
        db_.reset();
        FirmModes::TearDown();
    }
    std::unique_ptr<data::Session> db_;
};

// ---- The dialog of a document ----

TEST_P(IntrastatWindows, DialogKeepsCodesInUpperCaseNamesThemAndOpensThePickListWithF10) {
    documents::IntrastatData d;
    std::string pickCaption;
    driver_.OnModal("DostIntrastat_Frm", [&](ui::Form& form) {
        auto& f = dynamic_cast<TDostIntrastat_Frm&>(form);
        EXPECT_EQ(f.Caption(), "Данни за интрастат");
        driver_.Focus(f.SndCntr);
        // Typed in lower case and read back in upper case: the box changes the letters during
        // typing, not when it is left.
        driver_.TypeText(form, "at");
        EXPECT_EQ(f.SndCntr.Text(), "AT");
        // Leaving the country box is what looks its code up, so the name is read after the focus
        // has moved on.
        driver_.Focus(f.VidSd);
        EXPECT_EQ(f.SndCap.Caption(), "Австрия");
        driver_.Focus(f.StatPrc); // VidSd left empty: no name, no message
        EXPECT_EQ(f.SdelCap.Caption(), "");
        EXPECT_TRUE(driver_.Messages().empty());
        // Queued from inside the dialog's own handler, since F10 opens the list while the dialog
        // is still running.
        driver_.OnModal("FormHelp", [&](ui::Form& list) {
            auto& help = dynamic_cast<common::TFormHelp&>(list);
            pickCaption = help.WinName;
            // ASSERT inside a lambda leaves just the lambda, so a missing region 22 would skip the
            // OK click and show up again in the checks below.
            ASSERT_TRUE(help.CDSHelp.Locate("KF", {data::Value("22")}, {}));
            driver_.Click(help.OkBtn);
        });
        driver_.Focus(f.Region);
        driver_.PressKey(form, ui::VK_F10);
        EXPECT_EQ(f.Region.Text(), "22");
        EXPECT_EQ(f.RegCap.Caption(), "София-град");
        driver_.Click(f.OKBtn);
    });
    // Returns once the dialog has closed; the codes confirmed with OK are then in d.
    vat::EditIntrastatData(d);
    EXPECT_EQ(pickCaption, "731. Картотека - Региони");
    EXPECT_EQ(d.SndCntr, "AT");
    EXPECT_EQ(d.Region, "22");
}

TEST_P(IntrastatWindows, DialogRefusesAnUnknownCountryAndAcceptsOtherUnknownCodes) {
    documents::IntrastatData d;
    driver_.OnModal("DostIntrastat_Frm", [&](ui::Form& form) {
        auto& f = dynamic_cast<TDostIntrastat_Frm&>(form);
        driver_.SetText(f.SndCntr, "DE");
        // The answer has to be waiting before the focus leaves NacTR, because that move raises the
        // message.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(f.NacTR, "xx");
        driver_.Focus(f.Region);
        EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
        // The move to Region was refused: the unknown country keeps the focus in its own box.
        EXPECT_EQ(f.ActiveControl(), &f.NacTR);
        driver_.SetText(f.NacTR, "DE");
        // "9" is in no catalogue row either, but a transport code is let through with an empty
        // name.
        driver_.SetText(f.Transport, "9");
        driver_.Focus(f.Region);
        EXPECT_EQ(f.TrNacCap.Caption(), "Германия");
        EXPECT_EQ(f.TRCap.Caption(), "");
        EXPECT_EQ(f.ActiveControl(), &f.Region);
        // Still the one message from "xx"; the unknown transport added none.
        EXPECT_EQ(driver_.Messages().size(), 1u);
        driver_.Click(f.OKBtn);
    });
    vat::EditIntrastatData(d);
    EXPECT_EQ(d.NacTR, "DE");
    EXPECT_EQ(d.Transport, "9");
}

TEST_P(IntrastatWindows, CancelGivesTheDocumentItsValuesBackAndTheProformaHookRelabels) {
    // Puts the dialog behind the proforma hook, which is how EditIntrastat below reaches it.
    RegisterVatFeatures();
    // The order of the values matters: country, deal, statistical procedure, delivery terms,
    // region, transport, nationality of the transport.
    sales::IntrastatValues v{"AT", "11", "1", "EXW", "22", "3", "DE"};
    driver_.OnModal("DostIntrastat_Frm", [&](ui::Form& form) {
        auto& f = dynamic_cast<TDostIntrastat_Frm&>(form);
        EXPECT_EQ(f.Label1.Caption(), "Страна на пристигане");
        EXPECT_EQ(f.Label13.Caption(), "Регион на произход");
        EXPECT_EQ(f.SndCap.Caption(), "Австрия"); // each given code through its check
        EXPECT_EQ(f.SdelCap.Caption(), "Покупка/продажба");
        EXPECT_EQ(f.UslCap.Caption(), "Франко завода");
        driver_.SetText(f.SndCntr, "FR");
        driver_.Focus(f.VidSd);
        EXPECT_EQ(f.SndCap.Caption(), "Франция");
        // Escape leaves after FR was already checked and named, so the test shows that even an
        // accepted edit is not copied back.
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    sales::GetProformaHooks().EditIntrastat(v, "Страна на пристигане", "Регион на произход");
    EXPECT_EQ(v.SndCountry, "AT");
    EXPECT_EQ(v.IntrNacTr, "DE");

    // Second round, starting from the AT that the cancelled one left in v.
    driver_.OnModal("DostIntrastat_Frm", [&](ui::Form& form) {
        auto& f = dynamic_cast<TDostIntrastat_Frm&>(form);
        driver_.SetText(f.SndCntr, "FR");
        driver_.Click(f.OKBtn);
    });
    sales::GetProformaHooks().EditIntrastat(v, "", "");
    EXPECT_EQ(v.SndCountry, "FR");
    // OK writes back the whole set, and a value that was not touched returns as it went in.
    EXPECT_EQ(v.IntrSdelka, "11");
}

// ---- The editor ----

class IntrastatEditor : public IntrastatWindows {
protected:
    void SetUp() override {
        IntrastatWindows::SetUp();
        // Two arrivals (Vid 1) share number 4 and one dispatch (Vid 2) has number 7. The NULL
        // amounts are there for the totals and for the merge of a duplicate.
        Exec("INSERT INTO DBSys.INTRASTAT (Godina, Mesec, Vid, Id, SendCntr, MadeCntr, NDoc, Nom,"
             " Neto, Kol, Stoinost, StatSt) VALUES"
             " (2013, 3, 1, '84713000', 'DE', 'CN', 4, 1, 10, 4, 978, 1000),"
             " (2013, 3, 1, '85171200', 'AT', 'CN', 4, 2, 6, NULL, 1234567, 12),"
             " (2013, 3, 2, '84713000', 'FR', '', 7, 1, NULL, NULL, 50, 60)");
    }
    // Year, month and flow are filled in before Show, so the first display is already of that
    // period. The reference is good until TearDown resets form_.
    TIntrastatStat_Frm& Open(const char* year = "2013", const char* month = "3") {
        form_ = ui::MakeForm<TIntrastatStat_Frm>();
        form_->God.SetText(year);
        form_->Mes.SetText(month);
        // List index 0 stands for Vid 1 and index 1 for Vid 2.
        form_->Vid.SetItemIndex(0);
        form_->Show();
        return *form_;
    }
    void TearDown() override {
        // FormClose is called directly because Close() asks about pending changes, and several
        // tests end with some and no answer queued.
        if (form_ && form_->Editing)
            form_->FormClose(action_);
        form_.reset();
        IntrastatWindows::TearDown();
    }
    // The shown grid column of a field: its title, or "hidden".
    static std::string Title(TIntrastatStat_Frm& f, const std::string& field) {
        // A hidden column is not among the shown ones, so its field falls through to "hidden".
        for (const auto& c : f.Grd.ShownColumns())
            if (c.FieldName == field)
                return c.Title;
        return "hidden";
    }
    void Period(TIntrastatStat_Frm& f, const char* year, const char* month) {
        driver_.SetText(f.God, year);
        driver_.SetText(f.Mes, month);
        // The last focus change takes the input out of the month box, which lets the typed period
        // take effect before the caller goes on.
        driver_.Focus(f.filt);
    }
    std::string Stored(const std::string& what, const std::string& where) {
        // Joining with '' makes SQL return text, so a real number 11 reads "11.0"; NULL joined
        // with '' stays NULL and becomes "null".
        const auto v = Value("SELECT " + what + " || '' FROM DBSys.INTRASTAT WHERE " + where);
        return v.IsNull() ? "null" : v.AsString();
    }

    ui::Owned<TIntrastatStat_Frm> form_;
    ui::CloseAction action_ = ui::CloseAction::Hide;
};

TEST_P(IntrastatEditor, FlowsFilterAndTotalsFollowTheShownRows) {
    auto& f = Open();
    ASSERT_TRUE(f.Editing);
    EXPECT_EQ(f.Br.Caption(), "Брой редове: 2");
    // 978 + 1234567 = 1235545 and 1000 + 12 = 1012; thousands are parted by a space.
    EXPECT_EQ(f.SM.Caption(), "Обща ст-ст: 1 235 545 /  Обща Статистическа ст-ст: 1 012");
    EXPECT_EQ(Title(f, "SendCntr"), "Страна на изпрашане");
    EXPECT_EQ(Title(f, "MadeCntr"), "Страна на произход");
    // RNom follows the shown flow: 4 from the arrivals' NDoc, and 7 after the switch to
    // dispatches.
    EXPECT_EQ(f.RNom, 4);

    driver_.Select(f.Vid, 1);
    EXPECT_EQ(Title(f, "SendCntr"), "Страна на пристигане");
    // Dispatches have no country of origin column; the region's title carries the origin instead.
    EXPECT_EQ(Title(f, "MadeCntr"), "hidden");
    EXPECT_EQ(Title(f, "Region"), "Регион на произход");
    EXPECT_EQ(f.Br.Caption(), "Брой редове: 1");
    EXPECT_EQ(f.RNom, 7);

    driver_.Select(f.Vid, 0);
    // The text with a quote inside has to match nothing instead of breaking the filter expression,
    // and the empty text brings both rows back.
    for (const auto& [text, rows] : std::vector<std::pair<const char*, int>>{
             {"84713000", 1}, {"85171200", 1}, {"84'13000", 0}, {"", 2}}) {
        driver_.SetText(f.filt, text);
        // The filter is applied when its box is left.
        driver_.Focus(f.God);
        EXPECT_EQ(f.Br.Caption(), "Брой редове: " + std::to_string(rows)) << text;
    }
}

TEST_P(IntrastatEditor, NewRowsTakeTheFlowsNumberOrDrawOneOnce) {
    auto& f = Open();
    driver_.Click(f.BitBtn1);
    ASSERT_EQ(f.RCDS->State(), data::DataSetState::Insert);
    // March arrivals already carry number 4, so the new row joins them.
    EXPECT_EQ(f.RCDS->FieldByName("NDoc").AsInteger(), 4);
    EXPECT_EQ(f.RCDS->FieldByName("Godina").AsInteger(), 2013);
    f.RCDS->FieldByName("Id").SetValue(std::string("90000000"));
    ASSERT_TRUE(f.Grd.PostRow());
    // With a number at hand nothing is drawn, and the counters' table does not even get its row.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.Intrastat_Nom").AsInteger(), 0);

    // April has no rows, so its dispatches have no number to take over.
    Period(f, "2013", "4");
    driver_.Select(f.Vid, 1);
    // The first row draws number 1 and the second reuses it. A draw per row would give 2 for the
    // second and leave Dispatches at "2".
    for (const char* id : {"1", "2"}) {
        driver_.Click(f.BitBtn1);
        EXPECT_EQ(f.RCDS->FieldByName("NDoc").AsInteger(), 1) << id;
        EXPECT_EQ(f.RCDS->FieldByName("Vid").AsInteger(), 2);
        EXPECT_EQ(f.RCDS->FieldByName("MadeCntr").AsString(), "");
        f.RCDS->FieldByName("Id").SetValue(std::string(id));
        ASSERT_TRUE(f.Grd.PostRow());
    }
    EXPECT_EQ(Value("SELECT Dispatches FROM DBSys.Intrastat_Nom").AsString(), "1");

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(f.God, "20x3");
    // "20x3" is no year, so the click ends in the message and no row is begun.
    driver_.Click(f.BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Невалидна година или месец!");
    EXPECT_EQ(f.RCDS->State(), data::DataSetState::Browse);
    // One arrival in March and two dispatches in April: changes not yet saved outlive a switch of
    // period or flow.
    EXPECT_EQ(f.PendingChanges(), 3);
}

TEST_P(IntrastatEditor, ADuplicateRowIsAddedIntoTheRowOfItsKeyOrDropped) {
    auto& f = Open();
    driver_.Select(f.Vid, 1);
    // The same duplicate is entered twice. Cancel drops it, Yes adds it to the stored row, and
    // PostRow succeeds both times because the row has been dealt with.
    for (const char* answer : {"Cancel", "Yes"}) {
        driver_.Click(f.BitBtn1);
        f.RCDS->FieldByName("Id").SetValue(std::string("84713000"));
        // Together with the code, period and flow this matches the stored dispatch to FR, which
        // makes the new row a duplicate.
        f.RCDS->FieldByName("SendCntr").SetValue(std::string("FR"));
        f.RCDS->FieldByName("Neto").SetValue(5.0);
        f.RCDS->FieldByName("Stoinost").SetValue(10.0);
        driver_.OnModal("MessageForm", driver_.PressButton(answer));
        ASSERT_TRUE(f.Grd.PostRow());
        EXPECT_EQ(driver_.LastMessage(), "Има генерирани данни за този ред !\r\nЖелаете ли да "
                                         "бъдат добавени към другите?");
        EXPECT_EQ(f.RCDS->RecordCount(), 1) << answer;
    }
    f.RCDS->First();
    // The empty amount takes the added one; an amount the new row lacks stays.
    EXPECT_EQ(f.RCDS->FieldByName("Neto").AsFloat(), 5);
    // 50 + 10 = 60; had the cancelled round been added too, it would be 70.
    EXPECT_EQ(f.RCDS->FieldByName("Stoinost").AsFloat(), 60);
    EXPECT_EQ(f.RCDS->FieldByName("StatSt").AsFloat(), 60);
    EXPECT_TRUE(f.RCDS->FieldByName("Kol").IsNull());
    // The two entries leave a single change, the edit of the stored row; the dropped and merged
    // rows are not counted as inserts.
    EXPECT_EQ(f.PendingChanges(), 1);
}

TEST_P(IntrastatEditor, ClosingWithUnsavedChangesAsksAndSaveStoresThem) {
    auto& f = Open();
    driver_.Focus(f.Grd);
    // The first row is 84713000 with a net mass of 10, the last is 85171200; one gets edited, the
    // other deleted.
    f.RCDS->First();
    f.RCDS->Edit();
    f.RCDS->FieldByName("Neto").SetValue(11.0);
    f.RCDS->Post();
    f.RCDS->Last();
    driver_.Click(f.BitBtn2);
    // One edit and one delete, the 2 that the question below has to name.
    EXPECT_EQ(f.PendingChanges(), 2);

    // "No" refuses the closing, so the window stays visible with its changes.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    f.Close();
    EXPECT_NE(driver_.LastMessage().find("НЕ сте записали направените 2 промени"),
              std::string::npos);
    EXPECT_TRUE(f.Visible());

    driver_.Click(f.SaveToXML);
    EXPECT_EQ(driver_.LastMessage(), "Данните са записани успешно!");
    EXPECT_EQ(Stored("Neto", "Id = '84713000' AND Vid = 1"), "11.0");
    EXPECT_EQ(Stored("COUNT(*)", "Id = '85171200'"), "0");
    // Saving does not end the editing: the window goes on with no pending changes and the
    // remaining row counted.
    EXPECT_TRUE(f.Editing);
    EXPECT_EQ(f.PendingChanges(), 0);
    EXPECT_EQ(f.Br.Caption(), "Брой редове: 1");
}

TEST_P(IntrastatEditor, ARefusedSaveKeepsTheChanges) {
    auto& f = Open();
    driver_.Click(f.BitBtn1);
    f.RCDS->FieldByName("Id").SetValue(std::string("90000000"));
    ASSERT_TRUE(f.Grd.PostRow());
    // Meanwhile the same row reaches the table.
    Exec("INSERT INTO DBSys.INTRASTAT (Godina, Mesec, Vid, Id, NDoc) VALUES (2013, 3, 1,"
         " '90000000', 4)");
    // The new row took number 4 from its flow, so it now clashes with the one inserted behind the
    // editor's back.
    driver_.Click(f.SaveToXML);
    // rfind with position 0 tests the beginning of the text; the rest of the message has to name
    // the row's code.
    EXPECT_EQ(driver_.LastMessage().rfind("POST error!", 0), 0u) << driver_.LastMessage();
    EXPECT_NE(driver_.LastMessage().find("90000000"), std::string::npos);
    // The refused row stays pending, so the user's work is not lost with the failed save.
    EXPECT_EQ(f.PendingChanges(), 1);
    EXPECT_TRUE(f.Editing);
}

TEST_P(IntrastatEditor, ASecondEditorOnlyReadsTheRows) {
    Server().AddUser(2, "Втори", "втора парола", true);
    testkit::Workstation other(Server(), GetParam(), {2, "втора парола"});
    // Logging the second workstation in must not leave its session current, because the form below
    // belongs to the first one.
    ui::SessionScope mine(Ws().Session());
    // The other user opens the data first and thereby holds the editing.
    ASSERT_TRUE(other.Proxy().OpenIntraStat(""));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    auto& f = Open();
    EXPECT_EQ(driver_.LastMessage(), "Интрастат данните се редактират от друг потребител!");
    EXPECT_FALSE(f.Editing);
    // The rows are still loaded and counted, but the grid takes no input and the new-row button is
    // off.
    EXPECT_TRUE(f.Grd.ReadOnly());
    EXPECT_FALSE(f.BitBtn1.Enabled());
    EXPECT_EQ(f.Br.Caption(), "Брой редове: 2");
    // The holder can still close its editing, so the second window did not take it over.
    EXPECT_TRUE(other.Proxy().CloseIntraStat(2));
}

// ---- The generation ----

class IntrastatGeneration : public IntrastatWindows {
protected:
    void SetUp() override {
        IntrastatWindows::SetUp();
        const testkit::IntrastatHead h = testkit::GermanPurchaseHead();
        // Article 100 is in the catalogues and becomes a row; 999 is not, and has to turn up in
        // the closing message instead.
        testkit::IntrastatGoods g{"100", 4, 500, "DE", "CN", "1", "1000", "", "", 0};
        testkit::IntrastatGoods missing{"999", 1, 1, "DE", "CN", "1", "", "", "", 0};
        testkit::AddPostedDocument(Db(), true, 725, 2013, 3, 10, 1, "2013-03-10", "F10",
                                   testkit::PurchaseInvoiceRows(h, {g, missing}));
    }
    // The year, month and flows steps; a flows list without a button name is cancelled.
    void Steps(const char* year, const char* month, std::vector<int> ticked, const char* button) {
        // The handlers run later, inside GenerateIntrastatData, so the ticks are captured by
        // value; the button's name is a literal and outlives the call.
        testkit::AnswerYearAndMonth(driver_, year, month);
        driver_.OnModal("TCheckBox_Frm", [this, ticked, button](ui::Form& f) {
            auto& list = dynamic_cast<reporting::TCheckBox_Frm&>(f);
            EXPECT_EQ(f.Caption(), "Да се генерира ");
            EXPECT_EQ(list.Boxes.at(1)->Caption(), "Дневник за изпращанията");
            // Flows count from 1 and boxes from 0, so flow 2 ticks Boxes[1].
            for (int p : ticked)
                driver_.Click(*list.Boxes.at(static_cast<std::size_t>(p - 1)));
            driver_.Click(*f.FindControl(button));
        });
    }
    // Counts over the whole table, so 0 means that no period and no flow got a row.
    int Rows() { return Value("SELECT COUNT(*) FROM DBSys.INTRASTAT").AsInteger(); }
};

TEST_P(IntrastatGeneration, TheMonthIsBuiltListedAndOpenedInTheEditor) {
    Steps("2013", "3", {1, 2}, "BitBtn3");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    std::string shown;
    driver_.OnModal("IntrastatStat_Frm", [&](ui::Form& form) {
        auto& f = dynamic_cast<TIntrastatStat_Frm&>(form);
        // Collected here and compared after the run, so a window that did not open shows as an
        // empty text.
        shown = f.God.Text() + "/" + f.Mes.Text() + " " + std::to_string(f.Vid.ItemIndex()) + " " +
                f.Br.Caption();
        driver_.Click(f.BitBtn3);
    });
    GenerateIntrastatData();
    const std::string done = driver_.Messages().at(0).Text;
    EXPECT_EQ(done.rfind("Генерирането завърши успешно!\r\n", 0), 0u) << done;
    EXPECT_NE(done.find("Документ 725 № F10 (Арх. 10-1), материал 999"), std::string::npos) << done;
    // The editor opens on the generated month with the first flow chosen; article 999 gave no row,
    // so the count is 1.
    EXPECT_EQ(shown, "2013/3 0 Брой редове: 1");
    EXPECT_EQ(Value("SELECT Stoinost || ' ' || NDoc FROM DBSys.INTRASTAT WHERE Vid = 1").AsString(),
              "978.0 1");

    // Again: the question; Cancel leaves the rows, Yes builds them again with the same numbers.
    Exec("UPDATE DBSys.INTRASTAT SET Neto = 99");
    // The 99 just written marks the existing rows: a rebuilt row would get its own net mass back.
    Steps("2013", "3", {1, 2}, "BitBtn3");
    driver_.OnModal("MessageForm", driver_.PressButton("Cancel"));
    GenerateIntrastatData();
    EXPECT_EQ(driver_.LastMessage(),
              "Има генерирани данни за този период !\r\nЖелаете ли да бъдат генерирани наново?");
    // The smallest value is still 99, so none of the rows was rebuilt after Cancel.
    EXPECT_EQ(Value("SELECT MIN(Neto) FROM DBSys.INTRASTAT").AsInteger(), 99);

    Steps("2013", "3", {1, 2}, "BitBtn3");
    // Two messages in a row: Yes answers the question and OK the closing report.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("IntrastatStat_Frm", driver_.PressButton("BitBtn3"));
    GenerateIntrastatData();
    EXPECT_EQ(Value("SELECT Neto || ' ' || NDoc FROM DBSys.INTRASTAT WHERE Vid = 1").AsString(),
              "10.0 1");
    // Both counters stay at 1 after the second build. Dispatches have one as well, though the
    // purchase gives that flow no goods.
    EXPECT_EQ(Value("SELECT Arrivals || '/' || Dispatches FROM DBSys.Intrastat_Nom").AsString(),
              "1/1");
}

TEST_P(IntrastatGeneration, CancelledFlowsOrAnOldMonthChangeNothing) {
    // BitBtn5 leaves the flows list although a flow is ticked, and the run ends without a message.
    Steps("2013", "3", {1}, "BitBtn5");
    GenerateIntrastatData();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(driver_.Messages().empty());

    Exec("INSERT INTO DBSys.INTRASTAT (Godina, Mesec, Vid, NDoc, Neto) VALUES (2007, 5, 1, 3, 8)");
    // 2007 is the last year that is refused; the row put in above has to keep its net mass of 8.
    Steps("2007", "5", {1}, "BitBtn3");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    GenerateIntrastatData();
    EXPECT_EQ(driver_.LastMessage(),
              "Данните за този период не се генерират наново (година до 2007)!");
    EXPECT_EQ(Value("SELECT Neto || '' FROM DBSys.INTRASTAT WHERE Godina = 2007").AsString(),
              "8.0");
}

// To gtest a derived fixture is a suite of its own, so each of the three needs its own
// instantiation for its tests to run.
PELVA_BOTH_MODES(IntrastatWindows);
PELVA_BOTH_MODES(IntrastatEditor);
PELVA_BOTH_MODES(IntrastatGeneration);

} // namespace intrastat_windows_test
} // namespace vat
