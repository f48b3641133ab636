// The delivered-goods protocol line ("По протоколи за доставени стоки"): one open line of the
// supplier's purchase protocols chosen, its quantity (not above the open one) and unit price
// typed; returned as a row under a protocol with the book value and the stock account the
// protocol debited.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringList.h"

namespace common {
struct DeliveredGoodsLineRequest;
}

namespace purchases {

class TAFStokiProto : public ui::Form {
public:
    explicit TAFStokiProto(ui::Component* owner);
    ~TAFStokiProto() override;

    // The open lines (as the goods-by-protocol chooser reads them) and their protocols.
    data::MemTable Table1;
    data::MemTable ProtCDS;

    ui::DBGrid LinesGrd{this, "LinesGrd"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Label CenaC{this, "CenaC"};
    ui::Edit CenaE{this, "CenaE"};
    ui::BitBtn OKBtn{this, "OKBtn"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};

    std::string DataSch;
    bool Vat = false; // VAT is charged on the protocol goods
    int NRed = 0;
    ui::StringList RetSud;

    // Moves to the line of a row being corrected (supplier, material, protocol) and shows its
    // quantity and price.
    void FillFields(const std::vector<std::string>& row);
    void LinesGrdClick();
    void OKBtnClick();
};

// The launcher's factory: the dialog over the supplier's open protocol lines; the row on OK.
bool EditDeliveredGoodsLine(const common::DeliveredGoodsLineRequest& request,
                            ui::StringList& Lines);

// Installs the dialog as the line-dialog factory of delivered goods.
void RegisterDeliveredGoodsLineDialog();

} // namespace purchases
