// Feature 1/805/8109: the accounting documents another installation prepared in the folder
// ImportData of the user's data folder, posted through the server.
#pragma once
#include <string>

namespace exchange {

// The folder: core::DataDir() + "/ImportData".
std::string ImportDataFolder();
// Its import file (the tables SYS_VR_X and SYS_VS_X).
std::string ImportDataFile();

// The two questions, the folder and its tables checked, the documents posted (import kind 9)
// and the end told: success only when no document failed.
void ImportAccountingDataFromFolder();

} // namespace exchange
