// TFSprNachProv: the layout of the provisions calculated for a month, a group per provision
// group with its totals, a line per customer and document, the month's total at the end.
#pragma once
#include <map>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace ledger {

// The form is used in a fixed order: construct it, hand over the month's rows with SetRows, set
// PreviewCaption, then run QuickRep1. The handlers bound in the constructor read TProv row by row,
// add to the sums and fill the labels just before each band prints.
class TFSprNachProv : public ui::Form {
public:
    explicit TFSprNachProv(ui::Component* owner);

    // The calculated rows ordered by group, customer and document.
    data::MemTable TProv;
    // Declared ahead of the bands that take its address: members are built in order of declaration
    // and destroyed in reverse, so the report outlives its bands. Each band precedes its labels
    // for the same reason.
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

    // Opens a group for each new Grupa value; the constructor pairs it with Footer1.
    report::QRGroup Header1{this, "Header1", &QuickRep1};
    report::QRLabel GrupaL{this, "GrupaL", &Header1};

    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    // Filled from the row_ counter, not from a field of TProv.
    report::QRLabel RowNo{this, "RowNo", &DetailBand1};
    report::QRLabel KlientL{this, "KlientL", &DetailBand1};
    report::QRLabel NDocL{this, "NDocL", &DetailBand1};
    report::QRLabel OstatakL{this, "OstatakL", &DetailBand1};
    report::QRLabel SrokL{this, "SrokL", &DetailBand1};
    report::QRLabel ZakasnL{this, "ZakasnL", &DetailBand1};
    report::QRLabel PercentL{this, "PercentL", &DetailBand1};
    // The previous month's provision, printed beside the current month's in ProvL.
    report::QRLabel PredhL{this, "PredhL", &DetailBand1};
    report::QRLabel ProvL{this, "ProvL", &DetailBand1};

    // Prints group_, while SummaryBand1 prints total_.
    report::QRBand Footer1{this, "Footer1", &QuickRep1, report::BandType::GroupFooter};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QuickRep1,
                                   report::BandType::PageFooter};
    report::QRLabel MakerL{this, "MakerL", &PageFooterBand1};
    report::QRSysData PrintedAt{this, "PrintedAt", &PageFooterBand1};
    report::QRLabel ProductL{this, "ProductL", &PageFooterBand1};

    // A copy of the rows and the groups' names; the period label "за MM.YYYYг.".
    void SetRows(data::DataSet& rows, const std::map<int, std::string>& groups,
                 const std::string& period);
    std::string PreviewCaption;

private:
    // One type for both levels, so that MakeTotals can serve both bands; the zero defaults make an
    // assignment of {} a full reset.
    struct Sums {
        double Ostatak = 0, PredhProv = 0, Provizia = 0;
    };
    // The band keeps a reference to sums, so the object must live as long as the form.
    void MakeTotals(report::QRBand& band, const std::string& caption, const Sums& sums,
                    const std::string& prefix);
    // group_ restarts at each group header, total_ only when the report starts a run.
    Sums group_, total_;
    int row_ = 0;
    // Left edges of the amount columns and their common width; the constructor sets them before it
    // calls MakeTotals.
    int xOstatak_ = 0, xPredh_ = 0, xProv_ = 0, amount_ = 0;
    // Group names by number, copied in SetRows.
    std::map<int, std::string> groups_;
};

} // namespace ledger
