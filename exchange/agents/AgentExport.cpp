// The export for the mobile agents.
#include "exchange/agents/AgentExport.h"

#include "admin/settings/ToolSettingsPages.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "exchange/CatalogueXml.h"
#include "exchange/agents/AgentConfig.h"
#include "exchange/agents/AgentFiles.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/FtpClient.h"
#include "server/TDataSnapClient_Frm.h"

namespace exchange {

namespace {

using Log = std::function<void(const std::string&)>;

// Builds the agents' files from server data and puts them on the FTP server. RunAgentExport opens
// one connection and runs the checked blocks; each block loads its rows, turns them into lines
// with one of the public line builders and passes these to UploadAgentFile. The target folders
// come from the server's own root listing, except for stock, where the ini lines name them. A
// block whose rows cannot be loaded ends quietly, while an FTP error that is not caught on the way
// ends the whole export.
std::string Text(data::DataSet& rows, const char* field) {
    return rows.FieldByName(field).AsString();
}

// Uses fixed format settings instead of the user's regional ones, so 12.5 is written as "12.50" on
// every machine.
std::string Money(double v) {
    return core::FormatFloat("0.00", v, core::DotFormatSettings());
}

// Empty fields keep their separator, so the later columns stay in place: "a", "" and "b" give
// "a;;b".
std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? ";" : "") + fields[i];
    return line;
}

// Turns a server call's stream into an opened table. A failed call, a missing stream and an
// unreadable one all give null, which the callers take as nothing to export.
std::unique_ptr<data::MemTable> Load(bool ok, std::unique_ptr<data::Stream>& stream,
                                     std::int64_t size, std::int64_t idx) {
    std::unique_ptr<data::MemTable> rows;
    if (!ok || !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
        return nullptr;
    rows->Open();
    return rows;
}

std::unique_ptr<data::MemTable> Rows(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 0, rows) || !rows)
        return nullptr;
    return rows;
}

// Leaves the connection in "/". The listing is asked for with its facts, because AgentRootFolders
// tells folders from files by them.
std::vector<std::string> RootFolders(net::FtpClient& ftp, const AgentExportSettings& s,
                                     const Log& say) {
    ftp.ChangeDir("/");
    const std::vector<std::string> listing = ftp.List(true);
    const std::vector<std::string> dirs = AgentRootFolders(listing);
    if (s.Debug) {
        say("F2 Content\n" + core::JoinLines(listing));
        say("F2 After cleaning\n" + core::JoinLines(dirs));
    }
    return dirs;
}

void ExportPayments(net::FtpClient& ftp, const AgentExportSettings& s, const Log& say) {
    const core::DateParts today = core::DecodeDate(core::Date());
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    const bool ok = common::ConnectedServer().ZadaljKlienti(today.year, today.month, 4, "", "", 2,
                                                            stream, size, idx, 2, 2);
    if (!ok) {
        say("Не са открити задължения!");
        return;
    }
    auto debts = Load(ok, stream, size, idx);
    if (!debts)
        return;
    if (s.Debug) {
        say("Брой редове в таблицата със задълженията: " + std::to_string(debts->RecordCount()));
        core::WriteFileAtomically(
            core::IncludeTrailingPathDelimiter(s.DebugFolder) + "payments.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + CatalogueXmlText(*debts, "payments"),
            0600);
    }
    // A group gets a file only if a root folder bears its name; receivables of other groups are
    // not uploaded.
    const std::vector<std::string> groups = PaymentGroups(*debts, RootFolders(ftp, s, say));
    if (s.Debug && groups.empty())
        say("Не са открити гупи! (Списъка с гупите е празен)");
    for (const std::string& g : groups)
        UploadAgentFile(ftp, g, "Payments.csv", PaymentLines(*debts, g));
}

