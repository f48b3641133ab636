// The eco-tax due on the sales invoices of a period.
#include "reports/trade/ecotax/TfRDalg_Ekotaxi.h"

#include <cstddef>
#include <string>
#include <tuple>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/ui/Graphics.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace eko_due_layout {

// Lays out the whole sheet once, in the constructor, and binds it to the ledger table Q, which
// needs its rows before printing starts. For each row the Detail handler turns Q's current record
// into the eight captions, while the summary expressions add up the same amount fields on their
// own.
std::string DocumentDate(data::DataSet& row) {
    const data::Field& f = row.FieldByName("DataDoc");
    if (f.IsNull())
        return {};
    // A date held as ISO text is parsed here; any other value is read as a date and time below,
    // with the time cut off.
    if (const auto iso = core::FromIso(f.AsString()))
        return core::DateToStr(*iso);
    return core::DateToStr(core::DateOf(f.AsDateTime()));
}

// A ledger row of a reversal (FlagStorno 9) prints red.
constexpr int kReversalRow = 9;

} // namespace eko_due_layout

TfRDalg_Ekotaxi::TfRDalg_Ekotaxi(ui::Component* owner) : report::TFormR_M(owner, "fRDalg_Ekotaxi") {
    // The SUM expressions below address the table by this name, so the two have to agree.
    Q.Name = "Q";
    R833.SetDataSet(&Q);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 300, TitleLabel, "", OtDoLabel);
    // The order must match texts in the handler. The five columns right of the customer take 80 +
    // 80 + 80 + 100 + 80 = 420, which the position of the totals relies on.
    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"Дата на документа", 95},
                           {"Документ №", 70},
                           {"Информация за Клиента Номер - Наименование, Адрес", 0},
                           {"Суми пазарна", 80, true},
                           {"ДДС", 80, true},
                           {"Обща сума", 80, true},
                           {"Дължима екотакса", 100, true},
                           {"Архивен №", 80, true}});
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const auto amount = [this](const char* f) { return masks::Amount(masks::Number(Q, f)); };
        const std::string texts[] = {
            eko_due_layout::DocumentDate(Q),
            Q.FieldByName("NDoc").AsString(),
            Q.FieldByName("IDCust").AsString() + " - " + Q.FieldByName("CustName").AsString(),
            amount("PazSum"),
            amount("DDSSum"),
            amount("ObSum"),
            amount("EkoTaxa"),
            Q.FieldByName("SAR1").AsString() + "-" + Q.FieldByName("SAR2").AsString()};
        const bool reversal =
            static_cast<int>(masks::Number(Q, "FlagStorno")) == eko_due_layout::kReversalRow;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            cells_[i]->SetCaption(texts[i]);
            // Set for ordinary rows too: the same labels serve each row, so red would otherwise
            // stay on after a reversal.
            cells_[i]->FontRef().FontColor = reversal ? ui::clRed : ui::clBlack;
        }
    };
    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    auto& total = Make<report::QRLabel>("TotalCap", &Summary);
    total.SetCaption("Общо :");
    total.SetBounds(4, 3, 80, 16);
    total.FontRef().Bold = true;
    const std::string& mask = common::CurrentSession().AmountMask;
    // Under the columns of the four amounts, which end before the archive number's.
    int x = w - 80 - 100 - 3 * 80;
    // With a width of 1000, x starts at 580 and the totals stand at 580, 660, 740 and 820, ending
    // at 920.
    for (auto [sum, field, width] :
         {std::tuple{&SumPaz, "PazSum", 80}, std::tuple{&SumDDS, "DDSSum", 80},
          std::tuple{&SumOb, "ObSum", 80}, std::tuple{&SumEko, "EkoTaxa", 100}}) {
        sum->SetExpression(std::string("SUM(Q.") + field + ")");
        sum->SetMask(mask.empty() ? "0.00" : mask);
        sum->SetAlignment(ui::TextAlignment::Right);
        sum->SetBounds(x, 3, width - 2, 16);
        sum->FontRef().Bold = true;
        x += width;
    }
}

} // namespace trade
