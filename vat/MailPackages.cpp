// The unsent and waiting e-mail data packages.
#include "vat/MailPackages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reports/trade/TUpdateDlg_Frm.h"
#include "vat/TSelectMail_Frm.h"

namespace vat {

namespace {

// At most this many packages are listed or sent in one run, and lines picked.
constexpr std::size_t kMaxPackages = 1000;
// Limits the lines cut from a list and also the count used for the dialog height in
// CheckPendingImports.
constexpr int kMaxListLines = 10000;

// The one shared set of services, created empty at the first call. SetMailPackageServices replaces
// it, and the checks and senders below read it at the moment they run.
MailPackageServices& MailServices() {
    static MailPackageServices s;
    return s;
}

// Needs both services, since the checks list as well as send. MailTransportInstalled asks only for
// the sending one, so SendOneMail can work while this is still false.
bool MailInstalled() {
    return MailServices().ListWaitingDataMails && MailServices().SendMailWithAttachments;
}

std::string MailUnsentFolder() {
    return core::IncludeTrailingPathDelimiter(core::DataDir()) + "NotSend";
}

// The "*.zip" files of the folder, by name.
std::vector<std::filesystem::path> UnsentPackages(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> out;
    // The overloads taking an error code are used so that a missing or unreadable folder ends the
    // scan and does not throw. What was found so far is still returned.
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return out;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (it->is_regular_file(ec) && core::SameText(p.extension().string(), ".zip"))
            out.push_back(p);
        // The limit applies during the scan, before the sort.
        if (out.size() >= kMaxPackages)
            break;
    }
    // A directory is read in no fixed order, so the sort gives the list and the sending a stable
    // one.
    std::sort(out.begin(), out.end());
    return out;
}

// The lines of a CR LF separated text.
std::vector<std::string> MailListLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // An empty line in the middle is kept, so later lines do not move up, but a final CR LF adds
    // none: "a", CR LF, CR LF, "b", CR LF gives "a", "" and "b".
    while (from <= text.size() && static_cast<int>(out.size()) < kMaxListLines) {
        const auto at = text.find("\r\n", from);
        if (at == std::string::npos) {
            if (from < text.size())
                out.push_back(text.substr(from));
            break;
        }
        out.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    return out;
}

std::string MailSetting(int a, int b, int c, int d) {
    return common::GetNastr(a, b, c, d);
}

} // namespace

// Must run before the checks, because without services they return at once or show only a notice.
void SetMailPackageServices(MailPackageServices services) {
    MailServices() = std::move(services);
}

bool MailTransportInstalled() {
    return static_cast<bool>(MailServices().SendMailWithAttachments);
}

bool SendOneMail(const PackageMail& mail) {
    if (!MailTransportInstalled())
        return false;
    // An exception from the transport becomes false, so callers have a single failure case to
    // handle.
    try {
        return MailServices().SendMailWithAttachments(mail);
    } catch (const std::exception&) {
        return false;
    }
}