void ExportStock(net::FtpClient& ftp, const AgentExportSettings& s) {
    // An empty setting means "GP".
    const std::string kind = s.NalType.empty() ? "GP" : s.NalType;
    std::string sid;
    common::NewSessionId("", sid);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    const bool ok =
        common::ConnectedServer().NalKumData(kind, "", "", core::DateToStr(core::Date()), stream,
                                             size, idx, false, sid, false, "", "", "", 0, "");
    auto stock = Load(ok, stream, size, idx);
    if (!stock)
        return;
    // Maps each account to its kind. If the query fails the map stays empty, and the stock lines
    // are still written, with a blank last column.
    std::map<std::string, std::string> kinds;
    if (auto k = Rows("SELECT Smetka, Kind FROM DBKont.ForGroup30", {}))
        for (k->First(); !k->Eof(); k->Next())
            kinds[core::Trim(Text(*k, "Smetka"))] = core::Trim(Text(*k, "Kind"));
    for (const std::string& line : s.IniLines) {
        if (line.rfind("get_ftp_dir", 0) != 0)
            continue;
        // The part after "=". A line without "=" gives an empty value, which the check of "#"
        // below then skips.
        const std::string value =
            line.substr(line.find('=') == std::string::npos ? line.size() : line.find('=') + 1);
        // Pos counts from 1 and gives 0 when "#" is absent, so this skips lines with no value list
        // as well as those with fewer than two characters before it.
        const int hash = core::Pos("#", value);
        if (hash < 3)
            continue;
        // The upload goes to the first part of the path. For "get_ftp_dir001=A1/out#10,20" the "#"
        // is at 7, dir is "A1" and the values are "10" and "20".
        const std::string dir = core::Split(value, '/').front();
        const std::vector<std::string> values =
            core::Split(core::Copy(core::CopyFrom(value, hash + 1), 1, 1000), ',');
        const std::vector<std::string> lines = StockLines(*stock, values, kinds);
        if (!lines.empty()) {
            UploadAgentFile(ftp, dir, "Nal.csv", lines);
            continue;
        }
        // No row matches this folder, so the earlier Nal.csv is removed; otherwise the agent would
        // go on reading old stock. The deletion may fail, for instance when there is no such file,
        // but a folder that cannot be entered still ends the export.
        ftp.ChangeDir("/" + dir + "/in");
        try {
            ftp.Delete("Nal.csv");
        } catch (const std::exception&) {
        }
    }
}

void ExportPriceLists(net::FtpClient& ftp, const AgentExportSettings& s, const Log& say) {
    // Takes only the price lists marked with ExportFl = 1.
    auto prices = Rows("SELECT * FROM DBKart.PricesMat WHERE Id IN (SELECT Id FROM DBKart.Prices"
                       " WHERE ExportFl = 1) ORDER BY Id, IdMat",
                       {});
    if (!prices)
        return;
    const std::vector<std::string> lines = PriceListLines(*prices);
    // Every root folder gets the same lines. With no price above 0 the file is still uploaded,
    // empty, and replaces the old one.
    for (const std::string& d : RootFolders(ftp, s, say))
        UploadAgentFile(ftp, d, "PriceLists.csv", lines);
}

