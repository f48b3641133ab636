// The firm's data window: the rows of table Firma read into one record, edited and written back
// through the server's save of the firm data.
#include "admin/TFormFirma.h"

#include <exception>
#include <utility>

#include "admin/posting/FirmDataWrite.h"
#include "admin/posting/FirmSeed.h"
#include "common/ClientSession.h"
#include "common/FirmDetails.h"
#include "common/IdentityNumbers.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"
#include "vat/IntrastatAgencyContacts.h"

namespace admin {

namespace {

// A date field with nothing typed (the mask's blanks and separators only).
bool BlankDate(const std::string& text) {
    // A single digit makes the field count as filled: "__/__/____" is blank, while "1_/__/____" is
    // not and goes on to the date check in CheckDates, which refuses it if it cannot be parsed.
    for (char c : text)
        if (c >= '0' && c <= '9')
            return false;
    return true;
}

} // namespace

TFormFirma::TFormFirma(ui::Component* owner) : ui::Form(owner, "FormFirma") {
    SetCaption("Информация за фирмата");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);

    // Two columns of captions beside their fields, by rows, so that the window fits an
    // 800-pixel screen whatever the font.
    ui::RowLayout rows(*this);
    constexpr int kField = 30, kDate = 11;
    const std::pair<ui::Label*, const char*> leftCaptions[] = {
        {&L_Text, "Наименование на фирмата:"},
        {&L_textGB, "Изписване на английски:"},
        {&L_textAlt, "Алтернативно наименование:"},
        {&LAddr_text, "Адрес"},
        {&LAddr_textGB, "Адрес на английски"},
        {&LCity, "Град"},
        {&L_Tel, "Телефон"},
        {&L_fax, "Факс"},
        {&L_Email, "E- mail"},
        {&L_http, "Интернет страница"},
        {&L_BULSTAT, "Идентификационен код (БУЛСТАТ)"},
        {&L_DN, "ДДС (VAT) №"},
        {&LIzhNum, "Изходящ №"},
        {&LVetNom, "Ветеринарен номер"}};
    // This array runs parallel to leftCaptions: position n here is the field beside caption n
    // there, fourteen of each. A caption added or moved without the same change here would stand
    // beside another attribute's field, or make the loop below read past the end.
    ui::Control* const leftFields[] = {
        &F_Text, &F_textGB, &F_textAlt, &FAddr_text, &FAddr_textGB, &City,   &F_Tel,
        &F_fax,  &F_Email,  &F_http,    &F_BULSTAT,  &F_DN,         &IzhNum, &VetNom};
    int row = 0;
    // The counter row serves both as the grid row and as the index into leftFields, so it must
    // advance once per caption.
    for (const auto& [label, caption] : leftCaptions) {
        rows.Place(*label, caption, *leftFields[row], kField, row);
        ++row;
    }
    rows.Place(L_Banka, "Банка", F_Banka, kField, 0, 1);
    rows.Place(L_BKodSm, "BIC / IBAN разпл. сметка", F_BKodSm, kField, 1, 1);
    rows.Place(LDDSBank, "Банка ДДС", FDDSBank, kField, 2, 1);
    rows.Place(LDDSSM, "BIC / IBAN    ДДС сметка", FDDSSM, kField, 3, 1);
    rows.Place(LDDSPoslReg, "Дата на последна регистрация по ДДС", FDDSPoslReg, kDate, 4, 1);
    rows.Place(LDDSPoslPrekr, "Дата на последно прекратяване на регистрацията по ДДС",
               FDDSPoslPrekr, kDate, 5, 1);
    // The manager's title stands before the name, the kind of the authorised person before theirs.
    FBoss_prof.Items().Assign({"УПРАВИТЕЛ", "ДИРЕКТОР", "ПРЕДСЕДАТЕЛ", ""});
    // A list-only combo takes no free text, so the empty fourth item is what lets a user choose no
    // title at all.
    FBoss_prof.SetStyle(ui::ComboStyle::DropDownList);
    rows.PlaceFree({{&FBoss_prof, 14}, {&FBoss_text, 24}}, 6, 1);
    rows.Place(LBoss_EGN, "ЕГН", FBoss_EGN, kField, 7, 1);
    rows.Place(LSchet_Text, "Главен счетоводител/ЕГН", {{&FSchet_Text, 20}, {&FSchet_ENG, 10}}, 8,
               1);
    FUpaln_Vid.Items().Assign({"Представляващ", "Пълномощник"});
    FUpaln_Vid.SetStyle(ui::ComboStyle::DropDownList);
    rows.PlaceFree({{&FUpaln_Vid, 14}, {&FUpaln_lice, 24}}, 9, 1);
    rows.Place(LUpaln_EGN, "ЕГН", FUpaln_EGN, kField, 10, 1);
    rows.Place(LUpaln_AdrKores, "Адрес за корепонденция", FUpaln_AdrKores, kField, 11, 1);
    rows.Place(LUpaln_City, "Населено място (гр./с.)", FUpaln_City, kField, 12, 1);
    rows.Place(LUpaln_PostCode, "Пощенски код", FUpaln_PostCode, 8, 13, 1);
    // Rows 0 to 13 are taken in both columns, by VetNom on the left and the post code on the
    // right, so the agency's four lines start at row 14 and the buttons stand at 16.
    rows.Place(LNapAddr, "НАП Интрастат - адрес", NapAddr, kField, 14);
    rows.Place(LNapFax, "НАП Интрастат - факс", NapFax, kField, 15);
    rows.Place(LNapTel, "НАП Интрастат - телефони", NapTel, kField, 14, 1);
    rows.Place(LNapEmail, "НАП Интрастат - e-mail", NapEmail, kField, 15, 1);

