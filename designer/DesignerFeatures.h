// The report designer's entries of the feature table.
#pragma once
#include <memory>

#include "designer/GridPrint.h"

namespace ui {
class Form;
}

namespace designer {

class TLabel_Dog;
class TNast_GS;
class TSpravka_GS;

// 3/315/3151: the designer on a chosen report, a new one numbered 0 when the choice is cancelled.
TNast_GS* OpenReportDesigner();
// 3/315/3152: the viewer on a chosen report; nothing when the choice is cancelled. The print
// set-up of the report is taken from and kept in setups when given.
TSpravka_GS* OpenReportViewer(std::shared_ptr<ReportPrintSetups> setups = nullptr);

// 3/955/9555: the contract designer (TNast_DOG) on a chosen contract report; a number without a
// report, or a cancelled choice, opens a new one ("НОВА", kind 10).
TNast_GS* OpenContractReportDesigner();
// 3/955/9556: a contract report and a contract asked, then "Данни за договора".
TLabel_Dog* EditContractReportData();
// 3/955/9557: the viewer on a chosen contract report for a chosen contract, from the contract's
// date to now, with the contract's panel; nothing when a choice is cancelled, and a message
// when the contract is not found or has no date.
TSpravka_GS* OpenContractReportViewer(std::shared_ptr<ReportPrintSetups> setups = nullptr);

void RegisterDesignerFeatures();

} // namespace designer
