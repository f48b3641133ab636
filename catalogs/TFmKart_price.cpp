// The price kinds card.
#include "catalogs/TFmKart_price.h"

#include "catalogs/KartFieldLayout.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace catalogs {

namespace {

// A function-local static is built on first use, so an import can be installed from other start-up
// code whatever the order of static initialisation. The installer and the card reach the same
// object through this reference.
std::function<void()>& PriceImport() {
    static std::function<void()> open;
    return open;
}

// The result says whether the code is acceptable, not whether a name was found: a blank code gives
// true with an empty name, because the currency is optional. The name is cleared first so a
// caller's earlier text does not survive a blank code.
bool CurrencyName(const std::string& code, std::string& name) {
    name.clear();
    return core::Trim(code).empty() ||
           common::KartNoToName("FBDATA", "Wid_Valuta", "Text_Text", core::Trim(code), name, true);
}

} // namespace

void SetSalePriceImport(std::function<void()> open) {
    PriceImport() = std::move(open);
}

TFmKart_price::TFmKart_price(ui::Component* owner) : TFmKart(owner, "FmKart_price") {
    SetBounds(0, 0, 560, 480);
    plButtons.SetTop(436);
    tbKart.TableName = "Prices";
    PlaceKartField(Label2, "Наименование", edText, 0, 360);
    PlaceKartField(Label3, "Валута", edVal, 1, 60);
    PlaceKartField(Label4, "Мин. %", edMinPrc, 2, 80);
    PlaceKartField(Label5, "Сума", edSuma, 3, 100);
    ValL.SetBounds(240, 114, 280, 16);
    const struct {
        ui::CheckBox& Box;
        const char* Caption;
        const char* Field;
    } boxes[] = {{cbGrFl, "Групова", "GrFl"},           {cbPrcFl, "В проценти", "PrcFl"},
                 {cbPartFl, "По партиди", "PartFl"},    {cbKorsaFl, "По курс", "KorsaFl"},
                 {cbFixFl, "Фиксирана", "FixFl"},       {cbCuCheck, "Проверка", "CuCheck"},
                 {cbExportFl, "За експорт", "ExportFl"}};
    int i = 0;
    for (const auto& b : boxes) {
        b.Box.SetCaption(b.Caption);
        // Three boxes to a row, 170 apart, with rows 26 apart: the box with i = 4 lands in column
        // 1, row 1, at left 186, top 236. The seventh box ends at 282, just above the button row
        // at 290.
        b.Box.SetBounds(16 + (i % 3) * 170, 210 + (i / 3) * 26, 160, 20);
        b.Box.SetTag(300);
        BindField(b.Box, b.Field);
        ++i;
    }
    BindField(edText, "Text_Text");
    BindField(edVal, "val");
    BindField(edMinPrc, "MinPrc");
    BindField(edSuma, "Suma");
    edVal.OnExit = [this](ui::Component&) { ShowCurrency(); };
    // Under the check boxes.
    btnImportPrices.SetCaption("Импорт на продажни цени");
    ui::RowLayout below(*this, 290);
    below.PlaceFree({{&btnImportPrices, 0}}, 0);
    // Visibility is decided once, here, so the import has to be installed before the card is
    // created for its button to appear.
    btnImportPrices.SetVisible(static_cast<bool>(PriceImport()));
    btnImportPrices.OnClick = [](ui::Component&) {
        // The callback is tested again on the click because it can be emptied after the card was
        // built, and calling an empty std::function throws.
        if (PriceImport())
            PriceImport()();
    };
}

void TFmKart_price::ShowCurrency() {
    std::string name;
    ValL.SetCaption(CurrencyName(edVal.Text(), name) ? name : "");
}

void TFmKart_price::tbKartAfterScroll() {
    TFmKart::tbKartAfterScroll();
    // The currency name is a plain caption with no field bound to it, so it has to be looked up
    // again for the row just reached.
    ShowCurrency();
}

void TFmKart_price::btnOKClick() {
    if (!Fl)
        return;
    std::string name;
    // The check stands before the inherited handler, so an unknown currency leaves the entry as
    // typed and puts the focus on the code.
    if (!CurrencyName(edVal.Text(), name)) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        if (edVal.CanFocus())
            edVal.SetFocus();
        return;
    }
    TFmKart::btnOKClick();
    ShowCurrency();
}

} // namespace catalogs
