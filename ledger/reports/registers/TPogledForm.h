// TPogledForm: the account view (3/308/890): the opening balance of the year, the turnovers of
// the year and of the month, the balance now and the turnovers of each month, in values and, for
// an analytic path of a quantity account, in quantities; it prints what it shows.
#pragma once
#include <array>
#include <string>

#include "ledger/reports/registers/AccountViewFigures.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ledger {

class TPogledForm : public ui::Form {
public:
    explicit TPogledForm(ui::Component* owner);

    ui::Label GodinaT{this, "GodinaT"};
    ui::Label GodinaL{this, "GodinaL"};
    ui::Label MesecT{this, "MesecT"};
    ui::Label MesecL{this, "MesecL"};
    ui::Label SmetkaL{this, "SmetkaL"};
    ui::Label AN1{this, "AN1"};
    ui::Label AN2{this, "AN2"};
    ui::Label AN3{this, "AN3"};
    ui::Label AN4{this, "AN4"};
    ui::Label AN5{this, "AN5"};

    ui::GroupBox SPanel{this, "SPanel"};
    ui::Label DtL{this, "DtL", &SPanel};
    ui::Label KtL{this, "KtL", &SPanel};
    ui::Label NachL{this, "NachL", &SPanel};
    ui::Label DtNach{this, "DtNach", &SPanel};
    ui::Label KtNach{this, "KtNach", &SPanel};
    ui::Label ObGodL{this, "ObGodL", &SPanel};
    ui::Label ObGodDt{this, "ObGodDt", &SPanel};
    ui::Label ObGodKt{this, "ObGodKt", &SPanel};
    ui::Label ObMesL{this, "ObMesL", &SPanel};
    ui::Label ObMesDt{this, "ObMesDt", &SPanel};
    ui::Label ObMesKt{this, "ObMesKt", &SPanel};
    ui::Label SaldoL{this, "SaldoL", &SPanel};
    ui::Label SaldoDt{this, "SaldoDt", &SPanel};
    ui::Label SaldoKt{this, "SaldoKt", &SPanel};

    ui::Panel SMPanel{this, "SMPanel"};
    ui::Label DtMemoL{this, "DtMemoL", &SMPanel};
    ui::Label KtMemoL{this, "KtMemoL", &SMPanel};
    ui::Memo MonthsMemo{this, "MonthsMemo", &SMPanel};
    ui::Memo DtMemo{this, "DtMemo", &SMPanel};
    ui::Memo KtMemo{this, "KtMemo", &SMPanel};

    ui::GroupBox KPanel{this, "KPanel"};
    ui::Label DtKL{this, "DtKL", &KPanel};
    ui::Label KtKL{this, "KtKL", &KPanel};
    ui::Label DtNachK{this, "DtNachK", &KPanel};
    ui::Label KtNachK{this, "KtNachK", &KPanel};
    ui::Label ObGodDtK{this, "ObGodDtK", &KPanel};
    ui::Label ObGodKtK{this, "ObGodKtK", &KPanel};
    ui::Label ObMesDtK{this, "ObMesDtK", &KPanel};
    ui::Label ObMesKtK{this, "ObMesKtK", &KPanel};
    ui::Label SaldoDtK{this, "SaldoDtK", &KPanel};
    ui::Label SaldoKtK{this, "SaldoKtK", &KPanel};

    ui::Panel KMPanel{this, "KMPanel"};
    ui::Label DtMemoKL{this, "DtMemoKL", &KMPanel};
    ui::Label KtMemoKL{this, "KtMemoKL", &KMPanel};
    ui::Memo DtMemoK{this, "DtMemoK", &KMPanel};
    ui::Memo KtMemoK{this, "KtMemoK", &KMPanel};

    ui::Button PrnBtn{this, "PrnBtn"};
    ui::Button BitBtn2{this, "BitBtn2"};

    // The monthly rows: Smetka, Month, MonthName, SDt, SKt, KDt, KKt (unique by Smetka;Month),
    // each rounded up to its mask.
    data::MemTable Pogled;

    int Year = 0;
    int Month = 0;
    std::string Account;

    void FormCreate();
    void PrnBtnClick();
    void QuitBtnClick();
    void FormClose(ui::CloseAction& action);

    // The level labels AN1..AN5 in order.
    std::array<ui::Label*, 5> LevelLabels();
    // Shows the figures; qty: the quantity figures, which also show the quantity panels.
    void ShowFigures(const AccountViewFigures& values, const AccountViewFigures* qty);
    bool ShowsQuantities() const { return KPanel.Visible(); }

private:
    void Layout(bool qty);
};

} // namespace ledger
