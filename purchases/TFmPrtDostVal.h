// The chooser of goods received by purchase protocol ("Работа с протоколи - Доставчик ..."):
// the supplier's protocols with an open balance, the open goods of the current one, the chosen
// quantity, unit price and exchange rate; returns one row under a protocol per marked line.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StringList.h"

namespace common {
struct ProtocolGoodsRequest;
}

namespace purchases {

class TFmPrtDostVal : public ui::Form {
public:
    explicit TFmPrtDostVal(ui::Component* owner);
    ~TFmPrtDostVal() override;

    // Table1: the open goods (Cust, NProt, Stoka, StokaName, Mrk, MrkName, ObDt, ObKt, Saldo,
    // ValCena, CCPOL, WidVal, ValutaName, pdds, KolChoice, NewEdCena; An5 the price as the
    // protocol account's level holds it; Marked the order in which the line was marked, 0 when
    // it is not). ProtCDS: the protocols (Cust, NProt, ValKurs, Vop, VidDoc, DataDoc, FkInfo,
    // VidVal).
    data::MemTable Table1;
    data::MemTable ProtCDS;

    ui::Panel HPan{this, "HPan"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &HPan};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label KolCap{this, "KolCap"};
    ui::Label SumCap{this, "SumCap"};
    ui::DBGrid CtrlGrd{this, "CtrlGrd"};
    ui::Label ValLC{this, "ValLC"};
    ui::Edit ValL{this, "ValL"};
    ui::Label ValNameC{this, "ValNameC"};
    ui::Label ValName{this, "ValName"};
    ui::BitBtn OkBtn{this, "OkBtn"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem MAllK{this, "MAllK", "Количество - всичко"};
    ui::MenuItem MK{this, "MK", "Количество ..."};
    ui::MenuItem EdCenaItem{this, "EdCenaItem", "Единична цена ..."};

    std::string DataSch; // the invoice's accounting date
    ui::StringList RetSud;
    int NRed = 0;
    std::string MainVal;
    bool DDSFlagG = false; // the invoice charges VAT on protocol goods
    int ModalRS = 0;

    void FormShow();
    void ProtCDSAfterScroll();
    void Table1AfterScroll();
    bool ValLExit();
    void MKClick();
    void EdCenaItemClick();
    void SpeedButton2Click();
    // Marks or unmarks the current line (Space or a double click in the grid).
    void ToggleMark();
    void OkBtnClick();
    void SpeedButton1Click();
    bool FillRetSud();

private:
    double Val_K = 1;
    int marks_ = 0;
    bool busy_ = false; // the datasets are being walked
};

// Reads the supplier's open protocol goods at the date into Table1 and their protocols into
// ProtCDS: the quantity and value balances of the protocol account (parameter row 20) whose
// level 1 is the supplier, one line per protocol, material, currency and unit price with a
// quantity left. False when there are none.
bool LoadSupplierProtocolGoods(const std::string& supplier, const std::string& date,
                               data::MemTable& Table1, data::MemTable& ProtCDS);

// The opener the purchase invoice calls: "Липсват протоколи за избрания доставчик!" when there
// are no open goods; otherwise the chooser, and its rows in Lines when it was confirmed.
bool ChooseSupplierProtocolGoods(const common::ProtocolGoodsRequest& request,
                                 ui::StringList& Lines);

// Installs the chooser as the line-dialog factory of goods by protocol.
void RegisterProtocolGoodsChooser();

} // namespace purchases
