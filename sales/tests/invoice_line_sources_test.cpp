// The sales invoice's lines from packing lists, transfer protocols and text files, on both roads:
// the packed quantities, the shortage that takes back only its own packing list, the transfer's
// prices with VAT split by the article's percent, and the text import with its file set aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/Settings.h"
#include "common/TFormHelp.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "ledger/AccountLookups.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Format.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceLineSources.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/TProforma.h"
#include "sales/tests/SalesTestFirm.h"
#include "sales/tests/StockReceipts.h"
#include "testing/FirmModes.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace sales {
namespace invoice_line_sources_test {

using salestest::BuildReceipt;

// The document type under which the tests book incoming stock. It is registered with BuildReceipt,
// unlike the types below that store rows only.
constexpr int kReceiptNed = 9934;

// Documents of subsystems that only store their rows here.
ledger::BuiltDocument BuildRowsOnly(data::Session&, const std::vector<ledger::DocumentRow>&) {
    // The rows are ignored and nothing is posted, so the source documents can hold just the values
    // a test needs without satisfying any posting rules.
    ledger::BuiltDocument doc;
    doc.Head.NDoc = "S";
    return doc;
}

// A row of size values, from 0, with the ones given.
std::vector<std::string> Row(std::size_t size,
                             std::initializer_list<std::pair<std::size_t, std::string>> set) {
    // Values not listed stay empty strings. Each position must be below size, because the
    // assignment does not check it.
    std::vector<std::string> v(size);
    for (const auto& [pos, value] : set)
        v[pos] = value;
    return v;
}

// Position 2 holds the plain quantity and position 17 the alternative one, chosen by a true flag
// in position 18. A row of 19 values gives the plain 4 even with "True", so the alternative needs
// at least 20 values.
TEST(InvoiceLineSourceRules, PackedQuantityByTheAlternativeFlag) {
    const struct {
        std::size_t Size;
        const char* Flag;
        double Expected;
    } cases[] = {{20, "True", 6}, {20, "1", 6},    {20, "0", 4},    {20, "False", 4},
                 {20, "да", 4},   {25, "true", 6}, {19, "True", 4}, {18, "", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Size) + " " + c.Flag);
        auto v = Row(c.Size, {{2, "4"}});
        // These conditions keep the writes inside the shorter rows, which is what allows rows
        // without a flag to be tested at all.
        if (c.Size > 18)
            v[18] = c.Flag;
        if (c.Size > 17)
            v[17] = "6";
        namespace pl = warehouse::packing_list_rows;
        EXPECT_DOUBLE_EQ(PackedQuantity(pl::ReelRow(pl::kReel, 0, v)), c.Expected);
    }
}

// The setting may hold a button's name in any letter case or the kind's number itself. Whatever
// names no line kind, such as the exit button, a negative number or an empty value, gives 0.
TEST(InvoiceLineSourceRules, LineKindOfTheUsersPresetButton) {
    const std::pair<const char*, int> cases[] = {{"btnMat", 200}, {"btnStok", 205}, {"btnGP", 210},
                                                 {"btnDMA", 215}, {"BTNSTOK", 205}, {"210", 210},
                                                 {"", 0},         {"btnExit", 0},   {"-5", 0}};
    for (const auto& [value, kind] : cases)
        EXPECT_EQ(LineKindOfSetting(value), kind) << value;
}

