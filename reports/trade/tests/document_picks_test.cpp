// The list of a register's documents on the server and its pick list on the workstation: the
// registers taken from the program's list, used documents and the customer filter, packing
// lists, the pick list's choice and the document-number prompt behind it, on both roads.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/TFormHelp.h"
#include "common/TFormNumber.h"
#include "documents/DocumentServices.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "reports/trade/TradeServices.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace trade {
namespace document_picks_test {

// Checks the server's list of documents and the workstation's pick list against one seeded set of
// proformas, orders and offers. List asks the server through the workstation's proxy and unpacks
// the stream into rows, while the pick tests drive the real windows. AnswerPickList must be called
// before the code that opens the window, because it only queues the answer. That answer leaves the
// offered numbers and the row that was current at opening in the fixture, where the test compares
// them after the call returns.
class DocumentPicks : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The lookup is registered by address and belongs to the fixture, so TearDown has to
        // unregister it before the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
        InstallDocumentPicks();
        // Customer 15 has proformas 12 and 13, customer 16 has 14. Used is 1 on proforma 13 and 2
        // on order 41, so hiding used documents has to drop any of these non-zero marks and not
        // just 1.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД'),"
             " ('16', 'Бета ЕООД');"
             "INSERT INTO DBSys.F_Proformi (NDoc, NCust, Godina, Mesec, Used, Suma, Data) VALUES"
             " ('12', '15', 2012, 3, 0, 120, '2012-03-05'),"
             " ('13', '15', 2012, 3, 1, 60, '2012-03-06'),"
             " ('14', '16', 2012, 4, 0, 80.5, '2012-04-02');"
             "INSERT INTO DBSys.F_Zaiavki (NDoc, NCust, Godina, Mesec, Used, suma) VALUES"
             " ('40', '15', 2012, 3, 0, 10), ('41', '15', 2012, 3, 2, 20);"
             "INSERT INTO DBSys.F_Oferti (NDoc, NCust, Godina, Mesec, Used, suma) VALUES"
             " ('7', '16', 2012, 3, 0, 5);");
    }
    void TearDown() override {
        documents::Services().PickProformaOrPackList = nullptr;
        common::SetDocumentListPick({});
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The server's list: its rows, or nothing when the server answered false.
    std::unique_ptr<data::MemTable> List(bool hideUsed, const std::string& table,
                                         const std::string& customer, std::string n = "") {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        if (!Ws().Proxy().SpisakProformi(n, hideUsed, stream, size, idx, table, customer))
            return nullptr;
        std::unique_ptr<data::MemTable> rows;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, rows, size, idx, true));
        return rows;
    }
    // Leaves the cursor past the last row, so a caller that reads fields afterwards has to call
    // First or Locate again.
    static std::vector<std::string> NumbersOf(data::MemTable& rows) {
        std::vector<std::string> out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out.push_back(rows.FieldByName("NDoc").AsString());
        return out;
    }
    // Reads the definitions and not the rows, so the order of the columns is compared as well as
    // their names.
    static std::vector<std::string> FieldNames(const data::MemTable& rows) {
        std::vector<std::string> out;
        for (const auto& d : rows.FieldDefs())
            out.push_back(d.Name);
        return out;
    }
    // Answers the next pick list: checks its caption, keeps the rows it offers in `offered`, and
    // takes the current row (OK) or cancels.
    void AnswerPickList(const std::string& caption, bool take = true) {
        // The handler runs later, when the window opens, so the caption and the choice are
        // captured by value.
        driver_.OnModal("FormHelp", [this, caption, take](ui::Form& f) {
            auto& w = dynamic_cast<common::TFormHelp&>(f);
            EXPECT_EQ(w.Caption(), caption);
            offered.clear();
            // The current number is read before the walk below, which moves the cursor to the end.
            // With 12 and 14 offered and 14 current, Locate returns to 14 so that OK takes that
            // row and not wherever the walk stopped.
            const auto at = w.CDSHelp.FieldByName("NDoc").AsString();
            for (w.CDSHelp.First(); !w.CDSHelp.Eof(); w.CDSHelp.Next())
                offered.push_back(w.CDSHelp.FieldByName("NDoc").AsString());
            // With no rows there is nothing to return to, and Locate would fail the expectation.
            if (!offered.empty()) {
                EXPECT_TRUE(w.CDSHelp.Locate("NDoc", {data::Value(at)}, {}));
            }
            preselected = at;
            driver_.Click(take ? w.OkBtn : w.ExitBtn);
        });
    }

    common::CatalogLookupImpl lookup_;
    std::vector<std::string> offered;
    std::string preselected;
};

