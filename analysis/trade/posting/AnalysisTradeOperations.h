// The server's operations of the trade analyses.
#pragma once

namespace server {
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace analysis {

// Popylvane_Tabl_IntrktvProd and Popylvane_Tabl_InterktvRealiz: the analysis and the realisation
// tables of a period as dataset streams; Popylva_Tabl_InterNal and Popylva_EdCena_InterNal: the
// stock table and a price list's prices; the stand-alone reports' operations with them; the
// delay-day table of the debts analysis, written by the settings dialog.
void RegisterAnalysisTradeOperations(server::TServerMethods1Registry& registry,
                                     server::TableWriteRights& writes);

} // namespace analysis