// A missing quantity counts as 1, a comma works as the decimal sign, blanks around the parts are
// dropped and a third part is ignored. An empty code or a quantity that is not a number refuses
// the line.
TEST(InvoiceLineSourceRules, ImportLineCodeAndQuantity) {
    const struct {
        const char* Line;
        bool Ok;
        const char* Code;
        double Qty;
    } cases[] = {{"12345;3", true, "12345", 3},
                 {"12345", true, "12345", 1},
                 {" 12345 ; 2,5 ", true, "12345", 2.5},
                 {"12345;3;9", true, "12345", 3},
                 {";3", false, "", 0},
                 {"12345;x", false, "", 0},
                 {"   ", false, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        std::string code;
        double qty = 0;
        ASSERT_EQ(SplitImportLine(c.Line, code, qty), c.Ok);
        // For a refused line the outputs are not compared, so callers should not rely on them
        // then.
        if (c.Ok) {
            EXPECT_EQ(code, c.Code);
            EXPECT_DOUBLE_EQ(qty, c.Qty);
        }
    }
}

// The last flag outweighs the rest in these cases: 6 comes out both for "0" with kind "1" and for
// an empty code with kind "2". Without it, "0" stays or becomes 13 depending on the first flag,
// and an empty code becomes 5 for kind "2" but stays empty for kind "1".
TEST(InvoiceLineSourceRules, VatBasisCode) {
    EXPECT_EQ(InvoiceVatBasisCode("0", "1", true, false), "0");
    EXPECT_EQ(InvoiceVatBasisCode("0", "1", false, false), "13");
    EXPECT_EQ(InvoiceVatBasisCode("0", "1", false, true), "6");
    EXPECT_EQ(InvoiceVatBasisCode("", "2", true, false), "5");
    EXPECT_EQ(InvoiceVatBasisCode("", "2", true, true), "6");
    EXPECT_EQ(InvoiceVatBasisCode("", "1", true, false), "");
}

class LineSources : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // After the server's own registrations: the documents the lines are pulled from are
        // stored as rows only, as older versions wrote them.
        ledger::RegisterDocumentType({kReceiptNed, 0, 0, 0, &BuildReceipt, {}, {}});
        for (int ned : {615, 301, 3064})
            ledger::RegisterDocumentType({ned, 0, 0, 0, &BuildRowsOnly, {}, {}});
        // The work period covers the whole of 2019, so all document dates used below fall inside
        // it. The masks show up in expected texts: a quantity of 3 reads "3.000" in the goods
        // dialog.
        auto& s = common::CurrentSession();
        s.WorkYear = 2019;
        s.WorkMonth = 6;
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.RateMask = "#,##0.00000";
        s.Nastr_1_703_788_788 = 5;
        RegisterSalesFeatures();
        common::SetCatalogLookup(&lookup_);
        // The two articles have different VAT percents, 20 and 9, so a line that took its percent
        // from the wrong article would be noticed.
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES"
             " ('бр', 'брой', 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka304,"
             " Smetka304_pr) VALUES ('100', 'Болт М8', 'бр', 20, '304', '702'),"
             " ('200', 'Шайба', 'бр', 9, '304', '702');"
             "INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc) VALUES"
             " ('0', 'Облагаема', 20);");
    }
    void TearDown() override {
        // The lookup is a member of the fixture and is registered by address, so it must be
        // withdrawn before the fixture is destroyed. The document services go back to their
        // defaults for the same reason of not reaching into the next test.
        common::SetCatalogLookup(nullptr);
        documents::Services() = documents::DocumentServices();
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;

    // Stock of an article on account 304 in a warehouse, received on 10.05.2019.
    void Receive(const std::string& code, double amount, double qty,
                 const std::string& warehouse = "1", const std::string& account = "304") {
        // The amount is for the whole quantity: 20.00 for 10 pieces means a unit cost of 2.00,
        // which the tests later expect in CenaSch.
        salestest::ReceiveStock(*Server().OpenFirm(), kReceiptNed, core::EncodeDate(2019, 5, 10),
                                code, amount, qty, warehouse, account);
    }
    // Stores a document of type ned with the rows (kind, values) and gives its archive numbers.
    std::pair<std::int64_t, std::int64_t>
    Store(int ned, const std::vector<std::pair<int, std::vector<std::string>>>& rows,
          core::DateTime date) {
        ledger::SaveRequest r;
        r.Ned = ned;
        r.User = 1;
        r.DataSch = date;
        // Rows are numbered from 1 in the order given, so a header row must come first in the
        // list. The two archive numbers returned are what the register tables use to point at the
        // document.
        std::int64_t no = 1;
        for (const auto& [kind, values] : rows)
            r.Rows.push_back({no++, kind, values});
        auto firm = Server().OpenFirm();
        const auto arh = ledger::DocumentStore(*firm).Save(r);
        return {arh.Sar1, arh.Sar2};
    }
    ui::Owned<TNewOtsFAFakt> Open() {
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        // The invoice is dated after the stock receipts and the source documents, which are from
        // May and the first days of June.
        f->SchDate.SetText("05.06.2019");
        return f;
    }
    // The lines as "Sign Mat_Usl Kol1 Text".
    static std::vector<std::string> Lines(TNewOtsFAFakt& f) {
        // Walks the whole table, so the cursor is left at the end. Go to a line again before
        // reading its fields.
        std::vector<std::string> out;
        data::DataSet& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(std::to_string(t.FieldByName("Sign").AsInteger()) + " " +
                          t.FieldByName("Mat_Usl").AsString() + " " +
                          core::FloatToStr(t.FieldByName("Kol1").AsFloat()) + " " +
                          t.FieldByName("Text").AsString());
        return out;
    }
    // The first line of the article.
    static bool GoTo(TNewOtsFAFakt& f, const std::string& code) {
        // On success the cursor stays on the line found, and the tests read its fields from there.
        // A false result leaves it past the last line.
        data::DataSet& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("Mat_Usl").AsString() == code)
                return true;
        return false;
    }
    bool Shown(const std::string& text) const {
        // Looks through all messages for an exact text; needed when the message of interest may
        // not be the last one shown.
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
    void AnswerNumber(const std::string& form, const std::string& field, const std::string& value) {
        // Queues one answer to a prompt: type the value, then press OK. Queue these in the order
        // in which the prompts will appear.
        driver_.OnModal(form, [this, field, value](ui::Form& p) {
            driver_.SetText(*p.FindControl(field), value);
            driver_.Click(*p.FindControl("OkBtn"));
        });
    }
    void ExitNumber() {
        // The number prompt returns after each packing list, so a run without another ending needs
        // this answer to leave it.
        driver_.OnModal("TFormNumber",
                        [this](ui::Form& p) { driver_.Click(*p.FindControl("ExitBtn")); });
    }
};

