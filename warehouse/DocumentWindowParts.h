// What the warehouse document windows share beside their header block: the masks of the date
// fields, the article kinds to choose from, the captions of the line and document buttons, and
// the warehouse pick list.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

namespace ui {
class Control;
class Edit;
class Form;
class Label;
class MaskEdit;
class RadioGroup;
} // namespace ui

namespace warehouse {

// "dd.mm.yyyy" typed into the mask, ten characters at most.
void SetDateMasks(std::initializer_list<ui::MaskEdit*> dates);
// The kinds side by side, the first chosen.
void SetArticleKinds(ui::RadioGroup& kinds, std::initializer_list<const char*> items);

// The buttons of the lines (enter, correct, delete, save) and of the document (reverse,
// extract, exit).
struct DocumentButtons {
    ui::Control &Add, &Correct, &Delete, &Save;
    ui::Control &Storno, &Extract, &Exit;
};
void CaptionDocumentButtons(const DocumentButtons& buttons);

// The warehouses' list from the edit's code; the chosen code goes into the edit. False when
// none was chosen.
bool PickWarehouse(ui::Edit& code);
// The tool row's exit and its reversal, in red.
void SetUpToolButtons(ui::Control& quit, ui::Control& storno);
// The calendar button of a date field: the date picked, then the field's exit.
void BindCalendar(ui::Control& button, ui::MaskEdit& date, std::function<void()> exit);
// "+" types today into the date field; true when it did (the key is used up).
bool TypeToday(ui::MaskEdit& date, char32_t& key);

// A code its catalogue lacks: the message shown, the code and its name emptied, the focus back
// on the code.
void RefuseCode(ui::Form& form, const char* text, ui::Edit& code, ui::Label& name);

} // namespace warehouse
