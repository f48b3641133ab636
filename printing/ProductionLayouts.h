// The warehouse paper of the production documents: materials issued to production, products
// taken into the warehouse. The print procedures fill its work table ZGP of Temp.
#pragma once

#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// "Заскладяване на готова продукция": title, number and date, the rows of ZGP (number, code,
// name, unit, quantity, price, value) and the signatures of who handed over and who received.
class TZGPRUF : public ui::Form {
public:
    explicit TZGPRUF(ui::Component* owner);
    // ZGP made again empty in the work session's Temp with its fields, and opened; false (with
    // the message of the open) when it cannot be opened.
    bool CreateTable();
    // The preview in the shared window under the title; "Няма  данни" instead without rows.
    bool PreviewDocument(const std::string& title);

    data::Table ZGPTb;
    report::Report ZGPQR{this, "ZGPQR"};
    report::QRBand Title{this, "Title", &ZGPQR, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &Title};
    report::QRLabel NDocL{this, "NDocL", &Title};
    report::QRLabel DateL{this, "DateL", &Title};
    report::QRLabel F_Text{this, "F_Text", &Title};
    report::QRChildBand Columns{this, "Columns", &ZGPQR, &Title};
    report::QRBand Detail{this, "Detail", &ZGPQR, report::BandType::Detail};
    report::QRDBText NoRed{this, "NoRed", &Detail};
    report::QRDBText MatID{this, "MatID", &Detail};
    report::QRDBText MatName{this, "MatName", &Detail};
    report::QRDBText Mqrka{this, "Mqrka", &Detail};
    report::QRDBText Kol{this, "Kol", &Detail};
    report::QRDBText Cena{this, "Cena", &Detail};
    report::QRDBText Stojn{this, "Stojn", &Detail};
    report::QRBand Summary{this, "Summary", &ZGPQR, report::BandType::Summary};
    report::QRLabel PredalL{this, "PredalL", &Summary};
    report::QRLabel ZvenoPredalL{this, "ZvenoPredalL", &Summary};
    report::QRLabel SkladPredalL{this, "SkladPredalL", &Summary};
    report::QRLabel PoluchilL{this, "PoluchilL", &Summary};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &Summary};
    report::QRLabel MakerL{this, "MakerL", &Summary};
    report::QRSysData Printed{this, "Printed", &Summary};
};

} // namespace printing
