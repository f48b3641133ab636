// TKlientiObRF: the layout of per-contragent totals: number, name, address and three amount
// columns (receivable, paid, remainder by default), an optional group band with its totals, the
// report's totals and the column numbers repeated from page 2. TDostObRF is the suppliers' form
// of the same layout.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TKlientiObRF : public report::TFormR_M {
public:
    explicit TKlientiObRF(ui::Component* owner);

    // NDost, CuName, Addr, SumDt, SumKt (and Grupa, GrName or Smetka when grouped).
    data::MemTable DostObTb;
    // The chart of accounts (Ms_id, Ms_Text) for a grouping by account.
    data::MemTable SubTB;
    int EGod = 0, EMes = 0;
    // The paid-filter flag of the customer totals.
    bool Null = false;

    report::QRLabel QRMemo1{this, "QRMemo1", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRLabel FiltCap{this, "FiltCap", &QRBand1};

    report::QRGroup HeadGroup{this, "HeadGroup", &R833};
    report::QRLabel ZadaljCap{this, "ZadaljCap", &HeadGroup};
    report::QRLabel PlatenoCap{this, "PlatenoCap", &HeadGroup};
    report::QRLabel OstatukCap{this, "OstatukCap", &HeadGroup};
    report::QRChildBand ChildBand1{this, "ChildBand1", &R833, &QRBand2};

    report::QRGroup CgBnd{this, "CgBnd", &R833};
    report::QRLabel CgExpr{this, "CgExpr", &CgBnd};

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText NDost{this, "NDost", &Detail};
    report::QRDBText CuName{this, "CuName", &Detail};
    report::QRDBText Addr{this, "Addr", &Detail};
    report::QRLabel SCena{this, "SCena", &Detail};
    report::QRLabel QRExpr2{this, "QRExpr2", &Detail};
    report::QRLabel QRExpr4{this, "QRExpr4", &Detail};

    report::QRBand CgFbnd{this, "CgFbnd", &R833, report::BandType::GroupFooter};
    report::QRLabel CgTotalL{this, "CgTotalL", &CgFbnd};
    std::array<std::unique_ptr<report::QRLabel>, 3> GroupSums;
    report::QRBand HeadFooter{this, "HeadFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel TotalL{this, "TotalL", &HeadFooter};
    std::array<std::unique_ptr<report::QRLabel>, 3> TotalSums;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel AccountantL{this, "AccountantL", &Summary};

    // The three amounts of the current row (default SumDt, SumKt, SumDt - SumKt).
    std::function<std::array<double, 3>(data::DataSet& row)> Amounts;
    // The caption of the group band for the current row.
    std::function<std::string(data::DataSet& row)> GroupCaption;
    std::string PreviewCaption;

    // Takes the rows in the given order ("Grupa;NDost"); an empty order keeps theirs.
    void SetRows(const data::DataSet& rows, const std::string& order);
    // The group band on `field` with its caption, or off with an empty field.
    void SetGrouping(const std::string& field);
    // Reads the chart of accounts into SubTB (one bound read, both modes).
    void LoadAccountNames();
    // The name of an account from SubTB.
    std::string AccountName(const std::string& account);

protected:
    TKlientiObRF(ui::Component* owner, std::string name);
    // The column captions and numbers; the first is the number column's caption.
    std::vector<std::unique_ptr<report::QRLabel>> captions_;

private:
    std::array<double, 3> group_{}, total_{};
    void Build();
};

// The suppliers' totals: payable (SumKt), paid (SumDt) and remainder, grouped by customer group
// in DostGrpBnd and FootBnd.
class TDostObRF : public TKlientiObRF {
public:
    explicit TDostObRF(ui::Component* owner);

    std::unique_ptr<report::QRLabel> ManagerL;
};

} // namespace trade
