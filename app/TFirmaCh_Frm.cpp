// The server and firm chooser of the login.
#include "app/TFirmaCh_Frm.h"

#include <utility>

#include "common/TSearchFrm.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace {

// Shows a table lent by the login window in a grid and reports the chosen row through the
// callbacks of FirmChoice. SetList must run after construction: it sets the table and the mode,
// and the choice, the search and the popup menu depend on them. A server choice also rewrites the
// connection parameters, while a firm choice only reports the name and id. The letter T opens a
// search prompt whose text becomes a filter on the borrowed table, so closing the form removes
// that filter before letting go of the table.
bool IsLetterT(char32_t c) {
    return c == U'T' || c == U't' || c == U'Т' || c == U'т';
}

} // namespace

TFirmaCh_Frm::TFirmaCh_Frm(ui::Component* owner, FirmChoice choice)
    : ui::Form(owner, "FirmaCh_Frm"), choice_(std::move(choice)) {
    SetCaption("Фирми Администратор");
    SetKeyPreview(true);
    SetBorderStyle(ui::BorderStyle::Single);
    SetClientWidth(330);
    SetClientHeight(330);
    CurrentFirm.SetAlign(ui::Align::Top);
    CurrentFirm.SetHeight(30);
    FiltPanel.SetAlign(ui::Align::Top);
    FiltPanel.SetHeight(24);
    FiltPanel.SetVisible(false);
    Image1.SetHint("Изчистване на филтъра.");
    Image1.SetBounds(4, 4, 16, 16);
    DBGrd.SetBounds(0, 54, 330, 236);
    DBGrd.SetReadOnly(true);
    DownPanel.SetAlign(ui::Align::Bottom);
    DownPanel.SetHeight(40);
    ChangeBtn.SetCaption("Смяна");
    ChangeBtn.SetBounds(60, 8, 100, 25);
    BitBtn7.SetCaption("Изход");
    BitBtn7.SetCancel(true);
    BitBtn7.SetBounds(170, 8, 100, 25);
    PopupMenu1.Items().Add(IPInfo);
    PopupMenu1.Items().Add(BackUp);
    DBGrd.SetPopupMenu(&PopupMenu1);
    PopupMenu1.OnPopup = ui::Bind(this, &TFirmaCh_Frm::PopupMenu1Popup);

    ChangeBtn.OnClick = ui::Bind(this, &TFirmaCh_Frm::ChangeBtnClick);
    DBGrd.OnDblClick = ui::Bind(this, &TFirmaCh_Frm::ChangeBtnClick);
    BitBtn7.OnClick = ui::Bind(this, &TFirmaCh_Frm::BitBtn7Click);
    Image1.OnClick = ui::Bind(this, &TFirmaCh_Frm::Image1Click);
    OnKeyPress = ui::Bind(this, &TFirmaCh_Frm::FormKeyPress);
    OnClose = [this](ui::Component& sender, ui::CloseAction& action) { FormClose(sender, action); };
}

void TFirmaCh_Frm::SetList(data::MemTable& table, bool changeAppSrv) {
    FCDS = &table;
    ChangeAppSrv = changeAppSrv;
    const int width = DBGrd.Width();
    if (changeAppSrv) {
        SetCaption("Избор на сървър");
        DBGrd.SetColumns({{"SrvName", "Достъпни сървъри ", width - 20}});
    } else {
        DBGrd.SetColumns({{"Id", "№", 30}, {"Name", "Наименование", width - 50}});
    }
    DBGrd.SetDataSet(&table);
}

