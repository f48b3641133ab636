// The open-items and unpaid-invoice pickers on both roads: the server's items in the windows,
// the choice and the cancel, the search by account and code, and the F9 of the report dialogs
// through the installed hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/CashFeatures.h"
#include "cash/OpenItemPicks.h"
#include "cash/TFormSprrazchet.h"
#include "cash/TFormSprrazchet_1.h"
#include "common/CatalogLookupImpl.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
#include "ledger/OpenItemFetch.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reporting/AccountItemPick.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/PostingLines.h"

namespace cash {
namespace open_item_pickers_test {

using testkit::PostingLine;

// The fixture seeds two accounts with open and settled items and installs the pickers' hooks. A
// test registers its answer to a window first and then calls the picker, which returns only when
// the handler has closed that window.
class OpenItemPickers : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The global lookup points at a member of this fixture, so TearDown() must clear it before
        // the object goes.
        common::SetCatalogLookup(&lookup_);
        RegisterCashFeatures();
        // Account 411 is marked as keeping open items on level 2 only. Supplier 20 gets two
        // invoices on 401, one to stay open and one to be settled.
        Exec("UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = '0', MS_L2 = '0' WHERE Ms_id IN"
             " ('411', '401');"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД'),"
             " ('20', 'Доставчик ЕООД');"
             "INSERT OR REPLACE INTO DBKont.AccRazchet (Smetka, L1, L2) VALUES ('411', 'False', "
             "'True');"
             "INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, Smetka, An1, An2) VALUES"
             " ('20', '123', '2012-03-03', '401', '20', '123'),"
             " ('20', '124', '2012-03-04', '401', '20', '124');");
        auto firm = Server().OpenFirm();
        // The remainders the tests expect: invoice 1500 has 120 - 20 = 100 and 1501 has 80 - 80 =
        // 0; supplier invoice 123 has 600 - 100 = 500 and 124 has 70 - 70 = 0. The zero ones must
        // not be offered.
        for (const PostingLine& l : std::vector<PostingLine>{
                 {"411", "15", "1500", "", "", "", "2012-03-01", 120, 0},
                 {"411", "15", "1500", "", "", "", "2012-03-20", 0, 20},
                 {"411", "15", "1501", "", "", "", "2012-03-02", 80, 0},
                 {"411", "15", "1501", "", "", "", "2012-03-05", 0, 80},
                 {"401", "20", "123", "", "", "", "2012-03-03", 0, 600},
                 {"401", "20", "123", "", "", "", "2012-03-10", 100, 0},
                 {"401", "20", "124", "", "", "", "2012-03-04", 0, 70},
                 {"401", "20", "124", "", "", "", "2012-03-11", 70, 0},
             })
            testkit::AddPostingLine(firm->Db(), l);
        // The work session can outlive a test, so an open-items table left in Temp is dropped to
        // start without old items.
        auto& work = common::WorkSession();
        if (work.TableExists("Temp", ledger::kOpenItemsTable))
            work.Db().Execute(std::string("DROP TABLE Temp.") + ledger::kOpenItemsTable);
    }
    // Undoes the global registrations in SetUp(), so a later test does not reach hooks it did not
    // install, and leaves the base for last.
    void TearDown() override {
        reporting::SetOpenItemHooks({});
        documents::Services().PickUnpaidInvoice = nullptr;
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Later than every seeded posting, the last being of 20.03.2012, so all of them count.
    static core::DateTime Day() { return core::StrToDate("31.03.2012"); }

    // Answers the open-items window: its codes into offered, then OK on the row of code, or
    // "Изход" when code is empty.
    void AnswerOpenItems(const std::string& code) {
        // The code is captured by value because the handler runs after this function has returned.
        // Registering again sets the answer for the next opening.
        driver_.OnModal("FormSprrazchet", [this, code](ui::Form& f) {
            // The cast to a reference throws if a different form opens under this name.
            auto& w = dynamic_cast<TFormSprrazchet&>(f);
            // The loop leaves the cursor past the end, so the choice below has to locate its row
            // again. Rows are appended to offered, which is not cleared between windows.
            for (w.DSrc().First(); !w.DSrc().Eof(); w.DSrc().Next())
                offered.push_back(
                    w.DSrc().FieldByName("Id").AsString() + " " +
                    core::FormatFloat("0.00", w.DSrc().FieldByName("zad").AsFloat()) + " " +
                    core::FormatFloat("0.00", w.DSrc().FieldByName("pl").AsFloat()) + " " +
                    core::FormatFloat("0.00", w.DSrc().FieldByName("ost").AsFloat()));
            columns = w.Grd.Columns().size();
            // A code that is not in the list also ends in the exit button, so a missing item shows
            // up as an empty choice instead of a wrong one.
            if (!code.empty() && w.DSrc().Locate("Id", {data::Value(code)}))
                driver_.Click(w.BitBtn1);
            else
                driver_.Click(w.Button1);
        });
    }

    common::CatalogLookupImpl lookup_;
    std::vector<std::string> offered;
    std::size_t columns = 0;
};

TEST_P(OpenItemPickers, TheAccountsMarkingSaysWhichLevelKeepsOpenItems) {
    // The stored marks are 'False' for level 1 and 'True' for level 2, and account 412 has no row
    // at all.
    EXPECT_TRUE(ledger::IsOpenItemAccount("411", 2));
    EXPECT_FALSE(ledger::IsOpenItemAccount("411", 1));
    EXPECT_FALSE(ledger::IsOpenItemAccount("412", 2));
    // Level 6 is past the five levels a posting line has, and must give false, not an error.
    EXPECT_FALSE(ledger::IsOpenItemAccount("411", 6));
}

TEST_P(OpenItemPickers, F9OfAReportDialogOffersTheServersOpenItems) {
    AnswerOpenItems("1500");
    // Asks for level 2 of account 411 with customer 15 already given as level 1. The hooks fetch
    // the items and open the window answered above.
    const auto choice = reporting::PickAccountItem("411", {"15", "", "", "", ""}, Day(), 2, "", "");
    // Debit, credit and remainder of the one open invoice; 1501 is settled and therefore absent.
    EXPECT_EQ(offered, (std::vector<std::string>{"1500 120.00 20.00 100.00"}));
    EXPECT_EQ(columns, 7u); // the two date columns
    // Target repeats the level that was filled, and Key is the code for it.
    EXPECT_EQ(choice.Target, 2);
    EXPECT_EQ(choice.Key, "1500");
}

TEST_P(OpenItemPickers, PickOpenItemGivesTheKeyAndRemainderOrNothingOnExit) {
    // Here the caller supplies the rows itself, so nothing is fetched from the server.
    data::MemTable rows;
    rows.AddFieldDef("Id", data::FieldType::String, 20);
    rows.AddFieldDef("Text", data::FieldType::String, 40);
    rows.AddFieldDef("zad", data::FieldType::Float);
    rows.AddFieldDef("pl", data::FieldType::Float);
    rows.AddFieldDef("ost", data::FieldType::Float);
    rows.CreateDataSet();
    rows.AppendRecord({data::Value("7"), data::Value("x"), data::Value(10.0), data::Value(2.5),
                       data::Value(7.5)});
    // Start values that no outcome produces, so the checks prove both outputs were written.
    double remainder = -1;
    std::string key = "old";
    AnswerOpenItems("7");
    PickOpenItem(remainder, &rows, key);
    EXPECT_EQ(key, "7");
    EXPECT_DOUBLE_EQ(remainder, 7.5);
    EXPECT_EQ(columns, 5u); // no date columns without OtData
    // Leaving through the exit button clears the key and sets the remainder to 0. The caller's
    // earlier values are lost, unlike in PickUnpaidInvoice, which leaves its outputs alone.
    AnswerOpenItems("");
    PickOpenItem(remainder, &rows, key);
    EXPECT_EQ(key, "");
    EXPECT_DOUBLE_EQ(remainder, 0);
}

TEST_P(OpenItemPickers, TheSearchLocatesTheCodeUnderTheChosenAccount) {
    data::MemTable rows;
    rows.AddFieldDef("Id", data::FieldType::String, 20);
    rows.AddFieldDef("Text", data::FieldType::String, 40);
    rows.AddFieldDef("zad", data::FieldType::Float);
    rows.AddFieldDef("pl", data::FieldType::Float);
    rows.AddFieldDef("ost", data::FieldType::Float);
    rows.AddFieldDef("Smetka", data::FieldType::String, 20);
    rows.CreateDataSet();
    // The same code 15 under both accounts: only Smetka tells the rows apart, so a search by code
    // alone would stop at 411.
    for (const char* account : {"411", "412"})
        rows.AppendRecord({data::Value("15"), data::Value(account), data::Value(1.0),
                           data::Value(0.0), data::Value(1.0), data::Value(account)});
    // Starts on 411, so ending on 412 shows that the search moved the cursor.
    rows.First();
    // The window is not run modally; its handlers are called directly, and the cursor is checked
    // on the caller's own table.
    TFormSprrazchet w(nullptr);
    w.HelpTP = true;
    w.ShowDataSet(rows);
    std::vector<std::string> listed;
    testkit::AnswerPickList(driver_, "Smetka", listed, data::Value("412"));
    // A typed letter starts the search, and Cyrillic input must work as well as Latin.
    char32_t key = U'т'; // Cyrillic
    w.FormKeyPress(w, key);
    // A zeroed key is consumed, so the letter is not processed any further.
    EXPECT_EQ(key, 0u);
    // The accounts are offered for choice before the code is looked for.
    EXPECT_EQ(listed, (std::vector<std::string>{"411", "412"}));
    EXPECT_EQ(rows.FieldByName("Smetka").AsString(), "412");
    // A search left without a choice moves nothing.
    testkit::AnswerPickList(driver_, "Smetka", listed);
    // Back on 411, so an unwanted move to 412 would be seen.
    rows.First();
    w.SearchBtnClick();
    EXPECT_EQ(rows.FieldByName("Smetka").AsString(), "411");
}

TEST_P(OpenItemPickers, PickUnpaidInvoiceOffersTheSuppliersOpenInvoices) {
    // Marker values: they must be replaced by a choice and survive a cancel.
    std::string ost = "keep", invoice = "keep", code = "keep";
    std::vector<std::string> shown;
    std::string mask;
    // Capturing the locals by reference works because the window opens and closes inside the call
    // below.
    driver_.OnModal("FormSprrazchet_1", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormSprrazchet_1&>(f);
        for (w.CDS.First(); !w.CDS.Eof(); w.CDS.Next())
            shown.push_back(w.CDS.FieldByName("NFakt").AsString());
        for (const auto& c : w.Grd.Columns())
            if (c.FieldName == "Ost")
                mask = c.DisplayFormat;
        // The walk ended past the last row, and OK takes the current one, so the cursor goes back
        // first.
        w.CDS.First();
        driver_.Click(w.BitBtn1);
    });
    ASSERT_TRUE(documents::PickUnpaidInvoice("20", 3, Day(), ost, invoice, code));
    // Invoice 124 is settled by its 70 payment and is left out.
    EXPECT_EQ(shown, (std::vector<std::string>{"123"}));
    EXPECT_FALSE(mask.empty());
    // The remainder comes back as bare text, 600 - 100 = "500", although the grid column has a
    // display mask.
    EXPECT_EQ(ost, "500");
    EXPECT_EQ(invoice, "123");
    EXPECT_EQ(code, "20");

