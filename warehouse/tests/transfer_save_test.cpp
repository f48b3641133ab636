// The save of the transfer window on both roads: its rows, the number drawn or typed, the stock
// check with its per-kind exemptions, the postings and registers, the print and the next
// transfer, the extraction of the stored transfer, and the invoice made from a transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerTableSource.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "printing/TransferPrints.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/tests/RecordRows.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferExtraction.h"
#include "warehouse/transfers/TransferInvoice.h"
#include "warehouse/transfers/TransferSave.h"

namespace warehouse {
namespace transfer_save_test {

// Fills a transfer window through small helpers, queues answers for the dialogs the save will
// raise, clicks the save button and then compares the database, the window and the driver's
// messages with what is expected. Answers must be queued before the click, because the dialogs
// open while it is still running. The fixture seeds two warehouses, a MOL and two articles, and
// replaces the print service by a recorder that writes into printed_. Two tests leave out the save
// and call the record builder and the invoice line builder directly on the window's rows.
class TransferSave : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2024});
        // Neither a fixed warehouse nor a rights filter may narrow the choice here, since the
        // tests move goods between warehouses 1 and 2.
        s.FixedWarehouse.clear();
        s.UserFilter.clear();
        // Article 100 carries VAT 20 and income account 702, which the invoice test reads back
        // from its lines; article 200 has no income account. The ForGroup30 rows put the warehouse
        // on level 1 and the article on level 2 of accounts 304 and 302, matching the 304/1/code
        // path that AddLine writes. INSERT OR REPLACE overwrites a row already there instead of
        // failing on its key.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Втори');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иванов');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka304_pr) VALUES"
             " ('100', 'Болт', 'бр', 20, '702'), ('200', 'Брашно', 'кг', 20, '');"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', "
             "'1', 1, 2),"
             " ('302', '0', 1, 2);");
        // Done for the test that reads document 301 back through LoadExtractedDocument.
        RegisterTransferExtraction();
        // The router's print, with the number the open window offers it.
        documents::Services().PrintPostedDocument = [this](std::int64_t ned, bool,
                                                           const std::string&, core::DateTime,
                                                           std::int64_t sar1, std::int64_t) {
            // The hook may be unset, or set and return no number; both are recorded as "-". The
            // number is asked for at the moment of printing, so a real number in printed_ shows
            // that the window still offered it then.
            const auto& open = printing::GetTransferPrintHooks().OpenTransferNumber;
            const auto number = open ? open() : std::nullopt;
            printed_.push_back(std::to_string(ned) + "/" + std::to_string(sar1) + " " +
                               number.value_or("-"));
        };
    }
    void TearDown() override {
        // The recorder captures this fixture, so it is removed before the fixture goes; a later
        // print would otherwise write into a destroyed object.
        documents::Services().PrintPostedDocument = nullptr;
        DocumentWindowModes::TearDown();
    }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        // The tests write a setting before they build the window, so the value is in place whether
        // it is read on opening or on saving.
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }

    // The window shown with its header filled: 15.03.2024, warehouse 1 to 2, MOL 7 on both.
    ui::Owned<TPrem_form> Ready() {
        auto f = ui::MakeForm<TPrem_form>();
        f->Show();
        // The fields are filled directly, without typing or focus moves through the driver. Text
        // that depends on leaving a field, such as the warehouse name in Label15, is therefore set
        // by the test that needs it.
        f->DataSch.SetText("15.03.2024");
        f->DataDoc.SetText("15.03.2024");
        f->FromSKL.SetText("1");
        f->ToSKL.SetText("2");
        f->FromSKLMOL.SetText("7");
        f->ToSKLMOL.SetText("7");
        return f;
    }
    // A stock line of article `code` on 304/1/code.
    static void AddLine(TPrem_form& f, const std::string& code, int kind, double qty, double value,
                        const std::string& smetka60 = "", const std::string& part = "") {
        // The row goes straight into TempCDS, past the line dialog and its stock check, so a test
        // can hold a line that the dialog would refuse.
        auto& t = *f.TempCDS;
        t.Append();
        t.FieldByName("MatNo").SetAsString(code);
        t.FieldByName("MatDesc").SetAsString("Артикул " + code);
        t.FieldByName("Mesure").SetAsString("бр");
        // The price is derived from the value: 6.00 for 3 pieces gives 2.00. A line with no
        // quantity gets 0 instead of a division by zero.
        t.FieldByName("Price").SetAsFloat(qty == 0 ? 0 : value / qty);
        t.FieldByName("Amount").SetAsFloat(qty);
        t.FieldByName("Value").SetAsFloat(value);
        t.FieldByName("Smetka").SetAsString("304");
        t.FieldByName("AN1").SetAsString("1");
        t.FieldByName("AN2").SetAsString(code);
        // Kinds used in these tests: 0 material, 1 goods, 3 work in progress, 4 free text, 5
        // low-value. The kind decides which exemption applies in the stock check and whether the
        // line can be invoiced.
        t.FieldByName("MatORstok").SetAsInteger(kind);
        // The conversion account. A line that has one keeps its normal record type in a red
        // transfer.
        t.FieldByName("Smetka60").SetAsString(smetka60);
        t.FieldByName("Part").SetAsString(part);
        t.Post();
    }
    static void AddText(TPrem_form& f, const std::string& text) {
        auto& t = *f.TempCDS;
        t.Append();
        t.FieldByName("MatDesc").SetAsString(text);
        // Part 999999 together with kind 4 marks a free-text row. The extraction test expects the
        // same part on the row that comes back, so the two values belong together.
        t.FieldByName("Part").SetAsString("999999");
        t.FieldByName("MatORstok").SetAsInteger(4);
        t.Post();
    }
    // The answers after a stored document: the archive number, then the print offer.
    void AfterSave(bool print = false) {
        // Both answers wait for dialogs that a successful save opens. After a refused save they
        // would stay queued, which is what the PendingAnswers checks reveal.
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton(print ? "YesBtn" : "NoBtn"));
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    std::int64_t Stored() {
        // Counts every stored transfer in the database, so a test that saves in several rounds has
        // to compare the count before and after.
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 301").AsLargeInt();
    }
    std::int64_t LastSar1() {
        // COALESCE turns the NULL of an empty table into 0, so a check for a value above 0 also
        // tells whether anything was stored. MAX picks the wanted document because the calling
        // test stores a single transfer.
        return Value("SELECT COALESCE(MAX(SAR1), 0) FROM DbSysD.SYS_VD_D WHERE NED = 301")
            .AsLargeInt();
    }

    std::vector<std::string> printed_;
};

