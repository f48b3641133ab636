// The agents' files of the FTP exchange as plain text: the folder lines of the client ini, the
// names the server lists, the merge of the sales files with their counter digits, the first line
// of a new-customer file and the agent code of a payment file.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace exchange {

// One "get_ftp_dir..." line: the server folder, the counter digit ("" when the name is too short)
// and the customer group (the folder's first "/"-part).
struct AgentFolder {
    std::string Folder, Counter, Group;
};
// Nullopt for a line whose name does not begin with "get_ftp_dir".
std::optional<AgentFolder> ParseAgentFolderLine(const std::string& line);

// The kinds of file an agent leaves, by the start of the name (any case).
enum class AgentFileKind { None, Sales, Payments, NewCustomers };
AgentFileKind KindOfAgentFile(const std::string& name);
// A name the server listed that may be joined to a local folder: no "/", "\", "..", control
// character, and not empty.
bool IsPlainBaseName(const std::string& name);

// A downloaded sales file and the counter digit of its agent's folder line.
struct SalesFile {
    std::string Path, Counter;
};
// What the merge did with each file.
struct MergeResult {
    std::vector<std::string> Lines;    // each line + ";#" + digit
    std::vector<std::string> Merged;   // the files merged, in order
    std::vector<std::string> Refused;  // files with a counter outside 0..2 (kept, not merged)
    std::vector<std::string> Messages; // log lines
};
// Every line of every file is kept; a document number an earlier file used is logged.
MergeResult MergeSalesFiles(const std::vector<SalesFile>& files);
// "F1_" + ddMMyyyyHHmm + ".csv" of the moment.
std::string MergedFileName(core::DateTime now);

// The address of a new customer split into city and the rest: at the first "," from the second
// character on, else at the first blank from the second character on; otherwise no city.
struct SplitAddress {
    std::string City, Address;
};
SplitAddress SplitCityOff(const std::string& address);

// The first line of a new-customer file as the card gets it; nullopt when it has fewer than 14
// fields.
struct NewCustomerLine {
    std::string Id, Name, City, Address, Vat, Bulstat, Mol, Phone, Email, DeliveryCity,
        DeliveryAddress, Recipient;
};
std::optional<NewCustomerLine> ReadNewCustomerLine(const std::string& line);

// The agent code of a payment file's path: the ten characters after the first "paytrans_"
// (any case) cut at their first "_".
std::string AgentCodeOfPaymentFile(const std::string& path);

} // namespace exchange
