// The statement of the revaluation: its bands, the account groups and the detail line of a
// revalued material.
#include "warehouse/revaluation/TfmMAT_reval.h"

#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "warehouse/revaluation/StockRevaluation.h"

namespace warehouse {

namespace {

// Builds the printed statement once, in the constructor: it places the labels on their bands and
// binds the report to Table1. While the report runs, two BeforePrint handlers refill the same
// labels from the table's current record, one for the account header and one for the detail line.
// The rows therefore have to be in Table1 before printing starts. Firm texts are read at
// construction, number masks at print time.
std::string FirmText(const char* key) {
    const auto* s = common::InstalledSession();
    // With no session installed the text is empty, so the form can still be built. The detail
    // handler takes its masks from CurrentSession() instead.
    if (s == nullptr)
        return {};
    const auto it = s->FirmData.find(key);
    return it == s->FirmData.end() ? std::string() : it->second;
}

} // namespace

TfmMAT_reval::TfmMAT_reval(ui::Component* owner) : ui::Form(owner, "fmMAT_reval") {
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    const int w = QuickRep1.PrintableWidth();
    ui::Font bold;
    bold.Bold = true;
    ui::Font title = bold;
    title.Size = 12;

    PageHeader.SetHeight(20);
    FirmL.SetCaption(FirmText("f_text"));
    FirmL.SetBounds(0, 2, w / 3, 16);
    FeatureL.SetCaption("(2-891-893).Преоценка на материални запаси");
    FeatureL.SetAlignment(ui::TextAlignment::Center);
    FeatureL.SetBounds(w / 3, 2, w / 3, 16);
    PageL.SetCaption("Стр.");
    PageL.SetAlignment(ui::TextAlignment::Right);
    PageL.SetBounds(w - 90, 2, 40, 16);
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(w - 46, 2, 46, 16);

    TitleBand.SetHeight(50);
    QRLabel1.SetCaption("Преоценка на материални запаси");
    QRLabel1.SetFont(title);
    QRLabel1.SetAlignment(ui::TextAlignment::Center);
    QRLabel1.SetBounds(0, 2, w, 22);
    QRLabel2.SetCaption("За дата:");
    QRLabel2.SetBounds(w / 2 - 80, 28, 76, 17);
    // Only the place of the date is set here; the label gets no caption in this constructor.
    QRLabel3.SetBounds(w / 2, 28, 120, 17);

    // №, name, quantity, unit price, value, new unit price, difference.
    constexpr std::array<std::array<int, 2>, 7> cols{
        {{0, 80}, {82, 170}, {254, 80}, {336, 80}, {418, 90}, {510, 80}, {592, 0}}};
    // A width of 0 means the rest of the line: the last column starts at 592 and gets w - 592.
    const auto width = [&](std::size_t i) { return cols[i][1] ? cols[i][1] : w - cols[i][0]; };
    const char* const heads[] = {"№",        "Наименование", "Количество", "Ед. цена",
                                 "Стойност", "Нова ед.цена", "Разлика"};
    HeadBand.SetHeight(20);
    DetailBand.SetHeight(18);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        Heads[i] = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &HeadBand);
        Heads[i]->SetCaption(heads[i]);
        Heads[i]->SetFont(bold);
        Heads[i]->SetBounds(cols[i][0], 2, width(i), 16);
        Cells[i] = std::make_unique<report::QRLabel>(this, "Cell" + std::to_string(i), &DetailBand);
        Cells[i]->SetBounds(cols[i][0], 1, width(i), 16);
        // Columns 0 and 1 are texts and keep the default alignment. From column 2 on they hold
        // numbers, so heading and cell are both right-aligned.
        if (i >= 2) {
            Heads[i]->SetAlignment(ui::TextAlignment::Right);
            Cells[i]->SetAlignment(ui::TextAlignment::Right);
        }
    }
    DetailBand.BeforePrint = [this](report::QRBand&, bool&) {
        const auto& s = common::CurrentSession();
        // Only these three fields are copied, as the input of RevaluationPrice and
        // RevaluationDifference; the row's other members are not filled from the table.
        RevaluationRow r;
        r.Amount = Table1.FieldByName("Amount").AsFloat();
        r.Value = Table1.FieldByName("Value").AsFloat();
        r.Suma = Table1.FieldByName("Suma").AsFloat();
        Cells[0]->SetCaption(Table1.FieldByName("NoMat").AsString());
        Cells[1]->SetCaption(Table1.FieldByName("MatName").AsString());
        Cells[2]->SetCaption(core::FormatFloat(s.QuantityMask, r.Amount));
        Cells[3]->SetCaption(core::FormatFloat(s.PriceMask, RevaluationPrice(r)));
        Cells[4]->SetCaption(core::FormatFloat(s.AmountMask, r.Value));
        // Suma carries the new unit price, not a total, which is why it prints under "Нова
        // ед.цена" with the price mask.
        Cells[5]->SetCaption(core::FormatFloat(s.PriceMask, r.Suma));
        Cells[6]->SetCaption(core::FormatFloat(s.PriceMask, RevaluationDifference(r)));
    };

    // A header prints whenever Smetka changes between consecutive rows, so rows of one account
    // must be adjacent or the account is headed twice.
    AccountGroup.SetExpression("Table1.Smetka");
    AccountGroup.SetHeight(20);
    AccountL.SetFont(bold);
    AccountL.SetBounds(0, 2, w, 16);
    AccountGroup.BeforePrint = [this](report::QRBand&, bool&) {
        AccountL.SetCaption("Сметка : " + Table1.FieldByName("Smetka").AsString());
    };

    Summary.SetHeight(50);
    // The accountant's name follows the dots; without a stored name only the dotted line remains.
    AccountantL.SetCaption("Счетоводител: ................................ " +
                           FirmText("fschet_text"));
    AccountantL.SetBounds(0, 10, w / 2 - 4, 16);
    ManagerL.SetCaption("Ръководител: ..................................");
    ManagerL.SetBounds(w / 2, 10, w / 2, 16);
}

} // namespace warehouse
