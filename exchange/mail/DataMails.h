// The mail transport of the data packages: the count and list of the messages waiting in the
// data-exchange mailbox, the fetch of chosen messages into a folder, and the program's SMTP
// sender of one message with attached files. Accounts from the firm settings 500/500/500 (SMTP)
// and 500/500/505 (POP3); the two passwords from the user's own settings store (values
// SmtpPassword and Pop3Password under Pelva\Mail), never from the firm's. Each call opens the
// notice window with its wait text while it works, and shows no message itself.
#pragma once
#include <set>
#include <string>
#include <vector>

namespace exchange {

// The per-user store's key and values of the two mail passwords.
inline constexpr const char* kMailPasswordKey = "Mail";
inline constexpr const char* kSmtpPasswordValue = "SmtpPassword";
inline constexpr const char* kPop3PasswordValue = "Pop3Password";

// The number of waiting messages whose subject passes the filter ("" none); appends to List one
// line per counted message, each after a CR LF: mode 0 "N.subject / Изпратено от sender (date)"
// (" / Изпатено от " with a filter), mode 1 "subject / sender (date)", other modes nothing.
// 0 when no host connects or an error breaks the run (List is then left as it was).
int ListWaitingDataMails(int Mode, const std::string& WaitText, const std::string& SubjectFilter,
                         std::string& List);

// Fetches the wanted messages and saves their attached files into Folder under their base names
// (an existing file is first moved to the name with the prefix "1"). Without a filter the
// messages of Selection (every message when it is empty), each with up to 5 attempts; with a
// filter the messages whose subject, cut after Separator's first character, begins with it.
// DeleteAfter deletes a message once every one of its files is saved. Receive false only tests
// the connection. True when a host was reached and no error broke the run.
bool ReceiveDataMails(const std::set<int>& Selection, const std::string& Separator,
                      const std::string& WaitText, const std::string& SubjectFilter,
                      const std::string& Folder, bool DeleteAfter, bool Receive);

// The senders whose messages are fetched; the others are listed in Unknown ("subject / sender -
// непознат подател") and neither fetched nor deleted.
struct MailSenders {
    std::vector<std::string> Allowed;
    mutable std::vector<std::string> Unknown;
    // The selection (when not empty) also limits the messages that pass the subject filter.
    bool SelectionWithFilter = false;
};
// ReceiveDataMails for the messages of the allowed senders only (all senders without Senders).
bool ReceiveDataMailsFrom(const std::set<int>& Selection, const std::string& Separator,
                          const std::string& WaitText, const std::string& SubjectFilter,
                          const std::string& Folder, bool DeleteAfter, bool Receive,
                          const MailSenders* Senders);

// Sends one message: sender FromAddress with FromName (also its reply-to), the address lists
// Recipients, Cc and Bcc, Subject, the Body lines (nullptr for none) and the existing files of
// Attachments (missing ones are left out). False without any traffic when the SMTP host, user or
// password is empty or the port is 0 or not a port; the hosts of the list are tried in order
// until one connects. True when the server accepted the message.
bool SendMailWithAttachments(const std::string& FromAddress, const std::string& FromName,
                             const std::string& Subject, const std::string& Recipients,
                             const std::vector<std::string>* Body,
                             const std::vector<std::string>& Attachments, const std::string& Cc,
                             const std::string& Bcc, const std::string& WaitText);

// Hands the program's mail transport to the checks of unsent and waiting packages (vat's
// MailPackages): the mailbox and the sender's account come from the settings each call reads.
void InstallPackageMailServices();

} // namespace exchange
