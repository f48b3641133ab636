// Pick lists of accounts and analytic codes bound to edits, and the check of a list of
// accounts typed into an edit.
#pragma once
#include <string>

#include "platform/ui/Controls.h"

namespace data {
class Field;
}

namespace common {

// The pick lists open through the installed catalogue lookup (common/CatalogLookup.h).

// The full pick list of the accounts (MS of FBDATA, "804. Счетоводни сметки", centred, 320 by
// 350) from the edit's text; a chosen account goes into the edit and its text into NameLabel
// (when given).
void PickAccountToEdit(ui::Edit& Edit, ui::Label* NameLabel);
// The same for an edit bound to a dataset field: the chosen account is also written to Field
// (its dataset is put into edit state when browsing).
void PickAccountToDBEdit(ui::Edit& Edit, data::Field& Field, ui::Label* NameLabel);
// The plain pick list of the accounts of DBPelva (width 320); a chosen account goes into the
// edit, its text (looked up in FBDATA) into NameLabel, and the focus to NextEdit.
void PickAccountWithName(ui::Edit& Edit, ui::Label& NameLabel, ui::Control& NextEdit);
// Each ","-separated account of a non-empty edit must exist: NameLabel shows the text of each
// one checked; each missing account shows "Не съществува такава сметка!" and focuses the edit,
// and the check goes on.
void CheckAccountList(ui::Edit& Edit, ui::Label& NameLabel);

// The code of analytic level LevelId in Edit. NameCtrl (when given) is cleared. False when the
// level is unknown. Level kind 1 (codes in MAN): with DoPick the level's codes are offered
// first; then NameCtrl gets the name of the code in the edit, and the result is whether the
// code exists. Kind 2 (keys of the catalogue MA_Mas): with DoPick that catalogue's pick list as
// the data module's KARTMAS describes it, else its cards by number and name; True when a code
// was chosen. Other kinds: False.
bool PickAnalyticCode(const std::string& LevelId, ui::Edit& Edit, ui::Control* NameCtrl,
                      bool DoPick);

} // namespace common
