// The print data of the acquisition protocol from a posted purchase protocol, through the
// server on both roads: the head from the protocol, its supplier and the firm; the rows with
// their tax base in leva and the protocol's VAT spread over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace vat {
namespace vat_protocol_data_test {

namespace pr = purchases::protocol_rows;

class VopProtocolData : public testkit::FirmModes {
protected:
    void Protocol(const std::string& currency, const std::string& rate, const std::string& invoice) {
        pr::HeaderWriter h;
        h.SetSchDate("15.05.2013").SetENDoc("44").SetDocDate("14.05.2013").SetValuta(currency);
        h.SetRateText(rate).SetDostName("Lieferant GmbH").SetDostCity("Berlin");
        h.SetDostAddr("Hauptstr. 1").SetDostVatNo("DE123").SetSumText("1000").SetDDSText("391.17");
        h.SetVopNFakt(invoice).SetVopFaktData(invoice.empty() ? "" : "10.05.2013");
        std::vector<std::string> suds = {h.Sud()};
        for (const char* value : {"600", "400"}) {
            pr::GoodsWriter g(pr::kReceived);
            g.SetMat_Usl("M1").SetMrka1("кг").SetKol1Text("2").SetEdCenaText("1").SetSumaText(
                value);
            suds.push_back(g.Sud());
        }
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
             "(2013, 5, 9713, 31, 1, '44', '2013-05-15')");
        for (std::size_t i = 0; i < suds.size(); ++i)
            Exec("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
                 "VALUES (2013, 5, 9713, 31, 1, " +
                 std::to_string(i + 1) + ", " + (i == 0 ? "97131" : "97132") + ", '" + suds[i] +
                 "')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болтове')");
    }
    bool Fetch(std::unique_ptr<data::MemTable>& head, std::unique_ptr<data::MemTable>& rows,
               std::string& number, std::string& date) {
        std::unique_ptr<data::Stream> hs, bs;
        std::int64_t hSize = 0, bSize = 0, hIdx = 0, bIdx = 0;
        if (!Ws().Proxy().PrnVOP_Protokol("15.05.2013", 31, 1, hs, bs, hSize, bSize, hIdx, bIdx,
                                          number, date))
            return false;
        return data::StreamToMemTable(hs, head, hSize, true) &&
               data::StreamToMemTable(bs, rows, bSize, true);
    }
};

TEST_P(VopProtocolData, HeadAndRowsOfTheProtocol) {
    Protocol("EUR", "1.95583", "F-77");
    std::unique_ptr<data::MemTable> head, rows;
    std::string number, date;
    ASSERT_TRUE(Fetch(head, rows, number, date));
    EXPECT_EQ(number, "F-77");
    EXPECT_EQ(date, "10.05.2013");
    head->First();
    EXPECT_EQ(head->FieldByName("DostName").AsString(), "Lieferant GmbH");
    EXPECT_EQ(head->FieldByName("DostAddres").AsString(), "Berlin, Hauptstr. 1");
    EXPECT_EQ(head->FieldByName("DataDanSab").AsString(), "14.05.2013");
    EXPECT_EQ(head->FieldByName("NDoc").AsString(), "44");
    EXPECT_EQ(head->FieldByName("Valuta").AsString(), "EUR");
    EXPECT_DOUBLE_EQ(head->FieldByName("SumaBezDDS").AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(head->FieldByName("VKurs").AsFloat(), 1.95583);
    std::vector<std::string> got;
    for (rows->First(); !rows->Eof(); rows->Next())
        got.push_back(rows->FieldByName("Nomer").AsString() + " " +
                      rows->FieldByName("NameMat").AsString() + " " +
                      core::FormatFloat("0.00", rows->FieldByName("DanOsn").AsFloat()) + " " +
                      core::FormatFloat("0.00", rows->FieldByName("DDS").AsFloat()));
    // 391.17 over 1173.50 and 782.33: 234.70 by share, the last row the rest.
    EXPECT_EQ(got, (std::vector<std::string>{"1 Болтове 1173.50 234.70",
                                             "2 Болтове 782.33 156.47"}));
}

TEST_P(VopProtocolData, NoSuchProtocol) {
    std::unique_ptr<data::MemTable> head, rows;
    std::string number, date;
    EXPECT_FALSE(Fetch(head, rows, number, date));
}

PELVA_BOTH_MODES(VopProtocolData);

} // namespace vat_protocol_data_test
} // namespace vat
