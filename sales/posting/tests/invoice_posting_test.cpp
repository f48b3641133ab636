// The sales invoice saved through the server in both modes: its postings built from its rows,
// its register row, its reversal, the refusals that store nothing, and a foreign currency.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRows.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace invoice_posting_test {

namespace ir = invoice_rows;
using ir::InvoiceRow;

constexpr const char* kNumber = "0000000101";

struct Rows {
    std::vector<std::pair<std::int64_t, InvoiceRow>> rows; // No, row
    InvoiceRow& Add(int tipRec) {
        rows.emplace_back(static_cast<std::int64_t>(rows.size() + 1), InvoiceRow(tipRec));
        return rows.back().second;
    }
    InvoiceRow& At(std::int64_t no) { return rows.at(static_cast<std::size_t>(no - 1)).second; }
};

// Customer 15, deal 1, kind 1: goods 2 x 50.00 of article 100 (book value 30.00), a service of
// 30.00, both at 20 %, a text line, the VAT row; with cash, the cash row as well.
Rows Fixture(const std::string& currency, const std::string& rate, bool cash) {
    Rows d;
    auto& h = d.Add(ir::kHeader);
    h.Set(ir::Header::SchDate, "15.03.2024");
    h.Set(ir::Header::Sdel, "1");
    h.Set(ir::Header::WidDoc, "1");
    h.Set(ir::Header::ENDoc, kNumber);
    h.Set(ir::Header::DocDate, "14.03.2024");
    h.Set(ir::Header::Valuta, currency);
    h.Set(ir::Header::Rate, rate);
    h.Set(ir::Header::GSmetka, "411");
    h.Set(ir::Header::GAn1, "15");
    h.Set(ir::Header::GAn2, kNumber);
    h.Set(ir::Header::GAn3, currency);
    h.Set(ir::Header::CustId, "15");
    h.Set(ir::Header::CustName, "Алфа ООД");
    h.Set(ir::Header::Sum, "130");
    h.Set(ir::Header::DDS, "26");
    h.Set(ir::Header::SumDDS, "156");
    h.Set(ir::Header::Description, "Продажба - Стока 100");

    auto& g = d.Add(ir::kGoods);
    g.Set(ir::Goods::Skld, "1");
    g.Set(ir::Goods::Mat_Usl, "100");
    g.Set(ir::Goods::Kol1, "2");
    g.Set(ir::Goods::EdCena, "50");
    g.Set(ir::Goods::Suma, "100");
    g.Set(ir::Goods::DDS, "20");
    g.Set(ir::Goods::Smetka, "304");
    g.Set(ir::Goods::An1, "1");
    g.Set(ir::Goods::An2, "100");
    g.Set(ir::Goods::Smetka_Pr, "702");
    g.Set(ir::Goods::An1_Pr, "1");
    g.Set(ir::Goods::An2_Pr, "100");
    g.Set(ir::Goods::CenaSch, "30");
    g.Set(ir::Goods::Ordinal, "1");
    g.Set(ir::Goods::DDSOsnovanie, "5");

    auto& s = d.Add(ir::kService);
    s.Set(ir::Service::Mat_Usl, "200");
    s.Set(ir::Service::Kol1, "1");
    s.Set(ir::Service::EdCena, "30");
    s.Set(ir::Service::Suma, "30");
    s.Set(ir::Service::DDS, "6");
    s.Set(ir::Service::Smetka, "703");
    s.Set(ir::Service::An1, "1");
    s.Set(ir::Service::An2, "200");
    s.Set(ir::Service::Ordinal, "2");

    d.Add(ir::kText).Set(ir::Text::Text, "Доставка до склада");

    auto& v = d.Add(ir::kVatLedger);
    v.Set(ir::VatLedger::SchDate, "15.03.2024");
    v.Set(ir::VatLedger::ENDoc, kNumber);
    v.Set(ir::VatLedger::Base, "130");
    v.Set(ir::VatLedger::VAT, "26");
    v.Set(ir::VatLedger::Total, "156");
    v.Set(ir::VatLedger::VatAccount, "4532");
    v.AppendVatGroup("5#130#26");

    if (cash) {
        auto& c = d.Add(ir::kCash);
        c.Set(ir::Cash::CashSmetka, "501");
        c.Set(ir::Cash::Zero7, "0");
        c.Set(ir::Cash::Smetka, "411");
        c.Set(ir::Cash::An1, "15");
        c.Set(ir::Cash::An2, kNumber);
        c.Set(ir::Cash::An3, currency);
        c.Set(ir::Cash::CurrencyAmount, "0");
        c.Set(ir::Cash::Amount, "156");
        c.Set(ir::Cash::Description, "кл.№15 Алфа ООД");
    }
    return d;
}

