// The offsetting document window (document 7081): the header, four pages each with two sides
// whose open balances are loaded from the server, the pairing of the oldest items of the two
// sides up to an amount, and the save of the pairs as posting rows.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ledger/reports/debts/OffsettingDistribution.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace ledger {

inline constexpr int kOffsettingDoc = 7081;

class TfmPrisZad : public ui::Form {
public:
    explicit TfmPrisZad(ui::Component* owner);
    ~TfmPrisZad() override;

    // Header.
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheet1{this, "TabSheet1", PageControl1};
    ui::TabSheet TabSheet2{this, "TabSheet2", PageControl1};
    ui::TabSheet TabSheet3{this, "TabSheet3", PageControl1};
    ui::TabSheet TabSheet4{this, "TabSheet4", PageControl1};

    // "Клиенти".
    ui::Label DtHead1{this, "DtHead1", &TabSheet1};
    ui::Edit smE{this, "smE", &TabSheet1};
    ui::Label smL{this, "smL", &TabSheet1};
    ui::Label KtHead1{this, "KtHead1", &TabSheet1};
    ui::Edit smE2{this, "smE2", &TabSheet1};
    ui::Label smL2{this, "smL2", &TabSheet1};
    ui::DBGrid DBGrid1{this, "DBGrid1", &TabSheet1};
    ui::DBGrid DBGrid2{this, "DBGrid2", &TabSheet1};
    ui::Label SumaL1Dt{this, "SumaL1Dt", &TabSheet1};
    ui::Label SumaL{this, "SumaL", &TabSheet1};
    ui::Label SumaCap1{this, "SumaCap1", &TabSheet1};
    ui::Edit SumaE{this, "SumaE", &TabSheet1};
    ui::BitBtn RazprBtn1{this, "RazprBtn1", &TabSheet1};

    // "Доставчици".
    ui::Label KtHead2{this, "KtHead2", &TabSheet2};
    ui::Edit smEKt{this, "smEKt", &TabSheet2};
    ui::Label SmLKt{this, "SmLKt", &TabSheet2};
    ui::Label DtHead2{this, "DtHead2", &TabSheet2};
    ui::Edit smEKt2{this, "smEKt2", &TabSheet2};
    ui::Label SmLKt2{this, "SmLKt2", &TabSheet2};
    ui::DBGrid DBGrid3{this, "DBGrid3", &TabSheet2};
    ui::DBGrid DBGrid4{this, "DBGrid4", &TabSheet2};
    ui::Label SumaL2Kt{this, "SumaL2Kt", &TabSheet2};
    ui::Label SumaL2Dt{this, "SumaL2Dt", &TabSheet2};
    ui::Label SumaCap2{this, "SumaCap2", &TabSheet2};
    ui::Edit SumaDostE{this, "SumaDostE", &TabSheet2};
    ui::BitBtn RazprBtn2{this, "RazprBtn2", &TabSheet2};

    // "Вътрешно движение -Dt Dt".
    ui::Label AccCap3{this, "AccCap3", &TabSheet3};
    ui::Edit SmDt3{this, "SmDt3", &TabSheet3};
    ui::Label SmLDt3{this, "SmLDt3", &TabSheet3};
    ui::Label LeftHead3{this, "LeftHead3", &TabSheet3};
    ui::Label RightHead3{this, "RightHead3", &TabSheet3};
    ui::DBGrid DBGrid5{this, "DBGrid5", &TabSheet3};
    ui::DBGrid DBGrid6{this, "DBGrid6", &TabSheet3};
    ui::Label SumaL3L{this, "SumaL3L", &TabSheet3};
    ui::Label SumaL3R{this, "SumaL3R", &TabSheet3};
    ui::Label SumaCap3{this, "SumaCap3", &TabSheet3};
    ui::Edit Suma3{this, "Suma3", &TabSheet3};
    ui::BitBtn RazprBtn3{this, "RazprBtn3", &TabSheet3};

