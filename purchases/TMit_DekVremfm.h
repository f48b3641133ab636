// The temporary customs declaration (739): goods taken out of the bonded warehouse account line
// by line in the goods-line dialog, the cost rows of the template, the duty spread over the
// lines, the records and the save.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "purchases/CustomsDeclarationHeader.h"
#include "purchases/CustomsDeclarationVat.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace purchases {

class TMit_DekVremfm : public ui::Form {
public:
    explicit TMit_DekVremfm(ui::Component* owner);
    ~TMit_DekVremfm() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label5{this, "Label5"};
    ui::Edit VidValutaE{this, "VidValutaE"};
    ui::Label Label9{this, "Label9"};
    ui::Label Label6{this, "Label6"};
    ui::Edit KursEdit{this, "KursEdit"};
    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5"};
    ui::SpeedButton SpeedButton6{this, "SpeedButton6"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};
    ui::DBGrid DBGrid2{this, "DBGrid2"};
    ui::Label Label7{this, "Label7"};
    ui::Label SumLabel{this, "SumLabel"};
    ui::Label Label8{this, "Label8"};
    ui::Label Label4{this, "Label4"};

    // Cost rows (SMito) and goods lines (SMitDekMatVrem); null when not borrowed.
    data::MemTable* tbDanni() { return tbDanni_.get(); }
    data::MemTable* matTable() { return matTable_.get(); }
    // The counterparty of the deal: the last cost row of kind 0 posted with one.
    const std::string& DealCounterparty() const { return deal_; }
    bool Distributed() const { return distributed_; }
    bool GoodsChanged() const { return changed_; }

    void FormShow();
    void MaskEdit2Exit();
    void Edit2Exit();
    void MaskEdit1Exit();
    void VidValutaEExit();
    void PickCurrency();
    void KursEditExit();
    void BitBtn3Click();
    void BitBtn4Click();
    // The handler of both distribution buttons: Tag 100 by rates, 200 by value.
    void SpeedButton5Click(int tag);
    void BitBtn1Click();
    void SpeedButton4Click();
    void FormKeyDown(int& key, ui::ShiftState shift);
    // The goods lines changed: the sums again and the mark.
    void GoodsLinesChanged();

    // Checks 1 to 5 of the save; false after the message of the one that failed.
    bool CheckSave();
    void BuildRecords(data::DataSet& records);

private:
    void BuildControls();
    void BindEvents();
    void Focus(ui::Control& c);
    DeclarationHeader Header();
    void CostBeforePost();
    void PickCounterparty();
    void ShowSums();

    std::unique_ptr<data::MemTable> tbDanni_, matTable_;
    DeclarationVat vat_;
    std::string deal_;
    std::string gain_, loss_, bondedAccount_, bondedAnalytic_;
    bool batchFlag_ = false;
    bool distributed_ = false;
    bool changed_ = true;
    int vatPeriod_ = 0;
};

void RegisterTemporaryDeclarationWindow();

} // namespace purchases