class InvoicePosting : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 "
                        "AND VidNastr = 5; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                        "VidNastr, Nastr) VALUES (4, 802, 700, 5, 'BGN')");
    }

    // Stored: its archive numbers; refused: the server's reason in `why`.
    bool Save(const Rows& d, std::int64_t& sar1, std::int64_t& sar2, std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), 789, testkit::DocumentStream(d.rows), sar1,
                                         sar2, why);
    }

    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }

    // The postings of a document: "Dt path Kt path amount [qty on the credit side]", in order.
    std::vector<std::string> Postings(std::int64_t sar1) {
        const auto postings = testkit::StoredPostings(*Firm(), sar1);
        for (const auto& p : postings)
            EXPECT_EQ(p.SumDt, p.SumKt);
        return testkit::PostingLines(postings, true);
    }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
    double Number(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsFloat(); }
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DbSysD.S_AMS_D) + (SELECT "
                     "count(*) FROM DBSys.F_PROD)");
    }
};

TEST_P(InvoicePosting, PostingsRegisterRowAndReversal) {
    const std::string c = std::string("411/15/") + kNumber + "/BGN";
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(Fixture("BGN", "1", false), sar1, sar2));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt " + c + " Kt 702/1/100 100.00",
                                  "Dt 702/1/100 Kt 304/1/100 30.00 x2",
                                  "Dt " + c + " Kt 703/1/200 30.00",
                                  "Dt " + c + " Kt 4532 26.00",
                              }));
    {
        auto db = Firm();
        auto st = db->Db().Prepare("SELECT NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2, "
                                   "ObSuma FROM DBSys.F_PROD");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnText(0), kNumber);
        EXPECT_EQ(st.ColumnText(1), "15");
        EXPECT_EQ(st.ColumnInt(2), 1);
        EXPECT_EQ(st.ColumnInt(3), 2024);
        EXPECT_EQ(st.ColumnInt(4), 3);
        EXPECT_EQ(st.ColumnText(5), "2024-03-14");
        EXPECT_EQ(st.ColumnInt(6), sar1);
        EXPECT_EQ(st.ColumnInt(7), sar2);
        EXPECT_EQ(st.ColumnDouble(8), 156.0);
        EXPECT_FALSE(st.Step());
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc = '" + std::string(kNumber) +
                    "' AND NED = 789 AND KWidDoc = 1 AND DataSch = '2024-03-15' AND DataDoc = "
                    "'2024-03-14'"),
              1);

    // The same number again is refused: the register holds it.
    std::int64_t again1 = 0, again2 = 0;
    std::string why;
    EXPECT_FALSE(Save(Fixture("BGN", "1", false), again1, again2, &why));
    EXPECT_EQ(why, "Съществуващ номер фактура за продажба!");

    // The reversal takes every posting off; the register row stays, its number used.
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 789, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Postings(rev1).size(), 4u);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_AMS_D WHERE DtM3 <> 0 OR KtM3 <> 0"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD WHERE Sar1 = " + std::to_string(sar1)), 1);
}

TEST_P(InvoicePosting, RegisterRowKeepsTheDueDate) {
    struct Case {
        const char* Number;
        const char* Due;
        const char* Stored; // nullptr: none
    } cases[] = {{"0000000201", "01.03.2012", "2012-03-01"},
                 {"0000000202", "", nullptr},
                 {"0000000203", "31.02.2012", nullptr}};
    for (const auto& c : cases) {
        auto d = Fixture("BGN", "1", false);
        d.At(1).Set(ir::Header::ENDoc, c.Number);
        d.At(1).Set(ir::Header::DueDate, c.Due);
        std::int64_t sar1 = 0, sar2 = 0;
        ASSERT_TRUE(Save(d, sar1, sar2)) << c.Number;
        const auto v = Firm()->Db().QueryValue("SELECT SrokPL FROM DBSys.F_PROD WHERE NDoc = ?",
                                               {std::string(c.Number)});
        if (c.Stored)
            EXPECT_EQ(v.AsString(), c.Stored);
        else
            EXPECT_TRUE(v.IsNull()) << c.Due;
    }
}