    // Esc leaves it without a choice even with a row selected.
    ost = invoice = code = "keep";
    driver_.OnModal("FormSprrazchet_1", driver_.PressKey(ui::VK_ESCAPE));
    EXPECT_FALSE(documents::PickUnpaidInvoice("20", 3, Day(), ost, invoice, code));
    EXPECT_EQ(ost + invoice + code, "keepkeepkeep");

    // Supplier 21 has no invoices, so a message opens in place of the list and needs its own
    // answer.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(documents::PickUnpaidInvoice("21", 3, Day(), ost, invoice, code));
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
}

// The customs declaration's line dialog asks with kind 13: the supplier's purchase invoices, as
// the payment documents' kind 3 lists them.
TEST_P(OpenItemPickers, TheCustomsLineKindListsTheSuppliersInvoices) {
    // Both kinds run the same steps and must agree on the list, the remainder and the chosen
    // invoice.
    for (const int kind : {3, 13}) {
        // Declared inside the loop so each kind starts with an empty list; the handler is
        // registered again to refer to this pass's variable.
        std::vector<std::string> shown;
        driver_.OnModal("FormSprrazchet_1", [&](ui::Form& f) {
            auto& w = dynamic_cast<TFormSprrazchet_1&>(f);
            for (w.CDS.First(); !w.CDS.Eof(); w.CDS.Next())
                shown.push_back(w.CDS.FieldByName("NFakt").AsString() + " " +
                                core::FormatFloat("0.00", w.CDS.FieldByName("Ost").AsFloat()));
            w.CDS.First();
            driver_.Click(w.BitBtn1);
        });
        std::string ost, invoice, code;
        ASSERT_TRUE(documents::PickUnpaidInvoice("20", kind, Day(), ost, invoice, code)) << kind;
        EXPECT_EQ(shown, (std::vector<std::string>{"123 500.00"})) << kind;
        EXPECT_EQ(invoice, "123") << kind;
    }
    // Any other kind is no list.
    std::string ost = "keep", invoice = "keep", code = "keep";
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The supplier is the one with an open invoice, so the refusal is due to the kind and not to
    // missing data.
    EXPECT_FALSE(documents::PickUnpaidInvoice("20", 5, Day(), ost, invoice, code));
    EXPECT_EQ(invoice, "keep");
}

PELVA_BOTH_MODES(OpenItemPickers);

} // namespace open_item_pickers_test
} // namespace cash
