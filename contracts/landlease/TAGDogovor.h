// The lease contract entry (1/565/5656): the contract with its owner, the way the rent is
// distributed among the owner's heirs and the plots it covers, chosen one by one in
// TFillMasFrm; saved as document 5656.
#pragma once
#include <optional>
#include <string>

#include "contracts/posting/LeaseShares.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace contracts {

// "Попълване на договор за аренда": one plot through its municipality, massif and locality, and
// with the heirs' group on, the heirs who receive its rent.
class TFillMasFrm : public ui::Form {
public:
    TFillMasFrm(ui::Component* owner, int ownerNo, bool heirs);

    ui::GroupBox ObGroup{this, "ObGroup"}, AreaGroup{this, "AreaGroup"}, MasGroup{this, "MasGroup"},
        PlotGroup{this, "PlotGroup"}, HeirGroup{this, "HeirGroup"};
    ui::Label lbEdit2{this, "lbEdit2", &ObGroup}, ObName{this, "ObName", &ObGroup};
    ui::Edit Edit2{this, "Edit2", &ObGroup};
    ui::Label lbEdit1{this, "lbEdit1", &AreaGroup}, AreaName{this, "AreaName", &AreaGroup};
    ui::Edit Edit1{this, "Edit1", &AreaGroup};
    ui::Label lbedFind{this, "lbedFind", &MasGroup}, MasName{this, "MasName", &MasGroup};
    ui::Edit edFind{this, "edFind", &MasGroup};
    ui::Label lbIdent{this, "lbIdent", &MasGroup}, Ident{this, "Ident", &MasGroup};
    ui::Label lbUse{this, "lbUse", &MasGroup}, Use{this, "Use", &MasGroup};
    ui::Label lbMasPlo6t{this, "lbMasPlo6t", &MasGroup}, MasPlo6t{this, "MasPlo6t", &MasGroup};
    ui::Label lbRenta{this, "lbRenta", &MasGroup}, Renta{this, "Renta", &MasGroup};
    ui::Label lbEntered{this, "lbEntered", &MasGroup}, Entered{this, "Entered", &MasGroup};
    ui::Label lbEdit3{this, "lbEdit3", &PlotGroup}, PlotName{this, "PlotName", &PlotGroup};
    ui::Edit Edit3{this, "Edit3", &PlotGroup};
    ui::Label lbKV{this, "lbKV", &PlotGroup}, KV{this, "KV", &PlotGroup};
    ui::Label lbNslNum{this, "lbNslNum", &HeirGroup};
    ui::Edit Edit4{this, "Edit4", &HeirGroup};
    ui::Label NslNAme{this, "NslNAme", &HeirGroup};
    ui::Label lbShare{this, "lbShare", &HeirGroup};
    ui::Edit Share{this, "Share", &HeirGroup};
    ui::Label lbProc{this, "lbProc", &HeirGroup}, ProcText{this, "ProcText", &HeirGroup};
    ui::Button Button1{this, "Button1", &HeirGroup}, Button2{this, "Button2", &HeirGroup};
    ui::Button OkBtn{this, "OkBtn"}, CancelBtn{this, "CancelBtn"};

    // The plot chosen, read when the dialog ends with OK.
    struct Plot {
        std::string Ob, Mest, MesTxt, MAsiv, MasivTxt, Plosht;
        double Area = 0, Rate = 0;
    };
    const std::optional<Plot>& Chosen() const { return plot_; }
    const std::vector<HeirShare>& Shares() const { return shares_; }
    double Proc = 0;

    // F10 or a double click in a level's edit: its pick list; the chosen row becomes the level's.
    void PickLevel(int level);
    void Edit2Exit();
    void Edit1Exit();
    void edFindExit();
    void Edit3Exit();
    void Edit4Exit();
    void Button1Click();
    void Button2Click();
    void OkBtnClick();
    // "Въведени ": the areas of the locality's plots.
    void Calc();

private:
    int owner_;
    bool heirs_;
    std::optional<Plot> plot_;
    std::vector<HeirShare> shares_;
};

class TAGDogovor : public ui::Form {
public:
    explicit TAGDogovor(ui::Component* owner);

    ui::Label lbDgID{this, "lbDgID"};
    ui::Edit DgID{this, "DgID"};
    ui::Label lbOwn{this, "lbOwn"}, lbOWNAme{this, "lbOWNAme"}, lbEGN{this, "lbEGN"},
        lbOwAdres{this, "lbOwAdres"};
    ui::Edit Own{this, "Own"}, OWNAme{this, "OWNAme"}, EGN{this, "EGN"}, OwAdres{this, "OwAdres"};
    ui::Label lbData{this, "lbData"}, lbDataSch{this, "lbDataSch"}, lbNaslBr{this, "lbNaslBr"};
    ui::MaskEdit Data{this, "Data"}, DataSch{this, "DataSch"};
    ui::Edit NaslBr{this, "NaslBr"};
    ui::GroupBox RentGroup{this, "RentGroup"};
    ui::RadioButton Prc{this, "Prc", &RentGroup}, PoNsl{this, "PoNsl", &RentGroup},
        PoProcent{this, "PoProcent", &RentGroup};
    data::MemTable TMPTb;
    ui::DBGrid GRD{this, "GRD"};
    ui::Button PLBtn{this, "PLBtn"}, BitBtn1{this, "BitBtn1"}, BitBtn3{this, "BitBtn3"};
    ui::SpeedButton StornoBtn{this, "StornoBtn"};
    ui::Button BitBtn4{this, "BitBtn4"};

    void FormShow();
    void DgIDChange();
    void OwnChange();
    void DataSchExit();
    void PLBtnClick();
    void BitBtn1Click();
    void BitBtn3Click();
    void StornoBtnClick();
    void BitBtn4Click();

private:
    // Adds the plot the dialog chose; false with "Дублиране на кода!" for one already there.
    bool AddPlot(const TFillMasFrm::Plot& plot, const std::string& rn);
    std::string dogDate_, dogB_, dogE_, vnoska_;
};

} // namespace contracts