    // "Вътрешно движение -Kt Kt".
    ui::Label AccCap4{this, "AccCap4", &TabSheet4};
    ui::Edit SmKt4{this, "SmKt4", &TabSheet4};
    ui::Label SmLKt4{this, "SmLKt4", &TabSheet4};
    ui::Label LeftHead4{this, "LeftHead4", &TabSheet4};
    ui::Label RightHead4{this, "RightHead4", &TabSheet4};
    ui::DBGrid DBGrid7{this, "DBGrid7", &TabSheet4};
    ui::DBGrid DBGrid8{this, "DBGrid8", &TabSheet4};
    ui::Label SumaL4L{this, "SumaL4L", &TabSheet4};
    ui::Label SumaL4R{this, "SumaL4R", &TabSheet4};
    ui::Label SumaCap4{this, "SumaCap4", &TabSheet4};
    ui::Edit Suma4{this, "Suma4", &TabSheet4};
    ui::BitBtn RazprBtn4{this, "RazprBtn4", &TabSheet4};

    // The distribution lines and the buttons.
    ui::DBGrid DBG_Razpr{this, "DBG_Razpr"};
    ui::BitBtn ZapisBtn{this, "ZapisBtn"};
    ui::BitBtn StornoBtn{this, "StornoBtn"};
    ui::BitBtn IzhodBtn{this, "IzhodBtn"};

    // The open items of each side and the distribution lines; null when a structure could not
    // be borrowed.
    std::unique_ptr<data::MemTable> CDS1_Dt, CDS, CDS2_Kt, CDS2_Dt, CDS3_L, CDS3_R, CDS4_L, CDS4_R;
    std::unique_ptr<data::MemTable> CDS_Razpr;

    // The level slots 1..40 (index 0..39): the level's name and the edit of its code; the edit's
    // Tag is the level's id while the slot is shown.
    std::array<ui::Label*, 40> LLL{};
    std::array<ui::Edit*, 40> EEE{};
    ui::Label& SlotLabel(int slot) { return *LLL[static_cast<std::size_t>(slot - 1)]; }
    ui::Edit& SlotEdit(int slot) { return *EEE[static_cast<std::size_t>(slot - 1)]; }

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyPress(char32_t& key);
    void AccountExit(ui::Edit& account);
    void AccountDblClick(ui::Edit& account);
    void AccountKeyPress(ui::Edit& account, char32_t& key);
    void ZipExit(int slot);
    void ZipDblClick(int slot);
    void ZipPickItem(int slot);
    void AmountKeyPress(ui::Edit& amount, char32_t& key);
    void RazprBtnClick();
    void ZapisBtnClick();
    void StornoBtnClick();
    void IzhodBtnClick();
    void PageControl1Change();
    void MaskEdit2Exit();
    void MaskEdit1Exit();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void SpeedButton1Click();
    void SpeedButton2Click();

    // The Tag of the page shown (0, 5, 20 or 30).
    int PageTag() const;
    // Loads the open balances of the side that holds the slot.
    void LoadSide(int slot);

private:
    struct Side {
        ui::Edit* Account;
        ui::Label* Name;
        int FirstSlot;
        OffsetBalance Balance;
        std::unique_ptr<data::MemTable>* List;
        ui::DBGrid* Grid;
        ui::Label* Total;
    };
    struct Page {
        ui::TabSheet* Sheet;
        OffsetPage Tag;
        Side First, Second;
        ui::Edit* Amount;
        const char* FirstCaption;
        const char* SecondCaption;
    };
    void BuildControls();
    void BindEvents();
    void MakeLists();
    Page& ActivePageDef();
    Side* SideOfSlot(int slot, Page** page = nullptr);
    void ClearSlot(int slot);
    void ShowTotal(Side& side);
    std::vector<OffsetItem> Items(Side& side);
    void ShowDistributionColumns(Page& page);
    bool CheckAccountingDate();

    std::vector<std::unique_ptr<ui::Label>> slotLabels_;
    std::vector<std::unique_ptr<ui::Edit>> slotEdits_;
    std::array<Page, 4> pages_;
    bool inHandler_ = false;
};

// The window of the feature as the dispatcher opens it (an MDI child).
ui::Form& OpenOffsettingWindow(ui::Component* owner);
void RegisterOffsettingWindow();

} // namespace ledger
