// The integrity check of a data folder: every SQLite file, opened with the project's
// collations, through PRAGMA integrity_check; and each firm's alias files against the tables and
// columns of the migrations.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <set>
#include <vector>

#include "appserver/AppServer.h"
#include "appserver/FirmSchema.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

// The limit applies to each file's list separately, so one badly damaged file cannot flood the
// report.
constexpr std::size_t kMostLines = 20;

// An empty name is refused explicitly, because all_of is true for an empty range.
bool IsFirmFolderName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The alias of a live file of a firm (<data>/firms/<id>/<Alias>.db), not of an archive's copy.
std::optional<std::string> FirmAliasFile(const std::filesystem::path& firms,
                                         const std::filesystem::path& file) {
    // Both paths are normalised as text, without touching the disk, so a data folder given as
    // "./data" still compares equal.
    const auto folder = file.lexically_normal().parent_path();
    // The folder must sit directly under firms: firms/12/X.db passes this test, while
    // firms/12/old/X.db has firms/12 as its grandparent and yields nullopt.
    if (folder.parent_path() != firms.lexically_normal() ||
        !IsFirmFolderName(folder.filename().string()))
        return std::nullopt;
    return AliasOfFirmFile(file.filename().string());
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size() && i < kMostLines; ++i)
        out << "  " << lines[i] << "\n";
    // With 23 lines, 20 are printed and the last line counts the other 3. The test also keeps the
    // unsigned subtraction from wrapping.
    if (lines.size() > kMostLines)
        out << "  и още " << lines.size() - kMostLines << "\n";
}

} // namespace

// Returns true only when every file found passes and no firm folder lacks a declared alias file.
// Problems go to out and the check carries on, except when there are no files or the schema cannot
// be built.
bool CheckDataFolder(const std::string& dataDir, std::ostream& out) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    if (fs::exists(dataDir + "/server.db", ec))
        files.push_back(dataDir + "/server.db");
    std::vector<fs::path> firmFiles;
    // The walk is recursive, so copies in deeper folders get the integrity check too.
    for (fs::recursive_directory_iterator it(dataDir + "/firms", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".db")
            firmFiles.push_back(it->path());
    // Directory order is unspecified; sorting keeps the report's order stable, with server.db
    // ahead of the firms' files.
    std::sort(firmFiles.begin(), firmFiles.end());
    for (const auto& p : firmFiles)
        files.push_back(p.string());
    // Finding nothing counts as failure, so a mistyped folder is not reported as whole.
    if (files.empty()) {
        out << dataDir << ": няма файлове с данни\n";
        return false;
    }
    bool allWhole = true;
    // Each firm's folder holds a file of every alias the migrations declare tables in.
    const fs::path firms = fs::path(dataDir) / "firms";
    // A set, since several tables can share one alias and each file is looked for once.
    std::set<std::string> declaredAliases;
    try {
        for (const auto& t : data::RegisteredSchema().Tables())
            declaredAliases.insert(t.Alias);
    } catch (const std::exception& e) {
        out << "Схемата на миграциите не може да бъде построена: " << e.what() << "\n";
        return false;
    }
    // An absent file never enters the list above, so it has to be looked for by name here.
    for (fs::directory_iterator it(firms, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_directory(ec) || !IsFirmFolderName(it->path().filename().string()))
            continue;
        for (const auto& alias : declaredAliases) {
            const fs::path file = it->path() / (alias + ".db");
            if (!fs::exists(file, ec)) {
                allWhole = false;
                out << file.string() << ": ЛИПСВА\n";
            }
        }
    }
    for (const auto& f : files) {
        std::vector<std::string> problems;
        std::vector<std::string> mismatches;
        // Caught per file: one that cannot be opened or read is reported as damaged and the rest
        // are still checked.
        try {
            data::DatabaseOptions o;
            o.Create = false;
            o.ForeignKeys = false;
            data::Database db(f, o);
            auto st = db.Prepare("PRAGMA integrity_check");
            // SQLite answers a sound file with the single row "ok"; any other row describes a
            // problem.
            while (st.Step())
                if (st.ColumnText(0) != "ok")
                    problems.push_back(st.ColumnText(0));
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        if (problems.empty()) {
            // server.db and nested copies give no alias, so they pass on integrity alone.
            if (const auto alias = FirmAliasFile(firms, fs::path(f))) {
                try {
                    mismatches = FileSchemaMismatches(f, *alias);
                } catch (const std::exception& e) {
                    // A comparison that throws leaves mismatches empty and counts as damage, so at
                    // most one of the two lists is ever filled.
                    problems.push_back(e.what());
                }
            }
        }
        if (problems.empty() && mismatches.empty()) {
            out << f << ": цял\n";
            continue;
        }
        allWhole = false;
        if (!problems.empty()) {
            out << f << ": ПОВРЕДЕН\n";
            WriteLines(out, problems);
        } else {
            out << f << ": НЕ Е ЦЯЛ: таблиците не съответстват на миграциите\n";
            WriteLines(out, mismatches);
        }
    }
    return allWhole;
}

} // namespace appserver