using Texts = std::vector<std::string>;

TEST_P(DocumentPicks, TheServerListsTheRegisterWithItsFilters) {
    struct Case {
        bool HideUsed;
        const char* Table;
        const char* Customer;
        Texts Expected;
    };
    // The customer is matched without its surrounding blanks and the register's name in either
    // letter case. A text that names no known register gives the proformas, and a customer text
    // with quotes in it is compared as a plain value, so it matches nobody.
    const Case cases[] = {
        {false, "", "", {"12", "13", "14"}},
        {true, "", "", {"12", "14"}},
        {false, "", "15", {"12", "13"}},
        {true, "", " 15 ", {"12"}},
        {true, "F_Proformi", "", {"12", "14"}},
        {true, "F_PROD", "", {"12", "14"}}, // another register: proformas
        {true, "x'; DROP TABLE F_Proformi; --", "", {"12", "14"}},
        {true, "f_zaiavki", "", {"40"}},
        {false, "F_Zaiavki", "15", {"40", "41"}},
        {false, "F_Oferti", "16", {"7"}},
        {true, "", "15' OR '1'='1", {}},
        {false, "F_DostZaiavki", "", {}},
    };
    for (const Case& c : cases) {
        auto rows = List(c.HideUsed, c.Table, c.Customer);
        // A register without documents still has to come back as an empty set. Null would mean
        // that the server answered false.
        ASSERT_TRUE(rows) << c.Table;
        EXPECT_EQ(NumbersOf(*rows), c.Expected)
            << c.HideUsed << " " << c.Table << " " << c.Customer;
    }
    // All three proformas are still there, so none of the texts passed above was run as a
    // statement.
    EXPECT_EQ(Number("SELECT count(*) FROM DBSys.F_Proformi"), 3);

    auto rows = List(false, "", "");
    ASSERT_TRUE(rows);
    EXPECT_EQ(FieldNames(*rows),
              (Texts{"NDoc", "OtData", "NCust", "ImeKl", "Suma", "Godina", "Mesec"}));
    // The reads below use the current row, so the test stops here if 14 is not found.
    ASSERT_TRUE(rows->Locate("NDoc", {data::Value("14")}, {}));
    EXPECT_EQ(rows->FieldByName("ImeKl").AsString(), "Бета ЕООД");
    EXPECT_EQ(rows->FieldByName("NCust").AsString(), "16");
    EXPECT_DOUBLE_EQ(rows->FieldByName("Suma").AsFloat(), 80.5);
    EXPECT_EQ(rows->FieldByName("OtData").AsDateTime(), core::EncodeDate(2012, 4, 2));
    EXPECT_EQ(rows->FieldByName("Godina").AsInteger(), 2012);
    EXPECT_EQ(rows->FieldByName("Mesec").AsInteger(), 4);
}

