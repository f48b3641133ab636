// TPrnCashList_Frm: the print of a cash count: the leva page, and the dollar and euro pages
// when their totals are above 0, as one composite job.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/CompositeReport.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace cash {

class TPrnCashList_Frm : public ui::Form {
public:
    explicit TPrnCashList_Frm(ui::Component* owner);

    // One page of the count: its report, title, date, totals and maker.
    struct Page {
        report::Report* QR = nullptr;
        report::QRLabel* PathL = nullptr;
        report::QRLabel* F_text = nullptr;
        report::QRLabel* Title = nullptr;
        report::QRLabel* DateL = nullptr;
        report::QRLabel* Sum = nullptr;
        report::QRLabel* Coins = nullptr;
        report::QRLabel* Sastavil = nullptr;
    };
    report::Report QRep{this, "QRep"};
    report::Report QuickRep1{this, "QuickRep1"};
    report::Report QuickRep2{this, "QuickRep2"};
    report::QRCompositeReport QRCR{this, "QRCR"};
    std::array<Page, 3> Pages;
    data::MemTable Cash, Dolar, Euro;

    // The counts of the three pages, the count's date and the maker.
    void Fill(data::MemTable& cash, data::MemTable& dolar, data::MemTable& euro,
              const std::string& date);
    // The leva page alone, or the composite with the pages whose totals are above 0.
    void Preview();
    bool Composite() const { return dolarTotal_ > 0 || euroTotal_ > 0; }

    void FormCreate();

private:
    void BuildPage(Page& page, report::Report& qr, data::MemTable& ds, const char* title,
                   bool coins);
    double dolarTotal_ = 0, euroTotal_ = 0;
};

} // namespace cash