// A packing list that the register does not hold adds nothing; the number is asked again.
TEST_P(LineSources, AnUnknownPackingListAddsNothing) {
    // This setting makes PoPLSTClick ask for a packing list's number. P1 is not stored anywhere in
    // this test, so the first prompt fails and the second is left with the exit button.
    Setting(1, 703, 615, 100, "1");
    auto f = Open();
    f->edID.SetText("0");
    AnswerNumber("TFormNumber", "NomT", "P1");
    ExitNumber();
    f->PoPLSTClick();
    EXPECT_EQ(f->LineCount(), 0);
    // Silent mode must be off once the pull is over, whichever way it ended, or later messages of
    // the form would be suppressed.
    EXPECT_FALSE(f->SilentMode);
}

PELVA_BOTH_MODES(LineSources);

// ---- Packing lists -------------------------------------------------------------------------

class PackingLists : public LineSources {
protected:
    void SetUp() override {
        LineSources::SetUp();
        Setting(1, 703, 615, 100, "1");
        // Account 304 is kept on two levels, warehouse and then article. That is why the shortage
        // message names its position as 304/2/200.
        Exec("INSERT OR IGNORE INTO DBPelva.MS (Ms_id) VALUES ('304'); UPDATE DBPelva.MS SET "
             "MS_Levels = 2 WHERE Ms_id = '304';");
        // The stock is chosen around the tests: the 10 pieces of article 100 cover every list
        // below, while the 3 pieces of article 200 fall short of the 5 that one list asks for.
        Receive("100", 20.00, 10);    // 10 pieces at 2.00
        Receive("200", 3.00, 3, "2"); // 3 pieces at 1.00 in warehouse 2
        // Order 40 of customer 0: 10 of article 100 at 3.00 and 5 of article 200 at 2.00.
        const auto order = Store(
            kCustomerOrderDoc,
            {{20, Row(66, {{0, "20.05.2019"},
                           {3, "40"},
                           {24, "Петър"},
                           {35, "ул. Цар Симеон 1"},
                           {64, "EXW"}})},
             {22, Row(55, {{0, "1"}, {1, "100"}, {2, "C-100"}, {5, "10"}, {7, "3"}, {40, "205"}})},
             {22, Row(55, {{0, "1"}, {1, "200"}, {5, "5"}, {7, "2"}, {40, "205"}})}},
            core::EncodeDate(2019, 5, 20));
        // The register row ties number 40 to the archive numbers of the stored order; without it
        // the order's rows could not be reached by number. Its purchase number "PO!7" is kept as
        // it is in D3 but is shown as "PO/7" in the text line.
        Server().OpenFirm()->Db().Execute(
            "INSERT OR REPLACE INTO DBSys.F_Zaiavki (NDoc, Data, NCust, VidVal, Sar1, Sar2,"
            " PPC_Nom, Godina, Mesec) VALUES ('40', '2019-05-20', '0', '', ?, ?, 'PO!7', 2019, 5)",
            {order.first, order.second});
    }
    // A packing list of order 40 with its rows after the header.
    void PackingList(const std::string& number, const std::string& customer,
                     std::vector<std::pair<int, std::vector<std::string>>> rows) {
        // The header goes in front of the caller's rows and names order 40 in position 8, so the
        // tests list only weights and packed goods.
        rows.insert(rows.begin(), {20, Row(9, {{8, "40"}})});
        const auto arh = Store(615, rows, core::EncodeDate(2019, 6, 3));
        Server().OpenFirm()->Db().Execute(
            "INSERT OR REPLACE INTO DBSys.F_PackList (NDoc, Cust, DData, Sar1, Sar2, ZNum)"
            " VALUES (?, ?, '2019-06-03', ?, ?, '40')",
            {number, customer, arh.first, arh.second});
    }
    static std::vector<std::string> Packed(const std::string& code, const std::string& qty,
                                           const std::string& warehouse = "1") {
        // Position 17 holds 99 with the flag off. If the alternative quantity were taken by
        // mistake, 99 would turn up in the totals at once.
        return Row(20, {{0, warehouse}, {1, code}, {2, qty}, {17, "99"}, {18, "0"}});
    }
};

