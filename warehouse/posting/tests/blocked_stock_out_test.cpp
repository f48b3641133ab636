// Batches blocked by the quality check, saved through the server in both modes: every kind of
// document that takes stock out of a warehouse refused for the blocked batch and naming it, the
// other batch of the same article in the same warehouse stored, a block of the article with a
// supplier's batch holding only the batch code that carries it, stock coming in stored, and the
// stock list marking what is blocked.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/BlockedBatches.h"
#include "ledger/posting/StockAvailability.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/StockMovements.h"
#include "warehouse/posting/IssueByInvoiceRowViews.h"
#include "warehouse/posting/IssueRequestRowViews.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace blocked_stock_out_test {

using Rows = std::vector<testkit::ScreenRow>;

Rows Numbered(const std::vector<const data::RowWriter*>& rows) {
    Rows out;
    for (const data::RowWriter* r : rows)
        out.push_back({static_cast<std::int64_t>(out.size()) + 1, r->TipRec(), r->Sud()});
    return out;
}

// Issue request 302 №21: 2 of `code` worth 6.00 from 302/1 to unit 7.
Rows Issue(const std::string& code) {
    issue_rows::HeaderWriter h;
    h.SetDataSch("15.03.2024").SetNomDoc("21").SetDataDoc("15.03.2024").SetSkl("1");
    h.SetPrMol("3").SetZvenoPol("7").SetPolMol("5").SetKodRaz("12").SetNed("302");
    issue_rows::LineWriter l;
    l.SetMatNo(code).SetPriceText("3").SetAmountText("2").SetStoinostText("6");
    l.SetSmetka("302").SetAN1("1").SetAN2(code).SetSmetka60("602").SetAN1_60("7").SetAN2_60(code);
    return Numbered({&h, &l});
}

// Transfer 301 №17: 2 of `code` worth 6.00 from 302/1 into warehouse 2.
Rows Transfer(const std::string& code) {
    transfer_rows::HeaderWriter h;
    h.SetDataSch("15.03.2024").SetNomDoc("17").SetDataDoc("15.03.2024");
    h.SetFromSKL("1").SetToSKL("2").SetFromSKLMOL("7").SetToSKLMOL("8");
    transfer_rows::LineWriter l(transfer_rows::kLine);
    l.SetMatNo(code).SetAmountText("2").SetStoinostText("6");
    l.SetSmetka("302").SetAN1("1").SetAN2(code).SetToSKL("2");
    return Numbered({&h, &l});
}

// Transfer from code to code 304 №21 in warehouse 1: 2 of `code` into 2 of 200.
Rows CodeTransfer(const std::string& code) {
    transfer_rows::CodeToCodeWriter r(transfer_rows::kCodeToCode);
    r.SetDataSch("15.03.2024").SetNumDoc("21").SetDataDoc("15.03.2024");
    r.SetOtSklad("1").SetOtMat(code).SetKumMat("200").SetOtKolText("2");
    r.SetSumaText("6").SetNalKolText("2").SetNalSumText("6");
    r.SetSMDt("302").SetDtAn1("1").SetDtAn2(code);
    r.SetSmKt("302").SetKtAn1("1").SetKtAn2("200");
    r.SetKumKolText("2").SetKumSklad("1").SetNewPart("False").SetEdCena("3.00");
    return Numbered({&r});
}

// Protocol 9723 №31 issuing 2 of `code` from 302/1 against invoice 1500.
Rows IssueByInvoice(const std::string& code) {
    issue_by_invoice_rows::HeadWriter h;
    h.SetSchDate("15.03.2024").SetENDoc("31").SetDocDate("15.03.2024");
    issue_by_invoice_rows::LineWriter l;
    l.SetSkld("1").SetMat_Usl(code).SetKol1Text("2").SetSumaText("6");
    l.SetSmetkaPath({"302", {"1", code, "", "", ""}});
    l.SetSmetka_PrPath({"702", {"1", code, "", "", ""}});
    l.SetSmetka_XPath({"3043", {"15", "1500", code, "0", "0"}});
    l.SetSmetka_YPath({"3042", {"0", "0", "0", "0", "0"}});
    l.SetSign("97231").SetWath("220").SetAvFl("_").SetProdCenText("10");
    return Numbered({&h, &l});
}

