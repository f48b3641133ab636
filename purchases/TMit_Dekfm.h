// The customs declaration (736): the header, the cost rows from the template, the purchase
// documents whose goods it takes, the spreading of the duty over those goods and the save.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "purchases/CustomsDeclarationHeader.h"
#include "purchases/CustomsDeclarationVat.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace purchases {

class TMit_Dekfm : public ui::Form {
public:
    explicit TMit_Dekfm(ui::Component* owner);
    ~TMit_Dekfm() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit DataSch{this, "DataSch"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit DataDoc{this, "DataDoc"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};
    ui::RadioGroup matOrStok{this, "matOrStok"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5"};
    ui::SpeedButton SpeedButton6{this, "SpeedButton6"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::DBGrid DBGrid2{this, "DBGrid2"};
    ui::Label TotalValue{this, "TotalValue"};
    ui::Label TotalMito{this, "TotalMito"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem DeleteGoodsItem{this, "DeleteGoodsItem", "Изтриване на избраните редове"};
    ui::MenuItem CorrectValueItem{this, "CorrectValueItem", "Корекция на стойността"};

    // Cost rows (SMito), documents (SMitDocs) and goods (SMitDekMat); null when not borrowed.
    data::MemTable* Costs() { return TBDanni.get(); }
    data::MemTable* Documents() { return DocTable.get(); }
    data::MemTable* Goods() { return MatTable.get(); }
    bool Distributed() const { return Razpredeleni; }
    bool DocumentsChanged() const { return changed_; }
    const DeclarationVat& Vat() const { return vat_; }

    void FormShow();
    void DataSchExit();
    void Edit2Exit();
    void DataDocExit();
    void BitBtn3Click();
    void BitBtn4Click();
    // The handler of both distribution buttons: Tag 100 by rates, 200 by value.
    void SpeedButton5Click(int tag);
    void BitBtn1Click();
    void SpeedButton4Click();
    void FormKeyDown(int& key, ui::ShiftState shift);
    void DeleteSelectedGoods();
    void CorrectGoodsValue();

    // The adding of a chosen document, after its asks: a purchase invoice of the supplier, a
    // temporary-import protocol, a purchase protocol of the supplier. False when it ends with a
    // message.
    bool AddInvoice(const std::string& supplier, const std::string& number);
    bool AddImportProtocol(const std::string& number);
    bool AddPurchaseProtocol(const std::string& supplier, const std::string& number);

    // Checks 1 to 5 of the save; false when the save may not go on (after its message).
    bool CheckSave();
    // The record set of the declaration (its duty spread again where several duty rows are).
    void BuildRecords(data::DataSet& records);

private:
    void BuildControls();
    void BindEvents();
    void Focus(ui::Control& c);
    DeclarationHeader Header();
    void UpdateTotals();
    void CostBeforePost();
    void PickCounterparty();
    void PickVatColumn();
    void AddPosted(int vid, const std::string& number, const std::string& supplier, int year,
                   int month, std::int64_t sar1, std::int64_t sar2, const std::string& dateText);

    std::unique_ptr<data::MemTable> TBDanni, DocTable, MatTable;
    DeclarationVat vat_;
    bool ownAnalytics_ = false; // setting 1/704/736/16
    int Broi_MITA = 0;
    bool SomeError = false;
    bool Razpredeleni = false;
    bool changed_ = true;
    int kind_ = 725;
    int vatPeriod_ = 0;
};

void RegisterCustomsDeclarationWindow();

} // namespace purchases
