// The one-step statement's row dialog: the stated amount, the lines and their total, the line
// panel with the account, its analytic codes checked by level kind, the amount and the text.
#include "bank/TfmIzvlRed.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "bank/BankMessages.h"
#include "cash/OpenItemPicks.h"
#include "common/AccountPickers.h"
#include "common/ClientSession.h"
#include "common/FieldSplitting.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "ledger/LedgerBalances.h"
#include "ledger/OpenItemFetch.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace bank {

namespace {

// The same mask serves display and RoundUpByMask, so the comparison that enables OK works at the
// precision the user sees.
const std::string& RowAmountMask() {
    return common::CurrentSession().AmountMask;
}

// A number as shown (with the mask's thousands separator) or typed; 0 when it is none.
double Number(const std::string& text) {
    // Empty or unreadable text becomes 0, which the handlers below read as "not filled in".
    return core::ParseAmountDef(core::Trim(text), 0);
}

// A number in the plain short form the proposals write.
std::string Plain(double v) {
    // Up to ten decimals are kept and trailing zeros dropped, so 12.50 is written as 12.5 and a
    // computed rate loses little when it is parsed again.
    return core::FormatFloat("0.##########", v);
}

// Field i of a server answer (the fields joined by #0), or of a "/"-separated direction.
std::string Field(const std::string& res, int i, char32_t sep = U'\0') {
    // Fields count from 0: for the direction "503/1/2" with separator "/", field 0 is "503" and
    // field 2 is "2".
    std::string out;
    common::GetField(res, i, sep, out);
    return out;
}

} // namespace

// Runs once from the base constructor with the leva row and again from the currency constructor,
// which puts its own controls in row 2. The grid takes seven rows from row 3, so the buttons start
// at row 10.
void TfmIzvlRed::ArrangeRows(const std::function<void(ui::RowLayout&, int)>& statedRow) {
    ui::RowLayout rows(*this);
    // the statement's header: bank, account, date, number and the movement's side
    rows.PlaceFree({{&L16, 22}, {&L17, 22}, {&L18, 10}, {&L19, 12}, {&Label2, 10}}, 0);
    rows.PlaceFree({{&LNapr, 60}}, 1);
    statedRow(rows, 2);
    rows.PlaceFree({{&DBGrid1, 80}}, 3, 0, 7);
    rows.PlaceFree({{&BitBtn2}, {&BitBtn3}, {&BitBtn4}}, 10);
    rows.PlaceButtons({&OKBtn, &BitBtn7}, 10);
    // The panel's height is converted to form rows, so the panel must already have been sized by
    // its own layout.
    rows.PlaceFree({{&smPanel, ui::RowLayout::kOwnSize}}, 11, 0, rows.RowsFor(smPanel.Height()));
    rows.SizeToFit(*this);
}

// Builds the line panel first and the form around it second, because the form's layout needs the
// finished panel height. Whatever depends on Vid waits for FormShow.
TfmIzvlRed::TfmIzvlRed(ui::Component* owner) : ui::Form(owner, "fmIzvlRed") {
    SetCaption("Извлечение - ред");
    DBGrid1.SetReadOnly(true);
    for (auto [b, text] : {std::pair<ui::Button*, const char*>{&BitBtn2, "Добавяне"},
                           {&BitBtn3, "Изтриване"},
                           {&BitBtn4, "Корекция"},
                           {&OKBtn, "OK"},
                           {&BitBtn7, "Отказ"}})
        b->SetCaption(text);
    // OK is enabled by UpdateSuma, once the lines add up to the stated amount.
    OKBtn.SetEnabled(false);
    smPanel.SetVisible(false);
    smCap.SetCaption("Сметка");
    LSum.SetCaption("Стойност:");
    LKol.SetCaption("Количество:");
    VKursCap.SetCaption("Валутен курс:");
    NaprBtn.SetCaption("Направление");
    LText.SetCaption("Пояснителен текст");
    BitBtn5.SetCaption("OK");
    SpeedButton1.SetCaption("Отказ");
    // The posting side by rows: the account and its levels, each caption by its field, the
    // amount, quantity and rate in a column of their own.
    ui::RowLayout rows(smPanel, 6);
    rows.Place(smCap, smCap.Caption(), {{&smE, 10}, {&smL, 36}}, 0);
    for (int i = 0; i < 5; ++i) {
        rows.Place(LLL[i], LLL[i].Caption(), {{&EEE[i], 16}, {&TTT[i], 30}}, i + 1);
        // The level index is captured by value, so each field's handlers keep their own level
        // after the loop has ended.
        EEE[i].OnExit = [this, i](ui::Component&) { ZipExit(i); };
        EEE[i].OnKeyPress = [this, i](ui::Component&, char32_t& key) { ZipKeyPress(i, key); };
        EEE[i].OnKeyUp = [this, i](ui::Component&, int& key, ui::ShiftState) { ZipKeyUp(i, key); };
        EEE[i].OnDblClick = [this, i](ui::Component&) { ZipDblClick(i); };
    }
    rows.Place(LSum, LSum.Caption(), edSum, 14, 0, 1);
    rows.Place(LKol, LKol.Caption(), edKol, 14, 1, 1);
    rows.Place(VKursCap, VKursCap.Caption(), ValKurs, 14, 2, 1);
    rows.Place(LText, LText.Caption(), edText, 50, 6);
    rows.PlaceFree({{&NaprBtn, 24}}, 7);
    rows.PlaceButtons({&BitBtn5, &SpeedButton1}, 7);
    rows.SizeToFit(smPanel);
    Label1.SetCaption("Стойност:");
    ArrangeRows([this](ui::RowLayout& rows, int row) {
        rows.Place(Label1, Label1.Caption(), {{&Edit1, 16}, {&DBText1, 16}}, row);
    });
    ui::ArrangeTabOrder({&Edit1, &DBGrid1, &BitBtn2, &BitBtn3, &BitBtn4,      &OKBtn,  &BitBtn7,
                         &smE,   &EEE[0],  &EEE[1],  &EEE[2],  &EEE[3],       &EEE[4], &edSum,
                         &edKol, &ValKurs, &edText,  &BitBtn5, &SpeedButton1, &NaprBtn});

    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    smE.OnExit = [this](ui::Component&) { smEExit(); };
    edSum.OnExit = [this](ui::Component&) { edSumExit(); };
    // Leaving the text reruns the amount's exit, so a quantity still to be derived from the amount
    // is filled before the line is confirmed.
    edText.OnExit = [this](ui::Component&) { edSumExit(); };
    edKol.OnExit = [this](ui::Component&) { edKolExit(); };
    // Quantity and rate share one handler because a change in either gives a new amount.
    ValKurs.OnExit = [this](ui::Component&) { edKolExit(); };
    Edit1.OnKeyPress = [this](ui::Component&, char32_t& key) { Edit1KeyPress(key); };
    smE.OnKeyPress = [this](ui::Component&, char32_t& key) { smEKeyPress(key); };
    smE.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { smEKeyUp(key); };
    smE.OnDblClick = [this](ui::Component&) { smEDblClick(); };
    edSum.OnKeyPress = [this](ui::Component&, char32_t& key) { edSumKeyPress(key); };
    edText.OnKeyPress = [this](ui::Component&, char32_t& key) { edTextKeyPress(key); };
    NaprBtn.OnClick = [this](ui::Component&) { NaprBtnClick(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn5.OnClick = [this](ui::Component&) { BitBtn5Click(); };
    SpeedButton1.OnClick = [this](ui::Component&) { BitBtn6Click(); };
    OKBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrOk); };
    BitBtn7.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
    OnShow = [this](ui::Component&) { FormShow(); };
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };

    // A failed borrow leaves tb_ null and the dialog still opens; the methods that walk or write
    // the lines test tb_ first.
    if (!common::BorrowServerTable(tb_, "SIzvlRed", true, 0) || !tb_)
        ui::ShowPlainMessage("Borrow error");
    // The grid shows this copy, not the lines themselves. Its rows stand in the same order as
    // those of tb_, so a record number in one finds the same line in the other.
    view_ = std::make_unique<data::MemTable>();
    view_->AddFieldDef("SmAll", data::FieldType::String, 100);
    view_->AddFieldDef("Kolich", data::FieldType::Float);
    view_->AddFieldDef("Stoin", data::FieldType::Float);
    view_->CreateDataSet();
    DBGrid1.SetDataSet(view_.get());
}

