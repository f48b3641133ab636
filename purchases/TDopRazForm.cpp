// The additional costs on a delivery window (730): controls, the distribution account and its
// balances, the amount checks, the deliveries and their goods, the distribution, the records and
// the save.
#include "purchases/TDopRazForm.h"

#include <cmath>
#include <exception>
#include <optional>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/LedgerLoads.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "purchases/DeliveryCostGoods.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/posting/DeliveryExtraCostsPosting.h"
#include "purchases/posting/DeliveryExtraCostsRowViews.h"
#include "reporting/AccountAsks.h"
#include "reporting/CatalogCodeAsks.h"
#include "server/TServerMethods1Client.h"

namespace purchases {

namespace {

namespace ecr = extra_cost_rows;

constexpr int kReopenCostsMessage = 2015;
constexpr int kPurchasesMenu = 704;
constexpr const char* kCaption = "PELVA '98";
// The firm's administrator is user 1 (the installation creates it).
constexpr int kAdministrator = 1;
// The amount's tag while its balance check is off.
constexpr int kBalanceCheckOff = 100;

// The reference points into the current session, so each call picks up the mask the session holds
// at that moment; nothing is cached in the window.
const std::string& FirmAmountMask() {
    return common::CurrentSession().AmountMask;
}

// Amount fields, captions and balances go through this one helper, so what the user reads in a
// caption has the same form as what the handlers write back into StojnE.
std::string Amount(double v) {
    return core::FormatFloat(FirmAmountMask(), v);
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

void Fail(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kCaption, {ui::mbOK});
}

// Settings and catalog fields carry booleans in several spellings, so both 1 and -1 count as true,
// as do True and T in either case. Anything else, including blank text, is false: " t " gives
// true, "yes" gives false.
bool FlagText(const std::string& text) {
    const std::string t = core::Trim(text);
    return t == "1" || t == "-1" || core::SameText(t, "True") || core::SameText(t, "T");
}

// Whether the user's number is one of a comma list.
bool UserInList(const std::string& list, int user) {
    // Whole trimmed entries are compared, not substrings: in the list "3, 12" user 12 is found
    // through the entry " 12", while user 1 is not.
    for (const auto& entry : core::Split(list, ','))
        if (core::Trim(entry) == std::to_string(user))
            return true;
    return false;
}

} // namespace

// The order matters: docs_ and goods_ must exist before BuildControls, which hands them to the
// grids, and before BindEvents, which hooks the events of goods_. The tag set here is the document
// kind that StornoBtnClick passes on later. The question about dropping typed work depends on
// docs_ alone, so a window with only dates or an amount filled in does not count as work.
TDopRazForm::TDopRazForm(ui::Component* owner) : ui::Form(owner, "DopRazForm") {
    SetTag(kDeliveryExtraCostsNed);
    SetCaption("Допълнителни разходи върху доставка");
    docs_ = NewDeliveryDocuments();
    goods_ = NewDeliveryGoods();
    BuildControls();
    BindEvents();
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    documents::AskBeforeDroppingWork(
        *this, [this] { return docs_ && docs_->Active() && !docs_->IsEmpty(); });
}

// The grids hold plain pointers to docs_ and goods_, so they are detached first; otherwise a grid
// could still refer to a data set that is being destroyed along with the other members.
TDopRazForm::~TDopRazForm() {
    DocDBGrid.SetDataSet(nullptr);
    MatDBGrid.SetDataSet(nullptr);
}

void TDopRazForm::BuildControls() {
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    SetBounds(0, 0, 820, 560);
    ui::PlaceCaption(Label1, "Дата", 8, 8, 90);
    MaskEdit1.SetEditMask(kProtocolDateMask);
    MaskEdit1.SetMaxLength(10);
    MaskEdit1.SetBounds(8, 26, 90, 22);
    ui::PlaceCaption(Label2, "N документ:", 110, 8, 100);
    NDocE.SetBounds(110, 26, 110, 22);
    ui::PlaceCaption(Label3, "Счетоводна дата", 232, 8, 110);
    MaskEdit2.SetEditMask(kProtocolDateMask);
    MaskEdit2.SetMaxLength(10);
    MaskEdit2.SetBounds(232, 26, 90, 22);
    SpeedButton2.SetBounds(324, 26, 22, 22);

    // AddDelivery turns the chosen index into a document type through its kinds array, so the
    // order of these three captions and the order of that array must change together.
    RadioGroup1.SetCaption(" Вид документ ");
    RadioGroup1.SetBounds(360, 4, 220, 46);
    RadioGroup1.SetColumns(3);
    for (const char* item : {"Фактура", "Протокол", "Преместване"})
        RadioGroup1.Items().Add(item);
    RadioGroup1.SetItemIndex(0);
    RadioGroup2.SetCaption("Разпределяне на база");
    RadioGroup2.SetBounds(590, 4, 220, 46);
    RadioGroup2.SetColumns(2);
    // The second unit's quantity is not in the posting lines: only value and quantity are offered.
    for (const char* item : {"Стойност", "Количество"})
        RadioGroup2.Items().Add(item);
    RadioGroup2.SetItemIndex(0);

    GroupBox1.SetCaption("  Салдо за разпределяне  ");
    GroupBox1.SetBounds(8, 56, 802, 56);
    SMCap.SetBounds(8, 16, 780, 16);
    SaldoCap.SetBounds(8, 34, 780, 16);

    ui::PlaceCaption(NFaktL, "№ ф-ра за доставка:", 8, 122, 150);
    NFaktE.SetBounds(160, 120, 120, 22);
    ui::PlaceCaption(KolCap, "Кол-во за разпределение:", 290, 122, 170);
    Kol.SetBounds(462, 120, 100, 22);
    ui::PlaceCaption(StojnL, "Стойност за разпределене:", 8, 150, 170);
    StojnE.SetBounds(180, 148, 120, 22);
    StojnE.SetTag(190);
    // These four start hidden and appear under different conditions. FormShow decides on the
    // invoice pair from a setting, while MaskEdit2Exit shows the quantity pair only for an account
    // that keeps quantities.
    for (ui::Control* c : {static_cast<ui::Control*>(&NFaktL), static_cast<ui::Control*>(&NFaktE),
                           static_cast<ui::Control*>(&KolCap), static_cast<ui::Control*>(&Kol)})
        c->SetVisible(false);

    WawBtn.SetCaption("Въвеждане");
    WawBtn.SetBounds(8, 180, 100, 26);
    DelBtn.SetCaption("Изтриване");
    DelBtn.SetBounds(112, 180, 100, 26);
    RazprSB.SetCaption("Разпред.");
    RazprSB.SetBounds(216, 180, 100, 26);
    ZapisBtn.SetCaption("Запис");
    ZapisBtn.SetBounds(500, 180, 100, 26);
    StornoBtn.SetCaption("Сторно");
    StornoBtn.SetBounds(604, 180, 100, 26);
    ui::Font red = StornoBtn.GetFont();
    red.FontColor = ui::clRed;
    StornoBtn.SetFont(red);
    ExitBtn.SetCaption("Изход");
    ExitBtn.SetBounds(708, 180, 100, 26);

    DocDBGrid.SetBounds(8, 212, 250, 280);
    DocDBGrid.SetReadOnly(true);
    const std::string& amount = FirmAmountMask();
    const std::string& quantity = common::CurrentSession().QuantityMask;
    // A mask marks the column as numeric: it sets the display format and also aligns the column to
    // the right. Columns given without a mask stay as plain text.
    const auto column = [](const char* field, const char* title, int width,
                           const std::string& mask = {}) {
        ui::DBGridColumn c{field, title, width};
        c.DisplayFormat = mask;
        if (!mask.empty())
            c.Alignment = ui::TextAlignment::Right;
        return c;
    };
    DocDBGrid.SetColumns(
        {column("NDOC", "№ документ", 110), column("SUMA", "Стойност", 110, amount)});
    DocDBGrid.SetDataSet(docs_.get());
    MatDBGrid.SetBounds(264, 212, 546, 280);
    MatDBGrid.SetReadOnly(true);
    MatDBGrid.SetColumns({column("DtAN2", "№", 70), column("NameMat", "Наименoвание", 140),
                          column("KolDt", "Количество", 80, quantity),
                          column("SumDt", "Стойност", 90, amount),
                          column("Mito", "Разпр. стойн.", 90, amount)});
    MatDBGrid.SetDataSet(goods_.get());
    PopupMenu1.Items().Add(N1);
    MatDBGrid.SetPopupMenu(&PopupMenu1);
    ui::PlaceCaption(Label5, "Разпределено:", 8, 500, 100);
    ui::PlaceCaption(Label4, "0.00", 110, 500, 120);
    ui::PlaceCaption(Label6, "Сума:", 560, 500, 50);
    ui::PlaceCaption(SumCap, "", 612, 500, 190);
}

void TDopRazForm::BindEvents() {
    // Adapts a handler without parameters to the event signature, which passes the sender. The
    // member pointer is captured by value because the inner lambda outlives this call.
    const auto on = [this](void (TDopRazForm::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TDopRazForm::FormShow);
    MaskEdit1.OnExit = on(&TDopRazForm::MaskEdit1Exit);
    MaskEdit2.OnExit = on(&TDopRazForm::MaskEdit2Exit);
    // The next field is chosen when the key is pressed, not when the event is bound, because the
    // visibility of NFaktE and Kol changes while the window is in use. The invoice number comes
    // first, then the quantity, then the amount.
    MaskEdit1.OnKeyPress = [this](ui::Component&, char32_t& key) {
        ui::Control& next = NFaktE.Visible() ? static_cast<ui::Control&>(NFaktE)
                            : Kol.Visible()  ? static_cast<ui::Control&>(Kol)
                                             : static_cast<ui::Control&>(StojnE);
        DateKeyPress(MaskEdit1, key, next);
    };
    MaskEdit2.OnKeyPress = [this](ui::Component&, char32_t& key) {
        DateKeyPress(MaskEdit2, key, NDocE);
    };
    // Picking a date runs the same handler as leaving the field, so the period check, the account
    // question and the balances are not skipped when the date comes from the calendar.
    SpeedButton2.OnClick = [this](ui::Component&) {
        if (common::PickDate(MaskEdit2)) {
            MaskEdit2Exit();
            Focus(WawBtn);
        } else {
            Focus(MaskEdit2);
        }
    };
    NFaktE.OnExit = on(&TDopRazForm::NFaktEExit);
    StojnE.OnKeyPress = [this](ui::Component&, char32_t& key) { StojnEKeyPress(key); };
    StojnE.OnExit = on(&TDopRazForm::StojnEExit);
    Kol.OnExit = on(&TDopRazForm::KolExit);
    WawBtn.OnClick = on(&TDopRazForm::WawBtnClick);
    DelBtn.OnClick = on(&TDopRazForm::DelBtnClick);
    N1.OnClick = on(&TDopRazForm::N1Click);
    RazprSB.OnClick = on(&TDopRazForm::RazprSBClick);
    ZapisBtn.OnClick = on(&TDopRazForm::ZapisBtnClick);
    StornoBtn.OnClick = on(&TDopRazForm::StornoBtnClick);
    ExitBtn.OnClick = [this](ui::Component&) { Close(); };
    // The total of the goods follows each posted or deleted row through these two events, which is
    // why N1Click deletes a row without refreshing the caption itself.
    goods_->AfterPost = [this](data::DataSet&) { ShowGoodsSum(); };
    goods_->AfterDelete = [this](data::DataSet&) { ShowGoodsSum(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
}

// The window cannot work without a distribution account, so it closes when the setting is blank.
// The value read here is a starting point: MaskEdit2Exit asks for the account again and may
// replace both Smetka and SmPath.
void TDopRazForm::FormShow() {
    Razpredeleni = false;
    Smetka = core::Trim(common::GetNastr(1, 704, 725, 1));
    if (Smetka.empty()) {
        Warn("Не е зададена сметка за разпределение!");
        Close();
        return;
    }
    SmPath = Smetka;
    const bool invoice = common::ReadBoolSetting(1, 704, 725, 2);
    NFaktL.SetVisible(invoice);
    NFaktE.SetVisible(invoice);
    ShowGoodsSum();
    Focus(MaskEdit1);
}

// The visibility of the field serves as the state of the invoice setting. writeSM730 relies on it
// to choose the credit analytics, so hiding NFaktE for any other reason would change the saved
// records.
bool TDopRazForm::InvoiceShown() const {
    return NFaktE.Visible();
}

// A control that cannot take the focus at this moment is made the form's active control instead,
// so callers such as FormShow need not know whether the window is ready.
void TDopRazForm::Focus(ui::Control& c) {
    if (c.CanFocus())
        c.SetFocus();
    else
        SetActiveControl(&c);
}

// The plus key is a shortcut for today's date. The key is set to zero so that the character itself
// does not reach the masked field after the text has been replaced.
void TDopRazForm::DateKeyPress(ui::MaskEdit& field, char32_t& key, ui::Control& next) {
    if (key != U'+')
        return;
    key = 0;
    field.SetText(TodayText());
    Focus(next);
}

void TDopRazForm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TDopRazForm::FormKeyDown(int& key) {
    if (key == ui::VK_F2) {
        key = 0;
        StornoBtnClick();
    } else if (key == ui::VK_ESCAPE) {
        key = 0;
        Close(); // typed work asks first
    }
}

// ---- Dates and the distribution account ----------------------------------------------------

void TDopRazForm::MaskEdit1Exit() {
    if (BlankDateText(MaskEdit1.Text())) {
        ui::ShowPlainMessage("Липсва дата!");
        Focus(MaskEdit1);
        return;
    }
    const std::string text = core::Trim(MaskEdit1.Text());
    // A true result means the text was refused as a date: the field is cleared and the focus
    // returns to it.
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit1.Clear();
        Focus(MaskEdit1);
        return;
    }
    const auto doc = FieldDate(MaskEdit1);
    const auto sch = FieldDate(MaskEdit2);
    // The two dates are compared only when both fields hold one, and equal dates pass. With 10.03
    // as the accounting date, a document date of 10.03 is accepted and 11.03 is cleared.
    if (doc && sch && *doc > *sch) {
        ui::ShowPlainMessage("Датата на документа не може да е по късна от счетоводната дата!");
        MaskEdit1.Clear();
        Focus(MaskEdit1);
    }
}

void TDopRazForm::MaskEdit2Exit() {
    if (BlankDateText(MaskEdit2.Text())) {
        ui::ShowPlainMessage("Липсва дата!");
        Focus(MaskEdit2);
        return;
    }
    const std::string text = core::Trim(MaskEdit2.Text());
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit2.Clear();
        Focus(MaskEdit2);
        return;
    }
    const core::DateTime date = core::StrToDate(text);
    const auto& session = common::CurrentSession();
    // Both ends of the working period are allowed. The check stands before the account question,
    // so a date outside the period changes neither the account nor the balances.
    if (date < session.WorkPeriodStart || date > session.WorkPeriodEnd) {
        ui::ShowPlainMessage("Неразрешен счетоводен период");
        MaskEdit2.Clear();
        Focus(MaskEdit2);
        return;
    }
    // The account as the setting gives it, asked again with its analytics for every date.
    std::string account = core::Trim(common::GetNastr(1, 704, 725, 1));
    if (account.empty())
        account = Smetka;
    std::string chart;
    common::KartNoToName("FBDATA", "MS", "MS_Levels", account, chart, true);
    // A chart entry that is not a number counts as zero levels, and the account is then used
    // without analytics. Otherwise the first levels, five at most, start as "0": with two levels
    // An begins as "0", "0" and three blanks.
    int levels = core::TryStrToInt(core::Trim(chart)).value_or(0);
    An = {};
    for (int i = 0; i < levels && i < 5; ++i)
        An[static_cast<std::size_t>(i)] = "0";
    if (levels != 0) {
        const bool listed =
            UserInList(core::Trim(common::GetNastr(4, 802, 880, 858)), session.CurrentUserNo);
        reporting::Analytics an = An;
        int shown = levels;
        // The question is repeated until it is answered with success, so the code below can count
        // on an accepted account. The answers gather in the local copy and reach An only after the
        // loop.
        while (!reporting::AskAccountAnalyticsEx("Сметка за разпределяне", account, an, shown, true,
                                                 date, listed, false)) {
        }
        // Blank analytics become "0" so that the path built below has no empty parts between its
        // slashes.
        for (auto& a : an)
            if (core::Trim(a).empty())
                a = "0";
        An = an;
        account = core::Trim(account);
        // The path is the account followed by its analytics, each after a slash. Account 611 with
        // two levels answered 5 and blank gives "611/5/0". Both balances are read by this path,
        // while Smetka keeps the bare account for the records.
        SmPath = account;
        for (int i = 0; i < shown && i < 5; ++i)
            SmPath += "/" + core::Trim(An[static_cast<std::size_t>(i)]);
        Smetka = account;
    } else {
        Smetka = account;
        SmPath = account;
    }
    SMCap.SetCaption("Сметка за разпределяне : " + SmPath);
    const core::DateParts d = core::DecodeDate(date);
    // SaldoSm is the limit that StojnEExit checks against, the value the plus key fills in, and
    // the numerator of the unit price in KolExit. It must therefore be reloaded whenever the
    // account or the date changes.
    SaldoSm = ledger::AccountSaldoToMonth(SmPath, d.month, false, false, "", false, d.year);
    std::string kolYN;
    if (levels != 0)
        common::KartNoToName("FBDATA", "MS", "MS_KolYN", Smetka, kolYN, true);
    // An account without analytics is never treated as keeping quantities, because the flag is
    // read only when there are levels.
    if (levels != 0 && FlagText(kolYN)) {
        Kol.SetVisible(true);
        KolCap.SetVisible(true);
        SaldoKol = ledger::AccountSaldoToMonth(SmPath, d.month, true, false, "", false, d.year);
        SaldoCap.SetCaption("Салдо за разпределяне  кол-во:" + Amount(SaldoKol) +
                            "    стойност:" + Amount(SaldoSm));
    } else {
        // The text is cleared as well as hidden because writeSM730 puts Kol's text into the header
        // record without looking at its visibility; a quantity left from a previous account would
        // be saved with the new one.
        Kol.Clear();
        Kol.SetVisible(false);
        KolCap.SetVisible(false);
        SaldoKol = 0;
        SaldoCap.SetCaption("Салдо за разпределяне : " + Amount(SaldoSm));
    }
}

// ---- Amount and quantity ------------------------------------------------------------------

void TDopRazForm::NFaktEExit() {
    const auto date = FieldDate(MaskEdit2);
    // The invoice number is used as the first analytic of the distribution account, so invoice
    // 1205 on account 611 is looked up as "611/1205". The value found replaces whatever stood in
    // the amount field.
    const double value = ledger::GetAccountValueAtDate(Smetka + "/" + core::Trim(NFaktE.Text()),
                                                       false, date.value_or(core::DateTime()));
    StojnE.SetText(Amount(value));
    // A zero value may be a mistyped number, so the user confirms it. Yes goes on to the amount to
    // type it by hand; No returns to the invoice number.
    if (value != 0)
        return;
    if (ui::ShowMessageDialog("Сумата за разпределяне по тази фактура е нула!\nСигурни ли сте?",
                              ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        Focus(StojnE);
    else
        Focus(NFaktE);
}

// Two keys act as commands and are consumed instead of typed: plus fills in the whole balance, and
// the asterisk asks to lift the balance limit. Other characters pass through unchanged.
void TDopRazForm::StojnEKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        StojnE.SetText(Amount(SaldoSm));
    } else if (key == U'*') {
        key = 0;
        auto& session = common::CurrentSession();
        // Switching the balance check off is the administrator's, asked and logged.
        if (session.CurrentUserNo != kAdministrator) {
            Fail("Нямате права на администратор за тази операция!");
            return;
        }
        if (ui::AskYesNo("Сумата надхвърля салдото по сметката. Продължавате ли?") != ui::mrYes)
            return;
        StojnE.SetTag(kBalanceCheckOff);
        // This flag is what StojnEExit tests; the tag set beside it is not read there.
        balanceCheckOff_ = true;
        try {
            common::ConnectedServer().RemoteLogMessage("RemoteMsg",
                                                       "730: проверката на салдото по " + SmPath +
                                                           " е изключена от потребител " +
                                                           std::to_string(session.CurrentUserNo));
        } catch (const std::exception&) {
        }
    }
}

void TDopRazForm::StojnEExit() {
    const double amount = core::ParseAmountDef(core::Trim(StojnE.Text()), 0);
    StojnE.SetText(Amount(amount));
    // Absolute values are compared so that the limit works for balances of either sign: a balance
    // of -500 allows 500 and -500 but refuses 500.01. An amount equal to the balance passes. Text
    // that cannot be parsed was already turned into zero above.
    if (!balanceCheckOff_ && std::fabs(amount) > std::fabs(SaldoSm)) {
        Warn("Посочената сума надхвърля текущото салдо по сметката ???"
             "!!!");
        StojnE.Clear();
        Focus(StojnE);
    }
}

void TDopRazForm::KolExit() {
    const double qty = core::ParseAmountDef(core::Trim(Kol.Text()), 0);
    if (std::fabs(qty) > std::fabs(SaldoKol)) {
        Warn("Посоченото кол-во надхвърля текущото салдо по сметката ???"
             "!!!");
        Kol.Clear();
        Focus(Kol);
        return;
    }
    Kol.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, qty));
    // The amount is the quantity's share of the balance: 250 out of 1000 units worth 4000 gives
    // 250 * 4000 / 1000 = 1000. The check above also protects the division, since a zero SaldoKol
    // refuses every quantity other than zero, and zero does not reach this line.
    if (qty > 0)
        StojnE.SetText(Amount(qty * SaldoSm / SaldoKol));
}

