// The support data window: the alias grid, the server's copy, the password shown, the mail.
#include "admin/maintenance/TSendAlias_Frm.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"
#include "vat/MailPackages.h"

namespace admin {

namespace fs = std::filesystem;

namespace {

void Say(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, "PELVA '98", {ui::mbOK});
}

// The archive in a folder of the owner's alone, readable by the owner only.
bool WriteArchive(const std::string& path, const data::Bytes& bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    fs::permissions(fs::path(path).parent_path(), fs::perms::owner_all, ec);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, ec);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.good())
            return false;
    }
    return !ec;
}

} // namespace

TSendAlias_Frm::TSendAlias_Frm(ui::Component* owner) : ui::Form(owner, "SendAlias_Frm") {
    SetCaption("Изпращане на данни за поддръжка");
    SetPosition(ui::FormPosition::MainFormCenter);
    SetWidth(AliasGrid::Width());
    SetHeight(360);
    Grd.SetAlign(ui::Align::Client);
    PlaceStoreButtons(Panel1, SendBtn, "Изпращане на данни", 22, ExitBtn);
    OnShow = [this](ui::Component&) { FormShow(); };
    Grd.OnClick = [this](ui::Component&) { Aliases.Click(); };
    SendBtn.OnClick = [this](ui::Component&) { SendBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { Close(); };
}

std::string TSendAlias_Frm::ArchivePath() {
    return core::IncludeTrailingPathDelimiter(core::DataDir()) + "Support/PelvaSupport.zip";
}

void TSendAlias_Frm::FormShow() {
    std::string databases, tables;
    if (ReadStoreDatabases(databases, tables))
        Aliases.Fill(databases);
}

void TSendAlias_Frm::SendBtnClick() {
    std::string chosen;
    for (const std::string& alias : Aliases.TickedAliases())
        chosen += (chosen.empty() ? "" : ",") + alias;
    if (chosen.empty()) {
        Say("Не са посочени данни!", ui::mtWarning);
        return;
    }
    std::string password, msg;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (!common::ConnectedServer().SupportDataArchive(chosen, password, stream, size, msg)) {
        Say(msg.empty() ? "Копието на данните не е създадено!" : msg, ui::mtWarning);
        return;
    }
    std::unique_ptr<data::MemoryStream> received;
    if (!stream || !data::StreamToMemory(stream, received, 3, size, 0) || !received)
        return;
    const std::string path = ArchivePath();
    if (!WriteArchive(path, received->Data())) {
        Say("Архивът не може да бъде записан в " + fs::path(path).parent_path().string() + "!",
            ui::mtError);
        return;
    }
    Say("Паролата на архива е: " + password +
            "\r\nСъобщете я на поддръжката по телефона: тя не се изпраща с данните.",
        ui::mtInformation);
    if (!vat::MailTransportInstalled()) {
        Say("Изпращането по e-mail все още не е достъпно; архивът е записан в " +
                fs::path(path).parent_path().string() + ".",
            ui::mtWarning);
        return;
    }
    vat::PackageMail mail;
    mail.From = mail.FromName = common::GetNastrLocal(500, 500, 500, 2);
    const std::string address = core::Trim(common::GetNastr(2, 850, 873, 1));
    mail.To = address.empty() ? kDefaultSupportAddress : address;
    mail.Subject = "Support (data)";
    mail.Attachment = path;
    if (!vat::SendOneMail(mail)) {
        Say("Грешка при изпращане!", ui::mtError);
        return;
    }
    std::error_code ec;
    fs::remove(path, ec);
    Say("Данните са изпратени успешно!", ui::mtInformation);
}

} // namespace admin
