// TFriPNRUF: the invoices of a period by kind of payment and counterparty: per invoice its
// number, date, text, value, VAT and total, with each counterparty's, each kind's and the
// report's totals; the customers' captions, or the suppliers' after ShowSuppliers.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TFriPNRUF : public report::TFormR_M {
public:
    explicit TFriPNRUF(ui::Component* owner);

    // NachPl, NplName, NIzp, IzpName, NDoc, DataDoc, Text, Stojn, DDS, ObSum.
    data::MemTable FriNpTb;

    report::QRLabel TitleLabel{this, "TitleLabel", &QRBand1};
    report::QRLabel OtDoLabel{this, "OtDoLabel", &QRBand1};

    report::QRGroup PaymentGrp{this, "PaymentGrp", &R833};
    report::QRExpr PaymentL{this, "PaymentL", &PaymentGrp};
    report::QRGroup PartnerGrp{this, "PartnerGrp", &R833};
    report::QRLabel PartnerCap{this, "PartnerCap", &PartnerGrp};
    report::QRExpr PartnerL{this, "PartnerL", &PartnerGrp};
    report::QRChildBand ColumnHeads{this, "ColumnHeads", &R833, &PartnerGrp};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand PartnerFooter{this, "PartnerFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel PartnerTotalL{this, "PartnerTotalL", &PartnerFooter};
    report::QRBand PaymentFooter{this, "PaymentFooter", &R833, report::BandType::GroupFooter};
    report::QRExpr PaymentTotalL{this, "PaymentTotalL", &PaymentFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};

    // The detail's cells: number, date, text, value, VAT, total.
    std::vector<report::QRLabel*> Cells;
    // The sums of value, VAT and total of the counterparty, the kind and the report.
    std::vector<report::QRExpr*> PartnerSums, PaymentSums, TotalSums;

    std::string PreviewCaption;

    void ShowSuppliers();
};

} // namespace trade
