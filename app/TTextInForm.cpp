// The three-language text entry.
#include "app/TTextInForm.h"

#include "admin/users/UserWindowTexts.h"
#include "platform/ui/RowLayout.h"

namespace app {

TTextInForm::TTextInForm(ui::Component* owner, std::string& tb, std::string& gb, std::string& alt)
    : ui::Form(owner, "TextInForm"), tb_(tb), gb_(gb), alt_(alt) {
    SetCaption("PELVA  '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1, 0}}, 0);
    rows.Place(Label2, "Български", TextEdit, 40, 1);
    rows.Place(Label3, "Английски", EditGb, 40, 2);
    rows.Place(Label4, "Алтернативен", EditAlt, 40, 3);
    OkBtn.SetCaption("Запис");
    OkBtn.SetModalResult(ui::mrOk);
    QuitBtn.SetCaption("Изход");
    QuitBtn.SetCancel(true);
    QuitBtn.SetModalResult(ui::mrCancel);
    rows.PlaceButtons({&OkBtn, &QuitBtn}, 4);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
    int order = 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&TextEdit, &EditGb, &EditAlt, &OkBtn, &QuitBtn})
        c->SetTabOrder(order++);
    for (ui::Edit* e : {&TextEdit, &EditGb, &EditAlt})
        e->OnExit = [this](ui::Component&) { FieldExit(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    // Whichever button or key closes the window, the main window has the texts.
    OnClose = [this](ui::Component&, ui::CloseAction&) { FieldExit(); };
}

void TTextInForm::FormShow() {
    Label1.SetCaption(admin::CompanyTextOr(150, "Текст"));
    OkBtn.SetCaption(admin::CompanyTextOr(140, "Запис"));
    QuitBtn.SetCaption(admin::CompanyTextOr(80, "Изход"));
    for (ui::Edit* e : {&TextEdit, &EditGb, &EditAlt})
        e->Clear();
    SetActiveControl(&TextEdit);
}

void TTextInForm::FieldExit() {
    tb_ = TextEdit.Text();
    gb_ = EditGb.Text();
    alt_ = EditAlt.Text();
}

} // namespace app