using test_records::Rows;

TEST_P(TransferSave, TheWindowsRowsAndTheRedTransferKind) {
    // One window serves both passes; what changes is the red flag given to AppendTransferRecords.
    // The three rows cover a line without a conversion account, a line with one, and a free text.
    auto f = Ready();
    AddLine(*f, "100", 1, 3, 6);
    AddLine(*f, "200", 0, 2, 4, "302", "П7");
    AddText(*f, "Забележка");
    for (const bool red : {false, true}) {
        SCOPED_TRACE(red);
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        // Each pass gets its own empty record set, otherwise the second pass would count the rows
        // of the first as well.
        ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
        AppendTransferRecords(*f, *records, red);
        const auto rows = Rows(*records);
        // One header record, two stock lines and one text.
        ASSERT_EQ(rows.size(), 4u);
        // With the red transfer only the line without a conversion account turns red.
        const std::vector<std::int64_t> kinds = {3011, red ? 3012 : 3014, 3014, 3013};
        // Values per record in the same order: 23 in the header, 32 in a stock line, 1 in a text.
        // The checks below address values by position, so a field inserted in the middle shifts
        // them.
        const std::vector<std::size_t> sizes = {23, 32, 32, 1};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Records are numbered from 1 without gaps, with the header as number 1.
            EXPECT_EQ(rows[i].No, static_cast<std::int64_t>(i + 1));
            EXPECT_EQ(rows[i].TipRec, kinds[i]) << i;
            EXPECT_EQ(rows[i].Values.size(), sizes[i]) << i;
        }
        // In the header, value 0 is the accounting date, 3 the source warehouse and 5 the
        // destination.
        EXPECT_EQ(rows[0].Values[0] + " " + rows[0].Values[3] + ">" + rows[0].Values[5],
                  "15.03.2024 1>2");
        // In a stock line, value 25 holds the conversion account, 26 the kind and 27 the part. The
        // goods line without a part gives "1/", the material line with part П7 and account 302
        // gives "0/П7/302".
        EXPECT_EQ(rows[1].Values[26] + "/" + rows[1].Values[27], "1/");
        EXPECT_EQ(rows[2].Values[26] + "/" + rows[2].Values[27] + "/" + rows[2].Values[25],
                  "0/П7/302");
        EXPECT_EQ(rows[2].Values[12], "2");
        EXPECT_EQ(rows[3].Values[0], "Забележка");
    }
}

