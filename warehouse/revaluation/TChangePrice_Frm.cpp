// The price-change document window: its layout; closing frees it.
#include "warehouse/revaluation/TChangePrice_Frm.h"

#include "features/FeatureRegistry.h"

namespace warehouse {

TChangePrice_Frm::TChangePrice_Frm(ui::Component* owner) : ui::Form(owner, "ChangePrice_Frm") {
    SetTag(605);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    SetBounds(0, 0, 760, 420);
    Panel1.SetBounds(0, 0, 760, 40);
    Label1.SetCaption("Дата");
    Label1.SetBounds(8, 12, 40, 16);
    MaskEdit1.SetBounds(50, 8, 90, 22);
    MaskEdit1.SetEditMask("!99/99/0000;1;_");
    Label2.SetCaption("Номер документ");
    Label2.SetBounds(150, 12, 110, 16);
    Edit1.SetBounds(262, 8, 100, 22);
    const struct {
        ui::BitBtn& B;
        const char* Text;
        int Left;
    } top[] = {
        {BitBtn3, "Въвеждане", 400}, {BitBtn7, "Корекция", 520}, {BitBtn8, "Изтриване", 640}};
    for (const auto& b : top) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, 6, 110, 28);
    }
    DBGrid1.SetBounds(0, 40, 760, 330);
    DBGrid1.SetColumns({{"", "Ценова листа №", 77},
                        {"", "Наименование", 195},
                        {"", "Материал/Стока", 92},
                        {"", "Наименование", 192},
                        {"", "Нова цена", 81},
                        {"", "Вид валута", 0},
                        {"", "Валида от", 81}});
    Panel2.SetBounds(0, 370, 760, 50);
    const struct {
        ui::BitBtn& B;
        const char* Text;
        int Left;
    } bottom[] = {{BitBtn1, "Запис", 8},
                  {BitBtn2, "Изход", 130},
                  {BitBtn4, "Сторно", 252},
                  {BitBtn5, "Извличане", 374},
                  {BitBtn6, "Импорт от Excel", 496}};
    for (const auto& b : bottom) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, 10, 118, 28);
    }
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

TChangePrice_Frm::~TChangePrice_Frm() = default;

void RegisterPriceChangeWindow() {
    features::RegisterFeatureForm(
        "TChangePrice_Frm", [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            if (owner == nullptr)
                return *ui::MakeForm<TChangePrice_Frm>().release();
            TChangePrice_Frm& f = ui::CreateForm<TChangePrice_Frm>(*owner);
            f.SetFormStyle(ui::FormStyle::MDIChild);
            return f;
        });
}

} // namespace warehouse
