// The control measurements window: its controls by rows, the date inside the allowed period, the
// finished product read with bound statements and its measurements file made in the settings'
// folder from a code that cannot leave it, the file loaded within its bound, and the save
// numbered from "Measurements".
#include "production/quality/TMeasurements_Frm.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentDateCheck.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/posting/MeasurementsPosting.h"
#include "production/posting/MeasurementsRowViews.h"

namespace production {

namespace {

namespace msr = measurement_rows;

// The menu group and the reopen number go together into SaveDocumentAndReopen at the end of
// SaveBtnClick.
constexpr int kMeasurementsMenuGroup = 300;
constexpr int kMeasurementsReopen = 2015;
// The counter and the register are both needed to draw a number. The register is also where
// SaveBtnClick looks up a typed number, so the two ways of numbering have to name the same one.
const char* const kMeasurementsCounter = "Measurements";
const char* const kMeasurementsRegister = "F_Measurements";
// The caption of the panel until a file is made; MatIDExit then shows it with a colon and the
// file's full name after it.
const char* const kFileTitle = "Съдържание на файла";

// The text of a file when it holds at most kMostMeasurementChars characters; nothing when it is
// larger or cannot be read. Never more than four bytes a character are read.
std::optional<std::string> ReadMeasurementText(const std::string& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    // A UTF-8 character takes at most four bytes, so the one byte more is what reveals a file over
    // the limit: with a limit of 1000, a full buffer of 4001 bytes holds at least 1001 characters
    // and is refused below, while the rest of the file is never read.
    const std::size_t most = static_cast<std::size_t>(kMostMeasurementChars) * 4 + 1;
    std::string text(most, '\0');
    // A file shorter than the buffer sets the stream's fail bit, which is no error here; gcount
    // tells how much was read, and the resize cuts off the zero bytes that were not filled.
    in.read(text.data(), static_cast<std::streamsize>(most));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The limit counts characters, not bytes, so a Cyrillic text, at two bytes a letter, may take
    // about twice as many bytes as a Latin one.
    if (core::Length(text) > kMostMeasurementChars)
        return std::nullopt;
    return text;
}

} // namespace

TMeasurements_Frm::TMeasurements_Frm(ui::Component* owner) : ui::Form(owner, "Measurements_Frm") {
    SetTag(kMeasurementsNed);
    SetCaption("Контролни измервания на изделие");
    SetPosition(ui::FormPosition::MainFormCenter);
    // The form has to see the key presses before the focused control does, or OnKeyPress below
    // could not turn Enter into Tab.
    SetKeyPreview(true);
    DataSch.SetEditMask("99/!99/0000;1;");
    NumDoc.SetMaxLength(20);
    MatID.SetMaxLength(40);
    LoadBtn.SetCaption("Зареждане на файл");
    SaveBtn.SetCaption("Запис");
    PanelTitle.SetCaption(kFileTitle);
    // Only LoadBtnClick fills the memo, so the saved text is the file as it was last loaded; a
    // change made in the file later has to be loaded again before the save.
    Memo1.SetReadOnly(true);
    ui::RowLayout rows(*this);
    rows.Place(DataSchL, "Дата", DataSch, 11, 0);
    rows.Place(NumDocL, "Номер ", NumDoc, 12, 1);
    rows.Place(MatIDL, "Артикул", {{&MatID, 16}, {&MatName, 40}}, 2);
    rows.PlaceFree({{&LoadBtn}, {&SaveBtn}}, 3);
    rows.PlaceFree({{&PanelTitle, 70}}, 4);
    rows.PlaceFree({{&Memo1, 70}}, 5, 0, 12);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    DataSch.OnExit = [this](ui::Component&) { DataSchExit(); };
    MatID.OnExit = [this](ui::Component&) { MatIDExit(); };
    MatID.OnDblClick = [this](ui::Component&) { MatIDDblClick(); };
    MatID.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10)
            MatIDDblClick();
    };
    LoadBtn.OnClick = [this](ui::Component&) { LoadBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    // Closing frees the form. A window opened without an owner has nothing else to release it, so
    // this action must stay.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Loaded text is what counts as work to lose; a date, a number or a product code alone does
    // not.
    documents::AskBeforeDroppingWork(*this, [this] { return Memo1.Lines().Count() > 0; });
}