TEST_P(TransferSave, AnEmptyNumberIsDrawnPastUsedOnesAndATypedOneIsChecked) {
    // The counter stands at 40 while 41 and 42 are already in the register for the same month. The
    // draw has to pass both and arrive at 43.
    Exec(
        "INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('MPreCount', 0, '', 40);"
        "INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month) VALUES ('41', 2024, 3), ('42', 2024, 3);");
    {
        auto f = Ready();
        // A text row satisfies the rule that a transfer must have rows and takes no stock, so the
        // number is the single matter under test.
        AddText(*f, "Само текст");
        AfterSave();
        driver_.Click(f->BitBtn1);
        EXPECT_EQ(f->NomDoc.Text(), "43");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        // The drawn number must also reach the register, since that is where used numbers are
        // looked up.
        EXPECT_EQ(Value("SELECT count(*) FROM DBSys.Prem_Skl WHERE NoIsk = '43'").AsLargeInt(), 1);
    }
    auto f = Ready();
    AddText(*f, "Само текст");
    // The blanks around the number check that it is trimmed before the lookup; the message names
    // it as 42.
    f->NomDoc.SetText(" 42 ");
    Ok();
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 42");
    EXPECT_EQ(f->NomDoc.Text(), "");
    // The one document is that of the first block; the refused save added nothing.
    EXPECT_EQ(Stored(), 1);
}

