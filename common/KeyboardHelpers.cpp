// Enter as Tab, today's date by one key, the code check and the pick list by catalogue kind.
#include "common/KeyboardHelpers.h"

#include "common/CataloguePickLists.h"
#include "common/KartLookup.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {

namespace {

// The Tab key as the window handles it: the focus goes to the next control in tab order.
void SendTab(ui::Control& control) {
    // A control that is on no form keeps the focus.
    if (ui::Form* form = control.ParentForm())
        form->SelectNext(true);
}

std::string KindTable(int kind) {
    switch (kind) {
    case kKindWarehouse:
        return "Skld";
    case kKindMol:
        return "Mol";
    case kKindMaterial:
        return "Mat";
    case kKindCustomer:
        return "Klienty";
    case kKindUnit:
        return "Zvena";
    default:
        // An unknown kind raises an error here, while ShowHelpByKind only clears its result.
        throw core::Error("Непознат вид картотека " + std::to_string(kind));
    }
}

// The token of a #0-joined result; "" when it has fewer.
std::string Token(const std::string& s, int n) {
    // Token 0 is read without counting. When a name and "7" are joined by #0, token 1 is "7" and
    // token 2 is empty.
    return TokenCount(s, U'\0') > n || n == 0 ? Qstr(s, n, U'\0') : std::string();
}

} // namespace

void EnterAsTab(ui::Component& Sender, char32_t& Key) {
    // Done before the test for Enter, so it happens on every key passed in.
    ResetSessionClock();
    if (Key != 13)
        return;
    // Key is the caller's variable; zeroing it marks Enter as used, even when Sender is not a
    // control and no focus moves.
    Key = 0;
    if (auto* control = dynamic_cast<ui::Control*>(&Sender))
        SendTab(*control);
}

bool PlusKeyToday(ui::Edit* Edit, int Key) {
    // Key comes by value and cannot be cleared here, so the result tells the caller whether it was
    // used.
    if (!Edit || Key != ui::VK_ADD)
        return false;
    Edit->SetText(core::FormatDateTime("dd.mm.yyyy", core::Now()));
    SendTab(*Edit);
    return true;
}

bool CheckCatalogueCode(int Kind, ui::Control* Edit, ui::Control* NameLabel, ui::Control* UnitLabel,
                        bool MoveNext, bool UpCase) {
    if (!Edit)
        return false;
    // Only a truly empty field stops here. One with just blanks goes on, is skipped by
    // KartNoToName and ends in the message about a missing card.
    if (Edit->Text().empty()) {
        if (NameLabel)
            NameLabel->SetText("");
        if (Edit->Visible())
            Edit->SetFocus();
        ui::ShowMessageDialog("Не сте попълнили полето", ui::mtWarning, "PELVA '98", {ui::mbOK});
        return false;
    }
    const std::string table = KindTable(Kind);
    // The second field is requested only for materials with a label to show it; res then holds two
    // values joined by #0.
    const bool withUnit = Kind == kKindMaterial && UnitLabel;
    const std::string fields = withUnit ? "Text_Text,FirstMr" : "Text_Text";
    const char first = Edit->Text()[0];
    // The first character alone decides, but the whole text changes: "ab1" becomes "AB1", while
    // "1ab" stays. It must precede the lookup, which reads the field again.
    if (UpCase && first >= 'a' && first <= 'z')
        Edit->SetText(core::UpperCase(Edit->Text()));
    std::string res;
    if (KartNoToName("FBDATA", table, fields, Edit->Text(), res, true)) {
        if (UnitLabel) {
            if (NameLabel)
                NameLabel->SetText(Token(res, 0));
            std::string unit;
            // Token 1 is the unit's code, not its name, hence this second lookup. An empty code is
            // skipped and the label keeps its text.
            if (KartNoToName("FBDATA", "Mrka", "TextS_Text", Token(res, 1), unit, true))
                UnitLabel->SetText(unit);
        } else if (NameLabel) {
            NameLabel->SetText(res);
        }
        if (MoveNext)
            SendTab(*Edit);
        return true;
    }
    ui::ShowPlainMessage(
        "Липсва в картотеката! " + table + "\r\nID: " + Edit->Text() +
        "\r\nProdOP: " + std::to_string(DataModule() != nullptr ? DataModule()->ProdOperation : 0));
    if (NameLabel)
        NameLabel->SetText("");
    // The focus returns to the field whatever MoveNext says, so the code can be corrected.
    Edit->SetFocus();
    return false;
}

void ShowHelpByKind(int Kind, const ui::Control& Edit, const std::string& Filter,
                    std::string& Result) {
    // Filter reaches the material list only; the other kinds open without it.
    switch (Kind) {
    case kKindWarehouse:
        ShowWarehouseHelp(Edit, Result);
        break;
    case kKindMol:
        ShowMolHelp(Edit, "", Result);
        break;
    case kKindMaterial:
        ShowMaterialHelp(Edit, Filter, Result);
        break;
    case kKindCustomer:
        ShowCustomerHelp(Edit, "", Result);
        break;
    case kKindUnit:
        ShowUnitHelp(Edit, Result);
        break;
    default:
        Result.clear();
    }
}

bool AskFreeText(std::string& Text) {
    // The dialog edits a copy, so Text keeps its value when the user cancels.
    std::string value = Text;
    if (!ui::InputQuery("Свободен текст", "Текст", value))
        return false;
    Text = value;
    return true;
}

} // namespace common
