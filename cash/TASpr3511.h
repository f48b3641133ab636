// TASpr3511 and TASpr3512: the layouts of the unprocessed bank statement rows in leva and in
// currency, grouped by date and by statement, the amount under the debit or credit column.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace cash {

class TASpr3511 : public ui::Form {
public:
    explicit TASpr3511(ui::Component* owner) : TASpr3511(owner, false) {}

    // The rows as the statement reads them (ADate, Bank, BankAcc, Num, Red, Text, Dt_Kt, Sum,
    // the bank's name; in currency also Kol and the currency's name).
    data::MemTable CDS_Izvl;
    report::Report QuickRep1{this, "QuickRep1"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QuickRep1,
                                   report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeaderBand1};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};
    report::QRSysData PageNo{this, "PageNo", &PageHeaderBand1};

    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand1};
    report::QRLabel LZaPeriod{this, "LZaPeriod", &TitleBand1};

    report::QRGroup QRGroup2{this, "QRGroup2", &QuickRep1};
    report::QRLabel DateL{this, "DateL", &QRGroup2};
    report::QRGroup QRGroup3{this, "QRGroup3", &QuickRep1};
    report::QRLabel BankL{this, "BankL", &QRGroup3};
    report::QRLabel BankAccL{this, "BankAccL", &QRGroup3};
    report::QRLabel NumL{this, "NumL", &QRGroup3};
    report::QRLabel CurrencyL{this, "CurrencyL", &QRGroup3};
    report::QRBand footer3{this, "footer3", &QuickRep1, report::BandType::GroupFooter};

    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    report::QRLabel RedL{this, "RedL", &DetailBand1};
    report::QRLabel TextL{this, "TextL", &DetailBand1};
    report::QRLabel DtSum{this, "DtSum", &DetailBand1};
    report::QRLabel KtSum{this, "KtSum", &DetailBand1};
    report::QRLabel KolL{this, "KolL", &DetailBand1};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QuickRep1,
                                   report::BandType::PageFooter};
    report::QRLabel MakerL{this, "MakerL", &PageFooterBand1};
    report::QRSysData PrintedAt{this, "PrintedAt", &PageFooterBand1};
    report::QRLabel ProductL{this, "ProductL", &PageFooterBand1};

    // The rows to print, in their order.
    void SetRows(const data::DataSet& rows);
    // The preview's caption.
    std::string PreviewCaption;

    void FormCreate();

protected:
    TASpr3511(ui::Component* owner, bool currency);

private:
    bool currency_;
};

class TASpr3512 : public TASpr3511 {
public:
    explicit TASpr3512(ui::Component* owner) : TASpr3511(owner, true) {}
};

} // namespace cash
