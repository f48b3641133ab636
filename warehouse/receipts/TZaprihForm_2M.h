// The warehouse receipt in two measures (document type 3035): the receipt's window whose lines
// carry a second quantity in the item's second unit; no price kind, totals, batches or
// extraction, and a source asked only by the schemes "98", "1" and "300".
#pragma once
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"

namespace warehouse {

class TZaprihForm_2M : public TZaprihForm {
public:
    explicit TZaprihForm_2M(ui::Component* owner);

    void FormShow() override;
    // Only a date after the accounting date is refused.
    void MaskEdit1Exit() override;
    // A number already stored is named and kept.
    void NumDocExit() override;
    // The warehouse's name; its MOL is not filled in.
    void Edit8Exit() override;
    // The person is asked whatever the scheme; with scheme 1 the unit too.
    void MalCBClick() override;
    ui::Owned<TZaprihFormRed> NewLineDialog() override;
    // 3031 of 13 values, each material line as 3032 of 21 values followed by its 30325 unless
    // its second quantity comes from the coefficient, 3033 for a free-text line and 3034 of 9
    // values after each line when the low-value account is set.
    void AppendRecords(data::DataSet& records) override;

protected:
    std::string LinesStructure() const override { return "SPrem_2M"; }
    std::vector<ui::DBGridColumn> LineColumns() const override;
    void ChooseSource(const std::string& code, const std::string& account) override;
};

// The line dialog of the receipt in two measures: the second quantity, computed from the item's
// coefficient when it has one.
class TZaprihFormRed_2M : public TZaprihFormRed {
public:
    explicit TZaprihFormRed_2M(ui::Component* owner);

    ui::Label Label9{this, "Label9"};
    ui::Edit Edit4{this, "Edit4"};
    // The item's coefficient of the second unit; 0 when it has none.
    double SecondMeasureCoefficient = 0;

    void Edit2Exit() override;
    void FillFromLine(data::DataSet& line) override;

protected:
    bool FindItem() override;
    void FillLineExtra(data::DataSet& line) override;
};

// Registers the window under its feature target.
void RegisterTwoMeasureReceiptWindow();

} // namespace warehouse
