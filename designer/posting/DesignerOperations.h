// The report designer's server operations: the reading of a report definition and of the
// operands and cell levels of its formulas, and the values of account terms.
#pragma once
#include <string>

#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace server {
class FirmSession;
}

namespace designer {

// The highest report number.
constexpr int kMaxReportNumber = 999999;

// Definitions and their values are read by the users of the designer and the viewer, ordinary
// or contract ones; anyone else is refused.
void CheckReportReader(server::FirmSession& firm);

// The designer's writes of report `id`: an administrator, or a user of the designer; standard
// reports (1 to 100) only while the firm's setting (3, 310, 0, 101) allows it. `doing` names the
// write in the refusal ("изтривате", "записвате").
void CheckDefinitionWriter(server::FirmSession& firm, int id, const std::string& doing);

// The save of a definition (DefinitionSave.cpp).
void RegisterDefinitionSave(server::TServerMethods1Registry& registry);

// The account terms' operations (AccountTermOperations.cpp).
void RegisterAccountTermOperations(server::TServerMethods1Registry& registry);

void RegisterDesignerOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& writes);

} // namespace designer
