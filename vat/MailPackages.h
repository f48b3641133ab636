// The data packages exchanged by e-mail: the check for packages left unsent in the folder
// NotSend (offered to be sent again), the check for packages waiting in the mailbox, and the
// picker of waiting packages. The mail transport is the data-exchange subsystem's, installed
// through SetMailPackageServices.
#pragma once
#include <functional>
#include <set>
#include <string>

namespace vat {

// A request to the mailbox: the POP3 hosts, user and password (handed only to the service), the
// mode, the wait text and the subject filter ("" for none).
struct WaitingMailsRequest {
    std::string Hosts, User, Password;
    int Mode = 0;
    std::string WaitText, SubjectFilter;
};

// One e-mail with one attached file.
struct PackageMail {
    std::string To, Cc, From, FromName, Subject, Attachment;
};

struct MailPackageServices {
    // The number of waiting packages and their list (a first line that is not a package, then
    // "description/sender" per line).
    std::function<void(const WaitingMailsRequest& request, int& count, std::string& list)>
        ListWaitingDataMails;
    // True when the mail was sent.
    std::function<bool(const PackageMail& mail)> SendMailWithAttachments;
};

// Installs the services (the data-exchange subsystem at its registration); empty ones uninstall.
void SetMailPackageServices(MailPackageServices services);

// Whether a mail transport is installed.
bool MailTransportInstalled();
// One mail through the installed transport; false when none is installed or it was not sent.
bool SendOneMail(const PackageMail& mail);

// The unsent packages: "*.zip" in NotSend of the data folder, offered and sent one by one.
void CheckUnsentPackages();
// Mode 0 reports the waiting packages, mode 1 lets the user pick them into Selection.
void CheckPendingImports(int Mode, std::set<int>& Selection);
// The picker over the list (TSelectMail_Frm); Selection the ticked rows' numbers.
void SelectMailPackages(const std::string& List, std::set<int>& Selection);
// What the main window runs at its start when setting 1/805/848/512 is on: the waiting check in
// mode 0, then the unsent check. Silent without the mail services.
void RunMailPackageChecksAtStart();
// Feature 1/805/896: the waiting check in mode 0, or the notice that the exchange is not built.
void CheckPendingImportsFeature();

} // namespace vat
