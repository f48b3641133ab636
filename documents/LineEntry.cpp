// What the line dialogs share.
#include "documents/LineEntry.h"

#include <cmath>

#include <exception>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace documents::line_entry {

namespace {

// Gives the line dialogs their input reading, card lookups and guarded row writes. The masks are
// taken from the current session at each call, with a fixed default for an empty one, and
// RoundAmount rounds by that same amount mask. Number is the strict gate for typed text, while
// FieldText, FieldBool and FieldNumber read a row tolerantly and give an empty, false or zero
// value for missing data. FindCardRow turns a failure into false, whereas WriteRow cleans up and
// rethrows, so its caller must handle the exception.
std::string Or(const std::string& mask, const char* fallback) {
    return mask.empty() ? std::string(fallback) : mask;
}

} // namespace

std::string AmountMask() {
    return Or(common::CurrentSession().AmountMask, "#,##0.00");
}
std::string QuantityMask() {
    return Or(common::CurrentSession().QuantityMask, "#,##0.000");
}
std::string PriceMask() {
    return Or(common::CurrentSession().PriceMask, "#,##0.00");
}
std::string RateMask() {
    return Or(common::CurrentSession().RateMask, "#,##0.00000");
}

bool Number(const std::string& text, double& value) {
    const std::string t = core::Trim(text);
    bool digit = false;
    // This loop checks characters, not their order: "1 234,50" passes, "12x" stops at the x, and
    // "1-2" passes here and is left to ParseAmount.
    for (const char c : t) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != ',' && c != ' ' && c != '-' && c != '+')
            return false;
    }
    // A lone sign or separator such as "-" has no digit and is refused, while an empty text goes
    // on. Up to this point value is untouched; after it, value is overwritten even when the result
    // is false.
    if (!t.empty() && !digit)
        return false;
    value = core::ParseAmount(t);
    return value != core::kNotANumber && std::isfinite(value) && std::fabs(value) < 1e12;
}

double NumberOr(const ui::Edit& e, double def) {
    double v = 0;
    // An empty edit passes Number, so it does not give def; only an unreadable or too large entry
    // does.
    return Number(e.Text(), v) ? v : def;
}

double RoundAmount(double v) {
    return common::RoundUpByMask(AmountMask(), v);
}

std::string FieldText(data::DataSet& row, const std::string& name) {
    const data::Field* f = row.FindField(name);
    return f && !f->IsNull() ? core::Trim(f->AsString()) : std::string();
}

bool FieldBool(data::DataSet& row, const std::string& name) {
    const std::string t = core::LowerCase(FieldText(row, name));
    return t == "true" || t == "1";
}

double FieldNumber(data::DataSet& row, const std::string& name) {
    return core::ParseAmountDef(FieldText(row, name), 0);
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

bool Blank(const ui::Control& c) {
    return core::Trim(c.Text()).empty();
}

void TryFocus(ui::Control& c) {
    if (c.CanFocus())
        c.SetFocus();
}

void CheckGoodsEntryOrder(int tag, ui::Control& code, const std::string& codeCaption,
                          ui::Control& quantity, ui::Control& price) {
    const auto blank = [](const ui::Control& c) { return core::Trim(c.Text()).empty(); };
    // The tests are cumulative and the first gap wins. Entering a control tagged 240 with the code
    // filled and the quantity blank fails the first test and warns about the quantity, because 240
    // is also over 230.
    if (tag >= 220 && blank(code)) {
        Warn("Липсва номер " + codeCaption + "!");
        TryFocus(code);
    } else if (tag >= 230 && blank(quantity)) {
        Warn("Не е въведено количество!");
        TryFocus(quantity);
    } else if (tag >= 240 && blank(price)) {
        Warn("Не е въведена единична цена!");
        TryFocus(price);
    }
}

bool FindCardRow(const std::string& table, const std::string& code, int maxLength,
                 std::unique_ptr<data::MemTable>& row) {
    const std::string key = core::Trim(code);
    // An empty or overlong code is refused before the server is contacted.
    if (key.empty() || core::Length(key) > maxLength)
        return false;
    try {
        auto& app = common::ConnectedServer();
        const int kart = app.RemKartArray_OpenKart("FBDATA", table, false);
        if (kart <= 0)
            return false;
        std::unique_ptr<data::MemTable> found;
        const bool ok = common::RemoteKartFindKeyToMemTable(kart, {common::KeyValue::Unicode(key)},
                                                            found, true, 0, 1);
        // The card array is closed before the result is examined, so the returns below need no
        // closing of their own. Handles below 12 are left open.
        if (kart >= 12)
            app.RemKartArray_CloseAndFreeKart(kart);
        if (!ok || !found)
            return false;
        found->First();
        const data::Field* id = found->FindField("Id");
        // A row counts only when its Id equals the trimmed key exactly; the caller's row is
        // replaced only after this test.
        if (found->Eof() || !id || id->IsNull() || core::Trim(id->AsString()) != key)
            return false;
        row = std::move(found);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string UnitName(const std::string& code) {
    std::string name;
    if (core::Trim(code).empty() ||
        !common::KartNoToName("FBDATA", "Mrka", "TextS_Text", code, name, true))
        return {};
    return name;
}

void ResolveScheme(const std::string& code, std::string& res) {
    ResolvePostingScheme(code, res);
}

void AskMethod(std::string& res, const std::string& side) {
    // With the hook installed, side plays no part. Otherwise res is cleared first, so an earlier
    // answer does not survive a question that sets nothing.
    if (Services().AskPostingMethod) {
        AskPostingMethod(false, res);
        return;
    }
    res.clear();
    common::AskLinePostingMethod(side, res);
}

void WriteRow(data::DataSet& lines, const std::function<void()>& write) {
    lines.DisableControls();
    try {
        write();
    } catch (...) {
        // In Browse state there is no pending row to cancel, as when the write failed before its
        // append or after its post. The cancel comes before EnableControls, so the grid does not
        // show the half-filled row.
        if (lines.State() != data::DataSetState::Browse)
            lines.Cancel();
        lines.EnableControls();
        throw;
    }
    lines.EnableControls();
}

} // namespace documents::line_entry
