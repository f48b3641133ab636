// The leva row posting dialog: the direction, the correspondent lines and their totals, the
// document sent for the row and the posting window's row marked with its archive numbers.
#include "bank/TFBank21Lv.h"

#include "bank/BankMessages.h"
#include "cash/TFBank22Lv.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerTableSource.h"
#include "common/Tokens.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/PostingVariants.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace bank {

namespace {

// Enters the correspondent lines for one statement row and sends them to the server as a document.
// Prepare puts the row into captions, which Row later reads back, so the captions are the dialog's
// store for it. The chosen direction supplies the account, variant and intermediate account that
// BtnAddClick and TakeLine use for new lines in table1_. After a change of lines RefreshLineTotals
// sums them and lets LinesAddUp decide whether saving is possible. FormCreate has to succeed
// before lines can be entered, and SavePosting must succeed before Saved reports the row and
// closes. The currency dialog runs the same path with its own overrides.
std::string Part(const std::string& res, int i) {
    try {
        return core::Trim(common::Qstr(res, i, U'\0'));
    } catch (const std::exception&) {
        return {};
    }
}

const std::string& AmountMask() {
    return common::CurrentSession().AmountMask;
}
const std::string& QuantityMask() {
    return common::CurrentSession().QuantityMask;
}

} // namespace

TFBank21Lv::TFBank21Lv(ui::Component* owner) : TFBank21Lv(owner, false) {}

// currency_ is set before the body runs, because BuildControls and BindEvents branch on it.
TFBank21Lv::TFBank21Lv(ui::Component* owner, bool currency)
    : ui::Form(owner, currency ? "FBank21" : "FBank21Lv"), currency_(currency) {
    SetCaption("Обработка на ред от извлечение");
    BuildControls();
    BindEvents();
}

TFBank21Lv::~TFBank21Lv() {
    // The grid lets go of the table first, so it holds no pointer to it while the members are
    // destroyed.
    Grid.SetDataSet(nullptr);
}

void TFBank21Lv::BuildControls() {
    SetBounds(0, 0, 720, 470);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    if (!currency_)
        SetFormStyle(ui::FormStyle::StayOnTop);
    ui::PlaceCaption(Cap14, "Сума:", 8, 8, 110);
    ui::PlaceCaption(Cap16, "Банка:", 8, 28, 110);
    ui::PlaceCaption(Cap17, "Банкова сметка:", 8, 48, 110);
    ui::PlaceCaption(Cap18, "Дата:", 360, 28, 110);
    ui::PlaceCaption(Cap19, "№ извлечение:", 360, 48, 110);
    L14.SetBounds(120, 8, 120, 16);
    L15.SetBounds(250, 8, 40, 16);
    L16.SetBounds(120, 28, 230, 16);
    L17.SetBounds(120, 48, 230, 16);
    L18.SetBounds(472, 28, 120, 16);
    L19.SetBounds(472, 48, 120, 16);
    // These hidden labels carry the bank, the currency and the row number from Prepare to Row, and
    // L22 also tells Saved and ReportClosed which row to report.
    for (ui::Label* l : {&L20, &L21, &L22})
        l->SetVisible(false);
    ui::PlaceCaption(LabNapr, "Направление:", 8, 120, 110);
    ENapr.SetBounds(120, 116, 90, 22);
    ENapr.SetMaxLength(10);
    LNapr.SetBounds(218, 120, 300, 16);
    Grid.SetBounds(8, 148, 704, 220);
    Grid.SetReadOnly(true);
    BtnAdd.SetCaption("Добавяне");
    BtnDel.SetCaption("Изтриване");
    BtnSave.SetCaption("Запис");
    BtnCancel.SetCaption("Отказ");
    int x = 8;
    for (ui::Button* b : {&BtnAdd, &BtnDel, &BtnSave, &BtnCancel}) {
        b->SetBounds(x, 376, 100, 28);
        x += 108;
    }
    BtnSave.SetEnabled(false);
    BtnCancel.SetCancel(true);
    SB1.SetBounds(0, 446, 720, 22);
    // RefreshLineTotals writes by panel index: in currency 1 is the quantity and 3 the value, in
    // leva 1 is the value. A panel added in front would shift them.
    if (currency_) {
        SB1.AddPanel("Количество:", 100);
        SB1.AddPanel("0", 150);
        SB1.AddPanel("Стойност:", 100);
        SB1.AddPanel("0", 150);
    } else {
        SB1.AddPanel("Стойност:", 100);
        SB1.AddPanel("0", 150);
    }
}

