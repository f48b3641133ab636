// Every table the program names in its SQL texts and table opens exists in a freshly seeded firm,
// read through the workstation's road in both modes. The names come from a scan of the program's
// sources (tests and test support left out): alias-qualified names in string literals, the
// names after FROM, JOIN, INTO and UPDATE in SQL texts, and the ("alias", "table") pairs of the
// catalogue lookups and table opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/FirmDetails.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace app {
namespace table_names_test {

namespace fs = std::filesystem;

// The firm's aliases as SQL texts qualify tables with them; Temp holds per-session work tables
// and is left out.
const std::vector<std::string> kFirmAliases = {"DBKart", "DBPelva",  "DBSys",  "DbSysA", "DbSysD",
                                               "DBProd", "DBStruct", "DBDict", "DBKont"};

// Tables that the program names and no migration creates yet, each with its reason. A name
// leaves this list when its table is built.
const std::map<std::string, const char*> kNotBuiltYet = {
    {"EXTENDKONTR", "the contractors' extended data of the customer-specific prints"},
    {"FORRAZCHET", "the settlement accounts' description of the ledger"},
    {"RAZPAD_PERIOD2", "the breakdown by recipe of production"},
    {"RAZPAD_PERIOD3", "the breakdown by recipe of production"},
    {"S_RKO", "the cash payment orders' register"},
    {"SYS_VR_X", "the imported documents' rows"},
};

// Tables of other programs' databases that the program reads through their own connections.
const std::map<std::string, const char*> kOtherDatabases = {
    {"MTEHN", "the packaging customer's wage module, read over ODBC"},
};

// Words that follow FROM, JOIN, INTO or UPDATE without naming a table of the firm ("AFTER
// UPDATE ON" of a trigger among them).
const std::set<std::string> kNotTables = {"SET",  "SELECT", "VALUES",        "WHERE",        "ON",
                                          "MAIN", "TEMP",   "SQLITE_MASTER", "SQLITE_SCHEMA"};

struct TableName {
    std::string Alias; // one of kFirmAliases, or "" where the server finds it in any alias
    std::string Name;
    bool operator<(const TableName& o) const {
        return std::tie(Alias, Name) < std::tie(o.Alias, o.Name);
    }
};

// One source file as string literals (adjacent literals joined) and the text between them.
struct Token {
    bool Literal = false;
    std::string Text;
};

std::vector<Token> Tokens(const std::string& s) {
    std::vector<Token> out;
    std::string between;
    auto literal = [&](std::string text) {
        const bool joined = !out.empty() && out.back().Literal &&
                            between.find_first_not_of(" \t\r\n") == std::string::npos;
        if (joined) {
            out.back().Text += text;
        } else {
            out.push_back({false, between});
            out.push_back({true, std::move(text)});
        }
        between.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            i = s.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const auto e = s.find("*/", i + 2);
            i = e == std::string::npos ? s.size() : e + 2;
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) ||
                                s[i - 1] == '_' || s[i - 1] == '8'))) {
            const auto open = s.find('(', i + 2);
            const std::string end = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const auto close = s.find(end, open);
            literal(s.substr(open + 1, close - open - 1));
            i = close + end.size();
        } else if (c == '"') {
            std::string text;
            for (++i; i < s.size() && s[i] != '"'; ++i) {
                if (s[i] == '\\' && i + 1 < s.size())
                    ++i;
                text += s[i];
            }
            ++i;
            literal(std::move(text));
        } else if (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
            for (++i; i < s.size() && s[i] != '\''; ++i)
                if (s[i] == '\\')
                    ++i;
            ++i;
        } else {
            between += c;
            ++i;
        }
    }
    return out;
}

std::string FirmAlias(const std::string& word) {
    for (const auto& a : kFirmAliases)
        if (core::SameText(a, word))
            return a;
    return "";
}

struct Scan {
    std::map<TableName, std::string> Named;      // the name and the first file that names it
    std::set<std::string> Created;               // upper case: tables the program makes itself
    std::map<std::string, std::string> FirmKeys; // FirmText("key"): the key and the first file
};

