// The service contract card file (4/702/767): the contract's fields, its service lines and its
// amount, saved with its lines in one call; the start and stop of the contract and the report of
// running contracts.
#pragma once
#include <string>
#include <vector>

#include "catalogs/TFmKart.h"
#include "contracts/posting/ContractTerms.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace contracts {

class TFmKart_UslDog : public catalogs::TFmKart {
public:
    explicit TFmKart_UslDog(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit DataE{this, "DataE"};
    ui::Label Label3{this, "Label3"};
    ui::Edit KlientE{this, "KlientE"};
    ui::Label LKlient{this, "LKlient"};
    ui::Edit NKlient{this, "NKlient"};
    ui::Label Label4{this, "Label4"};
    ui::Edit TextE{this, "TextE"};
    ui::Label Label5{this, "Label5"};
    ui::Edit FaktKlE{this, "FaktKlE"};
    ui::Label LFaktKl{this, "LFaktKl"};
    ui::Edit NFaktKl{this, "NFaktKl"};
    ui::Label Label6{this, "Label6"};
    ui::Edit FaktPodE{this, "FaktPodE"};
    ui::Label LFaktPod{this, "LFaktPod"};
    ui::Edit NFaktPod{this, "NFaktPod"};
    ui::Label Label7{this, "Label7"};
    ui::Edit PeriodE{this, "PeriodE"};
    ui::Label Label8{this, "Label8"};
    ui::Edit MeecE{this, "MeecE"};
    ui::Label Label9{this, "Label9"};
    ui::Edit SumaE{this, "SumaE"};
    ui::Label Label15{this, "Label15"};
    ui::Edit BroqchE{this, "BroqchE"};
    ui::Label Label10{this, "Label10"};
    ui::Edit NachPlE{this, "NachPlE"};
    ui::Label LNachPl{this, "LNachPl"};
    ui::Edit NNachPl{this, "NNachPl"};
    ui::Label Label11{this, "Label11"};
    ui::Edit NaprE{this, "NaprE"};
    ui::Label LNapr{this, "LNapr"};
    ui::Edit NNapr{this, "NNapr"};
    ui::Label Label16{this, "Label16"};
    ui::Edit ZvenoE{this, "ZvenoE"};
    ui::Label LZveno{this, "LZveno"};
    ui::Edit NZveno{this, "NZveno"};
    ui::Label Label12{this, "Label12"}; // "Процент" or "Бр. месеци"
    ui::Edit OtstPrE{this, "OtstPrE"};
    ui::Label Label14{this, "Label14"};
    ui::Edit DopInfoE{this, "DopInfoE"};
    ui::Label Label13{this, "Label13"};
    ui::RadioGroup RGOtstMes{this, "RGOtstMes"};
    ui::Label Label17{this, "Label17"};
    ui::RadioGroup RGCalcSuma{this, "RGCalcSuma"};
    ui::Label Label18{this, "Label18"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};

    // The lines of the contract shown.
    data::MemTable MT_DogUsl;
    bool FlCalcSum = true;
    int MaxRov = 0; // the largest line number

    void FormCreate() override;
    void FormShow() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void btnOKClick() override;
    void btnEscClick() override;
    void btnRepClick() override;
    void BitBtn1Click();
    void BitBtn3Click();

    // The contract's amount from the lines and the terms shown (CalcSum).
    void CalcSum();
    // The lines as the contract's terms give them.
    std::vector<ContractLine> LinesShown();

protected:
    void FieldsLoaded() override;
    void SetBrowsing() override;

private:
    bool Editing();
    int PeriodShown();
    void LoadLines(const std::string& id);
    void AppendEmptyLine();
    void LineAfterPost();
    void OtstPrExit();
    void PeriodExit();
    void BroqchExit();
    void OtstMesClick();
    void CalcSumaClick();
    void RefreshNames();
    void PickInto(ui::Edit& edit, const std::string& alias, const std::string& table,
                  const std::string& fields, const std::string& filter, int feature,
                  const std::string& caption, const std::string& columns);
    void SetStartStop(bool enabled);
    void OpenRunDialog(int ned);
    void PlaceChoices();
    void BuildLines();
    void BindEvents();
    int activen_ = -1;
};

} // namespace contracts