TfmIzvlRed::~TfmIzvlRed() {
    // view_ is a member and is destroyed after this body, so the grid has to let go of it here.
    DBGrid1.SetDataSet(nullptr);
}

// With Vid 100 the panel's account is the credit side and the statement's direction the debit
// side; any other value swaps the captions. This runs on show because Vid is not yet settled in
// the constructor.
void TfmIzvlRed::FormShow() {
    Label2.SetCaption(Vid == 100 ? "приход" : "разход");
    smCap.SetCaption(Vid == 100 ? "Сметка КТ" : "Сметка ДТ");
    NaprBtn.SetCaption(Vid == 100 ? "Направление ДТ" : "Направление КТ");
    DBGrid1.SetColumns({{"SmAll", Vid == 100 ? "Направление КТ" : "Направление ДТ", 192},
                        {"Kolich", "Количество", 80},
                        {"Stoin", "Стойност", 100, true, false, {}, false, RowAmountMask()}});
}

// These captions are also working data: StatementDate parses L18, and BitBtn5Click splits LNapr at
// "/" into the account and codes of the statement's side. Changing their format changes what gets
// stored.
void TfmIzvlRed::Prepare(const std::string& bank, const std::string& account,
                         const std::string& date, const std::string& number,
                         const std::string& napr) {
    L16.SetCaption(bank);
    L17.SetCaption(account);
    L18.SetCaption(date);
    L19.SetCaption(number);
    LNapr.SetCaption(napr);
}

// Lines are appended to what the table already holds and numbered from 1, so call this once, on a
// fresh dialog. The currency dialog needs its rate set beforehand, as the leva value is worked out
// at the end.
void TfmIzvlRed::SetLines(const std::vector<DialogLine>& lines) {
    if (!tb_)
        return;
    int red = 0;
    for (const DialogLine& l : lines) {
        tb_->Append();
        tb_->FieldByName("Red").SetAsInteger(++red);
        tb_->FieldByName("Smetka").SetAsString(l.Dt.Sm);
        tb_->FieldByName("SmetkaKT").SetAsString(l.Kt.Sm);
        for (int i = 0; i < 5; ++i) {
            tb_->FieldByName("A" + std::to_string(i + 1)).SetAsString(l.Dt.An[i]);
            tb_->FieldByName("A" + std::to_string(i + 1) + "Kt").SetAsString(l.Kt.An[i]);
        }
        tb_->FieldByName("Stoin").SetAsFloat(l.Stoin);
        tb_->FieldByName("KolDT").SetAsFloat(l.KolDT);
        tb_->FieldByName("KolKT").SetAsFloat(l.KolKT);
        tb_->FieldByName("Text").SetAsString(l.Text);
        tb_->Post();
    }
    // The stated amount starts as the sum of the lines given: 100 and 50 show 150. An existing
    // entry therefore opens balanced.
    StatedField().SetText(core::FormatFloat(RowAmountMask(), ValutenRed ? TotalKol() : Total()));
    ShowLines();
    if (ValutenRed)
        Edit1Exit(); // the leva value from the currency amount and the rate
    else
        UpdateSuma(false);
}

