// The about box of the main window (the program's version, the workstation, the maker) and the
// history of changes by version that it opens.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

class TAboutBox : public ui::Form {
public:
    explicit TAboutBox(ui::Component* owner);

    ui::Label ProductName{this, "ProductName"};
    ui::Label Version{this, "Version"};
    ui::Label Workstation{this, "Workstation"};
    ui::Label Maker{this, "Maker"};
    ui::Label Address{this, "Address"};
    ui::Label Phones{this, "Phones"};
    ui::Label Web{this, "Web"};
    ui::Button OKButton{this, "OKButton"};
    ui::Button HistoryBtn{this, "HistoryBtn"};
};

class TVerHistory : public ui::Form {
public:
    explicit TVerHistory(ui::Component* owner);

    ui::Panel Panel1{this, "Panel1"};
    ui::Button AllBtn{&Panel1, "AllBtn"};
    ui::ListBox VerList{this, "VerList"};
    ui::Memo HistoryText{this, "HistoryText"};
    // The notes for the support (users 1), shown in red.
    bool Hidden = false;

    // Lists the versions not older than the previous one installed, or all of them.
    void FillVersions(bool all);
    void VerListClick();
    void FormKeyDown(int& key);

private:
    // Each item's version and its date as stored.
    std::map<std::string, std::pair<std::string, std::string>> items_;
};

// The about box, modal; "Дневник на промените" opens the history beside the main window.
void ShowAboutBox();
// The history as a child window of the main window.
TVerHistory& ShowVersionHistory();
// The version before the last one recorded (the only one when one, "5.0.1.73" when none).
std::string PreviousInstalledVersion();

} // namespace admin
