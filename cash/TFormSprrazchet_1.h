// The unpaid-invoices window "Информация": the unpaid invoices of a customer or supplier at a
// date (code, text, invoice, date, liability, paid, remainder), filled and read by
// PickUnpaidInvoice.
#pragma once
#include <vector>

#include "cash/PickerSearch.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace cash {

class TFormSprrazchet_1 : public ui::Form {
public:
    explicit TFormSprrazchet_1(ui::Component* owner);
    ~TFormSprrazchet_1() override;

    ui::DBGrid Grd{this, "Grd"};
    ui::Button Button1{this, "Button1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Button SearchBtn{this, "SearchBtn"};

    // The server's rows (AInfoForPKO_1).
    data::MemTable CDS;

    // Shows CDS with the amounts in the mask.
    void ShowRows();

    void SearchBtnClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void Button1Click();
};

} // namespace cash