void TFirmaCh_Frm::ChangeBtnClick() {
    // Covers a press before SetList, an empty list, and a press after a server choice, which sets
    // FCDS to null.
    if (FCDS == nullptr || FCDS->IsEmpty())
        return;
    if (ChangeAppSrv) {
        ServerListEntry e;
        e.SrvAddres = FCDS->FieldByName("SrvAddres").AsString();
        e.BackUp = FCDS->FieldByName("BackUp").AsString();
        e.SrvName = FCDS->FieldByName("SrvName").AsString();
        const ServerAddress address = SplitServerAddress(e.SrvAddres);
        const ServerAddress backup = SplitServerAddress(e.BackUp);
        if (DataModule() != nullptr) {
            TSQLConnection& con = DataModule()->ClientSQLCon;
            con.SetParamValue("HostName", address.Host);
            con.SetParamValue("Port", address.Port);
            con.SetParamValue("BackUpHostName", backup.Host);
            con.SetParamValue("BackUpPort", backup.Port);
        }
        choice_.ServerChosen(e.SrvName, address, backup);
        // The grid and FCDS let go of the table before ServerListReleased, because the login
        // destroys it in that callback. The FormClose that follows then finds a null FCDS and
        // touches no table.
        DBGrd.SetDataSet(nullptr);
        FCDS = nullptr;
        choice_.ServerListReleased();
    } else {
        choice_.FirmChosen(FCDS->FieldByName("Name").AsString(),
                           static_cast<int>(FCDS->FieldByName("Id").AsInteger()));
    }
    Close();
}

void TFirmaCh_Frm::BitBtn7Click() {
    Close();
}

bool TFirmaCh_Frm::ApplySearchFilter(const std::string& text) {
    if (FCDS == nullptr)
        return false;
    // The mode is read from the table's own fields: a table with SrvName is the server list.
    const std::string field = FCDS->FindField("SrvName") != nullptr ? "SrvName" : "Name";
    // With a percent sign on both sides the text matches anywhere in the name: "ко" gives the
    // pattern "%ко%".
    const std::string quoted = data::FilterLiteral("%" + text + "%");
    FCDS->SetFilter(field + " like " + quoted);
    FCDS->SetFiltered(true);
    if (!FCDS->IsEmpty()) {
        FiltPanel.SetCaption("<FONT face=\"Times New Roman CYR\" size=\"10\"><B><P "
                             "align=\"center\">Филтрирано по: " +
                             data::FilterLiteral(text) + "</P></FONT></B>");
        FiltPanel.Show();
        return true;
    }
    ui::MessageDialogPos("Не са открити записи отговарящи на филтъра!", ui::App().Title(),
                         ui::mtConfirmation, {ui::mbOK}, 0, Left() + 5, Top() + DBGrd.Height() - 40,
                         {});
    // The filter that matched nothing is taken off again, so the user gets the full list back.
    ClearFilter();
    return false;
}

void TFirmaCh_Frm::FormKeyPress(ui::Component&, char32_t& key) {
    // Enter in the grid only moves the focus to ChangeBtn; the row is not chosen yet.
    if (key == U'\r' && ActiveControl() == &DBGrd) {
        key = 0;
        ChangeBtn.SetFocus();
        return;
    }
    // The Latin T and the Cyrillic letter that looks the same both count, in upper and lower case,
    // so the shortcut works in either alphabet.
    if (!IsLetterT(key))
        return;
    key = 0;
    auto& prompt = ui::CreateForm<common::TSearchFrm>(*this);
    prompt.SetLeft(Left() + 10);
    prompt.SetTop(Top() + Height() - prompt.Height());
    const int result = prompt.ShowModal();
    // The text is copied out before Release, after which prompt must not be used.
    const std::string text = prompt.SText.Text();
    prompt.Release();
    if (result == ui::mrOk && !text.empty())
        ApplySearchFilter(text);
}

void TFirmaCh_Frm::ClearFilter() {
    if (FCDS != nullptr) {
        FCDS->SetFiltered(false);
        FCDS->SetFilter({});
    }
    FiltPanel.Hide();
}

void TFirmaCh_Frm::Image1Click() {
    ClearFilter();
}

void TFirmaCh_Frm::FormClose(ui::Component&, ui::CloseAction& action) {
    // The firm table is shown again at the next opening, so it must not keep this form's filter.
    ClearFilter();
    DBGrd.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

void TFirmaCh_Frm::PopupMenu1Popup() {
    // Addresses are read from the server list only; in firm mode the two captions stay as they
    // are.
    if (!ChangeAppSrv || FCDS == nullptr || FCDS->IsEmpty())
        return;
    IPInfo.SetCaption("Default: " + FCDS->FieldByName("SrvAddres").AsString());
    BackUp.SetCaption("BackUp: " + FCDS->FieldByName("BackUp").AsString());
}

} // namespace app
