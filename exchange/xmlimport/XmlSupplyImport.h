// The deliveries of both XML import files, saved as goods received with a protocol (9713)
// through the protocol's views: the supplier, the currency and the accounts of the lines checked
// first, a reversal when the file asks for one, the VAT ledger row of an intra-Community
// acquisition and the cooperative lines of the second file.
#pragma once

#include "exchange/xmlimport/XmlDocumentRun.h"

namespace exchange {

// One "supply" or "supply_koop" item of the first file. False when the item could not be read:
// the rest of its kind element is not imported (logged).
bool ImportXmlSupplyA(XmlDocumentRun& run, const XmlNode& item);

// One document of the second file's "doctype_supply".
void ImportXmlSupplyB(XmlDocumentRun& run, const XmlTabularDocument& doc);

} // namespace exchange
