// Settings that act as permissions or name files, programs and command lines, through the
// server: who may write and read them, and which values they may hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "admin/posting/PasswordHash.h"
#include "admin/posting/ServiceAccessCode.h"
#include "appserver/tests/CardFixture.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/NetErrors.h"

namespace appserver::testing {
namespace protected_settings_test {

using ::testing::HasSubstr;

constexpr int kClerk = 2; // holds only the right 4/702/777
constexpr const char* kClerkPassword = "служител";
constexpr const char* kAdminOnly = "Само администратор променя тази настройка";

struct AsysKey {
    int VidRab, SubRab, Nomer, VidNastr;
};

class ProtectedSettingsTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        AddClerk(kClerk, kClerkPassword, {{4, 702, 777}});
        admin_ = Login("1001");
        clerk_ = Login("2001", kClerk, kClerkPassword);
    }
    void TearDown() override {
        clerk_.reset();
        admin_.reset();
        CardFixture::TearDown();
    }
    // "" when stored, else the refusal as the workstation gets it.
    static std::string Write(Workstation& w, const AsysKey& k, const std::string& value) {
        try {
            w.app->SetNastrX(k.VidRab, k.SubRab, k.Nomer, k.VidNastr, value);
            return "";
        } catch (const net::RemoteError& e) {
            return e.what();
        }
    }
    std::string Stored(const AsysKey& k) {
        const auto v = server_->Firms()
                           .Open(kDemoFirmId)
                           ->Db()
                           .QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = "
                                       "? AND Nomer = ? AND "
                                       "VidNastr = ?",
                                       {k.VidRab, k.SubRab, k.Nomer, k.VidNastr});
        return v.IsNull() ? std::string("(няма)") : v.AsString();
    }

    std::unique_ptr<Workstation> admin_;
    std::unique_ptr<Workstation> clerk_;
};

// The additional VAT levels: every user changes them while the list of 55.55.55/55 is empty;
// once it names users, only they do, administrators included.
TEST_F(ProtectedSettingsTest, TheVatLevelsAreWrittenOnlyByTheUsersOfTheirList) {
    const AsysKey levels{1, 703, 789, 411}, list{55, 55, 55, 55};
    const char* refused = "Нямате необходимите права за тази операция !!!";
    EXPECT_EQ(Write(*clerk_, levels, "True"), "");
    EXPECT_THAT(Write(*clerk_, list, "2"), HasSubstr(kAdminOnly));
    const struct {
        const char* List;
        bool Clerk, Admin;
    } cases[] = {{"1", false, true}, {"1, 2", true, true}, {"7", false, false}, {"", true, true}};
    for (const auto& c : cases) {
        ASSERT_EQ(Write(*admin_, list, c.List), "") << c.List;
        const std::string byClerk = Write(*clerk_, levels, "False");
        EXPECT_EQ(byClerk.empty(), c.Clerk) << c.List << ": " << byClerk;
        if (!c.Clerk) {
            EXPECT_THAT(byClerk, HasSubstr(refused));
        }
        const std::string byAdmin = Write(*admin_, levels, "True");
        EXPECT_EQ(byAdmin.empty(), c.Admin) << c.List << ": " << byAdmin;
    }
    EXPECT_EQ(Stored(levels), "True");
}

