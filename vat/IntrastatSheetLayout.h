// The cover sheets of the Intrastat declarations (TFrm_Intr_Prist arrivals, TFrm_Intr_Izpr
// dispatches): one A4 landscape page with the agency's lines, the flow, the reference period and
// kind, the record count, the declaring firm, the third declaring party and the month's sums.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace vat {

struct IntrastatThirdParty;
struct IntrastatAgencyContacts;

class IntrastatSheetLayout : public ui::Form {
public:
    IntrastatSheetLayout(ui::Component* owner, std::string name, bool arrivals);
    ~IntrastatSheetLayout() override;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};

    report::QRLabel AgencyAddress{this, "AgencyAddress", &TitleBand};
    report::QRLabel AgencyPhones{this, "AgencyPhones", &TitleBand};
    report::QRLabel AgencyFax{this, "AgencyFax", &TitleBand};
    report::QRLabel AgencyEmail{this, "AgencyEmail", &TitleBand};
    report::QRLabel LGod{this, "LGod", &TitleBand};
    report::QRLabel LMes{this, "LMes", &TitleBand};
    report::QRLabel LTD{this, "LTD", &TitleBand};
    report::QRLabel Broi{this, "Broi", &TitleBand};
    report::QRLabel F_BULSTAT{this, "F_BULSTAT", &TitleBand};
    report::QRLabel F_EGN{this, "F_EGN", &TitleBand};
    report::QRLabel F_Text{this, "F_Text", &TitleBand};
    report::QRLabel Bulstat{this, "Bulstat", &TitleBand};
    report::QRLabel EGN{this, "EGN", &TitleBand};
    report::QRLabel Text_Text{this, "Text_Text", &TitleBand};
    report::QRLabel SSt{this, "SSt", &TitleBand};
    report::QRLabel SStatSt{this, "SStatSt", &TitleBand};
    report::QRLabel Lice{this, "Lice", &TitleBand};
    report::QRLabel Tel{this, "Tel", &TitleBand};
    report::QRSysData PrintDate{this, "PrintDate", &TitleBand};

    // The party's number goes to "БУЛСТАТ/ЕИК*" when its Flag is 0, else to "ЕГН/ ЛНЧ/ СНН*".
    void SetThirdParty(const IntrastatThirdParty& party);
    // Empty lines print nothing.
    void SetAgencyContacts(const IntrastatAgencyContacts& lines);

private:
    report::QRLabel& Caption(const std::string& name, const std::string& text, int left, int top,
                             int width, int height = 16);
    report::QRShape& Box(const std::string& name, int left, int top, int width, int height);
    std::vector<std::unique_ptr<report::QRPrintable>> parts_;
};

class TFrm_Intr_Prist : public IntrastatSheetLayout {
public:
    explicit TFrm_Intr_Prist(ui::Component* owner)
        : IntrastatSheetLayout(owner, "Frm_Intr_Prist", true) {}
};

class TFrm_Intr_Izpr : public IntrastatSheetLayout {
public:
    explicit TFrm_Intr_Izpr(ui::Component* owner)
        : IntrastatSheetLayout(owner, "Frm_Intr_Izpr", false) {}
};

} // namespace vat
