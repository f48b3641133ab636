// The start ("Пускане на договор", 7671) or stop ("Прекратяване на договор", 7672) of a service
// contract: the contract shown read-only, the date and, for a start, the last invoice and the
// date the contract is invoiced up to; "Запис" saves the document.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace contracts {

class TUslDog_SS : public ui::Form {
public:
    explicit TUslDog_SS(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Label LNum{this, "LNum"};
    ui::Edit NumE{this, "NumE"};
    ui::Label LData{this, "LData"};
    ui::Edit DataE{this, "DataE"};
    ui::Label LText{this, "LText"};
    ui::Edit TextE{this, "TextE"};
    ui::Label LKlient{this, "LKlient"};
    ui::Edit KlientE{this, "KlientE"};
    ui::Label LFaktKl{this, "LFaktKl"};
    ui::Edit FaktKlE{this, "FaktKlE"};
    ui::Label LPod{this, "LPod"};
    ui::Edit PodE{this, "PodE"};
    ui::Label LSuma{this, "LSuma"};
    ui::Edit SumaE{this, "SumaE"};
    ui::Label LLines{this, "LLines"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label LOtDate{this, "LOtDate"};
    ui::MaskEdit OtDate{this, "OtDate"};
    ui::Label LFRa{this, "LFRa"};
    ui::Edit FRa{this, "FRa"};
    ui::Label LDataFra{this, "LDataFra"};
    ui::MaskEdit DataFra{this, "DataFra"};
    ui::Label LFraDo{this, "LFraDo"};
    ui::MaskEdit FraDo{this, "FraDo"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    data::MemTable Lines;

    // Mode 7671 (start) or 7672 (stop) for the contract shown.
    void Prepare(int mode, const std::string& id, const std::string& date, const std::string& text,
                 const std::string& klient, const std::string& faktKl, const std::string& pod,
                 const std::string& suma, data::DataSet& lines);
    void OkBtnClick();
    int Mode() const { return mode_; }
    // The document was saved.
    bool Saved() const { return saved_; }

private:
    int mode_ = 0;
    bool saved_ = false;
    std::string id_;
};

} // namespace contracts
