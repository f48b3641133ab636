// The analytic-level codes window.
#include "catalogs/TMANForm.h"

namespace catalogs {

TMANForm::TMANForm(ui::Component* owner) : ui::Form(owner, "MANForm") {
    SetCaption("Аналитични нива - шифри");
    SetBounds(0, 0, 640, 460);
    SetPosition(ui::FormPosition::ScreenCenter);
    tbMA.Name = "tbMA";
    tbMAN.Name = "tbMAN";
    MAGrid.SetBounds(8, 8, 240, 400);
    MANGrid.SetBounds(256, 8, 376, 400);
    btnClose.SetCaption("Изход");
    btnClose.SetBounds(552, 420, 80, 25);
    btnClose.SetModalResult(ui::mrOk);
    btnClose.SetCancel(true);
    OnCreate = [this](ui::Component&) { FormCreate(); };
    tbMA.AfterScroll = [this](data::DataSet&) { tbMAAfterScroll(); };
    tbMAN.OnNewRecord = [this](data::DataSet&) { tbMANNewRecord(); };
}

TMANForm::~TMANForm() {
    MAGrid.SetDataSet(nullptr);
    MANGrid.SetDataSet(nullptr);
}

void TMANForm::FormCreate() {
    tbMA.SetTable("FBDATA", "MA");
    tbMAN.SetTable("FBDATA", "MAN");
    tbMA.Open();
    tbMA.SetIndexFieldNames("Ma_Id");
    tbMAN.Open();
    tbMAN.SetIndexFieldNames("MAN_id;MAN_zid");
    MAGrid.AddColumn("Ma_Id", "Ниво", 50);
    MAGrid.AddColumn("MA_Text", "Наименование", 170);
    MANGrid.AddColumn("MAN_zid", "Шифър", 90);
    MANGrid.AddColumn("MAN_Text", "Наименование", 260);
    MAGrid.SetReadOnly(true);
    MAGrid.SetDataSet(&tbMA);
    MANGrid.SetDataSet(&tbMAN);
    tbMA.First();
    tbMAAfterScroll();
}

void TMANForm::tbMAAfterScroll() {
    if (!tbMAN.Active())
        return;
    if (tbMA.IsEmpty()) {
        tbMAN.SetRange({data::Value("")}, {data::Value("")});
        return;
    }
    const data::Value level = tbMA.FieldByName("Ma_Id").AsValue();
    tbMAN.SetRange({level}, {level});
}

void TMANForm::tbMANNewRecord() {
    if (!tbMA.IsEmpty())
        tbMAN.FieldByName("MAN_id").SetValue(tbMA.FieldByName("Ma_Id").AsValue());
}

} // namespace catalogs
