// The server's registration of the bank documents: the two-step statements' document types and
// the bank tables the workstation writes.
#pragma once

#include "server/api/TableWriteRights.h"

namespace bank {

// Registers the statements 7091 and 7092, their row postings 7095 and 7096, the statements
// entered in one step 7098 and 7099, and the write rights of the posting directions (feature
// 6/67/695), of the budget payment templates (1/709/7094, 4/708/7084) and of the budget
// catalogues (4/708/7081-7083). The server calls it once at its start, in either mode.
void RegisterBankDocumentTypes(server::TableWriteRights& writes);

} // namespace bank
