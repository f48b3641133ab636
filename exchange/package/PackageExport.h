// The export of the day's documents into a daily-data package (feature 5/50/548, the end of the
// daily processing, the after-save step), packed into its zip archive and sent by e-mail.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace exchange {

// The recipients of a package: To the first address of setting 1/805/848/507, Cc the rest; an
// extra address that is not blank and not the sender's joins them (the first becomes To when
// To is empty, else Cc when Cc is empty, else is added to Cc after ";"; the second Cc or is
// added to it).
struct PackageRecipients {
    std::string To, Cc;
};
PackageRecipients PackageRecipientsOf(const std::string& list, const std::string& sender,
                                      const std::string& extra1, const std::string& extra2);

// The folder of the packages that could not be sent (NotSend of the user's data folder).
std::string UnsentPackageFolder();

// The package's local group: grouped with 4/802/880/820 on and 816 set, group its number; false,
// with the message shown, when it is no whole number.
bool ExportLocalGroup(bool& grouped, std::int64_t& group);
// The amounts of the folder's postings zeroed between the account groups of 5/50/555/103 or 104.
void ZeroPackageGroupAmounts(const std::string& folder);
// LocalGroupKey of every head of the folder's package.
void SetPackageLocalGroup(const std::string& folder, std::int64_t group);
// The catalogue files ExportCataloguesXml writes into the folder, by their table names.
std::vector<std::string> ExportPackageCatalogues(const std::string& folder);
// Packs the folder's three tables and the catalogue files named into the package's archive
// ("Компресиране на данните!"); its file name, or "" with the error shown.
std::string PackPackageArchive(const std::string& Folder,
                               const std::vector<std::string>& Catalogues);

// BuildExportTables: the package tables made anew in the folder from the day's copies
// S_VS_DK, S_VR_DK and S_VD_DK (read through the server), the amounts of settings 5/50/555/103
// and 104 zeroed, LocalGroupKey from 4/802/880/816. False, with the message shown, when the
// group number is not a whole number.
bool BuildExportTables(const std::string& Folder);

// Packs the files of the package folder (the three tables and, with 1/805/848/509, the
// catalogue files named) into its archive and sends it; False when packing or sending failed,
// the archive then kept in the unsent folder.
bool PackAndSendPackage(const std::string& Folder, const std::vector<std::string>& Catalogues,
                        const std::string& Extra1, const std::string& Extra2, bool Quiet);

// ExportDailyData: the gates (unless SkipChecks), the folder, the tables, the catalogues, the
// archive and its mail (1/805/848/505), the closing message and day state 810.
bool ExportDailyData(bool SkipChecks, const std::string& ExtraAddress1,
                     const std::string& ExtraAddress2, bool Quiet);

} // namespace exchange
