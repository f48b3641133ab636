// TPrnPrava_Frm: the rights granted to one user, grouped by menu section and subsection, one line
// per permitted kind of work.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrnPrava_Frm : public report::TFormR_M {
public:
    explicit TPrnPrava_Frm(ui::Component* owner);

    // Spotr_L1..L3 with the texts of their three menu levels T1..T3.
    data::MemTable PravaTb;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Potrebitel{this, "Potrebitel", &QRBand1};
    report::QRGroup Section{this, "Section", &R833};
    report::QRLabel SectionText{this, "SectionText", &Section};
    report::QRGroup Subsection{this, "Subsection", &R833};
    report::QRLabel SubsectionText{this, "SubsectionText", &Subsection};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRLabel WorkText{this, "WorkText", &Detail};
};

// The user's rights in menu order; none when the read fails.
std::unique_ptr<data::MemTable> ReadUserRights(const std::string& userId);

// The user asked for when userId is empty (Cancel ends); "Няма  данни" for a user without rights.
void PrintUserRights(const std::string& userId);

} // namespace trade
