// The firm bank details form.
#include "common/TFmInfoFirma.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/TableHelpers.h"

namespace common {

namespace {

// Lets the user type or pick the firm's bank details and returns them as texts. ShowFirmBankInfo
// fills the form from the stored firm data and sets BankBIC, which FormShow then uses to find the
// firm's bank in the freshly loaded catalogue. The current record of BanksCDS is the state the
// handlers share: picking a bank moves it, and picking an account takes the bank code from it. The
// accounts are filtered by bank and copied into both account lists, so the lists must be refilled
// after each filter change.
std::unique_ptr<data::MemTable> ServerList(const char* table) {
    std::unique_ptr<data::MemTable> rows;
    if (!ServerSqlTable(std::string("Select * from \":DbKart:") + table + "\" ", {}, 0, rows))
        throw core::Error(std::string("Сървърът не върна таблицата ") + table);
    return rows;
}

std::string RowText(data::DataSet* ds, const char* field) {
    // No data set, a closed or empty one, or a missing field all give an empty text.
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    const data::Field* f = ds->FindField(field);
    return f ? f->AsString() : std::string();
}

} // namespace

TFmInfoFirma::TFmInfoFirma(ui::Component* owner) : ui::Form(owner, "FmInfoFirma") {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 520, 330);
    ui::Font bold = TiltL.GetFont();
    bold.Bold = true;
    bold.Italic = true;
    TiltL.SetFont(bold);
    TiltL.SetBounds(16, 10, 480, 20);
    Label1.SetCaption("Банка ");
    Label1.SetBounds(16, 42, 200, 16);
    bank.SetBounds(16, 60, 240, 21);
    DBLookupComboBox1.SetBounds(264, 60, 240, 21);
    Label2.SetCaption("Банков код/банкова сметка");
    Label2.SetBounds(16, 88, 200, 16);
    bankSm.SetBounds(16, 106, 240, 21);
    DBLookupComboBox2.SetBounds(264, 106, 240, 21);
    Label3.SetCaption("Материално-отговорно лице");
    Label3.SetBounds(16, 134, 200, 16);
    Mol.SetBounds(16, 152, 240, 21);
    Label5.SetCaption("Данни за ДДС Сметка");
    Label5.SetBounds(16, 184, 200, 16);
    DDSBank.SetBounds(16, 202, 240, 21);
    DBLookupComboBox4.SetBounds(264, 202, 240, 21);
    Label4.SetCaption("Банков код/банкова сметка");
    Label4.SetBounds(16, 230, 200, 16);
    DDSSM.SetBounds(16, 248, 240, 21);
    DBLookupComboBox3.SetBounds(264, 248, 240, 21);
    OkBtn.SetCaption("OK");
    OkBtn.SetDefault(true);
    OkBtn.SetModalResult(ui::mrOk);
    OkBtn.SetBounds(320, 290, 88, 27);
    Button1.SetCaption("Изход");
    Button1.SetCancel(true);
    Button1.SetModalResult(ui::mrCancel);
    Button1.SetBounds(416, 290, 88, 27);
    // One handler serves each pair of lists and tells them apart by Tag: above 0 it writes the VAT
    // fields, otherwise the firm's.
    DBLookupComboBox4.SetTag(100);
    DBLookupComboBox3.SetTag(100);
    for (ui::ComboBox* c :
         {&DBLookupComboBox1, &DBLookupComboBox2, &DBLookupComboBox4, &DBLookupComboBox3})
        c->SetStyle(ui::ComboStyle::DropDownList);
    // The order runs from bank at 0 to DDSBank at 10, with the buttons ahead of the lists.
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &bank, &bankSm, &Mol, &OkBtn, &Button1, &DBLookupComboBox1, &DBLookupComboBox2,
             &DBLookupComboBox3, &DBLookupComboBox4, &DDSSM, &DDSBank})
        c->SetTabOrder(order++);
    OnShow = ui::Bind(this, &TFmInfoFirma::FormShow);
    DBLookupComboBox1.OnChange = ui::Bind(this, &TFmInfoFirma::BankPicked);
    DBLookupComboBox4.OnChange = ui::Bind(this, &TFmInfoFirma::BankPicked);
    DBLookupComboBox2.OnChange = ui::Bind(this, &TFmInfoFirma::DBLookupComboBox2CloseUp);
    DBLookupComboBox3.OnChange = ui::Bind(this, &TFmInfoFirma::DBLookupComboBox2CloseUp);
}

void TFmInfoFirma::FormShow() {
    BanksCDS = ServerList("Banks");
    BankAccCDS = ServerList("BanksSM");
    BanksCDS->First();
    BankAccCDS->First();
    // Locate also leaves the catalogue on the firm's bank, so an account picked straight away gets
    // the right code. When no bank matches, no filter is set and the accounts of all banks are
    // listed.
    if (BanksCDS->Locate("BIC", {data::Value(BankBIC)}))
        FilterAccounts(BanksCDS->FieldByName("ID").AsString());
    FillBankLists();
    FillAccountLists();
}

