// The transfer with import out of the duty-free warehouse (document type 309): the transfer
// window with the duty-free warehouse as its fixed source, the totals of its lines, the lines'
// accounts taken for the destination at save, and its own save of rows 3091 to 3094 numbered in
// MPreVnos.
#pragma once
#include <string>

#include "platform/ui/Timer.h"
#include "warehouse/transfers/TPrem_form.h"

namespace warehouse {

inline constexpr int kDutyFreeTransferDoc = 309;

class TVnosPrem_Form : public TPrem_form {
public:
    explicit TVnosPrem_Form(ui::Component* owner);

    // The document totals: "SUM OF Amount" and "SUM OF Value" of the lines.
    ui::Edit DBEdit2{this, "DBEdit2"};
    ui::Edit DBEdit1{this, "DBEdit1"};
    // Closes the window opened with a wrong duty-free setting, after the showing.
    ui::Timer CloseTimer{this, "CloseTimer"};
    static constexpr int kRefusedCloseDelayMs = 100;

    // Handlers that differ from the transfer's.
    void FormShow();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void SpeedButton4Click();
    void NomDocExit();
    // "Запис" and F2: false when refused or not sent; the window and its lines stay.
    bool BitBtn1Click();
    // The accounts of the lines for the destination; false after the warning of a line whose
    // article has no account or posting variant for the line's kind.
    bool UpdateSmetka_Sklad();
    // The totals shown again from the lines.
    void RefreshTotals();

private:
    bool TakeNumber();
};

void RegisterDutyFreeTransferWindow();

} // namespace warehouse
