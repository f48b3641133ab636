// The service access code of the settings dialog.
#include "admin/settings/SettingsServiceCode.h"

#include <exception>

#include "admin/posting/ServiceAccessCode.h"
#include "admin/settings/SettingsPageView.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Holds only for a new code, in SetNewCode; a code typed at the check is not measured. The
// comparison is strict, so 7 characters are refused and 8 pass.
constexpr int kMinCodeChars = 8;

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kSettingsCaption, {ui::mbOK});
}

bool AskCode(const std::string& caption, const std::string& prefill, std::string& code) {
    return AskServiceCodeText(caption, prefill, code);
}

// Both entries start empty and nothing is stored until they agree. A cancelled box returns false
// silently, while the other failures warn first.
bool SetNewCode() {
    std::string code, again;
    if (!AskCode("Нов код за достъп", "", code))
        return false;
    if (core::Length(code) < kMinCodeChars) {
        Warn("Кодът за достъп трябва да е поне " + std::to_string(kMinCodeChars) + " знака!");
        return false;
    }
    if (!AskCode("Повторете новия код за достъп", "", again))
        return false;
    if (again != code) {
        Warn("Двата кода не съвпадат!");
        return false;
    }
    // A failed write arrives as an exception; caught here, it becomes a warning and a false, so
    // the caller does not go on as if the code were set.
    try {
        common::SetNastr(kServiceCodeVidRab, kServiceCodeSubRab, kServiceCodeNomer,
                         kServiceCodeVidNastr, HashServiceCode(code));
    } catch (const std::exception& e) {
        Warn(e.what());
        return false;
    }
    return true;
}

} // namespace

bool AskServiceCodeText(const std::string& caption, const std::string& prefill, std::string& code) {
    ui::Owned<ui::TInputForm> form = ui::MakeForm<ui::TInputForm>();
    form->SetName("PasswordDlg");
    form->SetCaption(caption);
    form->Prompt.SetCaption("Парола!");
    form->Value.SetPasswordChar(U'*');
    form->Value.SetText(prefill);
    // Leaving before the assignment keeps the caller's code unchanged on a cancel.
    if (form->ShowModal() != ui::mrOk)
        return false;
    code = form->Value.Text();
    return true;
}

bool AskSettingsServiceCode(const std::string& prompt, const std::string& prefill) {
    bool isAdmin = false;
    // A false result means no code is set; isAdmin, filled by the same call, matters only then.
    if (!common::ConnectedServer().ServiceCodeState(isAdmin)) {
        // Setting the code counts as entering it: prompt and prefill are not used on this path.
        if (isAdmin)
            return SetNewCode();
        Warn("Няма зададен код за достъп. Обърнете се към администратора.");
        return false;
    }
    std::string typed;
    if (!AskCode(prompt, prefill, typed))
        return false;
    // The same four key parts as in SetNewCode's write; change them together, or the check reads
    // another setting.
    const std::string hash = common::GetNastr(kServiceCodeVidRab, kServiceCodeSubRab,
                                              kServiceCodeNomer, kServiceCodeVidNastr);
    if (!ServiceCodeMatches(hash, typed)) {
        Warn("Невалиден код за достъп!");
        return false;
    }
    return true;
}

} // namespace admin
