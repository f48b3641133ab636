// The VAT ledger row written with a posted manual posting 888, in both modes: the current
// ledger's row from the record's entries, the storno row of either reversal, the older ledger
// before 2007, the records the server refuses with nothing stored, and the removal of a document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/posting/ManualPosting.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"
#include "vat/posting/VatBasis.h"

namespace vat {
namespace vat_ledger_rows_test {

namespace mp = ledger::manual_posting_rows;

// The record of a sale dated `date` with the current dialog's entries.
VatRowInput SaleRecord(const std::string& date, std::vector<std::string> entries) {
    VatRowInput in;
    in.SchDate = date;
    in.Operation = "Продажба на услуги";
    in.DocKind = "1";
    in.NDoc = "0000000077";
    in.DocDate = date;
    in.CustId = "0";
    in.CustName = "Купувач ЕООД";
    in.CustAddr = "София";
    in.CustVatNo = "BG123456789";
    in.Base = 250;
    in.Vat = 44.5;
    in.Total = 294.5;
    in.Entries = std::move(entries);
    return in;
}

// A 888 of one article, Dt 411 Kt 702 for `amount`, dated `date`, with one VAT row record for
// each of `records`.
data::Bytes Document(const std::string& date, double amount,
                     const std::vector<std::vector<std::string>>& records) {
    mp::HeadWriter head;
    head.SetDataSch(date).SetStopOp("Продажба").SetKWidDoc("1").SetNDoc("77").SetDataDoc(date);
    mp::PostingWriter line;
    line.SetDtKSm("411").SetDtKol(0).SetDtSum(amount).SetDtAN1("0").SetDtAN2("0");
    line.SetDtAN3("0").SetDtAN4("0").SetDtAN5("0");
    line.SetKtKSm("702").SetKtKol(0).SetKtSum(amount).SetKtAN1("0").SetKtAN2("0");
    line.SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Продажба");
    std::vector<testkit::ScreenRow> rows = {{1, head.TipRec(), head.Sud()},
                                            {2, line.TipRec(), line.Sud()}};
    for (const auto& lines : records) {
        mp::VatWriter vat;
        for (const auto& l : lines)
            vat.AddLine(l);
        rows.push_back({static_cast<std::int64_t>(rows.size() + 1), vat.TipRec(), vat.Sud()});
    }
    return testkit::DocumentStream(rows);
}

class VatLedgerRows : public testkit::BothModes {
protected:
    bool Save(const data::Bytes& doc, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), ledger::kManualPostingNed, doc, sar1, sar2,
                                         why);
    }
    std::int64_t Count(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsLargeInt();
    }
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DBSys.DDSPROD_EURO) + (SELECT count(*) FROM DBSys.S_DDDS)");
    }
};

TEST_P(VatLedgerRows, EntriesMakeOneRowAndTheReversalItsStornoRow) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(
        Document("20.05.2014", 294.5,
                 {BuildVatRowRecord(SaleRecord("20.05.2014", {"4#50.00#4.50", "0#200.00#40.00"}))}),
        sar1, sar2));
    {
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare(
            "SELECT Godina, Period, Vid, Klon, VidDoc, NDoc, Counter, DataDoc, IdCust, CustName, "
            "VidStok, RNom, DanOsn7, DDS7, DanOsn20, DDS20, ObDanOsn, ObDDS, FlagStorno, "
            "DDSRejim, VATIN, SFL, Dost_20, Dost_163a FROM DBSys.DDSPROD_EURO WHERE Sar1 = ? AND "
            "Sar2 = ?");
        st.Bind({sar1, sar2});
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnInt(0), 2014);
        EXPECT_EQ(st.ColumnInt(1), 5);
        EXPECT_EQ(st.ColumnInt(2), 1);
        EXPECT_EQ(st.ColumnText(3), "0");
        EXPECT_EQ(st.ColumnText(4), "1");
        EXPECT_EQ(st.ColumnText(5), "0000000077");
        EXPECT_EQ(st.ColumnInt(6), 0);
        EXPECT_EQ(st.ColumnText(7), "2014-05-20");
        EXPECT_EQ(st.ColumnText(8), "0");
        EXPECT_EQ(st.ColumnText(9), "Купувач ЕООД");
        EXPECT_EQ(st.ColumnText(10), "Продажба на услуги");
        EXPECT_TRUE(st.ColumnIsNull(11)); // RNom empty until renumbered
        EXPECT_DOUBLE_EQ(st.ColumnDouble(12), 50);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(13), 4.5);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(14), 200);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(15), 40);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(16), 250);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(17), 44.5);
        EXPECT_EQ(st.ColumnInt(18), kOrdinaryRow);
        EXPECT_EQ(st.ColumnInt(19), 0);
        EXPECT_EQ(st.ColumnText(20), "BG123456789");
        EXPECT_EQ(st.ColumnInt(21), 1); // counterparty typed by hand
        EXPECT_DOUBLE_EQ(st.ColumnDouble(22), 0);
        EXPECT_TRUE(st.ColumnIsNull(23));
        EXPECT_FALSE(st.Step());
    }

    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(
        Ws().Proxy().MakeStorno("03.06.2014", ledger::kManualPostingNed, sar1, sar2, rev1, rev2));
    auto db = Server().OpenFirm();
    auto st = db->Db().Prepare("SELECT Godina, Period, Vid, Klon, NDoc, FlagStorno, Star1, Star2, "
                               "DanOsn7, DDS7, DanOsn20, DDS20, ObDanOsn, ObDDS, VATIN, SFL, RNom "
                               "FROM DBSys.DDSPROD_EURO WHERE Sar1 = ? AND Sar2 = ?");
    st.Bind({rev1, rev2});
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnInt(0), 2014);
    EXPECT_EQ(st.ColumnInt(1), 6);
    EXPECT_EQ(st.ColumnInt(2), 1);
    EXPECT_EQ(st.ColumnText(3), "0");
    EXPECT_EQ(st.ColumnText(4), "0000000077");
    EXPECT_EQ(st.ColumnInt(5), kStornoRow);
    EXPECT_EQ(st.ColumnInt(6), sar1);
    EXPECT_EQ(st.ColumnInt(7), sar2);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(8), -50);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(9), -4.5);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(10), -200);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(11), -40);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(12), -250);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(13), -44.5);
    EXPECT_EQ(st.ColumnText(14), "BG123456789");
    EXPECT_EQ(st.ColumnInt(15), 1);
    EXPECT_TRUE(st.ColumnIsNull(16));
    EXPECT_FALSE(st.Step());
    // The reversal's own record is not written again: two rows in all.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO"), 2);
}