void TFBank21Lv::BindEvents() {
    ENapr.OnDblClick = [this](ui::Component&) { ENaprDblClick(); };
    ENapr.OnExit = [this](ui::Component&) { ENaprExit(); };
    ENapr.OnKeyPress = ui::Bind(this, &TFBank21Lv::ENaprKeyPress);
    ENapr.OnKeyUp = ui::Bind(this, &TFBank21Lv::ENaprKeyUp);
    BtnAdd.OnEnter = [this](ui::Component&) { BtnAddEnter(); };
    BtnAdd.OnClick = ui::Bind(this, &TFBank21Lv::BtnAddClick);
    BtnDel.OnClick = ui::Bind(this, &TFBank21Lv::BtnDelClick);
    BtnSave.OnClick = ui::Bind(this, &TFBank21Lv::BtnSaveClick);
    BtnCancel.OnClick = ui::Bind(this, &TFBank21Lv::BtnCancelClick);
    OnKeyPress = ui::Bind(this, &TFBank21Lv::FormKeyPress);
    OnShow = [this](ui::Component&) { FormShow(); };
    // Lines in the open table count as unsaved work. They are still there after a successful save,
    // which is why Saved calls ForgetTypedWork before it closes.
    documents::AskBeforeDroppingWork(
        *this, [this] { return table1_ && table1_->Active() && !table1_->IsEmpty(); },
        kBankCaption);
    // The leva dialog frees itself on closing and tells the posting window. The currency dialog is
    // owned by OpenRowPosting, which still reads SSAR1 and SSAR2 after ShowModal returns, so it
    // must not free itself.
    if (!currency_)
        OnClose = [this](ui::Component&, ui::CloseAction& action) {
            action = ui::CloseAction::Free;
            ReportClosed();
        };
}

bool TFBank21Lv::FormCreate() {
    // Fails both when the call reports an error and when it leaves no table, so the code below can
    // use table1_ unchecked.
    if (!common::BorrowServerTable(table1_, currency_ ? "Bank2Reds" : "Bank2RedsLv", true, 0) ||
        !table1_) {
        ui::ShowMessageDialog(kServerReadError, ui::mtError, kBankCaption, {ui::mbOK});
        return false;
    }
    table1_->Open();
    std::vector<ui::DBGridColumn> columns;
    if (currency_)
        columns.push_back({"KolVal", "Колич. валута:", 80, true, false, {}, false, QuantityMask()});
    columns.push_back({"Smetka", "Коресп. сметка:", 160});
    ui::DBGridColumn sum{"Sum", "Сума:", 80, true, false, {}, false, AmountMask()};
    ui::DBGridColumn kol{
        "Kol", currency_ ? "Количество:" : "Колич.:", 80, true, false, {}, false, QuantityMask()};
    if (currency_) {
        // The quantity stands before the sum in currency and after it in leva.
        columns.push_back(kol);
        columns.push_back(sum);
    } else {
        columns.push_back(sum);
        columns.push_back(kol);
    }
    columns.push_back({"Text", "Текст:", 150});
    columns.push_back({"Vari", "Вариант:", 60});
    columns.push_back({"MSmetka", "Межд. сметка:", 80});
    columns.push_back({"KorespSM", currency_ ? "Сметка банка:" : " ", 80});
    Grid.SetDataSet(table1_.get());
    Grid.SetColumns(std::move(columns));
    return true;
}

