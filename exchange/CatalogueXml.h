// The XML file of one exported catalogue: the root "tablename_" + table with the field names,
// the field type names and one "row" per record whose text holds the record's values.
#pragma once
#include <string>

#include "platform/data/DataSet.h"

namespace exchange {

// The type name of a field type as the catalogue files give it ("ftString", "ftInteger", ...).
std::string CatalogueFieldTypeName(data::FieldType type);

// The text of one value in a row: empty for null; integers and amounts as they are (negative
// values too); "True"/"False"; dates "dd.mm.yyyy", times "hh:nn:ss", date-times both; texts as
// they are. Pictures and other binary values are written empty.
std::string CatalogueValueText(const data::Field& field);
// The values of the current record joined by ","; a value holding ",", a double quote or a
// line break is enclosed in double quotes with its double quotes doubled.
std::string CatalogueRowText(data::DataSet& rows);

// The whole document of the rows (from the first, in the dataset's order), without an XML
// declaration. The table name must be an identifier (core::Error otherwise).
std::string CatalogueXmlText(data::DataSet& rows, const std::string& table);
// The same, written to fileName (replaced); core::Error when it cannot be written.
void WriteCatalogueXml(data::DataSet& rows, const std::string& table, const std::string& fileName);

} // namespace exchange
