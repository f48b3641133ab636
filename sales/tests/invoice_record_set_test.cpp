// The sales invoice's screen-document rows built from its header and lines: each row's values,
// the VAT groups in the order first met, the line checks, the closing rows and the VAT account
// paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/DocumentRows.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "sales/InvoiceRecordSet.h"

namespace sales {
namespace invoice_record_set_test {

namespace ir = invoice_rows;

// The line structure of the sales documents.
std::unique_ptr<data::MemTable> NewLines() {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"Sign", "Wath", "ZGod", "ZMes"})
        t->AddFieldDef(f, data::FieldType::Integer);
    for (const char* f : {"Koef", "Kol1", "Kol2", "FirstKol", "EdCena", "Suma", "DanOsnova",
                          "DDSPrc", "DDS", "SumaDDS", "OtsStoinost", "CenaSch", "Akciz", "PE_DE",
                          "DE", "Teglo", "Brutto", "Paleti", "IntraStojn"})
        t->AddFieldDef(f, data::FieldType::Float);
    for (const char* f :
         {"Skld",      "Mat_Usl",   "Text",    "NoPart",       "MSI",          "mrka1",
          "mrka2",     "Mrka1T",    "Mrka2T",  "SecMqrkaFlag", "DDSOsnovanie", "DDSFull",
          "OtsGrp",    "OtsSumPrc", "Smetka",  "An1",          "An2",          "An3",
          "An4",       "An5",       "MSmetka", "Smetka_Pr",    "An1_Pr",       "An2_Pr",
          "An3_Pr",    "An4_Pr",    "An5_Pr",  "MSmetka_Pr",   "ConsiFL",      "ConsiVid",
          "OtDost",    "Protocol",  "NProt",   "CStSm",        "CKlSm",        "MSSm",
          "Prof",      "NZ",        "ZSkl",    "ZCust",        "IntraReg",     "IntraStatPrc",
          "IntraCode", "D1",        "D2",      "D3",           "D4",           "D5",
          "RS"})
        t->AddFieldDef(f, data::FieldType::String, 250);
    // The definitions of all three types are added before this call, which makes the empty table
    // out of them. AddLine finds its columns by name, so a column it writes has to stand in one of
    // the lists above.
    t->CreateDataSet();
    return t;
}

// The tests fill this by position: Sign, article, quantity, price, amount, VAT, basis code, text,
// book value. A member added or moved in the middle shifts the values of those lists. Suma is
// given and not worked out from Kol and Price, so a case may have quantity 0 with an amount of 10.
struct LineValues {
    int Sign = 22;
    std::string Mat;
    double Kol = 0, Price = 0, Suma = 0, Vat = 0;
    std::string Basis;
    std::string Text;
    double BookValue = 0;
};

void AddLine(data::DataSet& t, const LineValues& v) {
    t.Append();
    t.FieldByName("Sign").SetAsInteger(v.Sign);
    t.FieldByName("Mat_Usl").SetAsString(v.Mat);
    t.FieldByName("Text").SetAsString(v.Text);
    // A text line (24) keeps its amount, rate and basis fields unset. Any other Sign gets them,
    // also 26, which has no account branch below.
    if (v.Sign != 24) {
        t.FieldByName("Kol1").SetAsFloat(v.Kol);
        t.FieldByName("EdCena").SetAsFloat(v.Price);
        t.FieldByName("Suma").SetAsFloat(v.Suma);
        t.FieldByName("DanOsnova").SetAsFloat(v.Suma);
        t.FieldByName("DDS").SetAsFloat(v.Vat);
        t.FieldByName("SumaDDS").SetAsFloat(v.Suma + v.Vat);
        // The rate stays 20 even where Vat is not 20 % of Suma. The group test has a line of 30
        // with VAT 0 and expects "0#30#0", so the groups must add up the DDS amounts and not apply
        // this rate.
        t.FieldByName("DDSPrc").SetAsFloat(20);
        t.FieldByName("DDSOsnovanie").SetAsString(v.Basis);
    }
    if (v.Sign == 22) {
        t.FieldByName("Skld").SetAsString("1");
        t.FieldByName("Smetka").SetAsString("304");
        t.FieldByName("An1").SetAsString("1");
        // An2 repeats the article code because the building refuses a goods line where the two
        // differ. LineChecksStopTheBuilding changes An2 afterwards to reach that refusal.
        t.FieldByName("An2").SetAsString(v.Mat);
        t.FieldByName("Smetka_Pr").SetAsString("702");
        // The book value is written for goods only; a BookValue given with another Sign is
        // dropped.
        t.FieldByName("CenaSch").SetAsFloat(v.BookValue);
    } else if (v.Sign == 23) {
        t.FieldByName("Smetka").SetAsString("703");
    }
    t.Post();
}

