// TFSprSchProv: the layout of the receivables provisions report, grouped by the kind of change
// and by provision group, a line per customer and invoice with the provisions and difference.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cash/ProvisionLines.h"
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace cash {

class TFSprSchProv : public ui::Form {
public:
    explicit TFSprSchProv(ui::Component* owner);

    // The printed lines: the merged lines whose View is set, by kind and provision group, with
    // the names of the customer, the kind and the provision group.
    data::MemTable TProv;
    report::Report QuickRep1{this, "QuickRep1"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QuickRep1,
                                   report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeaderBand1};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};
    report::QRSysData PageNo{this, "PageNo", &PageHeaderBand1};

    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand1};
    report::QRLabel LZaPeriod{this, "LZaPeriod", &TitleBand1};

    report::QRBand ColumnHeaderBand1{this, "ColumnHeaderBand1", &QuickRep1,
                                     report::BandType::ColumnHeader};

    report::QRGroup Header1{this, "Header1", &QuickRep1};
    report::QRLabel GrupaL{this, "GrupaL", &Header1};
    report::QRGroup header2{this, "header2", &QuickRep1};
    report::QRLabel GrProvL{this, "GrProvL", &header2};

    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    report::QRLabel RowNo{this, "RowNo", &DetailBand1};
    report::QRLabel KlientL{this, "KlientL", &DetailBand1};
    report::QRLabel NDocL{this, "NDocL", &DetailBand1};
    report::QRLabel Prov0L{this, "Prov0L", &DetailBand1};
    report::QRLabel Prov1L{this, "Prov1L", &DetailBand1};
    report::QRLabel RazlikaL{this, "RazlikaL", &DetailBand1};

    report::QRBand footer2{this, "footer2", &QuickRep1, report::BandType::GroupFooter};
    report::QRBand Footer1{this, "Footer1", &QuickRep1, report::BandType::GroupFooter};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QuickRep1,
                                   report::BandType::PageFooter};
    report::QRLabel MakerL{this, "MakerL", &PageFooterBand1};
    report::QRSysData PrintedAt{this, "PrintedAt", &PageFooterBand1};
    report::QRLabel ProductL{this, "ProductL", &PageFooterBand1};

    // Names of the kinds (AProvSpr), of the provision groups with their percentage
    // (ProviziiGrupi) and of the customers (Klienty), by code.
    struct Names {
        std::map<int, std::string> Kinds;
        std::map<std::string, std::pair<std::string, double>> Groups;
        std::map<std::string, std::string> Customers;
    };
    // The lines to print; those without View are left out.
    void SetLines(const std::vector<ProvisionLine>& Lines, const Names& names);
    std::string PreviewCaption;

    void FormCreate();

private:
    // The sums of Prov0, Prov1 and Razlika of a footer: the provision group, the kind, the report.
    struct Sums {
        double Prov0 = 0, Prov1 = 0, Razlika = 0;
    };
    void MakeTotals(report::QRBand& band, const std::string& caption, const Sums& sums,
                    const std::string& prefix);
    Sums group2_, group1_, total_;
    int row_ = 0;
    int xProv0_ = 0, xProv1_ = 0, xRazlika_ = 0, amount_ = 0;
};

} // namespace cash