TEST_P(VatLedgerRows, DocumentSentAsAReversalWritesTheStornoRowOnly) {
    const auto doc = Document("20.05.2014", 294.5,
                              {BuildVatRowRecord(SaleRecord("20.05.2014", {"0#250#44.5"}))});
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(doc, sar1, sar2));
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().SOBRA(doc, static_cast<std::int64_t>(doc.size()), 1,
                                   ledger::kManualPostingNed, rev1, rev2, 1, "10.07.2014", sar1,
                                   sar2, {}, 0, false, 0, ""));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Sar1 = " + std::to_string(rev1) +
                    " AND Period = 7 AND FlagStorno = 9 AND Star1 = " + std::to_string(sar1) +
                    " AND DanOsn20 = -250 AND DDS20 = -44.5"),
              1);
}

// The row keeps the record's tax base, VAT and total in leva and, in the sales ledger, the
// eco-tax due on the sale; a reversal's storno row carries them with the opposite sign, and a
// purchase keeps no eco-tax.
TEST_P(VatLedgerRows, RowKeepsTheTotalsAndTheEcoTaxOfTheSale) {
    auto sale = BuildVatRowRecord(SaleRecord("20.05.2014", {"0#250#44.5"}));
    sale[24] = "1.25";
    auto purchase = sale;
    purchase[7] = "2";
    purchase[31] = "0#250#44.5";
    std::int64_t sar1 = 0, sar2 = 0, buy1 = 0, buy2 = 0;
    ASSERT_TRUE(Save(Document("20.05.2014", 294.5, {sale}), sar1, sar2));
    ASSERT_TRUE(Save(Document("20.05.2014", 294.5, {purchase}), buy1, buy2));
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(
        Ws().Proxy().MakeStorno("03.06.2014", ledger::kManualPostingNed, sar1, sar2, rev1, rev2));
    const auto totals = [this](std::int64_t sar1) {
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare("SELECT PazSum, DDSSum, ObSum, EkoTaxa FROM DBSys.DDSPROD_EURO "
                                   "WHERE Sar1 = ?");
        st.Bind({sar1});
        std::vector<double> out;
        while (st.Step())
            for (int c = 0; c < 4; ++c)
                out.push_back(st.ColumnDouble(c));
        return out;
    };
    EXPECT_EQ(totals(sar1), (std::vector<double>{250, 44.5, 294.5, 1.25}));
    EXPECT_EQ(totals(rev1), (std::vector<double>{-250, -44.5, -294.5, -1.25}));
    EXPECT_EQ(totals(buy1), (std::vector<double>{250, 44.5, 294.5, 0}));
}