// Reads back the same field pairs that SetLines writes, so both sides survive a round trip. Line
// numbers are not returned; the order of the vector stands for them. The walk leaves the table's
// cursor at the end.
std::vector<DialogLine> TfmIzvlRed::Lines() const {
    std::vector<DialogLine> out;
    if (!tb_)
        return out;
    for (tb_->First(); !tb_->Eof(); tb_->Next()) {
        DialogLine l;
        l.Dt.Sm = tb_->FieldByName("Smetka").AsString();
        l.Kt.Sm = tb_->FieldByName("SmetkaKT").AsString();
        for (int i = 0; i < 5; ++i) {
            l.Dt.An[i] = tb_->FieldByName("A" + std::to_string(i + 1)).AsString();
            l.Kt.An[i] = tb_->FieldByName("A" + std::to_string(i + 1) + "Kt").AsString();
        }
        l.Stoin = tb_->FieldByName("Stoin").AsFloat();
        l.KolDT = tb_->FieldByName("KolDT").AsFloat();
        l.KolKT = tb_->FieldByName("KolKT").AsFloat();
        l.Text = tb_->FieldByName("Text").AsString();
        out.push_back(std::move(l));
    }
    return out;
}

// KolKT can be summed for both kinds because BitBtn5Click fills it whenever the quantity field is
// shown. The walk moves the cursor, so a caller that needs a certain row must set it again.
double TfmIzvlRed::TotalKol() const {
    double total = 0;
    if (tb_)
        for (tb_->First(); !tb_->Eof(); tb_->Next())
            total += tb_->FieldByName("KolKT").AsFloat();
    return total;
}

// The date comes from the header caption; text that is no date gives a default DateTime instead of
// an error.
core::DateTime TfmIzvlRed::StatementDate() const {
    return core::TryStrToDate(core::Trim(L18.Caption())).value_or(core::DateTime());
}

// Reads the current row of tb_, so the caller must have a table and must have placed it on the
// line to be deleted.
std::string TfmIzvlRed::DeletePrompt() const {
    return "СУМА: " + core::FormatFloat(RowAmountMask(), tb_->FieldByName("Stoin").AsFloat());
}

// Like TotalKol, this leaves tb_ past its last row.
double TfmIzvlRed::Total() const {
    double total = 0;
    if (tb_)
        for (tb_->First(); !tb_->Eof(); tb_->Next())
            total += tb_->FieldByName("Stoin").AsFloat();
    return total;
}

// Rebuilds the grid's copy from nothing, which keeps the two tables row for row after an insert,
// edit or delete.
void TfmIzvlRed::ShowLines() {
    if (!tb_)
        return;
    // The row is noted before the loop moves the cursor. It is 0 or beyond the count when there is
    // no such row any more, and then no position is restored.
    const int mark = tb_->RecNo();
    view_->EmptyDataSet();
    for (tb_->First(); !tb_->Eof(); tb_->Next()) {
        std::array<std::string, 5> codes;
        for (int i = 0; i < 5; ++i)
            codes[i] = tb_->FieldByName("A" + std::to_string(i + 1)).AsString();
        view_->Append();
        view_->FieldByName("SmAll").SetAsString(
            BalancePath(tb_->FieldByName("Smetka").AsString(), codes, 5));
        // The quantity shown is that of the panel account's side: KolKT for Vid 100, otherwise
        // KolDT.
        view_->FieldByName("Kolich").SetAsFloat(
            tb_->FieldByName(Vid == 100 ? "KolKT" : "KolDT").AsFloat());
        view_->FieldByName("Stoin").SetAsFloat(tb_->FieldByName("Stoin").AsFloat());
        view_->Post();
    }
    if (mark > 0 && mark <= tb_->RecordCount()) {
        tb_->SetRecNo(mark);
        view_->SetRecNo(mark);
    }
    // Total walks tb_ once more, so after this call the chosen row is held by view_. That is why
    // the edit and delete handlers first set tb_ from view_->RecNo().
    DBText1.SetCaption(core::FormatFloat(RowAmountMask(), Total()));
}

// Enables OK when the lines equal the stated amount. With 150 stated, lines of 100 leave OK
// disabled without a message, 150 enables it, and 160 disables it and warns. A true argument skips
// the check, since a currency entry is balanced by quantity.
void TfmIzvlRed::UpdateSuma(bool valutenRed) {
    if (valutenRed)
        return;
    const double stated = common::RoundUpByMask(RowAmountMask(), Number(Edit1.Text()));
    const double total = common::RoundUpByMask(RowAmountMask(), Total());
    // Both sides are rounded by the mask first, and the half of a ten-thousandth absorbs what
    // binary fractions leave over, as in 0.1 + 0.2 against 0.3.
    OKBtn.SetEnabled(std::fabs(stated - total) < 0.00005);
    if (total > stated + 0.00005)
        Warn("Надхвъляте посочената сума (" + core::FormatFloat(RowAmountMask(), stated) + ")!!!");
}

// Text that is no number is cleared and the focus brought back. Accepted text is rewritten by the
// mask before the comparison, and if the lines already match, the focus jumps to OK.
void TfmIzvlRed::Edit1Exit() {
    const std::string text = core::Trim(Edit1.Text());
    if (!common::IsValidFloatText(text) || !core::TryStrToFloat(text)) {
        Fail("Невалидни данни за числово поле!");
        Edit1.SetText("");
        SetActiveControl(&Edit1);
        return;
    }
    Edit1.SetText(core::FormatFloat(RowAmountMask(), Number(text)));
    UpdateSuma(ValutenRed);
    if (OKBtn.Enabled())
        SetActiveControl(&OKBtn);
}

