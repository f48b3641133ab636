// The budget grid's print settings dialog, as wide as the main window and resizable.
#include "bank/TBudgetGridPrintSetup.h"

#include <algorithm>

#include "platform/ui/Application.h"

namespace bank {

TBudgetGridPrintSetup::TBudgetGridPrintSetup(ui::Component* owner)
    : ui::Form(owner, "BudgetGridPrintSetup") {
    SetCaption("Настройки за печат");
    const ui::Form* main = ui::App().MainForm();
    int width = main != nullptr ? main->Width() : 0;
    if (const int screen = ui::App().Screen().Width; screen > 0)
        width = std::min(width, screen - 10);
    width = std::max(460, width);
    SetBounds(0, 0, width, 190);
    Label1.SetCaption("Заглавие");
    Label1.SetBounds(8, 12, 80, 16);
    TitleEd.SetBounds(90, 10, width - 110, 22);
    TitleEd.SetMaxLength(200);
    OrientRg.SetCaption("Ориентация");
    OrientRg.Items().Add("Портретна");
    OrientRg.Items().Add("Пейзажна");
    OrientRg.SetColumns(2);
    OrientRg.SetBounds(8, 40, 300, 44);
    FitCh.SetCaption("Събиране в ширината на страницата");
    FitCh.SetBounds(8, 94, 300, 18);
    BitBtn1.SetCaption("Запис");
    BitBtn1.SetModalResult(ui::mrOk);
    BitBtn1.SetBounds(width - 220, 124, 100, 28);
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    BitBtn2.SetBounds(width - 112, 124, 100, 28);
}

void TBudgetGridPrintSetup::Load(const BudgetGridPrintSettings& s) {
    TitleEd.SetText(s.Title);
    OrientRg.SetItemIndex(s.Landscape ? 1 : 0);
    FitCh.SetChecked(s.FitToWidth);
}

BudgetGridPrintSettings TBudgetGridPrintSetup::Values() const {
    BudgetGridPrintSettings s;
    s.Title = TitleEd.Text();
    s.Landscape = OrientRg.ItemIndex() != 0;
    s.FitToWidth = FitCh.Checked();
    return s;
}

bool AskBudgetGridPrintSettings(BudgetGridPrintSettings& s) {
    auto f = ui::MakeForm<TBudgetGridPrintSetup>();
    f->Load(s);
    if (f->ShowModal() != ui::mrOk)
        return false;
    s = f->Values();
    return true;
}

} // namespace bank
