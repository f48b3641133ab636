// "Резултати от проверката": the documents of a package that the firm holds already, left out of
// the import when the user goes on.
#pragma once
#include "platform/data/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace exchange {

class TDoubleSar_Frm : public ui::Form {
public:
    explicit TDoubleSar_Frm(ui::Component* owner);

    ui::Panel TitlePan{this, "TitlePan"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn NoBtn{this, "NoBtn"};
    ui::BitBtn OkBtn{this, "OkBtn"};

    // Shows the left-out documents with their number and the number still to import.
    void ShowDocuments(data::DataSet& leftOut, std::int64_t toImport);
};

} // namespace exchange
