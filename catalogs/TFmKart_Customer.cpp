// The card file of the contractors, and the default credit limit of a saved customer.
#include "catalogs/TFmKart_Customer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "catalogs/KartFields.h"
#include "common/ClientSession.h"
#include "common/IdentityNumbers.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace catalogs {

namespace {

CustomerCardHooks& Hooks() {
    static CustomerCardHooks hooks;
    return hooks;
}

constexpr const char* kCustomerCaption = "777.Картотека контрагенти";

// The amount as the server reads a number: "." and no trailing zeros.
std::string PlainNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

} // namespace

void SetCustomerCardHooks(CustomerCardHooks hooks) {
    Hooks() = std::move(hooks);
}

const CustomerCardHooks& InstalledCustomerCardHooks() {
    return Hooks();
}

TFmKart_Customer::TFmKart_Customer(ui::Component* owner) : TFmKart(owner, "FmKart_Customer") {
    SetCaption("Картотека - Контрагенти");
    tbKart.TableName = "Klienty";
    PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    PlaceKartField(*this, lbBulStat, "ЕИК/БУЛСТАТ", edBulStat, "BulStat", 1, 0, true);
    PlaceKartField(*this, lbDanN, "ДДС номер", edDanN, "DanN", 1, 1, true);
    PlaceKartField(*this, lbStrana, "Държава", edStrana, "Strana", 2, 0, true);
    PlaceKartField(*this, lbSity, "Град", edSity, "Sity", 2, 1, true);
    PlaceKartField(*this, lbAddr, "Адрес", edAddr, "Addr", 3);
    PlaceKartField(*this, lbTelefon, "Телефон", edTelefon, "telefon", 4, 0, true);
    PlaceKartField(*this, lbDostGrad, "Град на доставка", edDostGrad, "DostGrad", 4, 1, true);
    PlaceKartField(*this, lbMolfakt, "МОЛ", edMolfakt, "Molfakt", 5, 0, true);
    PlaceKartField(*this, lbPolfakt, "Получател", edPolfakt, "Polfakt", 5, 1, true);
    // The receiver's data that the invoices take with the customer.
    PlaceKartField(*this, lbPolfaktAddr, "Адрес на получателя", edPolfaktAddr, "PolfaktAddr", 6);
    PlaceKartField(*this, lbPolfaktPass, "Л.к. на получателя", edPolfaktPass, "PolfaktPass", 7, 0,
                   true);
    PlaceKartField(*this, lbPolfaktEgn, "ЕГН на получателя", edPolfaktEgn, "PolfaktEgn", 7, 1,
                   true);
    NotInherited = {"PolfaktAddr", "PolfaktPass", "PolfaktEgn"};
    PlaceKartField(*this, lbGrupa, "Група", edGrupa, "Grupa", 8, 0, true);
    PlaceKartField(*this, lbPriceList, "Ценова листа", edPriceList, "PriceList", 8, 1, true);
    PlaceKartField(*this, lbNachPL, "Начин на плащане", edNachPL, "NachPL", 9, 0, true);
    PlaceKartField(*this, lbSrokPL, "Срок на плащане", edSrokPL, "SrokPL", 9, 1, true);
    PlaceKartField(*this, lbBanka, "Банка", edBanka, "banka", 10, 0, true);
    PlaceKartField(*this, lbBankCode, "Банкова сметка", edBankCode, "bankCode", 10, 1, true);
    PlaceKartField(*this, lbProcentTo, "Процент отстъпка", edProcentTo, "ProcentTo", 11, 0, true);
    PlaceKartCheck(*this, cbBlockFl, "Блокиран", "BlockFl", 12, 0);
    PlaceKartCheck(*this, cbPartFL, "По партиди", "PartFL", 12, 1);
    PlaceKartCheck(*this, cbInvoiceFl, "Фактура", "InvoiceFl", 13, 0);
    PlaceKartCheck(*this, cbFaktoring, "Факторинг", "Faktoring", 13, 1);
    PlaceKartCheck(*this, cbExpToEFakt, "Експорт към eFaktura", "ExpToEFakt", 14, 0);
    cbExpToEFakt.SetHint("Участва при експорт към eFaktura");
    btnVies.SetCaption("VIES");
    // The VAT number keeps the field's full width (a country code and up to twelve digits) and
    // the check button stands after it; the card widens for it.
    PlaceAfterField(edDanN, btnVies, 50);
    SetWidth(std::max(Width(), btnVies.Left() + btnVies.Width() + 16));
    btnVies.OnClick = ui::Bind(this, &TFmKart_Customer::btnViesClick);
    // The note on a row of its own below the fields.
    lbAutoSkld.SetCaption("Активирано е автоматично създаване на склад със същия номер");
    ui::RowLayout note(*this, KartRowTop(15));
    note.PlaceFree({{&lbAutoSkld, 0}}, 0);
    lbAutoSkld.SetVisible(false);
    FitKartRows(*this, 16);
}

