// The header, keys, save, reversal and exit of the asset document windows.
#include "assets/AssetDocumentWindow.h"

#include <climits>
#include <exception>
#include <utility>

#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "documents/DocumentDateCheck.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"

namespace assets {

namespace {

// Runs what the asset document windows share: the constructor fills captions and masks from the
// kind and ties each event to a handler here. F2 and the Zapis button both reach ZapisClick, which
// calls the derived Save; Esc and Izhod both reach IzhodClick. The checks on leaving a field
// refuse through Warn and Refuse, and a derived window has AccountingDate, TakeNumber and
// SaveRecords for its own Save.
constexpr const char* kAssetCaption = "PELVA '98";

} // namespace

// Esc acts when the key goes down, F2 when it comes up. The handlers keep their own copies of save
// and leave, so whatever these capture must live as long as the form. Key preview is not turned on
// here; the constructor does that for its own window.
void BindDocumentKeys(ui::Form& form, std::function<void()> save, std::function<void()> leave,
                      std::initializer_list<ui::MaskEdit*> dates) {
    form.OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    form.OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    form.OnKeyDown = [leave](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_ESCAPE) {
            // Zeroed before the call, so the key counts as used even if leave throws.
            key = 0;
            leave();
        }
    };
    form.OnKeyUp = [save](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F2) {
            key = 0;
            save();
        }
    };
    AssetDocumentWindow::BindTodayKey(dates);
}

std::string PickAcquisitionCode(const std::string& text) {
    std::string key;
    common::ShowHelpList(text, "DBKart", "DA_KodPrid", "ID", "Ime", "", "", "", 6, 67, 680,
                         "ДА-Код придобиване", "", 320, key);
    return key;
}

std::string PickDepreciationMethod(const std::string& text) {
    std::string key;
    common::ShowHelpList(text, "DBKart", "DA_KodIzh", "ID", "Ime", "", "", "", 9, 9, 9, "", "", 320,
                         key);
    return key;
}

// kind_ is a copy, but its texts are plain pointers: the strings behind them must outlive the
// window, as literals do.
AssetDocumentWindow::AssetDocumentWindow(ui::Component* owner, const AssetDocumentKind& kind)
    : ui::Form(owner, kind.FormName), kind_(kind) {
    SetTag(kind_.Ned);
    SetCaption(kind_.Caption);
    SetKeyPreview(true);
    Zapis.SetCaption("Запис");
    StornoBtn.SetCaption("Сторно");
    Izhod.SetCaption("Изход");
    lbNDoc.SetCaption("№ документ");
    lbDataDoc.SetCaption("Дата");
    for (ui::MaskEdit* d : {&DataSch, &DataDoc})
        d->SetEditMask("!99/99/9999;0;_");
    NDoc.SetMaxLength(10);
    InvN.SetMaxLength(15);
    BindDocumentKeys(
        *this, [this] { ZapisClick(); }, [this] { IzhodClick(); }, {&DataSch, &DataDoc});
    // The asset chosen counts as typed work, however it was filled in.
    documents::AskBeforeDroppingWork(*this, [this] { return !core::Trim(InvN.Text()).empty(); });
    // DataSchExit is virtual and is called through this when the event fires, so a derived
    // window's override runs although the binding is made in the base constructor.
    DataSch.OnExit = [this](ui::Component&) { DataSchExit(); };
    NDoc.OnExit = [this](ui::Component&) { NDocExit(); };
    DataDoc.OnExit = [this](ui::Component&) { DataDocExit(); };
    Zapis.OnClick = [this](ui::Component&) { ZapisClick(); };
    StornoBtn.OnClick = [this](ui::Component&) { StornoBtnClick(); };
    Izhod.OnClick = [this](ui::Component&) { IzhodClick(); };
}

void AssetDocumentWindow::BindTodayKey(std::initializer_list<ui::MaskEdit*> dates) {
    // Each handler captures the pointer by value, since the loop variable is gone when a key
    // arrives. The assignment replaces an earlier OnKeyDown of the field, and a later one would
    // drop the "+" key.
    for (ui::MaskEdit* d : dates)
        d->OnKeyDown = [d](ui::Component&, int& key, ui::ShiftState) {
            if (common::PlusKeyToday(d, key))
                key = 0;
        };
}

void AssetDocumentWindow::PickList(ui::Edit& field, std::function<std::string()> choose,
                                   ui::Control* next) {
    BindPickList(*this, field, std::move(choose), next);
}

