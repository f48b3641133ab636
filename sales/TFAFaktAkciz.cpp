// The excise sales invoice window.
#include "sales/TFAFaktAkciz.h"

#include <cmath>
#include <string>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/TAFOtsStoki.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/SecondInvoiceLineDialogs.h"

namespace sales {

namespace lines = second_invoice_lines;

TFAFaktAkciz::TFAFaktAkciz(ui::Component* owner) : TFAFakt(owner) {
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    edit4.SetBounds(652, 4, 100, 20);
    edit4.SetWantReturns(false);
    edit4.SetWordWrap(false);
    edit4.SetReadOnly(true);
    edit4.SetEnabled(false);
    ui::Font bold = edit4.GetFont();
    bold.Bold = true;
    edit4.SetFont(bold);
    DBGrid1.SetColumns({{"Skld", "Склад", 50},
                        {"Mat_Usl", "Код", 80},
                        {"Text", "Наименование", 200},
                        {"Mrka1T", "Мярка", 50},
                        {"Kol1", "Количество", 70},
                        {"EdCena", "Ед. цена", 70},
                        {"Suma", "Стойност", 80},
                        {"Akciz", "Акциз", 60},
                        {"DDS", "ДДС", 60},
                        {"SumaDDS", "Общо", 80}});
}

void TFAFaktAkciz::FormCreate() {
    TFAFakt::FormCreate();
    SumAkciz = 0;
    VidAkciz = 0;
    const std::string kind = core::Trim(common::GetNastr(1, 703, 787, 3));
    if (kind != "0" && kind != "1") {
        ui::ShowMessageDialog("Некоректно посочен вид на акциза", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        CalcSumAkciz();
        return;
    }
    VidAkciz = kind == "1" ? 1 : 0;
    // The four totals side by side: tax base, excise, VAT, total.
    int left = 488;
    for (ui::Memo* m : {&Edit1, &edit4, &edit2, &Edit3}) {
        m->SetBounds(left, m->Top(), 70, m->Height());
        left += 73;
    }
    RazlikaSB.SetVisible(false);
    CalcSumAkciz();
}

double LinesExcise(const data::DataSet& lines) {
    auto& ds = const_cast<data::DataSet&>(lines);
    const data::Field* akciz = ds.Active() ? ds.FindField("Akciz") : nullptr;
    if (akciz == nullptr)
        return 0;
    const auto at = static_cast<std::size_t>(akciz->Index());
    double sum = 0;
    for (int i = 0, n = ds.RecordCount(); i < n; ++i) {
        const data::Value& v = ds.RowAt(i)[at];
        if (v.IsNull())
            continue;
        const double x = core::ParseAmountDef(core::Trim(v.AsString()), 0);
        if (std::isfinite(x) && std::fabs(x) < 1e12)
            sum += x;
    }
    return sum;
}

void TFAFaktAkciz::RecountExcise() {
    SumAkciz = TempCDS ? LinesExcise(*TempCDS) : 0;
    CalcSumAkciz();
}

// The total follows the lines as they stand after each post and each delete (the base runs this
// handler after a delete as well), so it always equals the sum of the lines' excise.
void TFAFaktAkciz::TempCDSAfterPost() {
    TFAFakt::TempCDSAfterPost();
    RecountExcise();
}

void TFAFaktAkciz::CalcSumAkciz() {
    edit4.SetText(core::FormatFloat(CurrencyMask(), SumAkciz));
}

void TFAFaktAkciz::PoProformaBtnClick() {
    TFAFakt::PoProformaBtnClick();
    // The import empties the lines without delete events: the total is taken from the lines.
    RecountExcise();
}

void TFAFaktAkciz::AddExciseGoodsLines(int kind) {
    auto r = lines::GoodsRequest(*this, kind, kDocType, kGoodsSign, true, true);
    r.DocKind = core::Trim(WidDoc.Text());
    lines::AddGoodsLines(*this, r, &documents::EditExciseGoodsLine);
}

void TFAFaktAkciz::btnnewClick() {
    lines::ChooseAndEnterLines(*this, "", true, [this](int kind) { AddExciseGoodsLines(kind); });
}

void TFAFaktAkciz::EdBtnClick() {
    const bool changed = lines::CorrectLine(*this, true, [this](int kind) {
        return documents::EditExciseGoodsLine(
            lines::GoodsRequest(*this, kind, kDocType, kGoodsSign, true, false));
    });
    if (changed) {
        CalcSum(false);
        RecountExcise();
    }
}

void TFAFaktAkciz::btnStornoClick() {
    ReverseDocumentOfType(kDocType);
}

void TFAFaktAkciz::IzvlBitBtnClick() {
    ExtractDocumentOfType(kDocType);
}

void RegisterExciseInvoiceWindow() {
    RegisterWindowForm<TFAFaktAkciz>("TFAFaktAkciz");
}

} // namespace sales
