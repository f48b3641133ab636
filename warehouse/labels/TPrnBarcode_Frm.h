// The barcode label print window (feature 1/705/3061): the article, the number and kind of
// labels, the price list, the origin or production order, the languages; the product labels of
// the packaging production and the print record 3061.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "printing/ProductLabels.h"
#include "warehouse/labels/BarcodeLabelPreviews.h"

namespace data {
class MemTable;
}
namespace report {
class LoadedLayout;
}

namespace warehouse {

// The article-code schemes (setting 4/702/755/99) the window knows.
inline constexpr int kOskevScheme = 3;
inline constexpr int kGabluScheme = 6;
inline constexpr int kDorufScheme = 1;
inline constexpr int kSumpeliaScheme = 7;
inline constexpr int kDunovartaScheme = 8;
// The model of the weighed-goods label's printer when its setting names none.
inline constexpr const char* kWeighedGoodsLabelPrinter = printing::kWeighedGoodsLabels.Model;

class TPrnBarcode_Frm : public ui::Form {
public:
    explicit TPrnBarcode_Frm(ui::Component* owner);
    ~TPrnBarcode_Frm() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit Mat{this, "Mat"};
    ui::Label MCap{this, "MCap"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Kol{this, "Kol"};
    ui::Label Label3{this, "Label3"};
    ui::Edit BCtype{this, "BCtype"};
    ui::Label BCCap{this, "BCCap"};
    ui::ComboBox PrintType{this, "PrintType"};
    ui::Label Label4{this, "Label4"};
    ui::Edit PrcLst{this, "PrcLst"};
    ui::Label PrcCap{this, "PrcCap"};
    ui::Label ValName{this, "ValName"};
    ui::Label Label5{this, "Label5"};
    ui::Edit Price{this, "Price"};
    ui::Label Label6{this, "Label6"};
    ui::Edit MadeInId{this, "MadeInId"};
    ui::Label MadeInEd{this, "MadeInEd"};
    ui::MaskEdit DateProduction{this, "DateProduction"};
    ui::CheckBox PreviewCB{this, "PreviewCB"};
    ui::CheckBox FinalLabel{this, "FinalLabel"};
    ui::DBGrid GrdLang{this, "GrdLang"};
    ui::BitBtn PreviewBtn{this, "PreviewBtn"};
    ui::BitBtn SaveBtn{this, "SaveBtn"};
    ui::BitBtn CancelBtn{this, "CancelBtn"};

    // The chosen production order's customer item code, perforation and hot-foil mark.
    std::string CuItemCode, Perfo;
    bool HotFoil = false;
    int Scheme = 0;
    // The languages (Checked, ID, Text_Text).
    std::unique_ptr<data::MemTable> LangCDS;
    // Where the product labels go; the label printer when empty.
    printing::LabelOutput LabelsTo;

    void FormCreate();
    void FormClose(ui::CloseAction& action);
    void FormKeyPress(char32_t& key);
    void MatKeyPress(char32_t& key);
    void MatExit();
    void KolExit();
    void BCtypeExit();
    void PrcLstExit();
    void MadeInIdExit();
    void DateProductionKeyPress(char32_t& key);
    // The pick lists (double click, F10 in the field).
    void MatDblClick();
    void BCtypeDblClick();
    void PrcLstDblClick();
    void MadeInIdDblClick();
    void PreviewBtnClick();
    void SaveBtnClick();
    void CancelBtnClick();

    // The languages of the grid, checked or not.
    std::vector<LabelLanguage> Languages() const;
    // The template the firm keeps for the feature, when the firm is the one whose registration
    // number the administrator set (setting 1/705/3061/2); false for any other firm.
    bool PreviewFirmTemplate();
    // The label of the article by scheme and label kind; nothing for one the window does not
    // know.
    void PreviewArticleLabel();

private:
    // The product labels of the codes in the preview of the reel label layouts.
    void PreviewProductLabels(const std::vector<std::string>& codes,
                              const printing::ProductLabelRequest& request);
    void PreviewGarmentLabel();
    void PreviewGabluLabel();
    void PreviewWeighedGoodsLabel();
    void ShowLabel(report::LoadedLayout& layout);
    void BuildControls();
    void BindEvents();
    void ShowPriceFields(bool on);
    bool inExit_ = false;
};

// The catalogue codes of a full set: the article code without its last character followed by
// "0".."9" or "A".."[", those of them that exist, in that order.
std::vector<std::string> ExistingSetCodes(const std::string& article);

// Registers the window under its feature target.
void RegisterBarcodeLabelWindow();

} // namespace warehouse