void TFBank21Lv::Prepare(const PostedRow& row) {
    L14.SetCaption(row.Sum);
    L15.SetCaption(row.Side);
    L16.SetCaption(row.BankName);
    L17.SetCaption(row.BankAcc);
    L18.SetCaption(row.DataIzv);
    L19.SetCaption(row.Num);
    L20.SetCaption(row.Bank);
    L21.SetCaption(row.Valuta);
    L22.SetCaption(row.Red);
    // The direction tables are named by the program: the received or the paid-out one.
    const bool received = core::UpperCase(core::Copy(core::Trim(row.Side), 1, 1)) == "D";
    // A leva row with side "Dt" gives "Bank1LvNprDt"; a currency row with side "Kt" gives
    // "Bank1NprKt". ENaprDblClick and ENaprExit both read from this table, so Prepare must run
    // before a direction is chosen.
    directionTable_ = std::string(currency_ ? "Bank1Npr" : "Bank1LvNpr") + (received ? "Dt" : "Kt");
    RefreshLineTotals();
}

// The inverse of Prepare: a field added to one has to be added to the other, or it is lost before
// SavePosting sees it.
PostedRow TFBank21Lv::Row() const {
    PostedRow row;
    row.Currency = currency_;
    row.Sum = L14.Caption();
    row.Side = L15.Caption();
    row.BankName = L16.Caption();
    row.BankAcc = L17.Caption();
    row.DataIzv = L18.Caption();
    row.Num = L19.Caption();
    row.Bank = L20.Caption();
    row.Valuta = L21.Caption();
    row.Red = L22.Caption();
    return row;
}

void TFBank21Lv::FormShow() {
    if (!currency_)
        SetActiveControl(&ENapr);
}

void TFBank21Lv::ENaprDblClick() {
    std::string extra, chosen;
    common::ShowHelpListEx("", "DBKart", directionTable_, "Id", "Text_text", "", "Text_Text", extra,
                           6, 67, 695, "Направление за осчетоводяване", 0, 350, -1, -1, false, "",
                           "", "", "", false, "", "", nullptr, chosen);
    if (chosen.empty())
        return;
    ENapr.SetText(chosen);
    LNapr.SetCaption(extra);
    // Leaving ENapr brings ENaprExit, which looks up the chosen direction's account and variants;
    // this method sets only the number and the text.
    SetActiveControl(&BtnAdd);
}

void TFBank21Lv::ENaprExit() {
    const std::string id = core::Trim(ENapr.Text());
    if (id.empty())
        return;
    // Cleared before the lookup, so an unknown direction leaves nothing of the previous one
    // behind.
    IO_Sm.clear();
    IO_Vari.clear();
    IO_MSmetka.clear();
    std::string res;
    if (!common::KartNoToName("DBKart", directionTable_, "Smetka,Vari,MSmetka,Text_text", id, res,
                              true)) {
        Warn("Направлението не съществува в номенклатурата!");
        ENapr.SetText("");
        LNapr.SetCaption("");
        SetActiveControl(&ENapr);
        return;
    }
    // The indexes follow the order of the fields requested above: Smetka, Vari, MSmetka,
    // Text_text. A missing part comes back empty, as Part swallows the exception.
    IO_Sm = Part(res, 0);
    IO_Vari = Part(res, 1);
    IO_MSmetka = Part(res, 2);
    LNapr.SetCaption(Part(res, 3));
}

// The currency dialog depends on this handler for Enter, since FormKeyPress acts in leva only.
void TFBank21Lv::ENaprKeyPress(ui::Component&, char32_t& key) {
    if (key == U'\r') {
        key = 0;
        SetActiveControl(&BtnAdd);
    }
}

void TFBank21Lv::ENaprKeyUp(ui::Component&, int& key, ui::ShiftState) {
    if (key == ui::VK_F10) {
        key = 0;
        ENaprDblClick();
    }
}

// A focused button is left out so that Enter still reaches it.
void TFBank21Lv::FormKeyPress(ui::Component&, char32_t& key) {
    // Leva: Enter outside the buttons goes to "Добавяне".
    if (!currency_ && key == U'\r' && dynamic_cast<ui::Button*>(ActiveControl()) == nullptr) {
        key = 0;
        SetActiveControl(&BtnAdd);
    }
}

std::string TFBank21Lv::NoDirectionText() const {
    return currency_ ? "Не е въведено направление!" : "Липсва  счетоводно направление!";
}

// Checks as soon as the focus arrives and sends it back; BtnAddClick repeats the check before it
// opens the line dialog.
void TFBank21Lv::BtnAddEnter() {
    if (core::Trim(ENapr.Text()).empty()) {
        Warn(NoDirectionText());
        SetActiveControl(&ENapr);
    }
}