// Holds the input, the lines and the built rows of one test. GoogleTest makes a new object for
// each test, so changes to in_ do not leak between tests, but they do stay between two builds of
// the same test.
class InvoiceRecordSet : public ::testing::Test {
protected:
    void SetUp() override {
        lines_ = NewLines();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may use records_
        // without checking it.
        ASSERT_TRUE(data::CreateDocumentRecordSet(records_, stream_));
        // A date in 2014 lets the regime "1" set below reach the VAT row; with a date in 2013 the
        // row says "999" whatever the header holds.
        in_.Header.SetSchDate("05.03.2014");
        in_.Header.SetSdel("1");
        in_.Header.SetWidDoc("1");
        in_.Header.SetENDoc("0000000777");
        in_.Header.SetDocDate("05.03.2014");
        in_.Header.SetCustId("15");
        in_.Header.SetCustName("Алфа ООД");
        in_.Header.SetCustCity("София");
        in_.Header.SetCustAddr("ул. Шипка 5");
        in_.Header.SetCounter("0");
        in_.Header.SetDDSRejim("1");
        // The totals are input of their own and agree with FixtureLines only. Other tests leave
        // them although their lines add up differently, for example to 180 in the group test, and
        // the building still succeeds.
        in_.Sum = core::Currency::FromInt(130);
        in_.DDS = core::Currency::FromInt(26);
        in_.SumDDS = core::Currency::FromInt(156);
        in_.VatAccount = "4532";
        in_.SecondVatAccount = "0";
    }
    // The fixture invoice: 2 x 50.00 of article 100 at 20 %, a service of 30.00 at 20 %, a text.
    void FixtureLines() {
        // The amounts give the totals of SetUp: 100 + 30 = 130 without VAT, 20 + 6 = 26 VAT, 156
        // together.
        AddLine(*lines_, {22, "100", 2, 50, 100, 20, "13", "", 30});
        AddLine(*lines_, {23, "U1", 1, 30, 30, 6, "13", "Услуга", 0});
        AddLine(*lines_, {24, "", 0, 0, 0, 0, "", "Благодарим ви!", 0});
    }
    // Nothing is emptied here. A test that builds a second time empties records_ first, otherwise
    // the rows of the earlier build would still be there.
    InvoiceRecordResult Build() { return BuildInvoiceRecords(in_, *lines_, *records_); }
    // The rows as built: kind and values.
    std::vector<ledger::DocumentRow> Rows() {
        std::vector<ledger::DocumentRow> out;
        std::int64_t no = 1;
        for (records_->First(); !records_->Eof(); records_->Next()) {
            // The numbers must run 1, 2, 3 without a gap. EXPECT is used because ASSERT cannot
            // stand in a function that returns a value.
            EXPECT_EQ(records_->FieldByName("No").AsLargeInt(), no);
            // Members in braces are evaluated from left to right; no++ hands over the number just
            // checked and moves on to the one expected next.
            out.push_back({no++, records_->FieldByName("TipRec").AsInteger(),
                           data::SudValues(records_->FieldByName("SUD").AsString())});
        }
        return out;
    }
    std::vector<std::string> Groups(const ledger::DocumentRow& vat) {
        // A group reads "code#amount#VAT"; the groups follow the fixed values of the VAT row.
        return ir::VatLedgerRow(vat).VatGroups();
    }

    std::unique_ptr<data::MemTable> lines_, records_;
    std::unique_ptr<data::MemoryStream> stream_;
    InvoiceRecordInput in_;
};

