// The print data of the acquisition protocol from a posted purchase protocol, through the
// server on both roads: the head from the protocol, its supplier and the firm; the rows with
// their tax base in leva and the protocol's VAT spread over them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Keys.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "reporting/TPreview_form.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "vat/VatProtocolPrints.h"

namespace vat {
namespace vat_protocol_data_test {

namespace pr = purchases::protocol_rows;

// Each test posts a protocol straight into the database tables, then reads it back through the
// server call or the print routine and compares the result with worked figures. Protocol() and
// Fetch() meet on fixed keys, date 15.05.2013 with 31 and 1, so a change to one needs the same
// change in the other. The derived print fixture reuses Protocol() and swaps the preview window
// for a collector of item texts. Tests that expect a document call Protocol() first.
class VopProtocolData : public testkit::FirmModes {
protected:
    // The amounts are fixed, so only currency, rate and invoice vary between tests. The VAT of
    // 391.17 fits the rate 1.95583: 1000 * 1.95583 = 1955.83, and 20 % of that is 391.17. A test
    // with another rate must not expect this VAT to match its base.
    void Protocol(const std::string& currency, const std::string& rate,
                  const std::string& invoice) {
        pr::HeaderWriter h;
        h.SetSchDate("15.05.2013").SetENDoc("44").SetDocDate("14.05.2013").SetValuta(currency);
        h.SetRateText(rate).SetDostName("Lieferant GmbH").SetDostCity("Berlin");
        h.SetDostAddr("Hauptstr. 1").SetDostVatNo("DE123").SetSumText("1000").SetDDSText("391.17");
        // An empty invoice number clears the invoice date too, which gives the case of a protocol
        // with no invoice at all.
        h.SetVopNFakt(invoice).SetVopFaktData(invoice.empty() ? "" : "10.05.2013");
        std::vector<std::string> suds = {h.Sud()};
        // The two rows add up to the header's 1000. Both use material M1, so the rows read back
        // differ only by number and amounts.
        for (const char* value : {"600", "400"}) {
            pr::GoodsWriter g(pr::kReceived);
            g.SetMat_Usl("M1").SetMrka1("кг").SetKol1Text("2").SetEdCenaText("1").SetSumaText(
                value);
            suds.push_back(g.Sud());
        }
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
             "(2013, 5, 9713, 31, 1, '44', '2013-05-15')");
        // The header text goes first as row 1 under 97131 and the goods follow as rows 2 and 3
        // under 97132. All of them repeat the document's year, month, NED, SAR1 and SAR2, which
        // tie them to the row inserted above.
        for (std::size_t i = 0; i < suds.size(); ++i)
            Exec("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
                 "VALUES (2013, 5, 9713, 31, 1, " +
                 std::to_string(i + 1) + ", " + (i == 0 ? "97131" : "97132") + ", '" + suds[i] +
                 "')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болтове')");
    }
    // False means either that the server call found nothing to return or that one of the two
    // streams did not load. The tables may then be unset, so callers check the result before they
    // touch them.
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
    Protocol("2", "1.95583", "F-77");
    std::unique_ptr<data::MemTable> head, rows;
    std::string number, date;
    ASSERT_TRUE(Fetch(head, rows, number, date));
    EXPECT_EQ(number, "F-77");
    EXPECT_EQ(date, "10.05.2013");
    head->First();
    EXPECT_EQ(head->FieldByName("DostName").AsString(), "Lieferant GmbH");
    EXPECT_EQ(head->FieldByName("DostAddres").AsString(), "Berlin, Hauptstr. 1");
    // This is the document date, 14.05.2013, and not the posting date 15.05.2013 that the lookup
    // uses.
    EXPECT_EQ(head->FieldByName("DataDanSab").AsString(), "14.05.2013");
    EXPECT_EQ(head->FieldByName("NDoc").AsString(), "44");
    EXPECT_EQ(head->FieldByName("Valuta").AsString(), "2");
    // The head keeps the total in the protocol's currency, while the rows below are in leva.
    EXPECT_DOUBLE_EQ(head->FieldByName("SumaBezDDS").AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(head->FieldByName("VKurs").AsFloat(), 1.95583);
    std::vector<std::string> got;
    // The bases are converted row by row: 600 * 1.95583 = 1173.498, shown as 1173.50, and 400 *
    // 1.95583 = 782.332, shown as 782.33.
    for (rows->First(); !rows->Eof(); rows->Next())
        got.push_back(rows->FieldByName("Nomer").AsString() + " " +
                      rows->FieldByName("NameMat").AsString() + " " +
                      core::FormatFloat("0.00", rows->FieldByName("DanOsn").AsFloat()) + " " +
                      core::FormatFloat("0.00", rows->FieldByName("DDS").AsFloat()));
    // 391.17 over 1173.50 and 782.33: 234.70 by share, the last row the rest.
    EXPECT_EQ(got,
              (std::vector<std::string>{"1 Болтове 1173.50 234.70", "2 Болтове 782.33 156.47"}));
}

TEST_P(VopProtocolData, NoSuchProtocol) {
    std::unique_ptr<data::MemTable> head, rows;
    std::string number, date;
    EXPECT_FALSE(Fetch(head, rows, number, date));
}

// The protocol on the single-row invoice layout: the supplier as performer, the own firm as
// recipient, the invoice band, and the currency line with the equivalent in leva.
class VopProtocolPrint : public VopProtocolData {
protected:
    void SetUp() override {
        VopProtocolData::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "0.00";
        s.RateMask = "0.00000";
        Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES (2, 'Евро',"
             " 'Евро')");
        common::SetNastr(4, 802, 700, 5, "1");
        // Every preview adds one map to shown_, even when there are no pages, so its size counts
        // the previews. Texts of items with the same name are joined across the pages.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            std::map<std::string, std::string> items;
            const auto pages = source.Prepared();
            for (int i = 0; pages && i < pages->PageCount(); ++i)
                for (const report::PageItem& item : pages->Page(i)->Items)
                    items[item.Name] += item.Text;
            shown_.push_back(items);
        });
    }
    // The factory's lambda holds this fixture's pointer, so it is removed before the fixture goes
    // away.
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        VopProtocolData::TearDown();
    }
    std::vector<std::map<std::string, std::string>> shown_;
};

