// What the line dialogs of a document share: the OK and exit buttons, Enter as Tab, the
// line checked once more on OK, the amount mask of the document's currency, the VAT-ledger column
// block with its pick list, the writing of a line's texts and the run of one line (shown, written,
// a failed write reported).
#pragma once
#include <functional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
}
namespace ui {
class RowLayout;
}

namespace documents {

class LineDialog : public ui::Form {
public:
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button Button1{this, "Button1"};

    void FormKeyPress(char32_t& key);
    // The closing checks the line once more: a click that did not pass through the fields' exits
    // must not write an incomplete or unreadable line.
    void OkBtnClick();
    void Button1Click();

    // True when the line is complete and every number reads; otherwise the message is shown and
    // the focus is on the field.
    virtual bool LineReady() = 0;

protected:
    // okTag: the entry-order tag of the OK button.
    LineDialog(ui::Component* owner, const std::string& name, const std::string& caption,
               int okTag);

    // The buttons on the layout's row, last in the tab order; the window sized to the rows.
    void PlaceButtons(ui::RowLayout& rows, int row);
    // The amount mask of the currency; fallback when it has none.
    static std::string CurrencyAmountMask(const std::string& currency, const std::string& fallback);
};

// The VAT-ledger column block of a line dialog: the column code with its name, and the ground
// text under it (hidden until a column asks for one), placed by rows inside the panel.
struct VatColumnBlock {
    ui::Panel& Panel;
    ui::Label& Caption;
    ui::Edit& Column;
    ui::Label& Name;
    ui::Label& GroundCaption;
    ui::Edit& Ground;

    void Place();
    // The pick list of the columns; "" when none was picked.
    std::string Pick() const;
};

// A line dialog's frame: its caption, a dialog border, the screen's centre, the keys seen by the
// form first (Enter as Tab).
void FrameLineDialog(ui::Form& dialog, const std::string& caption);
// Runs the dialog modally; on OK `write` writes the line. A failed write is shown and the line
// counts as not written.
bool RunLineDialog(ui::Form& dialog, const std::function<void()>& write);
// Writes the line; a failure is shown and gives false.
bool WriteLineOrSay(const std::function<void()>& write);

// Sets a text field of the line, cut to the field's size.
void SetLineText(data::DataSet& lines, const char* name, const std::string& value);
// The same, and a number, passing over a field the lines do not have.
void SetLineTextIf(data::DataSet& lines, const std::string& name, const std::string& value);
void SetLineNumberIf(data::DataSet& lines, const char* name, double value);
// A stored line's text, and its number as text, for a correction.
std::string StoredText(data::DataSet& lines, const char* name);
std::string StoredNumber(data::DataSet& lines, const char* name);

} // namespace documents