// Sales invoice 789 №0000000101 to customer 15: 2 of `code` at 50.00 (book value 6.00) from
// 302/1, 20 % VAT.
Rows SalesInvoice(const std::string& code) {
    namespace ir = sales::invoice_rows;
    ir::HeaderWriter h;
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("0000000101");
    h.SetDocDate("15.03.2024").SetValuta("BGN").SetRateText("1");
    h.SetGSmetka("411").SetGAn1("15").SetGAn2("0000000101").SetGAn3("BGN");
    h.SetCustId("15").SetCustName("Алфа ООД");
    h.SetSumText("100").SetDDSText("20").SetSumDDSText("120");
    ir::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl(code).SetKol1Text("2").SetEdCenaText("50").SetSumaText("100");
    g.SetDDSText("20").SetSmetka("302").SetAn1("1").SetAn2(code);
    g.SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr(code);
    g.SetCenaSchText("6").SetOrdinal("1").SetDDSOsnovanie("5");
    ir::VatLedgerWriter v;
    v.SetSchDate("15.03.2024").SetOne("1").SetENDoc("0000000101");
    v.SetBaseText("100").SetVATText("20").SetTotalText("120").SetVatAccount("4532");
    v.AddVatGroup("5#100#20");
    return Numbered({&h, &g, &v});
}

class BlockedStockOut : public WarehousePostingTest {
protected:
    // Article 100 in two batches from two suppliers, 100.01 (batch P3) and 100.02 (batch P4);
    // the quality check has blocked 100.01 in warehouse 1.
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT OR IGNORE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
            "('302', 'M', 1, 2);"
            "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm, An1, An2, An3, An4, An5) VALUES "
            "(33, '3043', '', '', '', '', ''), (39, '3042', '', '', '', '', '');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, Smetka, Dost, Partida) VALUES "
            "('100', 'Гранулат', '302', '', ''), ('100.01', 'Гранулат', '302', '7', 'P3'), "
            "('100.02', 'Гранулат', '302', '8', 'P4'), ('200', 'Смес', '302', '', '');"
            "INSERT INTO DBProd.QualityState (Sklad, MatID, DostPart, NDoc, DataSch) VALUES "
            "('1', '100.01', 'P3', '5', '2024-03-10')");
    }
    void Block(const std::string& sql) { Server().FirmExec(sql); }
    bool Save(int ned, const Rows& rows, std::string& why) {
        std::int64_t sar1 = 0, sar2 = 0;
        why.clear();
        return SaveRows(ned, rows, sar1, sar2, &why);
    }
    std::int64_t Documents() { return Count("SELECT count(*) FROM DbSysD.SYS_VD_D"); }
};

struct OutgoingKind {
    const char* name;
    int ned;
    std::function<Rows(const std::string&)> rows;
};

const std::vector<OutgoingKind>& OutgoingKinds() {
    static const std::vector<OutgoingKind> kinds = {
        {"issue request 302", 302, &Issue},
        {"transfer 301", 301, &Transfer},
        {"transfer from code to code 304", 304, &CodeTransfer},
        {"issue by invoice 9723", 9723, &IssueByInvoice},
        {"sales invoice 789", 789, &SalesInvoice},
    };
    return kinds;
}

