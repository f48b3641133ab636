// The packaging customer's wage module's database as the import of technology operations reads
// it: the interface (a test gives its own) and the program's ODBC source, whose data source name,
// user and password come from the workstation administrator's protected configuration file.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "custom/posting/TechOperations.h"

namespace custom {

class WageDatabase {
public:
    virtual ~WageDatabase() = default;
    // The operations shown in the wage module (pokazvase = 0) by model and row number. Throws
    // core::Error with the driver's message when the statement fails.
    virtual std::vector<TechOperation> ShownOperations() = 0;
};

// The configuration file: $PELVA_WAGE_ODBC_CONFIG, else /etc/pelva/wage-odbc.ini, with the
// lines DSN=, User= and Password=; it may not be readable by others.
std::string WageOdbcConfigPath();

// Opens the connection; throws core::Error with what went wrong (the driver's message, the
// configuration missing or readable by others).
using WageDatabaseOpener = std::function<std::unique_ptr<WageDatabase>()>;
std::unique_ptr<WageDatabase> OpenWageDatabase();
// Replaces the opener (tests); an empty one puts the ODBC source back.
void SetWageDatabaseOpener(WageDatabaseOpener opener);

} // namespace custom