void TMeasurements_Frm::FormShow() {
    DataSch.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    SetActiveControl(&DataSch);
}

// Three checks in order: the accounting date rule, a readable date, then the session's work
// period. The first refusal leaves the typed text for correction, the other two empty the field;
// each one puts the focus back on the date.
bool TMeasurements_Frm::DataSchExit() {
    const std::string text = core::Trim(DataSch.Text());
    if (const std::string refusal = documents::CheckAccountingDate(text); !refusal.empty()) {
        ui::ShowPlainMessage(refusal);
        SetActiveControl(&DataSch);
        return false;
    }
    const auto date = core::TryStrToDate(text);
    if (!date) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        DataSch.SetText("");
        SetActiveControl(&DataSch);
        return false;
    }
    const auto& s = common::CurrentSession();
    // Both ends of the period are allowed dates.
    if (*date < s.WorkPeriodStart || *date > s.WorkPeriodEnd) {
        ui::ShowPlainMessage("Неразрешен счетоводен период");
        DataSch.SetText("");
        SetActiveControl(&DataSch);
        return false;
    }
    return true;
}

void TMeasurements_Frm::MatIDDblClick() {
    std::string chosen;
    common::ShowHelpList(MatID.Text(), "FBDATA", "MAT", "Id", "Text_Text", "", "",
                         "(D.Smetka303 is not null)And(D.FlGp=1)", 4, 702, 755,
                         "Картотека - Материали и стоки", "Означение#150@Наименование#500", 0,
                         chosen);
    // An empty choice keeps the typed code. A chosen one is only written into the field here; the
    // card is read and the file made by MatIDExit.
    if (!core::Trim(chosen).empty())
        MatID.SetText(core::Trim(chosen));
}

bool TMeasurements_Frm::MatIDExit() {
    const std::string code = core::Trim(MatID.Text());
    // Cleared before any check, so that a refused product cannot keep the file of the previous
    // one; SaveBtnClick refuses while the name is empty.
    FName.clear();
    std::string res;
    if (code.empty() ||
        !common::ServerSqlFields("SELECT Text_Text FROM DBKart.Mat WHERE Id = :id",
                                 {{"id", data::Value(code)}}, "Text_Text", res) ||
        res.empty()) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        MatName.SetCaption("");
        MatID.SetText("");
        SetActiveControl(&MatID);
        return false;
    }
    // The fields of a result are separated by zero characters; one field was asked for, so the
    // first part is the name.
    const std::string name = core::Trim(core::Split(res, '\0').front());
    MatName.SetCaption(name);
    // The file name is built from the code and the date together, so the date has to be filled in
    // before the product.
    const auto file = MeasurementFileName(code, core::Trim(DataSch.Text()));
    if (!file) {
        ui::ShowPlainMessage(kCodeNotFileName);
        return false;
    }
    // Joining paths drops the folder when the right side is an absolute path, so this relies on
    // MeasurementFileName giving a bare name.
    const std::filesystem::path path =
        std::filesystem::path(common::GetNastr(1, 390, 3912, 121)) / std::filesystem::path(*file);
    std::error_code ec;
    // A file already there is never overwritten. FName stays empty in that case, so LoadBtnClick
    // asks which file to open. With the error code the test does not throw; if it fails it gives
    // false, and the opening below decides.
    if (std::filesystem::exists(path, ec)) {
        ui::ShowPlainMessage("Файлът вече съществува!");
        return false;
    }
    {
        // Binary mode keeps the line end exactly as written, and the enclosing block closes the
        // file before its name is stored for loading.
        std::ofstream out(path, std::ios::binary);
        out << " Контролни измервания за  изделие: " << code << " - " << name << "\r\n";
        // Writing to a stream that did not open does nothing, so this one test covers both a
        // failed opening and a failed write.
        if (!out) {
            ui::ShowPlainMessage("Възникна грешка при създажане на файла!");
            return false;
        }
    }
    FName = path.string();
    PanelTitle.SetCaption(std::string(kFileTitle) + ": " + FName);
    return true;
}