TEST_P(PackingLists, AShortListTakesBackOnlyItsOwnLines) {
    // The flag is on here, so 6 pieces are packed and not 4. The row of kind 21 gives the net
    // weight 50 and the gross weight 55 for the same batch.
    PackingList("P1", "0",
                {{21, Row(9, {{2, "50"}, {3, "55"}, {8, "100.L1"}})},
                 {30, Row(20, {{0, "1"}, {1, "100.L1"}, {2, "4"}, {17, "6"}, {18, "True"}})}});
    // The first packed row can be supplied and would raise article 100 from 6 to 7. The second
    // asks for 5 of the 3 pieces in warehouse 2, and this shortage must undo the first one too.
    PackingList("P2", "0",
                {{21, Row(9, {{2, "10"}, {3, "12"}, {8, "200.L2"}})},
                 {30, Packed("100.L2", "1")},
                 {30, Packed("200.L2", "5", "2")}});
    auto f = Open();
    f->edID.SetText("0");
    // A typed service line stays whatever the packing lists do.
    f->TempCDS->AppendRecord({23, 0, "", "У1", "Монтаж"});
    AnswerNumber("TFormNumber", "NomT", "P1");
    AnswerNumber("TFormNumber", "NomT", "P2");
    // No exit from the number prompt is queued: the shortage message ends the asking by itself.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->PoPLSTClick();

    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(Shown("Има недостиг на количество.\r\nЗа позиция:304/2/200\r\n"
                      "Налично кол-во:3\r\nНеобходимо кол-во:5"));
    // Article 100 is back at the 6 pieces of P1, and article 200 is gone. The lines come out
    // ordered by Sign, although the service line was entered first.
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{
                             "22 100 6 Болт М8",
                             "23 У1 0 Монтаж",
                             "24  0 По Заявка №:40 от дата 20.05.2019 (P.O:PO/7)",
                         }));
    ASSERT_TRUE(GoTo(*f, "100"));
    data::DataSet& t = *f->TempCDS;
    EXPECT_EQ(t.FieldByName("NZ").AsString(), "40");
    EXPECT_EQ(t.FieldByName("ZGod").AsInteger(), 2019);
    EXPECT_EQ(t.FieldByName("ZMes").AsInteger(), 5);
    EXPECT_EQ(t.FieldByName("Prof").AsString(), "1");
    EXPECT_EQ(t.FieldByName("D3").AsString(), "PO!7");
    EXPECT_EQ(t.FieldByName("D4").AsString(), "C-100");
    EXPECT_EQ(t.FieldByName("Skld").AsString(), "1");
    EXPECT_EQ(t.FieldByName("Mrka1T").AsString(), "бр.");
    // 6 pieces at the order's price of 3.00 give 18.00, 20 percent VAT on that is 3.60, and the
    // cost is 6 times the stock's 2.00, that is 12.00.
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 18.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("DDS").AsFloat(), 3.60);
    EXPECT_DOUBLE_EQ(t.FieldByName("CenaSch").AsFloat(), 12.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("Teglo").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(t.FieldByName("Paleti").AsFloat(), 1);
    // The second packing list's weights and its place in the list are gone too.
    EXPECT_DOUBLE_EQ(f->KolNetto, 50);
    EXPECT_DOUBLE_EQ(f->KolBrutto, 55);
    EXPECT_EQ(f->BrPaleti, 1);
    EXPECT_EQ(f->PacksList.Strings(), std::vector<std::string>{"P1"});
    EXPECT_EQ(f->LPoProfN.Caption(), "40");
    EXPECT_EQ(f->TG, 444);
    EXPECT_FALSE(f->SilentMode);
    EXPECT_EQ(f->edpolu.Text(), "Петър");
    EXPECT_EQ(f->IntrUslDost, "EXW");
}

TEST_P(PackingLists, TwoListsOfOneArticleAddUpInOneLine) {
    // P1 has no weight row, so the weight of 7 expected on the merged line can come only from P2.
    PackingList("P1", "0", {{30, Packed("100.L1", "2")}});
    PackingList("P2", "0",
                {{21, Row(9, {{2, "7"}, {3, "8"}, {8, "100.L2"}})}, {30, Packed("100.L2", "3")}});
    auto f = Open();
    f->edID.SetText("0");
    AnswerNumber("TFormNumber", "NomT", "P1");
    AnswerNumber("TFormNumber", "NomT", "P2");
    // P2 is entered a second time. It is refused with a message, and then the number is asked
    // again, so this run needs an explicit exit.
    AnswerNumber("TFormNumber", "NomT", "P2");
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // already added
    ExitNumber();
    f->PoPLSTClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(Shown("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nПакетажният лист не вече е "
                      "добавен във фактурата !!!"));
    ASSERT_TRUE(GoTo(*f, "100"));
    data::DataSet& t = *f->TempCDS;
    // 2 + 3 pieces become one line of 5 at 3.00, that is 15.00, so both batches of the article
    // share a line. The order number is not merged in the same way: it is noted once per packing
    // list, giving "40,40".
    EXPECT_DOUBLE_EQ(t.FieldByName("Kol1").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 15.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("Teglo").AsFloat(), 7);
    EXPECT_EQ(f->LineCount(), 2); // one goods line and its text line
    EXPECT_EQ(f->LPoProfN.Caption(), "40,40");
}

TEST_P(PackingLists, AListOfAnotherCustomerEndsAtOnce) {
    // The list belongs to customer 77 while the invoice is for customer 0. The mismatch ends the
    // pull after its message, so no second number prompt is answered here.
    PackingList("P1", "77", {{30, Packed("100.L1", "2")}});
    auto f = Open();
    f->edID.SetText("0");
    AnswerNumber("TFormNumber", "NomT", "P1");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->PoPLSTClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
                                     "Пакетажният лист не съвпада с избраният клиент във "
                                     "фактурата !!!");
    EXPECT_EQ(f->LineCount(), 0);
}

PELVA_BOTH_MODES(PackingLists);

// ---- Transfer protocols --------------------------------------------------------------------

