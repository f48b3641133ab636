// The issue against an invoice: for a warehouse, a client and a sales invoice it lists the goods
// still to be handed over with the warehouse's stock, and adds the marked ones to the lines of
// the protocol of goods issued by invoice.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/issues/IssueByInvoiceGoods.h"

namespace warehouse {

class TfmFakturi_9723 : public ui::Form {
public:
    explicit TfmFakturi_9723(ui::Component* owner);
    ~TfmFakturi_9723() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit edSklad{this, "edSklad"};
    ui::Label SklL{this, "SklL"};
    ui::Label Label2{this, "Label2"};
    ui::Edit edKlient{this, "edKlient"};
    ui::Label KlL{this, "KlL"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edFakt{this, "edFakt"};
    ui::DBGrid ExDBGrid1{this, "ExDBGrid1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    core::DateTime SData{};
    data::DataSet* TempTB = nullptr;
    std::string AvFl;

    // The goods table (structure sStoka); null when it could not be borrowed.
    data::MemTable* Goods() { return TB.get(); }

    void FormKeyPress(char32_t& key);
    void edSkladExit();
    void edSkladDblClick(ui::Edit& field);
    void edKlientEnter();
    void edKlientChange();
    void edKlientExit();
    void edKlientKeyUp(int& key);
    void edFaktEnter();
    void edFaktChange();
    void edFaktExit();
    void BitBtn1Click();
    void BitBtn2Click();

    // The invoice pick list (F9 in the client field).
    void PickInvoice();
    // The goods list of the warehouse, client and invoice; nothing unless all three are filled.
    void BuildGoodsList();

private:
    IssueAccounts accounts_;
    std::unique_ptr<data::MemTable> TB;
    std::string kl, fa;
    bool KlChanged = false, FaktChanged = false;
};

} // namespace warehouse
