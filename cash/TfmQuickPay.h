// "Бързо плащане на задължения" (7080): the open invoices of one customer and of one supplier
// settled in one document, the amount paid on each page spread over its invoices in list order.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/PageControl.h"

namespace cash {

class TfmQuickPay : public ui::Form {
public:
    explicit TfmQuickPay(ui::Component* owner);
    ~TfmQuickPay() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"}; // the accounting date
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"}; // the document number
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"}; // the document date
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheet1{this, "TabSheet1", PageControl1}; // "Клиенти"
    ui::TabSheet TabSheet2{this, "TabSheet2", PageControl1}; // "Доставчици"

    // Customers: the receiving account and its levels, the customers' account.
    ui::Label LDt{this, "LDt", &TabSheet1};
    ui::Label Label4{this, "Label4", &TabSheet1};
    ui::Edit smE{this, "smE", &TabSheet1};
    ui::Label smL{this, "smL", &TabSheet1};
    ui::Label L1{this, "L1", &TabSheet1}, L2{this, "L2", &TabSheet1}, L3{this, "L3", &TabSheet1},
        L4{this, "L4", &TabSheet1}, L5{this, "L5", &TabSheet1};
    ui::Edit Zip1{this, "Zip1", &TabSheet1}, Zip2{this, "Zip2", &TabSheet1},
        Zip3{this, "Zip3", &TabSheet1}, Zip4{this, "Zip4", &TabSheet1},
        Zip5{this, "Zip5", &TabSheet1};
    ui::Label LKt{this, "LKt", &TabSheet1};
    ui::Label Label5{this, "Label5", &TabSheet1};
    ui::Edit Edit1{this, "Edit1", &TabSheet1};
    ui::Label Label8{this, "Label8", &TabSheet1};
    ui::Label kLL{this, "kLL", &TabSheet1};
    ui::Edit KlEdit{this, "KlEdit", &TabSheet1};
    ui::Label Label9{this, "Label9", &TabSheet1};
    ui::Label An3Cap{this, "An3Cap", &TabSheet1};
    ui::Edit AN3{this, "AN3", &TabSheet1};
    ui::CheckBox CB_Filtyr{this, "CB_Filtyr", &TabSheet1};
    ui::Edit Edit3{this, "Edit3", &TabSheet1};
    ui::Label Label15{this, "Label15", &TabSheet1};
    ui::DBGrid GRD{this, "GRD", &TabSheet1};
    ui::Label Label6{this, "Label6", &TabSheet1};
    ui::Edit SumaE{this, "SumaE", &TabSheet1};
    ui::Label Label7{this, "Label7", &TabSheet1};
    ui::Label SumaL{this, "SumaL", &TabSheet1};

    // Suppliers: the paying account and its levels, the suppliers' account.
    ui::Label LKt2{this, "LKt2", &TabSheet2};
    ui::Label Label10{this, "Label10", &TabSheet2};
    ui::Edit smEKt{this, "smEKt", &TabSheet2};
    ui::Label SmLKt{this, "SmLKt", &TabSheet2};
    ui::Label L6{this, "L6", &TabSheet2}, L7{this, "L7", &TabSheet2}, L8{this, "L8", &TabSheet2},
        L9{this, "L9", &TabSheet2}, L10{this, "L10", &TabSheet2};
    ui::Edit Zip6{this, "Zip6", &TabSheet2}, Zip7{this, "Zip7", &TabSheet2},
        Zip8{this, "Zip8", &TabSheet2}, Zip9{this, "Zip9", &TabSheet2},
        Zip10{this, "Zip10", &TabSheet2};
    ui::Label LDt2{this, "LDt2", &TabSheet2};
    ui::Label Label11{this, "Label11", &TabSheet2};
    ui::Edit Edit11{this, "Edit11", &TabSheet2};
    ui::Label Label20{this, "Label20", &TabSheet2};
    ui::Label Label21{this, "Label21", &TabSheet2};
    ui::Edit DostEdit{this, "DostEdit", &TabSheet2};
    ui::Label Label19{this, "Label19", &TabSheet2};
    ui::DBGrid DBGrid2{this, "DBGrid2", &TabSheet2};
    ui::Label Label12{this, "Label12", &TabSheet2};
    ui::Edit SumaDostE{this, "SumaDostE", &TabSheet2};
    ui::Label Label13{this, "Label13", &TabSheet2};
    ui::Label SumaDostL{this, "SumaDostL", &TabSheet2};

    ui::Button BitBtn1{this, "BitBtn1"};           // "Запис"
    ui::Button SpeedButton4{this, "SpeedButton4"}; // "Сторно"
    ui::Button SpeedButton3{this, "SpeedButton3"}; // "Изход"

    // The analytic captions and values: 1-5 the customers' page, 6-10 the suppliers'.
    std::array<ui::Label*, 10> LLL{};
    std::array<ui::Edit*, 10> EEE{};
    std::string Masiv, MasivDost, KDs;
    bool IsDostChanged = false;

    // The lists: customers (TB) and the supplier's invoices (TBDost).
    data::MemTable& TB() { return *tb_; }
    data::MemTable& TBDost() { return *tbDost_; }

    void FormCreate();
    void FormShow();
    void MaskEdit2Exit();
    void MaskEdit1Exit();
    void Edit2Exit();
    void smEExit(int offset);
    void Edit1Exit();
    void Edit11Exit();
    void KlEditExit();
    void DostEditEnter();
    void DostEditExit();
    void AccountDblClick(ui::Edit& edit);
    void CounterpartyDblClick(ui::Edit& edit);
    void CounterpartyOpenItems(ui::Edit& edit);
    void REDDBLCLICK(int position);
    void Edit3DblClick();
    void Edit3Exit();
    void CB_FiltyrClick();
    void SumaEExit(bool suppliers);
    void BitBtn1Click();
    void SpeedButton4Click();
    void SpeedButton3Click();

private:
    void BuildControls();
    void BindEvents();
    void HideAnalyticLevel(int index);
    void ShowAnalyticLevel(int index, const std::string& caption, int levelId);
    bool CheckPayPages();
    // The balance rows of the account for the counterparty (and analytic 3) of the year; null
    // after the message when the server gives none.
    std::unique_ptr<data::MemTable> BalanceRows(const std::string& account,
                                                const std::string& counterparty,
                                                const std::string& an3);
    void ShowTotal(bool suppliers);
    bool Warn(const std::string& text, ui::Control& focus, ui::MsgDlgType type);

    std::unique_ptr<data::MemTable> tb_, tbDost_;
};

// Registers the window under its feature target.
void RegisterQuickPayment();

} // namespace cash
