// The interactive debt rows of one account: opening and turnover rows, equal rows of both arrays
// both counted, the currency "1" without a currency level, the period's bounds and the rounding.
#include <gtest/gtest.h>

#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/InteractiveDebtData.h"
#include "testing/FirmModes.h"

namespace trade {
namespace interactive_debt_data_test {

// The tests write rows for account 401 in 2012 into the two arrays, DbSysA and DbSysD, run the
// build through Build() and compare the whole result as text.
class InteractiveDebtData : public testkit::FirmModes {
protected:
    void Balance(const char* table, const char* client, const char* invoice, double dt, double kt) {
        Exec(std::string("INSERT INTO ") + table +
             " (Godina, Smetka, An1, An2, DtNach, KtNach) VALUES (2012, '401', '" + client +
             "', '" + invoice + "', " + std::to_string(dt) + ", " + std::to_string(kt) + ")");
    }
    void Line(const char* table, int no, const char* client, const char* invoice, int sar,
              const char* date, double dt, double kt, int belK = 0) {
        // The month column is cut out of the date text, so the date has to be written yyyy-mm-dd:
        // "2012-03-05" gives 03. The one number sar fills SAR1, SAR2 and the document name, so two
        // lines with the same sar belong to one document.
        const std::string d = date;
        Exec(std::string("INSERT INTO ") + table +
             " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, DataSch, DataDoc, SAR1, SAR2,"
             " SARN, NStat, SumDt, SumKt, BelK) VALUES ('401', '" +
             client + "', '" + invoice + "', 2012, " + d.substr(5, 2) + ", " + std::to_string(no) +
             ", 7077, 'D" + std::to_string(sar) + "', '" + d + "', '" + d + "', " +
             std::to_string(sar) + ", " + std::to_string(sar) + ", 1, 1, " + std::to_string(dt) +
             ", " + std::to_string(kt) + ", " + std::to_string(belK) + ")");
    }
    InteractiveDebtQuery March() {
        InteractiveDebtQuery q;
        q.Account = "401";
        q.DateFrom = core::EncodeDate(2012, 3, 1);
        q.DateTo = core::EncodeDate(2012, 3, 31);
        q.AmountMask = "0.00";
        q.QuantityMask = "0.000";
        return q;
    }
    // "client|currency|invoice|NED|Sar1|NSDt|NSKt|ObDt|ObKt|Vid" per row, in table order.
    std::vector<std::string> Build(const InteractiveDebtQuery& q) {
        // The table is not emptied here, so rows a test put into table_ beforehand take part in
        // the build and show up in the result.
        auto db = Server().OpenFirm();
        BuildInteractiveDebtData(*db, q, *table_);
        std::vector<std::string> out;
        for (table_->First(); !table_->Eof(); table_->Next()) {
            std::string r;
            // The separator depends on r being non-empty, so the first field, ID_Klient, must have
            // a text or the bar after it is lost.
            for (const char* f : {"ID_Klient", "ID_Valuta", "N_Fra", "NED", "Sar1", "NSDt", "NSKt",
                                  "ObDt", "ObKt", "Vid"})
                r += (r.empty() ? "" : "|") + table_->FieldByName(f).AsString();
            out.push_back(r);
        }
        return out;
    }

    std::unique_ptr<data::MemTable> table_ = NewInteractiveDebtTable();
};

TEST_P(InteractiveDebtData, EqualRowsOfBothArraysBothCount) {
    Balance("DbSysA.S_AMS_A", "20", "F1", 0, 50);
    Balance("DbSysD.S_AMS_D", "20", "F1", 0, 50);
    Line("DbSysA.S_MST_A", 1, "20", "F1", 9, "2012-03-05", 10, 0);
    Line("DbSysD.S_MST_D", 1, "20", "F1", 9, "2012-03-05", 10, 0);
    // Both arrays hold identical rows, so the sums are 50 + 50 = 100 and 10 + 10 = 20. Merging the
    // arrays in a way that drops duplicates would give 50 and 10.
    EXPECT_EQ(Build(March()),
              (std::vector<std::string>{"20|1|F1|0|0|0|100|0|0|1", "20|1|F1|7077|9|0|0|20|0|1"}));
}

TEST_P(InteractiveDebtData, OpeningTakesTheYearBeforeThePeriod) {
    Balance("DbSysA.S_AMS_A", "20", "F1", 0, 100);
    Line("DbSysD.S_MST_D", 1, "20", "F1", 3, "2012-02-10", 40, 0);   // before: opening
    Line("DbSysD.S_MST_D", 2, "20", "F1", 4, "2012-03-10", 30, 0);   // the period
    Line("DbSysD.S_MST_D", 3, "20", "F1", 4, "2012-03-11", 5, 0);    // same document: summed
    Line("DbSysD.S_MST_D", 4, "20", "F1", 5, "2012-04-01", 60, 0);   // after the period
    Line("DbSysD.S_MST_D", 5, "20", "F1", 6, "2012-03-12", 7, 0, 1); // marked: not read
    Line("DbSysD.S_MST_D", 6, "", "F2", 7, "2012-03-12", 8, 0);      // no partner
    Line("DbSysD.S_MST_D", 7, "21", "F3", 8, "2012-03-13", 0, 9);    // no opening balance
    EXPECT_EQ(Build(March()),
              (std::vector<std::string>{"20|1|F1|0|0|40|100|0|0|1", "20|1|F1|7077|4|0|0|35|0|1",
                                        "21|1|F3|7077|8|0|0|0|9|1"}));
}

TEST_P(InteractiveDebtData, CurrencyLevelRoundingAndAnEarlierRow) {
    Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, DtNach) VALUES"
         " (2012, '401', '20', 'F1', 'USD', 10.001)");
    // An earlier call left a turnover row of the same four keys with another kind: the opening
    // gets a row of its own, the turnover row keeps its kind.
    table_->AppendRecord({"401", "20", "USD", "F1", 0.0, 0.0, 0.0,  0.0, 5.0, 0.0,  0.0,
                          0.0,   0.0,  0.0,   0.0,  0.0, 2,   7077, 1,   1,   "D1", data::Value()});
    auto q = March();
    q.DateFrom = core::EncodeDate(2012, 1, 1);
    // The balance above keeps USD in An3, so level 3 makes ID_Valuta "USD" where the other tests
    // get "1".
    q.CurrencyAn = 3;
    q.Vid = 1;
    // The order matters: the row that was there stays first with its 5 and kind 2, and the new
    // opening follows it. The balance of 10.001 is expected as 10.01, so rounding to the nearest
    // hundredth would fail here.
    EXPECT_EQ(Build(q), (std::vector<std::string>{"20|USD|F1|7077|1|0|0|5|0|2",
                                                  "20|USD|F1|0|0|10.01|0|0|0|1"}));
}

TEST_P(InteractiveDebtData, AnUnknownLevelIsRefused) {
    auto q = March();
    q.ClientAn = 6;
    // The session is opened outside EXPECT_THROW, so an error while opening cannot pass for the
    // refusal of level 6.
    auto db = Server().OpenFirm();
    EXPECT_THROW(BuildInteractiveDebtData(*db, q, *table_), core::Error);
}

// gtest runs a TEST_P body only for an instantiated suite, and nothing else in this file could
// instantiate this one.
PELVA_BOTH_MODES(InteractiveDebtData);

} // namespace interactive_debt_data_test
} // namespace trade
