// The stock reservations (1/705/310): the reservations known to the firm and the new ones of
// this document, each added in TReserveFormRed; saved together as document 310.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace contracts {

// One reservation as the dialog gives it.
struct NewReservation {
    std::string Sklad, Vid, Stoka, Klient, Srok;
    double Kol = 0;
};

// A reservation of one kind (`kind`, 0 material, 1 goods, 2 finished product) for a customer.
// reserved: the quantity already reserved of a warehouse, kind mark and item.
class TReserveFormRed : public ui::Form {
public:
    using ReservedQuantity = std::function<double(const std::string& warehouse,
                                                  const std::string& vid, const std::string& item)>;
    TReserveFormRed(ui::Component* owner, int kind, core::DateTime docDate,
                    ReservedQuantity reserved);

    ui::Label lbEdit4{this, "lbEdit4"}, KlName{this, "KlName"};
    ui::Edit Edit4{this, "Edit4"};
    ui::Label lbEdit5{this, "lbEdit5"}, SkladName{this, "SkladName"};
    ui::Edit Edit5{this, "Edit5"};
    ui::Label lbEdit1{this, "lbEdit1"}, MatName{this, "MatName"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label lbMrka{this, "lbMrka"}, Mrka{this, "Mrka"};
    ui::Label lbCena{this, "lbCena"}, Cena{this, "Cena"};
    ui::Label lbEdit2{this, "lbEdit2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label lbMaskEdit3{this, "lbMaskEdit3"};
    ui::MaskEdit MaskEdit3{this, "MaskEdit3"};
    ui::GroupBox StockPanel{this, "StockPanel"};
    ui::Label lbNalKol{this, "lbNalKol", &StockPanel}, NalKol{this, "NalKol", &StockPanel};
    ui::Label lbNalSt{this, "lbNalSt", &StockPanel}, NalSt{this, "NalSt", &StockPanel};
    ui::Button OKBtn{this, "OKBtn"}, CancelBtn{this, "CancelBtn"};

    void Edit4Exit();
    void Edit5Exit();
    void Edit1Exit();
    void Edit2Exit();
    void OKBtnClick();
    void Edit4DblClick();
    void Edit5DblClick();
    void Edit1DblClick();
    void Edit1KeyDown(int& key);

    // The reservation, read when the dialog ends with OK.
    const NewReservation& Chosen() const { return chosen_; }

private:
    bool QuantityAccepted();
    int kind_;
    core::DateTime docDate_;
    ReservedQuantity reserved_;
    double available_ = 0;
    bool known_ = false;   // a material was found and its stock shown
    std::string accepted_; // the quantity as accepted against the stock
    NewReservation chosen_;
};

class TfmReserve : public ui::Form {
public:
    explicit TfmReserve(ui::Component* owner);

    ui::Label lbMaskEdit1{this, "lbMaskEdit1"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::Label lbEdit3{this, "lbEdit3"};
    ui::Edit Edit3{this, "Edit3"};
    ui::Label lbSklads{this, "lbSklads"};
    ui::ComboBox Sklads{this, "Sklads"};
    ui::RadioGroup matOrStok{this, "matOrStok"};
    data::MemTable Rez;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button BitBtn3{this, "BitBtn3"}, BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};

    // The warehouse numbers beside the combo's items ("" for "Всички складове").
    std::vector<std::string> SkladsSL;

    void FormShow();
    void SkladsChange();
    void BitBtn3Click();
    void BitBtn1Click();
    void SpeedButton3Click();
    void FormKeyDown(int& key);

private:
    void LoadReservations();
    void AddRow(const NewReservation& r, bool isNew, const std::string& matName,
                const std::string& klName);
    double Reserved(const std::string& warehouse, const std::string& vid, const std::string& item);
    std::string filter_; // the warehouse the grid shows; "" every one
    int newRows_ = 0;    // the reservations added, not yet stored
};

} // namespace contracts
