// The firm's data window: the rows of table Firma read into one record, edited and written back
// through the server's save of the firm data.
#include "admin/workstation/TFormFirma.h"

#include <exception>
#include <utility>

#include "admin/FirmDataWrite.h"
#include "admin/FirmSeed.h"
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
#include "server/TServerMethods1Client.h"
#include "vat/IntrastatAgencyContacts.h"

namespace admin {

namespace {

constexpr int kRow = 38; // one caption and its field
constexpr int kLeft = 12, kRight = 396;
constexpr int kWide = 370;

void Place(ui::Label& label, const char* caption, ui::Control& field, int x, int y, int w = kWide) {
    label.SetCaption(caption);
    label.SetBounds(x, y, w, 16);
    field.SetBounds(x, y + 17, w, 21);
}

// A date field with nothing typed (the mask's blanks and separators only).
bool BlankDate(const std::string& text) {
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
    SetBounds(0, 0, 780, 660);
    SetKeyPreview(true);

    int y = 10;
    const auto left = [&y](ui::Label& l, const char* caption, ui::Control& f) {
        Place(l, caption, f, kLeft, y);
        y += kRow;
    };
    left(L_Text, "Наименование на фирмата:", F_Text);
    left(L_textGB, "Изписване на английски:", F_textGB);
    left(L_textAlt, "Алтернативно наименование:", F_textAlt);
    left(LAddr_text, "Адрес", FAddr_text);
    left(LAddr_textGB, "Адрес на английски", FAddr_textGB);
    left(LCity, "Град", City);
    left(L_Tel, "Телефон", F_Tel);
    left(L_fax, "Факс", F_fax);
    left(L_Email, "E- mail", F_Email);
    left(L_http, "Интернет страница", F_http);
    left(L_BULSTAT, "Идентификационен код (БУЛСТАТ)", F_BULSTAT);
    left(L_DN, "ДДС (VAT) №", F_DN);
    left(LIzhNum, "Изходящ №", IzhNum);
    left(LVetNom, "Ветеринарен номер", VetNom);

    y = 10;
    const auto right = [&y](ui::Label& l, const char* caption, ui::Control& f) {
        Place(l, caption, f, kRight, y);
        y += kRow;
    };
    right(L_Banka, "Банка", F_Banka);
    right(L_BKodSm, "BIC / IBAN разпл. сметка", F_BKodSm);
    right(LDDSBank, "Банка ДДС", FDDSBank);
    right(LDDSSM, "BIC / IBAN    ДДС сметка", FDDSSM);
    right(LDDSPoslReg, "Дата на последна регистрация по ДДС", FDDSPoslReg);
    right(LDDSPoslPrekr, "Дата на последно прекратяване на регистрацията по ДДС", FDDSPoslPrekr);
    // The manager's title stands before the name, the kind of the authorised person before theirs.
    FBoss_prof.Items().Assign({"УПРАВИТЕЛ", "ДИРЕКТОР", "ПРЕДСЕДАТЕЛ", ""});
    FBoss_prof.SetStyle(ui::ComboStyle::DropDownList);
    FBoss_prof.SetBounds(kRight, y + 17, 130, 21);
    FBoss_text.SetBounds(kRight + 136, y + 17, kWide - 136, 21);
    y += kRow;
    right(LBoss_EGN, "ЕГН", FBoss_EGN);
    LSchet_Text.SetCaption("Главен счетоводител/ЕГН");
    LSchet_Text.SetBounds(kRight, y, kWide, 16);
    FSchet_Text.SetBounds(kRight, y + 17, 250, 21);
    FSchet_ENG.SetBounds(kRight + 256, y + 17, kWide - 256, 21);
    y += kRow;
    FUpaln_Vid.Items().Assign({"Представляващ", "Пълномощник"});
    FUpaln_Vid.SetStyle(ui::ComboStyle::DropDownList);
    FUpaln_Vid.SetBounds(kRight, y + 17, 130, 21);
    FUpaln_lice.SetBounds(kRight + 136, y + 17, kWide - 136, 21);
    y += kRow;
    right(LUpaln_EGN, "ЕГН", FUpaln_EGN);
    right(LUpaln_AdrKores, "Адрес за корепонденция", FUpaln_AdrKores);
    Place(LUpaln_City, "Населено място (гр./с.)", FUpaln_City, kRight, y, 250);
    Place(LUpaln_PostCode, "Пощенски код", FUpaln_PostCode, kRight + 256, y, kWide - 256);

    y = 14 * kRow + 14;
    Place(LNapAddr, "НАП Интрастат - адрес", NapAddr, kLeft, y);
    Place(LNapTel, "НАП Интрастат - телефони", NapTel, kRight, y);
    y += kRow;
    Place(LNapFax, "НАП Интрастат - факс", NapFax, kLeft, y);
    Place(LNapEmail, "НАП Интрастат - e-mail", NapEmail, kRight, y);

    for (ui::MaskEdit* d : {&FDDSPoslReg, &FDDSPoslPrekr}) {
        d->SetEditMask("!99/99/9999;1;_");
        d->SetBounds(kRight, d->Top(), 110, 21);
    }
    for (const Bound& b : Controls())
        if (auto* e = dynamic_cast<ui::Edit*>(b.Control); e && e->MaxLength() == 0)
            e->SetMaxLength(kFirmValueChars);

    OkBtn.SetCaption("Запис");
    const int buttons = y + kRow + 6;
    OkBtn.SetBounds(560, buttons, 100, 28);
    QuitBtn.SetCaption("Изход");
    QuitBtn.SetCancel(true);
    QuitBtn.SetModalResult(ui::mrCancel);
    QuitBtn.SetBounds(668, buttons, 100, 28);
    SetClientHeight(buttons + 28 + 10);

    int order = 0;
    for (const Bound& b : Controls())
        b.Control->SetTabOrder(order++);
    for (ui::Edit* e : {&NapAddr, &NapTel, &NapFax, &NapEmail}) {
        e->SetMaxLength(kFirmValueChars);
        e->SetTabOrder(order++);
    }
    OkBtn.SetTabOrder(order++);
    QuitBtn.SetTabOrder(order++);

    for (const std::string& name : FirmaNames())
        FTB.AddFieldDef(name, data::FieldType::String, kFirmValueChars);
    FTB.CreateDataSet();

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnClose = [this](ui::Component&, ui::CloseAction&) { FormClose(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
}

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
    loaded_ = false;
    std::unique_ptr<data::MemTable> rows;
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
    for (rows->First(); !rows->Eof(); rows->Next())
        if (data::Field* f = FTB.FindField(core::Trim(name.AsString())))
            f->SetAsString(value.AsString());
    FTB.Post();
    loaded_ = true;
    RecordToControls();
    const vat::IntrastatAgencyContacts nap = vat::ReadIntrastatAgencyContacts();
    NapAddr.SetText(nap.Address);
    NapTel.SetText(nap.Phones);
    NapFax.SetText(nap.Fax);
    NapEmail.SetText(nap.Email);
    SetActiveControl(&F_Text);
}

void TFormFirma::RecordToControls() {
    for (const Bound& b : Controls()) {
        const std::string text = FTB.FieldByName(b.Field).AsString();
        if (auto* combo = dynamic_cast<ui::ComboBox*>(b.Control))
            combo->SetItemIndex(combo->Items().IndexOf(text));
        else
            b.Control->SetText(text);
    }
}

void TFormFirma::ControlsToRecord() {
    FTB.First();
    FTB.Edit();
    for (const Bound& b : Controls()) {
        std::string text = b.Control->Text();
        if (dynamic_cast<ui::MaskEdit*>(b.Control) != nullptr && BlankDate(text))
            text.clear();
        FTB.FieldByName(b.Field).SetAsString(text);
    }
    FTB.Post();
}

bool TFormFirma::CheckNumbers() {
    const auto bulstat = [](const std::string& s) {
        return common::IsValidBulstat(s) || common::IsValidEGN(s);
    };
    const auto vat = [](const std::string& s) {
        return s.empty() || common::IsValidBgVatNumber(s);
    };
    // "BIC/IBAN" or the IBAN alone.
    const auto account = [](const std::string& s) {
        const std::size_t slash = s.rfind('/');
        const std::string iban = core::Trim(slash == std::string::npos ? s : s.substr(slash + 1));
        return s.empty() || common::IsValidIban(iban);
    };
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
    return true;
}

bool TFormFirma::CheckDates() {
    for (ui::MaskEdit* d : {&FDDSPoslReg, &FDDSPoslPrekr}) {
        if (BlankDate(d->Text()) || core::TryStrToDate(core::Trim(d->Text())))
            continue;
        ui::ShowPlainMessage("Невалидна дата: " + core::Trim(d->Text()));
        SetActiveControl(d);
        return false;
    }
    return true;
}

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
    if (!CheckNumbers() || !CheckDates())
        return;
    ControlsToRecord();

    data::MemTable rows;
    rows.AddFieldDef("ST_Name", data::FieldType::String, 40);
    rows.AddFieldDef("ST_Value", data::FieldType::String, kFirmValueChars);
    rows.CreateDataSet();
    FTB.First();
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
        vat::WriteIntrastatAgencyContacts({core::Trim(NapAddr.Text()), core::Trim(NapTel.Text()),
                                           core::Trim(NapFax.Text()), core::Trim(NapEmail.Text())});
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    // Every window and print reads the firm's data from the session from now on; the main
    // window shows them again.
    common::ReadFirmData(common::CurrentSession());
    if (ui::Form* main = ui::App().MainForm(); main != nullptr && main != this)
        ui::App().PostMessage(*main, common::kFirmDataSavedMessage);
    common::ShowCodedError(2000, "");
    SetModalResult(ui::mrOk);
}

void TFormFirma::FormKeyPress(char32_t& key) {
    if (dynamic_cast<ui::Button*>(ActiveControl()) != nullptr)
        return;
    common::EnterAsTab(*this, key);
}

void TFormFirma::FormClose() {
    try {
        common::ConnectedServer().CloseKart("", "");
    } catch (const std::exception&) {
    }
}

} // namespace admin
