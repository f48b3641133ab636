// The firm's own data (name, addresses, EIK, VAT number, bank, manager...) as the workstation
// keeps it for the run: read from the server's table Firma into the session, where the windows
// and the prints find it, and into the firm name of the report layouts.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace common {

class ClientSession;

// True for a name (lower case) of table Firma that the session keeps, the names FirmText knows.
bool IsFirmDataKey(const std::string& key);

enum class FirmDataRead { Read, CallFailed, LoadFailed };

// The rows of table Firma (fields ST_Name, ST_Value) as the server gives them. CallFailed when
// there is no connection or the server refused; LoadFailed when its rows did not load.
FirmDataRead FetchFirmRows(std::unique_ptr<data::MemTable>& rows);

// Reads the rows again and keeps them in the session's FirmData (by lower-case name, the
// names the program uses) and in the report layouts' firm name. On a failure the session keeps
// what it had.
FirmDataRead ReadFirmData(ClientSession& session);
// Posted to the main window once the firm's data are saved: it shows the new ones at once.
constexpr int kFirmDataSavedMessage = 2030;

} // namespace common
