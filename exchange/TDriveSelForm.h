// The drive and folder window behind ui::SelectDirectoryDialog: the chosen folder shown in red
// above the drive list, the folder list below them, "OK" and "Изход".
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DirectoryListBox.h"
#include "platform/ui/Form.h"

namespace exchange {

class TDriveSelForm : public ui::Form {
public:
    explicit TDriveSelForm(ui::Component* owner);

    ui::Panel P2{this, "P2", this};
    ui::Label Label2{this, "Label2", &P2};
    ui::Label DirLabel{this, "DirLabel", &P2};
    ui::ComboBox DriveCombo{this, "DriveCombo", &P2};
    ui::DirectoryListBox DirectoryListBoxEx1{this, "DirectoryListBoxEx1", this};
    ui::Panel P1{this, "P1", this};
    ui::Button BitBtn1{this, "BitBtn1", &P1};
    ui::Button QuitBtn{this, "QuitBtn", &P1};
    // The folder to start from.
    std::string DFDir;

    void FormShow();
    // The folders behind DriveCombo's items, in order.
    const std::vector<std::string>& Drives() const { return drives_; }

private:
    void DriveComboChange();
    void ShowDriveOfList();

    std::vector<std::string> drives_;
};

// The mount points of real file systems and the user's home, without repeats.
std::vector<std::string> DriveFolders();

// The window, modal, starting at StartFolder: the folder list's folder after "OK", "" otherwise.
std::string SelectDirectoryDialog(const std::string& StartFolder);

// Makes the window the body of ui::SelectDirectoryDialog.
void InstallDirectoryDialog();

} // namespace exchange