// A clerk pointed the cashier's daily report at the cashier's shell start-up file and wrote a
// command into it: every such setting is the administrator's now.
TEST_F(ProtectedSettingsTest, AClerkWritesNoSettingThatNamesAFileOrActsAsAPermission) {
    for (const AsysKey& k : {
             AsysKey{1, 703, 788, 81},
             AsysKey{1, 703, 788, 82},
             AsysKey{1, 703, 788, 86},
             AsysKey{1, 703, 788, 87},
             AsysKey{1, 703, 800, 14},
             AsysKey{1, 703, 800, 29},
             AsysKey{1, 703, 800, 8},
             AsysKey{4, 802, 900, 9},
             AsysKey{4, 802, 900, 12},
             AsysKey{1, 55, 1, 556},
             AsysKey{1, 55, -1, 556},
             AsysKey{55, 55, 55, 55},
             AsysKey{550, 5, 5, 0},
             AsysKey{1, 705, 301, 327},
             AsysKey{3, 310, 3102, 102},
             AsysKey{5, 50, 555, 100},
             AsysKey{4, 802, 880, 858},
             // The users the lock of the sales prices does not hold.
             AsysKey{1, 703, 789, 3002},
             AsysKey{4, 702, 755, 606},
         }) {
        SCOPED_TRACE(std::to_string(k.VidRab) + "/" + std::to_string(k.SubRab) + "/" +
                     std::to_string(k.Nomer) + "/" + std::to_string(k.VidNastr));
        const std::string before = Stored(k);
        EXPECT_THAT(Write(*clerk_, k, "Z,1,______,_,__;"), HasSubstr(kAdminOnly));
        EXPECT_EQ(Stored(k), before);
        EXPECT_EQ(Write(*admin_, k, "Z,1,______,_,__;"), "");
    }
    // Settings that are no one's permission are written as before.
    EXPECT_EQ(Write(*clerk_, {1, 703, 789, 3013}, "1"), "");
}

// The wallpaper is each user's own choice; another user's, or the one of everybody, is the
// administrator's.
TEST_F(ProtectedSettingsTest, AUserChoosesOnlyHisOwnWallpaper) {
    EXPECT_EQ(Write(*clerk_, {1, 55, kClerk, 556}, "/home/служител/море.jpg"), "");
    EXPECT_EQ(Stored({1, 55, kClerk, 556}), "/home/служител/море.jpg");
    EXPECT_THAT(Write(*clerk_, {1, 55, 3, 556}, "/dev/zero"), HasSubstr(kAdminOnly));
    EXPECT_EQ(Write(*admin_, {1, 55, kClerk, 556}, ""), "");
}

// The closing commands go into FPrint's file as they are: even an administrator stores only one
// line of its command syntax (or nothing).
TEST_F(ProtectedSettingsTest, ClosingCommandsAreStoredOnlyInTheCommandSyntax) {
    struct Case {
        const char* value;
        bool stored;
    };
    for (const Case& c : {
             Case{"Z,1,______,_,__;", true},
             Case{"Z,1,______,_,__;0;Дневен отчет;", true},
             Case{"", true},
             Case{"rm -rf ~", false},
             Case{"Z,1,______,_,__;\r\nP,1,______,_,__;x;", false},
             Case{"Месечен,1,______,_,__;", false},
             Case{"Z,1,______,_,__;0", false},
             Case{"z,1,______,_,__;", false},
         }) {
        SCOPED_TRACE(c.value);
        for (const int vidNastr : {86, 87}) {
            Write(*admin_, {1, 703, 788, vidNastr}, "X,1,______,_,__;");
            const std::string refusal = Write(*admin_, {1, 703, 788, vidNastr}, c.value);
            if (c.stored) {
                EXPECT_EQ(refusal, "");
                EXPECT_EQ(Stored({1, 703, 788, vidNastr}), c.value);
            } else {
                EXPECT_THAT(refusal, HasSubstr("Невалиден команден ред за фискалния принтер"));
                EXPECT_EQ(Stored({1, 703, 788, vidNastr}), "X,1,______,_,__;");
            }
        }
    }
}