void ScanFile(const std::string& file, const std::string& source, Scan& scan) {
    static const std::regex qualified(
        R"(\b(DBKart|DBPelva|DBSys|DbSysA|DbSysD|DBProd|DBStruct|DBDict|DBKont)\.([A-Za-z_]\w*))",
        std::regex::icase);
    static const std::regex unqualified(
        R"(\b(FROM|JOIN|INTO|UPDATE)\s+([A-Za-z_]\w*)\b(?!\s*[.(]))", std::regex::icase);
    static const std::regex statement(R"(\b(SELECT|INSERT|UPDATE|DELETE)\b)", std::regex::icase);
    static const std::regex created(
        R"(CREATE\s+(TEMP\w*\s+)?TABLE\s+(IF\s+NOT\s+EXISTS\s+)?(\w+\.)?"?([A-Za-z_]\w*))",
        std::regex::icase);
    // A common table expression is the statement's own, like a table the program creates.
    static const std::regex withName(R"(\bWITH\s+(RECURSIVE\s+)?([A-Za-z_]\w*)\s*\()",
                                     std::regex::icase);
    // The statement's further common table expressions: "..., name AS (" or "), name(a, b) AS (".
    static const std::regex nextWithName(R"((^|[,)])\s*([A-Za-z_]\w*)\s*(\([\w\s,]*\))?\s+AS\s*\()",
                                         std::regex::icase);
    static const std::regex localTable(R"(\.Register\(\s*$)");
    static const std::regex identifier(R"([A-Za-z_]\w*)");
    static const std::regex comma(R"(\s*,\s*)");
    auto add = [&](const std::string& alias, const std::string& name) {
        scan.Named.emplace(TableName{alias, core::UpperCase(name)}, file);
    };
    static const std::regex firmKey(R"re(FirmText\(\s*"([^"]*)"\s*\))re");
    for (std::sregex_iterator m(source.begin(), source.end(), firmKey), e; m != e; ++m)
        scan.FirmKeys.emplace((*m)[1].str(), file);
    const auto tokens = Tokens(source);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].Literal)
            continue;
        static const std::regex quoted(R"('[^']*')");
        const std::string t = std::regex_replace(tokens[i].Text, quoted, "''");
        for (std::sregex_iterator m(t.begin(), t.end(), created), e; m != e; ++m)
            scan.Created.insert(core::UpperCase((*m)[4].str()));
        for (std::sregex_iterator m(t.begin(), t.end(), withName), e; m != e; ++m)
            scan.Created.insert(core::UpperCase((*m)[2].str()));
        for (std::sregex_iterator m(t.begin(), t.end(), nextWithName), e; m != e; ++m)
            scan.Created.insert(core::UpperCase((*m)[2].str()));
        // A table of the workstation's own SQL over a data set (data::LocalSql::Register).
        if (i > 0 && std::regex_search(tokens[i - 1].Text, localTable))
            scan.Created.insert(core::UpperCase(tokens[i].Text));
        for (std::sregex_iterator m(t.begin(), t.end(), qualified), e; m != e; ++m)
            add(FirmAlias((*m)[1].str()), (*m)[2].str());
        if (std::regex_search(t, statement))
            for (std::sregex_iterator m(t.begin(), t.end(), unqualified), e; m != e; ++m)
                if (!kNotTables.count(core::UpperCase((*m)[2].str())))
                    add("", (*m)[2].str());
        // ("alias", "table"): a catalogue lookup or a table open.
        const bool server = core::SameText(t, "FBDATA");
        if ((server || !FirmAlias(t).empty()) && i + 2 < tokens.size() &&
            std::regex_match(tokens[i + 1].Text, comma) && tokens[i + 2].Literal &&
            std::regex_match(tokens[i + 2].Text, identifier) &&
            FirmAlias(tokens[i + 2].Text).empty() && !core::SameText(tokens[i + 2].Text, "Temp") &&
            !core::SameText(tokens[i + 2].Text, "FBDATA"))
            add(server ? "" : FirmAlias(t), tokens[i + 2].Text);
    }
}

bool LeftOut(const fs::path& dir) {
    const std::string n = dir.filename().string();
    return n.empty() || n[0] == '.' || n.starts_with("build") || n == "tests" || n == "testing" ||
           n == "bench" || n == "scripts" || n == "cmake";
}

Scan ScanProgram(const std::string& root) {
    Scan scan;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->is_directory()) {
            if (LeftOut(it->path()))
                it.disable_recursion_pending();
            continue;
        }
        const auto ext = it->path().extension();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ScanFile(fs::relative(it->path(), root).string(), text.str(), scan);
    }
    return scan;
}

