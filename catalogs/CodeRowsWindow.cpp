// The shared parts of the windows that edit the rows of one catalogue code.
#include "catalogs/CodeRowsWindow.h"

#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

// Wires up the controls of a window that edits one code's rows and moves its dataset from code to
// code. The handlers keep references to the form, grid and dataset, so these must outlive them.
// TakeCodeName only checks and names a code; ShowRowsOf narrows the rows to a code without looking
// it up.
void SetUpExitButton(ui::Form& form, ui::Button& exit) {
    exit.SetCaption("Изход");
    exit.SetModalResult(ui::mrOk);
    exit.SetCancel(true);
    exit.OnClick = [&form](ui::Component&) {
        if (!form.Modal())
            form.Close();
    };
}

void KeepFocusOnUnpostedRow(ui::DBGrid& grid, data::DataSet& rows) {
    grid.OnExit = [&grid, &rows](ui::Component&) {
        // PostRow is tried only on a row being edited, and the focus comes back only when it
        // fails.
        if (rows.Editing() && !grid.PostRow() && grid.CanFocus())
            grid.SetFocus();
    };
}

bool TakeCodeName(ui::Edit& code, ui::Label& name, const char* table) {
    const std::string text = core::Trim(code.Text());
    std::string found;
    // An empty code skips the lookup and counts as taken, with a blank name.
    if (!text.empty() && !common::KartNoToName("FBDATA", table, "Text_Text", text, found, true)) {
        name.SetCaption("");
        ui::ShowPlainMessage("Липсва в картотеката!");
        if (code.CanFocus())
            code.SetFocus();
        return false;
    }
    name.SetCaption(found);
    return true;
}

void ShowRowsOf(data::DataSet& rows, const std::string& code) {
    if (rows.Editing())
        rows.Cancel();
    const data::Value key(code.empty() ? std::string("\x01") : code);
    rows.SetRange({key}, {key});
    rows.First();
}

} // namespace catalogs