// ---- Deliveries and goods ------------------------------------------------------------------

void TDopRazForm::WawBtnClick() {
    if (BlankDateText(MaskEdit1.Text())) {
        Focus(MaskEdit1);
        ui::ShowPlainMessage("Липсва дата!");
        return;
    }
    // Lookups, the extraction of the document and the filling of the goods all run inside this
    // block, so an exception from any of them ends as a message and leaves the window open.
    try {
        AddDelivery();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

// Works in three steps: the user picks a stored document, its records give the value for the row
// in docs_, and its ledger postings give the rows for goods_. Year, month, type and the two
// archive numbers identify the document for the extractor; the date text, type and archive numbers
// do so for the postings.
void TDopRazForm::AddDelivery() {
    static const int kinds[] = {kDeliveryInvoice, kDeliveryProtocol, kDeliveryTransfer};
    const int index = RadioGroup1.ItemIndex();
    // An index outside the array, such as -1 when nothing is selected, falls back to the invoice
    // type.
    const int type = kinds[index >= 0 && index < 3 ? index : 0];
    const char* const missing = "Не съществува документ с номер ";
    std::string supplier, number, res;
    int year = 0, month = 0;
    std::int64_t sar1 = 0, sar2 = 0;
    std::string dateText;
    // The accounting date the stored document is looked up with; none for a protocol.
    std::optional<std::string> extractDate;
    if (type == kDeliveryTransfer) {
        if (!reporting::AskCatalogCodeEx(
                number, "Преместване №", "FBDATA", "PREM_SKL", "NoIsk", "Data", "Data,OtSkl,ToSkl",
                "№ Документ#100@От Дата#60@От склад#60@Към склад#60", "", 999, 999, 999) ||
            core::Trim(number).empty())
            return;
        number = core::Trim(number);
        if (!common::KartNoToName("FBDATA", "Prem_Skl", "Data,Sar1,Sar2", number, res, true)) {
            Fail(missing);
            return;
        }
        // Several fields come back in one string separated by zero characters, in the order they
        // were asked for. The size checks below cover an answer with fewer parts than expected.
        const auto v = core::Split(res, '\0');
        dateText = StoredDateText(v.empty() ? std::string() : v[0]);
        const auto date = core::TryStrToDate(dateText);
        if (!date) {
            Fail(missing);
            return;
        }
        const core::DateParts d = core::DecodeDate(*date);
        year = d.year;
        month = d.month;
        sar1 = v.size() > 1 ? core::TryStrToInt64(core::Trim(v[1])).value_or(0) : 0;
        sar2 = v.size() > 2 ? core::TryStrToInt64(core::Trim(v[2])).value_or(0) : 0;
    } else {
        // The supplier is asked first because the list of documents is filtered by it and the
        // lookup uses supplier and number together; a number alone may occur with more than one
        // supplier.
        if (!reporting::AskCatalogCodeEx(supplier, "Доставчик №", "FBDATA", "Klienty", "Id",
                                         "Text_Text", "", "№#100@Наименование#300", "", 999, 999,
                                         999) ||
            core::Trim(supplier).empty())
            return;
        supplier = core::Trim(supplier);
        const bool invoice = type == kDeliveryInvoice;
        if (!reporting::AskCatalogCodeEx(number, "Фактура №", "FBDATA",
                                         invoice ? "F_Dost" : "PrtDost", "NDoc", "Godina",
                                         "Godina,Mesec", "Фактура №#100@Година#60@Месец#60",
                                         "NDost=" + data::FilterLiteral(supplier), 999, 999, 999) ||
            core::Trim(number).empty())
            return;
        number = core::Trim(number);
        const std::string dateField = invoice ? "DataSch" : "DataDoc";
        const std::string table = invoice ? "DBSys.F_Dost" : "DBSys.PrtDost";
        // The table and date field come from the two fixed choices above, while the supplier and
        // number typed by the user travel as parameters.
        if (!common::ServerSqlFields("SELECT Godina, Mesec, Sar1, Sar2, " + dateField + " FROM " +
                                         table + " WHERE NDost = :s AND NDoc = :n",
                                     {{"s", supplier}, {"n", number}},
                                     "Godina,Mesec,Sar1,Sar2," + dateField, res) ||
            res.empty()) {
            Fail(missing);
            return;
        }
        const auto v = core::Split(res, '\0');
        const auto at = [&v](std::size_t i) { return i < v.size() ? core::Trim(v[i]) : ""; };
        year = core::TryStrToInt(at(0)).value_or(0);
        month = core::TryStrToInt(at(1)).value_or(0);
        sar1 = core::TryStrToInt64(at(2)).value_or(0);
        sar2 = core::TryStrToInt64(at(3)).value_or(0);
        dateText = StoredDateText(at(4));
        if (!invoice) {
            // A protocol's register keeps its document date, not the accounting date the
            // document is stored under: its year, month and archive numbers find it.
            if (year <= 0 || month < 1 || month > 12) {
                Fail(missing);
                return;
            }
            // The two lookups get different dates for a protocol. For year 2024 and month 3 the
            // postings are searched with "01.03.2024", while the extractor receives an empty date.
            // An optional is needed because an empty date that was set on purpose must not be
            // replaced by dateText.
            extractDate = std::string();
            dateText = core::FormatDateTime("dd.mm.yyyy", core::EncodeDate(year, month, 1));
        }
    }

    std::unique_ptr<data::MemTable> records;
    const int found = data::ExtractDocumentRecords(
        &documents::PostedDocumentExtractor(), year, month, type, sar1, sar2, true, &records, "",
        extractDate.value_or(dateText), common::CurrentSession().CurrentUserNo, {});
    // The answer is the author's number; the rows are what count.
    if (found != -1 && records && records->RecordCount() > 0) {
        std::vector<StoredDeliveryRow> rows;
        for (records->First(); !records->Eof(); records->Next())
            rows.push_back({records->FieldByName("TipRec").AsLargeInt(),
                            data::SudValues(records->FieldByName("SUD").AsString())});
        const double value = DeliveryValue(rows);
        // Only a document with a value gets a row in docs_. The type is stored with it because
        // DelBtnClick later matches the goods by type, number and supplier.
        if (value != 0) {
            docs_->AppendRecord({number, supplier, value, type});
        } else {
            ui::ShowMessageDialog("С фактура № " + number + " няма закупени материали или стоки!",
                                  ui::mtInformation, kCaption, {ui::mbOK});
        }
    }
    // Set before the postings are loaded, so the next save distributes again even when the load
    // below finds nothing and returns early.
    changed_ = true;
    std::unique_ptr<data::DataSet> postings;
    if (dateText.empty() ||
        ledger::LoadDocumentPostings(dateText, type, sar1, sar2, postings) == 0 || !postings) {
        ui::ShowPlainMessage("Документа не е открит във VS масива!\nРазпределението неможе да "
                             "продължи");
        return;
    }
    FullMatTable(type, *postings, supplier, number, sar2);
}

void TDopRazForm::FullMatTable(int type, data::DataSet& postings, const std::string& supplier,
                               const std::string& number, std::int64_t sar2) {
    // The excluded accounts are read from the settings for each delivery, so a changed setting
    // applies from the next one added, while rows already in goods_ stay as they are.
    const auto excluded = ExcludedAccounts(common::GetNastr(1, 973, 9713, 61));
    FillDeliveryGoods({type, supplier, number, sar2}, postings, *goods_, excluded);
    ShowGoodsSum();
}

void TDopRazForm::DelBtnClick() {
    if (docs_->IsEmpty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // The three values are copied before anything is deleted. Together they form the link between
    // a delivery and its goods, since equal numbers can belong to different suppliers or kinds of
    // document.
    const std::string number = docs_->FieldByName("NDOC").AsString();
    const std::string supplier = docs_->FieldByName("NDost").AsString();
    const std::int64_t type = docs_->FieldByName("VID").AsLargeInt();
    // The loop moves on only when a row is kept. After a deletion the following row becomes the
    // current one, so calling Next as well would skip it.
    for (goods_->First(); !goods_->Eof();) {
        if (goods_->FieldByName("VidDoc").AsLargeInt() == type &&
            goods_->FieldByName("Ndoc").AsString() == number &&
            goods_->FieldByName("Ndost").AsString() == supplier)
            goods_->Delete();
        else
            goods_->Next();
    }
    docs_->Delete();
    changed_ = true;
    ShowGoodsSum();
}

void TDopRazForm::N1Click() {
    if (goods_->IsEmpty())
        return;
    goods_->Delete();
    changed_ = true;
}

void TDopRazForm::ShowGoodsSum() {
    SumCap.SetCaption(Amount(goods_->IsEmpty() ? 0 : goods_->Sum("SumDt")));
}

// ---- Distribution and save ----------------------------------------------------------------

void TDopRazForm::RazprSBClick() {
    const SpreadBasis basis =
        RadioGroup2.ItemIndex() == 1 ? SpreadBasis::Quantity : SpreadBasis::Value;
    // The flag is dropped first, so leaving early on a zero amount cannot let an earlier
    // distribution pass as current; ZapisBtnClick sees false and stops. It becomes true again only
    // when there are goods to carry the shares.
    Razpredeleni = false;
    const double amount = core::ParseAmountDef(core::Trim(StojnE.Text()), 0);
    if (amount == 0) {
        Warn("Сумата за разпределяне е 0!");
        return;
    }
    SpreadOverGoods(*goods_, basis, amount);
    goods_->First();
    Razpredeleni = !goods_->IsEmpty();
    changed_ = false;
    Label4.SetCaption(Amount(amount));
}

// Writes one header record and then the share records, taking the distributed amounts from Mito,
// so the goods must have been spread beforehand. False means the user has already been told why
// and nothing may be saved.
bool TDopRazForm::writeSM730(data::DataSet& records) {
    const bool alternative = common::ReadBoolSetting(1, 973, 9713, 64);
    const std::string altPath =
        alternative ? core::Trim(common::GetNastr(1, 973, 9713, 65)) : std::string();
    const auto on303 = [](data::DataSet& g) {
        // Tests the start of the account, so 303 and 3031 both match, while 1303 does not.
        return core::Trim(g.FieldByName("DtSm").AsString()).rfind("303", 0) == 0;
    };
    if (alternative && altPath.empty()) {
        // Goods on 303 would be left without their share.
        for (goods_->First(); !goods_->Eof(); goods_->Next())
            if (on303(*goods_)) {
                Fail("Не е зададена сметка в настройка 1/973/9713/65!");
                return false;
            }
    }
    // A number is requested only when the field is blank, and it is written back into the field. A
    // second attempt after a failed save therefore keeps the number already shown.
    if (core::Trim(NDocE.Text()).empty())
        NDocE.SetText(std::to_string(common::GetNextDocNumber("DopRaz", false)));

    ecr::HeaderWriter h;
    h.SetSmetka(Smetka).SetNDoc(core::Trim(NDocE.Text()));
    h.SetSchDate(core::Trim(MaskEdit2.Text())).SetDocDate(core::Trim(MaskEdit1.Text()));
    h.SetSuma(core::ParseAmountDef(core::Trim(StojnE.Text()), 0)).SetKol(Kol.Text());
    std::int64_t no = 1;
    // The header takes number 1 and the shares continue from 2. Inside add the same number goes
    // into the share's own text and into its record, because the counter rises only when the
    // record is appended.
    records.AppendRecord({no++, h.TipRec(), h.Sud()});

    const std::string text = common::GetNastr(1, 704, 725, 3);
    const bool invoice = InvoiceShown();
    // Appends one share for the current row of goods_, so it is meant to be called inside the loop
    // over the goods. With an empty path the account comes from that row; with an empty credit the
    // distribution account is credited.
    const auto add = [&](const std::string& path, const std::string& credit) {
        auto& g = *goods_;
        const auto field = [&g](const char* name) { return g.FieldByName(name).AsString(); };
        data::RowAccount dt;
        if (!path.empty()) {
            const auto parts = core::Split(path, '/');
            dt.Sm = parts[0];
            // The first part is the account and at most five analytics follow, which is all that
            // An can hold; further parts are ignored. "601/3/12" gives account 601 with 3 and 12
            // in the first two places.
            for (std::size_t i = 1; i < parts.size() && i <= 5; ++i)
                dt.An[i - 1] = parts[i];
        } else {
            dt = {field("DtSm"),
                  {field("DtAn1"), field("DtAn2"), field("DtAn3"), field("DtAn4"), field("DtAn5")}};
        }
        ecr::ShareWriter w;
        w.SetNomer(std::to_string(no)).SetSmetkaPath(dt);
        w.SetKtSm(credit.empty() ? Smetka : credit);
        w.SetMitoText(core::DotFloatToStr(g.FieldByName("Mito").AsFloat()));
        // Analytics are written only when the distribution account is credited. With invoices in
        // use they are the invoice number and the row's DtAn4; otherwise they are the first two
        // answers given in MaskEdit2Exit.
        if (credit.empty()) {
            w.SetKtAn1(invoice ? core::Trim(NFaktE.Text()) : An[0]);
            w.SetKtAn2(invoice ? field("DtAn4") : An[1]);
        }
        w.SetText(text);
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    };
    for (goods_->First(); !goods_->Eof(); goods_->Next()) {
        if (!alternative || !on303(*goods_)) {
            add("", "");
        } else {
            // The share passes through 601 in two records of the same amount: first 601 against
            // the distribution account, then the alternative account against 601. A share of 40
            // enters and leaves 601, so that account ends with no change from this document.
            add("601", "");
            add(altPath, "601");
        }
    }
    return true;
}

void TDopRazForm::ZapisBtnClick() {
    const auto date = FieldDate(MaskEdit2);
    if (!date) {
        ui::ShowPlainMessage("Липсва дата!");
        Focus(MaskEdit2);
        return;
    }
    // Deliveries added or removed since the last distribution are spread again.
    if (!Razpredeleni || changed_)
        RazprSBClick();
    // RazprSBClick reports its outcome only through this flag, so it is tested again after the
    // call. It is still false when the amount is zero or there are no goods.
    if (!Razpredeleni) {
        Warn("Невъзможно е да се извърши разпределение..");
        return;
    }
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        if (!writeSM730(*records))
            return;
        // The date parsed at the start is passed on, not the field's text, so the save uses the
        // same value that was checked.
        documents::SaveDocumentAndReopen(*this, records, *stream, *date, kReopenCostsMessage,
                                         kPurchasesMenu);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void TDopRazForm::StornoBtnClick() {
    // The tag set in the constructor tells the shared dialog which kind of document is to be
    // reversed; the remaining arguments are zeros and a default date, so no particular document is
    // named.
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void RegisterDeliveryExtraCostsWindow() {
    features::RegisterFeatureForm("TDopRazForm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the smart pointer gives the form up, and
                                      // the Free action set in OnClose disposes of it when it
                                      // closes. With an owner the form is created under it and
                                      // shown as an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TDopRazForm>().release();
                                      TDopRazForm& f = ui::CreateForm<TDopRazForm>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace purchases
