// The save of the warehouse receipt: the screen-document rows of the window and its "Запис"
// (TZaprihForm::BitBtn1Click).
#pragma once
#include <array>
#include <string>

#include "platform/data/DataSet.h"
#include "warehouse/transfers/TransferLineFields.h"

namespace warehouse {

class TZaprihForm;

// The low-value posting of the lines: the account, the corresponding account, the levels (level
// 2 becomes each line's item) and the without-balance rule. No account: no low-value rows.
struct ReceiptLowValue {
    std::string Account, Counter;
    std::array<std::string, 5> Levels;
    bool WithoutBalance = false;
};

// Values 1 to 20 of a material line (the stock path, the credit path and their correspondent
// codes) from the current line, the same in both receipts.
template <class Writer> void FillReceiptLine(Writer& w, data::DataSet& l) {
    w.SetMatNo(LineText(l, "MatNo")).SetMatDesc(LineText(l, "MatDesc"));
    w.SetMesure(LineText(l, "Mesure")).SetPriceText(LineNumberText(l, "Price"));
    w.SetAmountText(LineNumberText(l, "Amount")).SetStoinostText(LineNumberText(l, "Value"));
    w.SetSmetka(LineText(l, "Smetka")).SetAN1(LineText(l, "AN1")).SetAN2(LineText(l, "AN2"));
    w.SetAN3(LineText(l, "AN3")).SetAN4(LineText(l, "AN4")).SetAN5(LineText(l, "AN5"));
    w.SetMej_smetka(LineText(l, "Mej_smetka")).SetSmetka60(LineText(l, "Smetka60"));
    w.SetAN1_60(LineText(l, "AN1_60")).SetAN2_60(LineText(l, "AN2_60"));
    w.SetAN3_60(LineText(l, "AN3_60")).SetAN4_60(LineText(l, "AN4_60"));
    w.SetAN5_60(LineText(l, "AN5_60")).SetMej_Smetka60(LineText(l, "Mej_smetka60"));
}

// Values 1 to 13 of the header from the window, the same in both receipts.
template <class Writer, class Form> void FillReceiptHeader(Writer& h, const Form& f) {
    h.SetDataSch(f.MaskEdit2.Text()).SetDataDoc(f.MaskEdit1.Text()).SetNumDoc(f.NumDoc.Text());
    h.SetKodPri(f.Edit5.Text()).SetKodPriName(f.Label14.Caption());
    h.SetDost(f.Edit1.Text()).SetDostName(f.Label16.Caption());
    h.SetSkl(f.Edit8.Text()).SetSklName(f.Label17.Caption());
    h.SetMol(f.Edit10.Text()).SetMolName(f.Label18.Caption());
    h.SetPrevoz(f.Edit4.Text()).SetPrevozName(f.Label8.Caption());
}

// The low-value posting as the window's box and the settings 4/704/705 give it.
ReceiptLowValue ReceiptLowValueOf(const TZaprihForm& f);

// Appends the header row (No 1, 3031) and the lines in table order: a material line as 3032
// followed by its low-value row 3034, or, with the without-balance rule, 3035 in its place (its
// 3032 number left unused); a free-text line as 3033.
void AppendReceiptRecords(const TZaprihForm& f, const ReceiptLowValue& lowValue,
                          data::DataSet& records);

} // namespace warehouse
