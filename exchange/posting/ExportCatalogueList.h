// The list of catalogues the data exchange takes part with (DBSys.ExportKarts) and the firm's
// daily-data export flag (DBSys.DayState.FirmaExport), read and written by the settings page
// "Импорт / Експорт" through the server in both modes.
#pragma once
#include <memory>

namespace data {
class DataSet;
class MemTable;
class Session;
} // namespace data
namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// The list in its order: Name, Table, Flds, OVRD, Filt, Imp, exp.
std::unique_ptr<data::MemTable> ReadExportCatalogueRows(data::Session& db);
// The list replaced by the rows (fields by name, as read); a row without any value is passed
// over. Throws core::Error naming what to fix when a Table is no catalogue of DBKart ("Няма
// такава таблица: <name>"), a field of Flds is not one of its fields, a table is listed twice or
// a value is too long; nothing is written then.
void WriteExportCatalogueRows(data::Session& db, data::DataSet& rows);
// FirmaExport of the one DayState row ("True"/"False"); the row is made when missing.
void WriteFirmExport(data::Session& db, bool enabled);

void RegisterExportCatalogueList(server::TServerMethods1Registry& registry);

} // namespace exchange