// Prepares the panel for another line. TSm and TNiva are left alone on purpose of the "+" key,
// which repeats the last account and codes from them.
void TfmIzvlRed::ClearPanel() {
    for (int i = 0; i < 5; ++i) {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&LLL[i]), static_cast<ui::Control*>(&EEE[i]),
              static_cast<ui::Control*>(&TTT[i])})
            c->SetVisible(false);
        EEE[i].SetText("");
        TTT[i].SetCaption("");
    }
    for (ui::Edit* e : {&smE, &edSum, &edKol, &edText})
        e->SetText("");
    // Quantity and rate follow the account; the currency dialog always shows them.
    keepsQuantity_ = false;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&edKol), static_cast<ui::Control*>(&LKol),
          static_cast<ui::Control*>(&ValKurs), static_cast<ui::Control*>(&VKursCap)})
        c->SetVisible(ValutenRed);
    // An open item's amount and a balance's rate belong to the line they were fetched for; kept,
    // they would stop edSumExit from deriving the next line's quantity.
    Suma = 0;
    rateFromBalance_ = false;
    smL.SetCaption("");
}

// Counts up to the first hidden field. That equals the account's number of levels because smEExit
// shows them from the first without gaps.
int TfmIzvlRed::ShownLevels() const {
    int n = 0;
    while (n < 5 && EEE[n].Visible())
        ++n;
    return n;
}

// A stated amount is required first, because the amount proposed for a line is what remains of it.
// STATE tells BitBtn5Click to append rather than overwrite.
void TfmIzvlRed::BitBtn2Click() {
    if (Number(Edit1.Text()) == 0) {
        Fail("Има непопълнени полета!");
        SetActiveControl(&StatedField());
        return;
    }
    ClearPanel();
    smPanel.SetVisible(true);
    STATE = State::adding;
    SetActiveControl(&smE);
}

// Loads the grid's line into the panel. The order matters: smEExit empties the level fields and
// may propose an amount, so the stored codes and amount are written after it.
void TfmIzvlRed::BitBtn4Click() {
    if (!tb_ || view_->IsEmpty() || view_->Eof())
        return;
    tb_->SetRecNo(view_->RecNo());
    ClearPanel();
    smPanel.SetVisible(true);
    smE.SetText(tb_->FieldByName("Smetka").AsString());
    smEExit();
    // The codes are set without ZipExit, so no balance is proposed over the stored amount.
    for (int i = 0; i < 5; ++i)
        EEE[i].SetText(tb_->FieldByName("A" + std::to_string(i + 1)).AsString());
    edSum.SetText(core::FormatFloat(RowAmountMask(), tb_->FieldByName("Stoin").AsFloat()));
    edKol.SetText(core::FormatFloat(common::CurrentSession().QuantityMask,
                                    tb_->FieldByName(Vid == 100 ? "KolKT" : "KolDT").AsFloat()));
    edText.SetText(tb_->FieldByName("Text").AsString());
    STATE = State::editing;
    SetActiveControl(&edSum);
}

