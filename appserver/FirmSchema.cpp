// The check of a firm's files against the tables and columns of its migrations.
#include "appserver/FirmSchema.h"

#include <map>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace appserver {

std::vector<std::string> SchemaMismatches(data::Database& db, const std::string& schema,
                                          const std::string& alias,
                                          const data::DeclaredSchema& declared) {
    // The tables of the file with their columns, in upper case: one statement for the file.
    std::map<std::string, std::set<std::string>> stored;
    const std::string quoted = data::QuoteIdentifier(schema);
    auto st = db.Prepare("SELECT m.name, p.name FROM " + quoted +
                         ".sqlite_master AS m JOIN pragma_table_info(m.name, ?) AS p "
                         "WHERE m.type = 'table'");
    st.Bind(1, data::Value(schema));
    while (st.Step())
        stored[core::UpperCase(st.ColumnText(0))].insert(core::UpperCase(st.ColumnText(1)));
    std::vector<std::string> out;
    for (const auto& t : declared.Tables()) {
        if (!core::SameText(t.Alias, alias))
            continue;
        const auto it = stored.find(core::UpperCase(t.Name));
        if (it == stored.end()) {
            out.push_back(alias + "." + t.Name + ": липсва таблицата");
            continue;
        }
        for (const auto& c : t.Columns)
            if (!it->second.count(core::UpperCase(c)))
                out.push_back(alias + "." + t.Name + ": липсва полето " + c);
    }
    return out;
}

std::vector<std::string> FirmSchemaMismatches(data::Session& firm) {
    const data::DeclaredSchema& declared = data::RegisteredSchema();
    std::set<std::string> aliases;
    for (const auto& t : declared.Tables())
        aliases.insert(t.Alias);
    std::vector<std::string> out;
    for (const auto& alias : data::Session::Aliases()) {
        if (!aliases.count(alias) || data::Session::IsTempAlias(alias))
            continue;
        for (auto& line : SchemaMismatches(firm.Db(), firm.SchemaName(alias), alias, declared))
            out.push_back(std::move(line));
    }
    return out;
}

std::vector<std::string> FileSchemaMismatches(const std::string& path, const std::string& alias) {
    const data::DeclaredSchema& declared = data::RegisteredSchema();
    bool any = false;
    for (const auto& t : declared.Tables())
        any = any || core::SameText(t.Alias, alias);
    if (!any)
        return {};
    if (!core::FileExists(path))
        return {alias + ": липсва файлът " + path};
    data::DatabaseOptions o;
    o.Create = false;
    o.ForeignKeys = false;
    data::Database db(path, o);
    return SchemaMismatches(db, "main", alias, declared);
}

std::optional<std::string> AliasOfFirmFile(const std::string& fileName) {
    constexpr std::string_view kExtension = ".db";
    if (fileName.size() <= kExtension.size() ||
        fileName.compare(fileName.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
        return std::nullopt;
    const auto alias =
        data::Session::FindAlias(fileName.substr(0, fileName.size() - kExtension.size()));
    if (!alias || data::Session::IsTempAlias(*alias))
        return std::nullopt;
    // The file's name is the alias's own spelling (data::Session::FilePath).
    if (*alias + std::string(kExtension) != fileName)
        return std::nullopt;
    return alias;
}

std::string MismatchText(const std::vector<std::string>& mismatches, std::size_t most) {
    std::string out;
    for (std::size_t i = 0; i < mismatches.size() && i < most; ++i)
        out += (out.empty() ? "" : "; ") + mismatches[i];
    if (mismatches.size() > most)
        out += "; и още " + std::to_string(mismatches.size() - most);
    return out;
}

} // namespace appserver
