// The generic table editor used by the small catalogues: the table of an alias edited in a
// grid whose columns the column list `Cols` names under a mnemonic.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/DBGrid.h"

namespace app {

// The grid columns of the mnemonic in `num` order: field `Cols_FNm` (with the language suffix
// when `Cols_Fl` is on) titled with company text `Cols_IdNm`. Read from the server; none when
// the mnemonic has no list or the read fails.
std::vector<ui::DBGridColumn> TableEditorColumns(const std::string& Mnemonic);

// Opens the table of the alias in the editor with the caption, modally; the edits are stored on
// the server as they are posted. "FBDATA" names the firm alias whose database holds the table.
void OpenTableEditor(const std::string& Alias, const std::string& Table,
                     const std::string& Mnemonic, const std::string& Caption);

} // namespace app