ui::Owned<cash::TFBank22Lv> TFBank21Lv::MakeLineDialog() {
    return ui::MakeForm<cash::TFBank22Lv>();
}

void TFBank21Lv::TakeLine(cash::TFBank22Lv& d) {
    auto& t = *table1_;
    // The path has five parts after the account, and a hidden field gives an empty one. Account
    // 411 with "5" and "7" in the first two fields and the rest hidden becomes "411/5/7///", so a
    // part's position tells its level.
    std::string smetka = core::Trim(d.Accnt.Text());
    for (int n = 1; n <= 5; ++n)
        smetka += "/" + (d.ED(n).Visible() ? core::Trim(d.ED(n).Text()) : std::string());
    std::string through;
    documents::ResolvePostingVariant(IO_MSmetka, through);
    t.Append();
    t.FieldByName("Smetka").SetAsString(smetka);
    // A hidden quantity field gives 0 whatever text it holds, and text that is no number gives 0
    // as well.
    t.FieldByName("Kol").SetAsFloat(
        d.KolEdit.Visible()
            ? common::RoundUpByMask(QuantityMask(), core::ParseAmountDef(d.KolEdit.Text(), 0))
            : 0);
    t.FieldByName("Sum").SetAsFloat(
        common::RoundUpByMask(AmountMask(), core::ParseAmountDef(d.VEdit.Text(), 0)));
    t.FieldByName("Text").SetAsString(d.EditT.Text());
    t.FieldByName("Vari").SetAsString(IO_Vari);
    t.FieldByName("MSmetka").SetAsString(through);
    t.FieldByName("KorespSM").SetAsString("");
    // Has to come before Post, so that the currency amount lands in the same record.
    TakeLineExtra(d, t);
    t.Post();
}

void TFBank21Lv::BtnAddClick() {
    if (core::Trim(ENapr.Text()).empty()) {
        Warn(NoDirectionText());
        SetActiveControl(&ENapr);
        return;
    }
    auto dialog = MakeLineDialog();
    dialog->STL.SetCaption(core::Copy(L15.Caption(), 1, 1) == "D" ? "Dt" : "Kt");
    // A date that cannot be parsed becomes a default DateTime instead of stopping the entry.
    dialog->sDate = ledger::ParseDocumentDate(core::Trim(L18.Caption())).value_or(core::DateTime());
    dialog->SetCaption("Въведете кореспондираща сметка");
    // The direction's account is only a starting value: TakeLine reads the account back from the
    // dialog.
    dialog->Accnt.SetText(IO_Sm);
    if (dialog->ShowModal() == ui::mrOk)
        TakeLine(*dialog);
    dialog.reset();
    RefreshLineTotals();
}

void TFBank21Lv::BtnDelClick() {
    if (table1_ && !table1_->IsEmpty() &&
        ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              currency_ ? "Pelva'98" : kBankCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrYes)
        table1_->Delete();
    // Runs after a refusal too, where it just computes the same totals again.
    RefreshLineTotals();
}

// Both sides pass through the amount mask before the comparison, so a row of 120 accepts lines of
// 100 and 20. The second sum matters only to the currency override. A row of 0 matches an empty
// table here, and SavePosting then refuses it.
bool TFBank21Lv::LinesAddUp(double sum, double) const {
    return common::FloatEquals(ShownByMask(AmountMask(), core::ParseAmountDef(L14.Caption(), 0)),
                               ShownByMask(AmountMask(), sum));
}

void TFBank21Lv::RefreshLineTotals() {
    double sum = 0, kolVal = 0;
    if (table1_ && table1_->Active()) {
        // The loop moves the table's cursor, so the record number is kept and restored; otherwise
        // the user's current line would jump to the end after each refresh. A mark of 0 or less is
        // not restored.
        const int mark = table1_->RecNo();
        for (table1_->First(); !table1_->Eof(); table1_->Next()) {
            sum += table1_->FieldByName("Sum").AsFloat();
            if (currency_)
                kolVal += table1_->FieldByName("KolVal").AsFloat();
        }
        if (mark > 0)
            table1_->SetRecNo(mark);
    }
    if (currency_) {
        SB1.SetPanelText(1, core::FormatFloat(QuantityMask(), kolVal));
        SB1.SetPanelText(3, core::FormatFloat(AmountMask(), sum));
    } else {
        SB1.SetPanelText(1, core::FormatFloat(AmountMask(), sum));
    }
    // The virtual call makes the currency dialog compare its currency amounts as well as the
    // values.
    BtnSave.SetEnabled(LinesAddUp(sum, kolVal));
}

