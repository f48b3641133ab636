// The older ledger's row dialog: its grid, its buttons and their questions.
#include "vat/TDnManupForm.h"

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/ui/TDlgForm.h"

namespace vat {

TDnManupForm::TDnManupForm(ui::Component* owner) : ui::Form(owner, "DnManupForm") {
    SetCaption("820. Манипулиране на дневниците по ЗДДС");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 920, 260);
    DBGrid1.SetBounds(8, 8, 904, 170);
    DBGrid1.SetReadOnly(true);
    const struct {
        ui::BitBtn* Button;
        const char* Caption;
    } buttons[] = {{&ZalB, "Заличаване"},
                   {&AnulB, "Анулиране"},
                   {&KorBtn, "Корекция Дан. N"},
                   {&KorKlBtn, "Кор. Клиент"},
                   {&BitBtn1, "Кор. Предмет на сделката"},
                   {&ExitBtn, "Изход"}};
    for (const auto& b : buttons) {
        b.Button->SetCaption(b.Caption);
        b.Button->SetVisible(false);
    }
    ExitBtn.SetModalResult(ui::mrCancel);
    ExitBtn.SetCancel(true);
    ZalB.OnClick = [this](ui::Component&) { ZalBClick(); };
    AnulB.OnClick = [this](ui::Component&) { AnulBClick(); };
    KorBtn.OnClick = [this](ui::Component&) { KorBtnClick(); };
    KorKlBtn.OnClick = [this](ui::Component&) { KorKlBtnClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

TDnManupForm::~TDnManupForm() {
    DBGrid1.SetDataSet(nullptr);
}

void TDnManupForm::SetRows(std::unique_ptr<data::MemTable> rows, int Mode) {
    DBGrid1.SetDataSet(nullptr);
    ManiQ = std::move(rows);
    ManiQ->Name = "ManiQ";
    std::vector<ui::DBGridColumn> columns = {{"No", "№ по ред", 60},
                                             {"NDoc", "№ документ", 100},
                                             {"DNo", "Даначен №", 110},
                                             {"Klient", "Клиент №  и наименование", 220},
                                             {"MD_Text", "Вид документ", 120},
                                             {"ObSum", "Обща сума", 90},
                                             {"PredmSd", "Предмет на сделката", 180}};
    columns[0].Alignment = ui::TextAlignment::Right;
    columns[5].Alignment = ui::TextAlignment::Right;
    columns[5].DisplayFormat = common::CurrentSession().AmountMask;
    DBGrid1.SetColumns(std::move(columns));
    DBGrid1.SetDataSet(ManiQ.get());
    ManiQ->First();
    const bool oneRowFix = Mode == 2;
    std::vector<ui::BitBtn*> shown = oneRowFix
                                         ? std::vector<ui::BitBtn*>{&KorBtn, &KorKlBtn, &BitBtn1}
                                         : std::vector<ui::BitBtn*>{&ZalB, &AnulB, &BitBtn1};
    shown.push_back(&ExitBtn);
    for (ui::BitBtn* b : {&ZalB, &AnulB, &KorBtn, &KorKlBtn, &BitBtn1, &ExitBtn})
        b->SetVisible(false);
    int x = 8;
    for (ui::BitBtn* b : shown) {
        const int width = b == &BitBtn1 ? 200 : 140;
        b->SetBounds(x, 190, width, 30);
        b->SetVisible(true);
        x += width + 8;
    }
}

void TDnManupForm::CloseAfterYes(const char* question, int code) {
    if (ui::AskYesNo(question) == ui::mrYes)
        SetModalResult(code);
}

void TDnManupForm::ZalBClick() {
    CloseAfterYes("Заличаване на двата реда?", kManupDelete);
}

void TDnManupForm::AnulBClick() {
    CloseAfterYes("Анулиране на фактурата?", kManupAnnul);
}

void TDnManupForm::KorBtnClick() {
    CloseAfterYes("Корекция на Дан. номер?", kManupTaxNumber);
}

void TDnManupForm::KorKlBtnClick() {
    CloseAfterYes("Корекция на името на клиента?", kManupClient);
}

void TDnManupForm::BitBtn1Click() {
    CloseAfterYes("Корегиране - Предмета на сделката?", kManupSubject);
}

} // namespace vat
