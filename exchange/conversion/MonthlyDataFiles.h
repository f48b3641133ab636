// The two small imports of monthly text files: the monthly data file Mesdan.txt sent to the
// server as the month's posting records (2/810/601), and the cost norms of one calculation item
// from MZAROS.TXT (2/360/373).
#pragma once
#include <string>

namespace exchange {

// The file of the given upper-case name in the folder, whatever the case of its letters; empty
// when there is none.
std::string FindFileAnyCase(const std::string& folder, const std::string& upperName);

// The folder's MESDAN.TXT sent to the server (ImpDOSMDanni) after the month's postings of
// information 901 are cleared (asked first). False when the file is missing, the user keeps the
// postings or the server refuses the file (its refusal shown).
bool SendMonthlyDataFile(const std::string& Folder);
// Feature 2/810/601: the folder asked, the file sent, the end told.
void ImportMesdanFile();

// The lines of the folder's MZAROS.TXT for the year and the month upserted as the item's norms
// (StoreCostNorms). A line with fewer than five fields or a year or month that is no number is
// skipped and counted in Skipped. The number of norms written.
int LoadCostNormsFile(int Year, int Month, int Item, const std::string& Folder, int& Skipped);
// Feature 2/360/373: year, month, item and folder asked on the summary window, the count told.
void ImportCostNormsFile();

} // namespace exchange
