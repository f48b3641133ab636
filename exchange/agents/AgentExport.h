// The export for the mobile agents: the receivables, the stock, the exported price lists and the
// customers with their branches as ";"-separated files (no heading, CR LF, Windows-1251), each
// uploaded into the "in" folder of every agent folder of the server's root under a temporary
// name and then renamed, so that an agent never reads half a file.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/net/ServerAccount.h"

namespace data {
class DataSet;
}
namespace net {
class FtpClient;
}

namespace exchange {

// The folder names of an MLSD listing: the entries whose facts say "type=dir".
std::vector<std::string> AgentRootFolders(const std::vector<std::string>& mlsd);

// The lines of Payments.csv for one group of the ZadaljKlienti rows ("0" when none).
std::vector<std::string> PaymentLines(data::DataSet& debts, const std::string& group);
// The distinct groups of the rows, in order of first appearance, that are root folders.
std::vector<std::string> PaymentGroups(data::DataSet& debts, const std::vector<std::string>& dirs);
// The lines of Nal.csv for the values of one folder line; kinds: account -> "Kind" ("GP" as "P").
std::vector<std::string> StockLines(data::DataSet& stock, const std::vector<std::string>& values,
                                    const std::map<std::string, std::string>& kinds);
// The lines of PriceLists.csv: every price above 0.
std::vector<std::string> PriceListLines(data::DataSet& prices);
// The lines of Klienti.csv: one branch line per branch of a customer, else its own line; group
// "" takes every customer.
std::vector<std::string> CustomerLines(data::DataSet& customers, data::DataSet* branches,
                                       const std::string& group);
// The file as uploaded: Windows-1251, each line ended by CR LF.
std::string AgentFileText(const std::vector<std::string>& lines);

// Uploads the lines as "/" + dir + "/in/" + name: the old file deleted (its errors ignored),
// the new one stored under a temporary name and renamed.
void UploadAgentFile(net::FtpClient& ftp, const std::string& dir, const std::string& name,
                     const std::vector<std::string>& lines);

// The four blocks of the export.
struct AgentExportBlocks {
    bool Payments = false, Stock = false, PriceLists = false, Customers = false;
};

// What the export reads from its settings and the client ini.
struct AgentExportSettings {
    net::ServerAccount Ftp;
    bool Debug = false;
    std::string NalType, GroupFilter;
    bool NoFilter = false;
    std::vector<std::string> IniLines;
    // Where the debug setting leaves payments.xml, the receivables as read (the data folder).
    std::string DebugFolder;
};
// Settings 5/50/558 (the password of kind 4 moved into the per-user store first) and the lines
// of the client ini of the folder.
AgentExportSettings ReadAgentExportSettings(const std::vector<std::string>& iniLines,
                                            const std::string& tls);

// The export of the checked blocks; the messages of the debug settings and of no receivables
// through `say`. Errors of the connection and the uploads reach the caller.
void RunAgentExport(const AgentExportSettings& settings, const AgentExportBlocks& blocks,
                    const std::function<void(const std::string&)>& say);

} // namespace exchange
