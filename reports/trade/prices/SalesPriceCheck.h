// The sales-price check (3/313/3143): the goods lines of the period's posted sales invoices whose
// unit price differs from the price of the invoice's own price list on its date, in the MDI
// window TCheckSellPrices_frm.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace trade {

struct SalesPriceCheckQuery {
    core::DateTime From{}, To{}; // DataSch, both days whole
    std::string PriceList;       // empty: every invoice with a price list
    std::string User;            // empty: every author
};

// Rows Skld, Mat_Usl, An1 (customer), An2 (invoice number), VidCena, FirstEdCena (list price),
// FirstEdCenaIzp (line price rounded up to the price mask), FirstKol, Koef, OtsSumPrc,
// Smetka_Pr (author), An1_pr, An2_pr, An3_pr (accounting date, date and time written), An4, An5
// (Sar1, Sar2), MSmetka (kind), CuName, MatName, UsrName. A line whose article has no price in
// the list is left out. progress gets the invoice's place and the number of invoices.
std::unique_ptr<data::MemTable>
SalesPriceDifferences(const SalesPriceCheckQuery& q,
                      const std::function<void(int, int)>& progress = {});

class TCheckSellPrices_frm : public ui::Form {
public:
    explicit TCheckSellPrices_frm(ui::Component* owner);

    ui::Panel Panel1{this, "Panel1"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel1};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit FromDate{this, "FromDate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit ToDate{this, "ToDate", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2", &Panel1};
    ui::Edit PrcFilt{this, "PrcFilt", &GroupBox2};
    ui::Label PrcCap{this, "PrcCap", &GroupBox2};
    ui::GroupBox GroupBox3{this, "GroupBox3", &Panel1};
    ui::Edit UsrFilt{this, "UsrFilt", &GroupBox3};
    ui::Label UsrCap{this, "UsrCap", &GroupBox3};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel1};
    ui::DBGrid DBGrid1{this, "DBGrid1"};

    // The last result; the grid shows it.
    data::MemTable RSTB;

    void PrcFiltExit();
    void PrcFiltDblClick();
    void BitBtn1Click();

private:
    bool ReadDate(ui::MaskEdit& field, core::DateTime& out);
};

void ShowSalesPriceCheck();

} // namespace trade
