// The incoming control's labels on the production order's label layout.
#include "production/orders/ControlLabels.h"

#include <algorithm>
#include <cmath>

#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/report/Output.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "production/orders/ProductionOrderSheet.h"

namespace production {

namespace {

constexpr int kMaxLabels = 1000; // a card's count beyond this is a typing error

// The card's count of labels: a whole number from 1, else 1.
int LabelCount(const std::string& text) {
    // Text that is no number parses to 0 and so ends as one label; "3" gives 3, "2.5" and an empty
    // text give 1.
    const double n = core::ParseAmountDef(core::Trim(text), 0);
    // The comparison is negated so that a NaN, for which every ordering test is false, also ends
    // as one label.
    if (!(n >= 1) || n != std::floor(n))
        return 1;
    // The cap comes before the cast, so a huge count cannot overflow int; "5000" gives 1000.
    return static_cast<int>(std::min<double>(n, kMaxLabels));
}

bool Continue() {
    return ui::ShowMessageDialog("Желаете ли да продължите ?", ui::mtConfirmation, "PELVA '98",
                                 {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

void Output(const ControlLabelPage& page, bool direct) {
    auto layout = ui::MakeForm<TPrnZapovedProizv_Frm>();
    layout->FillControlLabel(page);
    if (direct) {
        report::PrintOptions options;
        options.Queue = report::DefaultPrinterQueue();
        options.Title = "Етикети";
        layout->QR.Print(options);
        return;
    }
    TPrnZapovedProizv_Frm& l = *layout;
    l.QR.OnPreview = [&l](report::Report&) {
        printing::ShowPreview(l, l.QR, printing::PreviewForm::Created, "", "Етикет");
    };
    l.QR.Preview();
}

} // namespace

void PrintControlLabels(const std::vector<ControlLabel>& records) {
    if (records.empty())
        return;
    // Asked once for the whole run; with the setting on, the question is skipped and the labels
    // are previewed.
    const bool direct = !common::ReadBoolSetting(1, 703, 615, 102) &&
                        ui::ShowMessageDialog("Желаете ли директен печат?", ui::mtConfirmation,
                                              "PELVA '98", {ui::mbYes, ui::mbNo}) == ui::mrYes;
    bool first = true;
    for (const ControlLabel& r : records) {
        const std::string card =
            printing::CatalogueName("Mat", "FixGodnost,Cena", core::Trim(r.Article), "DBKart");
        // The parts follow the field list asked for above: 0 is FixGodnost, 1 is Cena. An article
        // without a card still gets one label.
        const int n = card.empty() ? 1 : LabelCount(printing::NulPart(card, 1));
        ControlLabelPage page{
            r.Maker,    r.Made, r.Article, r.Name, core::Trim(printing::NulPart(card, 0)),
            r.Quantity, ""};
        for (int i = 1; i <= n; ++i) {
            // first spans all records, so the question also comes before a new record's first
            // label, and No drops the records left.
            if (!direct && !first && !Continue())
                return;
            first = false;
            page.Paleti = std::to_string(i) + "/" + std::to_string(n);
            Output(page, direct);
        }
    }
}

} // namespace production
