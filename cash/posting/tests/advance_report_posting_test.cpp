// The advance reports in leva and in currency saved through the server in both modes: every row
// debits its own path and credits the advance path, the currency quantities on both sides, the
// intermediate account posted through, the registers, and a number stored twice refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/posting/AdvanceReportPosting.h"
#include "cash/posting/AdvanceReportRowViews.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace cash {
namespace advance_report_posting_test {

namespace ar = advance_report_rows;

class AdvanceReportPosting : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        Server().FirmExec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
                          " ('K', 'Контрагент', 2, 'Klienty'), ('F', 'Фактура', 0, '');"
                          "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'F'"
                          " WHERE Ms_id = '401';");
    }
    bool Save(int ned, const std::vector<const data::RowWriter*>& rows, std::int64_t& sar1,
              std::string* why = nullptr) {
        std::vector<testkit::ScreenRow> screen;
        for (const data::RowWriter* r : rows)
            screen.push_back({static_cast<std::int64_t>(screen.size()) + 1, r->TipRec(), r->Sud()});
        std::int64_t sar2 = 0;
        sar1 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(screen), sar1,
                                         sar2, why);
    }
    std::string Register(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsString();
    }

    static ar::HeadWriter LevaHead(const std::string& number) {
        ar::HeadWriter h;
        h.SetSchData("15.03.2024").SetNumDoc(number).SetDateDoc("").SetNIzp("12");
        h.SetIzp("Иван Петров").SetAvansN("5").SetOstat(100).SetSumAvans(1000).SetSumMoment(600);
        return h;
    }
    static ar::LineWriter LevaLine(const data::RowAccount& dt, double value,
                                   const std::string& through = "") {
        data::RowAccount kt;
        kt.Sm = "422";
        kt.An[0] = "12";
        kt.An[1] = "5";
        ar::LineWriter l;
        l.SetNapravl("1").SetDop("Разход").SetStoin(value).SetSmetkaPath(dt).SetMSmetka(through);
        l.SetSmetkaAvansPath(kt).SetKol(0);
        return l;
    }
};

data::RowAccount Path(const std::string& sm, const std::string& an1 = "",
                      const std::string& an2 = "") {
    data::RowAccount a;
    a.Sm = sm;
    a.An[0] = an1;
    a.An[1] = an2;
    return a;
}

TEST_P(AdvanceReportPosting, LevaRowsDebitTheirPathsAgainstTheAdvance) {
    const auto head = LevaHead("7");
    const auto expense = LevaLine(Path("602"), 60);
    const auto invoice = LevaLine(Path("401", "20", "123"), 40);
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kAdvanceReportNed, {&head, &expense, &invoice}, sar1, &why)) << why;
    EXPECT_EQ(
        testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1)),
        (std::vector<std::string>{"Dt 602 Kt 422/12/5 60.00", "Dt 401/20/123 Kt 422/12/5 40.00"}));
    EXPECT_EQ(Register("SELECT NoIsk || '|' || Godina || '|' || Mesec || '|' || Mol || '|' || "
                       "Suma FROM DBSys.MAvOtchet"),
              "7|2024|3|12|100.0");

    // The same number again stores nothing.
    const auto again = LevaHead("7");
    std::int64_t second = 0;
    EXPECT_FALSE(Save(kAdvanceReportNed, {&again, &expense}, second, &why));
    EXPECT_EQ(why, "Съществува документ с номер 7");
    EXPECT_EQ(Register("SELECT COUNT(*) FROM DBSys.MAvOtchet"), "1");
}

TEST_P(AdvanceReportPosting, AnIntermediateAccountIsPostedThrough) {
    const auto head = LevaHead("8");
    const auto line = LevaLine(Path("602"), 25, "401/20/9");
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kAdvanceReportNed, {&head, &line}, sar1, &why)) << why;
    EXPECT_EQ(
        testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1)),
        (std::vector<std::string>{"Dt 602 Kt 401/20/9 25.00", "Dt 401/20/9 Kt 422/12/5 25.00"}));
}

TEST_P(AdvanceReportPosting, CurrencyRowCreditsTheAdvanceCurrencyAmount) {
    ar::CurrencyHeadWriter h;
    h.SetSchData("15.03.2024").SetNumDoc("3").SetDateDoc("15.03.2024").SetNIzp("12");
    h.SetAvansN("5").SetVidVal("USD").SetOstat(132).SetKolAvans(600).SetKolMoment(0);
    data::RowAccount kt;
    kt.Sm = "422";
    kt.An = {"12", "USD", "5", "3", "EUR"};
    ar::CurrencyLineWriter l;
    l.SetVidDoc("1").SetNomDoc("44").SetDop("Хотел").SetVidValuta("EUR").SetKolValuta(120);
    l.SetKurs(1.1).SetKolRealValuta(132).SetStoin(234).SetSmetkaPath(Path("602"));
    l.SetSmetkaAvansPath(kt).SetDataDoc("14.03.2024").SetKolYN("0");
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kCurrencyAdvanceReportNed, {&h, &l}, sar1, &why)) << why;
    const auto postings = testkit::StoredPostings(*Server().OpenFirm(), sar1);
    EXPECT_EQ(testkit::PostingLines(postings, true),
              (std::vector<std::string>{"Dt 602 Kt 422/12/USD/5/3/EUR 234.00 x132"}));
    ASSERT_EQ(postings.size(), 1u);
    EXPECT_EQ(postings[0].KolDt, 0);

    // A row account that keeps quantities takes the document's currency amount.
    l.SetKolYN("1");
    h.SetNumDoc("4");
    ASSERT_TRUE(Save(kCurrencyAdvanceReportNed, {&h, &l}, sar1, &why)) << why;
    EXPECT_EQ(testkit::StoredPostings(*Server().OpenFirm(), sar1).at(0).KolDt, 120);
    EXPECT_EQ(Register("SELECT group_concat(NoIsk || '|' || Valuta || '|' || Suma, ';') FROM "
                       "(SELECT * FROM DBSys.MValOtchet ORDER BY NoIsk)"),
              "3|USD|132.0;4|USD|132.0");
}

PELVA_BOTH_MODES(AdvanceReportPosting);

} // namespace advance_report_posting_test
} // namespace cash
