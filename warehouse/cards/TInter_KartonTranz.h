// The stock movement card by transactions: for an article in a warehouse and a period, every
// posted document that moved it with its quantities and values, under a strip of the opening,
// the receipts, the issues and the closing; from a row the document is printed, its postings
// shown, reversed or loaded back.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StringGrid.h"

namespace data {
class MemTable;
}
namespace stock {
class TS9SForm710Tranz;
}

namespace warehouse {

// The strip's closing from the opening, receipts and issues, as numbers.
struct CardStrip {
    double OpenQty = 0, OpenSum = 0, InQty = 0, InSum = 0, OutQty = 0, OutSum = 0;
    double CloseQty() const { return OpenQty + InQty - OutQty; }
    double CloseSum() const { return OpenSum + InSum - OutSum; }
};

class TInter_KartonTranz : public ui::Form {
public:
    explicit TInter_KartonTranz(ui::Component* owner);
    ~TInter_KartonTranz() override;

    ui::Panel Panel1{this, "Panel1"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel1};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit FromDate{this, "FromDate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit ToDate{this, "ToDate", &GroupBox1};
    ui::RadioGroup SprVid{this, "SprVid", &Panel1};
    ui::GroupBox GroupBox2{this, "GroupBox2", &Panel1};
    ui::RadioButton Mat{this, "Mat", &GroupBox2};
    ui::RadioButton Stok{this, "Stok", &GroupBox2};
    ui::RadioButton Prod{this, "Prod", &GroupBox2};
    ui::RadioButton NezavProd{this, "NezavProd", &GroupBox2};
    ui::GroupBox GroupBox3{this, "GroupBox3", &Panel1};
    ui::Edit SklF{this, "SklF", &GroupBox3};
    ui::Label SklCap{this, "SklCap", &GroupBox3};
    ui::CheckBox StornoCheck{this, "StornoCheck", &Panel1};
    ui::GroupBox MatBox{this, "MatBox", &Panel1};
    ui::Edit MatF{this, "MatF", &MatBox};
    ui::Label MatCap{this, "MatCap", &MatBox};
    ui::CheckBox BezPartidiFL{this, "BezPartidiFL", &MatBox};
    ui::CheckBox DateGroup{this, "DateGroup", &Panel1};
    ui::StringGrid HDGrd{this, "HDGrd", &Panel1};
    ui::DBGrid GRD{this, "GRD"};
    ui::Panel Panel2{this, "Panel2"};
    ui::Button StartSpr{this, "StartSpr", &Panel2};
    ui::Button PrnBtn{this, "PrnBtn", &Panel2};
    ui::Button XlsBtn{this, "XlsBtn", &Panel2};
    ui::PopupMenu PopUp{this, "PopUp"};
    ui::MenuItem N8{this, "N8", "Отпечатване на документа"};
    ui::MenuItem N4{this, "N4", "Счетоводни статии на документа"};
    ui::MenuItem N5{this, "N5", "Сторниране на документа"};
    ui::MenuItem N9{this, "N9", "Извличане на документа"};
    ui::MenuItem SortSch{this, "SortSch", "Сортиране по счетоводна дата"};
    ui::MenuItem SortW{this, "SortW", "Сортиране по дата на въвеждане"};
    ui::MenuItem SortDoc{this, "SortDoc", "Сортиране по номер документ"};
    ui::MenuItem SortArh{this, "SortArh", "Сортиране по архивен номер"};

    std::string Ses;
    int OSNOM = 0, OSGOD = 0, OSMES = 0, OSAR1 = 0, OSAR2 = 0;
    // Stock values hidden from this user: the strip and the print show quantities only.
    bool StockValuesHidden = false;

    data::MemTable& ResCDS() { return *res_; }
    const CardStrip& Strip() const { return strip_; }

    void FormShow();
    void FormResize();
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void FromDateExit();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void SklFExit();
    void SklFDblClick();
    void MatFExit();
    void MatFDblClick();
    void SprVidClick();
    void StartSprClick();
    void PrnBtnClick();
    void XlsBtnClick();
    void GRDGetCellStyle(int row, const std::string& field, ui::DBGridCellStyle& style);
    void GRDDblClickCell();
    void N8Click();
    void N4Click();
    void N5Click();
    void N9Click();
    void SchMenuClick(ui::MenuItem& item);

    // The printed card's title, rows and totals from the window.
    void FillCardLayout(stock::TS9SForm710Tranz& layout);
    // Lays the strip out in the form the values-hidden flag chooses.
    void LayoutStrip();

private:
    int Kind() const;
    void FillStrip();
    void HeadColumn(ui::DBGridColumn& column);
    bool CurrentRow(int& ned, core::DateTime& date, std::int64_t& sar1, std::int64_t& sar2);
    std::unique_ptr<data::MemTable> res_;
    CardStrip strip_;
    int finalKolIdx_ = 7, finalSumIdx_ = 8;
    bool valueColumnsRemoved_ = false;
};

void RegisterMaterialCardWindow();

} // namespace warehouse