void TFmInfoFirma::BankPicked(ui::Component& sender) {
    // The list moves the bank catalogue to the bank picked, then closes up.
    auto& combo = static_cast<ui::ComboBox&>(sender);
    // FillBankLists adds one item per record in catalogue order, so item 0 is record 1. Sorting
    // the items or skipping a record there would select the wrong bank here.
    if (BanksCDS && combo.ItemIndex() >= 0)
        BanksCDS->SetRecNo(combo.ItemIndex() + 1);
    DBLookupComboBox1CloseUp(sender);
}

void TFmInfoFirma::DBLookupComboBox1CloseUp(ui::Component& sender) {
    if (sender.Tag() <= 0)
        bank.SetText(DBLookupComboBox1.Text());
    else
        DDSBank.SetText(DBLookupComboBox4.Text());
    // Read after BankPicked has moved the catalogue. Both account lists are refilled, so they
    // follow the last bank picked, be it the firm's or the VAT one.
    BankID = RowText(BanksCDS.get(), "Id");
    BankBIC = RowText(BanksCDS.get(), "BIC");
    FilterAccounts(BankID);
    FillAccountLists();
}

void TFmInfoFirma::DBLookupComboBox2CloseUp(ui::Component& sender) {
    // With the catalogue on code "ABC" and the account "123" picked, the field gets "ABC/123", the
    // form that ShowFirmBankInfo splits again.
    const std::string bic = RowText(BanksCDS.get(), "BIC");
    if (sender.Tag() <= 0)
        bankSm.SetText(bic + "/" + DBLookupComboBox2.Text());
    else
        DDSSM.SetText(bic + "/" + DBLookupComboBox3.Text());
}

void TFmInfoFirma::FilterAccounts(const std::string& bankId) {
    if (!BankAccCDS)
        return;
    // The filter is off while its condition is replaced, then switched on with the new one. The
    // lambda holds its own copy of bankId, because it is used long after this call returns.
    BankAccCDS->SetFiltered(false);
    BankAccCDS->OnFilterRecord = [bankId](data::DataSet& ds) {
        return ds.FieldByName("Text_text").AsString() == bankId;
    };
    BankAccCDS->SetFiltered(true);
}

void TFmInfoFirma::FillBankLists() {
    for (ui::ComboBox* combo : {&DBLookupComboBox1, &DBLookupComboBox4}) {
        combo->Items().Clear();
        if (!BanksCDS)
            continue;
        // The loop runs the catalogue to its end, so the position is saved and restored; otherwise
        // the bank found by FormShow would be lost.
        const data::DataSet::Bookmark at = BanksCDS->GetBookmark();
        std::vector<std::string> names;
        for (BanksCDS->First(); !BanksCDS->Eof(); BanksCDS->Next())
            names.push_back(BanksCDS->FieldByName("Text_text").AsString());
        if (BanksCDS->BookmarkValid(at))
            BanksCDS->GotoBookmark(at);
        combo->Items().Assign(std::move(names));
    }
}

void TFmInfoFirma::FillAccountLists() {
    std::vector<std::string> ibans;
    // Only records that pass the current filter are visited. The position is not restored, as no
    // method here reads the current account record. Without a table both lists become empty.
    if (BankAccCDS)
        for (BankAccCDS->First(); !BankAccCDS->Eof(); BankAccCDS->Next())
            ibans.push_back(BankAccCDS->FieldByName("IBAN").AsString());
    // Both account lists show the IBAN (the VAT list showed the account's Id, which is no
    // account number).
    DBLookupComboBox2.Items().Assign(ibans);
    // The last use of ibans may move it; the list filled before needed a copy.
    DBLookupComboBox3.Items().Assign(std::move(ibans));
}

bool ShowFirmBankInfo(std::string& FirmName, std::string& Bank, std::string& BankAccount,
                      std::string& Mol, std::string& VatBank, std::string& VatAccount) {
    auto form = ui::MakeForm<TFmInfoFirma>();
    form->TiltL.SetCaption(FirmText("f_text"));
    form->bank.SetText(FirmText("f_banka"));
    form->bankSm.SetText(FirmText("f_bkodsm"));
    // A stored code and account without "/" is the bank code alone.
    const std::string stored = form->bankSm.Text();
    // Without a "/" find gives npos and substr(0, npos) takes the whole text. "ABC / 123" gives
    // the code "ABC" and the account "123"; "ABC" gives the code alone.
    const std::size_t slash = stored.find('/');
    form->BankBIC = core::Trim(stored.substr(0, slash));
    form->AccIBAN =
        slash == std::string::npos ? std::string() : core::Trim(stored.substr(slash + 1));
    form->Mol.SetText(FirmText("fboss_text"));
    form->DDSBank.SetText(FirmText("fddsbank"));
    form->DDSSM.SetText(FirmText("fddssm"));
    if (form->ShowModal() != ui::mrOk)
        return false;
    FirmName = form->TiltL.Caption();
    Bank = form->bank.Text();
    BankAccount = form->bankSm.Text();
    Mol = form->Mol.Text();
    VatBank = form->DDSBank.Text();
    VatAccount = form->DDSSM.Text();
    return true;
}

} // namespace common
