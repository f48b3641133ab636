// The production quantities of one customer order ("Пускане в производство (Лимитиране)"): per
// warehouse and article, left to deliver, in production, in stock and free.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace analysis {

class TSetVuvProizv_Frm : public ui::Form {
public:
    explicit TSetVuvProizv_Frm(ui::Component* owner);

    ui::DBGrid DBGrid1{this, "DBGrid1"};
    // The order's lines as the server returns them; the grid shows them.
    data::MemTable Rows;

    // Loads the lines of the order; false, with the server's refusal shown, when it fails.
    bool LoadOrder(const std::string& year, const std::string& month, const std::string& customer,
                   const std::string& order);
};

// Opens the window on the order (year and month of its date as texts) without waiting; nothing
// when the server refuses.
void ShowOrderProductionQuantities(const std::string& year, const std::string& month,
                                   const std::string& customer, const std::string& order);

} // namespace analysis
