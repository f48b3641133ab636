// The data mails over the program's own POP3 and SMTP clients.
#include "exchange/mail/DataMails.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "common/Settings.h"
#include "common/notice/THaltWarningFrm.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/MimeMessage.h"
#include "platform/net/Pop3Client.h"
#include "platform/net/SmtpClient.h"
#include "vat/MailPackages.h"

namespace exchange {

namespace {

namespace fs = std::filesystem;

// Turns the stored mail settings into POP3 and SMTP sessions for three jobs: listing the waiting
// messages, saving the files of chosen ones, and sending one message. Both receiving jobs start at
// ConnectPop3, which gives a logged-in client or nullptr, then walk the message numbers from 1 to
// Count and end with Quit. On the way WantedMessage decides from the selection and the header
// before anything is downloaded whole, and the result of SaveAttachments decides whether the
// message may be deleted. A MailError that breaks a walk comes out as 0 or false. The settings are
// read again on each call, so no state is kept between calls.
constexpr int kReceiveAttempts = 5;

// The hosts of a list: every ";" a line break, an empty piece an empty host.
std::vector<std::string> HostList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find(';', from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    // An empty text has been cut into one empty piece; dropping it lets callers test for "no
    // hosts" with empty(). The text ";" still gives two empty hosts.
    if (out.size() == 1 && out[0].empty())
        out.clear();
    return out;
}

// TLS from the first byte on the ports kept for it, plain only to this machine, else STARTTLS.
net::ServerAccount Account(const std::string& host, int port, const std::string& user,
                           const std::string& password, int implicitPort) {
    net::ServerAccount a;
    a.Host = host;
    a.Port = port;
    a.User = user;
    a.Password = password;
    // The port is tested before the host, so port 995 (or 465 for SMTP) means implicit TLS even on
    // this machine. Port 587 on a remote host gives STARTTLS.
    a.Tls = port == implicitPort        ? net::TlsMode::Implicit
            : net::IsLoopbackHost(host) ? net::TlsMode::Plain
                                        : net::TlsMode::StartTls;
    a.ConnectTimeoutMs = 10000;
    // Pumps the window messages whenever the client reports progress, so that the notice window
    // can repaint while the network call holds this thread.
    a.Progress = [] {
        common::NoticeWindow::ProcessMessages();
        return true;
    };
    return a;
}

// The first POP3 host of the list that connects and takes the login; nullptr when none does.
// Throws MailError when the port setting is not a whole number.
std::unique_ptr<net::Pop3Client> ConnectPop3() {
    // The port is checked before any host is tried; the callers catch the MailError and answer 0
    // or false.
    const auto port = core::TryStrToInt(common::GetNastr(500, 500, 505, 4));
    if (!port)
        throw net::MailError("портът на POP3 сървъра не е число");
    const std::string user = common::GetNastr(500, 500, 505, 2);
    const std::string password = common::ReadRegSetting(kPop3PasswordValue, kMailPasswordKey);
    for (const std::string& host : HostList(common::GetNastr(500, 500, 505, 1))) {
        try {
            auto client =
                std::make_unique<net::Pop3Client>(Account(host, *port, user, password, 995));
            // A MailError here, from the connection or the login, destroys this client and moves
            // the loop on to the next host.
            client->Connect();
            return client;
        } catch (const net::MailError&) {
            // an unreachable host is skipped silently
        }
    }
    return nullptr;
}

// Without a date the text is empty, so a list line then ends with "()".
std::string MailDateText(const net::MimeMessage& m) {
    return m.HasDate ? core::DateTimeToStr(m.Date) : std::string();
}

// The subject after the first occurrence of `mark`, trimmed; the whole subject without it.
std::string SubjectAfter(const std::string& subject, const std::string& mark) {
    // With the mark ":" the subject "x: ABC_1" becomes "ABC_1", and "a:b:c" becomes "b:c".
    const auto at = mark.empty() ? std::string::npos : subject.find(mark);
    return core::Trim(at == std::string::npos ? subject : subject.substr(at + mark.size()));
}

// Compares bytes, so case matters. An empty prefix matches every text, and a text shorter than the
// prefix never matches.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The first character of a UTF-8 text.
std::string FirstCharacter(const std::string& text) {
    if (text.empty())
        return "";
    // Bytes of the form 10xxxxxx continue a character. For "Пакет" the second byte 0x9F is one of
    // them and the third, 0xD0, is not, so n stops at 2.
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return text.substr(0, n);
}

// Goes to the standard error stream only; the user sees no window for it.
void LogRefusal(const std::string& what) {
    std::cerr << "Приемане на данни по e-mail: " << what << std::endl;
}

// The name a received file is saved under: its base name; "" when it may not be one.
std::string SafeBaseName(const std::string& name) {
    // Both kinds of slash are cut on every platform: "../../evil.sh" becomes "evil.sh". A name
    // that ends in a slash leaves an empty base and is refused below.
    const auto slash = name.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    if (base.empty() || base == "." || base == "..")
        return "";
    // The unsigned type matters: as a negative signed char, each byte of a Cyrillic UTF-8 name
    // would be below 0x20 and the name would be refused.
    for (unsigned char ch : base)
        if (ch < 0x20 || ch == 0x7f)
            return "";
    return base;
}

// Writes the file under a temporary name, moves an existing file of the name to "1" + name,
// then gives the new file its name. False when it could not be saved.
bool SaveReceivedFile(const fs::path& folder, const std::string& base, const std::string& data) {
    const fs::path target = folder / base;
    // The temporary file lies in the target folder, so the later rename stays on one file system.
    // For process 812, "p.zip" is written as ".p.zip.part812".
    const fs::path temp = folder / ("." + base + ".part" + std::to_string(::getpid()));
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Buffered data may fail only when it is written out, so the flush must come before the
        // stream is tested.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    // The old file is touched only after the new data is completely written. On POSIX the rename
    // replaces an earlier "1" file, so one older copy is kept: after a third "p.zip" the first is
    // gone.
    if (fs::exists(target, ec)) {
        fs::rename(target, folder / ("1" + base), ec);
        if (ec) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Saves every attached file of the message; true when all were saved.
bool SaveAttachments(const net::MimeMessage& m, const std::string& folder, int number) {
    // One failed file does not stop the others, but it makes the result false, which keeps the
    // message on the server. A message without attachments gives true.
    bool all = true;
    for (const net::MimeAttachment& a : m.Attachments) {
        const std::string base = SafeBaseName(a.FileName);
        if (base.empty()) {
            LogRefusal("писмо " + std::to_string(number) + ": файлът '" + a.FileName +
                       "' не е записан (невалидно име)");
            all = false;
            continue;
        }
        if (!SaveReceivedFile(folder, base, a.Data)) {
            LogRefusal("писмо " + std::to_string(number) + ": файлът '" + base +
                       "' не може да бъде записан в " + folder);
            all = false;
        }
        common::NoticeWindow::ProcessMessages();
    }
    return all;
}

// Whether the senders allow the message's sender (none given: every sender); one they do not
// allow is added to the unknown list.
bool SenderAllowed(const net::MimeMessage& head, const MailSenders* senders) {
    if (!senders)
        return true;
    for (const std::string& address : senders->Allowed)
        if (core::SameText(core::Trim(address), core::Trim(head.FromAddress)))
            return true;
    senders->Unknown.push_back(head.Subject + " / " + head.FromAddress + " - непознат подател");
    return false;
}

// The wanted message whole, or nothing when it is not wanted or cannot be read.
std::optional<net::MimeMessage>
WantedMessage(net::Pop3Client& pop, int n, const std::set<int>& selection,
              const std::string& separator, const std::string& filter, const MailSenders* senders) {
    int attempts = 1;
    // The sender is checked before the selection and the filter, so Unknown also receives senders
    // of messages that were not selected. Header is called outside the retry loop: its MailError
    // ends the whole run, while a failed Retrieve costs only this message.
    if (senders && !SenderAllowed(net::MimeMessage::Parse(pop.Header(n)), senders))
        return std::nullopt;
    if (!filter.empty()) {
        // With a filter the selection counts only when senders are given and ask for it; otherwise
        // the filter alone decides.
        if (senders && senders->SelectionWithFilter && !selection.empty() && !selection.count(n))
            return std::nullopt;
        const net::MimeMessage head = net::MimeMessage::Parse(pop.Header(n));
        // With the separator ";" the subject "x; ABC_Export" is tested as "ABC_Export" and passes
        // the filter "ABC". A subject without the separator is tested whole.
        if (!StartsWith(core::Trim(SubjectAfter(head.Subject, FirstCharacter(separator))), filter))
            return std::nullopt;
    } else {
        if (!selection.empty() && !selection.count(n))
            return std::nullopt;
        attempts = kReceiveAttempts;
    }
    // Each failure is logged. When the attempts run out the caller gets no message, so it neither
    // saves nor deletes anything for this number.
    for (int i = 0; i < attempts; ++i) {
        try {
            return net::MimeMessage::Parse(pop.Retrieve(n));
        } catch (const net::MailError& e) {
            LogRefusal("писмо " + std::to_string(n) + ": " + e.Message());
        }
    }
    return std::nullopt;
}

} // namespace

int ListWaitingDataMails(int Mode, const std::string& WaitText, const std::string& SubjectFilter,
                         std::string& List) {
    std::unique_ptr<net::Pop3Client> pop;
    try {
        pop = ConnectPop3();
    } catch (const net::MailError&) {
        return 0;
    }
    if (!pop)
        return 0;
    common::NoticeWindow notice(WaitText);
    // Lines are appended during the walk, so the earlier text is kept to undo a partial list after
    // an error.
    const std::string before = List;
    try {
        const int total = pop->Count();
        int count = 0;
        for (int n = 1; n <= total; ++n) {
            const net::MimeMessage head = net::MimeMessage::Parse(pop->Header(n));
            if (!SubjectFilter.empty() &&
                !StartsWith(SubjectAfter(head.Subject, ":"), SubjectFilter))
                continue;
            // Counts the messages that pass, not the server's numbers. If only the third message
            // passes the filter, mode 0 lists it as "1.".
            ++count;
            const std::string tail = head.FromAddress + " (" + MailDateText(head) + ")";
            if (Mode == 0)
                List += "\r\n" + std::to_string(count) + "." + head.Subject +
                        (SubjectFilter.empty() ? " / Изпратено от " : " / Изпатено от ") + tail;
            else if (Mode == 1)
                List += "\r\n" + head.Subject + " / " + tail;
        }
        notice.Close();
        // Quit stands inside the try, so an error while the session is being ended also restores
        // List and gives 0.
        pop->Quit();
        return count;
    } catch (const net::MailError&) {
        List = before;
        return 0;
    }
}

bool ReceiveDataMails(const std::set<int>& Selection, const std::string& Separator,
                      const std::string& WaitText, const std::string& SubjectFilter,
                      const std::string& Folder, bool DeleteAfter, bool Receive) {
    // Without senders nobody is refused, and a subject filter makes the selection count for
    // nothing.
    return ReceiveDataMailsFrom(Selection, Separator, WaitText, SubjectFilter, Folder, DeleteAfter,
                                Receive, nullptr);
}

bool ReceiveDataMailsFrom(const std::set<int>& Selection, const std::string& Separator,
                          const std::string& WaitText, const std::string& SubjectFilter,
                          const std::string& Folder, bool DeleteAfter, bool Receive,
                          const MailSenders* Senders) {
    std::unique_ptr<net::Pop3Client> pop;
    try {
        pop = ConnectPop3();
    } catch (const net::MailError&) {
        return false;
    }
    if (!pop)
        return false;
    // The connection and login have already succeeded here, which is all a test call asks for; no
    // notice window is opened.
    if (!Receive)
        return true;
    common::NoticeWindow notice(WaitText);
    common::NoticeWindow::ProcessMessages();
    try {
        const int total = pop->Count();
        // POP3 keeps message numbers fixed until the session ends, so deleting number n does not
        // shift the ones after it.
        for (int n = 1; n <= total; ++n) {
            const auto message =
                WantedMessage(*pop, n, Selection, Separator, SubjectFilter, Senders);
            if (!message)
                continue;
            // a message leaves the server only when every one of its files is kept here
            if (SaveAttachments(*message, Folder, n) && DeleteAfter)
                pop->Delete(n);
        }
    } catch (const net::MailError& e) {
        LogRefusal(e.Message());
        return false;
    }
    notice.Close();
    // POP3 only marks messages on deletion and removes them at QUIT, so this call completes the
    // deletions of the loop.
    pop->Quit();
    return true;
}

bool SendMailWithAttachments(const std::string& FromAddress, const std::string& FromName,
                             const std::string& Subject, const std::string& Recipients,
                             const std::vector<std::string>* Body,
                             const std::vector<std::string>& Attachments, const std::string& Cc,
                             const std::string& Bcc, const std::string& WaitText) {
    const std::vector<std::string> hosts = HostList(common::GetNastr(500, 500, 500, 1));
    const std::string user = common::GetNastr(500, 500, 500, 2);
    const std::string password = common::ReadRegSetting(kSmtpPasswordValue, kMailPasswordKey);
    const double number = std::trunc(core::ParseAmount(common::GetNastr(500, 500, 500, 4)));
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 587.9 was cut to 587 above; 0 or 70000 becomes 0 and is refused below.
    const int port = number >= 1 && number <= 65535 ? static_cast<int>(number) : 0;
    if (hosts.empty() || hosts[0].empty() || user.empty() || password.empty() || port == 0)
        return false;
    net::MailMessage m;
    m.FromAddress = FromAddress;
    m.FromName = FromName;
    m.ReplyTo = FromAddress;
    m.To = Recipients;
    m.Cc = Cc;
    m.Bcc = Bcc;
    m.Subject = Subject;
    if (Body)
        m.BodyLines = *Body;
    m.Attachments = Attachments;
    try {
        net::MailComposer check(m); // a header with a line break or a bad address goes nowhere
    } catch (const net::MailError& e) {
        LogRefusal("писмото не е изпратено: " + e.Message());
        return false;
    }
    // Only a failed connection leads to the next host. After any other error the server may
    // already have the message, and a second host could deliver it twice.
    for (const std::string& host : hosts) {
        try {
            // The window belongs to one attempt: it is destroyed when the try block is left,
            // before the next host is tried.
            common::NoticeWindow notice(WaitText);
            net::SmtpClient(Account(host, port, user, password, 465)).Send(m);
            return true;
        } catch (const net::ConnectError&) {
            continue; // the next host of the list
        } catch (const net::MailError& e) {
            LogRefusal("писмото не е изпратено: " + e.Message());
            return false;
        }
    }
    return false;
}

void InstallPackageMailServices() {
    vat::MailPackageServices mail;
    mail.ListWaitingDataMails = [](const vat::WaitingMailsRequest& request, int& count,
                                   std::string& list) {
        count = ListWaitingDataMails(request.Mode, request.WaitText, request.SubjectFilter, list);
    };
    // A package mail goes out with its one attachment, no body, no Bcc and an empty wait text.
    mail.SendMailWithAttachments = [](const vat::PackageMail& m) {
        return SendMailWithAttachments(m.From, m.FromName, m.Subject, m.To, nullptr, {m.Attachment},
                                       m.Cc, "", "");
    };
    vat::SetMailPackageServices(std::move(mail));
}

} // namespace exchange
