// The folder window's answers, through its controls by name.
#include "testing/FolderWindowAnswers.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DirectoryListBox.h"
#include "platform/ui/Form.h"

namespace testkit {

namespace {

// The cast yields null both for a missing name and for a control of another type, so either one
// stops the script here.
template <class T> T& Named(ui::Form& f, const char* name) {
    auto* c = dynamic_cast<T*>(f.FindComponent(name));
    if (!c)
        throw ui::ScriptError(std::string("the folder window has no ") + name);
    return *c;
}

} // namespace

ui::TestDriver::Action ChooseFolder(ui::TestDriver& driver, std::optional<std::string> folder,
                                    std::vector<std::string>* starts) {
    // The driver and `starts` are held by address and must outlive the action; the folder is
    // copied.
    return [&driver, folder, starts](ui::Form& f) {
        // Read before the list is moved, while the label still shows the opening folder.
        if (starts)
            starts->push_back(Named<ui::Label>(f, "DirLabel").Caption());
        if (!folder) {
            driver.Click(Named<ui::Button>(f, "QuitBtn"));
            return;
        }
        // A refused move throws before the button is pressed, so the window is never confirmed on
        // some other folder.
        if (!Named<ui::DirectoryListBox>(f, "DirectoryListBoxEx1").SetDirectory(*folder))
            throw ui::ScriptError("the folder window cannot move to " + *folder);
        driver.Click(Named<ui::Button>(f, "BitBtn1"));
    };
}

void AnswerFolderWindow(ui::TestDriver& driver, std::optional<std::string> folder,
                        std::vector<std::string>* starts) {
    driver.OnModal("DriveSelForm", ChooseFolder(driver, std::move(folder), starts));
}

} // namespace testkit
