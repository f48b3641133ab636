// The product line dialog of the production report: the product, its recipe and quantity; the
// recipe exploded into the line's material lines, each issued from the report's materials
// warehouse at the average price of its stock at the report's date.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "production/papers/ProductionReportDocument.h"
#include "production/papers/TOVloMLForm.h"

namespace production {

class TOPLIzdKForm : public ui::Form {
public:
    explicit TOPLIzdKForm(ui::Component* owner);

    ui::Label NRC{this, "NRC"};
    ui::Label NRL{this, "NRL"};
    ui::Label NMatC{this, "NMatC"};
    ui::Edit NMatE{this, "NMatE"};
    ui::Button GenPart{this, "GenPart"};
    ui::Label NMatL{this, "NMatL"};
    ui::Label NRecC{this, "NRecC"};
    ui::Edit NRecE{this, "NRecE"};
    ui::Label NRecL{this, "NRecL"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label UMN{this, "UMN"};
    ui::Label SecMrCap{this, "SecMrCap"};
    ui::Edit SecMr{this, "SecMr"};
    ui::Label SecMrLb{this, "SecMrLb"};
    ui::Label ProdOrderC{this, "ProdOrderC"};
    ui::Edit ProdOrder{this, "ProdOrder"};
    ui::Label OrderDetail{this, "OrderDetail"};
    ui::Label OperLB{this, "OperLB"};
    ui::ComboBox Operation{this, "Operation"};
    ui::ComboBox MachineIdDD{this, "MachineIdDD"};
    ui::Label ProdCenaC{this, "ProdCenaC"};
    ui::Label ProdCena{this, "ProdCena"};
    ui::StringGrid RedSG{this, "RedSG"};
    ui::Button NewBtn{this, "NewBtn"};
    ui::Button KorMatBtn{this, "KorMatBtn"};
    ui::Button EraseMatBtn{this, "EraseMatBtn"};
    ui::Button PrintBarCode{this, "PrintBarCode"};
    ui::Button OKBitBtn{this, "OKBitBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    // Given by the report: the line number, what the materials dialog reads of the report, the
    // receiving account of the products, the quantities the report's other lines take and
    // whether its material lines are taken without showing them.
    std::string LineNo = "1", SmZapr;
    // The report's price list (the product's sale price shown) and its last product ("+").
    std::string PriceList, LastIzdelie;
    ReportForMaterials Report;
    TakenQuantities MMTbKols;
    bool AutoKol = false;
    // The materials lock: only the recipe's material, within the recipe's allowed difference.
    bool LockMats = false;
    // The line's values (row 385) and its material lines (row 396), filled on OK.
    ReportLine RetSud;
    std::vector<MaterialLine> PVloMat;
    bool CanZapis = false;

    // The staged check of the product (10), recipe (20) and quantity (30) up to the stage.
    void ControlFields(int tag);
    // Correction: the fields from RetSud and its material lines in PVloMat, locked.
    void FillFields();
    // The line built without showing the dialog: product, recipe and quantity checked, the
    // recipe exploded and OK pressed. True when it was taken.
    bool FillAutomatically(const std::string& product, const std::string& recipe, double qty);
    // "OK": the check of stage 70; the line's values built and the dialog closed with OK.
    void OKBitBtnClick();
    // One material line in the materials dialog: 1 taken (Sud rebuilt), 4 skipped, 2 the
    // recipe walk stopped.
    int OPMaterial(const std::string& nr, MaterialLine& Sud, bool AutoFL, double OstKol, int VidMat,
                   bool Waste, bool PartidnoVlagane, double MaxDif);
    // A line that is not waste with the same material and warehouse.
    bool MatExist(const MaterialLine& line) const;
    // "&Нов" (and the set-up waste lines): a line entered by hand; false when none was taken.
    bool NewMat(bool Waste);
    // "&Корекция": the current line in the materials dialog; refused, it stays as it was.
    void KorMat();
    // "&Изтриване": the current line taken out, the others numbered on.
    void EraseMat();
    // Batches: the product's next batch put into the product field.
    void GenPartClick();
    // Leaving the product: with batches a code without its batch is refused unless it is a
    // production barcode (batch barcodes), which gives the product, its recipe and its batch.
    bool NMatEExit();
    // "Печат на баркод": the product's labels on the label printer.
    void PrintBarCodeClick();
    // Leaving the order field: a contract (or "0") in contract mode, else a production order
    // whose product and number later scans must match. False when refused (focus kept).
    bool ProdOrderExit();
    // F10 in the order field in contract mode: the contracts to choose from.
    void ProdOrderDblClick();
    // The products of the report's other lines (a course scan of one of them is refused).
    std::vector<std::string> DocumentProducts;
    // The product code is a batch article made by this line.
    bool GenPartFl = false;
    std::string ProdOpr;
    // The production order, bobbins per set, perforation and client order (values 16 to 19);
    // the product and order of the chosen production order that scans must match.
    std::string ZapovedNom, BBinSet, Perfo, IntOrderNum, ProdIzdFilter, ProdOrderFilter;

    // The multiplier of the recipe's quantity ("+" and "-" in the quantity), the recipe's
    // quantity, and the ratio of the entered quantity to the product's first unit.
    int Mnojitel = 0;
    double RECKOL = 0, Saotn = 1;
    bool SecMRFlag = false;
    std::string IzdFirstMr, IzdSecondMr, IzdMrKoef, RecMrID, LastSklad;

private:
    bool Batches() const;
    bool Packaging() const;
    bool ContractMode() const;
    void ApplyModes();
    // A product scanned at workstation operation 1 or 2 against the chosen production order.
    bool ScanAgainstOrder();
    // A course code in course mode; false when refused or taken (the field is done with).
    bool ScanCourseCode(const std::string& code);
    void ReadProductionOrder(const std::string& order, const std::string& product);
    bool BatchBarcodes() const;
    void ShowSalePrice(const std::string& product);
    std::string NewBatchSize() const;
    void PickRecipe();
    void PickProduct();
    // The open course lines, of one course when given, without the report's articles.
    void PickCourseLine(const std::string& course = {});
    // F8 in course mode: a course, then its lines.
    void PickCourse();
    bool CheckRecipe();
    bool LoadRecInfo();
    bool InsertRecRedove(double quantity);
    void ShowMaterials();
    // The line's quantity out of (or back into) the quantities the report takes.
    void Untake(const MaterialLine& line);
    void Retake(const MaterialLine& line);
    void Multiply(int step);
    std::string checkedRecipe_;
    bool busy_ = false;
};

} // namespace production
