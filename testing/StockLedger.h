// A firm's stock account for the tests of ledger reads: the session of work year 2024 (masks
// 0.00 / 0.000, five-level paths off at level 2), openings and journal lines of the archive array
// under the path 304/01/A1. StockLedger<Base> adds them to a fixture with Exec (the local road
// or both roads); StockLedgerModes is the one on both roads, with the workstation's work tables.
// StockTurnoverModes starts from 304/01/A1 already moved: 10 units opened, 1 out in January and
// a journal line of 2 units (20.00) on 10 March 2024.
#pragma once
#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "platform/data/Session.h"
#include "testing/FirmModes.h"
#include "testing/WorkYear.h"

namespace testkit {

template <class Base> class StockLedger : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        auto& s = UseWorkYear({.CurrencyAmounts = false});
        s.WorkYear = 2024;
        s.Nastr_1_703_788_788 = 2;
    }
    // A journal line of the archive array under the account path 304/01/A1.
    void Posting(const std::string& isoDate, int month, double qtyDt, double sumDt, int no) {
        this->Exec(
            "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, "
            "SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('304', '01', 'A1', 2024, " +
            std::to_string(month) + ", " + std::to_string(no) + ", 888, '" + isoDate + "', 1, " +
            std::to_string(no) + ", 1, 1, " + std::to_string(qtyDt) + ", " + std::to_string(sumDt) +
            ")");
    }
    // The chart row of 304 and an opening of qty (value 10 a unit) in warehouse 01, article A1.
    void Stock(double qty) {
        this->Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES ('304', "
                   "'Стоки', 3)");
        this->Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, "
                   "'304', '01', 'A1', " +
                   std::to_string(qty) + ")");
        this->Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, "
                   "'304', '01', 'A1', " +
                   std::to_string(qty * 10) + ")");
    }
};

class StockLedgerModes : public StockLedger<FirmModes> {
protected:
    // The workstation's private work tables.
    data::Session& Temp() {
        if (!temp_)
            temp_ = std::make_unique<data::Session>(Ws().Dir() + "/work");
        return *temp_;
    }
    void TearDown() override {
        temp_.reset();
        StockLedger<FirmModes>::TearDown();
    }

private:
    std::unique_ptr<data::Session> temp_;
};

class StockTurnoverModes : public FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().QuantityMask = "0.000";
        Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach, KtM1) VALUES "
             "(2024, '304', '01', 'A1', 10, 1)");
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
             "DataSch, SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('304', '01', 'A1', "
             "2024, 3, 1, 888, '2024-03-10', 1, 1, 1, 1, 2, 20)");
    }
};

} // namespace testkit
