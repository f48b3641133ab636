// The print set-up dialog of a report grid.
#include "designer/TGridPrintSetup.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace designer {

namespace {

std::optional<int> MarginOf(const std::string& text) {
    int n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size() || n < 0 ||
        n > TGridPrintSetup::kMaxMargin)
        return std::nullopt;
    return n;
}

} // namespace

TGridPrintSetup::TGridPrintSetup(ui::Component* owner) : ui::Form(owner, "GridPrintSetup") {
    SetCaption("Настройка печат");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    Orientation.SetCaption("Ориентация");
    Orientation.Items().Add("Портрет");
    Orientation.Items().Add("Пейзаж");
    Orientation.SetColumns(2);
    DateCB.SetCaption("Дата");
    PageCB.SetCaption("Номер на страница");
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Orientation, 30}}, 0, 0, 2);
    rows.Place(TopL, "Горе (мм)", TopE, 4, 2);
    rows.Place(BottomL, "Долу (мм)", BottomE, 4, 2, 1);
    rows.Place(LeftL, "Ляво (мм)", LeftE, 4, 3);
    rows.Place(RightL, "Дясно (мм)", RightE, 4, 3, 1);
    rows.Place(TitleL, "Заглавие", TitleE, 40, 4);
    rows.PlaceFree({{&DateCB}, {&PageCB}}, 5);
    OkBtn.SetCaption("ОК");
    OkBtn.SetDefault(true);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetCancel(true);
    rows.PlaceButtons({&OkBtn, &CancelBtn}, 7);
    rows.SizeToFit(*this);
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
}

void TGridPrintSetup::SetSetup(const GridPrintSetup& setup) {
    Orientation.SetItemIndex(setup.Landscape ? 1 : 0);
    TopE.SetText(std::to_string(setup.TopMargin));
    BottomE.SetText(std::to_string(setup.BottomMargin));
    LeftE.SetText(std::to_string(setup.LeftMargin));
    RightE.SetText(std::to_string(setup.RightMargin));
    TitleE.SetText(setup.Title);
    DateCB.SetChecked(setup.PrintDate);
    PageCB.SetChecked(setup.PageNumbers);
}

GridPrintSetup TGridPrintSetup::Setup() const {
    GridPrintSetup s;
    s.Landscape = Orientation.ItemIndex() != 0;
    s.TopMargin = MarginOf(TopE.Text()).value_or(0);
    s.BottomMargin = MarginOf(BottomE.Text()).value_or(0);
    s.LeftMargin = MarginOf(LeftE.Text()).value_or(0);
    s.RightMargin = MarginOf(RightE.Text()).value_or(0);
    s.Title = TitleE.Text();
    s.PrintDate = DateCB.Checked();
    s.PageNumbers = PageCB.Checked();
    return s;
}

void TGridPrintSetup::OkBtnClick() {
    for (ui::Edit* e : {&TopE, &BottomE, &LeftE, &RightE})
        if (!MarginOf(e->Text())) {
            ui::ShowMessageDialog("Полетата са цели числа от 0 до " + std::to_string(kMaxMargin) +
                                      " мм!",
                                  ui::mtWarning, "PELVA '98", {ui::mbOK});
            e->SetFocus();
            return;
        }
    SetModalResult(ui::mrOk);
}

bool AskGridPrintSetup(GridPrintSetup& setup) {
    auto dialog = ui::MakeForm<TGridPrintSetup>();
    dialog->SetSetup(setup);
    if (dialog->ShowModal() != ui::mrOk)
        return false;
    setup = dialog->Setup();
    return true;
}

} // namespace designer
