// The export of posted documents by number range.
#include "exchange/DocumentsByNumberRange.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "exchange/DocumentPackage.h"
#include "exchange/TExportDocForm.h"
#include "exchange/package/PackageGates.h"
#include "ledger/posting/DayState.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace {

constexpr const char* kRangeExportCaption = "PELVA '98";
constexpr const char* kExportPath = "ExportPath";

void Warning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kRangeExportCaption, {ui::mbOK});
}

std::unique_ptr<data::MemTable> Loaded(std::unique_ptr<data::Stream>& stream) {
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToMemTable(stream, rows, stream->Size(), true) || !rows)
        throw std::runtime_error("the server's rows were not read");
    return rows;
}

// The export itself; False when it did not go through (a refusal says why).
bool ExportRange(const std::string& folder, int godina, int ned, std::int64_t from, std::int64_t to,
                 bool recreate) {
    if (!FirmExportsData() ||
        !DayStateAllows({ledger::kDayDone, ledger::kDayExported, ledger::kDayWaiting},
                        "Не е завършила дневната обработка"))
        return false;
    const int state = common::ReadDayState();
    // The workstation's own setting lets reversed documents in.
    const bool withStorno = common::IsNastrLocalTrue(1, 805, 848, 503);
    std::unique_ptr<data::Stream> vd, vr, vs;
    try {
        if (!common::ConnectedServer().ExportDocumentRange(godina, ned, from, to, withStorno, vd,
                                                           vr, vs))
            return false;
        auto heads = Loaded(vd);
        auto rows = Loaded(vr);
        auto postings = Loaded(vs);
        const int count = static_cast<int>(heads->RecordCount());
        ui::ShowProgress("Eкспортиране на документи ...", count);
        const PackageAddition added =
            AddToDocumentPackage(folder, *heads, *rows, *postings, recreate);
        ui::CloseProgress();
        for (const auto& [sar1, sar2] : added.Repeated)
            Warning("Документ с арх. №" + std::to_string(sar1) + "-" + std::to_string(sar2) +
                    "\r\nсъществува в пакета(повтаря се - няма да бъде екпортиран отново)");
    } catch (const std::exception&) {
        ui::CloseProgress();
        return false;
    }
    // Only a processed day is marked exported: from 800 the day's documents still wait.
    if (state == ledger::kDayDone)
        common::WriteDayState(ledger::kDayExported);
    return true;
}

} // namespace

bool ExportDocumentRangeToFolder(const std::string& Folder, int Godina, int NED,
                                 std::int64_t FromNo, std::int64_t ToNo, bool Recreate) {
    if (!ExportRange(Folder, Godina, NED, FromNo, ToNo, Recreate)) {
        ui::ShowMessageDialog("Експортирането НЕ завърши успешно!", ui::mtError,
                              kRangeExportCaption, {ui::mbOK});
        return false;
    }
    Warning("Експортирането завърши! Файловете се намират в директория " + Folder);
    common::WriteRegSetting(kExportPath, Folder);
    return true;
}

bool ExportDocumentsByNumberRange() {
    auto form = ui::MakeForm<TExportDocForm>();
    form->Label7.SetCaption("Експорт От № До №");
    form->GodE.SetText(std::to_string(common::CurrentSession().WorkYear));
    bool done = false;
    for (;;) {
        form->ANE1.SetText("");
        form->ANE2.SetText("");
        form->GetLastFl = true;
        if (!core::Trim(form->NED_E.Text()).empty())
            form->NED_EExit(form->NED_E);
        if (form->ShowModal() != ui::mrOk)
            return done;
        const std::string folder = ui::SelectDirectoryDialog(common::ReadRegSetting(kExportPath));
        if (core::Trim(folder).empty())
            return false;
        const std::int64_t from = *form->FromNo(), to = *form->ToNo();
        if (to < from) {
            Warning("Неправилна поредност " + std::to_string(from) + " > " + std::to_string(to) +
                    " ??????");
            return false;
        }
        bool recreate = true;
        std::int64_t count = 0;
        try {
            count = PackageDocumentCount(folder);
        } catch (const std::exception&) {
            count = 0;
        }
        if (count > 0 &&
            ui::ShowMessageDialog("В \"" + folder + "\" има експортирани " + std::to_string(count) +
                                      " документа!\r\nДа бъдат ли запазени?",
                                  ui::mtConfirmation, kRangeExportCaption,
                                  {ui::mbYes, ui::mbNo}) == ui::mrYes)
            recreate = false;
        done = ExportDocumentRangeToFolder(folder, std::stoi(core::Trim(form->GodE.Text())),
                                           std::stoi(core::Trim(form->NED_E.Text())), from, to,
                                           recreate);
        if (!done)
            return false;
    }
}

} // namespace exchange
