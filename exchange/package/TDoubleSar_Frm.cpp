// The results window of the check for documents already held.
#include "exchange/package/TDoubleSar_Frm.h"

#include "platform/ui/RowLayout.h"

namespace exchange {

namespace {

// Builds a modal window with a read-only grid of duplicate documents and two buttons, one to
// cancel the import and one to go on. The constructor sets the layout, and ShowDocuments supplies
// the data and the counts, so it has to be called before the window is shown.
constexpr const char* kTitle = "Списък с дублираните документи ( арх. номера )";
constexpr const char* kOkCaption = "Продължаване на импорта без дублираните документи";

} // namespace

TDoubleSar_Frm::TDoubleSar_Frm(ui::Component* owner) : ui::Form(owner, "DoubleSar_Frm") {
    SetCaption("Резултати от проверката");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBorderIcons(ui::biSystemMenu);
    SetPosition(ui::FormPosition::ScreenCenter);
    TitlePan.SetCaption(kTitle);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetColumns({{"Godina", "Година", 50},
                        {"Mesec", "Месец", 45},
                        {"DataSch", "Счет.Дата", 80},
                        {"NED", "НЕД", 45},
                        {"KWidDoc", "Вид Док.", 60},
                        {"Sar1", "Арх.№ 1", 80},
                        {"Sar2", "Арх.№ 2", 60},
                        {"BelStorno", "Флаг Сторно", 80}});
    NoBtn.SetCaption("Отказ от импорта");
    NoBtn.SetModalResult(ui::mrCancel);
    // Escape acts as this button, while Enter goes on with the import through OkBtn.
    NoBtn.SetCancel(true);
    OkBtn.SetCaption(kOkCaption);
    OkBtn.SetModalResult(ui::mrOk);
    OkBtn.SetDefault(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&TitlePan, 80}}, 0);
    rows.PlaceFree({{&DBGrid1, 80}}, 1, 0, 12);
    rows.PlaceButtons({&NoBtn, &OkBtn}, 13);
    rows.SizeToFit(*this);
}

void TDoubleSar_Frm::ShowDocuments(data::DataSet& leftOut, std::int64_t toImport) {
    // Both captions are rebuilt from the constants, so a second call does not add a second count.
    // With 3 documents left out the title ends in "Общо 3 бр.".
    TitlePan.SetCaption(std::string(kTitle) + " Общо " + std::to_string(leftOut.RecordCount()) +
                        " бр.");
    OkBtn.SetCaption(std::string(kOkCaption) + " - Общо " + std::to_string(toImport) + " бр.");
    leftOut.First();
    // The grid gets the address of the caller's dataset, which must outlive its display.
    DBGrid1.SetDataSet(&leftOut);
}

} // namespace exchange
