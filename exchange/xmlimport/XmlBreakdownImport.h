// The breakdowns of both XML import files (315) written through the breakdown's views: the
// article's stock checked before anything is built, its book value shared among the resulting
// articles in the ratio of their quantities, the remainder on the last line so that the lines
// add up to that value.
#pragma once

#include "exchange/xmlimport/XmlDocumentRun.h"

namespace exchange {

// One document of the first file's "doctype_razpad" (the kind flag in "KIND_FLAG").
void ImportXmlBreakdownA(XmlDocumentRun& run, const XmlTabularDocument& doc);

// One document of the second file's "doctype_razpad" (the kind code in "VID_DOC").
void ImportXmlBreakdownB(XmlDocumentRun& run, const XmlTabularDocument& doc);

} // namespace exchange
