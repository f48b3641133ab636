// The reversal print: the archive number and date of the reversing document, the year, month,
// document type and archive number of the reversed one, the reason and who reversed it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace documents {

class TStornoRUF : public ui::Form {
public:
    explicit TStornoRUF(ui::Component* owner);

    report::Report StornoQR{this, "StornoQR"};
    report::QRBand TitleBand1{this, "TitleBand1", &StornoQR, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand1};
    report::QRLabel ArhNoCap{this, "ArhNoCap", &TitleBand1};
    report::QRLabel ArhNoL{this, "ArhNoL", &TitleBand1};
    report::QRLabel SchDataCap{this, "SchDataCap", &TitleBand1};
    report::QRLabel SchDataL{this, "SchDataL", &TitleBand1};
    report::QRLabel OldDocCap{this, "OldDocCap", &TitleBand1};
    report::QRLabel GodinaCap{this, "GodinaCap", &TitleBand1};
    report::QRLabel GodinaL{this, "GodinaL", &TitleBand1};
    report::QRLabel MesecCap{this, "MesecCap", &TitleBand1};
    report::QRLabel MesecL{this, "MesecL", &TitleBand1};
    report::QRLabel NEDCap{this, "NEDCap", &TitleBand1};
    report::QRLabel NEDL{this, "NEDL", &TitleBand1};
    report::QRLabel OldArhNoCap{this, "OldArhNoCap", &TitleBand1};
    report::QRLabel OldArhNoL{this, "OldArhNoL", &TitleBand1};
    report::QRLabel PrichinaCap{this, "PrichinaCap", &TitleBand1};
    report::QRMemo PrichinaMemo{this, "PrichinaMemo", &TitleBand1};
    report::QRLabel UserCap{this, "UserCap", &TitleBand1};
    report::QRLabel UserName{this, "UserName", &TitleBand1};
};

// What the print shows: the captions of its labels.
struct StornoPrintData {
    std::string ArhNo;   // the reversal's archive number, "Sar1-Sar2"
    std::string SchData; // the accounting date
    std::string Godina;  // year and month of the reversed document
    std::string Mesec;
    std::string NED;                   // document type
    std::string OldArhNo;              // the reversed document's archive number
    std::vector<std::string> Prichina; // the reason lines
    std::string UserName;
};

// Fills the print and opens its preview, captioned "Сторно на документ".
void PrintStornoDocument(const StornoPrintData& data);

// The program's preview window for the print with a caption; installed at start-up by a
// subsystem that owns the preview. Not installed: the report engine's preview window.
using StornoPreviewWindow = std::function<void(report::Report& report, const std::string& caption)>;
void SetStornoPreviewWindow(StornoPreviewWindow window);

} // namespace documents
