// Tmag_OTP_fm: the printed reported cash of the shops, grouped by shop or MOL, each posted
// delivery under "Приход" and each sales report under "Разход".
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace shop {

// Prints income and expense documents under a heading for each holder, with one pair of totals at
// the end. It derives straight from ui::Form and so declares its own data table, report, page
// header and title. The constructor fixes the layout and binds the report to Temp; the caller
// fills Temp with rows ordered by holder and calls Arrange before printing. The names given to the
// controls matter, since the constructor uses those of the detail fields as data field names.
class Tmag_OTP_fm : public ui::Form {
public:
    explicit Tmag_OTP_fm(ui::Component* owner);

    // The rows of MagOTP_rep.
    data::MemTable Temp;

    // Keeps the address of Temp as its data set. Declared after Temp, it is destroyed before it.
    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QRep, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand};
    report::QRBand ColumnBand{this, "ColumnBand", &QRep, report::BandType::ColumnHeader};
    // The five captions are named members, matched to columns by their order in the constructor's
    // list.
    report::QRLabel DataH{this, "DataH", &ColumnBand};
    report::QRLabel ArhH{this, "ArhH", &ColumnBand};
    report::QRLabel NomerH{this, "NomerH", &ColumnBand};
    report::QRLabel PrihodH{this, "PrihodH", &ColumnBand};
    report::QRLabel RazhodH{this, "RazhodH", &ColumnBand};
    // Has a heading but no footer band, so there is no subtotal for each holder.
    report::QRGroup MolGroup{this, "MolGroup", &QRep};
    report::QRExpr MolExpr{this, "MolExpr", &MolGroup};
    report::QRBand DetailBand{this, "DetailBand", &QRep, report::BandType::Detail};
    // The quoted names of this field and the four after it must equal the column names in Temp.
    report::QRDBText Data{this, "Data", &DetailBand};
    report::QRDBText Arh{this, "Arh", &DetailBand};
    report::QRDBText Nomer{this, "Nomer", &DetailBand};
    report::QRDBText Prihod{this, "Prihod", &DetailBand};
    report::QRDBText Razhod{this, "Razhod", &DetailBand};
    report::QRBand SummaryBand{this, "SummaryBand", &QRep, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumPrihod{this, "SumPrihod", &SummaryBand};
    report::QRExpr SumRazhod{this, "SumRazhod", &SummaryBand};
    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};

    // The holder's caption ("Магазин" or "МОЛ") in the group's band.
    void Arrange(const std::string& holder);
};

} // namespace shop