void ExportCustomers(net::FtpClient& ftp, const AgentExportSettings& s, const Log& say) {
    const std::vector<std::string> dirs = RootFolders(ftp, s, say);
    // When true, CustomerLines gets an empty group and each folder receives all the loaded
    // customers; when false, each folder receives only the customers whose Grupa is its name.
    bool all = s.NoFilter;
    // The left join keeps customers that have no limit row; their limit is empty.
    std::string sql = "SELECT kl.*, lm.\"Limit\" AS \"Limit\" FROM DBKart.Klienty kl"
                      " LEFT JOIN DBKart.ZUQLimit_Kart lm ON lm.Cust = kl.Id";
    common::SqlValues values;
    if (!all && !s.GroupFilter.empty()) {
        sql += " WHERE kl.Grupa = :g";
        values.push_back({"g", data::Value(s.GroupFilter)});
        // The query has already narrowed the rows to this one group, so they are not filtered
        // again by folder name, and every root folder gets them.
        all = true;
    } else if (!all) {
        // Without folders the list would be "IN ()", which is not valid SQL, and there would be
        // nowhere to upload to.
        if (dirs.empty())
            return;
        sql += " WHERE kl.Grupa IN (";
        // One bound parameter per folder: "A1" and "B2" give "IN (:d0, :d1)" with d0 = "A1" and d1
        // = "B2". Folder names come from the server, so they are never put into the SQL text.
        for (std::size_t i = 0; i < dirs.size(); ++i) {
            sql += (i ? ", :d" : ":d") + std::to_string(i);
            values.push_back({"d" + std::to_string(i), data::Value(dirs[i])});
        }
        sql += ")";
    }
    auto customers = Rows(sql + " ORDER BY kl.Id", values);
    if (!customers)
        return;
    // May be null when the query fails; CustomerLines then writes each customer with its own
    // address.
    auto branches = Rows("SELECT * FROM DBKart.Podelenia ORDER BY CuId, Id", {});
    for (const std::string& d : dirs) {
        const std::vector<std::string> lines =
            CustomerLines(*customers, branches.get(), all ? std::string() : d);
        // A folder with no customers of its own is left as it is, an earlier Klienti.csv included.
        if (!lines.empty())
            UploadAgentFile(ftp, d, "Klienti.csv", lines);
    }
}

} // namespace

std::vector<std::string> AgentRootFolders(const std::vector<std::string>& mlsd) {
    std::vector<std::string> dirs;
    for (const std::string& entry : mlsd) {
        // The first "; " ends the facts and starts the name. In "type=dir;size=0; A1" the facts
        // are "type=dir" and "size=0" and the name is "A1".
        const auto gap = entry.find("; ");
        if (gap == std::string::npos)
            continue;
        bool dir = false;
        // The whole fact must match, so the entries for the folder itself and its parent,
        // "type=cdir" and "type=pdir", are left out.
        for (const std::string& fact : core::Split(entry.substr(0, gap), ';'))
            dir = dir || core::SameText(core::Trim(fact), "type=dir");
        const std::string name = entry.substr(gap + 2);
        // The name later becomes part of a path on the server, so one with a separator or ".." is
        // dropped.
        if (dir && IsPlainBaseName(name))
            dirs.push_back(name);
    }
    return dirs;
}

std::vector<std::string> PaymentGroups(data::DataSet& debts, const std::vector<std::string>& dirs) {
    std::vector<std::string> groups;
    for (debts.First(); !debts.Eof(); debts.Next()) {
        const std::string g = core::Trim(Text(debts, "CGR"));
        // The first search keeps groups that have a folder, the second drops repeats. CGR is
        // trimmed here and again in PaymentLines, so both see the same group.
        if (std::find(dirs.begin(), dirs.end(), g) != dirs.end() &&
            std::find(groups.begin(), groups.end(), g) == groups.end())
            groups.push_back(g);
    }
    return groups;
}

std::vector<std::string> PaymentLines(data::DataSet& debts, const std::string& group) {
    std::vector<std::string> lines;
    for (debts.First(); !debts.Eof(); debts.Next()) {
        if (core::Trim(Text(debts, "CGR")) != group)
            continue;
        // Each side is the sum of its two columns, and the line ends with the debit and the
        // balance. With 100 + 50 debit and 30 + 0 credit the last two fields are "150.00" and
        // "120.00".
        const double dt =
            debts.FieldByName("DtNach").AsFloat() + debts.FieldByName("DtM2").AsFloat();
        const double kt =
            debts.FieldByName("KtNach").AsFloat() + debts.FieldByName("KtM2").AsFloat();
        lines.push_back(Join({Text(debts, "NDoc"), Text(debts, "NDost"), Text(debts, "Text_Text"),
                              Text(debts, "FDate"), Text(debts, "Padej"), Text(debts, "NDost"),
                              Money(dt), Money(dt - kt)}));
    }
    if (lines.empty())
        lines.push_back("0");
    return lines;
}

