// The demonstration forms.
#include "platform/qt/Demo.h"

#include "platform/ui/Application.h"
#include "platform/ui/ChildCascade.h"

namespace qtfe {

// Builds a small MDI program in code: the child form fills an in-memory table, ties the grid to it
// and copies the current row's Name into the edit, once on construction and again when the grid is
// clicked. The menu item and ShowDemo both open the child through GoodsClick, which shows the
// existing child again as long as child_ still finds one.
TDemoChildForm::TDemoChildForm(ui::Component* owner) : ui::Form(owner, "DemoChildForm") {
    SetFormStyle(ui::FormStyle::MDIChild);
    SetCaption("755. Картотека материали и стоки");
    SetBounds(ui::NextChildLeft(), ui::NextChildTop(), 460, 300);
    SetTag(755);
    NameLabel.SetCaption("&Наименование:");
    NameLabel.SetBounds(8, 12, 90, 16);
    NameEdit.SetBounds(104, 8, 340, 21);
    Grid.SetBounds(8, 40, 436, 180);
    OkBtn.SetCaption("ОК");
    OkBtn.SetDefault(true);
    OkBtn.SetBounds(276, 232, 80, 25);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    CancelBtn.SetBounds(364, 232, 80, 25);

    Goods.AddFieldDef("Kod", data::FieldType::String, 10);
    Goods.AddFieldDef("Name", data::FieldType::String, 40);
    Goods.AddFieldDef("Mqrka", data::FieldType::String, 6);
    Goods.CreateDataSet();
    Goods.AppendRecord({"1001", "Захар кристална", "кг"});
    Goods.AppendRecord({"1002", "Олио слънчогледово", "л"});
    Goods.AppendRecord({"1003", "Брашно тип 500", "кг"});
    // Back to row 1001 before the edit is filled, so the form opens with that row's name in
    // NameEdit.
    Goods.First();
    Grid.AddColumn("Kod", "Код", 60);
    Grid.AddColumn("Name", "Наименование", 220);
    Grid.AddColumn("Mqrka", "Мярка", 60);
    Grid.SetDataSet(&Goods);
    NameEdit.SetText(Goods.FieldByName("Name").AsString());

    Grid.OnClick = ui::Bind(this, &TDemoChildForm::GridClick);
    OkBtn.OnClick = ui::Bind(this, &TDemoChildForm::OkBtnClick);
    CancelBtn.OnClick = ui::Bind(this, &TDemoChildForm::CancelBtnClick);
    // Closing frees the form, so the next GoodsClick finds no child and builds a new one.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

TDemoChildForm::~TDemoChildForm() {
    // Goods is declared after Grid and is therefore destroyed before it; the grid lets go of the
    // table here, while both still exist.
    Grid.SetDataSet(nullptr);
}

void TDemoChildForm::GridClick() {
    NameEdit.SetText(Goods.FieldByName("Name").AsString());
}

void TDemoChildForm::OkBtnClick() {
    Close();
}

void TDemoChildForm::CancelBtnClick() {
    Close();
}

TDemoMainForm::TDemoMainForm(ui::Component* owner) : ui::Form(owner, "MainForm") {
    SetFormStyle(ui::FormStyle::MDIForm);
    SetCaption("PELVA '98");
    SetBounds(0, 0, 780, 560);
    SetKeyPreview(true);
    SetMenu(&MainM);
    MainM.Items().Add(Documents);
    Documents.Add(Stock);
    Stock.Add(Transfer);
    Stock.Add(Goods);
    MainM.Items().Add(Processing);
    Processing.Add(Ledger);
    Ledger.Add(Posting);
    Goods.OnClick = ui::Bind(this, &TDemoMainForm::GoodsClick);
    StatusBar1.SetAlign(ui::Align::Bottom);
    StatusBar1.AddPanel("Потребител №1 - Администратор", 220);
    StatusBar1.AddPanel("Демонстрационна фирма ООД", 200);
}

void TDemoMainForm::GoodsClick() {
    if (TDemoChildForm* open = child_.get()) {
        open->Show();
        return;
    }
    TDemoChildForm& child = ui::CreateForm<TDemoChildForm>(ui::App());
    // Stored before Show, so a click that arrives while the child is being shown finds it instead
    // of making a second one.
    child_ = ui::Ref<TDemoChildForm>(&child);
    child.Show();
}

TDemoMainForm& ShowDemo() {
    TDemoMainForm& main = ui::CreateForm<TDemoMainForm>(ui::App());
    ui::App().SetMainForm(&main);
    // The main window comes first: an MDIChild form becomes a sub-window only when the main view
    // already has its MDI area.
    main.Show();
    main.GoodsClick();
    return main;
}

} // namespace qtfe
