// The display statements of the account turnover levels over seeded level rows: the columns
// each level shows, the account list with its pattern and user filter, sections and groups,
// the document-type filter and the reversal column of the documents' level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/accounts/posting/TurnoverLevelDisplay.h"
#include "analysis/accounts/posting/TurnoverLevelRows.h"
#include "platform/core/DateTime.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace analysis {
namespace turnover_level_display_test {

class LevelDisplay : public ::testing::Test {
protected:
    LevelDisplay() : rows_(NewTurnoverLevelTable()) {
        ms_.AddFieldDef("Ms_Id", data::FieldType::String, 20);
        ms_.AddFieldDef("Ms_Text", data::FieldType::String, 100);
        ms_.CreateDataSet();
        for (const auto& [id, text] :
             std::vector<std::pair<std::string, std::string>>{{"411", "Клиенти"},
                                                              {"501", "Каса"},
                                                              {"601", "Разходи за материали"},
                                                              {"602", "Разходи за външни услуги"},
                                                              {"702", "Приходи от продажби"}})
            ms_.AppendRecord({data::Value(id), data::Value(text)});
        groups_.AddFieldDef("AGroup_Id", data::FieldType::String, 10);
        groups_.AddFieldDef("AGroup_Text", data::FieldType::String, 30);
        groups_.CreateDataSet();
        groups_.AppendRecord({data::Value("4"), data::Value("Разчети")});
        groups_.AppendRecord({data::Value("60"), data::Value("Разходи по икономически елементи")});
        sql_.Register("obr", *rows_);
        sql_.Register("Ms", ms_);
        sql_.Register("AGroup", groups_);
    }
    // A row of the account list: opening, turnover and closing debit and credit.
    void Account(const std::string& a, double np, double dvDt, double dvKt, double kp) {
        rows_->Append();
        rows_->FieldByName("Smetka").SetAsString(a);
        rows_->FieldByName("Sklad").SetAsString(a.substr(0, 1));
        rows_->FieldByName("Id").SetAsString(a.substr(0, 2));
        rows_->FieldByName("NP_DT_St").SetAsFloat(np);
        rows_->FieldByName("NP_KT_St").SetAsFloat(0);
        rows_->FieldByName("DV_DT_St").SetAsFloat(dvDt);
        rows_->FieldByName("DV_KT_St").SetAsFloat(dvKt);
        rows_->FieldByName("KP_DT_St").SetAsFloat(kp);
        rows_->FieldByName("KP_KT_St").SetAsFloat(0);
        rows_->Post();
    }
    // A posting line of the documents' level.
    void Line(const std::string& a, int ned, std::int64_t sar1, double dt, double kt,
              int storno = 0) {
        rows_->Append();
        rows_->FieldByName("Smetka").SetAsString(a);
        rows_->FieldByName("DataSch").SetAsDateTime(core::EncodeDate(2024, 3, 1));
        rows_->FieldByName("NED").SetAsInteger(ned);
        rows_->FieldByName("NDoc").SetAsString(std::to_string(sar1));
        rows_->FieldByName("Sar1").SetAsInteger(sar1);
        rows_->FieldByName("Sar2").SetAsInteger(sar1);
        rows_->FieldByName("SumDt").SetAsFloat(dt);
        rows_->FieldByName("SumKt").SetAsFloat(kt);
        rows_->FieldByName("BelStorno").SetAsInteger(storno);
        rows_->Post();
    }
    data::Query& Show(const TurnoverSelection& s) {
        const LevelDisplaySql d = ComposeLevelDisplay(s);
        colStorno_ = d.ColStorno;
        q_ = std::make_unique<data::Query>(sql_);
        q_->SetSQL(d.Sql);
        for (const auto& [name, value] : d.Params)
            q_->ParamByName(name) = value;
        q_->Open();
        return *q_;
    }
    static std::string Fields(data::DataSet& ds) {
        std::string out;
        for (int i = 0; i < ds.FieldCount(); ++i)
            out += (i ? "," : "") + ds.Fields(i).FieldName();
        return out;
    }
    static std::string Column(data::DataSet& ds, const char* field) {
        std::string out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out += (out.empty() ? "" : " ") + ds.FieldByName(field).AsString();
        return out;
    }
    std::unique_ptr<data::MemTable> rows_;
    data::MemTable ms_, groups_;
    data::LocalSql sql_;
    std::unique_ptr<data::Query> q_;
    int colStorno_ = 0;
};

TEST_F(LevelDisplay, EachLevelShowsItsColumns) {
    struct Case {
        int level, flag, anNivo;
        std::vector<std::string> accounts;
        bool qty;
        int side;
        const char* fields;
    };
    const Case cases[] = {
        {1,
         0,
         0,
         {},
         false,
         0,
         "Smetka,Ms_Text,NP_DT_St,NP_KT_St,DV_DT_St,DV_KT_St,KP_DT_St,KP_KT_St"},
        {2, 1, 0, {"411"}, true, 1, "Smetka,Ms_Text,DataSch,DtNach,SumDt,SumKt,DtEnd"},
        {2, 3, 0, {"411"}, true, 2, "Smetka,Ms_Text,DataSch,SumDt,SumKt,KolDt,KolKt,KorSm"},
        {14,
         16,
         0,
         {"411"},
         true,
         0,
         "Smetka,Ms_Text,Godina,Mesec,DtNach,KtNach,SumDt,SumKt,DtEnd,KtEnd,KolDtNach,KolKtNach,"
         "KolDt,KolKt,KolDtEnd,KolKtEnd"},
        {5, 0, 0, {"411"}, false, 0, "NED,SumDt,SumKt"},
        {4,
         0,
         0,
         {"411"},
         false,
         0,
         "NED,Sar1,Sar2,SarN,DtSm,Ms_Text,DtAn1,DtAn2,DtAn3,DtAn4,DtAn5,SumDt,KolDt,KtSm,KtAn1,"
         "KtAn2,KtAn3,KtAn4,KtAn5,SumKt,KolKt,NevGodina,NevMesec"},
        {10,
         1,
         0,
         {"411"},
         false,
         0,
         "Smetka,Ms_Text,KorSm,ImeKorSm,NevDtNach,NevKtNach,SumDt,SumKt,NevDtEnd,NevKtEnd,NevObDt,"
         "NevObKt,DataSch"},
        {10,
         32,
         0,
         {"411"},
         false,
         0,
         "Gr,Ime_Gr,KorGr,ImeKorGr,NevDtNach,NevKtNach,SumDt,SumKt,NevDtEnd,NevKtEnd,NevObDt,"
         "NevObKt"},
        {11,
         2,
         0,
         {"411"},
         true,
         0,
         "Smetka,Ms_Text,KorSm,KorAn1,KorAn2,KorAn3,KorAn4,KorAn5,SumDt,SumKt,KolDt,KolKt"},
        // Two accounts: no account column, the codes of levels 1 and 3 only.
        {12,
         4,
         5,
         {"601", "602"},
         false,
         0,
         "An1,NevRAn1,ImeAn1,An3,NevRAn3,ImeAn3,DtNach,KtNach,SumDt,SumKt,DtEnd,KtEnd"},
        {12, 4, 1, {"411"}, false, 1, "Smetka,Ms_Text,An1,NevRAn1,ImeAn1,DtNach,SumDt,SumKt,DtEnd"},
        // Level 13 reads its analytic levels as a count.
        {13,
         0,
         2,
         {},
         false,
         0,
         "Smetka,Ms_Text,An1,NevRAn1,ImeAn1,An2,NevRAn2,ImeAn2,DtNach,KtNach,SumDt,SumKt,DtEnd,"
         "KtEnd"},
        // Depth 0: the accounts alone.
        {13, 0, 0, {}, false, 0, "Smetka,Ms_Text,DtNach,KtNach,SumDt,SumKt,DtEnd,KtEnd"},
        {20,
         0,
         0,
         {},
         false,
         0,
         "razdel,ImeRaz,NP_DT_St,NP_KT_St,DV_DT_St,DV_KT_St,KP_DT_St,KP_KT_St"},
        {21, 0, 0, {}, false, 0, "gr,ImeGr,NP_DT_St,NP_KT_St,DV_DT_St,DV_KT_St,KP_DT_St,KP_KT_St"},
    };
    for (const Case& c : cases) {
        TurnoverSelection s;
        s.Level = c.level;
        s.Flag = c.flag;
        s.AnNivo = c.anNivo;
        s.Accounts = c.accounts;
        s.Quantities = c.qty;
        s.VidSm = c.side;
        EXPECT_EQ(Fields(Show(s)), c.fields) << "level " << c.level << " flag " << c.flag;
    }
}

// The analytic report orders its rows by the codes as stored ("10" before "9"), also when its
// shown codes are right-aligned, for one account and for several.
TEST_F(LevelDisplay, AnalyticReportOrdersByTheStoredCodes) {
    auto code = [this](const std::string& account, const std::string& an1, const std::string& an2,
                       double dt) {
        rows_->Append();
        rows_->FieldByName("Smetka").SetAsString(account);
        rows_->FieldByName("An1").SetAsString(an1);
        rows_->FieldByName("OAn1").SetAsString(std::string(20 - an1.size(), ' ') + an1);
        rows_->FieldByName("ImeAn1").SetAsString("Име " + an1);
        rows_->FieldByName("An2").SetAsString(an2);
        rows_->FieldByName("OAn2").SetAsString(std::string(20 - an2.size(), ' ') + an2);
        rows_->FieldByName("ImeAn2").SetAsString("Име " + an2);
        rows_->FieldByName("SumDt").SetAsFloat(dt);
        rows_->FieldByName("SumKt").SetAsFloat(0);
        rows_->Post();
    };
    code("411", "9", "1", 1);
    code("411", "10", "2", 2);
    code("411", "2", "1", 3);
    code("411", "10", "10", 4);
    code("602", "9", "1", 5);
    struct Case {
        std::vector<std::string> accounts;
        int anNivo;
        const char* codes; // NevRAn1 of the rows in order
        const char* second;
    };
    const Case cases[] = {
        {{"411"}, 1, "10 2 9 9", ""},
        {{"411"}, 3, "10 10 2 9 9", "10 2 1 1 1"},
        {{"411", "602"}, 1, "10 2 9", ""},
    };
    for (const Case& c : cases) {
        TurnoverSelection s;
        s.Level = 12;
        s.Flag = 4;
        s.AnNivo = c.anNivo;
        s.Accounts = c.accounts;
        data::Query& q = Show(s);
        EXPECT_EQ(Column(q, "NevRAn1"), c.codes) << c.accounts.size() << " " << c.anNivo;
        if (*c.second) {
            EXPECT_EQ(Column(q, "NevRAn2"), c.second);
        }
        q.First();
        EXPECT_EQ(q.FieldByName("An1").AsString(), std::string(18, ' ') + "10");
    }
}

TEST_F(LevelDisplay, AccountListKeepsThePatternAndTheUserFilterTurnovers) {
    Account("411", 30, 120, 50, 100);
    Account("501", 0, 50, 0, 50);
    Account("601", 0, 10, 10, 0);
    Account("602", 0, 7, 0, 7);
    TurnoverSelection s;
    EXPECT_EQ(Column(Show(s), "Smetka"), "411 501 601 602");
    EXPECT_EQ(Column(*q_, "Ms_Text").substr(0, 14), "Клиенти");
    s.Pattern = "60%";
    EXPECT_EQ(Column(Show(s), "Smetka"), "601 602");
    // Under the user filter only the turnovers, and only where both sides moved.
    s.Users = {1};
    data::Query& q = Show(s);
    EXPECT_EQ(Fields(q), "Smetka,Ms_Text,DV_DT_St,DV_KT_St");
    EXPECT_EQ(Column(q, "Smetka"), "601");
}

TEST_F(LevelDisplay, SectionsAndGroupsSumTheAccountList) {
    Account("411", 30, 120, 50, 100);
    Account("601", 0, 10, 10, 0);
    Account("602", 0, 7, 0, 7);
    TurnoverSelection s;
    s.Level = 20;
    data::Query& sections = Show(s);
    EXPECT_EQ(Column(sections, "razdel"), "4 6");
    EXPECT_EQ(Column(sections, "ImeRaz"), "Разчети ");
    EXPECT_EQ(Column(sections, "DV_DT_St"), "120 17");
    s.Level = 21;
    s.Pattern = "60%";
    data::Query& groups = Show(s);
    EXPECT_EQ(Column(groups, "gr"), "60");
    EXPECT_EQ(Column(groups, "DV_KT_St"), "10");
    s.Users = {1};
    EXPECT_EQ(Column(Show(s), "DV_DT_St"), "10"); // 602 has no credit turnover
}

TEST_F(LevelDisplay, DocumentsFilterTypesAndPlaceTheReversalColumn) {
    Line("411", 789, 1, 120, 0);
    Line("411", 725, 2, 0, 50);
    Line("411", 7073, 3, 0, 20, 1);
    TurnoverSelection s;
    s.Level = 3;
    s.Accounts = {"411"};
    EXPECT_EQ(Column(Show(s), "NED"), "789 725 7073");
    EXPECT_EQ(colStorno_, 10);
    EXPECT_EQ(q_->Fields(colStorno_ - 1).FieldName(), "BelStorno");
    s.NedList = {725, 789};
    EXPECT_EQ(Column(Show(s), "NED"), "789 725");
    s.NedOut = true;
    EXPECT_EQ(Column(Show(s), "NED"), "7073");
    s.NedList.clear();
    s.HideStorno = true;
    EXPECT_EQ(Column(Show(s), "NED"), "789 725");
    // Analytic levels 1 and 3, quantities and the correspondent account before the mark.
    s.Flag = kFlagAnalytic | kFlagLedger;
    s.AnNivo = 1 | 4;
    s.Quantities = true;
    Show(s);
    EXPECT_EQ(colStorno_, 17);
    EXPECT_EQ(q_->Fields(colStorno_ - 1).FieldName(), "BelStorno");
    s.Level = 5;
    s.Flag = 0;
    s.Quantities = false;
    s.HideStorno = false;
    EXPECT_EQ(Column(Show(s), "NED"), "725 789 7073");
    EXPECT_EQ(Column(*q_, "SumKt"), "50 0 20");
}

TEST_F(LevelDisplay, LedgerUsesPatternsOnlyWhenBothSidesArePatterns) {
    TurnoverSelection s;
    s.Level = 10;
    s.Pattern = "60%";
    EXPECT_EQ(ComposeLevelDisplay(s).Params.size(), 0u);
    s.KorSm = "40%";
    const LevelDisplaySql both = ComposeLevelDisplay(s);
    ASSERT_EQ(both.Params.size(), 2u);
    EXPECT_EQ(both.Params[1].second.AsString(), "40%");
    s.Pattern.clear();
    s.Flag = kFlagGroups;
    EXPECT_NE(ComposeLevelDisplay(s).Sql.find("GROUP BY Gr, KorGr"), std::string::npos);
}

TEST(TurnoverSelectionText, AccountsAndListsAreRefusedUnlessPlain) {
    std::vector<std::string> accounts;
    std::string pattern;
    ParseAccountSelection("601,602", accounts, pattern);
    EXPECT_EQ(accounts, (std::vector<std::string>{"601", "602"}));
    ParseAccountSelection("60%", accounts, pattern);
    EXPECT_EQ(pattern, "60%");
    EXPECT_TRUE(accounts.empty());
    for (const char* bad : {"60%'", "601;DROP", "6%0", "601,,602", "411 OR 1=1", "'411'"}) {
        try {
            ParseAccountSelection(bad, accounts, pattern);
            ADD_FAILURE() << bad;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Невалидна сметка: ") + bad);
        }
    }
    EXPECT_EQ(ParseNumberList("725, 789", "НЕД: "), (std::vector<int>{725, 789}));
    EXPECT_THROW(ParseNumberList("725) OR (1=1", "НЕД: "), std::exception);
}

} // namespace turnover_level_display_test
} // namespace analysis