TEST_P(VatLedgerRows, OlderDialogBefore2007WritesTheOlderLedger) {
    VatRowInput in = SaleRecord("15.10.2006", {});
    in.Regime = "12"; // the economic operation's code
    in.Ledger = "2";  // the deal's kind: purchases
    in.Deal = "14";
    in.Base = 100;
    in.Vat = 20;
    in.Total = 120;
    in.Excise = 3;
    in.Period = 10;
    const auto record = BuildVatRowRecord(in);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(Document("15.10.2006", 120, {record}), sar1, sar2));
    {
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare(
            "SELECT Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, NOKL, Klient, DNo, "
            "PredmSd, WSd, PazSum, DDSSum, OBSum, Akciz, FlagStorno FROM DBSys.S_DDDS WHERE SAR1 "
            "= ? AND SAR2 = ?");
        st.Bind({sar1, sar2});
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnInt(0), 2006);
        EXPECT_EQ(st.ColumnInt(1), 10);
        EXPECT_EQ(st.ColumnInt(2), 2);
        EXPECT_EQ(st.ColumnInt(3), 1);
        EXPECT_EQ(st.ColumnInt(4), 1);
        EXPECT_EQ(st.ColumnText(5), "0000000077");
        EXPECT_EQ(st.ColumnText(6), "2006-10-15");
        EXPECT_EQ(st.ColumnText(7), "0");
        EXPECT_EQ(st.ColumnText(8), "0 Купувач ЕООД");
        EXPECT_EQ(st.ColumnText(9), "BG123456789");
        EXPECT_EQ(st.ColumnText(10), "Продажба на услуги");
        EXPECT_EQ(st.ColumnInt(11), 14);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(12), 100);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(13), 20);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(14), 120);
        EXPECT_DOUBLE_EQ(st.ColumnDouble(15), 3);
        EXPECT_EQ(st.ColumnInt(16), 0);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO"), 0);

    // The next row of that period and kind is number 2; its reversal's row the next again,
    // pointing back at the row it reverses.
    std::int64_t next1 = 0, next2 = 0;
    ASSERT_TRUE(Save(Document("15.10.2006", 120, {record}), next1, next2));
    EXPECT_EQ(Count("SELECT No FROM DBSys.S_DDDS WHERE SAR1 = " + std::to_string(next1)), 2);
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(
        Ws().Proxy().MakeStorno("20.10.2006", ledger::kManualPostingNed, next1, next2, rev1, rev2));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.S_DDDS WHERE SAR1 = " + std::to_string(rev1) +
                    " AND No = 3 AND WReg = 2 AND FlagStorno = 9 AND GodinaSt = 2006 AND "
                    "PeriodSt = 10 AND WregSt = 2 AND NoSt = 2 AND PazSum = -100 AND DDSSum = -20"),
              1);
}

TEST_P(VatLedgerRows, RefusedRecordsStoreNothing) {
    const auto valid = BuildVatRowRecord(SaleRecord("20.05.2014", {"0#250#44.5"}));
    const auto with = [&](std::size_t line, const std::string& value) {
        auto r = valid;
        r[line] = value;
        return r;
    };
    auto purchase12 = with(7, "2");
    purchase12[31] = "12#100#20";
    const struct {
        const char* what;
        std::vector<std::vector<std::string>> records;
        std::string why;
    } cases[] = {
        {"ledger 4", {with(7, "4")}, "Невалиден ред за дневника по ДДС: ред 8"},
        {"empty ledger", {with(7, "")}, "Невалиден ред за дневника по ДДС: ред 8"},
        {"tax base no number", {with(13, "12..5")}, "Невалиден ред за дневника по ДДС: ред 14"},
        {"VAT no number", {with(14, "-")}, "Невалиден ред за дневника по ДДС: ред 15"},
        {"entry no number", {with(31, "0#abc.#44.5")}, "Невалиден ред за дневника по ДДС: ред 32"},
        {"entry without VAT", {with(31, "0#250")}, "Невалиден ред за дневника по ДДС: ред 32"},
        {"eco-tax no number", {with(24, "1,2,3")}, "Невалиден ред за дневника по ДДС: ред 25"},
        {"accounting date no date",
         {with(0, "31.02.2014")},
         "Невалиден ред за дневника по ДДС: ред 1"},
        {"accounting date before the firm's years",
         {with(0, "01.01.1900")},
         "Невалиден ред за дневника по ДДС: ред 1"},
        {"accounting date far ahead",
         {with(0, "01.01.2100")},
         "Невалиден ред за дневника по ДДС: ред 1"},
        {"the same ledger row twice", {valid, valid}, "Документът вече има ред в дневника по ДДС"},
        // A basis the ledger has no column for would lose its base or its tax.
        {"sales basis 17", {with(31, "17#100#9")}, "Неизвестно основание 17 на ред 3"},
        {"sales basis 17 after a known one",
         {valid, BuildVatRowRecord(SaleRecord("20.05.2014", {"0#100#20", "17#30#0"}))},
         "Неизвестно основание 17 на ред 4"},
        {"a sales code in the purchase ledger", {purchase12}, "Неизвестно основание 12 на ред 3"},
    };
    const auto before = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(Document("20.05.2014", 294.5, c.records), sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Stored(), before);
    }
    // An older record's deal code outside both ledgers is refused naming its line.
    VatRowInput older = SaleRecord("15.10.2006", {});
    older.Deal = "10";
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    EXPECT_FALSE(Save(Document("15.10.2006", 120, {BuildVatRowRecord(older)}), sar1, sar2, &why));
    EXPECT_EQ(why, "Невалиден ред за дневника по ДДС: ред 9");
    EXPECT_EQ(Stored(), before);
}