void AssetDocumentWindow::PlaceHeader(ui::RowLayout& rows, ui::SpeedButton* schPick,
                                      ui::SpeedButton* docPick) {
    // Calendar buttons are placed only as a pair: with just one given, the row is laid out without
    // either.
    if (schPick && docPick)
        rows.Place(lbDataSch, "Счетоводна дата",
                   {{&DataSch, 11},
                    {schPick, 3},
                    {&lbNDoc},
                    {&NDoc, 11},
                    {&lbDataDoc},
                    {&DataDoc, 11},
                    {docPick, 3}},
                   0);
    else
        rows.Place(lbDataSch, "Счетоводна дата",
                   {{&DataSch, 11}, {&lbNDoc}, {&NDoc, 11}, {&lbDataDoc}, {&DataDoc, 11}}, 0);
}

void AssetDocumentWindow::PlaceButtons(ui::RowLayout& rows, int row) {
    rows.PlaceButtons({&StornoBtn, &Zapis, &Izhod}, row);
}

void AssetDocumentWindow::ButtonsInTabOrder(bool first) {
    if (first) {
        Zapis.SetTabOrder(0);
        Izhod.SetTabOrder(1);
        StornoBtn.SetTabOrder(2);
        return;
    }
    // Each button in turn is sent to the very end, so the last one set stands last: Zapis,
    // StornoBtn, Izhod. With first the order differs, Izhod coming before StornoBtn. The casts
    // give the list one element type.
    for (ui::Control* b : {static_cast<ui::Control*>(&Zapis), static_cast<ui::Control*>(&StornoBtn),
                           static_cast<ui::Control*>(&Izhod)})
        b->SetTabOrder(INT_MAX);
}

void AssetDocumentWindow::Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kAssetCaption, {ui::mbOK});
}

// The focus is set after the message is closed, so that it ends in the field and not where the
// dialog left it.
void AssetDocumentWindow::Refuse(const std::string& text, ui::Control& focus) {
    Warn(text);
    SetActiveControl(&focus);
}

// A field holding only spaces counts as empty.
bool AssetDocumentWindow::Missing(ui::Edit& field, const std::string& caption) {
    if (!core::Trim(field.Text()).empty())
        return false;
    Refuse("Липсва " + caption, field);
    return true;
}

bool AssetDocumentWindow::DateLeft(ui::MaskEdit& field, const std::string& missing, bool inPeriod) {
    const std::string text = core::Trim(field.Text());
    if (documents::DateTextBlank(text)) {
        Refuse(missing, field);
        return false;
    }
    // The two checks answer in opposite senses: CheckValueType is true for a wrong value,
    // CheckAllowedPeriod for an acceptable one. The period is asked only for text that has passed
    // as a date, and not at all for DataDoc, which passes inPeriod as false.
    if (common::CheckValueType(text, 'D', true) ||
        (inPeriod && !common::CheckAllowedPeriod(text))) {
        field.Clear();
        SetActiveControl(&field);
        return false;
    }
    return true;
}

void AssetDocumentWindow::DataSchExit() {
    DateLeft(DataSch, kind_.MissingDate, true);
}

void AssetDocumentWindow::DataDocExit() {
    DateLeft(DataDoc, kind_.MissingDocumentDate, false);
}

void AssetDocumentWindow::NDocExit() {
    const std::string number = core::Trim(NDoc.Text());
    // A blank number is no error here, because TakeNumber can draw one at the save; the register
    // is not asked about it.
    if (number.empty() || !DocumentNumberTaken(kind_.Register, number))
        return;
    // Without a text of the kind's own the number is named: 125 gives "Съществува документ с номер
    // 125". The typed number stays in the field.
    Refuse(kind_.NumberTaken ? std::string(kind_.NumberTaken)
                             : "Съществува документ с номер " + number,
           NDoc);
}

// The text is parsed afresh because F2 can save while DataSch still has the focus, before its exit
// check has run. Blank and unreadable text get the same refusal.
std::optional<core::DateTime> AssetDocumentWindow::AccountingDate() {
    const auto date = core::TryStrToDate(core::Trim(DataSch.Text()));
    if (!date)
        Refuse(kind_.MissingDate, DataSch);
    return date;
}

bool AssetDocumentWindow::TakeNumber() {
    return FillDocumentNumber(NDoc, kind_.Counter, kind_.Register);
}

bool AssetDocumentWindow::SaveRecords(const std::vector<EntryRecord>& records,
                                      core::DateTime date) {
    return SaveAssetDocument(*this, records, date, kind_.MenuGroup);
}

// An exception from Save ends here as a message and the window stays as it was; nothing already
// done by Save is undone.
void AssetDocumentWindow::ZapisClick() {
    try {
        Save();
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kAssetCaption, {ui::mbOK});
    }
}

// Only the document type is handed over; the number and dates typed in the window are not read.
void AssetDocumentWindow::StornoBtnClick() {
    documents::StornoDocument(kind_.Ned, false, 0, 0, 0, 0, core::DateTime());
}

// The question depends on InvN alone: with it blank, a filled number or date does not count as
// typed work.
void AssetDocumentWindow::IzhodClick() {
    Close(); // typed work asks first
}

} // namespace assets
