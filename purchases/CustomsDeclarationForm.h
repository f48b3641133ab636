// The customs declaration window, for the import declaration (736) or the temporary one (739).
// Both have the header, the cost rows of the template, the goods with their duty, the spreading
// of the duty by rates or by value, the records and the save. The import declaration takes its
// goods from the purchase documents it adds; the temporary one takes them out of the bonded
// warehouse line by line, in a currency at a rate. The kind is the window's option; it also names
// the controls the two kinds name differently.
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "purchases/CustomsDeclarationHeader.h"
#include "purchases/CustomsDeclarationVat.h"

namespace purchases {

enum class CustomsDeclarationKind { Import, Temporary };

class CustomsDeclarationForm : public ui::Form {
private:
    const CustomsDeclarationKind kind_;
    const char* Named(const char* import, const char* temporary) const {
        return kind_ == CustomsDeclarationKind::Import ? import : temporary;
    }

public:
    CustomsDeclarationForm(ui::Component* owner, CustomsDeclarationKind kind);
    ~CustomsDeclarationForm() override;

    bool IsTemporary() const { return kind_ == CustomsDeclarationKind::Temporary; }

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit DataSch{this, Named("DataSch", "MaskEdit2")};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit DataDoc{this, Named("DataDoc", "MaskEdit1")};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    // The currency and rate of a temporary declaration.
    ui::Label Label5{this, "Label5"};
    ui::Edit VidValutaE{this, "VidValutaE"};
    ui::Label Label9{this, "Label9"};
    ui::Label Label6{this, "Label6"};
    ui::Edit KursEdit{this, "KursEdit"};
    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};
    // The kind of document an import declaration adds.
    ui::RadioGroup matOrStok{this, "matOrStok"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5"};
    ui::SpeedButton SpeedButton6{this, "SpeedButton6"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};
    // The documents of an import declaration, the goods of either.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::DBGrid DBGrid2{this, "DBGrid2"};
    ui::Label Label7{this, "Label7"};
    ui::Label TotalValue{this, Named("TotalValue", "SumLabel")};
    ui::Label Label8{this, "Label8"};
    ui::Label TotalMito{this, Named("TotalMito", "Label4")};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem DeleteGoodsItem{this, "DeleteGoodsItem", "Изтриване на избраните редове"};
    ui::MenuItem CorrectValueItem{this, "CorrectValueItem", "Корекция на стойността"};

    // Cost rows (SMito), documents (SMitDocs) and goods (SMitDekMat, or the temporary
    // declaration's SMitDekMatVrem lines); null when not borrowed.
    data::MemTable* Costs() { return TBDanni.get(); }
    data::MemTable* Documents() { return DocTable.get(); }
    data::MemTable* Goods() { return MatTable.get(); }
    bool Distributed() const { return Razpredeleni; }
    bool DocumentsChanged() const { return changed_; }
    const DeclarationVat& Vat() const { return vat_; }
    // The counterparty of the deal: the last cost row of kind 0 posted with one.
    const std::string& DealCounterparty() const { return deal_; }

    void FormShow();
    void DataSchExit();
    void Edit2Exit();
    void DataDocExit();
    void VidValutaEExit();
    void PickCurrency();
    void KursEditExit();
    // An import declaration adds a document of the chosen kind; a temporary one a goods line.
    void BitBtn3Click();
    void BitBtn4Click();
    // The handler of both distribution buttons: Tag 100 by rates, 200 by value.
    void SpeedButton5Click(int tag);
    void BitBtn1Click();
    void SpeedButton4Click();
    void FormKeyDown(int& key, ui::ShiftState shift);
    void DeleteSelectedGoods();
    void CorrectGoodsValue();
    // The goods lines changed: the sums again and the mark.
    void GoodsLinesChanged();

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
    void Arrange();
    void BindEvents();
    void Focus(ui::Control& c);
    DeclarationHeader Header();
    void BorrowTables();
    void ShowColumns();
    void UpdateTotals();
    void CostBeforePost();
    void PickCounterparty();
    void PickVatColumn();
    void AddPosted(int vid, const std::string& number, const std::string& supplier, int year,
                   int month, std::int64_t sar1, std::int64_t sar2, const std::string& dateText);
    void AddDocument();
    void AddGoodsLine();
    // The duty of the cost rows spread over the goods (duty the sum spread); false when there was
    // nothing to spread.
    bool SpreadDuty(int tag, double& duty);
    bool CheckKindSave();
    void BuildImportRecords(data::DataSet& records);
    void BuildTemporaryRecords(data::DataSet& records);

    std::unique_ptr<data::MemTable> TBDanni, DocTable, MatTable;
    DeclarationVat vat_;
    bool ownAnalytics_ = false; // setting 1/704/736/16
    int Broi_MITA = 0;
    bool SomeError = false;
    bool Razpredeleni = false;
    bool changed_ = true;
    int docKind_ = 725;
    int vatPeriod_ = 0;
    std::string deal_;
    std::string gain_, loss_, bondedAccount_, bondedAnalytic_;
    bool batchFlag_ = false;
};

void RegisterCustomsDeclarationWindow();
void RegisterTemporaryDeclarationWindow();

} // namespace purchases
