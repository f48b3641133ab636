// The password dialog, the code prompts and the file version.
#include "common/TPasswordDlg.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/Version.h"

namespace common {

TPasswordDlg::TPasswordDlg(ui::Component* owner) : ui::Form(owner, "PasswordDlg") {
    SetCaption("Парола!");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientWidth(260);
    SetClientHeight(110);
    PassCap.SetBounds(8, 9, 244, 16);
    Password.SetBounds(8, 29, 244, 21);
    Password.SetPasswordChar(U'*');
    OKBtn.SetCaption("ОК");
    OKBtn.SetDefault(true);
    OKBtn.SetModalResult(ui::mrOk);
    OKBtn.SetBounds(48, 70, 75, 25);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetBounds(136, 70, 75, 25);
    SetActiveControl(&Password);
}

namespace {

// The entry after the dialog closed with OK; nothing otherwise.
bool AskEntry(const std::string& prompt, const std::string& prefilled, std::string& entry) {
    auto f = ui::MakeForm<TPasswordDlg>();
    f->PassCap.SetCaption(prompt);
    if (!prefilled.empty()) {
        f->Password.SetPasswordChar(0);
        f->Password.SetText(prefilled);
    }
    if (f->ShowModal() != ui::mrOk)
        return false;
    entry = f->Password.Text();
    return true;
}

} // namespace

bool AskAccessCode(const std::string& Prompt, const std::string& Expected,
                   const std::string& Prefilled) {
    std::string entry;
    return AskEntry(Prompt, Prefilled, entry) && entry == Expected;
}

bool AskServiceCode(const std::string& Prompt, const std::string& Prefix, int& Number) {
    Number = -1;
    std::string entry;
    if (!AskEntry(Prompt, "", entry))
        return false;
    const int length = core::Length(entry);
    if (core::Pos(Prefix, entry) != 1 || (length != 6 && length != 4))
        return false;
    if (length == 6) {
        const auto n = core::TryStrToInt(core::Copy(entry, 5, 2));
        Number = n && *n >= 0 ? *n : -1;
    }
    return true;
}

void GetFileVersion(const std::string& File, int& Major, int& Minor, int& Release, int& Build) {
    Major = Minor = Release = Build = 0;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    if (ec)
        return;
    const fs::path file = fs::canonical(File, ec);
    if (ec || file.parent_path() != self.parent_path())
        return;
    const std::string name = file.filename().string();
    if (file != self && name != "pelva" && name != "pelva-server")
        return;
    const core::ProgramVersion v = core::BuiltVersion();
    Major = v.Major;
    Minor = v.Minor;
    Release = v.Release;
    Build = v.Build;
}

} // namespace common
