// The shared parts of the warehouse document windows.
#include "warehouse/DocumentWindowParts.h"

#include <string>

#include "common/HelpList.h"
#include "common/TCalendar_Frm.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/HeaderDates.h"

namespace warehouse {

void SetDateMasks(std::initializer_list<ui::MaskEdit*> dates) {
    for (ui::MaskEdit* e : dates) {
        e->SetEditMask("!99/99/9999;0;_");
        // Ten is the length of a full date with its separators, as in 31/12/2024.
        e->SetMaxLength(10);
    }
}

// As many columns as items puts them in one row. Items are added to those already there, so the
// group should be empty when this is called.
void SetArticleKinds(ui::RadioGroup& kinds, std::initializer_list<const char*> items) {
    kinds.SetColumns(static_cast<int>(items.size()));
    for (const char* item : items)
        kinds.Items().Add(item);
    kinds.SetItemIndex(0);
}

void CaptionDocumentButtons(const DocumentButtons& b) {
    b.Add.SetCaption("Въвеждане");
    b.Correct.SetCaption("Корекция");
    b.Delete.SetCaption("Изтриване");
    b.Save.SetCaption("Запис");
    b.Storno.SetCaption("Сторно");
    b.Extract.SetCaption("Извличане");
    b.Exit.SetCaption("Изход");
}

bool PickWarehouse(ui::Edit& code) {
    std::string result;
    common::ShowHelpList(code.Text(), "FBDATA", "Skld", "Id", "text_text", "", "", "", 4, 702, 756,
                         "756. Картотека - Складове", "№ Склад#100@Наименование#500", 320, result);
    // An empty result leaves the edit as it was.
    if (result.empty())
        return false;
    code.SetText(result);
    return true;
}

void SetUpToolButtons(ui::Control& quit, ui::Control& storno) {
    quit.SetCaption("Изход");
    storno.SetCaption("Сторно!");
    // A changed copy of the button's own font is set back, so its face and size stay and only the
    // colour differs.
    ui::Font red = storno.GetFont();
    red.FontColor = ui::clRed;
    storno.SetFont(red);
}

// The handler holds the date field by reference, so the field must live as long as the button can
// be clicked. The exit function is moved into the handler and must not be empty, since calling an
// empty one throws. It runs after the calendar whether or not a date was chosen.
void BindCalendar(ui::Control& button, ui::MaskEdit& date, std::function<void()> exit) {
    button.OnClick = [&date, exit = std::move(exit)](ui::Component&) {
        common::PickDate(date);
        exit();
    };
}

bool TypeToday(ui::MaskEdit& date, char32_t& key) {
    if (key != U'+')
        return false;
    date.SetText(TodayDateText());
    // Zeroing the key keeps the plus sign itself out of the field.
    key = 0;
    return true;
}

void RefuseCode(ui::Form& form, const char* text, ui::Edit& code, ui::Label& name) {
    ui::ShowPlainMessage(text);
    code.SetText("");
    name.SetCaption("");
    // The focus is set after the message has been shown and the fields emptied, so the user
    // returns to an empty code ready for typing.
    form.SetActiveControl(&code);
}

} // namespace warehouse
