// The run of the agents' FTP exchange: the files of every agent folder fetched and checked by
// their size, the new customers written through the customer card, the sales files merged and
// imported by the text import, the payments turned into cash receipts; files are archived and
// deleted on the server only after their import ran.
#pragma once
#include <string>
#include <vector>

#include "exchange/agents/AgentConfig.h"
#include "exchange/agents/AgentFiles.h"
#include "exchange/textimport/TextImport.h"

namespace net {
class FtpClient;
}

namespace exchange {

// The window's check boxes.
struct AgentExchangeOptions {
    bool DontDelFromFTP = true, ImportCB = false, ImpPayments = false, ImpSales = true,
         ImpNewCust = false;
};

class AgentExchange {
public:
    AgentExchange(const AgentConfig& config, AgentExchangeOptions options, ImportLog log);
    // Steps 2 to 7; every step in the log.
    void Run();

    // A file fetched in this run.
    struct Fetched {
        AgentFileKind Kind = AgentFileKind::None;
        std::string Folder, Name, Local, Counter, Group;
        bool Done = false; // its import ran: it may leave the server
    };
    const std::vector<Fetched>& Files() const { return files_; }
    // The merged sales file written in this run ("" when none).
    const std::string& MergedFile() const { return merged_; }

private:
    bool Download();
    void DownloadFolder(net::FtpClient& ftp, const AgentFolder& folder);
    void Fetch(net::FtpClient& ftp, const AgentFolder& folder, const std::string& name,
               AgentFileKind kind);
    void ImportNewCustomers();
    bool ImportNewCustomer(const std::string& path);
    void ImportSales();
    bool RunSalesImport(const std::string& path);
    void Archive(Fetched& file);
    void ImportPayments();
    void DeleteImported();

    const AgentConfig& config_;
    AgentExchangeOptions options_;
    ImportLog log_;
    std::vector<Fetched> files_;
    std::string merged_;
};

} // namespace exchange