std::vector<std::string> StockLines(data::DataSet& stock, const std::vector<std::string>& values,
                                    const std::map<std::string, std::string>& kinds) {
    std::vector<std::string> lines;
    // The values form the outer loop, so the lines follow the order in the ini line and not that
    // of the rows. The table is read from its start again for each value.
    for (const std::string& v : values)
        for (stock.First(); !stock.Eof(); stock.Next()) {
            // Columns 1 and 2 are taken by position, so the order of the server's columns matters
            // here. The comparison is exact, without trimming.
            if (stock.Fields(1).AsString() != v)
                continue;
            // Trimmed like the keys ExportStock puts in the map. An account the map lacks gets an
            // empty kind.
            const auto k = kinds.find(core::Trim(Text(stock, "Smetka")));
            std::string kind = k == kinds.end() ? std::string() : k->second;
            if (kind == "GP")
                kind = "P";
            lines.push_back(Join({stock.Fields(1).AsString(), stock.Fields(2).AsString(), "0", "",
                                  Text(stock, "NalKol"), Text(stock, "NalSum"), kind}));
        }
    return lines;
}

std::vector<std::string> PriceListLines(data::DataSet& prices) {
    std::vector<std::string> lines;
    // This column may be absent from the table; the field is then written empty. The other columns
    // are required.
    data::Field* ots = prices.FindField("Ots");
    for (prices.First(); !prices.Eof(); prices.Next())
        if (prices.FieldByName("Price").AsFloat() > 0)
            lines.push_back(Join({Text(prices, "Id"), Text(prices, "IdMat"), Text(prices, "Price"),
                                  ots ? ots->AsString() : ""}));
    return lines;
}

std::vector<std::string> CustomerLines(data::DataSet& customers, data::DataSet* branches,
                                       const std::string& group) {
    // A multimap keeps equal keys in the order they were added, so a customer's branches come out
    // in the order of the query.
    std::multimap<std::string, std::pair<std::string, std::string>> byCustomer; // Id, FAddr
    if (branches)
        for (branches->First(); !branches->Eof(); branches->Next())
            byCustomer.emplace(Text(*branches, "CuId"),
                               std::pair{Text(*branches, "Id"), Text(*branches, "FAddr")});
    std::vector<std::string> lines;
    for (customers.First(); !customers.Eof(); customers.Next()) {
        if (!group.empty() && core::Trim(Text(customers, "Grupa")) != group)
            continue;
        const std::string id = Text(customers, "Id");
        // Reads the current customer row, so it must be called before the loop moves on; only the
        // key and the address differ between a customer's lines.
        auto line = [&](const std::string& key, const std::string& addr) {
            lines.push_back(Join({Text(customers, "Text_Text"), Text(customers, "BulStat"),
                                  Text(customers, "Sity") + " " + Text(customers, "Addr"), key,
                                  addr, Text(customers, "NachPL"), Text(customers, "Molfakt"),
                                  Text(customers, "EMail"), Text(customers, "telefon"), "", "",
                                  Text(customers, "Limit"), Text(customers, "SrokPL"),
                                  Text(customers, "PriceList"), Text(customers, "ProcentTo")}));
        };
        const auto [from, to] = byCustomer.equal_range(id);
        // Customer 17 with branches 1 and 2 gives the keys "17_1" and "17_2" and no line with
        // plain "17".
        for (auto b = from; b != to; ++b)
            line(id + "_" + b->second.first, b->second.second);
        if (from == to)
            line(id, Text(customers, "PolfaktAddr"));
    }
    return lines;
}

std::string AgentFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += core::Utf8ToCp1251(line) + "\r\n";
    return text;
}

