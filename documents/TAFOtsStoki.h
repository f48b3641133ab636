// The goods line of the sales documents: warehouse, article, quantity and amount; the article's
// stock and average price, its list price, the line discount by the document's scheme, the
// tax base, VAT and total, and the stock and sales account paths. The excise invoice and the
// retail-chain invoice use the same dialog in their own modes; a credit note may return at most
// what the credited invoice delivered.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace documents {

class GoodsLineHost;

enum class GoodsLineMode { Sales, Excise, Billa };

// Everything a document passes to the goods line dialog.
struct GoodsLineRequest {
    GoodsLineMode Mode = GoodsLineMode::Sales;
    std::string PriceList;
    std::string Currency; // the document currency; empty: the local one
    bool Vat = true;      // the document carries VAT
    std::string Contract;
    double Rate = 1;               // the document's exchange rate
    std::string DefaultVatColumn;  // for a new line
    double DefaultVatPercent = -1; // < 0: the article's own
    bool HideAveragePrice = false; // the average price is not shown
    std::string Warehouse;         // the default warehouse (the consignee analytic in 900)
    int Kind = 205;                // 200, 205, 210 stock kinds; 215, 220; 900 protocol
    std::string Customer;
    int DocType = 789;
    std::string DocKind; // the excise invoice's document kind
    data::DataSet* Lines = nullptr;
    int Sign = 22;
    int EntryMode = 1; // -2 intrastat, -1 the customer's batch, 1 ordinary
    bool PriceFlag = true;
    bool LastSwitch = false; // the other sales forms' last argument
    core::DateTime Date;     // the accounting date
    bool Append = true;      // false: the current row is corrected
    // Import use: a code with its quantity, the import flag, an info text and a price.
    std::string ImportCode;
    double ImportQuantity = 0;
    bool Import = false;
    std::string ImportInfo;
    double ImportPrice = -1;
    // The line is written from the given code and quantity without showing the dialog.
    bool Silent = false;
    // The document's customer-specific flag: F11 in the warehouse field of a customer order's
    // line opens the installed variant dialog too.
    bool VuskelFL = false;
    GoodsLineHost* Owner = nullptr;
};

class TAFOtsStoki : public ui::Form {
public:
    explicit TAFOtsStoki(ui::Component* owner);
    ~TAFOtsStoki() override;

    ui::Label SkladLb{this, "SkladLb"};
    ui::Edit edSklad{this, "edSklad"};
    ui::Label SkladName{this, "SkladName"};
    ui::Label MatLb{this, "MatLb"};
    ui::Edit edMat{this, "edMat"};
    ui::Label MatName{this, "MatName"};
    ui::Label NaprL{this, "NaprL"};
    ui::Label NaprPrL{this, "NaprPrL"};
    ui::Label NalLb{this, "NalLb"};
    ui::Label NalKol{this, "NalKol"};
    ui::Label SrCenaLb{this, "SrCenaLb"};
    ui::Label SrCena{this, "SrCena"};
    ui::Label InfoLb{this, "InfoLb"};
    ui::Label KolLb{this, "KolLb"};
    ui::Edit mKol{this, "mKol"};
    ui::Label PriceLb{this, "PriceLb"};
    ui::Edit mPrice{this, "mPrice"};
    ui::Label SumLb{this, "SumLb"};
    ui::Edit mSum{this, "mSum"};
    ui::Label PrcLb{this, "PrcLb"};
    ui::Edit PrcEdit{this, "PrcEdit"};
    ui::Label OtsLb{this, "OtsLb"};
    ui::Edit OtsStoinost{this, "OtsStoinost"};
    ui::Label AkcizLb{this, "AkcizLb"};
    ui::Edit edAkciz{this, "edAkciz"};
    ui::Label PeDeLb{this, "PeDeLb"};
    ui::Edit edPeDe{this, "edPeDe"};
    ui::Label DeLb{this, "DeLb"};
    ui::Edit edDe{this, "edDe"};
    ui::Label DanOsnLb{this, "DanOsnLb"};
    ui::Edit DanOsn{this, "DanOsn"};
    ui::Label DDSPrcLb{this, "DDSPrcLb"};
    ui::Edit DDSPrc{this, "DDSPrc"};
    ui::Label DDSLb{this, "DDSLb"};
    ui::Edit DDS{this, "DDS"};
    ui::Label ObSumLb{this, "ObSumLb"};
    ui::Edit ObSum{this, "ObSum"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};
    ui::Button StopBtn{this, "StopBtn"};

    void Setup(const GoodsLineRequest& request);
    void edSkladExit();
    void edMatExit();
    void edMatKeyUp(int& key);
    void edSkladKeyUp(int& key);
    void QuantityExit();
    void mSumExit();
    void CheckBelowCost();
    void Recalc();
    void OkBtnClick();
    void StopBtnClick();
    void FormKeyPress(char32_t& key);
    // True when every field reads and the line may be written; else the message is shown and
    // the focus is on the field.
    bool LineReady();
    void WriteLine();
    bool Stopped() const { return stopped_; }
    // The recipe (variant) the line carries, written into D5.
    const std::string& Recipe() const { return recipe_; }
    // The cushions and the main colour of the last variant saved on the line.
    int Pilow = 0, RcColor = 0;

private:
    bool VariantDialogOffered() const;
    void OpenVariantDialog(const std::string& product);
    void PlaceControls();
    GoodsLineRequest r_;
    std::unique_ptr<data::MemTable> mat_; // the article's card row
    std::string matFound_, skladFound_;
    std::string recipe_;
    double stockQty_ = 0, avgPrice_ = 0;
    double exciseRate_ = 0;
    bool exciseWarned_ = false;
    double discountPrc_ = 0; // the percent the scheme gives (or typed)
    double fixedDiscount_ = -1;
    std::string otsGrp_ = "0";
    bool typedDiscount_ = false;
    bool stopped_ = false;
    double typedGross_ = -1; // an amount typed in place of quantity x price
    double lastSum_ = 0;
    std::string acc_, an_[5], mAcc_;
    std::string accPr_, anPr_[5], mAccPr_;

    void FindStockPaths();
    void ProposePrice();
    void TakeDiscountScheme(double quantity, double price);
    double CreditLimit() const; // -1: no limit
};

// The goods line dialog for one line; true when a line was written.
bool EditGoodsLine(const GoodsLineRequest& request);
// The entry points of the sales invoice forms and of the other sales forms.
bool EditInvoiceGoodsLine(const GoodsLineRequest& request);
bool EditSalesGoodsLine(const GoodsLineRequest& request);
// The excise invoice's and the retail-chain invoice's modes.
bool EditExciseGoodsLine(GoodsLineRequest request);
bool EditBillaGoodsLine(GoodsLineRequest request);
// The global entries the document windows call.
bool CallEditInvoiceGoodsLine(const GoodsLineRequest& request);
bool CallEditSalesGoodsLine(GoodsLineRequest request);

} // namespace documents
