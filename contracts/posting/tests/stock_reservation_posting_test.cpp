// The stock reservation on the server, both roads: what it refuses before anything is written
// (no new reservation, no date, an unknown kind, a term that is no date) and what it writes for
// goods with the negative-stock setting on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/posting/StockReservationRowViews.h"
#include "contracts/posting/StockReservations.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace contracts {
namespace stock_reservation_posting_test {

namespace rr = reserve_rows;

class StockReservationPosting : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304) VALUES ('G7', 'Гайка', "
                   "'304');"
                   "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                   "(1, 703, 788, 102, 'True')");
    }
    // The header of the date and one reservation per row given; the refusal in why.
    bool Save(const std::string& date, const std::vector<rr::ReservationWriter>& rows,
              std::string* why) {
        std::vector<testkit::ScreenRow> out;
        rr::HeaderWriter head;
        head.SetData(date).SetOrderNo("П-7").SetData2(date);
        out.push_back({1, head.TipRec(), head.Sud()});
        std::int64_t no = 2;
        for (const auto& r : rows)
            out.push_back({no++, r.TipRec(), r.Sud()});
        std::int64_t sar1 = 0, sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), kReservationNed,
                                         testkit::DocumentStream(out), sar1, sar2, why);
    }
    static rr::ReservationWriter Row(const std::string& vid, const std::string& term) {
        rr::ReservationWriter w;
        w.SetSklad("2").SetVid(vid).SetStoka("G7").SetKlient("15").SetKol(3).SetSrok(term);
        return w;
    }
    std::int64_t Stored() {
        return Server()
            .OpenFirm()
            ->Db()
            .QueryValue("SELECT count(*) FROM DBSys.Reserve")
            .AsInteger();
    }
};

TEST_P(StockReservationPosting, RefusalsWriteNothing) {
    struct Case {
        std::string Date;
        std::vector<rr::ReservationWriter> Rows;
        const char* Refusal;
    };
    const std::vector<Case> cases = {
        {"15.03.2024", {}, "Няма нови резервации за запис!"},
        {"", {Row("С", "30.06.2024")}, "Липсва дата на документа!"},
        {"15.03.2024", {Row("С", "")}, "Липсва дата!"},
        {"15.03.2024",
         {Row("С", "30.06.2024"), Row("X", "30.06.2024")},
         "Невалиден вид на резервацията: X"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Save(c.Date, c.Rows, &why)) << c.Refusal;
        EXPECT_NE(why.find(c.Refusal), std::string::npos) << why;
    }
    EXPECT_EQ(Stored(), 0);
}

TEST_P(StockReservationPosting, GoodsBeyondTheStockWhenTheSettingAllows) {
    std::string why;
    ASSERT_TRUE(Save("15.03.2024", {Row("С", "30.06.2024"), Row("С", "01.07.2024")}, &why)) << why;
    EXPECT_EQ(Server()
                  .OpenFirm()
                  ->Db()
                  .QueryValue("SELECT group_concat(RowNo || ' ' || Kol || ' ' || Srok, '; ') FROM "
                              "DBSys.Reserve")
                  .AsString(),
              "2 3.0 2024-06-30; 3 3.0 2024-07-01");
    // Materials have no such setting here: nothing of G7 is in stock.
    EXPECT_FALSE(Save("15.03.2024", {Row("М", "30.06.2024")}, &why));
    EXPECT_NE(why.find("Наличното количество е по-малко!"), std::string::npos) << why;
    EXPECT_EQ(Stored(), 2);
}

PELVA_BOTH_MODES(StockReservationPosting);

} // namespace stock_reservation_posting_test
} // namespace contracts