// A shortage refuses the save with the report and keeps the window; a kind whose setting lets it
// go below zero is left out of the check, the others are still checked.
TEST_P(TransferSave, TheStockCheckRefusesShortKindsOnly) {
    // No stock is entered by this fixture for 304/1/100, so a line of 5 pieces is short unless its
    // kind is exempt. The third case puts an exempt and a checked kind in one document, to show
    // that an exemption covers its own lines and not the whole transfer.
    const struct {
        const char* what;
        bool goodsExempt;
        std::vector<int> kinds;
        bool stored;
    } cases[] = {
        {"a material line beyond stock", false, {0}, false},
        {"goods exempt: a goods line passes", true, {1}, true},
        {"goods exempt: a material line is still refused", true, {1, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written for both values, so that no case inherits the setting of the one before it.
        Setting(1, 703, 788, 102, c.goodsExempt ? "True" : "False");
        // The cases share one database, hence the count taken before each save.
        const auto before = Stored();
        auto f = Ready();
        for (int kind : c.kinds)
            AddLine(*f, "100", kind, 5, 10);
        if (c.stored) {
            AfterSave();
        } else {
            Ok(); // the shortage report
        }
        driver_.Click(f->BitBtn1);
        // In a stored case this proves that the archive number and the print offer were both
        // asked; in a refused one, that the report was shown.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(Stored() - before, c.stored ? 1 : 0);
        if (!c.stored) {
            EXPECT_EQ(driver_.LastMessage(),
                      "Има недостиг на количество. Корегирайте някой от редовете.");
            // After a refusal the user must be able to correct the rows and save again: the button
            // is enabled and no row is lost.
            EXPECT_TRUE(f->BitBtn1.Enabled());
            EXPECT_EQ(f->TempCDS->RecordCount(), static_cast<int>(c.kinds.size()));
        }
    }
}

TEST_P(TransferSave, ADateOrAFieldMissingStopsTheSaveWithTheWindowKept) {
    auto f = Ready();
    AddLine(*f, "100", 1, 1, 2);
    // One thing is taken away at a time and put back before the next click, so each refusal has a
    // single cause and its message can be matched exactly.
    f->ToSKLMOL.SetText("");
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
    EXPECT_TRUE(f->ToSKLMOL.Focused());
    f->ToSKLMOL.SetText("7");
    f->DataSch.SetText("");
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Липсва счетоводна дата!");
    EXPECT_TRUE(f->DataSch.Focused());
    f->DataSch.SetText("15.03.2024");
    // With the header complete again, an empty document is the remaining reason to refuse.
    f->TempCDS->EmptyDataSet();
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    EXPECT_EQ(Stored(), 0);
    EXPECT_TRUE(f->BitBtn1.Enabled());
}

// 3 pieces of article 100 worth 6.00 from warehouse 1 to 2: posted, registered, printed while
// the window still shows its number, the next transfer asked for; then extracted back.
TEST_P(TransferSave, ASavedTransferPostsPrintsAndExtractsIntoTheWindow) {
    // Goods are exempt from the stock check here, so the transfer can be saved without any stock
    // entered first.
    Setting(1, 703, 788, 102, "True");
    {
        auto f = Ready();
        f->NomDoc.SetText("17");
        // Set by hand because no warehouse field is left through the driver; the extracted window
        // must show this name again.
        f->Label15.SetCaption("Централен");
        AddLine(*f, "100", 1, 3, 6);
        AddText(*f, "Забележка");
        AfterSave(true);
        driver_.Click(f->BitBtn1);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        // Runs what the save left to the message loop before the database, the print and the
        // opened windows are examined.
        driver_.ProcessMessages();
    }
    const std::int64_t sar1 = LastSar1();
    // Stops here if nothing was stored, since each check below uses this number.
    ASSERT_GT(sar1, 0);
    const auto postings =
        testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1));
    // Account and article stay the same on both sides and just the warehouse level changes from 1
    // to 2, with 3 pieces on debit and credit for 6.00.
    EXPECT_EQ(postings, (std::vector<std::string>{"Dt 304/2/100 Kt 304/1/100 6.00 x3/3"}));
    EXPECT_EQ(Value("SELECT Sar1 FROM DBSys.Prem_Skl WHERE NoIsk = '17'").AsLargeInt(), sar1);
    // The 17 after the document key shows that the print ran while the window could still give its
    // number; a closed window would have left "-".
    EXPECT_EQ(printed_, (std::vector<std::string>{"301/" + std::to_string(sar1) + " 17"}));
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 301}}));

    ASSERT_TRUE(documents::LoadExtractedDocument(301, 2024, 3, std::to_string(sar1),
                                                 Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE "
                                                       "SAR1 = ?",
                                                       {sar1})
                                                     .AsString(),
                                                 ""));
    // The extraction opens its own window, so it is looked for among the MDI children. The cast
    // passes over other forms, and if several match, the last one is taken.
    TPrem_form* g = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<TPrem_form*>(child))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->NomDoc.Text() + " " + g->DataSch.Text() + " " + g->FromSKL.Text() + ">" +
                  g->ToSKL.Text() + " " + g->Label15.Caption(),
              "17 15.03.2024 1>2 Централен");
    ASSERT_EQ(g->TempCDS->RecordCount(), 2);
    // The rows must come back in the order they were entered: the goods line, then the text.
    g->TempCDS->First();
    EXPECT_EQ(g->TempCDS->FieldByName("MatNo").AsString(), "100");
    EXPECT_EQ(g->TempCDS->FieldByName("Amount").AsFloat(), 3);
    EXPECT_EQ(g->TempCDS->FieldByName("Value").AsFloat(), 6);
    EXPECT_EQ(g->TempCDS->FieldByName("MatORstok").AsInteger(), 1);
    // Account and five levels joined by slashes. The last three levels are empty, which leaves the
    // three slashes at the end.
    EXPECT_EQ(g->Label7.Caption(), "304/1/100///");
    // Lines added after the extraction see the stock less what this line takes.
    const LimitAmounts taken = TakenByDocument(*g->LimitTB, {"1", "100", 1});
    EXPECT_EQ(taken.Kol, 3);
    EXPECT_EQ(taken.Sum, 6);
    g->TempCDS->Next();
    EXPECT_EQ(g->TempCDS->FieldByName("Part").AsString(), "999999");
    EXPECT_EQ(g->TempCDS->FieldByName("MatDesc").AsString(), "Забележка");
    // The lines in the window are asked about before they go.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    g->Close();
    driver_.ProcessMessages();
}

