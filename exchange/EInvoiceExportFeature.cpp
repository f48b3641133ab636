// The e-invoice export of the menu: the server's ExportToEFaktura on either road, the archive
// written under a temporary name and renamed, so a cut write never leaves a partial archive.
#include "exchange/EInvoiceExportFeature.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/ServerAccess.h"
#include "documents/AfterDocumentSaved.h"
#include "exchange/posting/EInvoiceExport.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace {

constexpr const char* kCaption = "PELVA '98";

void Show(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, kCaption, {ui::mbOK});
}

bool WriteArchive(const std::string& path, const data::Bytes& bytes) {
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.good())
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec)
        std::filesystem::remove(partial, ec);
    return !ec;
}

std::string RefusedText(const EInvoiceRun& run) {
    std::string text = "Не са експортирани фактурите:";
    for (const auto& [number, why] : run.Refused)
        text += "\r\n" + number + ": " + why;
    return text;
}

} // namespace

void ExportEInvoicesViaServer() {
    const core::DateTime today = core::DateOf(core::Now());
    core::DateTime from = core::StartOfMonth(today), to = core::EndOfMonth(today);
    if (!reporting::AskPeriod(from, to, false, ""))
        return;
    ExportEInvoicesForPeriod(from, to, "");
}

void ExportEInvoicesForPeriod(core::DateTime from, core::DateTime to, const std::string& fixed) {
    const core::DateTime today = core::DateOf(core::Now());
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    try {
        if (!common::ConnectedServer().ExportToEFaktura(core::DateToStr(from), core::DateToStr(to),
                                                        stream, size)) {
            Show("Няма  данни за справката!\r\n(отговарящи на посочените критерии)", ui::mtWarning);
            return;
        }
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        Show(e.what(), ui::mtError);
        return;
    }
    std::unique_ptr<data::MemoryStream> received;
    if (!stream || !data::StreamToMemory(stream, received, 3, size, 0) || !received)
        return;
    const EInvoiceRun run = ReadEInvoiceRunStream(received->Data());
    if (!run.Refused.empty())
        Show(RefusedText(run), ui::mtWarning);
    if (run.Archive.empty())
        return;
    const std::string folder =
        fixed.empty() ? ui::SelectDirectoryDialog(core::DocumentsDir()) : fixed;
    if (!folder.empty()) {
        const std::string path = core::IncludeTrailingPathDelimiter(folder) + run.ArchiveName;
        if (WriteArchive(path, run.Archive))
            Show(fixed.empty() ? "Данните са експортирани успешно!\r\n" + path
                               : std::string("Exported successfuly"),
                 ui::mtInformation);
        else
            Show("Архивът не може да бъде записан в " + folder +
                     ": изберете папка, в която имате право да пишете.",
                 ui::mtError);
    }
    if (run.Sar1 + run.Sar2 != 0)
        documents::AfterDocumentSaved(true, "", "", today, kEInvoiceProtocolNed, run.Sar1, run.Sar2,
                                      "");
}

} // namespace exchange