TEST_P(VatLedgerRows, DocumentWithoutRecordHasNoRowAndRemovalTakesTheRowAway) {
    std::int64_t plain1 = 0, plain2 = 0;
    ASSERT_TRUE(Save(Document("20.05.2014", 10, {}), plain1, plain2));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO"), 0);

    // Without entries the whole base and VAT go to basis 0; no VAT at all to basis 10.
    auto noVat = SaleRecord("21.05.2014", {});
    noVat.Vat = 0;
    noVat.NDoc = "78";
    std::int64_t sar1 = 0, sar2 = 0, zero1 = 0, zero2 = 0;
    ASSERT_TRUE(
        Save(Document("20.05.2014", 294.5, {BuildVatRowRecord(SaleRecord("20.05.2014", {}))}), sar1,
             sar2));
    ASSERT_TRUE(Save(Document("21.05.2014", 250, {BuildVatRowRecord(noVat)}), zero1, zero2));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Sar1 = " + std::to_string(sar1) +
                    " AND DanOsn20 = 250 AND DDS20 = 44.5 AND ObDDS = 44.5"),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Sar1 = " +
                    std::to_string(zero1) + " AND DanOsn_VOP = 250 AND ObDanOsn = 0"),
              1);

    // Entries without a basis (an invoice's lines of a registered firm) go the same way.
    auto noBasis = SaleRecord("22.05.2014", {"#100#20", "#50#0"});
    noBasis.NDoc = "79";
    std::int64_t none1 = 0, none2 = 0;
    ASSERT_TRUE(Save(Document("22.05.2014", 170, {BuildVatRowRecord(noBasis)}), none1, none2));
    EXPECT_EQ(
        Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Sar1 = " + std::to_string(none1) +
              " AND DanOsn20 = 100 AND DDS20 = 20 AND DanOsn_VOP = 50 AND ObDDS = 20"),
        1);

    ASSERT_TRUE(Ws().Proxy().RemoveFromTurnovers(sar1, sar2));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Sar1 = " + std::to_string(sar1)),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO"), 2);
}

// The invoices of a firm not registered for VAT carry basis 13, which no column takes.
TEST_P(VatLedgerRows, FirmNotRegisteredForVatSavesBasis13) {
    Server().FirmExec("UPDATE DBSys.ASYS SET Nastr = 'False' WHERE VidRab = 4 AND SubRab = 802 "
                      "AND Nomer = 700 AND VidNastr = 3");
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(
        Document("20.05.2014", 250, {BuildVatRowRecord(SaleRecord("20.05.2014", {"13#250#0"}))}),
        sar1, sar2, &why))
        << why;
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE ObDanOsn = 0"), 1);
}

TEST_P(VatLedgerRows, PurgedReversalPairTakesBothLedgerRowsAway) {
    std::int64_t sar1 = 0, sar2 = 0, kept1 = 0, kept2 = 0;
    ASSERT_TRUE(Save(Document("20.05.2014", 294.5,
                              {BuildVatRowRecord(SaleRecord("20.05.2014", {"0#250#44.5"}))}),
                     sar1, sar2));
    auto other = SaleRecord("21.05.2014", {"0#100#20"});
    other.NDoc = "78";
    ASSERT_TRUE(Save(Document("21.05.2014", 120, {BuildVatRowRecord(other)}), kept1, kept2));
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(
        Ws().Proxy().MakeStorno("25.05.2014", ledger::kManualPostingNed, sar1, sar2, rev1, rev2));
    ASSERT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO"), 3);
    // The documents lie in the daily array (1).
    ASSERT_TRUE(Ws().Proxy().StornoPurgePair(2014, 1, rev1, rev2));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 IN (" + std::to_string(sar1) +
                    ", " + std::to_string(rev1) + ")"),
              0);
    // Only the other document's row is left.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO"), 1);
    EXPECT_EQ(Count("SELECT Sar1 FROM DBSys.DDSPROD_EURO"), kept1);
}

PELVA_BOTH_MODES(VatLedgerRows);

} // namespace vat_ledger_rows_test
} // namespace vat
