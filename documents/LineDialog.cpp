// The shared part of the line dialogs.
#include "documents/LineDialog.h"

#include <exception>
#include <limits>

#include "common/FormatHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace documents {

// Builds the common frame and buttons of a line dialog and carries an accepted line to its write.
// OK holds mrOk, and its click handler asks the derived LineReady() and turns a refusal into
// mrNone. RunLineDialog starts the write only after mrOk and passes it to WriteLineOrSay, which
// turns an exception into a message and false. The functions at the end move texts and numbers
// between the fields and a dataset row; they neither open nor post that row, so the caller does
// both.
LineDialog::LineDialog(ui::Component* owner, const std::string& name, const std::string& caption,
                       int okTag)
    : ui::Form(owner, name) {
    FrameLineDialog(*this, caption);
    OkBtn.SetCaption("OK");
    OkBtn.SetModalResult(ui::mrOk);
    OkBtn.SetTag(okTag);
    Button1.SetCaption("Изход");
    Button1.SetCancel(true);
    Button1.SetModalResult(ui::mrCancel);
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
}

void LineDialog::PlaceButtons(ui::RowLayout& rows, int row) {
    // The buttons are made before the fields: they come last when Enter or Tab moves on.
    OkBtn.SetTabOrder(std::numeric_limits<int>::max());
    Button1.SetTabOrder(std::numeric_limits<int>::max());
    rows.PlaceButtons({&OkBtn, &Button1}, row);
    rows.SizeToFit(*this);
}

// The mask alone decides: when the lookup leaves it empty, the fallback is used.
std::string LineDialog::CurrencyAmountMask(const std::string& currency,
                                           const std::string& fallback) {
    std::string mask;
    common::AmountMaskForCurrency(currency, mask);
    return mask.empty() ? fallback : mask;
}

void LineDialog::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// The click would close the window with mrOk; mrNone withdraws that, so the user stays in the
// dialog with the entered values.
void LineDialog::OkBtnClick() {
    if (!LineReady())
        SetModalResult(ui::mrNone);
}

void LineDialog::Button1Click() {
    Close();
}

void VatColumnBlock::Place() {
    Column.SetMaxLength(10);
    Ground.SetMaxLength(250);
    ui::RowLayout rows(Panel);
    rows.Place(Caption, "Колона в дневника", {{&Column, 6}, {&Name, 36}}, 0);
    rows.Place(GroundCaption, "Основание", Ground, 50, 1);
    rows.SizeToFit(Panel);
    // The ground row is hidden only after both rows are placed and the panel is sized, so showing
    // it later needs no new placement.
    GroundCaption.SetVisible(false);
    Ground.SetVisible(false);
}

std::string VatColumnBlock::Pick() const {
    std::string res;
    common::ShowHelpList(Column.Text(), "DBKart", "DDSOsnovanie", "Id", "text_text", "", "", "", 4,
                         801, 877, "877. Картотека - Основания ", "Код @Наименование", 320, res);
    return res;
}

void FrameLineDialog(ui::Form& dialog, const std::string& caption) {
    dialog.SetCaption(caption);
    dialog.SetBorderStyle(ui::BorderStyle::Dialog);
    dialog.SetPosition(ui::FormPosition::ScreenCenter);
    // Without the preview, a key typed into a focused edit would not reach the form's OnKeyPress,
    // and Enter would not act as Tab.
    dialog.SetKeyPreview(true);
}

bool RunLineDialog(ui::Form& dialog, const std::function<void()>& write) {
    // The order of the two tests matters: after a cancel the write is not run at all. When it does
    // run, the modal loop has already ended, so a failed write gives false and does not return the
    // user to the window.
    return dialog.ShowModal() == ui::mrOk && WriteLineOrSay(write);
}

bool WriteLineOrSay(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(std::string("Редът не е записан: ") + e.what(), ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    return true;
}

void SetLineText(data::DataSet& lines, const char* name, const std::string& value) {
    data::Field& f = lines.FieldByName(name);
    // Size() of 0 means no limit. With a size of 10, a text of 14 characters keeps its first 10,
    // since Copy counts from 1.
    f.SetAsString(f.Size() > 0 ? core::Copy(value, 1, f.Size()) : value);
}

void SetLineTextIf(data::DataSet& lines, const std::string& name, const std::string& value) {
    if (data::Field* f = lines.FindField(name))
        f->SetAsString(f->Size() > 0 ? core::Copy(value, 1, f->Size()) : value);
}

void SetLineNumberIf(data::DataSet& lines, const char* name, double value) {
    if (data::Field* f = lines.FindField(name))
        f->SetAsFloat(value);
}

std::string StoredText(data::DataSet& lines, const char* name) {
    return lines.FieldByName(name).AsString();
}

std::string StoredNumber(data::DataSet& lines, const char* name) {
    // The text is made from the numeric value, so it does not carry over any formatting of the
    // field.
    return core::FloatToStr(lines.FieldByName(name).AsFloat());
}

} // namespace documents
