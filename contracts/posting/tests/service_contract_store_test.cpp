// The contract's write, its start and stop documents with their reversal, and the selection of
// due contracts, on both roads.
#include <gtest/gtest.h>

#include "contracts/posting/tests/ServiceContractTest.h"

namespace contracts {
namespace service_contract_store_test {

// Fixture that adds the selection of due contracts to the shared contract helpers; writing,
// starting and stopping come from its base.
class ServiceContractStore : public ServiceContractTest {
protected:
    std::unique_ptr<data::MemTable> Due(const std::string& date, const std::string& nachPl = "",
                                        const std::string& zveno = "", bool withZveno = true,
                                        bool email = false, const std::string& period = "") {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // The filters are not passed in the order the helper takes them: period goes before email
        // here. The two empty texts are filters these tests leave open.
        EXPECT_TRUE(Ws().Proxy().DueServiceContracts(date, nachPl, "", "", period, email, zveno,
                                                     withZveno, stream, size));
        return Rows(stream, size);
    }
    static std::vector<std::string> Ids(const std::unique_ptr<data::MemTable>& t) {
        std::vector<std::string> ids;
        // The cursor is moved to the first row before reading and is left at the end, so a caller
        // that goes on reading fields must call First again.
        for (t->First(); !t->Eof(); t->Next())
            ids.push_back(t->FieldByName("ID").AsString());
        return ids;
    }
};

// The contract's amount is computed by the server, not sent, and its lines are stored in the same
// save. The refused saves that follow must therefore leave the lines and the amount untouched
// together.
TEST_P(ServiceContractStore, AContractAndItsLinesAreWrittenTogetherWithTheComputedAmount) {
    TestContract c;
    c.Lines.push_back({"", "4", "10", "0"}); // no service: left out
    ASSERT_TRUE(Write(c));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DOGU_KARTUSL WHERE ID_DOGU_KART = '31'"), 1);
    // Two units at 15 for three months, less one free month of 30. The query has no condition, so
    // it relies on this being the one contract stored.
    EXPECT_DOUBLE_EQ(Firm()->Db().QueryValue("SELECT SUMA FROM DBSys.DOGU_KART").AsFloat(), 60);
    EXPECT_EQ(Text("SELECT DATA FROM DBSys.DOGU_KART"), "2024-03-01");

    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::int32_t activen = 0;
    ASSERT_TRUE(Ws().Proxy().ServiceContractLines("31", activen, stream, size));
    // A contract that has not been started is marked -1; once started it gives 1, as the next test
    // shows.
    EXPECT_EQ(activen, -1);
    const auto lines = Rows(stream, size);
    ASSERT_EQ(lines->RecordCount(), 1);
    EXPECT_EQ(lines->FieldByName("Text_Text").AsString(), "Поддръжка");
    EXPECT_EQ(lines->FieldByName("BROI").AsFloat(), 2);

    // A refused save changes neither the contract nor its lines.
    TestContract bad = c;
    // The first line is good and the second has x for its quantity. Keeping one line while
    // refusing the other would show in the count or in the amount below.
    bad.Lines = {{"5", "2", "15", "1"}, {"5", "x", "15", "1"}};
    std::string why;
    EXPECT_FALSE(Write(bad, &why));
    EXPECT_EQ(why, "Невалидни данни за числово поле!");
    bad = c;
    bad.Data = "31.02.2024";
    EXPECT_FALSE(Write(bad, &why));
    EXPECT_EQ(why, "Въведете коректна дата!");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DOGU_KARTUSL WHERE ID_DOGU_KART = '31'"), 1);
    EXPECT_DOUBLE_EQ(Firm()->Db().QueryValue("SELECT SUMA FROM DBSys.DOGU_KART").AsFloat(), 60);
}

// Follows one contract through start, stop and second start, then backwards. Each reversal must
// bring back the whole earlier state, which works only from the latest document back.
TEST_P(ServiceContractStore, StartAndStopKeepTheRunStateAndTheReversalPutsItBack) {
    ASSERT_TRUE(Write(TestContract()));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    // The text reads: running flag, start, stop or a dash, invoiced up to, invoice number and
    // invoice date. A start on 01.04 sets invoiced up to 31.03, the day before, so that the first
    // invoice begins with the start.
    EXPECT_EQ(RunState("31"), "1 2024-04-01 - 2024-03-31  2000-01-01");
    std::int32_t activen = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_TRUE(Ws().Proxy().ServiceContractLines("31", activen, stream, size));
    EXPECT_EQ(activen, 1);

    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Stop("31", "30.09.2024", nullptr, &sar1, &sar2));
    // The stop clears the flag and sets its date; the start and the invoicing data remain.
    EXPECT_EQ(RunState("31"), "0 2024-04-01 2024-09-30 2024-03-31  2000-01-01");

    // A second start updates the row and keeps the old stop date.
    service_rows::StartWriter again;
    again.SetOtDate("01.10.2024").SetIdDogKart("31").SetNomFra("0000000007");
    again.SetDataFra("30.09.2024").SetFaktDo("30.09.2024");
    std::int64_t s1 = 0, s2 = 0;
    // The writer is used directly because this start also states an invoice number and date. Its
    // numbers s1 and s2 are kept apart from the stop's, since both documents are reversed later.
    ASSERT_TRUE(Save(kContractStartNed, again, nullptr, &s1, &s2));
    EXPECT_EQ(RunState("31"), "1 2024-10-01 2024-09-30 2024-09-30 0000000007 2024-09-30");
    // The contract keeps one row of run state however often it is started; the earlier values are
    // not kept as further rows here.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DOGU_ACTIVNI"), 1);

