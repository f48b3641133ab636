// The launcher of the two XML import windows: one window of each kind kept by the application,
// given the folder and shown without waiting.
#pragma once
#include <string>

namespace exchange {

// Kind 1 the window of the second file (TXmlDocImportB_Frm), kind 2 the window of the first
// (TXmlDocImportA_Frm); another kind does nothing.
void ShowXmlDocumentImport(const std::string& Folder, int Kind);

} // namespace exchange