TEST_P(InvoicePosting, CashRowPaysTheCustomerOff) {
    auto d = Fixture("BGN", "1", true);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    const auto postings = Postings(sar1);
    ASSERT_EQ(postings.size(), 5u);
    EXPECT_EQ(postings.back(), std::string("Dt 501 Kt 411/15/") + kNumber + "/BGN 156.00");
    EXPECT_EQ(Number("SELECT (SELECT sum(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '411') - "
                     "(SELECT sum(SumKt) FROM DbSysD.SYS_VS_D WHERE KtSm = '411')"),
              0);
}

TEST_P(InvoicePosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        std::function<void(Rows&)> change;
        std::string why;
    } cases[] = {
        {"service without an account", [](Rows& d) { d.At(3).Set(ir::Service::Smetka, ""); },
         "Липсва сметка на ред 3"},
        {"customer without an account", [](Rows& d) { d.At(1).Set(ir::Header::GSmetka, " "); },
         "Липсва сметка на ред 1"},
        {"VAT row without an account", [](Rows& d) { d.At(5).Set(ir::VatLedger::VatAccount, ""); },
         "Липсва сметка на ред 5"},
        {"sales account not in the chart",
         [](Rows& d) { d.At(2).Set(ir::Goods::Smetka_Pr, "7999"); },
         "Несъществуваща сметка 7999 на ред 2"},
        {"stock account not in the chart", [](Rows& d) { d.At(2).Set(ir::Goods::Smetka, "3999"); },
         "Несъществуваща сметка 3999 на ред 2"},
        {"amount that is no number", [](Rows& d) { d.At(3).Set(ir::Service::Suma, "3..0"); },
         "Невалидно число \"3..0\" на ред 3"},
        {"quantity that did not read", [](Rows& d) { d.At(2).Set(ir::Goods::Kol1, "999999999"); },
         "Невалидно число \"999999999\" на ред 2"},
        {"header total that is no number", [](Rows& d) { d.At(1).Set(ir::Header::DDS, "-"); },
         "Невалидно число \"-\" на ред 1"},
        {"header totals off by more than a cent",
         [](Rows& d) { d.At(1).Set(ir::Header::Sum, "130.02"); },
         "Сумата на документа не съответства на редовете"},
        {"a line missing from the totals", [](Rows& d) { d.At(3).Set(ir::Service::Suma, "0"); },
         "Сумата на документа не съответства на редовете"},
    };
    const auto before = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Fixture("BGN", "1", true);
        c.change(d);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(d, sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(sar1, 0);
        EXPECT_EQ(Stored(), before);
    }
    // A cent of rounding is let through; a zero amount posts nothing.
    auto d = Fixture("BGN", "1", false);
    d.At(1).Set(ir::Header::Sum, "130.01");
    d.At(2).Set(ir::Goods::CenaSch, "0");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    EXPECT_EQ(Postings(sar1).size(), 3u);
}

TEST_P(InvoicePosting, ForeignCurrencyAtTheHeadersRate) {
    const std::string c = std::string("411/15/") + kNumber + "/EUR";
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(Fixture("EUR", "1.95583", false), sar1, sar2));
    // 100 x 1.95583 = 195.583; 30 x 1.95583 = 58.6749; 26 x 1.95583 = 50.85158. The book value
    // is the stock's, in leva.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt " + c + " Kt 702/1/100 195.58",
                                  "Dt 702/1/100 Kt 304/1/100 30.00 x2",
                                  "Dt " + c + " Kt 703/1/200 58.67",
                                  "Dt " + c + " Kt 4532 50.85",
                              }));
    EXPECT_EQ(Number("SELECT VKurs FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar1)),
              1.95583);

    // A foreign currency needs a rate.
    auto d = Fixture("EUR", "0", false);
    d.At(1).Set(ir::Header::ENDoc, "0000000102");
    std::string why;
    EXPECT_FALSE(Save(d, sar1, sar2, &why));
    EXPECT_EQ(why, "Невалидно число \"0\" на ред 1");
}

PELVA_BOTH_MODES(InvoicePosting);

} // namespace invoice_posting_test
} // namespace sales
