// The integrity check of a data folder: every SQLite file, opened with the project's
// collations, through PRAGMA integrity_check.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <vector>

#include "appserver/AppServer.h"
#include "platform/data/Database.h"

namespace appserver {

bool CheckDataFolder(const std::string& dataDir, std::ostream& out) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    if (fs::exists(dataDir + "/server.db", ec))
        files.push_back(dataDir + "/server.db");
    std::vector<fs::path> firmFiles;
    for (fs::recursive_directory_iterator it(dataDir + "/firms", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".db")
            firmFiles.push_back(it->path());
    std::sort(firmFiles.begin(), firmFiles.end());
    for (const auto& p : firmFiles)
        files.push_back(p.string());
    if (files.empty()) {
        out << dataDir << ": няма файлове с данни\n";
        return false;
    }
    bool allWhole = true;
    for (const auto& f : files) {
        std::vector<std::string> problems;
        try {
            data::DatabaseOptions o;
            o.Create = false;
            o.ForeignKeys = false;
            data::Database db(f, o);
            auto st = db.Prepare("PRAGMA integrity_check");
            while (st.Step())
                if (st.ColumnText(0) != "ok")
                    problems.push_back(st.ColumnText(0));
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        if (problems.empty()) {
            out << f << ": цял\n";
            continue;
        }
        allWhole = false;
        out << f << ": ПОВРЕДЕН\n";
        for (std::size_t i = 0; i < problems.size() && i < 20; ++i)
            out << "  " << problems[i] << "\n";
    }
    return allWhole;
}

} // namespace appserver