class Transfers : public LineSources {
protected:
    void SetUp() override {
        LineSources::SetUp();
        // With this setting the same PoPLSTClick asks for a transfer protocol through UniABoxForm
        // instead of for a packing list.
        Setting(1, 703, 789, 4016, "1");
    }
    void Protocol(const std::string& number,
                  const std::vector<std::pair<int, std::vector<std::string>>>& rows) {
        // A protocol needs its stored rows and an entry in both registers. It moves goods from
        // warehouse 1 to warehouse 2, and the invoice must sell from the second.
        const auto arh = Store(301, rows, core::EncodeDate(2019, 6, 2));
        auto firm = Server().OpenFirm();
        firm->Db().Execute("INSERT OR REPLACE INTO DBSys.Prem_Skl (NoIsk, Year, Month, ToSkl)"
                           " VALUES (?, 2019, 6, '2')",
                           {number});
        firm->Db().Execute("INSERT OR REPLACE INTO DBSys.MPre (NoIsk, Year, Month, ArhNo1,"
                           " ArhNo2, OtSkl, toskl) VALUES (?, 2019, 6, ?, ?, '1', '2')",
                           {number, arh.first, arh.second});
    }
    static std::vector<std::string> Line(const std::string& code, const std::string& kindIndex) {
        // Position 4 is the quantity, 5 the unit cost, 15 the price with VAT and 26 the index of
        // the line kind. The 90 in position 3 matches none of the amounts expected below, so using
        // it by mistake would show.
        return Row(27, {{0, code},
                        {1, "Болт"},
                        {2, "бр"},
                        {3, "90"},
                        {4, "1"},
                        {5, "80"},
                        {6, "304"},
                        {15, "120"},
                        {26, kindIndex}});
    }
};

TEST_P(Transfers, PricesWithVatAreSplitAndAMissingArticleIsNamed) {
    // The row of kind 3010 adds no line. Of the two 3014 rows, X9 is not in the catalogue, so it
    // is listed in the message while the line for article 100 is still added.
    Protocol("7",
             {{3010, Row(5, {{0, "header"}})}, {3014, Line("100", "1")}, {3014, Line("X9", "1")}});
    auto f = Open();
    AnswerNumber("UniABoxForm", "Edit1", "7");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->PoPLSTClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!\r\nX9");
    // An assertion and not an expectation, because the field checks below need a current line.
    ASSERT_EQ(f->LineCount(), 1);
    data::DataSet& t = *f->TempCDS;
    t.First();
    EXPECT_EQ(t.FieldByName("Mat_Usl").AsString(), "100");
    // The price of 120 already includes VAT: at 20 percent it splits into 100.00 and 20.00. The
    // cost of 80.00 comes from the protocol, not from a stock receipt, as none is booked here.
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 100.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("DDS").AsFloat(), 20.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("SumaDDS").AsFloat(), 120.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("EdCena").AsFloat(), 100.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("CenaSch").AsFloat(), 80.00);
    EXPECT_EQ(t.FieldByName("DDSOsnovanie").AsString(), "0");
    // Both the warehouse and the first analytic level take the receiving warehouse 2, not
    // warehouse 1 that the goods left.
    EXPECT_EQ(t.FieldByName("Skld").AsString(), "2");
    EXPECT_EQ(t.FieldByName("An1").AsString(), "2");
    EXPECT_EQ(t.FieldByName("Wath").AsInteger(), 205);
    EXPECT_EQ(t.FieldByName("Smetka_Pr").AsString(), "702");
    EXPECT_EQ(t.FieldByName("An2_Pr").AsString(), "100");
}

TEST_P(Transfers, TheUsersPresetButtonGivesTheKindOfOlderRows) {
    auto shortRow = Line("100", "");
    // Cutting the row to 16 values keeps the price in position 15 but drops the kind index in
    // position 26, so the kind has to come from elsewhere.
    shortRow.resize(16);
    Protocol("8", {{3014, shortRow}});
    // The setting's number is 1000 plus the current user's number. btnMat stands for kind 200,
    // which differs from the 205 that the full row gives in the previous test.
    Setting(1, 703, 789, 1000 + common::CurrentSession().CurrentUserNo, "btnMat");
    auto f = Open();
    AnswerNumber("UniABoxForm", "Edit1", "8");
    f->PoPLSTClick();
    ASSERT_EQ(f->LineCount(), 1);
    f->TempCDS->First();
    EXPECT_EQ(f->TempCDS->FieldByName("Wath").AsInteger(), 200);
}

TEST_P(Transfers, ACancelledPromptOnlyWarnsOfTheMissingCustomer) {
    // Settings 505 and 506 are made only in this test. The other transfer tests also type no
    // customer, yet they queue no answer for this warning.
    Setting(1, 703, 789, 505, "1");
    Setting(1, 703, 789, 506, "X");
    auto f = Open();
    driver_.OnModal("UniABoxForm",
                    [this](ui::Form& p) { driver_.Click(*p.FindControl("ExitBtn")); });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->PoPLSTClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма избран клиент!!!!");
    EXPECT_EQ(f->LineCount(), 0);
}

