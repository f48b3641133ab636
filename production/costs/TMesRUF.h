// The print of a month's monthly posting data "Месечни данни за осчетоводяване" (3/305/630):
// the rows of one information by group, each group with its text and sum.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

class TMesRUF : public ui::Form {
public:
    explicit TMesRUF(ui::Component* owner);

    data::MemTable MesoTB;
    report::Report QRep{this, "QRep"};
    report::QRLabel *GodL = nullptr, *MesL = nullptr;
};

// The rows of MesO of the year, month and information from the server in a preview; "Няма  данни"
// when there are none.
void PrintMonthlyPostingData(int year, int month, const std::string& nInf);

// Year, month, information and the confirmation, then the print.
void RunMonthlyPostingDataReport();

void RegisterMonthlyPostingReport();

} // namespace production
