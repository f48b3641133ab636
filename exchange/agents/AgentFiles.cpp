// The agents' files of the FTP exchange as plain text.
#include "exchange/agents/AgentFiles.h"

#include <map>

#include "exchange/textimport/ImportLineFields.h"
#include "exchange/textimport/TextImportFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace exchange {

namespace {

// Gives the exchange its rules for the agents' files: which ini lines name a folder, which file
// names count and how the text in them is read. A folder line yields the counter that
// MergeSalesFiles later appends to each sales line, and the group that new customers get. Apart
// from MergeSalesFiles, which reads the sales files, the functions work only on the text or time
// passed in. Unusable input gives an empty result or a message, not an exception of their own.
constexpr const char* kFolderPrefix = "get_ftp_dir";

bool StartsNoCase(const std::string& text, const std::string& prefix) {
    return core::SameText(core::Copy(text, 1, core::Length(prefix)), prefix);
}

// The value cut to `chars` characters, `empty` when blank.
std::string Cut(const std::string& value, int chars, const char* empty) {
    // Trimmed before cutting, so leading blanks do not use up the allowed length.
    const std::string v = core::Trim(value);
    return v.empty() ? std::string(empty) : core::Copy(v, 1, chars);
}

} // namespace

std::optional<AgentFolder> ParseAgentFolderLine(const std::string& line) {
    if (line.rfind(kFolderPrefix, 0) != 0)
        return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    const std::string name = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    AgentFolder f;
    // A "#" within the first two characters does not end the folder, and the whole value is then
    // taken. "get_ftp_dir002=A1/out#10,20" gives folder "A1/out", counter "2" and group "A1".
    const int hash = core::Pos("#", value);
    f.Folder = core::Trim(hash >= 3 ? core::Copy(value, 1, hash - 1) : value);
    // The prefix has 11 characters, so the counter is the third one after it; a shorter name gives
    // an empty counter, which MergeSalesFiles refuses.
    f.Counter = core::Copy(name, 14, 1);
    f.Group = core::Split(f.Folder, '/').front();
    return f;
}

AgentFileKind KindOfAgentFile(const std::string& name) {
    if (StartsNoCase(name, "sales"))
        return AgentFileKind::Sales;
    if (StartsNoCase(name, "paytrans"))
        return AgentFileKind::Payments;
    if (StartsNoCase(name, "newcusts"))
        return AgentFileKind::NewCustomers;
    return AgentFileKind::None;
}

bool IsPlainBaseName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos)
        return false;
    // Unsigned, because the bytes of Cyrillic letters are above 0x7f and as signed values would be
    // negative and fail the c < 0x20 test.
    for (const unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

MergeResult MergeSalesFiles(const std::vector<SalesFile>& files) {
    MergeResult r;
    std::map<std::string, std::size_t> seen; // document number -> file index
    for (std::size_t i = 0; i < files.size(); ++i) {
        const SalesFile& file = files[i];
        if (core::Trim(file.Path).empty())
            continue;
        const std::optional<int> counter = core::TryStrToInt(file.Counter);
        // Only 0, 1 and 2 are valid. The refused file adds no lines and is not listed in Merged.
        if (!counter || *counter < 0 || *counter > 2) {
            r.Messages.push_back("Некоректно определен брояч: " + file.Counter + " (" +
                                 core::ExtractFileName(file.Path) + ")");
            r.Refused.push_back(file.Path);
            continue;
        }
        for (const std::string& line : ReadImportLines(file.Path, FileCodePage::Detect)) {
            if (core::Trim(line).empty())
                continue;
            const std::string number = core::Trim(core::Split(line, ';').front());
            const auto [it, fresh] = seen.try_emplace(number, i);
            // A number repeated within one file is not reported, only one met before in another
            // file. The line is added to the result in either case.
            if (!fresh && it->second != i) {
                r.Messages.push_back("Duplicate document number " + number + " from " +
                                     core::ExtractFileName(file.Path));
                it->second = i; // logged once per file
            }
            // With counter 2 the line "1001;5" becomes "1001;5;#2".
            r.Lines.push_back(line + ";#" + std::to_string(*counter));
        }
        r.Merged.push_back(file.Path);
    }
    return r;
}

std::string MergedFileName(core::DateTime now) {
    // "nn" stands for minutes: 5 March 2024, 14:07 gives "F1_050320241407.csv".
    return "F1_" + core::FormatDateTime("ddmmyyyyhhnn", now) + ".csv";
}

SplitAddress SplitCityOff(const std::string& address) {
    SplitAddress s;
    // A comma is tried first, then a space: "Varna, Main 5" gives "Varna" and "Main 5". A
    // separator in first place would leave the city empty, so it does not count.
    for (const char* sep : {",", " "}) {
        const int at = core::Pos(sep, address);
        if (at >= 2) {
            s.City = core::Copy(address, 1, at - 1);
            s.Address = core::Trim(core::CopyFrom(address, at + 1));
            return s;
        }
    }
    s.Address = address;
    return s;
}

std::optional<NewCustomerLine> ReadNewCustomerLine(const std::string& line) {
    const std::vector<std::string> f = core::Split(line, ';');
    // The highest index read directly below is 13.
    if (f.size() < 14)
        return std::nullopt;
    NewCustomerLine c;
    c.Id = core::Trim(f[0]);
    c.Name = Cut(f[1], 100, ".");
    const SplitAddress a = SplitCityOff(import_lines::Field(f, 4));
    c.City = Cut(a.City, 20, ".");
    c.Address = a.Address;
    const SplitAddress d = SplitCityOff(import_lines::Field(f, 5));
    c.DeliveryCity = Cut(d.City, 20, ".");
    c.DeliveryAddress = Cut(d.Address, 100, ".");
    c.Vat = f[6];
    c.Bulstat = f[7];
    c.Mol = f[8];
    c.Phone = f[9] + " / " + f[10];
    c.Email = Cut(f[11], 50, " ");
    c.Recipient = Cut(f[13], 100, ".");
    return c;
}

// The marker has 9 characters, so the code starts at at + 9. "PayTrans_A12_0503.csv" gives the ten
// characters "A12_0503.c", cut at "_" to "A12"; without a "_" among them all ten are returned.
std::string AgentCodeOfPaymentFile(const std::string& path) {
    const int at = core::Pos("PAYTRANS_", core::UpperCase(path));
    if (at == 0)
        return {};
    const std::string ten = core::Copy(path, at + 9, 10);
    const int cut = core::Pos("_", ten);
    return cut == 0 ? ten : core::Copy(ten, 1, cut - 1);
}

} // namespace exchange
