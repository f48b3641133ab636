// The transfers between warehouses (301) and the code changes (304) of both XML import files,
// written through the transfers' views: each line priced at the book stock of the sending
// warehouse on the document's date (or at the file's price when the run takes it), short stock
// refused or dropped as the run's flag says.
#pragma once

#include "exchange/xmlimport/XmlDocumentRun.h"

namespace exchange {

// One "movement" item of the first file; always true (a fault of the file ends the run).
bool ImportXmlMovementA(XmlDocumentRun& run, const XmlNode& item);

// One document of the second file's "doctype_moving".
void ImportXmlMovingB(XmlDocumentRun& run, const XmlTabularDocument& doc);

// One document of the first file's "doctype_convert" (no storno flag: a stored number is
// refused).
void ImportXmlConvertA(XmlDocumentRun& run, const XmlTabularDocument& doc);

// One document of the second file's "doctype_convert".
void ImportXmlConvertB(XmlDocumentRun& run, const XmlTabularDocument& doc);

} // namespace exchange