// A quantity of zero must give zero amounts and a zero unit price; a plain division of the amount
// by the quantity would not. With quantity 1 the results match those of the line test above.
TEST_P(Transfers, AmountsWithoutDivisionByZero) {
    const TransferAmounts a = TransferLineAmounts(120, 1, 20);
    EXPECT_DOUBLE_EQ(a.Suma, 100);
    EXPECT_DOUBLE_EQ(a.DDS, 20);
    EXPECT_DOUBLE_EQ(a.SumaDDS, 120);
    EXPECT_DOUBLE_EQ(a.EdCena, 100);
    const TransferAmounts z = TransferLineAmounts(120, 0, 20);
    EXPECT_DOUBLE_EQ(z.Suma, 0);
    EXPECT_DOUBLE_EQ(z.EdCena, 0);
}

PELVA_BOTH_MODES(Transfers);

// ---- Text files ------------------------------------------------------------------------------

class FileImport : public LineSources {
protected:
    void SetUp() override {
        LineSources::SetUp();
        // The process number and the mode are part of the directory's name, so parallel runs and
        // the two modes do not touch each other's files. Leftovers under the same name are removed
        // first.
        dir_ = testing::TempDir() + "/line_import_" + std::to_string(::getpid()) + "_" +
               std::to_string(static_cast<int>(GetParam()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        // The settings are redirected to a file in the test's own directory. Only a pointer is
        // handed over, so TearDown withdraws it before the store goes away with the fixture.
        common::SetRegSettingsStore(store_.get());
        file_ = dir_ + "/codes.txt";
        common::WriteRegSetting("ImportBarcodeFile", file_);
        // Article 1234 is there to be offered for the unknown code 12345, which equals it after
        // the last character is dropped.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS) VALUES"
             " ('1234', 'Кабел', 'бр', 9);"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');");
    }
    void TearDown() override {
        common::SetRegSettingsStore(nullptr);
        std::filesystem::remove_all(dir_);
        LineSources::TearDown();
    }
    // Binary mode writes the line ends as the test gives them. The temporary stream is closed at
    // the end of the statement, so the file is complete before the import reads it.
    void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    ui::Owned<TNewOtsFAFakt> OpenFilled() {
        auto f = Open();
        // The header fields are filled before the import; without a customer it stops at once, as
        // AMissingCustomerIsAskedFirst shows.
        f->edID.SetText("0");
        f->edprice.SetText("1");
        f->Sdel.SetText("1");
        return f;
    }
    // The choices before the file: text file, warehouse 1, goods.
    void AnswerChoices() {
        // Builds a handler that fills one field and accepts the form. An empty field name means
        // accepting the form with what it already holds.
        const auto ok = [this](const char* field, const char* value) {
            return [this, field, value](ui::Form& p) {
                if (*field)
                    driver_.SetText(*p.FindControl(field), value);
                p.SetModalResult(ui::mrOk);
            };
        };
        // These answers are queued under "*" and so are told apart only by their order. They must
        // come in the same sequence as the questions, before any answers for the lines.
        driver_.OnModal("*", ok("", ""));
        driver_.OnModal("*", ok("NSkladE", "1"));
        driver_.OnModal("*", ok("", ""));
    }
    // A goods line dialog: its code, quantity and VAT percent noted, then left with Escape.
    void NoteLine(bool cancel) {
        driver_.OnModal("AFOtsStoki", [this, cancel](ui::Form& form) {
            // The cast to a reference throws if another form turns up under this name. The fields
            // are read before the form is closed, and Escape leaves without adding the line.
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            seen_.push_back(d.edMat.Text() + " " + d.mKol.Text() + " " + d.DDSPrc.Text());
            if (cancel)
                driver_.PressKey(form, ui::VK_ESCAPE);
            else
                form.SetModalResult(ui::mrOk);
        });
    }
    std::string dir_, file_;
    std::unique_ptr<core::SettingsStore> store_;
    std::vector<std::string> seen_;
};

TEST_P(FileImport, EachLineItsCodeQuantityAndVatAndTheFileIsSetAside) {
    // The three lines cover a given quantity, a missing one that counts as 1, and a surplus third
    // part that is ignored.
    Write("100;3\r\n200\r\n12345;2;x\r\n");
    auto f = OpenFilled();
    AnswerChoices();
    NoteLine(false);
    NoteLine(false);
    // Yes accepts the shorter code, so the third dialog opens with 1234 and its 9 percent VAT.
    // That dialog is then left with Escape, which is why three dialogs are noted but two lines
    // remain.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // 1234 for 12345
    NoteLine(true);
    f->ImportBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(Shown("Кодът 12345 не е намерен. Да се използва ли 1234 - Кабел?"));
    EXPECT_EQ(seen_, (std::vector<std::string>{"100 3.000 20", "200 1.000 9", "1234 2.000 9"}));
    // The file is renamed although one line was cancelled, so a second import does not pick up the
    // same codes again.
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_TRUE(std::filesystem::exists(file_ + ".imported"));
    // The two lines confirmed: the chosen warehouse, materials (the first kind preselected).
    ASSERT_EQ(f->LineCount(), 2);
    ASSERT_TRUE(GoTo(*f, "200"));
    EXPECT_EQ(f->TempCDS->FieldByName("Skld").AsString(), "1");
    EXPECT_EQ(f->TempCDS->FieldByName("Wath").AsInteger(), 200);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("DDSPrc").AsFloat(), 9);
}

TEST_P(FileImport, ANotFoundCodeStopsAtNoAndTheFileStays) {
    // Neither 9999 nor its shortened form 999 is in the catalogue, and the question names the
    // shortened one. Answering No stops before the valid code 100, so no goods dialog opens and
    // the file can be imported again.
    Write("9999\r\n100\r\n");
    auto f = OpenFilled();
    AnswerChoices();
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    f->ImportBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Открит е невалиден код: 999 позиция:\r\n"
                                     "Желаете ли да продължите?");
    EXPECT_TRUE(seen_.empty());
    EXPECT_TRUE(std::filesystem::exists(file_));
}

