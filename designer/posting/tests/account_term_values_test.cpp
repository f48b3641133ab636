// Values of account terms on both roads: turnovers and balances of an account with flags, months
// and back shifts, analytic codes and correspondents, a report's terms at once with the sets
// shared and read together, the description and expansion of a term, and codes that try to leave
// their value.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "designer/posting/AccountTerm.h"
#include "designer/posting/AccountTermCalc.h"
#include "designer/posting/TermSets.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace designer {
namespace account_term_values_test {

const core::DateTime kMarch1 = core::EncodeDate(2021, 3, 1);
const core::DateTime kMarch31 = core::EncodeDate(2021, 3, 31);

struct Line {
    const char* account;
    const char* an1;
    const char* an2;
    const char* kor;
    const char* korAn1;
    const char* day;
    double debit, credit;
    bool archive = false;
};

class AccountTermValues : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        const Line lines[] = {
            {"602", "", "", "401", "", "2021-02-05", 100, 0, true},
            {"602", "", "", "401", "", "2021-03-10", 40, 0},
            {"411", "7", "A", "702", "", "2021-03-11", 30, 0},
            {"411", "8", "B", "702", "", "2021-03-12", 0, 10, true},
            {"603", "", "", "401", "5", "2021-03-15", 25, 0},
        };
        for (const auto& l : lines)
            Post(l);
        Server().FirmExec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, DtNach) VALUES (2021, "
                          "'602', 20)");
    }
    void Post(const Line& l) {
        static int no = 0;
        ++no;
        const std::string n = std::to_string(no);
        const std::string day = l.day;
        Server().FirmExec(std::string("INSERT INTO ") +
                          (l.archive ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D") +
                          " (Smetka, An1, An2, KorSm, KorAn1, Godina, Mesec, \"No\", NED, SAR1, "
                          "SAR2, SARN, NStat, DataSch, DataDoc, SumDt, SumKt) VALUES ('" +
                          l.account + "', '" + l.an1 + "', '" + l.an2 + "', '" + l.kor + "', '" +
                          l.korAn1 + "', " + day.substr(0, 4) + ", " + day.substr(5, 2) + ", " + n +
                          ", 888, " + n + ", " + n + ", 1, 1, '" + day + "', '" + day + "', " +
                          std::to_string(l.debit) + ", " + std::to_string(l.credit) + ")");
    }
    double Term(const std::string& term, core::DateTime from = kMarch1,
                core::DateTime to = kMarch31) {
        double value = -1;
        std::string failure;
        EXPECT_TRUE(Ws().Proxy().GS_CalcTerm(term, from, to, 0, false, value, failure))
            << term << ": " << failure;
        return value;
    }
    // Quantities on 304 and 302, and a line on the "Nul" account.
    void AddQuantitiesAndNul() {
        Server().FirmExec("INSERT INTO DbSysD.S_MST_D (Smetka, Godina, Mesec, \"No\", NED, SAR1, "
                          "SAR2, SARN, NStat, DataSch, SumDt, KolDt) VALUES ('304', 2021, 3, 901, "
                          "888, 901, 901, 1, 1, '2021-03-20', 7, 3.5), ('302', 2021, 3, 902, 888, "
                          "902, 902, 1, 1, '2021-03-21', 4, 2), ('Nul', 2021, 3, 903, 888, 903, "
                          "903, 1, 1, '2021-03-22', 5, 0)");
        Server().FirmExec("INSERT INTO DbSysA.S_MST_A (Smetka, Godina, Mesec, \"No\", NED, SAR1, "
                          "SAR2, SARN, NStat, DataSch, KolKt) VALUES ('304', 2021, 1, 904, 888, "
                          "904, 904, 1, 1, '2021-01-10', 1.25)");
        Server().FirmExec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, DtNach) VALUES (2021, "
                          "'304', 10)");
    }
    // Lines of another account, so that those of the fixture hold few of each table's.
    void AddOtherAccountLines() {
        for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"})
            Server().FirmExec(
                std::string("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                            "n WHERE i < 80) INSERT INTO ") +
                table +
                " (Smetka, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, NStat, "
                "DataSch, SumDt) SELECT '699', 2021, 3, 2000 + i, 888, 2000 + i, 1, 1, "
                "1, '2021-03-05', 1 FROM n");
    }
    static std::unique_ptr<data::MemTable> Rows(std::unique_ptr<data::Stream>& s) {
        auto t = std::make_unique<data::MemTable>();
        EXPECT_TRUE(s);
        if (!s)
            return t;
        data::Bytes bytes(static_cast<std::size_t>(s->Size()));
        s->Seek(0);
        s->Read(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        data::LoadDataSetFromBytes(bytes, *t);
        return t;
    }
};