// Lists the packages, asks once for the whole set, then sends and deletes them one at a time. The
// first failure stops the run, and the packages not yet sent stay in the folder for the next
// check.
void CheckUnsentPackages() {
    if (!MailInstalled())
        return;
    const std::string folder = MailUnsentFolder();
    auto packages = UnsentPackages(folder);
    if (packages.empty())
        return;
    std::string names;
    for (const auto& p : packages)
        names += p.filename().string() + "\r\n";
    if (!trade::ShowUpdateDlg("Проверка за неизпратени данни!",
                              "Открити са не изпратени данни!\r\n" + names, "Отказ,Изпращане", true,
                              true, 600, 0))
        return;
    const std::string recipients = MailSetting(1, 805, 848, 507);
    const auto semicolon = recipients.find(';');
    const std::string smtpUser = MailSetting(500, 500, 500, 2);
    while (!packages.empty()) {
        PackageMail mail;
        // With no semicolon the position is npos, and substr then takes the whole text as To.
        // "a;b;c" gives To "a" and Cc "b;c".
        mail.To = core::Trim(recipients.substr(0, semicolon));
        mail.Cc = semicolon == std::string::npos ? "" : recipients.substr(semicolon + 1);
        mail.From = mail.FromName = smtpUser;
        mail.Subject = packages.front().filename().string();
        mail.Attachment = packages.front().string();
        ui::ShowProgress("Системата e в процес на изпращане(email)!\r\nНе затваряйте Pelva преди "
                         "да е приключил процеса на изпращане!",
                         1);
        bool sent = false;
        try {
            sent = MailServices().SendMailWithAttachments(mail);
        } catch (const std::exception&) {
            sent = false;
        }
        ui::CloseProgress();
        if (!sent) {
            ui::ShowPlainMessage("Грешка при изпращане!");
            return;
        }
        std::error_code ec;
        // Deleted only after a successful send. If it cannot be deleted the run must stop, since
        // the next scan would find the same package first and send it again without end.
        std::filesystem::remove(packages.front(), ec);
        if (ec) {
            ui::ShowPlainMessage("Грешка при изпращане!");
            return;
        }
        // The folder is read again after each mail, so a package that arrives during the run is
        // sent too, and the loop ends when none is left.
        packages = UnsentPackages(folder);
    }
    ui::ShowPlainMessage("Данните са изпратени успешно!");
}

// Asks the mailbox for the waiting packages. Mode 0 only shows them, any other mode opens the
// picker. Without the services or the user's right it returns silently and leaves Selection as it
// was.
void CheckPendingImports(int Mode, std::set<int>& Selection) {
    if (!MailInstalled() || !common::UserHasRight(1, 805, 897))
        return;
    WaitingMailsRequest request;
    request.Hosts = MailSetting(500, 500, 505, 1);
    request.User = MailSetting(500, 500, 505, 2);
    // The password is the user's own, never a firm setting that every user reads.
    request.Password = common::ReadRegSetting("Pop3Password", "Mail");
    request.Mode = Mode;
    request.WaitText = "Системата е в процес на изтегляне на данните!\r\nНе прекъсвайте Pelva!!!";
    // The filter text is passed on only when its own switch is on; otherwise it stays empty, which
    // means no filter.
    if (common::SettingTextToBool(MailSetting(1, 805, 848, 511)))
        request.SubjectFilter = MailSetting(1, 805, 848, 510);
    int count = 0;
    std::string list;
    MailServices().ListWaitingDataMails(request, count, list);
    Selection.clear();
    if (count <= 0) {
        ui::ShowPlainMessage("Не са открити данни за импортиране!");
        return;
    }
    if (Mode == 0) {
        trade::ShowUpdateDlg(
            "Проверка за чакащи данни!",
            "Имате " + std::to_string(count) + " нов(и) импорт(а) за изтегляне!\r\n" + list +
                "\r\n\r\nИзтеглянето става чрез 1.805.897 ",
            "Изход,Изтегляне", true, false, 650, 15 * std::min(count, kMaxListLines) + 177);
        return;
    }
    SelectMailPackages(list, Selection);
}

void SelectMailPackages(const std::string& List, std::set<int>& Selection) {
    // This session flag is reset before every picking, even with an empty list, so a choice from
    // an earlier one does not carry over.
    common::CurrentSession().KeepMailsOnServer = false;
    Selection.clear();
    const std::vector<std::string> lines = MailListLines(List);
    if (lines.empty())
        return;
    auto f = ui::MakeForm<TSelectMail_Frm>();
    f->Fill(lines);
    // Without OK the Selection stays empty, as it was cleared above, so a caller can take empty as
    // "nothing to fetch".
    if (f->ShowModal() == ui::mrOk)
        Selection = f->TickedNumbers();
}

void RunMailPackageChecksAtStart() {
    if (!MailInstalled())
        return;
    // Needed only for the call: mode 0 never puts anything into it.
    std::set<int> selection;
    CheckPendingImports(0, selection);
    CheckUnsentPackages();
}

void CheckPendingImportsFeature() {
    if (!MailInstalled()) {
        ui::ShowPlainMessage("Обменът на данни по e-mail все още не е изграден.");
        return;
    }
    std::set<int> selection;
    CheckPendingImports(0, selection);
}

} // namespace vat
