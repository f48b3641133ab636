// The row dialogs of the statement entry: TFBank1EdLv (text, side, value) and its currency
// descendant TFBank1Ed (with the amount in the currency, valued at the statement's rate).
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace bank {

// v rounded to the decimals of a display mask ("#,##0.00": 2).
double RoundToMask(const std::string& mask, double v);

class TFBank1EdLv : public ui::Form {
public:
    explicit TFBank1EdLv(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit EText{this, "EText"};
    ui::RadioGroup DtKt{this, "DtKt"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Suma{this, "Suma"};
    ui::Button BtnSave{this, "BtnSave"};
    ui::Button BtnCancel{this, "BtnCancel"};

    // The value as a number (0 for a text that is none).
    double Value() const;
    // "Dt" or "Kt": the side chosen.
    std::string Side() const { return DtKt.ItemIndex() == 1 ? "Kt" : "Dt"; }

    virtual void SumaExit();
    virtual void BtnSaveEnter();
    void FormKeyPress(ui::Component& sender, char32_t& key);

protected:
    // Whether the row may be saved; otherwise the warning and the focus back.
    virtual bool RowReady();
    void BtnSaveClick();

    // A number shown in a field through a display mask, kept as the number it was made from,
    // so that the mask's grouping never changes what is read back.
    struct Shown {
        std::string Text;
        double Number = 0;
    };
    static double Read(const ui::Edit& e, const Shown& shown);
    static void Show(ui::Edit& e, Shown& shown, const std::string& mask, double v);
    Shown suma_;
};

class TFBank1Ed : public TFBank1EdLv {
public:
    explicit TFBank1Ed(ui::Component* owner);

    ui::Label Label3{this, "Label3"};
    ui::Edit Kol{this, "Kol"};
    ui::Label Label4{this, "Label4"};
    ui::Label Wkurs{this, "Wkurs"};

    double Quantity() const;
    void KolExit();

protected:
    bool RowReady() override;

private:
    Shown kol_;
};

} // namespace bank