// A term longer than a term may be is refused by its size, not parsed: one call to calculate,
// one to describe it.
TEST_P(AccountTermValues, ATermBeyondItsSizeIsRefused) {
    const std::string term = "D" + std::string(kMaxTermBytes, '1');
    double value = -1;
    std::string failure, a, an, k, kn;
    for (int call = 0; call < 2; ++call) {
        try {
            if (call == 0)
                Ws().Proxy().GS_CalcTerm(term, kMarch1, kMarch31, 0, false, value, failure);
            else
                Ws().Proxy().GS_DescribeTerm(term, a, an, k, kn);
            ADD_FAILURE() << "the term was taken";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("Терминът на сметка във формулата на справката е "
                                                 "1 KB, а може да има най-много 200 знака"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(Term("D602"), 40); // the next call is served
}

TEST_P(AccountTermValues, TurnoversAndBalancesOfAnAccount) {
    const std::pair<const char*, double> cases[] = {
        {"D602", 40},       {"d602", 40},         {"D602[1]", 100}, {"M[0]D602", 100},
        {"M[1]D602", 40},   {"GD602", 140},       {"ND602", 120},   {"SD602", 160},
        {"ESD602", 160},    {"-SD602", -160},     {"S602", 160},    {"SK602", 0},
        {"GSD602", 20},     {"D602#[1]", 0},      {"D602[1]#", 0},  {"GMD602", 0},
        {"K602", 0},        {"602", 0},           {"D60%", 65},     {"D602[12]", 0},
        {"D602[99999]", 0}, {"M[999999]D602", 0},
    };
    for (const auto& [term, value] : cases)
        EXPECT_DOUBLE_EQ(Term(term), value) << term;
}

TEST_P(AccountTermValues, AnalyticCodesAndCorrespondents) {
    const std::pair<const char*, double> cases[] = {
        {"SD411/7", 30},    {"SK411/8", 10},  {"S411", 20},       {"@SD411", 30},   {"@SK411", 10},
        {"SD411", 20},      {"D411/*/A", 30}, {"D411/%/B", 0},    {"K411/%/B", 10}, {"D411/7/", 0},
        {"D603:401/5", 25}, {"D603:401", 25}, {"SD603:401/5", 0}, {"D603:", 25},    {"D603", 25},
        {"D603:401/6", 0},  {"D4%:7%", 30},   {"SD603:", 25},
    };
    for (const auto& [term, value] : cases)
        EXPECT_DOUBLE_EQ(Term(term), value) << term;
}

TEST_P(AccountTermValues, ACodeIsAValueNeverSql) {
    EXPECT_DOUBLE_EQ(Term("D411/x' OR 1=1 --"), 0);
    EXPECT_DOUBLE_EQ(Term("D411/X' OR 'A'='A"), 0);
    EXPECT_DOUBLE_EQ(Term("SD411/X' OR 'A'='A"), 0);
    EXPECT_DOUBLE_EQ(Term("D411:X' OR 'A'='A"), 0);
    EXPECT_DOUBLE_EQ(Term("D602"), 40);
    auto db = Server().OpenFirm();
    EXPECT_EQ(db->Db().QueryValue("SELECT COUNT(*) FROM DbSysD.S_MST_D").AsInteger(), 3);
}

TEST_P(AccountTermValues, BalancesOfManyRowsAreExactInStotinki) {
    for (int i = 0; i < 10; ++i)
        Post({"609", "", "", "401", "", "2021-03-02", 0.1, 0});
    Post({"609", "", "", "401", "", "2021-03-03", 0, 0.3});
    // 0.1 added ten times in floating point is not 1.
    EXPECT_EQ(Term("SD609"), 0.7);
    EXPECT_EQ(Term("D609"), 1.0);
}

TEST_P(AccountTermValues, AReportsTermsAtOnceEqualTheTermsOneByOne) {
    Server().FirmExec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (77, 'D602', "
                      "'SSM'), (77, 'SD411/7', 'SSM'), (77, '1:1', 'Kletka')");
    std::unique_ptr<data::Stream> stream;
    std::string failedTerm, failure;
    ASSERT_TRUE(
        Ws().Proxy().GS_CALCSM(77, kMarch1, kMarch31, 1, "", 0, false, stream, failedTerm, failure))
        << failure;
    auto rows = Rows(stream);
    ASSERT_EQ(rows->RecordCount(), 2);
    rows->First();
    EXPECT_EQ(rows->FieldByName("STR").AsString(), "D602");
    EXPECT_DOUBLE_EQ(rows->FieldByName("Stoinost").AsFloat(), Term("D602"));
    EXPECT_DOUBLE_EQ(rows->FieldByName("Stoinost").AsFloat(), 40);
    rows->Next();
    EXPECT_EQ(rows->FieldByName("STR").AsString(), "SD411/7");
    EXPECT_DOUBLE_EQ(rows->FieldByName("Stoinost").AsFloat(), 30);

    // A number or a date the operation cannot read is refused.
    EXPECT_THROW(
        Ws().Proxy().GS_CALCSM(-1, kMarch1, kMarch31, 1, "", 0, false, stream, failedTerm, failure),
        std::exception);
    EXPECT_THROW(Ws().Proxy().GS_CALCSM(77, core::DateTime(-1e9), kMarch31, 1, "", 0, false, stream,
                                        failedTerm, failure),
                 std::exception);
}

// The terms of a report that differ only by their account are read together: on a ledger where
// they hold every line (one pass over each table) and again where they hold few (through the
// account index), each value is the term's own, one by one. Quantities, codes, correspondents,
// shifts, an account without lines and the "Nul" account among them.
TEST_P(AccountTermValues, AReportsTermsReadTogetherEqualTheTermsOneByOne) {
    AddQuantitiesAndNul();
    const std::pair<const char*, double> cases[] = {
        {"D602", 40},     {"D603", 25},     {"D411", 30},       {"K411", 10},      {"K602", 0},
        {"D609", 0},      {"DNul", 0},      {"D60%", 65},       {"D411/7", 30},    {"D602/7", 0},
        {"D602:401", 40}, {"D603:401", 25}, {"D603:401/5", 25}, {"D602:401/5", 0}, {"D602[1]", 100},
        {"D603[1]", 0},   {"SD602", 160},   {"SD603", 25},      {"SD411", 20},     {"S411", 20},
        {"SK411", 0},     {"@SD411", 30},   {"@SD602", 160},    {"@SK411", 10},    {"SD411/7", 30},
        {"SD602/7", 0},   {"SK411/8", 10},  {"SD602:401", 140}, {"SD603:401", 25}, {"SD603:", 25},
        {"D304#", 3.5},   {"D302#", 2},     {"K304#", 0},       {"SD304#", 12.25}, {"SD302#", 2},
        {"-SD603", -25},
    };
    std::string values;
    for (const auto& [term, value] : cases)
        values += std::string(values.empty() ? "" : ", ") + "(78, '" + term + "', 'SSM')";
    Server().FirmExec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES " + values);
    auto check = [&](const char* ledger) {
        std::unique_ptr<data::Stream> stream;
        std::string failedTerm, failure;
        ASSERT_TRUE(Ws().Proxy().GS_CALCSM(78, kMarch1, kMarch31, 1, "", 0, false, stream,
                                           failedTerm, failure))
            << failure;
        auto rows = Rows(stream);
        std::map<std::string, double> got;
        for (rows->First(); !rows->Eof(); rows->Next())
            got[rows->FieldByName("STR").AsString()] = rows->FieldByName("Stoinost").AsFloat();
        ASSERT_EQ(got.size(), std::size(cases)) << ledger;
        for (const auto& [term, value] : cases) {
            EXPECT_DOUBLE_EQ(got[term], value) << ledger << ": " << term;
            EXPECT_DOUBLE_EQ(got[term], Term(term)) << ledger << ": " << term;
        }
    };
    check("the report's accounts hold every line");
    AddOtherAccountLines();
    check("the report's accounts hold few lines");
}

TEST_P(AccountTermValues, DescriptionAndExpansionOverTheChart) {
    std::string account, name, kor, korName;
    ASSERT_TRUE(Ws().Proxy().GS_DescribeTerm("D602/1/2:401/3", account, name, kor, korName));
    EXPECT_EQ(account, "602");
    EXPECT_EQ(name, "Разходи за външни услуги");
    EXPECT_EQ(kor, "401");
    EXPECT_EQ(korName, "Доставчици");
    EXPECT_FALSE(Ws().Proxy().GS_DescribeTerm("M[1]D602", account, name, kor, korName));
    EXPECT_EQ(account, "");

    std::unique_ptr<data::Stream> stream;
    std::string failure;
    ASSERT_TRUE(Ws().Proxy().GS_ExpandTerm("D60%", "60%", "", kMarch1, kMarch31, 0, false, stream,
                                           failure));
    auto rows = Rows(stream);
    std::vector<std::string> terms;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        terms.push_back(rows->FieldByName("Term").AsString());
        if (terms.back() == "D601") {
            EXPECT_EQ(rows->FieldByName("Name").AsString(), "Разходи за материали");
        }
        if (terms.back() == "D602") {
            EXPECT_EQ(rows->FieldByName("Value").AsString(), "40");
        }
    }
    ASSERT_GE(terms.size(), 2u);
    EXPECT_EQ(terms.front(), "D601");
    const auto at602 = std::find(terms.begin(), terms.end(), "D602");
    ASSERT_NE(at602, terms.end());
    EXPECT_TRUE(std::is_sorted(terms.begin(), terms.end()));

    ASSERT_TRUE(Ws().Proxy().GS_ExpandTerm("D602/%", "602", "", kMarch1, kMarch31, 0, false, stream,
                                           failure));
    rows = Rows(stream);
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName("Term").AsString(), "D602/%");

    // Equal masks are put in place on either side of ":".
    ASSERT_TRUE(Ws().Proxy().GS_ExpandTerm("D60_:60_", "60_", "60_", kMarch1, kMarch31, 0, false,
                                           stream, failure));
    rows = Rows(stream);
    const auto n = static_cast<int>(
        std::count_if(terms.begin(), terms.end(), [](auto& t) { return t.size() == 4; }));
    ASSERT_EQ(rows->RecordCount(), n * n);
    rows->First();
    EXPECT_EQ(rows->FieldByName("Term").AsString(), "D601:601");
}

TEST_P(AccountTermValues, TermsOfOneAccountPathAndPeriodShareTheirSet) {
    auto db = Server().OpenFirm();
    TermSetCache sets;
    TermCalcOptions shared;
    shared.Sets = &sets;
    const std::pair<const char*, std::size_t> steps[] = {
        {"D602", 1}, {"K602", 1},  {"D602#", 1},   {"-D602", 1},  {"SD602", 2},
        {"S602", 2}, {"SK602", 2}, {"D602[1]", 3}, {"D411/7", 4}, {"SD411/7", 5},
    };
    for (const auto& [term, size] : steps) {
        EXPECT_EQ(CalcAccountTerm(*db, term, kMarch1, kMarch31, shared),
                  CalcAccountTerm(*db, term, kMarch1, kMarch31))
            << term;
        EXPECT_EQ(sets.Size(), size) << term;
    }
}

// The sets of many accounts read together are, row by row, the sets of each account read alone:
// each kind of set, an account twice and one without lines, on a ledger where the accounts hold
// every line and again where they hold few.
TEST_P(AccountTermValues, SetsOfManyAccountsAreTheSetsOfEachAccountAlone) {
    AddQuantitiesAndNul();
    const std::vector<std::string> accounts = {"602", "603", "411", "304",
                                               "302", "609", "Nul", "602"};
    auto request = [](SetKind kind, const char* path, const char* kor,
                      core::DateTime to = kMarch31) {
        SetRequest q;
        q.Kind = kind;
        q.Path = SplitTermPath(path);
        q.WithCorrespondent = kor != nullptr;
        q.Correspondent = SplitTermPath(kor == nullptr ? "" : kor);
        q.From = kMarch1;
        q.To = to;
        return q;
    };
    const SetRequest requests[] = {
        request(SetKind::Turnover, "x", nullptr),
        request(SetKind::Turnover, "x/7", nullptr),
        request(SetKind::Turnover, "x/%", "401/5"),
        request(SetKind::AccountBalance, "x", nullptr),
        request(SetKind::AccountBalance, "x", nullptr, core::EncodeDate(2021, 1, 1)),
        request(SetKind::AccountQtyBalance, "x", nullptr),
        request(SetKind::AnalyticBalance, "x/%", nullptr),
        request(SetKind::AnalyticQtyBalance, "x/%", nullptr),
        request(SetKind::CorrespondenceBalance, "x", "401"),
    };
    auto db = Server().OpenFirm();
    for (const char* ledger : {"every line", "few lines"}) {
        std::size_t rows = 0;
        for (std::size_t r = 0; r < std::size(requests); ++r) {
            const auto sets = BuildSets(*db, requests[r], accounts);
            ASSERT_EQ(sets.size(), accounts.size());
            for (std::size_t i = 0; i < accounts.size(); ++i) {
                SetRequest one = requests[r];
                one.Path.Account = accounts[i];
                const TermSet alone = BuildSet(*db, one);
                const std::string what = std::string(ledger) + ", request " + std::to_string(r) +
                                         ", account " + accounts[i];
                ASSERT_EQ(sets[i].size(), alone.size()) << what;
                for (std::size_t k = 0; k < alone.size(); ++k) {
                    EXPECT_EQ(sets[i][k].Key, alone[k].Key) << what;
                    EXPECT_EQ(sets[i][k].Dt, alone[k].Dt) << what;
                    EXPECT_EQ(sets[i][k].Kt, alone[k].Kt) << what;
                    EXPECT_EQ(sets[i][k].QDt, alone[k].QDt) << what;
                    EXPECT_EQ(sets[i][k].QKt, alone[k].QKt) << what;
                }
                rows += alone.size();
            }
        }
        EXPECT_GE(rows, 20u) << ledger;
        if (ledger == std::string("every line"))
            AddOtherAccountLines();
    }
}

PELVA_BOTH_MODES(AccountTermValues);

} // namespace account_term_values_test
} // namespace designer