TEST_P(FileImport, AFileOverTheLineLimitIsRefused) {
    std::string text;
    // The inclusive comparison writes one line more than the limit, the smallest file that must be
    // refused. It is refused as a whole, with no lines added and the file left in place.
    for (int i = 0; i <= kImportFileMaxLines; ++i)
        text += "100\n";
    Write(text);
    auto f = OpenFilled();
    AnswerChoices();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->ImportBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_NE(driver_.LastMessage().find("не се импортира"), std::string::npos);
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(file_));
}

TEST_P(FileImport, AMissingCustomerIsAskedFirst) {
    // Open leaves the customer unset, and the only answer queued is for the message, so the check
    // has to come before the other questions.
    auto f = Open();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->ImportBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Посочете клиент!");
}

TEST_P(FileImport, TheBarcodeReaderRunsOnlyWhenItIsAnExecutableFile) {
    const std::string reader = dir_ + "/reader.sh", marker = dir_ + "/ran";
    // The script's only effect is to create the marker file, whose presence tells whether the
    // program was started.
    std::ofstream(reader) << "#!/bin/sh\ntouch '" << marker << "'\n";
    common::WriteRegSetting("BarcodeReader", reader);
    auto f = OpenFilled();
    // Accepts the first question and cancels the second, so the run ends before any codes are
    // read. No codes file is needed, and the helper can be used twice on the same invoice.
    const auto importUntilTheWarehouse = [&] {
        driver_.OnModal("*", [](ui::Form& p) { p.SetModalResult(ui::mrOk); });
        driver_.OnModal("*", [](ui::Form& p) { p.SetModalResult(ui::mrCancel); });
        f->ImportBtnClick();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    };
    namespace fs = std::filesystem;
    // The same file is tried without and then with the execute permission, so the permission is
    // the only difference between the two runs.
    fs::permissions(reader, fs::perms::owner_read | fs::perms::owner_write);
    importUntilTheWarehouse();
    EXPECT_FALSE(fs::exists(marker));
    fs::permissions(reader, fs::perms::owner_all);
    importUntilTheWarehouse();
    EXPECT_TRUE(fs::exists(marker));
}

// The codes go to the goods dialog with "#" in front; the dialog takes the article's own code
// from them, so every line is added under its code.
TEST_P(FileImport, WithTheSettingTheCodesComeWithAHashAndTheLinesAreAdded) {
    Setting(1, 703, 789, 3044, "1");
    Write("100;2\n200\n");
    auto f = OpenFilled();
    AnswerChoices();
    NoteLine(false);
    NoteLine(false);
    f->ImportBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The dialog shows the codes without the "#", and quantities and VAT are the same as for plain
    // codes.
    EXPECT_EQ(seen_, (std::vector<std::string>{"100 2.000 20", "200 1.000 9"}));
    ASSERT_EQ(f->LineCount(), 2);
    ASSERT_TRUE(GoTo(*f, "100"));
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Kol1").AsFloat(), 2);
    ASSERT_TRUE(GoTo(*f, "200"));
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Kol1").AsFloat(), 1);
    EXPECT_TRUE(std::filesystem::exists(file_ + ".imported"));
}

PELVA_BOTH_MODES(FileImport);

// ---- Scanned waybills ----------------------------------------------------------------------