TEST_P(VopProtocolPrint, AProtocolInCurrency) {
    Protocol("2", "1.95583", "F-77");
    PrintVopProtocol(core::EncodeDate(2013, 5, 15), 31, 1);
    ASSERT_EQ(shown_.size(), 1u);
    auto& page = shown_[0];
    EXPECT_EQ(page["PolHead"], "ИЗПЪЛНИТЕЛ");
    EXPECT_EQ(page["IzpCap"], "ПОЛУЧАТЕЛ");
    EXPECT_EQ(page["Nm1"], "Lieferant GmbH");
    EXPECT_EQ(page["KrCap"], "По фактура № F-77  от дата 10.05.2013");
    EXPECT_EQ(page["ValutaTextL"], "(във валута: Евро)");
    EXPECT_EQ(page["LevL"], "Левова равностойност: 1955.83 лв.");
    EXPECT_EQ(page["VKursL"], "Валутен курс: 1.95583");
    // Absence is tested with count(), because reading page["VS"] would itself insert an empty
    // entry.
    EXPECT_EQ(page.count("NachPlCap"), 0u);
    EXPECT_EQ(page.count("VS"), 0u);
}

TEST_P(VopProtocolPrint, AProtocolInLevaWithoutAnInvoice) {
    Protocol("1", "1", "");
    PrintVopProtocol(core::EncodeDate(2013, 5, 15), 31, 1);
    ASSERT_EQ(shown_.size(), 1u);
    auto& page = shown_[0];
    EXPECT_EQ(page.count("KrCap"), 0u);
    EXPECT_EQ(page.count("LevL"), 0u);
    EXPECT_EQ(page.count("ValutaTextL"), 0u);

    // No protocol exists under 32, so the user gets the message and shown_ still holds only the
    // first print.
    PrintVopProtocol(core::EncodeDate(2013, 5, 15), 32, 1);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ с този номер");
    EXPECT_EQ(shown_.size(), 1u);
}

// The measurements document's text on a page of its own under the firm's name.
TEST_P(VopProtocolPrint, MeasurementsDocument) {
    Ws().Session().FirmData["f_text"] = "Фирма ООД";
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
         "(2013, 5, 347, 40, 1, '3', '2013-05-20');"
         "INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES "
         "(2013, 5, 347, 40, 1, 1, 3471, 'глава'), (2013, 5, 347, 40, 1, 2, 3472, "
         "'Влажност 12%@@Примеси 1%')");
    std::map<std::string, std::string> items;
    std::string caption;
    // The handler is registered before the print call because the preview runs modally inside it.
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        caption = f.Caption();
        // Without a report or pages the map stays empty, and the test fails on the text checks
        // below instead of crashing.
        if (const auto pages = p.QR ? p.QR->Prepared() : nullptr)
            for (int i = 0; i < pages->PageCount(); ++i)
                for (const report::PageItem& item : pages->Page(i)->Items)
                    items[item.Name] += item.Text;
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    PrintMeasurementsDocument(core::EncodeDate(2013, 5, 20), 40, 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption, "Документ за измервания");
    EXPECT_EQ(items["FirmName"], "Фирма ООД");
    // The stored "@@" comes out as a line break, and the text of the first row, 'глава', is not
    // part of DocText.
    EXPECT_EQ(items["DocText"], "Влажност 12%\r\nПримеси 1%");

    PrintMeasurementsDocument(core::EncodeDate(2013, 5, 20), 41, 1);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ с номер 41-1");
}

PELVA_BOTH_MODES(VopProtocolData);
PELVA_BOTH_MODES(VopProtocolPrint);

} // namespace vat_protocol_data_test
} // namespace vat