// The row is set before the prompt is built, because DeletePrompt reads the amount from it. After
// the deletion the view and the OK button are brought up to date.
void TfmIzvlRed::BitBtn3Click() {
    if (!tb_ || view_->IsEmpty() || view_->Eof())
        return;
    tb_->SetRecNo(view_->RecNo());
    if (ui::ShowMessageDialog(DeletePrompt() + "\r\nСигурни ли сте, че желаете изтриване?",
                              ui::mtConfirmation, kBankCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    tb_->Delete();
    ShowLines();
    UpdateSuma(ValutenRed);
}

// Leaves the panel without writing to the table. STATE needs no reset, as both ways of opening the
// panel set it.
void TfmIzvlRed::BitBtn6Click() {
    smPanel.SetVisible(false);
    UpdateSuma(ValutenRed);
    SetActiveControl(&BitBtn2);
}

// Turns the account typed into the panel's shape: its levels, their names and whether a quantity
// is kept. All levels are hidden and emptied first, so codes of the previous account cannot stay
// behind.
void TfmIzvlRed::smEExit() {
    for (int i = 0; i < 5; ++i) {
        LLL[i].SetVisible(false);
        EEE[i].SetVisible(false);
        TTT[i].SetVisible(false);
        EEE[i].SetText("");
    }
    const std::string acc = core::Trim(smE.Text());
    if (acc.empty())
        return;
    // Remembered for the "+" key in the account field.
    TSm = acc;
    std::string res;
    // The fields come back in the order of this list: 0 is the name, 1 MS_Raz, 2 the number of
    // levels, 3 to 7 the level catalogues and 8 the quantity flag. A failed query and an empty
    // answer are both reported as an unknown account.
    if (!common::ServerSqlFields("SELECT MS_text, MS_Raz, MS_Levels, MS_L1, MS_L2, MS_L3, MS_L4,"
                                 " MS_L5, MS_KolYN FROM DBPelva.MS WHERE Ms_id = :a",
                                 {{"a", data::Value(acc)}},
                                 "MS_text,MS_Raz,MS_Levels,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5,MS_KolYN",
                                 res) ||
        res.empty()) {
        Fail("Не съществува такава сметка!");
        smE.SetText("");
        smL.SetCaption("");
        SetActiveControl(&smE);
        return;
    }
    smL.SetCaption(Field(res, 0));
    AccRazL = core::TryStrToInt(core::Trim(Field(res, 1))).value_or(0);
    const int levels = core::TryStrToInt(core::Trim(Field(res, 2))).value_or(0);
    // The panel has five level fields, so a larger number from the server is cut to five.
    for (int j = 0; j < 5 && j < levels; ++j) {
        const std::string ma = core::Trim(Field(res, 3 + j));
        std::string name;
        common::ServerSqlFields("SELECT MA_Text FROM DBPelva.MA WHERE MA_ID = :a",
                                {{"a", data::Value(ma)}}, "MA_Text", name);
        // ZipExit and PickLevelCode later look this catalogue up to learn how the level's code is
        // checked.
        levelCatalog_[j] = ma;
        // A level whose catalogue gives no name is called by its position: j = 1 becomes "Ниво 2".
        LLL[j].SetCaption(name.empty() ? "Ниво " + std::to_string(j + 1) : name);
        LLL[j].SetVisible(true);
        EEE[j].SetVisible(true);
        TTT[j].SetVisible(true);
    }
    const std::string kol = core::UpperCase(core::Trim(Field(res, 8)));
    // The flag is accepted as a number or as a word, in either letter case.
    keepsQuantity_ = kol == "1" || kol == "TRUE";
    for (ui::Control* c :
         {static_cast<ui::Control*>(&edKol), static_cast<ui::Control*>(&LKol),
          static_cast<ui::Control*>(&ValKurs), static_cast<ui::Control*>(&VKursCap)})
        c->SetVisible(keepsQuantity_);
    smL.SetVisible(!smL.Caption().empty());
    // With levels, the amount is proposed when the last one is accepted. Without them there is no
    // such moment, so the remainder is proposed here: 150 stated and 100 in lines give 50.
    if (levels > 0 && smPanel.Visible())
        SetActiveControl(&EEE[0]);
    else if (levels <= 0)
        edSum.SetText(Plain(Number(Edit1.Text()) - Total()));
}

// Checks a level's code and shows its name; true means accepted. An empty code gives false without
// a message, so the field can be left blank. A refused code is reported and the focus returned to
// its field.
bool TfmIzvlRed::ZipExit(int i) {
    const std::string code = core::Trim(EEE[i].Text());
    if (code.empty())
        return false;
    TNiva[i] = code;
    std::string res;
    bool valid = false;
    std::string name;
    if (common::ServerSqlFields("SELECT MA_Zip, Ma_Mas FROM DBPelva.MA WHERE MA_ID = :a",
                                {{"a", data::Value(levelCatalog_[i])}}, "MA_Zip,Ma_Mas", res) &&
        !res.empty()) {
        // The catalogue's kind decides the check: 0 accepts any code and shows no name, 1 looks in
        // Man under this catalogue, 2 looks in the card table named by Ma_Mas. Another kind, or a
        // failed query, refuses the code.
        const int kind = core::TryStrToInt(core::Trim(Field(res, 0))).value_or(0);
        if (kind == 0) {
            valid = true;
        } else if (kind == 1) {
            valid = common::ServerSqlFields(
                        "SELECT Man_Text FROM DBPelva.Man WHERE Man_ID = :a AND Man_ZID = :b",
                        {{"a", data::Value(levelCatalog_[i])}, {"b", data::Value(code)}},
                        "Man_Text", name) &&
                    !name.empty();
        } else if (kind == 2) {
            valid = common::KartNoToName("DBKart", core::Trim(Field(res, 1)), "Text_Text", code,
                                         name, true);
        }
    }
    if (!valid) {
        Fail(code.empty() ? "Липсва код на " + LLL[i].Caption() + "!"
                          : LLL[i].Caption() + " с код " + code + " липсва в картотеката!");
        SetActiveControl(&EEE[i]);
        return false;
    }
    TTT[i].SetCaption(name);
    // The balance is asked for when the last shown level is accepted, for example i = 2 of three
    // levels, as the path is complete by then.
    if (i + 1 == ShownLevels())
        ProposeAmount();
    return true;
}

// Proposes the line's amount by the account's AccRazL: 1 or 2 takes the balance in the statement's
// month, 0 the undistributed remainder, anything else 0.
void TfmIzvlRed::ProposeAmount() {
    rateFromBalance_ = false;
    if (AccRazL == 1 || AccRazL == 2) {
        const std::string acc = core::Trim(smE.Text());
        std::array<std::string, 5> an;
        for (int i = 0; i < 5; ++i)
            an[i] = EEE[i].Visible() ? core::Trim(EEE[i].Text()) : "";
        const core::DateParts d = core::DecodeDate(StatementDate());
        const double b = ledger::GetSaldS(d.year, d.month, acc, an[0], an[1], an[2], an[3], an[4]);
        // The balance is rounded to ten-thousandths, and for AccRazL 2 its sign is turned. A
        // balance of -200 becomes f = 2000000, proposed as 200.
        std::int64_t f = std::llround(b * 10000);
        if (AccRazL == 2)
            f = -f;
        double q = ledger::GetSaldK(d.year, d.month, acc, an[0], an[1], an[2], an[3], an[4]);
        // A rate needs both parts, and the test also prevents division by zero. The quantity's
        // sign turns together with the amount's: -200 and -100 become 200 and 100, giving a rate
        // of 2.
        if (q != 0 && f != 0) {
            if (AccRazL == 2)
                q = -q;
            edKol.SetText(Plain(q));
            ValKurs.SetText(Plain(static_cast<double>(f) / q / 10000));
            // From here edSumExit keeps the balance's quantity instead of recalculating it from
            // the amount.
            rateFromBalance_ = true;
        }
        edSum.SetText(Plain(static_cast<double>(f) / 10000));
    } else if (AccRazL == 0) {
        edSum.SetText(Plain(Number(Edit1.Text()) - Total()));
    } else {
        edSum.SetText("0");
    }
}

// Settles the amount, then derives the quantity from it when that field is shown. BitBtn5Click
// calls this again before saving, so it must bear being run twice.
void TfmIzvlRed::edSumExit() {
    std::string text = core::Trim(edSum.Text());
    // A closing asterisk asks for the 20 percent contained in the figure: "120*" becomes 120 / 1.2
    // * 0.2 = 20.
    if (!text.empty() && text.back() == '*') {
        text.pop_back();
        edSum.SetText(core::FormatFloat(RowAmountMask(), Number(text) / 1.2 * 0.2));
    }
    if (!edKol.Visible())
        return;
    const double sum = Number(edSum.Text());
    // The quantity is left alone when the amount is the picked open item's, or when quantity and
    // rate came from the balance. As Suma is otherwise 0, a zero amount stops here too.
    if (sum == Suma || (!core::Trim(edKol.Text()).empty() && rateFromBalance_))
        return;
    const double rate = Number(ValKurs.Text());
    // At a rate of 2 an amount of 200 gives a quantity of 100; a zero rate gives 0 rather than a
    // division by zero.
    edKol.SetText(rate != 0 ? core::FormatFloat(RowAmountMask(), sum / rate) : "0");
}

// The reverse of edSumExit: a quantity of 50 at a rate of 2 sets the amount to 100. An empty or
// zero quantity leaves the amount as typed, and without a rate the quantity goes back to 0.
void TfmIzvlRed::edKolExit() {
    if (!edKol.Visible() || Number(edKol.Text()) == 0)
        return;
    const double rate = Number(ValKurs.Text());
    if (rate != 0)
        edSum.SetText(core::FormatFloat(RowAmountMask(), Number(edKol.Text()) * rate));
    else
        edKol.SetText("0");
}

// "+" takes the sum of the lines as the stated amount. Clearing the key keeps the sign itself out
// of the field.
void TfmIzvlRed::Edit1KeyPress(char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    Edit1.SetText(core::FormatFloat(RowAmountMask(), Total()));
}

// "+" repeats the last account. smEExit is called directly so that its levels appear at once; it
// also moves the focus to the first level, which leaves the account without levels to be handled
// here.
void TfmIzvlRed::smEKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    smE.SetText(TSm);
    smEExit();
    if (!EEE[0].Visible())
        SetActiveControl(&edSum);
}

void TfmIzvlRed::smEKeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        smEDblClick();
    } else if (key == ui::VK_F11) {
        key = 0;
        PickDirection();
    }
}