class Waybills : public LineSources {
protected:
    void SetUp() override {
        LineSources::SetUp();
        Setting(1, 390, 3912, 122, "1");
        // Account 303 also gets the two levels, warehouse and article. Article 100.B1 needs its
        // own revenue account for 303, since the base catalogue rows set only the one for 304.
        Exec("INSERT OR IGNORE INTO DBPelva.MS (Ms_id) VALUES ('303');"
             "UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id = '303';"
             "UPDATE DBKart.Mat SET Smetka303_pr = '702' WHERE Id = '100';"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka303_pr)"
             " VALUES ('100.B1', 'Болт М8 партида 1', 'бр', 20, '702');");
        Receive("100.B1", 20.00, 10, "1", "303"); // 10 pieces at 2.00
        // Items 11 and 12 of production document P-1 for order 40; only 11 has its record.
        Exec("INSERT INTO DBProd.Prod_Kurs (RecId, NDoc, MatId, ZNum, Cust, OrgRec, Skl, SM, God,"
             " Mes, ST, CuItemID, ScanDoc, ScanDate, TovCustId, FaktNom) VALUES"
             " (11, 'P-1', '100.B1', '40', '0', '5', '1', '303', 2019, 5, 'ST1', 'CI-1', 'S',"
             " '2019-06-03', '0', '');"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, St, ZKol, ZSt, Perfo) VALUES"
             " (2019, 5, '0', '40', '100.Z5', 4, 30, '5');");
        // Of the three items, 11 has a production record and becomes a line. Item 13 carries the
        // row class 100 and item 12 has no record; neither adds a line.
        Store(3064,
              {{30641, Row(6, {{2, "0"}, {5, "ул. Рила 3"}})},
               {30642, Item("11", "")},
               {30642, Item("13", "100")},
               {30642, Item("12", "")}},
              core::EncodeDate(2019, 6, 3));
    }
    static std::vector<std::string> Item(const std::string& recId, const std::string& rowClass) {
        // Position 3 is the order, 4 the production document, 7 the quantity and 8 the production
        // record that the item is joined by.
        return Row(12, {{0, "100.B1"},
                        {2, "0"},
                        {3, "40"},
                        {4, "P-1"},
                        {7, "2"},
                        {8, recId},
                        {9, rowClass},
                        {11, "1"}});
    }
    void PickWaybill() {
        driver_.OnModal("FormHelp", [this](ui::Form& form) {
            auto& w = dynamic_cast<common::TFormHelp&>(form);
            // The waybill is found by its number and not by its place in the list. If it is
            // missing, the assertion leaves the handler before OK is clicked.
            ASSERT_TRUE(w.CDSHelp.Locate("ScanDoc", {data::Value("S")}, {}));
            driver_.Click(w.OkBtn);
        });
    }
};

TEST_P(Waybills, ItemsArePricedFromTheirOrderLines) {
    auto f = Open();
    f->edID.SetText("0");
    // This answer is queued before the list's although the message comes later. Answers are
    // matched by the form's name, so the order matters only between answers for the same form.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PickWaybill();
    f->PoPLSTClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_FALSE(f->SilentMode);
    // Item 12 has no production record: it is named and adds no line.
    EXPECT_EQ(driver_.LastMessage(), "Error Broken join");
    ASSERT_EQ(f->LineCount(), 1);
    data::DataSet& t = *f->TempCDS;
    t.First();
    EXPECT_EQ(t.FieldByName("Mat_Usl").AsString(), "100.B1");
    EXPECT_DOUBLE_EQ(t.FieldByName("Kol1").AsFloat(), 2);
    // The unit price of 7.50 times 2 pieces gives 15.00, with 3.00 VAT at 20 percent. The cost is
    // 2 pieces at the stock's 2.00.
    EXPECT_DOUBLE_EQ(t.FieldByName("EdCena").AsFloat(), 7.50);
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 15.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("DDS").AsFloat(), 3.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("CenaSch").AsFloat(), 4.00);
    EXPECT_EQ(t.FieldByName("Wath").AsInteger(), 210);
    EXPECT_EQ(t.FieldByName("Smetka").AsString(), "303");
    EXPECT_EQ(t.FieldByName("Smetka_Pr").AsString(), "702");
    EXPECT_EQ(t.FieldByName("NZ").AsString(), "40");
    EXPECT_EQ(t.FieldByName("ZGod").AsInteger(), 2019);
    EXPECT_EQ(t.FieldByName("D2").AsString(), "S");
    EXPECT_EQ(t.FieldByName("D5").AsString(), "5");
    EXPECT_TRUE(f->VuskelFlag);
    EXPECT_EQ(f->LPoProfN.Caption(), "40");
    // The grid shows the order and waybill columns.
    std::vector<std::string> titles;
    // The titles are gathered first and then searched, so the test does not depend on the order of
    // the columns or on other columns in the grid.
    for (const auto& c : f->DBGrid1.Columns())
        titles.push_back(c.Title);
    for (const char* title : {"По заявка №", "Кл.заявка №", "Код от Кл.", "Рецепта", "Товари-ца"})
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
}

TEST_P(Waybills, AnOrderLineOfQuantityZeroGivesPriceZero) {
    // The unit price is the order line's total divided by its quantity, so a zero quantity must be
    // caught. The line is still added, with a price and an amount of 0.
    Exec("UPDATE DBSys.ZaiaveniKol SET ZKol = 0 WHERE NDoc = '40';");
    auto f = Open();
    f->edID.SetText("0");
    PickWaybill();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->PoPLSTClick();
    ASSERT_EQ(f->LineCount(), 1);
    f->TempCDS->First();
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("EdCena").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Suma").AsFloat(), 0);
}

TEST_P(Waybills, AFailedWaybillQueryStopsWithItsMessage) {
    // Removing the table makes the waybill query itself fail. The user gets the same text as for a
    // report without data, no lines are added and silent mode is off again.
    Exec("DROP TABLE DBProd.Prod_Kurs;");
    auto f = Open();
    f->edID.SetText("0");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->PoPLSTClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_FALSE(f->SilentMode);
}

PELVA_BOTH_MODES(Waybills);

} // namespace invoice_line_sources_test
} // namespace sales
