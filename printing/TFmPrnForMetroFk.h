// The order-data dialog of a retail chain: the rows of the chain's table of alias DBKart in a
// grid, the captions read-only and the values (Zip) editable; each posted value is written at
// once, Zip only and for an existing row, through the server's checked write.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace printing {

// The rows of a chain's order-data table: no row is added or deleted, and a post writes only
// the row's Zip. A refused write throws and leaves the row in edit.
class ChainOrderRows : public catalogs::KartRows {
protected:
    void DoInitRecord(Row& row) override;
    void DoPost(Row& row, bool inserting, const Row* before) override;
    void DoDelete(const Row& row) override;
};

class TFmPrnForMetroFk : public ui::Form {
public:
    explicit TFmPrnForMetroFk(ui::Component* owner);
    ~TFmPrnForMetroFk() override;

    std::string TableName;
    // The server's provider of the table while the dialog is open.
    std::string DSPName;
    ChainOrderRows RCDS;

    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    void FormShow();
    // A row still in edit is posted; a refused write keeps the dialog open after "ОК" and is
    // dropped when the dialog is left otherwise.
    void FormCloseQuery(bool& canClose);
};

} // namespace printing
