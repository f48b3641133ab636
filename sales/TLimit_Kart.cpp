// The clients' credit limits.
#include "sales/TLimit_Kart.h"

#include "catalogs/FormReadOnly.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/NumberAsks.h"
#include "sales/CreditLimits.h"
#include "sales/TSprLimiti_Frm.h"

namespace sales {

// Edits one credit limit per client on top of the base card form, sharing its edit flag Fl, its
// KartState and its current row. A row holds only the client's number, so the name is looked up
// separately and shown again on each scroll and on leaving Num. The same pick list serves two
// paths: finding an existing row, and filling the number of a row being edited. The report path
// asks for the kind of list and a filter first, and opens the preview only when there are rows.
TLimit_Kart::TLimit_Kart(ui::Component* owner) : catalogs::TFmKart(owner, "Limit_Kart") {
    SetCaption("Кредитни лимити на клиентите");
    tbKart.DatabaseName = "DBKart";
    tbKart.TableName = "ZUQLimit_Kart";
    Num.SetColor(ui::clSilver);
    Label2.SetCaption("Име");
    Label2.SetBounds(16, 80, 60, 16);
    CustName.SetBounds(90, 80, 420, 16);
    Label3.SetCaption("Кредитен Лимит");
    Label3.SetBounds(16, 114, 110, 16);
    Limit.SetBounds(130, 110, 120, 22);
    Limit.SetTag(100);
    Label4.SetCaption("лв.");
    Label4.SetBounds(256, 114, 30, 16);
    BindField(Limit, "Limit");
    Num.OnDblClick = [this](ui::Component&) { NumDblClick(); };
}

bool TLimit_Kart::CustomerName(const std::string& cust, std::string& name) {
    name.clear();
    // The name is already cleared here, so a blank number returns an empty name without a lookup.
    if (core::Trim(cust).empty())
        return false;
    return common::KartNoToName("FBDATA", "KLIENTY", "Text_Text", core::Trim(cust), name, true);
}

bool TLimit_Kart::Editing() {
    return HasRows() && Rows().Editing();
}

void TLimit_Kart::tbKartAfterScroll() {
    TFmKart::tbKartAfterScroll();
    std::string name;
    // The result is not needed: a blank key yields an empty name, which wipes the previous
    // client's caption.
    CustomerName(CurrentKey(), name);
    CustName.SetCaption(name);
}

// The empty override means that nothing of the base class runs after a post on this card.
void TLimit_Kart::tbKartAfterPost() {}

void TLimit_Kart::btnNewClick() {
    if (Fl) {
        ui::ShowPlainMessage("Направете запис или отказ!");
        return;
    }
    data::DataSet& ds = Rows();
    Fl = true;
    plFind.SetEnabled(false);
    // The current row is copied out before Append moves to a blank one; on an empty table the list
    // stays empty and nothing is carried over.
    std::vector<std::string> current;
    if (!ds.IsEmpty())
        for (int i = 0; i < ds.FieldCount(); ++i)
            current.push_back(ds.Fields(i).AsString());
    const std::string shown = Num.Text();
    catalogs::SetFormReadOnlyByTag(*this, false);
    // NumExit skips a read-only Num, so this unlocking also turns on the client check for the new
    // row.
    Num.SetReadOnly(false);
    ds.Append();
    KartState = 1;
    // Copying starts at 1 because field 0 is the key, which is filled from the text shown in Num
    // instead.
    for (std::size_t i = 1; i < current.size(); ++i)
        ds.Fields(static_cast<int>(i)).SetAsString(current[i]);
    if (!shown.empty())
        ds.Fields(0).SetAsString(shown);
    LoadFields();
    if (Num.CanFocus())
        Num.SetFocus();
}

void TLimit_Kart::btnEditClick() {
    TFmKart::btnEditClick();
    // Fl tells whether the base class really entered editing; otherwise the focus stays put.
    if (Fl && Limit.CanFocus())
        Limit.SetFocus();
}

std::string TLimit_Kart::PickCustomer() {
    std::string extra, result;
    common::ShowHelpListEx(Num.Text(), "FBDATA", "Klienty", "ID", "Text_text", "", "", extra, 0, 0,
                           0, "", 380, 320, -1, -1, true, "№ Контрагент#100@Наименование", "", "",
                           "", false, "", "", nullptr, result);
    return result;
}

void TLimit_Kart::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    const std::string cust = PickCustomer();
    if (cust.empty())
        return;
    GoToKey(cust);
    // Called directly so the name matches the row whatever the search did.
    tbKartAfterScroll();
}

void TLimit_Kart::NumDblClick() {
    if (!Editing())
        return;
    const std::string cust = PickCustomer();
    if (cust.empty())
        return;
    Num.SetText(cust);
    NumExit();
    // Num keeps the focus while it is the active control, as when NumExit has sent back an unknown
    // number.
    if (Limit.CanFocus() && ActiveControl() != &Num)
        Limit.SetFocus();
}

void TLimit_Kart::NumExit() {
    TFmKart::NumExit();
    if (!Editing() || Num.ReadOnly())
        return;
    std::string name;
    if (CustomerName(core::Trim(Num.Text()), name)) {
        CustName.SetCaption(name);
        return;
    }
    CustName.SetCaption("");
    ui::ShowPlainMessage("Липсва в картотеката!");
    if (Num.CanFocus())
        Num.SetFocus();
}

void TLimit_Kart::btnRepClick() {
    int choice = 0;
    if (!reporting::AskTwoOptions("Избор на вид справка", "Справака за въведените лимити",
                                  "Клиенти без въведени лимити", choice))
        return;
    const CreditLimitList list =
        choice == 2 ? CreditLimitList::WithoutLimit : CreditLimitList::Entered;
    // The list without limits skips the question below, so it runs with this text and an amount of
    // 0.
    std::string filter = "0.00";
    double amount = 0;
    if (list == CreditLimitList::Entered) {
        // The typed filter counts whatever button ends the step.
        reporting::AskDocumentNumberStep("", "Филтър за сума ( 0 - без филтър )", filter, false,
                                         true, " Сума >", false);
        if (!ParseLimitFilter(filter, amount)) {
            ui::ShowPlainMessage("Невалиден тип на данните!");
            return;
        }
    }
    auto layout = ui::MakeForm<TSprLimiti_Frm>();
    std::unique_ptr<data::MemTable> rows;
    if (!ReadCreditLimitRows(list, amount, rows) || !rows) {
        ui::MessageDialogPos("Няма  данни за справката!", ui::App().Title(), ui::mtInformation,
                             {ui::mbOK}, 0, -1, -1, "");
        return;
    }
    layout->QRLabel1.SetCaption(CreditLimitTitle(list, filter, amount));
    layout->Cust.CopyDataSet(*rows, true);
    // The order is set before First, so printing starts at the lowest client in that order, not at
    // the first row copied.
    layout->Cust.SetIndexFieldNames("Cust");
    layout->Cust.First();
    layout->QRep.Preview();
}

} // namespace sales