// smEExit empties the level codes, so it runs only when the list really changed the account.
void TfmIzvlRed::smEDblClick() {
    const std::string before = smE.Text();
    common::PickAccountToEdit(smE, &smL);
    if (smE.Text() != before)
        smEExit();
}

// Picks the account from a list of directions that depends on the kind. When the list returns no
// account beside the chosen id, it is looked up by that id; if that fails too, the panel stays as
// it was.
void TfmIzvlRed::PickDirection() {
    std::string extra, chosen;
    common::ShowHelpListEx("", "DBKart", Vid == 100 ? "Bank1LvNprDt" : "Bank1LvNprKt", "Id",
                           "Text_text", "", "Smetka", extra, 6, 67, 695,
                           "Направление за осчетоводяване", 0, 350, -1, -1, false, "", "", "", "",
                           false, "", "", nullptr, chosen);
    if (chosen.empty())
        return;
    std::string account = core::Trim(extra);
    if (account.empty() &&
        !common::KartNoToName("DBKart", Vid == 100 ? "Bank1LvNprDt" : "Bank1LvNprKt", "Smetka",
                              chosen, account, true))
        return;
    smE.SetText(Field(account, 0));
    smEExit();
}

// After the last level the focus passes over the amount to the text, because accepting that level
// has already proposed the amount. The bound is tested first to keep the index within the five
// fields.
void TfmIzvlRed::FocusAfterLevel(int i) {
    if (i + 1 < 5 && EEE[i + 1].Visible())
        SetActiveControl(&EEE[i + 1]);
    else
        SetActiveControl(&edText);
}

// Codes are remembered by position, not by account, so the repeated code goes through ZipExit and
// is checked against the present level's catalogue.
void TfmIzvlRed::ZipKeyPress(int i, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    EEE[i].SetText(TNiva[i]);
    if (ZipExit(i))
        FocusAfterLevel(i);
    else
        SetActiveControl(&edText);
}

void TfmIzvlRed::ZipKeyUp(int i, int& key) {
    if (key == ui::VK_F9) {
        key = 0;
        PickOpenItemForLevel(i);
    } else if (key == ui::VK_F10) {
        key = 0;
        PickLevelCode(i);
    }
}

void TfmIzvlRed::ZipDblClick(int i) {
    const std::string before = EEE[i].Text();
    PickLevelCode(i);
    // The focus advances only if a new code was chosen and the field is still active; picking a
    // leasing contract has already moved it elsewhere.
    if (!core::Trim(EEE[i].Text()).empty() && EEE[i].Text() != before && ActiveControl() == &EEE[i])
        FocusAfterLevel(i);
}

// Lists exist for kinds 1 and 2; for a freely typed code the key does nothing.
void TfmIzvlRed::PickLevelCode(int i) {
    std::string res;
    if (!common::ServerSqlFields("SELECT MA_Zip, Ma_Mas FROM DBPelva.MA WHERE MA_ID = :a",
                                 {{"a", data::Value(levelCatalog_[i])}}, "MA_Zip,Ma_Mas", res) ||
        res.empty())
        return;
    const int kind = core::TryStrToInt(core::Trim(Field(res, 0))).value_or(0);
    if (kind != 1 && kind != 2)
        return;
    common::PickAnalyticCode(levelCatalog_[i], EEE[i], &TTT[i], true);
    const std::string code = core::Trim(EEE[i].Text());
    if (kind != 2 || code.empty() || core::UpperCase(core::Trim(Field(res, 1))) != "DOGOVORILISING")
        return;
    // A leasing contract names its customer: its code goes into the first level.
    std::string contract;
    if (!common::KartNoToName("DBKart", "DogovoriLising", "Cust,Egn", code, contract, true))
        return;
    // Field 0 of the answer is the customer's name, shown beside both the contract and the
    // customer; field 1 is the code for the first level. The focus then goes to the second level.
    TTT[2].SetCaption(Field(contract, 0));
    TTT[0].SetCaption(Field(contract, 0));
    EEE[0].SetText(Field(contract, 1));
    SetActiveControl(&EEE[1]);
}