    // The stop cannot be reversed before the later start.
    std::int64_t r1 = 0, r2 = 0;
    // A refusal may arrive as false or as an exception, and both are accepted. The message can be
    // checked only in the second case, so the state is compared afterwards for both.
    try {
        EXPECT_FALSE(Ws().Proxy().MakeStorno("", kContractStopNed, sar1, sar2, r1, r2));
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Договор № 31 е пускан или прекратяван след този документ!");
    }
    EXPECT_EQ(RunState("31"), "1 2024-10-01 2024-09-30 2024-09-30 0000000007 2024-09-30");
    // Latest first: undoing the second start restores the stopped state, with its empty invoice
    // number, and only then can the stop be undone.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kContractStartNed, s1, s2, r1, r2));
    EXPECT_EQ(RunState("31"), "0 2024-04-01 2024-09-30 2024-03-31  2000-01-01");
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kContractStopNed, sar1, sar2, r1, r2));
    EXPECT_EQ(RunState("31"), "1 2024-04-01 - 2024-03-31  2000-01-01");
}

// The contract is written but not started, which the last case depends on. The first case uses
// 29.02.2024, the day before the contract's own date in a leap year.
TEST_P(ServiceContractStore, StartsAndStopsThatCannotHoldAreRefusedAndWriteNothing) {
    ASSERT_TRUE(Write(TestContract()));
    const struct {
        const char* what;
        int ned;
        std::string id, date, why;
    } cases[] = {
        {"before the contract", kContractStartNed, "31", "29.02.2024",
         "Датата на влизане в сила е преди датата на договора!"},
        {"no date", kContractStartNed, "31", "", "Въведете коректна дата!"},
        {"no such contract", kContractStartNed, "99", "01.04.2024", "Няма договор № 99"},
        {"stop of a contract not started", kContractStopNed, "31", "01.04.2024",
         "Договор № 31 не е в сила!"},
    };
    // All cases share one database. The count of zero after each shows that a refusal left nothing
    // for the next case to stumble on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        const bool ok =
            c.ned == kContractStartNed ? Start(c.id, c.date, "", &why) : Stop(c.id, c.date, &why);
        EXPECT_FALSE(ok);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DOGU_ACTIVNI"), 0);
    }
}

// Three contracts are started on the same day: 31 with a free month, 32 already invoiced up to
// 30.04.2024, and 33 without a discount. The filters then have to separate 31 from 33, while 32
// shows the effect of the date.
TEST_P(ServiceContractStore, TheDueContractsCarryTheirNextInvoiceUnderBoundFilters) {
    ASSERT_TRUE(Write(TestContract()));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    TestContract later;
    later.Id = "32";
    later.FaktKl = "2";
    later.Zveno = "7";
    ASSERT_TRUE(Write(later));
    ASSERT_TRUE(Start("32", "01.04.2024", "30.04.2024"));
    TestContract third;
    third.Id = "33";
    third.FaktKl = "2";
    third.Zveno = "7";
    third.OtstPr = "0";
    third.Lines = {{"5", "2", "15", "0"}};
    ASSERT_TRUE(Write(third));
    ASSERT_TRUE(Start("33", "01.04.2024"));

    const auto due = Due("15.04.2024");
    ASSERT_EQ(Ids(due), (std::vector<std::string>{"31", "33"}));
    due->First();
    EXPECT_EQ(due->FieldByName("BData").AsString(), "01.04.2024");
    // One of the three months is free, so two are charged and EData ends them on 31.05, while
    // REData closes the whole period on 30.06.
    EXPECT_EQ(due->FieldByName("meseci").AsInteger(), 2);
    EXPECT_EQ(due->FieldByName("EData").AsString(), "31.05.2024");
    EXPECT_EQ(due->FieldByName("REData").AsString(), "30.06.2024");
    EXPECT_DOUBLE_EQ(due->FieldByName("Suma").AsFloat(), 60);
    due->Next();
    EXPECT_EQ(due->FieldByName("ImeKlient").AsString(), "Втори клиент");
    EXPECT_EQ(due->FieldByName("ImeZveno").AsString(), "Сервиз");
    // Without a free month the full 2 x 15 x 3 is due.
    EXPECT_DOUBLE_EQ(due->FieldByName("Suma").AsFloat(), 90);

    // The flag turns the unit filter round: true keeps the contracts of unit 7, false gives those
    // outside it.
    auto t = Due("15.04.2024", "", "7", true);
    EXPECT_EQ(Ids(t), (std::vector<std::string>{"33"}));
    t = Due("15.04.2024", "", "7", false);
    EXPECT_EQ(Ids(t), (std::vector<std::string>{"31"}));
    t = Due("15.04.2024", "", "", true, true);
    EXPECT_EQ(Ids(t), (std::vector<std::string>{"33"}));
    // Contract 31 covers three months but its meseci is 2, and it is left out when the period
    // asked for is 3.
    t = Due("15.04.2024", "", "", true, false, "3");
    EXPECT_EQ(Ids(t), (std::vector<std::string>{"33"}));
    // A value is a value, never a piece of the statement.
    t = Due("15.04.2024", "1) OR (1=1");
    EXPECT_TRUE(Ids(t).empty());
    // Contract 32 is paid up to this very day and is already listed, so a contract comes due on
    // the last invoiced day and not on the day after.
    t = Due("30.04.2024");
    EXPECT_EQ(Ids(t), (std::vector<std::string>{"31", "32", "33"}));
}

PELVA_BOTH_MODES(ServiceContractStore);

} // namespace service_contract_store_test
} // namespace contracts
