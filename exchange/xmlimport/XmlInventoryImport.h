// The inventories of the XML import files ("doctype_inventory"): the counted quantities of one
// warehouse at a date against the book stock, saved as an inventory (313) with a line for each
// article whose count differs; one marked as a reversal reverses the stored inventory first.
#pragma once

#include "exchange/xmlimport/XmlDocumentRun.h"

namespace exchange {

// Header items: 0 the date, 1 the number, 2 the warehouse, 3 the stock kind (0-3). Row items:
// 0 the article, 1 carried, 2 the unit, 3 the counted quantity.
void ImportXmlInventory(XmlDocumentRun& run, const XmlTabularDocument& doc);

} // namespace exchange