    for (ui::MaskEdit* d : {&FDDSPoslReg, &FDDSPoslPrekr})
        d->SetEditMask("!99/99/9999;1;_");
    // The limit equals the width of the record's fields and of ST_Value in the table sent to the
    // server, so what can be typed here fits the whole way. Edits that already have a limit of
    // their own keep it, and controls that are not edits are passed over.
    for (const Bound& b : Controls())
        if (auto* e = dynamic_cast<ui::Edit*>(b.Control); e && e->MaxLength() == 0)
            e->SetMaxLength(kFirmValueChars);

    OkBtn.SetCaption("Запис");
    QuitBtn.SetCaption("Изход");
    QuitBtn.SetCancel(true);
    QuitBtn.SetModalResult(ui::mrCancel);
    rows.PlaceButtons({&OkBtn, &QuitBtn}, 16);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());

    // The tab order follows the list in Controls(), not the calls that placed the fields. Its 31
    // controls get 0 to 30, the agency's lines, which the list does not hold, get 31 to 34, and
    // the two buttons 35 and 36.
    int order = 0;
    for (const Bound& b : Controls())
        b.Control->SetTabOrder(order++);
    for (ui::Edit* e : {&NapAddr, &NapTel, &NapFax, &NapEmail}) {
        e->SetMaxLength(kFirmValueChars);
        e->SetTabOrder(order++);
    }
    OkBtn.SetTabOrder(order++);
    QuitBtn.SetTabOrder(order++);

    // FirmaNames decides which attributes the record has. The structure is built once here;
    // FormShow later empties and refills the row without touching the fields.
    for (const std::string& name : FirmaNames())
        FTB.AddFieldDef(name, data::FieldType::String, kFirmValueChars);
    FTB.CreateDataSet();

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnClose = [this](ui::Component&, ui::CloseAction&) { FormClose(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
}

// This one list drives the length limits, the tab order and both copies between record and window.
// A name used here must also be among FirmaNames, since the record is looked up by it. An
// attribute of the record that is left out here is not shown, yet OkBtnClick still sends it back
// with the value it was loaded with.
std::vector<TFormFirma::Bound> TFormFirma::Controls() {
    return {{"F_Text", &F_Text},
            {"F_textGB", &F_textGB},
            {"F_textAlt", &F_textAlt},
            {"FAddr_text", &FAddr_text},
            {"FAddr_textGB", &FAddr_textGB},
            {"City", &City},
            {"F_Tel", &F_Tel},
            {"F_fax", &F_fax},
            {"F_Email", &F_Email},
            {"F_http", &F_http},
            {"F_BULSTAT", &F_BULSTAT},
            {"F_DN", &F_DN},
            {"IzhNum", &IzhNum},
            {"VetNom", &VetNom},
            {"F_Banka", &F_Banka},
            {"F_BKodSm", &F_BKodSm},
            {"FDDSBank", &FDDSBank},
            {"FDDSSM", &FDDSSM},
            {"FDDSPoslReg", &FDDSPoslReg},
            {"FDDSPoslPrekr", &FDDSPoslPrekr},
            {"FBoss_prof", &FBoss_prof},
            {"FBoss_text", &FBoss_text},
            {"FBoss_EGN", &FBoss_EGN},
            {"FSchet_Text", &FSchet_Text},
            {"FSchet_ENG", &FSchet_ENG},
            {"FUpaln_Vid", &FUpaln_Vid},
            {"FUpaln_lice", &FUpaln_lice},
            {"FUpaln_EGN", &FUpaln_EGN},
            {"FUpaln_AdrKores", &FUpaln_AdrKores},
            {"FUpaln_City", &FUpaln_City},
            {"FUpaln_PostCode", &FUpaln_PostCode}};
}

void TFormFirma::FormShow() {
    FTB.EmptyTable();
    // The flag drops before the read, so a failed read cannot leave it standing from an earlier
    // showing and let OkBtnClick through.
    loaded_ = false;
    std::unique_ptr<data::MemTable> rows;
    // Any result but Read ends here. A blank row is still appended, so that RecordToControls has a
    // row to read and clears whatever the fields showed before. The agency's lines are not filled
    // on this path, and loaded_ stays false.
    if (common::FetchFirmRows(rows) != common::FirmDataRead::Read) {
        FTB.Append();
        FTB.Post();
        RecordToControls();
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return;
    }
    FTB.Append();
    const data::Field& name = rows->FieldByName("ST_Name");
    const data::Field& value = rows->FieldByName("ST_Value");
    // Each server row names one attribute: a row with ST_Name "F_Tel " and ST_Value "123" puts
    // "123" into F_Tel, the name being trimmed first. Names the record does not know are skipped,
    // the last of two rows with the same name wins, and an attribute without a row keeps the
    // appended record's initial value.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (data::Field* f = FTB.FindField(core::Trim(name.AsString())))
            f->SetAsString(value.AsString());
    FTB.Post();
    // Set only after all the rows are in the record, because from here on a save may overwrite the
    // server's data with it.
    loaded_ = true;
    RecordToControls();
    // These four lines are settings and not attributes of Firma, so they bypass the record and go
    // straight into their fields.
    const vat::IntrastatAgencyContacts nap = vat::ReadIntrastatAgencyContacts();
    NapAddr.SetText(nap.Address);
    NapTel.SetText(nap.Phones);
    NapFax.SetText(nap.Fax);
    NapEmail.SetText(nap.Email);
    SetActiveControl(&F_Text);
}

// Works on the current row of FTB, which is why FormShow calls it right after posting the appended
// one.
void TFormFirma::RecordToControls() {
    for (const Bound& b : Controls()) {
        const std::string text = FTB.FieldByName(b.Field).AsString();
        // The combos are list-only, so the stored text is turned into the position of the equal
        // item; a stored text is shown only if it matches one of the items assigned in the
        // constructor.
        if (auto* combo = dynamic_cast<ui::ComboBox*>(b.Control))
            combo->SetItemIndex(combo->Items().IndexOf(text));
        else
            b.Control->SetText(text);
    }
}

// Called only after all checks have passed, so a refused save leaves the record as it was loaded.
// It edits the single existing row; appending one would give OkBtnClick two records to choose
// from.
void TFormFirma::ControlsToRecord() {
    FTB.First();
    FTB.Edit();
    for (const Bound& b : Controls()) {
        std::string text = b.Control->Text();
        // An untouched date field still returns the mask's separators. It is stored as an empty
        // string, which the next showing puts back as an empty date.
        if (dynamic_cast<ui::MaskEdit*>(b.Control) != nullptr && BlankDate(text))
            text.clear();
        FTB.FieldByName(b.Field).SetAsString(text);
    }
    FTB.Post();
}

// Stops at the first refusal, in the order of the table below, so the user gets one message and
// the focus lands on the field it speaks of.
bool TFormFirma::CheckNumbers() {
    const auto bulstat = [](const std::string& s) {
        return common::IsValidBulstat(s) || common::IsValidEGN(s);
    };
    // An empty number passes, so a firm can be saved without one; a foreign number passes here too
    // and is not compared with the EIK further down.
    const auto vat = [](const std::string& s) {
        return s.empty() || common::IsValidBgVatNumber(s) || common::IsForeignVatNumber(s);
    };
    // "BIC/IBAN" or the IBAN alone.
    const auto account = [](const std::string& s) {
        // The IBAN is what follows the last slash: "AAAA/BBBB" checks "BBBB", and a text without a
        // slash is checked whole. The part before the slash is not examined. An empty account is
        // accepted.
        const std::size_t slash = s.rfind('/');
        const std::string iban = core::Trim(slash == std::string::npos ? s : s.substr(slash + 1));
        return s.empty() || common::IsValidIban(iban);
    };
    // The rules are plain function pointers, so a lambda added to this table must not capture
    // anything, the form included.
    const struct {
        ui::Edit& Field;
        bool (*Valid)(const std::string&);
        const char* Refusal;
    } checks[] = {
        {F_BULSTAT, +bulstat, "Невалиден ЕИК (БУЛСТАТ)!"},
        {F_DN, +vat, "Невалиден ДДС номер! Въведете BG и ЕИК (ЕГН)."},
        {F_BKodSm, +account, "Невалиден IBAN на разплащателната сметка!"},
        {FDDSSM, +account, "Невалиден IBAN на ДДС сметката!"},
    };
    for (const auto& c : checks) {
        if (c.Valid(core::Trim(c.Field.Text())))
            continue;
        ui::ShowPlainMessage(c.Refusal);
        SetActiveControl(&c.Field);
        return false;
    }
    // A Bulgarian VAT number is the firm's own EIK (EGN) after "BG", not another firm's.
    const std::string dn = core::Trim(F_DN.Text());
    // The expected VAT number is derived from the EIK field as it stands in the window, not from
    // the loaded record, so changing both fields together is accepted. Only a valid Bulgarian
    // number is compared; an empty or foreign one skips the test.
    const std::string own = common::BgVatNumberOf(F_BULSTAT.Text());
    if (common::IsValidBgVatNumber(dn) && dn != own) {
        ui::ShowPlainMessage("ДДС номерът не отговаря на ЕИК (БУЛСТАТ) на фирмата! Въведете " +
                             own + ".");
        SetActiveControl(&F_DN);
        return false;
    }
    return true;
}

bool TFormFirma::CheckDates() {
    for (ui::MaskEdit* d : {&FDDSPoslReg, &FDDSPoslPrekr}) {
        // Both dates are optional. A half-filled mask such as "12/__/____" is not blank, so it
        // reaches the parser and is refused there. Each date is judged by itself.
        if (BlankDate(d->Text()) || core::TryStrToDate(core::Trim(d->Text())))
            continue;
        ui::ShowPlainMessage("Невалидна дата: " + core::Trim(d->Text()));
        SetActiveControl(d);
        return false;
    }
    return true;
}

// Everything that can refuse comes first; then the record is filled, the server's save is made,
// the agency's settings are written and at last the session is read again. Each failure returns
// with the window still open and the typed text in it.
void TFormFirma::OkBtnClick() {
    if (!loaded_) {
        // Writing the empty record would erase the firm's data on the server.
        ui::ShowPlainMessage("Данните за фирмата не са изтеглени от сървъра и не могат да се "
                             "запишат!");
        return;
    }
    if (core::Trim(F_BULSTAT.Text()).empty()) {
        ui::ShowPlainMessage("Попълнете полето ЕИК (БУЛСТАТ)");
        SetActiveControl(&F_BULSTAT);
        return;
    }
    // The dates are checked only when the numbers have passed, so no more than one refusal is
    // shown for one press.
    if (!CheckNumbers() || !CheckDates())
        return;
    ControlsToRecord();

    data::MemTable rows;
    // The same two columns that FormShow reads, so the server gets the data back in the form it
    // gave them: one row per attribute.
    rows.AddFieldDef("ST_Name", data::FieldType::String, 40);
    rows.AddFieldDef("ST_Value", data::FieldType::String, kFirmValueChars);
    rows.CreateDataSet();
    FTB.First();
    // Empty values are sent as rows too. Leaving them out would not tell the server that the user
    // has cleared a field.
    for (int i = 0; i < FTB.FieldCount(); ++i) {
        rows.Append();
        rows.FieldByName("ST_Name").SetAsString(FTB.Fields(i).FieldName());
        rows.FieldByName("ST_Value").SetAsString(FTB.Fields(i).AsString());
        rows.Post();
    }
    const data::Bytes bytes = data::SaveDataSetToBytes(rows);
    std::string msg;
    bool saved = false;
    try {
        // A refusal returned by the server and an exception on the way both end as saved being
        // false with msg filled where there is a text, so one branch below reports either.
        saved = common::ConnectedServer().SaveFirmData(
            bytes, static_cast<std::int64_t>(bytes.size()), msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    if (!saved) {
        ui::ShowPlainMessage(msg.empty() ? "Данните за фирмата не са записани!" : msg);
        return;
    }
    try {
        // Written only after the server has accepted the firm's data. If this fails the window
        // stays open, and another press repeats both writes with the current fields.
        vat::WriteIntrastatAgencyContacts({core::Trim(NapAddr.Text()), core::Trim(NapTel.Text()),
                                           core::Trim(NapFax.Text()), core::Trim(NapEmail.Text())});
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    // Every window and print reads the firm's data from the session from now on; the main
    // window shows them again.
    common::ReadFirmData(common::CurrentSession());
    // There may be no main window, and this form may itself be the main one; in both cases nobody
    // needs the message.
    if (ui::Form* main = ui::App().MainForm(); main != nullptr && main != this)
        ui::App().PostMessage(*main, common::kFirmDataSavedMessage);
    common::ShowCodedError(2000, "");
    SetModalResult(ui::mrOk);
}

void TFormFirma::FormKeyPress(char32_t& key) {
    // With a button focused, Enter has to press that button, so the key is left alone; elsewhere
    // it is handed over to move between the fields.
    if (dynamic_cast<ui::Button*>(ActiveControl()) != nullptr)
        return;
    common::EnterAsTab(*this, key);
}

void TFormFirma::FormClose() {
    // Closing the window must succeed even when the server cannot be reached, so a failure of this
    // call is dropped without a message.
    try {
        common::ConnectedServer().CloseKart("", "");
    } catch (const std::exception&) {
    }
}

} // namespace admin