// This register stores the customer in Cust, yet the list returns it as NCust beside the
// customer's name. Hiding used documents is asked for as well, and P1 is still listed.
TEST_P(DocumentPicks, PackingListsHaveTheirOwnColumns) {
    Exec("INSERT INTO DBSys.F_PackList (NDoc, Cust, DData, Sar1, Sar2, ZNum) VALUES"
         " ('P1', '15', '2012-03-07', 10, 20, '40'), ('P2', '16', '2012-03-08', 11, 21, '');");
    auto rows = List(true, "F_PackList", "15");
    ASSERT_TRUE(rows);
    EXPECT_EQ(FieldNames(*rows),
              (Texts{"NDoc", "DData", "NCust", "ImeKl", "Znum", "Sar1", "Sar2"}));
    EXPECT_EQ(NumbersOf(*rows), (Texts{"P1"}));
    // NumbersOf left the cursor at the end of the rows.
    rows->First();
    EXPECT_EQ(rows->FieldByName("ImeKl").AsString(), "Алфа ООД");
    EXPECT_EQ(rows->FieldByName("Znum").AsString(), "40");
    EXPECT_EQ(rows->FieldByName("Sar1").AsInteger(), 10);
    EXPECT_EQ(rows->FieldByName("Sar2").AsInteger(), 20);
    EXPECT_EQ(rows->FieldByName("DData").AsDateTime(), core::EncodeDate(2012, 3, 7));
}

// The number goes in as the row to start on and comes out as the choice. When nothing is chosen
// the call returns false and the number is emptied, so a caller can't count on its old value
// surviving.
TEST_P(DocumentPicks, ThePickListChoosesFromTheServersListOnBothRoads) {
    // 14 is the second row offered, so finding it preselected shows that the incoming number
    // positions the list and not the default first row.
    std::string number = "14";
    AnswerPickList("Списък с проформа-фактури");
    EXPECT_TRUE(documents::PickProformaOrPackList(number, true, "", ""));
    EXPECT_EQ(number, "14");
    EXPECT_EQ(offered, (Texts{"12", "14"}));
    EXPECT_EQ(preselected, "14");

    number.clear();
    AnswerPickList("Списък с проформа-фактури");
    EXPECT_TRUE(documents::PickProformaOrPackList(number, true, "", "15"));
    EXPECT_EQ(offered, (Texts{"12"}));
    EXPECT_EQ(number, "12");

    // No document of the customer: an empty list, nothing to choose.
    number = "12";
    // OK is pressed here, not cancel, so the false result comes from the empty list alone.
    AnswerPickList("Списък с проформа-фактури");
    EXPECT_FALSE(documents::PickProformaOrPackList(number, false, "", "99"));
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(number, "");

    // Cancelled: nothing chosen.
    number = "12";
    // Orders are listed under the same caption as proformas; only packing lists have their own.
    AnswerPickList("Списък с проформа-фактури", false);
    EXPECT_FALSE(documents::PickProformaOrPackList(number, false, "F_Zaiavki", ""));
    EXPECT_EQ(offered, (Texts{"40", "41"}));
    EXPECT_EQ(number, "");

    // Packing lists under their own title.
    Exec("INSERT INTO DBSys.F_PackList (NDoc, Cust, DData) VALUES ('P1', '15', '2012-03-07');");
    AnswerPickList("Списък пакетажни листове");
    EXPECT_TRUE(documents::PickProformaOrPackList(number, false, "F_PackList", ""));
    EXPECT_EQ(number, "P1");
    // No answer is left in the queue, so every window scripted above did open.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Two windows are nested here: the double click in the prompt opens the pick list while the prompt
// is still being shown, so both answers are queued before ShowModal.
TEST_P(DocumentPicks, TheNumberPromptOpensTheListOfItsRegister) {
    auto f = ui::MakeForm<common::TFormNumber>();
    f->TableName = "F_Zaiavki";
    f->RetFlds = "NDoc";
    driver_.OnModal("FormNumber", [this](ui::Form& form) {
        auto& p = dynamic_cast<common::TFormNumber&>(form);
        driver_.DblClick(p.NomT);
    });
    AnswerPickList("Списък с проформа-фактури");
    // The handler presses no button in the prompt. Choosing a row in the list is enough to close
    // it with OK, and with no number typed the choice is the first row, 40.
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_EQ(f->NomT.Text(), "40");
    EXPECT_EQ(offered, (Texts{"40", "41"})) << "used orders are offered too";
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Googletest runs a TEST_P only for the parameters it is instantiated with, so a new fixture of
// this kind needs this line too.
PELVA_BOTH_MODES(DocumentPicks);

} // namespace document_picks_test
} // namespace trade