// Offers the open items for this level, provided the account is kept by them here. The levels
// already typed narrow the fetch.
void TfmIzvlRed::PickOpenItemForLevel(int i) {
    const std::string acc = core::Trim(smE.Text());
    if (AccRazL == 0 || !ledger::IsOpenItemAccount(acc, i + 1))
        return;
    // Cleared before the pick, so a cancelled one leaves no earlier item's amount for "+" to bring
    // back.
    Suma = 0;
    ledger::OpenItemLevels codes;
    for (int j = 0; j < 5; ++j)
        codes[j] = core::Trim(EEE[j].Text());
    // The fetch leaves the table as it was when the call or its load fails: no old items.
    data::Session& work = common::WorkSession();
    // The table's existence after the fetch is the sign of success, so a leftover from an earlier
    // call has to be dropped first.
    work.Db().Execute("DROP TABLE IF EXISTS " +
                      work.QualifiedName("Temp", ledger::kOpenItemsTable));
    ledger::FetchOpenItems(acc, codes, StatementDate(), i + 1);
    if (!common::WorkSession().TableExists("Temp", ledger::kOpenItemsTable)) {
        Warn("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    std::string key;
    cash::PickOpenItem(Suma, nullptr, key);
    if (key.empty())
        return;
    EEE[i].SetText(key);
    // The item's amount is taken over when it was picked for the second or third level.
    if (Suma != 0 && (i == 1 || i == 2))
        edSum.SetText(Plain(Suma));
    // With a quantity shown, the third level is checked at once. If it is the last one, this
    // replaces the amount with the balance and brings its quantity and rate.
    if (Suma != 0 && edKol.Visible() && i == 2)
        ZipExit(2);
}

// Shortcuts that work while an open item's amount is held; otherwise the signs are typed as usual.
// "+" restores that amount, "-" takes the remainder, such as 150 - 100 = 50, if there are lines
// already.
void TfmIzvlRed::edSumKeyPress(char32_t& key) {
    if (Suma == 0 || (key != U'+' && key != U'-'))
        return;
    if (key == U'+') {
        edSum.SetText(core::FormatFloat(RowAmountMask(), Suma));
        if (edKol.Visible())
            edKol.SetText(Plain(Kol));
    } else if (Total() > 0) {
        edSum.SetText(core::FormatFloat(RowAmountMask(), Number(Edit1.Text()) - Total()));
        edSumExit();
    }
    key = 0;
}

void TfmIzvlRed::edTextKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    // Composes the text from the first two levels: code 101 named "Клиент" and second code 55 give
    // "101 - Клиент ф.№55". It replaces what was typed.
    edText.SetText(core::Trim(EEE[0].Text()) + " - " + TTT[0].Caption() + " ф.№" +
                   core::Trim(EEE[1].Text()));
}

// A cancelled choice comes back empty and keeps the old direction. A new one applies to lines
// saved from now on; those in the table keep theirs.
void TfmIzvlRed::NaprBtnClick() {
    std::string napr = LNapr.Caption();
    common::AskPostingMethod(false, napr);
    if (!napr.empty())
        LNapr.SetCaption(napr);
}

// Checks the panel and writes it as a new line or over the edited one, then rebuilds the view,
// tests the balance and closes the panel. An early return leaves the panel open with its contents.
void TfmIzvlRed::BitBtn5Click() {
    const std::string acc = core::Trim(smE.Text());
    if (acc.empty()) {
        Fail("Има непопълнени полета!");
        SetActiveControl(&smE);
        return;
    }
    // Run before the amount is read, so that "120*" is already 20 and the quantity matches it.
    edSumExit();
    const double sum = Number(edSum.Text());
    if (sum == 0) {
        Fail("Има непопълнени полета!");
        SetActiveControl(&edSum);
        return;
    }
    if (!tb_)
        return;
    std::array<std::string, 5> codes;
    // Hidden levels are stored blank, so a line carries no codes its account does not have.
    for (int i = 0; i < 5; ++i)
        codes[i] = EEE[i].Visible() ? core::Trim(EEE[i].Text()) : "";
    if (STATE == State::editing) {
        // An edited line keeps its number and skips the duplicate check, which would otherwise
        // find the line itself.
        tb_->SetRecNo(view_->RecNo());
        tb_->Edit();
    } else {
        // Unless the setting allows repeats, a new line with the same account and all five codes
        // is refused. The amount plays no part: 101/55 for 20 and again for 30 counts as a
        // duplicate.
        if (!common::ReadBoolSetting(1, 709, 7098, 5)) {
            for (tb_->First(); !tb_->Eof(); tb_->Next()) {
                bool same = tb_->FieldByName("Smetka").AsString() == acc;
                for (int i = 0; i < 5 && same; ++i)
                    same = tb_->FieldByName("A" + std::to_string(i + 1)).AsString() == codes[i];
                if (same) {
                    ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
                                         "Дублиран ред - този документ вече е обработен !");
                    return;
                }
            }
        }
        // The next line number is the largest one plus one, so that no two lines share it.
        int red = 0;
        for (tb_->First(); !tb_->Eof(); tb_->Next())
            red = std::max(red, static_cast<int>(tb_->FieldByName("Red").AsInteger()));
        tb_->Append();
        tb_->FieldByName("Red").SetAsInteger(red + 1);
    }
    const std::string napr = LNapr.Caption();
    // Smetka and A1 to A5 take the panel's account for both kinds, even when its caption says КТ;
    // the fields ending in KT or Kt take the statement's direction. "503/1" stores SmetkaKT 503
    // and A1Kt 1.
    tb_->FieldByName("Smetka").SetAsString(acc);
    tb_->FieldByName("SmetkaKT").SetAsString(Field(napr, 0, U'/'));
    for (int i = 0; i < 5; ++i) {
        tb_->FieldByName("A" + std::to_string(i + 1)).SetAsString(codes[i]);
        tb_->FieldByName("A" + std::to_string(i + 1) + "Kt").SetAsString(Field(napr, i + 1, U'/'));
    }
    tb_->FieldByName("Stoin").SetAsFloat(sum);
    tb_->FieldByName("Text").SetAsString(edText.Text());
    const double kol = Number(edKol.Text());
    const bool shown = edKol.Visible();
    // The side of the panel's account gets a quantity only while the field is shown: KolKT for Vid
    // 100, otherwise KolDT. With the field shown, both sides store the same figure.
    tb_->FieldByName("KolKT").SetAsFloat(Vid == 100 ? (shown ? kol : 0) : kol);
    tb_->FieldByName("KolDT").SetAsFloat(Vid == 100 ? kol : (shown ? kol : 0));
    tb_->Post();
    tb_->Last();
    ShowLines();
    view_->Last();
    UpdateSuma(ValutenRed);
    smPanel.SetVisible(false);
    // A balanced entry leads to OK, an unfinished one to adding the next line.
    SetActiveControl(OKBtn.Enabled() ? static_cast<ui::Control*>(&OKBtn) : &BitBtn2);
}