// The service code's hash is the administrator's to read: it is kept apart from the settings
// every user reads, so a clerk gets it by no road (its key, the list of settings, client SQL on
// either table, table opens and card reads), while the administrator still sets it and the
// service check still takes the code.
TEST_F(ProtectedSettingsTest, OnlyAnAdministratorReadsTheServiceCodesHash) {
    const std::string hash = admin::HashServiceCode("482913");
    ASSERT_EQ(Write(*admin_, {6, 999, 9990, 1}, hash), "");
    EXPECT_EQ(Stored({6, 999, 9990, 1}), "(няма)"); // not in ASYS
    EXPECT_EQ(admin_->app->GetNastrX(6, 999, 9990, 1), hash);
    EXPECT_TRUE(admin::ServiceCodeMatches(admin_->app->GetNastrX(6, 999, 9990, 1), "482913"));
    EXPECT_THAT(Write(*clerk_, {6, 999, 9990, 1}, admin::HashServiceCode("1")),
                HasSubstr("Нямате право да променяте кода за достъп"));
    EXPECT_EQ(admin_->app->GetNastrX(6, 999, 9990, 1), hash);

    // The hash's own text never reaches the clerk; its salt alone is enough to spot it.
    const std::string salt = hash.substr(0, hash.rfind('$'));
    const auto carries = [&salt](std::unique_ptr<data::Stream>& stream, std::int64_t size) {
        std::unique_ptr<data::MemTable> rows;
        if (!stream || !data::StreamToMemTable(stream, rows, size, true))
            return false;
        for (rows->First(); !rows->Eof(); rows->Next())
            for (int i = 0; i < rows->FieldCount(); ++i)
                if (rows->Fields(i).AsString().find(salt) != std::string::npos)
                    return true;
        return false;
    };
    EXPECT_EQ(clerk_->app->GetNastrX(6, 999, 9990, 1), "");

    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    ASSERT_TRUE(clerk_->app->GetASYSAsStringList(stream, size, true));
    std::vector<std::string> lines;
    ASSERT_TRUE(data::StreamToStrings(stream, lines, true, size));
    EXPECT_FALSE(lines.empty()); // the other settings are there
    for (const std::string& l : lines)
        EXPECT_EQ(l.find(salt), std::string::npos) << l;

    // ASYS is open to every user, so the hash must not be there to read.
    ASSERT_TRUE(clerk_->app->GetSQLResultTb("SELECT * FROM DBSys.ASYS WHERE VidRab = 6", stream,
                                            size, idx, 1));
    EXPECT_FALSE(carries(stream, size));

    for (const char* sql :
         {"SELECT * FROM DBSys.AdminSettings", "SELECT Nastr FROM \":DBSys:AdminSettings\"",
          "SELECT (SELECT max(Nastr) FROM DBSys.AdminSettings) AS X"}) {
        SCOPED_TRACE(sql);
        stream.reset();
        EXPECT_FALSE(clerk_->app->GetSQLResultTb(sql, stream, size, idx, 1));
        EXPECT_FALSE(carries(stream, size));
    }

    std::int32_t rk = 0;
    EXPECT_ANY_THROW(clerk_->app->GetTable("DBSys", "AdminSettings", rk, ""));
    std::string index;
    stream.reset();
    EXPECT_FALSE(clerk_->app->RemoteBorrowTable("AdminSettings", index, stream, size, idx));
    EXPECT_FALSE(carries(stream, size));
    stream.reset();
    EXPECT_FALSE(clerk_->app->KartFetch("DBSys", "AdminSettings", stream, size));
    EXPECT_FALSE(carries(stream, size));
    std::string text;
    try {
        clerk_->app->NoToName("DBSys", "AdminSettings", "Nastr", "6", text);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(text.find(salt), std::string::npos);
    text.clear();
    try {
        clerk_->app->AFind("DBSys", "AdminSettings", "VidRab", "6", "Nastr", text);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(text.find(salt), std::string::npos);
    // Not even the administrator changes it past SetNastrX's check of the hash form.
    EXPECT_FALSE(admin_->app->PostFieldsToTable("DBSys", "AdminSettings", "", "Nastr", "482913",
                                                false, ";"));
    EXPECT_EQ(admin_->app->GetNastrX(6, 999, 9990, 1), hash);
}

} // namespace protected_settings_test
} // namespace appserver::testing