void UploadAgentFile(net::FtpClient& ftp, const std::string& dir, const std::string& name,
                     const std::vector<std::string>& lines) {
    // The clock ticks in the name keep apart local copies made at different moments.
    const std::string local = core::IncludeTrailingPathDelimiter(core::TempRoot()) + "pelva_" +
                              std::to_string(core::GetClock().TickMs()) + "_" + name;
    core::WriteFileAtomically(local, AgentFileText(lines), 0600);
    std::error_code ec;
    try {
        ftp.ChangeDir("/" + dir + "/in");
        // Fails harmlessly on the first upload, when there is no old file. It comes before the
        // rename because some servers refuse to rename onto an existing name.
        try {
            ftp.Delete(name);
        } catch (const std::exception&) {
        }
        // Stored under another name first, so a reader of the final name finds either no file or a
        // whole one.
        ftp.Put(local, name + ".upload");
        ftp.Rename(name + ".upload", name);
    } catch (...) {
        // The local copy is removed on failure too. The error is passed on and no block catches
        // it, so the remaining folders and blocks are not exported.
        std::filesystem::remove(local, ec);
        throw;
    }
    std::filesystem::remove(local, ec);
}

AgentExportSettings ReadAgentExportSettings(const std::vector<std::string>& iniLines,
                                            const std::string& tls) {
    AgentExportSettings s;
    s.Ftp.Host = core::Trim(common::GetNastr(5, 50, 558, 1));
    // Text that is not a number, an empty one included, gives port 21.
    s.Ftp.Port = core::TryStrToInt(core::Trim(common::GetNastr(5, 50, 558, 2))).value_or(21);
    s.Ftp.User = core::Trim(common::GetNastr(5, 50, 558, 3));
    // The password "FTP Настройки" keeps in the user's own store; one an older firm typed into
    // the setting moves there, the setting keeping only "*".
    const std::string typed = common::GetNastr(5, 50, 558, 4);
    // "*" marks a password already moved; without that test the next read would store "*" as the
    // password. The user's store is written before the setting is overwritten, so the typed value
    // is not lost if the first write throws.
    if (!typed.empty() && typed != "*") {
        common::WriteRegSetting(admin::kFtpPasswordValue, typed, admin::kFtpSubKey);
        common::SetNastr(5, 50, 558, 4, "*");
    }
    s.Ftp.Password = common::ReadRegSetting(admin::kFtpPasswordValue, admin::kFtpSubKey);
    // Only "no", in any letter case, turns encryption off; any other text, an empty one included,
    // asks for StartTls.
    const bool plain = core::SameText(core::Trim(tls), "no");
    s.Ftp.Tls = plain ? net::TlsMode::Plain : net::TlsMode::StartTls;
    s.Ftp.PlainToAnyHost = plain;
    s.Debug = common::SettingTextToBool(common::GetNastr(5, 50, 558, 5));
    s.NalType = core::Trim(common::GetNastr(5, 50, 558, 6));
    s.GroupFilter = core::Trim(common::GetNastr(5, 50, 558, 7));
    s.NoFilter = common::SettingTextToBool(common::GetNastr(5, 50, 558, 8));
    s.IniLines = iniLines;
    s.DebugFolder = core::DataDir();
    return s;
}

void RunAgentExport(const AgentExportSettings& settings, const AgentExportBlocks& blocks,
                    const Log& say) {
    // Shared by all the blocks. Each changes directory from the root before it works, so none
    // depends on where the one before it stopped.
    net::FtpClient ftp(settings.Ftp);
    if (blocks.Payments)
        ExportPayments(ftp, settings, say);
    if (blocks.Stock)
        ExportStock(ftp, settings);
    if (blocks.PriceLists)
        ExportPriceLists(ftp, settings, say);
    if (blocks.Customers)
        ExportCustomers(ftp, settings, say);
}

} // namespace exchange