// The base constructor has already laid out the leva row, so that row's controls are hidden and
// the form arranged again. Edit1 stays in use while hidden: it holds the leva value from which the
// remainder of a line is worked out.
TfmIzvlRedVal::TfmIzvlRedVal(ui::Component* owner) : TfmIzvlRed(owner) {
    ValutenRed = true;
    Edit1.SetVisible(false);
    Label1.SetVisible(false);
    // the stated quantity in currency and the rate; the lines' quantity and value beside them
    ArrangeRows([this](ui::RowLayout& rows, int row) {
        rows.Place(Label3, "Количество:", {{&Edit2, 16}, {&Label5, 8}, {&DBText1, 14}}, row);
        rows.Place(Label4, "Курс:", {{&KursL, 12}, {&DBText2, 14}}, row, 1);
    });
    ui::ArrangeTabOrder({&Edit2, &KursL, &DBGrid1, &BitBtn2, &BitBtn3, &BitBtn4, &OKBtn, &BitBtn7});
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    KursL.OnExit = [this](ui::Component&) { KursLExit(); };
}

// Call before SetLines, which multiplies the lines' quantity by this rate to get the leva value.
void TfmIzvlRedVal::PrepareCurrency(const std::string& name, const std::string& rate) {
    Label5.SetCaption(name);
    KursL.SetText(rate);
}

void TfmIzvlRedVal::ShowLines() {
    TfmIzvlRed::ShowLines();
    // The base puts the leva total in DBText1; here that place shows the quantity, and the leva
    // total moves to DBText2.
    DBText1.SetCaption(core::FormatFloat(RowAmountMask(), TotalKol()));
    DBText2.SetCaption(core::FormatFloat(RowAmountMask(), Total()));
}

std::string TfmIzvlRedVal::DeletePrompt() const {
    return "Кол. Валута: " +
           core::FormatFloat(RowAmountMask(),
                             tb_->FieldByName(Vid == 100 ? "KolKT" : "KolDT").AsFloat());
}

// Compares quantities and disregards the argument. Leva values rounded line by line may differ
// from the rounded whole, but they do not keep a balanced currency entry from being confirmed.
void TfmIzvlRedVal::UpdateSuma(bool) {
    const double stated = common::RoundUpByMask(RowAmountMask(), Number(Edit2.Text()));
    const double total = common::RoundUpByMask(RowAmountMask(), TotalKol());
    OKBtn.SetEnabled(std::fabs(stated - total) < 0.00005);
    if (total > stated + 0.00005)
        Warn("Надхвъляте посоченото кол. валута (" + core::FormatFloat(RowAmountMask(), stated) +
             ")!!!");
    if (OKBtn.Enabled() && OKBtn.Visible())
        SetActiveControl(&OKBtn);
}

// After the same number check as in leva, the new quantity is passed on through Edit1Exit, which
// renews the leva value and the balance.
void TfmIzvlRedVal::Edit2Exit() {
    const std::string text = core::Trim(Edit2.Text());
    if (!common::IsValidFloatText(text) || !core::TryStrToFloat(text)) {
        Fail("Невалидни данни за числово поле!");
        Edit2.SetText("");
        SetActiveControl(&Edit2);
        return;
    }
    Edit2.SetText(core::FormatFloat(RowAmountMask(), Number(text)));
    Edit1Exit();
}

// Here the hidden field is computed, not typed: 100 at a rate of 1.5 gives 150.
void TfmIzvlRedVal::Edit1Exit() {
    Edit1.SetText(core::FormatFloat(RowAmountMask(), Number(KursL.Text()) * Number(Edit2.Text())));
    UpdateSuma(true);
}

// A new rate changes the leva value alone. The balance is not tested again because it depends on
// quantities, and lines already entered keep their amounts.
void TfmIzvlRedVal::KursLExit() {
    if (Number(Edit2.Text()) != 0)
        Edit1.SetText(
            core::FormatFloat(RowAmountMask(), Number(Edit2.Text()) * Number(KursL.Text())));
}

void TfmIzvlRedVal::smEExit() {
    TfmIzvlRed::smEExit();
    // Covers both an account left blank and one the base has just refused and cleared.
    if (core::Trim(smE.Text()).empty())
        return;
    // The base hides these for an account without a quantity, but a currency line needs them for
    // any account. The statement's rate is put in so that edSumExit can turn the amount into
    // currency.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&edKol), static_cast<ui::Control*>(&LKol),
          static_cast<ui::Control*>(&ValKurs), static_cast<ui::Control*>(&VKursCap)})
        c->SetVisible(true);
    ValKurs.SetText(KursL.Text());
}

} // namespace bank