TEST_F(InvoiceRecordSet, TheFixtureInvoicesRows) {
    FixtureLines();
    ASSERT_TRUE(Build().Ok);
    const auto rows = Rows();
    // One header, three lines and the VAT row. No warranty or cash row is expected, since the
    // fixture sets neither NextWarrantyNumber nor Cash. The ASSERT guards the indexing below.
    ASSERT_EQ(rows.size(), 5u);
    const int kinds[] = {20, 22, 23, 24, 3};
    // The VAT row has no fixed length: 31 values and one more for each group, here two.
    const std::size_t counts[] = {81, 62, 26, 4, 31 + 2};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].TipRec, kinds[i]);
        EXPECT_EQ(rows[i].Values.size(), counts[i]) << kinds[i];
    }
    const auto& h = rows[0];
    EXPECT_EQ(ir::HeaderRow(h).SumText(), "130");
    EXPECT_EQ(ir::HeaderRow(h).DDSText(), "26");
    EXPECT_EQ(ir::HeaderRow(h).SumDDSText(), "156");
    EXPECT_EQ(ir::HeaderRow(h).RoundingDiffText(), "0");
    const auto& g = rows[1];
    EXPECT_EQ(ir::GoodsRow(g).Mat_Usl(), "100");
    EXPECT_EQ(ir::GoodsRow(g).Kol1Text(), "2");
    EXPECT_EQ(ir::GoodsRow(g).Kol2Text(), "0"); // no second quantity is a zero, not a refusal
    EXPECT_EQ(ir::GoodsRow(g).EdCenaText(), "50");
    EXPECT_EQ(ir::GoodsRow(g).SumaText(), "100");
    EXPECT_EQ(ir::GoodsRow(g).Smetka_Pr(), "702");
    EXPECT_EQ(ir::GoodsRow(g).CenaSchText(), "30");
    // The ordinal counts the document's lines and not the rows: the goods line is row 2 but
    // ordinal 1, and the text line takes a number too.
    EXPECT_EQ(ir::GoodsRow(g).Ordinal(), "1");
    EXPECT_EQ(ir::GoodsRow(g).Plus(), "+");
    EXPECT_EQ(ir::GoodsRow(g).IntraCode(), "0");
    const auto& s = rows[2];
    EXPECT_EQ(ir::ServiceRow(s).SumaText(), "30");
    EXPECT_EQ(ir::ServiceRow(s).Smetka(), "703");
    EXPECT_EQ(ir::ServiceRow(s).Ordinal(), "2");
    EXPECT_EQ(ir::ServiceRow(s).CustId(), "15");
    EXPECT_EQ(ir::TextRow(rows[3]).Text(), "Благодарим ви!");
    EXPECT_EQ(ir::TextRow(rows[3]).Ordinal(), "3");
    const auto& v = rows[4];
    EXPECT_EQ(ir::VatLedgerRow(v).DDSRejim(), "1");
    EXPECT_EQ(ir::VatLedgerRow(v).CustTownAddr(), "София,ул. Шипка 5");
    EXPECT_EQ(ir::VatLedgerRow(v).BaseText(), "130");
    EXPECT_EQ(ir::VatLedgerRow(v).VATText(), "26");
    EXPECT_EQ(ir::VatLedgerRow(v).TotalText(), "156");
    EXPECT_EQ(ir::VatLedgerRow(v).VatAccount(), "4532");
    EXPECT_EQ(ir::VatLedgerRow(v).SecondVatAccount(), "0");
    // The text line has no basis code: it forms the group with an empty code.
    EXPECT_EQ(Groups(v), (std::vector<std::string>{"13#130#26", "#0#0"}));
}

TEST_F(InvoiceRecordSet, VatGroupsInTheOrderFirstMet) {
    AddLine(*lines_, {22, "100", 1, 100, 100, 20, "5", "", 60});
    AddLine(*lines_, {22, "200", 1, 30, 30, 0, "0", "", 10});
    AddLine(*lines_, {22, "300", 1, 50, 50, 10, "5", "", 20});
    ASSERT_TRUE(Build().Ok);
    const auto rows = Rows();
    // The third line joins the group its code opened: 100 + 50 = 150 and 20 + 10 = 30. Code "0"
    // keeps the second place, so the groups are not sorted by code.
    EXPECT_EQ(Groups(rows.back()), (std::vector<std::string>{"5#150#30", "0#30#0"}));

    // A margin-scheme invoice carries no groups; before 2014 the regime is "999".
    in_.MarjFL = true;
    in_.Header.SetSchDate("31.12.2013");
    // Only the rows go; lines_ still holds the same three lines, so the missing groups below come
    // from the changed input.
    records_->EmptyTable();
    ASSERT_TRUE(Build().Ok);
    const auto again = Rows();
    EXPECT_EQ(again.back().Values.size(), ir::VatLedgerRow::kSize);
    EXPECT_EQ(ir::VatLedgerRow(again.back()).DDSRejim(), "999");
}

