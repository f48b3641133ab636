// The basis tables of the two VAT ledgers, the statutory totals, the leva amounts of an entry in
// another currency and the VAT row record the row dialogs build.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vat/posting/VatBasis.h"
#include "vat/posting/VatRecordRowViews.h"

namespace vat {
namespace vat_basis_test {

// Every amount column that is not 0, as "Field=value".
std::vector<std::string> Filled(const LedgerAmounts& a) {
    std::vector<std::string> out;
    for (int c = kFirstSalesAmount; c <= kLastPurchaseAmount; ++c)
        if (a[static_cast<LedgerColumn>(c)] != 0) {
            char value[32];
            std::snprintf(value, sizeof value, "%.2f", a[static_cast<LedgerColumn>(c)]);
            out.push_back(std::string(kLedgerColumns[static_cast<std::size_t>(c)].Field) + "=" +
                          value);
        }
    return out;
}

TEST(VatBasis, EachCodeAddsToItsColumns) {
    const struct {
        int ledger;
        const char* code;
        std::vector<std::string> columns;
        const char* dost163a;
    } cases[] = {
        {kSalesLedger, "0", {"DanOsn20=100.00", "DDS20=20.00"}, ""},
        {kSalesLedger, "12", {"DanOsn20=100.00", "DDS20=20.00"}, ""},
        {kSalesLedger, "1", {"DanOsnVOP=100.00", "DDSVop82=20.00"}, ""},
        {kSalesLedger, "121", {"DanOsn82=100.00", "DDSVop82=20.00"}, ""},
        {kSalesLedger, "3", {"DDSDr=20.00"}, ""},
        {kSalesLedger, "4", {"DanOsn7=100.00", "DDS7=20.00"}, ""},
        {kSalesLedger, "5", {"DanOsn_Gl3=100.00"}, ""},
        {kSalesLedger, "11", {"DanOsn_3Str=100.00"}, ""},
        {kSalesLedger, "15", {"DanOsn20=100.00", "DDS20=20.00", "DanOsn_3Str=100.00"}, ""},
        {kSalesLedger, "21", {"DanOsn20=100.00", "DDS20=20.00"}, "01"},
        {kSalesLedger, "22", {"DanOsn20=100.00", "DDS20=20.00"}, "02"},
        // Known, and in no column: the supplies of a firm not registered for VAT.
        {kSalesLedger, "13", {}, ""},
        {kPurchaseLedger, "0", {"Dost_20=100.00", "Dost_DDS20=20.00"}, ""},
        {kPurchaseLedger, "1", {"Dost_0=100.00"}, ""},
        {kPurchaseLedger, "2", {"Dost_Ch=100.00", "Dost_DDSCh=20.00"}, ""},
        {kPurchaseLedger, "3", {"Dost_3Strana=100.00"}, ""},
        {kPurchaseLedger, "4", {"Dost_GodKor=20.00"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ledger) + "/" + c.code);
        LedgerAmounts a;
        EXPECT_TRUE(ApplyBasisEntry(a, c.ledger, {c.code, 100, 20}));
        EXPECT_EQ(Filled(a), c.columns);
        EXPECT_EQ(a.Dost163a, c.dost163a);
    }
    // A code the ledger's table lacks changes nothing: sales 17, purchases 5, and sales codes
    // read in the purchase ledger.
    for (const auto& [ledger, code] :
         {std::pair{kSalesLedger, "17"}, std::pair{kPurchaseLedger, "5"},
          std::pair{kPurchaseLedger, "21"}, std::pair{kPurchaseLedger, "13"}}) {
        LedgerAmounts a;
        EXPECT_FALSE(ApplyBasisEntry(a, ledger, {code, 100, 20})) << code;
        EXPECT_TRUE(Filled(a).empty()) << code;
        EXPECT_EQ(a.Dost163a, "");
    }
}

TEST(VatBasis, SalesTotalsFollowTheStatutoryLedger) {
    LedgerAmounts a;
    ApplyBasisEntry(a, kSalesLedger, {"4", 50, 4.5});
    ApplyBasisEntry(a, kSalesLedger, {"0", 200, 40});
    ApplyBasisEntry(a, kSalesLedger, {"1", 10, 2});
    ApplyBasisEntry(a, kSalesLedger, {"2", 5, 1});
    ApplyBasisEntry(a, kSalesLedger, {"3", 0, 3});
    ApplyBasisEntry(a, kSalesLedger, {"5", 70, 0}); // zero rate: in no total
    SetSalesTotals(a);
    EXPECT_DOUBLE_EQ(a[kObDanOsn], 265);
    EXPECT_DOUBLE_EQ(a[kObDDS], 50.5);
    EXPECT_DOUBLE_EQ(RowVat(a, kSalesLedger), 50.5);

    LedgerAmounts p;
    ApplyBasisEntry(p, kPurchaseLedger, {"0", 100, 20});
    ApplyBasisEntry(p, kPurchaseLedger, {"2", 50, 10});
    EXPECT_DOUBLE_EQ(RowVat(p, kPurchaseLedger), 30);
}

TEST(VatBasis, EntriesReadAsTheDialogWritesThem) {
    const auto e = ParseBasisEntry("4#1 234,50#-9.00");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Code, "4");
    EXPECT_DOUBLE_EQ(e->Base, 1234.5);
    EXPECT_DOUBLE_EQ(e->Vat, -9);
    for (const char* bad : {"", "0#100", "0#100#20#1", "0#1..0#20", "0#100#-"})
        EXPECT_FALSE(ParseBasisEntry(bad)) << bad;
    // The sales window's group of lines without a basis.
    const auto none = ParseBasisEntry("#0#0");
    ASSERT_TRUE(none);
    LedgerAmounts a;
    EXPECT_FALSE(ApplyBasisEntry(a, kSalesLedger, *none));
}

TEST(VatBasis, ForeignEntryRoundsTheLevaBaseBeforeTheRate) {
    // 1000.03 EUR: the base 1955.8887 becomes 1955.89, its 20 % 391.178 becomes 391.18; the
    // currency's VAT 200.01 converted would give 391.19.
    const BasisEntry leva = LevaEntry({"0", 1000.03, 200.01}, 20, 1.95583, 2);
    EXPECT_DOUBLE_EQ(leva.Base, 1955.89);
    EXPECT_DOUBLE_EQ(leva.Vat, 391.18);
    // At the firm's own currency the amounts are only rounded.
    const BasisEntry own = LevaEntry({"0", 10.005, 2.001}, 20, 1, 2);
    EXPECT_DOUBLE_EQ(own.Base, 10.01);
    EXPECT_DOUBLE_EQ(own.Vat, 2.0);
}

TEST(VatBasis, RecordLinesInTheirOrder) {
    VatRowInput in;
    in.SchDate = "20.05.2014";
    in.Regime = "1";
    in.Operation = "Продажба";
    in.DocKind = "1";
    in.NDoc = "77";
    in.DocDate = "19.05.2014";
    in.Period = 5;
    in.CustId = "0";
    in.CustName = "Купувач";
    in.Base = 250;
    in.Vat = 44.5;
    in.Total = 294.5;
    in.Entries = {"4#50.00#4.50", "0#200.00#40.00"};
    const auto lines = BuildVatRowRecord(in);
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[0], "20.05.2014");
    EXPECT_EQ(lines[6], "5");
    EXPECT_EQ(lines[7], "1");
    EXPECT_EQ(lines[8], "1");
    EXPECT_EQ(lines[13], "250");
    EXPECT_EQ(lines[14], "44.5");
    EXPECT_EQ(lines[15], "294.5");
    EXPECT_EQ(lines[16], "");
    for (std::size_t i = 17; i <= 30; ++i)
        EXPECT_EQ(lines[i], "0") << i;
    EXPECT_EQ(lines[31], "4#50.00#4.50");
    EXPECT_EQ(lines[32], "0#200.00#40.00");
    // The typed view names the same lines.
    const vat_record_rows::VatRecordRow v(3, 4, lines);
    EXPECT_EQ(v.Vat(), "44.5");
    EXPECT_EQ(v.EntryLines().size(), 2u);
}

TEST(VatLedgerColumns, CaptionTableNumbersTheColumns) {
    EXPECT_EQ(kLedgerColumns[kObDanOsn].Field, "ObDanOsn");
    EXPECT_EQ(kLedgerColumns[kObDanOsn].Caption, "Общ размер на ДО за облагане с ДДС");
    EXPECT_EQ(kLedgerColumns[kStar2].Caption, "Сторно Арх.2");
    EXPECT_EQ(kLedgerColumns[41].Field, "Dost_163a");
    EXPECT_EQ(kLedgerColumns[41].Caption, "Доставки по чл.163а от ЗДДС");
    for (int i = 0; i < kLedgerColumnCount; ++i)
        EXPECT_FALSE(kLedgerColumns[static_cast<std::size_t>(i)].Caption.empty()) << i;
}

} // namespace vat_basis_test
} // namespace vat
