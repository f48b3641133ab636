// The materials dialog of the production report: one material line (row 396 values) named by
// its material, warehouse and quantity, with the stock of its issuing path net of the quantities
// the report has already taken; the recipe's material as the only allowed code, scanner codes
// ("code@qty", cylinders accepted at once) and the quantity-difference lock.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "production/papers/ProductionReportDocument.h"

namespace production {

// What the dialog reads from its production report.
struct ReportForMaterials {
    bool Classic = true;
    int OPIPF = 0, OPVid = 10;
    // The issuing account ("_30": the material's own), the table of expense kinds to
    // intermediate accounts, the report's date and its materials warehouse.
    std::string SmIzpNas, Ukaz60Mas = "Ukaz60MSM", Data, Sklad;
};

// The quantities the report's material lines take, per account, warehouse and material.
using TakenKey = std::tuple<std::string, std::string, std::string>;
using TakenQuantities = std::map<TakenKey, double>;
TakenQuantities TakenBy(const std::vector<MaterialLine>& lines);

class TOVloMLForm : public ui::Form {
public:
    explicit TOVloMLForm(ui::Component* owner);

    // The modal results besides OK: the material skipped, the recipe walk stopped.
    static constexpr int kSkip = 4;
    static constexpr int kStopRecipe = 2;
    // Program-wide: materials are taken only from the scanner (no pick list, no pasting).
    static bool ScanOnly;

    ui::Label NRC{this, "NRC"};
    ui::Label NRL{this, "NRL"};
    ui::RadioGroup VidRG{this, "VidRG"};
    ui::Label NSkladC{this, "NSkladC"};
    ui::Edit NSkladE{this, "NSkladE"};
    ui::Label SkladL{this, "SkladL"};
    ui::Label NMatC{this, "NMatC"};
    ui::Edit NMatE{this, "NMatE"};
    ui::Label NMatL{this, "NMatL"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label KolRecC{this, "KolRecC"};
    ui::Label KolRecL{this, "KolRecL"};
    ui::Label OstKolCap{this, "OstKolCap"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Label Kol2C{this, "Kol2C"};
    ui::Edit Kol2{this, "Kol2"};
    ui::Label M2{this, "M2"};
    ui::Label SMCap{this, "SMCap"};
    ui::Label SMLabel{this, "SMLabel"};
    ui::GroupBox NalGB{this, "NalGB"};
    ui::Label NalKolC{this, "NalKolC", &NalGB};
    ui::Label NalKolL{this, "NalKolL", &NalGB};
    ui::Label NalStojnC{this, "NalStojnC", &NalGB};
    ui::Label NalStojnL{this, "NalStojnL", &NalGB};
    ui::Label NalEdCenaC{this, "NalEdCenaC", &NalGB};
    ui::Label NalEdCenaL{this, "NalEdCenaL", &NalGB};
    ui::Button OKBitBtn{this, "OKBitBtn"};
    ui::Button SkipBtn{this, "SkipBtn"};
    ui::Button BitBtn2{this, "BitBtn2"};

    // Given by the caller before FormInit.
    ReportForMaterials Report;
    TakenQuantities* MMKols = nullptr;
    bool TronvelaLock = false;
    double TronvelaMaxDif = 0;
    bool PartFL = false, WasteFL = false, SilentFL = false, MatFilterFL = false, AFL = false,
         KolOnly = false;
    double OstatukKol = 0;
    std::string NIzdelieID, NRedIzd, InternalZNum;
    // The line handed over; the rebuilt line on OK.
    MaterialLine RetSud;
    bool CanZapis = false;

    // The kind (1 semi-product, 2 material; 0 by the settings) and the semi-products' warehouse.
    void FormInit(int RSKnd, const std::string& NZPSkl);
    // The fields from RetSud, then the check of OK.
    void FillFields(int RSKnd, const std::string& NZPSkl);
    // The staged check of the warehouse (5), material (10), quantity (30) and second quantity
    // (35) up to the tag of the control entered.
    void ControlFields(int tag);
    // "OK": the stock, the check of OK, the shortage; the line built, its quantity taken.
    void OKBitBtnClick();
    // The stock of the issuing path less what the report has taken; false when it was 0.
    bool NalKol();

private:
    bool GetSmIzp();
    // 0, or -1 for a material the catalogue does not have (or a blocked one).
    int NMatEproc(int op);
    void NMatEExit();
    void KolEExit();
    void Kol2Exit();
    void PickMaterial();
    void StockList();
    void SetQuantity(double q);
    double Number(const ui::Edit& e) const;

    std::string MatFilter, KodMqrka, Mr2, Koef, SmIzp, MSmetka, BarCode;
    std::string gr_, matAccount_;
    int OpCode = 2;
    bool autoAccept_ = false;
    double nalKol_ = 0, nalStojn_ = 0, nalCena_ = 0;
    bool busy_ = false;
};

} // namespace production