std::string SourceRoot() {
    const char* root = std::getenv("PELVA_SOURCE_DIR");
    return root ? root : "";
}

// A fixture's own text scanned as the program's would be.
Scan ScanText(const std::string& text) {
    Scan scan;
    ScanFile("x.cpp", text, scan);
    return scan;
}

TEST(TableNameScan, FindsTheNamesOfSqlTextsAndTableOpens) {
    const Scan s = ScanText(R"x(
        // FROM Comment is no SQL text
        db.Execute("SELECT Id FROM DBKart.Mat M LEFT JOIN "
                   "Mrka R ON R.Id = M.FirstMr WHERE x = 'FROM Quoted'");
        KartNoToName("FBDATA", "Skld", "Text_Text", code, name, true);
        SetTable("dbsys", "ASYS");
        const char* aliases[] = {"DBKart", "DBPelva", "Temp"};
        db.Execute("CREATE TEMP TABLE IF NOT EXISTS Work (A); INSERT INTO Work VALUES (1)");
        db.Execute("UPDATE DBSys.ASYS SET Nastr = 1; SELECT count(*) FROM pragma_table_info(?)");
        db.Prepare("WITH k(Id) AS (VALUES (?)) SELECT k.Id FROM k JOIN DBKart.Mat m ON m.Id = k.Id");
    )x");
    std::set<std::string> named;
    for (const auto& [t, file] : s.Named)
        named.insert(t.Alias + "." + t.Name);
    EXPECT_EQ(named,
              (std::set<std::string>{".K", ".MRKA", ".SKLD", ".WORK", "DBKart.MAT", "DBSys.ASYS"}));
    EXPECT_EQ(s.Created, (std::set<std::string>{"K", "WORK"}));
}

class TableNames : public testkit::BothModes {
protected:
    // Whether the firm holds the table, asked as the program asks: client SQL on the firm.
    bool Exists(const TableName& t) {
        const std::string sql =
            "SELECT 1 FROM " + (t.Alias.empty() ? "" : t.Alias + ".") + t.Name + " WHERE 1 = 0";
        std::unique_ptr<data::MemTable> rows;
        return common::ServerSqlTable(sql, {}, 1, rows);
    }
    ui::TestDriver driver_;
};

TEST_P(TableNames, AFreshFirmHoldsEveryTableTheProgramNames) {
    ASSERT_FALSE(SourceRoot().empty()) << "PELVA_SOURCE_DIR";
    const Scan scan = ScanProgram(SourceRoot());
    ASSERT_GT(scan.Named.size(), 100u); // the scan found the program
    std::set<std::string> stillMissing;
    for (const auto& [t, file] : scan.Named) {
        if (scan.Created.count(t.Name) || kOtherDatabases.count(t.Name))
            continue;
        const bool known = kNotBuiltYet.count(t.Name) > 0;
        if (Exists(t)) {
            EXPECT_FALSE(known) << t.Name
                                << " is built: remove it from the list of tables not built";
            continue;
        }
        if (known)
            stillMissing.insert(t.Name);
        else
            ADD_FAILURE() << (t.Alias.empty() ? "" : t.Alias + ".") << t.Name << " (" << file
                          << "): no such table in a freshly seeded firm";
    }
    for (const auto& [name, why] : kNotBuiltYet)
        EXPECT_TRUE(stillMissing.count(name)) << name << " (" << why << ") is named no more";
}

PELVA_BOTH_MODES(TableNames);

// The firm's data is asked for by the names of table Firma that the session keeps: a name it
// does not keep reads as empty, and the field it was meant for prints empty.
TEST(FirmDataNames, EveryNameAskedForIsKept) {
    ASSERT_FALSE(SourceRoot().empty()) << "PELVA_SOURCE_DIR";
    const Scan scan = ScanProgram(SourceRoot());
    ASSERT_GT(scan.FirmKeys.size(), 5u); // the scan found the program
    for (const auto& [key, file] : scan.FirmKeys)
        EXPECT_TRUE(common::IsFirmDataKey(key)) << "FirmText(\"" << key << "\") in " << file;
    EXPECT_TRUE(ScanText(R"x(x = common::FirmText("f_banka");)x").FirmKeys.count("f_banka"));
}

} // namespace table_names_test
} // namespace app
