// Alias files of a data directory attached to one SQLite connection.
#include "platform/data/Session.h"

#include <sqlite3.h>

#include <mutex>

#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace data {

namespace {

constexpr const char* kTemp = "Temp";
constexpr const char* kRecordAlias = "DbSysA";

// SQLite's own temporary files (the Temp alias) go under the project's temp root.
void UseTempRoot() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string root = core::TempRoot();
        core::ForceDirectories(root);
        if (!sqlite3_temp_directory)
            sqlite3_temp_directory = sqlite3_mprintf("%s", root.c_str());
    });
}

} // namespace

const std::vector<std::string>& Session::Aliases() {
    static const std::vector<std::string> names = {"DBKart", "DBPelva", "DBSys",    "DbSysA",
                                                   "DbSysD", "DBProd",  "DBStruct", "DBDict",
                                                   "DBKont", kTemp};
    return names;
}

std::optional<std::string> Session::FindAlias(std::string_view name) {
    for (const auto& a : Aliases())
        if (core::SameText(a, name))
            return a;
    return std::nullopt;
}

std::string Session::CheckAlias(std::string_view name) {
    if (auto a = FindAlias(name))
        return *a;
    throw core::Error("Непознат псевдоним на база данни: '" + std::string(name) + "'");
}

bool Session::IsTempAlias(std::string_view name) {
    return core::SameText(name, kTemp);
}

Session::Session(std::string dataDir, DatabaseOptions options)
    : dataDir_(std::move(dataDir)), options_(options) {
    while (dataDir_.size() > 1 && dataDir_.back() == '/')
        dataDir_.pop_back();
    if (!core::ForceDirectories(dataDir_))
        throw core::Error("Не може да се създаде папката с данни " + dataDir_);
    UseTempRoot();
    // The main file holds the records of commits that span alias files (CommitRecords.h).
    db_ = std::make_unique<Database>(options.ReadOnly ? std::string(":memory:") : CommitFilePath(),
                                     options);
    db_->ExecuteScript("PRAGMA temp_store=FILE");
    // The archive first: it keeps the commit records, so that its own large writes (the day's
    // processing, the turnovers) commit with them and need none.
    db_->Attach(FilePath(kRecordAlias), kRecordAlias);
    for (const auto& alias : Aliases())
        if (!IsTempAlias(alias) && alias != kRecordAlias)
            db_->Attach(FilePath(alias), alias);
    db_->KeepCommitRecords(kRecordAlias);
}

Session::~Session() = default;

std::string Session::SchemaName(std::string_view alias) const {
    const std::string a = CheckAlias(alias);
    return IsTempAlias(a) ? "temp" : a;
}

std::string Session::FilePath(std::string_view alias) const {
    const std::string a = CheckAlias(alias);
    return IsTempAlias(a) ? "" : dataDir_ + "/" + a + ".db";
}

std::string Session::CommitFilePath() const {
    return dataDir_ + "/" + kCommitFile;
}

std::string Session::QualifiedName(std::string_view alias, std::string_view table) const {
    return QuoteIdentifier(SchemaName(alias)) + "." + QuoteIdentifier(table);
}

bool Session::TableExists(std::string_view alias, std::string_view table) {
    return db_->TableExists(SchemaName(alias), std::string(table));
}

} // namespace data
