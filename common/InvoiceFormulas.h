// The field names that the invoice print formulas define (table ForFakt of DBKart: items
// "name:definition" joined by "," in the row's Formula).
#pragma once

namespace ui {
class StringList;
}

namespace common {

// The names of row 3 (Kind) or row 4 are added to List, an item without ":" as an empty name.
// A missing row shows "Грешка в таблицата FORFAKT!" and leaves List as it was.
void LoadForFaktFields(bool Kind, ui::StringList& List);
// The same with row 8 (Kind) or row 7.
void LoadForFaktFieldsExtra(bool Kind, ui::StringList& List);

} // namespace common
