// The statement entry in a currency account (7092): the leva window with the currency and the
// rate in the header, the amounts in the currency beside the values, and the balances kept by
// currency.
#pragma once
#include "bank/TFBank1Lv.h"

namespace bank {

class TFBank1 : public TFBank1Lv {
public:
    explicit TFBank1(ui::Component* owner);

    ui::Label Label4{this, "Label4", &Sheet2};
    ui::ComboBox EWidVal{this, "EWidVal", &Sheet2};
    ui::Label Label5{this, "Label5", &Sheet2};
    ui::Edit EValKurs{this, "EValKurs", &Sheet2};
    ui::Label LQty{this, "LQty", &Sheet2};
    ui::Label LVal{this, "LVal", &Sheet2};
    ui::Label L1DtK{this, "L1DtK", &Sheet2};
    ui::Label L1KtK{this, "L1KtK", &Sheet2};
    ui::Label L1SdoK{this, "L1SdoK", &Sheet2};
    ui::Label L2DtK{this, "L2DtK", &Sheet2};
    ui::Label L2KtK{this, "L2KtK", &Sheet2};
    ui::Label L2SdoK{this, "L2SdoK", &Sheet2};

    // Loads the currencies too; false when there are none.
    bool LoadCurrencies();

    void EWidValExit();
    void EValKursEnter();
    void EValKursExit();
    void SchPoslIzvlExit() override;

    // The code of the selected currency ("" when none).
    std::string CurrencyCode() const;
    // The rate as a number; 0 when it is none.
    double Rate() const;

protected:
    bool CheckHeaderUpTo(int tag) override;
    void ClearStatement() override;
    void ShowCumulativeTurnovers() override;
    void ShowTotals() override;
    void ShowStoredHeader(const StoredStatement& s) override;
    ui::Owned<TFBank1EdLv> MakeRowDialog() override;
    void TakeRow(TFBank1EdLv& dialog) override;
    void FillHeader(StatementEntry& s) const override;
    std::string BalancePath() const override;
};

} // namespace bank
