// The support copy: VACUUM INTO on the firm's writer connection (so no write lands between the
// databases), the password hashes blanked in the copy and the copy rewritten, the files packed
// with libzip's AES-256 encryption.
#include "admin/posting/SupportData.h"

#include <sodium.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace admin {

namespace fs = std::filesystem;

// Packs copies of the databases an administrator picked into an encrypted zip and returns its
// bytes with a newly drawn password. SupportDataArchive checks the names and takes the writer;
// BuildSupportArchive then has each database copied to a work directory and added to an Archive,
// closes that and reads the file back. libzip reads the added files only on closing, so each copy
// must stay in place until then. The work directory is emptied at the start and removed at the
// end, so it must hold nothing else.
std::string NewArchivePassword() {
    // Leaves out I, O, l, 0 and 1, which are easily misread when a password is copied by hand. The
    // 57 characters that remain give 16 places about 93 bits.
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    // Must come before the first random number. Calling it again is harmless: it then returns 1,
    // and only a negative result is a failure.
    if (sodium_init() < 0)
        throw core::Error("Няма източник на случайни числа за паролата на архива");
    std::string out;
    // sizeof counts the closing zero byte, so one is taken off and the index runs from 0 to 56.
    // randombytes_uniform draws evenly, which a plain remainder would not.
    for (int i = 0; i < 16; ++i)
        out += kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
    return out;
}

namespace {

// The copy of one database; the users' database loses its password hashes, and is rewritten
// so that no freed page keeps one.
void CopyDatabase(data::Session& db, const std::string& name, const std::string& file) {
    const std::string alias = data::Session::CheckAlias(name);
    // The schema name cannot be a bound parameter and is quoted instead; the file name can be.
    // VACUUM INTO refuses a file that already has content, hence the emptied work directory.
    db.Db().Execute("VACUUM " + data::QuoteIdentifier(alias) + " INTO ?", {data::Value(file)});
    // The copy is opened as a database of its own, so the update leaves the live users' hashes
    // alone. It is closed at the end of this block, before the file goes into the archive.
    if (core::SameText(alias, "DBPelva")) {
        data::Database copy(file);
        copy.Execute("UPDATE SPOTR SET SPOTR_Pass = NULL");
        copy.Execute("VACUUM");
    }
}

// Owns the libzip handle, which is null once Close has succeeded. An archive destroyed earlier is
// discarded, so an exception midway writes no zip; a copied object would release the handle twice.
class Archive {
public:
    explicit Archive(const std::string& path) {
        int error = 0;
        zip_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (zip_ == nullptr)
            throw core::Error("Архивът за поддръжката не може да бъде създаден");
    }
    ~Archive() {
        if (zip_ != nullptr)
            zip_discard(zip_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    void Add(const std::string& file, const std::string& entry, const std::string& password) {
        zip_source_t* src = zip_source_file(zip_, file.c_str(), 0, -1);
        if (src == nullptr)
            throw core::Error("Копието на " + entry + " не може да бъде прочетено");
        const zip_int64_t at = zip_file_add(zip_, entry.c_str(), src, ZIP_FL_ENC_UTF_8);
        // The archive takes over the source only when the add succeeds, so it is freed by hand on
        // this path alone.
        if (at < 0) {
            zip_source_free(src);
            throw core::Error("Копието на " + entry + " не може да бъде добавено в архива");
        }
        // The entry is already in the archive here; the throw keeps it from being stored without
        // encryption, because the archive is then discarded instead of closed.
        if (zip_file_set_encryption(zip_, static_cast<zip_uint64_t>(at), ZIP_EM_AES_256,
                                    password.c_str()) != 0)
            throw core::Error("Архивът не може да бъде защитен с парола");
    }
    // Compression and encryption happen here, so an unreadable copy shows up as a failure to
    // close. The handle then stays open and is left to the destructor.
    void Close() {
        if (zip_close(zip_) != 0)
            throw core::Error("Архивът за поддръжката не може да бъде записан");
        zip_ = nullptr;
    }

private:
    zip_t* zip_ = nullptr;
};

} // namespace

data::Bytes BuildSupportArchive(data::Session& db, const std::vector<std::string>& databases,
                                const std::string& password, const std::string& workDir) {
    std::error_code ec;
    fs::remove_all(workDir, ec);
    fs::create_directories(workDir);
    // The copies lie here unencrypted until the end, so access is narrowed to the owner before the
    // first one is made.
    fs::permissions(workDir, fs::perms::owner_all, ec);
    // Declared before the archive and so destroyed after it: the directory goes last, on an
    // exception too. The error_code form keeps the destructor from throwing.
    struct Cleanup {
        std::string dir;
        ~Cleanup() {
            std::error_code e;
            fs::remove_all(dir, e);
        }
    } cleanup{workDir};
    const std::string zipPath = workDir + "/support.zip";
    Archive archive(zipPath);
    for (const std::string& name : databases) {
        const std::string file = workDir + "/" + name + ".db";
        CopyDatabase(db, name, file);
        archive.Add(file, name + ".db", password);
    }
    archive.Close();
    std::ifstream in(zipPath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return data::Bytes(bytes.begin(), bytes.end());
}

namespace {

bool SupportDataArchive(const server::CallContext&, server::FirmSession& firm,
                        const std::string& Databases, std::string& Password, data::Bytes& RStream,
                        std::int64_t& RSize, std::string& Msg) {
    Password.clear();
    RStream.clear();
    RSize = 0;
    Msg.clear();
    if (!firm.LoggedIn() || !firm.IsAdmin()) {
        Msg = "Данните за поддръжката се изпращат само от администратор!";
        firm.LogEvent("SupportDataArchiveRefused", "без права на администратор");
        return false;
    }
    std::vector<std::string> chosen;
    for (const std::string& part : core::Split(Databases, ',')) {
        const std::string name = core::Trim(part);
        if (name.empty())
            continue;
        // One unknown or temporary name refuses the whole request before a password is drawn or a
        // file made.
        const auto alias = data::Session::FindAlias(name);
        if (alias && !data::Session::IsTempAlias(*alias)) {
            chosen.push_back(*alias);
        } else {
            Msg = "Непозната база данни: " + name;
            return false;
        }
    }
    if (chosen.empty()) {
        Msg = "Не са посочени данни!";
        return false;
    }
    try {
        firm.Data();
        const auto writer = firm.TakeWriter();
        Password = NewArchivePassword();
        RStream = BuildSupportArchive(writer->Data(), chosen, Password,
                                      writer->Data().DataDir() + "/support-copy");
    } catch (const core::Error& e) {
        firm.Log("SupportDataArchive", e.what());
        // Password and bytes are cleared together, so a failed call hands out neither.
        Password.clear();
        RStream.clear();
        Msg = "Копието на данните не е създадено: " + std::string(e.what());
        return false;
    }
    RSize = static_cast<std::int64_t>(RStream.size());
    std::string names;
    for (const std::string& d : chosen)
        names += (names.empty() ? "" : ",") + d;
    // Records which databases went out, but not the password.
    firm.LogEvent("SupportDataArchive", names);
    return true;
}

} // namespace

void RegisterSupportData(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::SupportDataArchive>(&SupportDataArchive);
}

} // namespace admin