TEST_F(InvoiceRecordSet, TheFirstTextLineNamesTheVatRowAndOtherKindsCarryNoValues) {
    AddLine(*lines_, {24, "", 0, 0, 0, 0, "", "Ремонт по договор 12", 0});
    AddLine(*lines_, {26, "X", 1, 10, 10, 2, "13", "", 0});
    AddLine(*lines_, {24, "", 0, 0, 0, 0, "", "Втори текст", 0});
    in_.NameDDS = "Продажба";
    ASSERT_TRUE(Build().Ok);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    // Row 0 is the header and row 1 the first text, so index 2 is the line of kind 26. It keeps
    // its place and kind though it has no values.
    EXPECT_EQ(rows[2].TipRec, 26);
    EXPECT_EQ(rows[2].Values.size(), 0u);
    // Rows() left the cursor past the end, so the walk to the third row starts again from the
    // first.
    records_->First();
    records_->Next();
    records_->Next();
    EXPECT_EQ(records_->FieldByName("SUD").AsString(), "");
    EXPECT_EQ(ir::VatLedgerRow(rows.back()).NameDDS(), "Ремонт по договор 12");
}

TEST_F(InvoiceRecordSet, LineChecksStopTheBuilding) {
    const struct {
        const char* Name;
        LineValues Line;
        std::string Kind;
        bool AllowZero;
        const char* Message; // "" when the rows are built
    } cases[] = {
        {"a sound goods line", {22, "100", 1, 10, 10, 2, "13", "", 5}, "1", false, ""},
        {"book value zero",
         {22, "100", 1, 10, 10, 2, "13", "Кафе на зърна", 0},
         "1",
         false,
         "Няма наличност от 100 Кафе на зърна в склад 1 към 05.03.2014 (ред 2)!"},
        {"zero allowed", {22, "100", 1, 10, 10, 2, "13", "", 0}, "1", true, ""},
        {"credit note", {22, "100", -1, 10, -10, -2, "13", "", 0}, "3", false, ""},
        {"no quantity", {22, "100", 0, 10, 10, 2, "13", "", 0}, "1", false, ""},
        {"unreadable quantity",
         {22, "100", 999999999, 10, 10, 2, "13", "", 5},
         "1",
         false,
         "Невалиден тип на данните!\r\nРед 2"},
        {"unreadable service amount",
         {23, "U1", 1, 10, 999999999, 2, "13", "", 0},
         "1",
         false,
         "Невалиден тип на данните!\r\nРед 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        lines_->EmptyTable();
        records_->EmptyTable();
        AddLine(*lines_, {23, "U0", 1, 5, 5, 1, "13", "", 0});
        AddLine(*lines_, c.Line);
        in_.Header.SetWidDoc(c.Kind);
        // Kind and permission are set on each pass because in_ is shared by the cases. A zero book
        // value is refused only in the case with kind "1", a quantity other than zero and no
        // permission.
        in_.AllowZeroBookValue = c.AllowZero;
        const auto r = Build();
        EXPECT_EQ(r.Ok, *c.Message == '\0');
        // Compared on success too, where the message has to be empty.
        EXPECT_EQ(r.LineMessage, c.Message);
        // The refused line gives no row, nor does anything after it.
        EXPECT_EQ(records_->RecordCount(), r.Ok ? 4 : 2);
    }
    lines_->EmptyTable();
    records_->EmptyTable();
    // Without the edit below this is the sound goods line of the first case, so only the changed
    // An2 can stop the building. The last case left kind "1" and no permission in in_.
    AddLine(*lines_, {22, "100", 1, 10, 10, 2, "13", "", 5});
    lines_->Edit();
    lines_->FieldByName("An2").SetAsString("101");
    lines_->Post();
    const auto r = Build();
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.LineMessage, "Грешка! Има разминаване м/у Арт.код и Ан2!");
}