// A goods line of 2 pieces sold for 24.00 with VAT 20 %; a free-text line; the low-value and
// work-in-progress lines named, not invoiced; a line of no quantity priced 0.
TEST_P(TransferSave, TheInvoiceLinesOfATransfer) {
    auto f = Ready();
    AddLine(*f, "100", 1, 2, 6);
    // AddLine leaves ProdSum unset, so the row just added is reopened to give it the selling value
    // of 24.00.
    f->TempCDS->Last();
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("ProdSum").SetAsFloat(24);
    f->TempCDS->Post();
    AddText(*f, "Забележка");
    // Kinds 5 and 3 cannot be invoiced. They have to come back in the returned list as code and
    // description, so that the user learns what was left out.
    AddLine(*f, "M1", 5, 1, 3, "", "M");
    AddLine(*f, "300", 3, 1, 3);
    AddLine(*f, "100", 1, 0, 0);
    std::unique_ptr<data::MemTable> lines;
    // The call fills the pointer, so both its result and the pointer are checked before the table
    // is used.
    ASSERT_TRUE(common::BorrowServerTable(lines, "W789", true, 0) && lines);
    const auto left = AppendInvoiceLinesFromTransfer(*f->TempCDS, "2", *lines);
    EXPECT_EQ(left, (std::vector<std::string>{"M1 Артикул M1", "300 Артикул 300"}));
    // The goods line, the text and the line without quantity; the two lines named above are not
    // among them.
    ASSERT_EQ(lines->RecordCount(), 3);
    const auto text = [&](const char* n) { return lines->FieldByName(n).AsString(); };
    const auto number = [&](const char* n) { return lines->FieldByName(n).AsFloat(); };
    int goods = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        // Sign 24 is a text line and 22 an article line; the remaining checks apply to articles.
        if (lines->FieldByName("Sign").AsInteger() == 24) {
            EXPECT_EQ(text("Text"), "Забележка");
            continue;
        }
        ++goods;
        EXPECT_EQ(lines->FieldByName("Sign").AsInteger(), 22);
        EXPECT_EQ(lines->FieldByName("Wath").AsInteger(), 205);
        // The income account comes from the article's card. Both paths carry warehouse 2, the
        // destination passed to the call, because the goods are sold from where the transfer
        // brought them.
        EXPECT_EQ(text("Smetka_pr") + " " + text("An1_pr") + "/" + text("An2_pr"), "702 2/100");
        EXPECT_EQ(text("Skld") + " " + text("An1") + "/" + text("An2"), "2 2/100");
        // The two article lines differ in quantity alone, so it tells them apart without relying
        // on their order. A quantity of 0 must give price 0, not a division by zero.
        if (number("Kol1") == 0) {
            EXPECT_EQ(number("EdCena"), 0);
            EXPECT_EQ(number("Suma"), 0);
            continue;
        }
        EXPECT_EQ(number("Kol1"), 2);
        // The selling value includes VAT: 24.00 / 1.20 = 20.00 net, 4.00 VAT, and 20.00 / 2 pieces
        // = 10.00 for one.
        EXPECT_EQ(number("Suma"), 20);
        EXPECT_EQ(number("DDS"), 4);
        EXPECT_EQ(number("SumaDDS"), 24);
        EXPECT_EQ(number("EdCena"), 10);
    }
    // Proves that the loop met both article lines; checks inside a loop say nothing about rows
    // that never came.
    EXPECT_EQ(goods, 2);
}

// With "ФАКТУРА" checked the saved transfer's lines go to a new invoice made from a transfer, and
// the transfer closes.
TEST_P(TransferSave, ASavedTransferWithTheInvoiceBoxOpensTheInvoice) {
    Setting(1, 703, 788, 102, "True");
    auto f = Ready();
    AddLine(*f, "100", 1, 2, 6);
    f->MakeFakt.SetVisible(true);
    // This tick is what sends the saved lines on to an invoice.
    f->MakeFakt.SetChecked(true);
    AfterSave();
    driver_.Click(f->BitBtn1);
    driver_.ProcessMessages();
    sales::TNewOtsFAFakt* invoice = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* i = dynamic_cast<sales::TNewOtsFAFakt*>(child))
            invoice = i;
    ASSERT_NE(invoice, nullptr);
    // The value that marks an invoice made from a transfer.
    EXPECT_EQ(invoice->FiscalFakt, 2);
    EXPECT_EQ(invoice->Tag(), 789);
    ASSERT_TRUE(invoice->TempCDS);
    EXPECT_EQ(invoice->TempCDS->RecordCount(), 1);
    // The invoice takes the place of the request for the next transfer, which the main window
    // would have recorded here.
    EXPECT_TRUE(main_->Opened.empty());
    // The invoice is not saved yet: leaving it asks.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    invoice->Close();
    driver_.ProcessMessages();
}

// Creates the tests for both modes; the TEST_P bodies above do not run without an instantiation.
PELVA_BOTH_MODES(TransferSave);

} // namespace transfer_save_test
} // namespace warehouse