// Checks the lines and the bank account path first, then builds the records and sends them. Each
// false return comes before the document is accepted, so the caller may treat true as posted.
bool TFBank21Lv::SavePosting() {
    if (!table1_ || table1_->IsEmpty()) {
        Warn("Не са въведени данни!");
        return false;
    }
    const PostedRow row = Row();
    const BankPathResult path = ResolveBankPath(row);
    // Path is empty when the bank account cannot be resolved, and Refusal then holds the text for
    // the user.
    if (!path.Path) {
        Warn(path.Refusal);
        return false;
    }
    std::vector<CorrespondentLine> lines;
    for (table1_->First(); !table1_->Eof(); table1_->Next()) {
        CorrespondentLine l;
        l.Smetka = table1_->FieldByName("Smetka").AsString();
        l.Sum = table1_->FieldByName("Sum").AsFloat();
        l.Kol = table1_->FieldByName("Kol").AsFloat();
        if (currency_)
            l.KolVal = table1_->FieldByName("KolVal").AsFloat();
        l.Text = table1_->FieldByName("Text").AsString();
        l.Vari = table1_->FieldByName("Vari").AsString();
        l.MSmetka = table1_->FieldByName("MSmetka").AsString();
        lines.push_back(std::move(l));
    }
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    AppendRowPostingRecords(row, *path.Path, lines, AmountMask(), QuantityMask(), *records);
    // The returned size goes to the server call along with the stream.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(*stream, common::CurrentSession().CurrentUserNo, Tag(),
                                          size, sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0,
                                          false, 0, core::DateTime()))
        return false;
    const core::DateTime date =
        ledger::ParseDocumentDate(core::Trim(row.DataIzv)).value_or(core::DateTime());
    documents::AfterDocumentSaved(true, "", "", date, Tag(), sar1, sar2, "");
    SSAR1.clear();
    SSAR2.clear();
    // The document is already saved at this point. If its archive numbers cannot be read, the
    // strings stay empty and the method still returns true, with the row reported as having no
    // numbers.
    if (const auto numbers = ReadRowArchiveNumbers(row)) {
        SSAR1 = std::to_string(numbers->first);
        SSAR2 = std::to_string(numbers->second);
    }
    return true;
}

void TFBank21Lv::BtnSaveClick() {
    // Disabled before the server call, so a second click cannot send the same lines while the
    // first is being handled.
    BtnSave.SetEnabled(false);
    if (SavePosting())
        Saved();
}

void TFBank21Lv::Saved() {
    // The row is reported before Close, because closing frees the leva dialog. The flag is true
    // only when both numbers parse.
    if (FRM != nullptr) {
        const auto sar1 = core::TryStrToInt64(SSAR1);
        const auto sar2 = core::TryStrToInt64(SSAR2);
        FRM->RowPosted(core::TryStrToInt(L22.Caption()).value_or(0), sar1 && sar2, sar1.value_or(0),
                       sar2.value_or(0));
    }
    ForgetTypedWork();
    Close();
}

void TFBank21Lv::ReportClosed() {
    if (closedReported_)
        return;
    // Set before the call out, so the posting window hears of the closing once even if this is
    // reached again.
    closedReported_ = true;
    if (FRM != nullptr)
        FRM->RowDialogClosed(core::TryStrToInt(L22.Caption()).value_or(0));
}

void TFBank21Lv::BtnCancelClick() {
    // The modal dialog ends with mrCancel, on which OpenRowPosting returns without marking the
    // row; the leva dialog goes through OnClose and ReportClosed.
    if (currency_)
        SetModalResult(ui::mrCancel);
    else
        Close();
}

} // namespace bank
