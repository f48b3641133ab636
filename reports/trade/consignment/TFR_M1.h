// TFR_M1: the remainders under protocols per customer, protocol and article: received,
// returned, invoiced and remaining quantity with the price and value, the second unit's figures
// on a child line, the totals of each protocol and customer and the total value. The supplier
// variant counts from the credit side; the protocols-only variant prints one line per protocol
// and currency with its remaining value.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TFR_M1 : public report::TFormR_M {
public:
    explicit TFR_M1(ui::Component* owner);

    // The columns of the work table RForValProt.
    data::MemTable Table1;

    report::QRGroup CustGroup{this, "CustGroup", &R833};
    report::QRLabel CustL{this, "CustL", &CustGroup};
    report::QRLabel CustCap{this, "CustCap", &CustGroup};

    report::QRGroup ProtGroup{this, "ProtGroup", &R833};
    report::QRLabel ProtL{this, "ProtL", &ProtGroup};
    report::QRLabel ProtCap{this, "ProtCap", &ProtGroup};
    report::QRLabel ValL{this, "ValL", &ProtGroup};
    report::QRLabel ValCap{this, "ValCap", &ProtGroup};
    report::QRLabel KolHead{this, "KolHead", &ProtGroup};
    std::array<std::unique_ptr<report::QRLabel>, 9> Heads;

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    // Code, name, unit, received, returned, invoiced, remaining, price, value.
    std::array<std::unique_ptr<report::QRLabel>, 9> Cells;
    report::QRChildBand Mr2Child{this, "Mr2Child", &R833, &Detail};
    report::QRLabel Mr2Unit{this, "Mr2Unit", &Mr2Child};
    std::array<std::unique_ptr<report::QRLabel>, 4> Mr2Cells;

    report::QRBand ProtFooter{this, "ProtFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel ProtTotalL{this, "ProtTotalL", &ProtFooter};
    std::array<std::unique_ptr<report::QRLabel>, 5> ProtTotals;
    report::QRBand CustFooter{this, "CustFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel CustTotalL{this, "CustTotalL", &CustFooter};
    std::array<std::unique_ptr<report::QRLabel>, 5> CustTotals;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    report::QRLabel TotalSuma{this, "TotalSuma", &Summary};

    // Captions of the protocols by (customer, protocol); a protocol not there prints none.
    std::map<std::pair<std::string, std::string>, std::string> ProtocolCaptions;
    // The second unit's short name and factor of the articles that have a valid one.
    std::map<std::string, std::pair<std::string, double>> SecondUnits;
    std::string PreviewCaption;

    // The supplier side: received is the credit, remaining the quantity itself.
    void SetSupplierSide();
    // One line per protocol and currency with its remaining value (VKurs).
    void SetProtocolsOnly();
    void SetRows(const data::DataSet& rows);

private:
    bool supplier_ = false, protocolsOnly_ = false;
    std::array<double, 5> prot_{}, cust_{};
    double total_ = 0;
    // received, returned, invoiced, remaining, value of the current row.
    std::array<double, 5> Current();
};

} // namespace trade
