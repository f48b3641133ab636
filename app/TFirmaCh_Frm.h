// The server and firm chooser of the login: the servers of the ini file's AppServerList before
// the user login, the user's firms after it. Opened without waiting; a choice rewrites the
// connection parameters and the ini file (server) or the firm that Start will open.
#pragma once
#include <functional>
#include <string>

#include "app/ServerList.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace data {
class MemTable;
}

namespace app {

// What the chooser tells the window that opened it.
struct FirmChoice {
    // A server was chosen (the connection parameters are already set).
    std::function<void(const std::string& srvName, const ServerAddress& address,
                       const ServerAddress& backup)>
        ServerChosen;
    // The server list is no longer shown and may be released.
    std::function<void()> ServerListReleased;
    // A firm was chosen.
    std::function<void(const std::string& name, int id)> FirmChosen;
};

class TFirmaCh_Frm : public ui::Form {
public:
    TFirmaCh_Frm(ui::Component* owner, FirmChoice choice);

    ui::Panel CurrentFirm{this, "CurrentFirm"}; // HTML text
    ui::DBGrid DBGrd{this, "DBGrd"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem IPInfo{this, "IPInfo"};
    ui::MenuItem BackUp{this, "BackUp"};
    ui::Panel FiltPanel{this, "FiltPanel"}; // HTML text
    ui::Image Image1{this, "Image1", &FiltPanel};
    ui::Panel DownPanel{this, "DownPanel"};
    ui::BitBtn ChangeBtn{this, "ChangeBtn", &DownPanel};
    ui::BitBtn BitBtn7{this, "BitBtn7", &DownPanel};

    // True for the server list, false for the firm list.
    bool ChangeAppSrv = false;
    // The table shown (the login's server list or firm list).
    data::MemTable* FCDS = nullptr;

    // Shows `table` (the login's SRVTB with changeAppSrv, else its FTB).
    void SetList(data::MemTable& table, bool changeAppSrv);

    void ChangeBtnClick();
    void BitBtn7Click();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void Image1Click();
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void PopupMenu1Popup();

    // The filter of the search prompt's text on the list's name field; false (and the filter
    // removed after the message) when no row matches.
    bool ApplySearchFilter(const std::string& text);

private:
    void ClearFilter();

    FirmChoice choice_;
};

} // namespace app