void TFmKart_Customer::FormShow() {
    TFmKart::FormShow();
    btnVies.SetVisible(static_cast<bool>(Hooks().CheckVies));
    lbAutoSkld.SetVisible(static_cast<bool>(Hooks().CustomerWarehouse) &&
                          common::ReadBoolSetting(4, 702, 777, 77));
}

void TFmKart_Customer::btnViesClick() {
    if (Hooks().CheckVies)
        Hooks().CheckVies(*this);
}

bool TFmKart_Customer::CardComplete() {
    auto refuse = [](const char* text, ui::Edit& field) {
        ui::ShowMessageDialog(text, ui::mtWarning, "", {ui::mbOK});
        if (field.CanFocus())
            field.SetFocus();
        return false;
    };
    if (core::Trim(edName.Text()).empty())
        return refuse("Липсва наименование на клиента!", edName);
    // A Bulgarian number is an EIK/BULSTAT or, for a person, an EGN; a foreign party's
    // number follows its own country's rules and is not checked here.
    const std::string number = core::Trim(edBulStat.Text());
    const std::string country = core::UpperCase(core::Trim(edStrana.Text()));
    if (!number.empty() && (country.empty() || country == "BG") &&
        !common::IsValidBulstat(number) && !common::IsValidEGN(number))
        return refuse("Невалиден БУЛСТАТ или ЕГН", edBulStat);
    return true;
}

void TFmKart_Customer::btnOKClick() {
    if (!Fl || !HasRows())
        return;
    if (!CardComplete())
        return;
    const bool edited = KartState == 2;
    TFmKart::btnOKClick();
    if (Fl || PostResult > 0)
        return; // not saved; the edit stays open
    const std::string cust = CurrentKey();
    GiveDefaultCreditLimit(cust);
    PutCustomerWarehouse(cust, edited);
}

void TFmKart_Customer::PutCustomerWarehouse(const std::string& cust, bool edited) {
    if (cust.empty() || !Hooks().CustomerWarehouse || !common::ReadBoolSetting(4, 702, 777, 77))
        return;
    try {
        if (!Hooks().CustomerWarehouse(cust, core::Trim(edName.Text()),
                                       core::Trim(edMolfakt.Text()), edited))
            ui::ShowMessageDialog("Грешка при опит за създаване на склад(не е създаден)!!!\r\n"
                                  "(съществува такъв склад)",
                                  ui::mtError, "", {ui::mbOK});
    } catch (const std::runtime_error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
    }
}

void TFmKart_Customer::GiveDefaultCreditLimit(const std::string& cust) {
    if (cust.empty() || !common::ReadBoolSetting(4, 702, 756, 4))
        return;
    bool ok = false;
    try {
        std::string current;
        if (!common::ServerSqlFields(
                "SELECT \"Limit\" FROM DBKart.ZUQLimit_Kart WHERE Cust = :cust",
                {{"cust", data::Value(cust)}}, "Limit", current))
            throw core::Error("limit");
        const double limit = current.empty() ? 0 : core::ParseAmount(current);
        if (limit != core::kNotANumber && limit != 0)
            return; // the customer has a limit of its own
        const double def = core::ParseAmount(core::Trim(common::GetNastr(4, 702, 756, 5)));
        if (def == core::kNotANumber || !std::isfinite(def) || def < 0)
            throw core::Error("default");
        ok = common::WriteTableFields("DBKart", "ZUQLimit_Kart", {common::KeyValue::Unicode(cust)},
                                      "Limit", PlainNumber(def), true, ",", ",");
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        ui::ShowMessageDialog("Грешка при задаване на кредитния лимит!", ui::mtError, "",
                              {ui::mbOK});
}

TFmKart_Customer& OpenCustomerCard(const std::string& Key) {
    auto& card = ui::CreateForm<TFmKart_Customer>(ui::App());
    card.SetCaption(kCustomerCaption);
    card.SetFormStyle(ui::FormStyle::StayOnTop);
    common::CurrentSession().LastCardKey = Key;
    card.Show();
    card.GoToKey(Key);
    return card;
}

void ShowCustomerCardModal(const std::string& Key) {
    auto card = ui::MakeForm<TFmKart_Customer>();
    card->SetCaption(kCustomerCaption);
    card->SetFormStyle(ui::FormStyle::StayOnTop);
    common::CurrentSession().LastCardKey = Key;
    card->ShowModal();
}

bool ShowNewCustomerCard(const std::string& Cust, const std::string& Name) {
    auto card = ui::MakeForm<TFmKart_Customer>();
    card->SetCaption(kCustomerCaption);
    card->SetFormStyle(ui::FormStyle::StayOnTop);
    card->OnShow = [&card, Cust, Name](ui::Component&) {
        card->FormShow();
        card->PresetNewCard(Cust, Name);
    };
    card->ShowModal();
    card.reset();
    std::string res;
    return common::ServerSqlFields("SELECT Id FROM DBKart.Klienty WHERE Id = :id",
                                   {{"id", data::Value(Cust)}}, "Id", res) &&
           !res.empty();
}

} // namespace catalogs
