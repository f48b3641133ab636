// The support copy on both roads: the chosen databases in one AES-256 zip that opens only with
// the password the server made, a consistent copy of the catalogues, the users' database without
// a password hash; refused to a user who is not an administrator, for an unknown database and
// for none.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "common/ServerAccess.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ZipEntries.h"

namespace admin {
namespace support_data_test {

class SupportData : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
        server.FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('501', 'Алфа ООД')");
        server.FirmExec("UPDATE DBPelva.SPOTR SET SPOTR_Pass = '" + std::string(kHash) + "'");
    }
    static constexpr const char* kHash = "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2g";
    bool Ask(const std::string& databases, std::string& password, std::string& archive,
             std::string& msg) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        const bool ok =
            common::ConnectedServer().SupportDataArchive(databases, password, stream, size, msg);
        archive.clear();
        if (ok && stream) {
            archive.resize(static_cast<std::size_t>(size));
            stream->Rewind();
            EXPECT_EQ(stream->Read(archive.data(), size), size);
        }
        return ok;
    }
    // The entry of the archive as read with the password; "(locked)" when it does not open.
    static std::string Entry(const std::string& archive, const char* name, const char* password) {
        return testkit::ZipEntry(archive, name, password).value_or("(locked)");
    }
    std::string Saved(const std::string& bytes, const std::string& name) {
        const std::string path = Server().Dir() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_P(SupportData, TheChosenDatabasesOpenOnlyWithThePasswordAndHoldNoHash) {
    const std::string hash = kHash;
    std::string password, archive, msg;
    ASSERT_TRUE(Ask("DBKart, DBPelva", password, archive, msg)) << msg;
    EXPECT_EQ(password.size(), 16u);
    EXPECT_EQ(Entry(archive, "DBKart.db", nullptr), "(locked)");
    EXPECT_EQ(Entry(archive, "DBKart.db", "wrong-password"), "(locked)");
    EXPECT_EQ(Entry(archive, "DBSys.db", password.c_str()), "(locked)"); // not chosen

    const std::string kart = Entry(archive, "DBKart.db", password.c_str());
    ASSERT_EQ(kart.rfind("SQLite format 3", 0), 0u);
    data::Database cards(Saved(kart, "kart.db"));
    EXPECT_EQ(cards.QueryValue("SELECT Text_Text FROM Klienty WHERE Id = '501'").AsString(),
              "Алфа ООД");

    const std::string users = Entry(archive, "DBPelva.db", password.c_str());
    ASSERT_EQ(users.rfind("SQLite format 3", 0), 0u);
    EXPECT_EQ(users.find(hash), std::string::npos);
    data::Database copy(Saved(users, "pelva.db"));
    EXPECT_EQ(
        copy.QueryValue("SELECT COUNT(*) FROM SPOTR WHERE SPOTR_Pass IS NOT NULL").AsInteger(), 0);
    EXPECT_GT(copy.QueryValue("SELECT COUNT(*) FROM SPOTR").AsInteger(), 1);
    // The firm's own users keep theirs.
    EXPECT_EQ(Server()
                  .OpenFirm()
                  ->Db()
                  .QueryValue("SELECT COUNT(*) FROM DBPelva.SPOTR WHERE SPOTR_Pass = ?",
                              {data::Value(hash)})
                  .AsInteger(),
              copy.QueryValue("SELECT COUNT(*) FROM SPOTR").AsInteger());

    std::string again;
    ASSERT_TRUE(Ask("DBKart", again, archive, msg));
    EXPECT_NE(again, password);
}

TEST_P(SupportData, RefusedWithoutACopy) {
    std::string password, archive, msg;
    EXPECT_FALSE(Ask("", password, archive, msg));
    EXPECT_EQ(msg, "Не са посочени данни!");
    EXPECT_FALSE(Ask("DBKart,../x", password, archive, msg));
    EXPECT_EQ(msg, "Непозната база данни: ../x");
    EXPECT_TRUE(archive.empty());
    Relogin({12, "x1234"});
    EXPECT_FALSE(Ask("DBKart", password, archive, msg));
    EXPECT_EQ(msg, "Данните за поддръжката се изпращат само от администратор!");
    EXPECT_TRUE(password.empty());
}

PELVA_BOTH_MODES(SupportData);

} // namespace support_data_test
} // namespace admin
