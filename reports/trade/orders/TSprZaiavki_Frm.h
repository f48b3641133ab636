// TSprZaiavki_Frm: the received orders: per customer (or supplier, or customer group), order and
// warehouse the ordered, invoiced and outstanding quantities of the articles with the
// outstanding value, with the totals of each order, warehouse and of the report.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

struct ReceivedOrdersParams;

class TSprZaiavki_Frm : public report::TFormR_M {
public:
    explicit TSprZaiavki_Frm(ui::Component* owner);

    // The rows of ReadReceivedOrders.
    data::MemTable Rows;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel CgrCap{this, "CgrCap", &QRBand1};
    report::QRLabel CgrName{this, "CgrName", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup CustGrp{this, "CustGrp", &R833};
    report::QRLabel CustCap{this, "CustCap", &CustGrp};
    report::QRLabel CustNum{this, "CustNum", &CustGrp};
    report::QRLabel KlCap{this, "KlCap", &CustGrp};
    report::QRGroup DocPan{this, "DocPan", &R833};
    report::QRLabel ndoc{this, "ndoc", &DocPan};
    report::QRLabel DocDate{this, "DocDate", &DocPan};
    report::QRGroup Sklband{this, "Sklband", &R833};
    report::QRLabel SklText{this, "SklText", &Sklband};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand SklFtBnd{this, "SklFtBnd", &R833, report::BandType::GroupFooter};
    report::QRBand DocFooter{this, "DocFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel DocTotal{this, "DocTotal", &DocFooter};
    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel AllTotal{this, "AllTotal", &SummaryBnd};

    // The detail texts: ST, MatName, Mrka, ZKol, Dkol, PoFakt, Ost, Price, Suma.
    std::vector<report::QRLabel*> Cells;

    // The bands, captions and columns of the variant; groupCaption is the firm's word for a
    // customer group, groupName the chosen group's name.
    void SetVariant(const ReceivedOrdersParams& p, const std::string& groupCaption,
                    const std::string& groupName);
    void SetRows(const data::DataSet& rows);

private:
    void PlaceColumns(int w);
    void PlaceGroups(int w);
    void PlaceSums();
    std::vector<int> lefts_, widths_; // the columns' edges
    bool invoices_ = true;
    std::string custCaption_;
    int variant_ = 1;
};

} // namespace trade