bool TMeasurements_Frm::LoadBtnClick() {
    std::error_code ec;
    // The file made by MatIDExit, or chosen earlier, is read again without asking; the dialog
    // comes up only when there is no name or the file is gone. Cancelling it clears the name,
    // which also stops a save.
    if (FName.empty() || !std::filesystem::exists(std::filesystem::path(FName), ec)) {
        std::string chosen = FName;
        if (!ui::OpenFileDialog("", "Text files|*.txt|All files|*.*", true, chosen)) {
            FName.clear();
            return false;
        }
        FName = chosen;
    }
    const auto text = ReadMeasurementText(FName);
    // The memo is emptied so that the text of an earlier file cannot be saved under the name of
    // this one.
    if (!text) {
        ui::ShowPlainMessage("Файлът е прекалено голям!");
        Memo1.Clear();
        return false;
    }
    Memo1.Lines().SetText(*text);
    return true;
}

bool TMeasurements_Frm::SaveBtnClick() {
    const std::string dateText = core::Trim(DataSch.Text());
    const auto date = core::TryStrToDate(dateText);
    // The number is not among the required fields, because an empty one is drawn below.
    if (!date || core::Trim(MatID.Text()).empty() || FName.empty() || Memo1.Lines().Count() == 0) {
        ui::ShowPlainMessage("Има не попълнени полета");
        return false;
    }
    try {
        std::string number = core::Trim(NumDoc.Text());
        // Only a number typed or left in the field is looked up; this happens before anything is
        // drawn from the counter.
        if (!number.empty() && common::DocNumberExists(kMeasurementsRegister, number, "DBProd")) {
            ui::ShowMessageDialog("Съществува документ с номер " + number, ui::mtError,
                                  ui::kProgramCaption, {ui::mbOK});
            NumDoc.SetText("");
            SetActiveControl(&NumDoc);
            return false;
        }
        if (number.empty()) {
            const auto drawn = common::DrawDocumentNumber(
                kMeasurementsCounter, kMeasurementsRegister, "", 0, false, "", dateText);
            if (!drawn)
                return false;
            number = *drawn;
            // The drawn number goes into the field, so if the save fails, the next attempt starts
            // from it instead of drawing another.
            NumDoc.SetText(number);
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        msr::HeaderWriter h;
        h.SetData(dateText).SetNumDoc(number).SetMatID(core::Trim(MatID.Text()));
        // Record 1 is the header and record 2 the text, each with the type and the data its writer
        // gives; every memo line becomes one line of the text.
        records->AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
        msr::TextWriter t;
        for (const std::string& line : Memo1.Lines().Strings())
            t.AddLine(line);
        records->AppendRecord({std::int64_t{2}, t.TipRec(), t.Sud()});
        return documents::SaveDocumentAndReopen(*this, records, *stream, *date, kMeasurementsReopen,
                                                kMeasurementsMenuGroup);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

void RegisterMeasurementsWindow() {
    // The window shows itself as an MDI child with its own type.
    features::RegisterFeatureForm(
        "TMeasurements_Frm", [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            // Without an owner the form is released from its smart pointer and lives until its
            // OnClose frees it; with one, it is created under that owner and becomes an MDI child
            // before it is shown.
            TMeasurements_Frm& f = owner == nullptr ? *ui::MakeForm<TMeasurements_Frm>().release()
                                                    : ui::CreateForm<TMeasurements_Frm>(*owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.Show();
            return f;
        });
}

} // namespace production