TEST_P(BlockedStockOut, EveryDocumentTakingTheBlockedBatchOutIsRefusedAndTheOtherBatchGoes) {
    const std::string refusal = ledger::BlockedBatchText({"1", "100.01", "P3"});
    EXPECT_EQ(refusal, "Партидата P3 на 100.01 в склад 1 е блокирана от контрола на качеството!");
    for (const auto& kind : OutgoingKinds()) {
        SCOPED_TRACE(kind.name);
        const std::int64_t before = Documents();
        std::string why;
        EXPECT_FALSE(Save(kind.ned, kind.rows("100.01"), why));
        EXPECT_EQ(why, refusal);
        EXPECT_EQ(Documents(), before);
        EXPECT_TRUE(Save(kind.ned, kind.rows("100.02"), why)) << why;
        EXPECT_EQ(Documents(), before + 1);
    }
}

// A block of the article with a supplier's batch holds the article's own stock and the batch
// code whose card names that batch, not the other batch nor another warehouse.
TEST_P(BlockedStockOut, AnArticlesBlockWithASuppliersBatchHoldsTheBatchCodeCarryingIt) {
    Block("DELETE FROM DBProd.QualityState;"
          "INSERT INTO DBProd.QualityState (Sklad, MatID, DostPart) VALUES ('1', '100', 'P4'), "
          "('2', '100.01', '')");
    std::string why;
    EXPECT_FALSE(Save(302, Issue("100.02"), why));
    EXPECT_EQ(why, ledger::BlockedBatchText({"1", "100.02", "P4"}));
    EXPECT_FALSE(Save(302, Issue("100"), why));
    EXPECT_EQ(why, ledger::BlockedBatchText({"1", "100", "P4"}));
    EXPECT_TRUE(Save(302, Issue("100.01"), why)) << why;
}

// Stock brought into the blocked batch, and a transfer back into its warehouse, are stored.
TEST_P(BlockedStockOut, StockComingIntoTheBlockedBatchIsStored) {
    std::string why;
    EXPECT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "1", "100.01"}, {"401", "", ""},
                                           80, 40, "01.03.2024", &why))
        << why;
    transfer_rows::HeaderWriter h;
    h.SetDataSch("15.03.2024").SetNomDoc("18").SetDataDoc("15.03.2024");
    h.SetFromSKL("2").SetToSKL("1");
    transfer_rows::LineWriter l(transfer_rows::kLine);
    l.SetMatNo("100.01").SetAmountText("2").SetStoinostText("6");
    l.SetSmetka("302").SetAN1("2").SetAN2("100.01").SetToSKL("1");
    EXPECT_TRUE(Save(301, Numbered({&h, &l}), why)) << why;
}

// The stock list of warehouse 1 through the server: by batches the blocked batch is marked and
// the other is not; the article's total is marked as holding a blocked batch; the blocked-only
// list keeps the blocked batch alone.
TEST_P(BlockedStockOut, TheStockListMarksTheBlockedBatch) {
    for (const char* code : {"100.01", "100.02"}) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "1", code}, {"401", "", ""},
                                               80, 40, "01.03.2024", &why))
            << why;
    }
    const auto list = [this](bool byBatches, bool blockedOnly) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        EXPECT_TRUE(Ws().Proxy().GetNalichnost(stream, size, idx, "M", 2024, 3, 2024, "1", "100",
                                               "DBKart", "Mat", "ID", "Text_Text", 1, byBatches,
                                               false, false, false, blockedOnly));
        std::unique_ptr<data::MemTable> rows;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, rows, size, idx, true) && rows);
        std::map<std::string, std::string> states;
        for (rows->First(); !rows->Eof(); rows->Next())
            states[rows->FieldByName("Shiff").AsString()] = rows->FieldByName("QState").AsString();
        return states;
    };
    EXPECT_EQ(list(true, false), (std::map<std::string, std::string>{
                                     {"100.01", ledger::kBlockedState}, {"100.02", ""}}));
    EXPECT_EQ(list(false, false),
              (std::map<std::string, std::string>{{"100", ledger::kPartlyBlockedState}}));
    EXPECT_EQ(list(true, true),
              (std::map<std::string, std::string>{{"100.01", ledger::kBlockedState}}));
}

PELVA_BOTH_MODES(BlockedStockOut);

} // namespace blocked_stock_out_test
} // namespace warehouse
