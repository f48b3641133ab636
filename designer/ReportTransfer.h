// Report definitions carried between firms: the four files of a folder ("GS_Spravka.Gs",
// "GS_Border.Gs", "GS_Kletka.Gs", "GS_Poleta.Gs"), each the dataset stream of one definition
// table's rows for the reports carried.
#pragma once
#include <string>
#include <vector>

namespace designer {

constexpr const char* kOpenFilesFailed = "Грешка при отварянето на Файловете!!!";

struct StoredReportEntry {
    int ID = 0;
    std::string Name;
};

// The firm's reports by number; throws core::Error when they cannot be read.
std::vector<StoredReportEntry> ListStoredReports();

// Writes the rows of the reports into the four files of the folder; throws core::Error.
void ExportReports(const std::vector<int>& ids, const std::string& folder);

// Feature 3/315/3154: a folder asked, each incoming report decided (a stored number asks
// TFGS_Import), then everything stored by the server in one transaction.
void ImportDesignerReports();

// The folder the transfer windows start at: the user's home folder.
std::string TransferStartFolder();

} // namespace designer