TEST_F(InvoiceRecordSet, WarrantyAndCashRowsCloseTheDocument) {
    AddLine(*lines_, {22, "100", 2, 50, 100, 20, "4", "", 30});
    // Setting this function is what brings the warranty row, and its result becomes the card
    // number; the second build takes it away and the row is gone.
    in_.NextWarrantyNumber = [] { return std::int64_t{41}; };
    in_.SecondVatAccount = "4539/*/*/*/*/*";
    in_.Cash = true;
    in_.CashPath = {"501", "1", "", "", "", ""};
    // The first part is the account and the others are its analytic levels in order, so "EUR" in
    // the fourth place is read back as An3.
    in_.SalePath = {"411", "15", "0000000777", "EUR", "", ""};
    in_.ForeignCurrency = true;
    in_.Rate = 1.95583;
    in_.SumDDS = core::Currency::FromDouble(1234.5);
    ASSERT_TRUE(Build().Ok);
    const auto rows = Rows();
    // Header, goods, warranty, VAT and cash, in that order.
    ASSERT_EQ(rows.size(), 5u);
    const auto& w = rows[2];
    EXPECT_EQ(w.TipRec, ir::kWarranty);
    EXPECT_EQ(ir::WarrantyRow(w).DocType(), "789");
    EXPECT_EQ(ir::WarrantyRow(w).CardNumber(), "41");
    EXPECT_EQ(ir::WarrantyRow(w).InvoiceNumber(), "0000000777");
    // A group of basis "4" brings the second account.
    EXPECT_EQ(ir::VatLedgerRow(rows[3]).SecondVatAccount(), "4539/*/*/*/*/*");
    const auto& c = rows[4];
    EXPECT_EQ(c.TipRec, ir::kCash);
    EXPECT_EQ(ir::CashRow(c).CashSmetka(), "501");
    EXPECT_EQ(ir::CashRow(c).Smetka(), "411");
    EXPECT_EQ(ir::CashRow(c).An3(), "EUR");
    EXPECT_EQ(ir::CashRow(c).CurrencyAmountText(), "1234.5");
    // 1234.5 x 1.95583 = 2414.472..., rounded to 2414.47. The currency amount keeps the 1234.5 as
    // it is.
    EXPECT_EQ(ir::CashRow(c).AmountText(), "2414.47");
    EXPECT_EQ(ir::CashRow(c).Description(), "кл.№15 Алфа ООД");

    // Rate keeps its value, yet the amount below is the plain 1234.5: the rate counts only
    // together with this flag.
    in_.ForeignCurrency = false;
    in_.NextWarrantyNumber = nullptr;
    records_->EmptyTable();
    ASSERT_TRUE(Build().Ok);
    const auto local = Rows();
    // Without the warranty row the cash row moves from index 4 to 3.
    ASSERT_EQ(local.size(), 4u);
    EXPECT_EQ(ir::CashRow(local[3]).CurrencyAmountText(), "0");
    EXPECT_EQ(ir::CashRow(local[3]).AmountText(), "1234.5");
}

TEST(VatAccountPaths, TheSettingExtendsBothAccounts) {
    // An empty account gives the path "0", and the setting extends even that, as in "0/Цех".
    const AccountParts none{"", "", "", "", "", ""};
    const AccountParts second{"4539", "2", "", "", "", ""};
    const struct {
        const char* Setting;
        AccountParts Second;
        bool OffBalance;
        const char* First;
        const char* SecondPath;
    } cases[] = {
        {"", none, false, "4532", "0"},
        {"0", second, false, "4532", "4539/2/*/*/*/*"},
        {"1", second, false, "4532/7", "4539/2/*/*/*/*/7"},
        {"2", none, false, "4532/Цех", "0/Цех"},
        {"3", second, true, "94532/Цех/7", "4539/2/*/*/*/*/Цех/7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Setting);
        // "1" appends the "7", "2" the "Цех", "3" both with "Цех" first; "" and "0" append
        // nothing. The off-balance flag puts a 9 before the first account only: 4532 becomes 94532
        // while 4539 stays. The first account is extended as given, without being filled up with
        // "*".
        const auto p = MakeVatAccountPaths("4532", c.Second, c.Setting, "7", "Цех", c.OffBalance);
        EXPECT_EQ(p.First, c.First);
        EXPECT_EQ(p.Second, c.SecondPath);
    }
}

} // namespace invoice_record_set_test
} // namespace sales
