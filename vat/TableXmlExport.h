// The table export to XML (6/999/9995): an administrator picks an alias and one of its tables
// that may be exported, and a file; the rows come from the server and are written as plain XML.
#pragma once

namespace vat {

void ExportTableToXml();

} // namespace vat
