// The articles of the manual posting window: starting one by its kind, the account and its
// analytic codes, quantity and amount, closing the left side and the right rows (a credit split
// over several rows), dropping an article, correction, and the totals under the grid.
#include <cmath>
#include <initializer_list>

#include "common/AccountPickers.h"
#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountItemPick.h"

namespace ledger {

namespace {

// Letter case is ignored, and whatever isn't listed counts as false, an empty text included, so an
// account without a quantity flag is one without quantity.
bool TrueText(const std::string& s) {
    const std::string t = core::Trim(s);
    return t == "1" || core::SameText(t, "True") || core::SameText(t, "T") ||
           core::SameText(t, "Y");
}

// A side's number field: 0 for an empty text.
double AmountOf(const ui::Edit& e) {
    // Text that isn't a number is not caught here; KolEditExit and VEditExit clear it when the
    // field is left.
    const std::string t = common::TrimmedText(e);
    return t.empty() ? 0 : core::ParseAmount(t);
}

// A null stays an empty text rather than "0", because SideComplete takes "0" as filled in and an
// empty text as missing.
std::string NumberText(const data::Field& f) {
    return f.IsNull() ? std::string() : core::FloatToStr(f.AsFloat());
}

// Besides the captions, BtnEndKClick uses this to compare amounts at the precision the user sees.
std::string Masked(const std::string& mask, double v) {
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

} // namespace

// ---- Starting an article ----

void Tform888::newBtnClick() {
    if (!HeaderComplete()) {
        ui::ShowPlainMessage("Не са въведени всички данни!");
        return;
    }
    // A visible ChP is the sign of entry mode; EdBtnClick hides it, which lets a new article be
    // started after a correction.
    if (ChP.Visible()) {
        ui::ShowPlainMessage("Системата е в режим на въвеждане");
        return;
    }
    if (!tbW888)
        return;
    // With this off, BtnEndKClick takes the path through both sides instead of rewriting a single
    // one.
    Correcting = false;
    ChP.Show();
    EdP.Hide();
    DBGrid1.SetEnabled(false);
    EditT.Clear();
    RunBtn.Hide();
    SetActiveControl(&DK);
    // With an account preset for both sides there is no kind to choose, so a Dt/Kt article starts
    // at once.
    if (!NPSmDt.empty() && !NPSmKt.empty())
        AccntW(DK);
}

void Tform888::AccntW(ui::BitBtn& kind) {
    if (!tbW888)
        return;
    // The kind gives the captions of the left and right side. DD, for example, sets P1 to "-Dt"
    // and P2 to "Dt"; BtnEndKClick stores them in the row and tests them for a red pair.
    const struct {
        ui::BitBtn* B;
        const char *Left, *Right;
    } kinds[] = {{&DK, "Dt", "Kt"}, {&KD, "Kt", "Dt"}, {&DD, "-Dt", "Dt"}, {&KK, "-Kt", "Kt"}};
    for (const auto& k : kinds)
        if (k.B == &kind) {
            P1 = k.Left;
            P2 = k.Right;
        }
    EditT.Clear();
    EditT.SetEnabled(true);
    FL = 'L';
    Row = 1;
    // MRow numbers the article and is shared by all its rows, while Row counts the rows inside it.
    // Dropping an article relies on this, as it deletes by MRow.
    ++MRow;
    tbW888->Append();
    tbW888->FieldByName("MRow").SetAsInteger(MRow);
    tbW888->FieldByName("Row").SetAsInteger(Row);
    STL.SetCaption(P1);
    ResetSidePanel(true);
    VEdit.Clear();
    KolEdit.Clear();
    AccntP.Show();
    RunBtn.Show();
    SetActiveControl(&Accnt);
    // No second article may start while this row is open; EndEntry enables these buttons again.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&OkBtn, &EdBtn, &DK, &KD, &DD, &KK})
        c->SetEnabled(false);
    // A preset account goes through the same lookup as a typed one, which shows its levels and
    // moves the focus on.
    if (!NPSmDt.empty()) {
        Accnt.SetText(NPSmDt);
        AccntExit();
    }
}

// The texts of KolEdit and VEdit are left as they are, so a caller that starts a new side has to
// clear or preset them itself.
void Tform888::ResetSidePanel(bool clearAccount) {
    if (clearAccount)
        Accnt.Clear();
    MSText.SetCaption("");
    for (int n = 1; n <= 5; ++n) {
        LevelEdit(n).Clear();
        LevelEdit(n).Hide();
        LevelName(n).SetCaption("");
        CodeName(n).SetCaption("");
    }
    KolEdit.Hide();
    KolLabel.Hide();
    // Level 0 matches no analytic field, so neither the stock panel nor the computed amount comes
    // into play until an account is read.
    KolLevel = 0;
    AccRazL = 0;
    MsLevels = {};
    MsKolSum.clear();
}

// ---- Account and analytic codes ----

void Tform888::AccntDblClick() {
    common::PickAccountToEdit(Accnt, &MSText);
    // The focus goes to the first field the account uses: level 1, else the quantity, else the
    // amount.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditL1, &KolEdit, &VEdit})
        if (c->Visible()) {
            SetActiveControl(c);
            break;
        }
    inHandler_ = true;
    // The picked account still has to be looked up, since the levels and the quantity field on
    // show belong to the previous one. The focus is then chosen again from the new visibility.
    AccntExit();
    inHandler_ = false;
}

void Tform888::AccntExit() {
    const std::string account = common::TrimmedText(Accnt);
    if (account.empty())
        return;
    std::string row;
    // The columns come back as one string parted by '\0', in the order asked: v[0] is the text,
    // v[1] to v[5] the levels, v[6] the quantity flag, v[7] its level, v[8] the side whose amount
    // is computed and v[9] goes to AccRazL.
    if (!common::KartNoToName("FBDATA", "MS",
                              "MS_Text,Ms_L1,Ms_L2,Ms_L3,Ms_L4,Ms_L5,Ms_KolYN,Ms_kolL,MS_KolSum,"
                              "MS_Raz",
                              account, row, true)) {
        ui::ShowPlainMessage("Липсва такава сметка!");
        ResetSidePanel(true);
        SetActiveControl(&Accnt);
        return;
    }
    std::vector<std::string> v = core::Split(row, '\0');
    // Trailing columns that didn't come back become empty strings, so the indexes below stay in
    // range.
    v.resize(10);
    // Acc holds the account KrgBtnClick loaded. Codes of another account mean nothing under the
    // new one, while an unchanged account must keep those just loaded from the row.
    if (Correcting && account != Acc)
        for (int n = 1; n <= 5; ++n)
            LevelEdit(n).Clear();
    MSText.SetCaption(v[0]);
    const bool kol = TrueText(v[6]);
    KolEdit.SetVisible(kol);
    KolLabel.SetVisible(kol);
    KolLevel = kol ? core::TryStrToInt(core::Trim(v[7])).value_or(0) : 0;
    MsKolSum = core::Trim(v[8]);
    AccRazL = core::TryStrToInt(core::Trim(v[9])).value_or(0);
    for (int n = 1; n <= 5; ++n) {
        const std::string level = core::Trim(v[n]);
        // "0" and an empty value both mean an unused level. It is stored as empty, which hides the
        // field here and keeps EditLDblClick from opening a list.
        MsLevels[n - 1] = level == "0" ? std::string() : level;
        if (MsLevels[n - 1].empty()) {
            LevelEdit(n).Clear();
            LevelEdit(n).Hide();
            LevelName(n).SetCaption("");
            CodeName(n).SetCaption("");
            continue;
        }
        std::string name;
        common::KartNoToName("FBDATA", "MA", "MA" + common::CurrentSession().LanguageSuffix,
                             MsLevels[n - 1], name, true);
        LevelName(n).SetCaption(name);
        LevelEdit(n).Show();
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditL1, &KolEdit, &VEdit})
        if (c->Visible()) {
            SetActiveControl(c);
            break;
        }
}

// `tag` is the position of the field being entered, and what comes before it is checked. Tag 3
// checks the account and levels 1 and 2, 7 adds the quantity, 8 the amount, and 9 may also fill
// the text. The first gap is reported and takes the focus; hidden fields are skipped.
bool Tform888::ANEnbl(int tag) {
    const auto fail = [this](ui::Control& c, const std::string& message) {
        ui::ShowPlainMessage(message);
        SetActiveControl(&c);
        return false;
    };
    if (common::TrimmedText(Accnt).empty()) {
        ResetSidePanel(false);
        return fail(Accnt, "Липсва счетоводна сметка!");
    }
    for (int n = 1; n <= 5 && n < tag; ++n)
        if (LevelEdit(n).Visible() && common::TrimmedText(LevelEdit(n)).empty()) {
            CodeName(n).SetCaption("");
            return fail(LevelEdit(n), "Липсват данни за аналитичното ниво!");
        }
    if (tag > 6 && KolEdit.Visible() && common::TrimmedText(KolEdit).empty())
        return fail(KolEdit, "Липсва количество!");
    if (tag > 7 && common::TrimmedText(VEdit).empty())
        return fail(VEdit, "Не е въведена стойност!");
    // A blank article text becomes "." only when the setting asks for it; otherwise it stays blank
    // and is accepted.
    if (tag == 9 && common::TrimmedText(EditT).empty() && common::ReadBoolSetting(4, 802, 880, 818))
        EditT.SetText(".");
    return true;
}

// The silent counterpart of ANEnbl, for deciding whether a side can close. It looks only for
// blanks in visible fields, so a typed "0" passes and BtnEndKClick tests for zero separately.
bool Tform888::SideComplete() const {
    if (core::Trim(Accnt.Text()).empty() || core::Trim(VEdit.Text()).empty())
        return false;
    if (KolEdit.Visible() && core::Trim(KolEdit.Text()).empty())
        return false;
    const ui::Edit* levels[] = {&EditL1, &EditL2, &EditL3, &EditL4, &EditL5};
    for (const ui::Edit* e : levels)
        if (e->Visible() && core::Trim(e->Text()).empty())
            return false;
    return true;
}

void Tform888::EditLPickItem(int level) {
    reporting::Analytics levels;
    for (int i = 1; i <= 5; ++i)
        levels[static_cast<std::size_t>(i - 1)] = core::Trim(LevelEdit(i).Text());
    // A date that can't be read is replaced by the current moment, so the pick still has a day to
    // work with.
    const auto day = core::TryStrToDate(core::Trim(AMEdit.Text()));
    const auto choice = reporting::PickAccountItem(
        core::Trim(Accnt.Text()), levels, day ? *day : core::Now(), level, levels[0], levels[1]);
    // The pick itself names the level its key belongs to, which need not be the level asked for; a
    // target outside 1 to 5 changes nothing.
    if (choice.Target >= 1 && choice.Target <= 5)
        LevelEdit(choice.Target).SetText(choice.Key);
}

void Tform888::EditLDblClick(int level) {
    const std::string id = MsLevels[level - 1];
    if (id.empty())
        return;
    common::PickAnalyticCode(id, LevelEdit(level), &CodeName(level), true);
}

void Tform888::EditLKeyPress(int level, char32_t& key) {
    // "+" in an empty field repeats the code EditLExit last accepted at this level. The key is
    // zeroed so that the sign isn't typed as well; in a field with text it remains an ordinary
    // character.
    if (key == U'+' && LevelEdit(level).Text().empty()) {
        key = 0;
        LevelEdit(level).SetText(NivoAr[level - 1]);
    }
}

void Tform888::EditLExit(int level) {
    ui::Edit& field = LevelEdit(level);
    const std::string code = common::TrimmedText(field);
    if (code.empty())
        return;
    std::string name;
    // "-Err" is handed in as the text for a failed lookup, so an unknown code can be told from a
    // known one whose name is empty.
    common::GetAnalyticText(common::TrimmedText(Accnt), level, code, 0, "-Err", name);
    if (name == "-Err") {
        CodeName(level).SetCaption("");
        field.Clear();
        common::ShowCodedError(300, "");
        SetActiveControl(&field);
        return;
    }
    CodeName(level).SetCaption(name);
    NivoAr[level - 1] = code;
    // The balance is read once the level that carries the quantity is filled, because the path
    // needs the codes up to that level.
    if (level == KolLevel)
        FillStockPanel(level);
}

// The path is the account followed by its codes: account 302 with codes 5 and 17 at level 2 gives
// "302/5/17".
void Tform888::FillStockPanel(int level) {
    std::string path = common::TrimmedText(Accnt);
    for (int n = 1; n <= level; ++n)
        path += "/" + common::TrimmedText(LevelEdit(n));
    const auto date = core::TryStrToDate(common::TrimmedText(AMEdit)).value_or(core::DateTime());
    SaldoS = GetAccountValueAtDate(path, false, date);
    SaldoK = GetAccountQtyAtDate(path, false, false, date);
    // Average price of the balance: a value of 150 over a quantity of 30 gives 5. A zero quantity
    // gives price 0 instead of a division by zero. KolEditExit multiplies by this figure.
    pr = SaldoK != 0 ? SaldoS / SaldoK : 0;
    const auto& s = common::CurrentSession();
    SalK.SetCaption(Masked(s.QuantityMask, SaldoK));
    SalS.SetCaption(Masked(s.AmountMask, SaldoS));
    Price.SetCaption(Masked(s.PriceMask, pr));
    KolP.Show();
}

// ---- Quantity and amount ----

void Tform888::KolEditExit() {
    const std::string text = core::StringReplace(common::TrimmedText(KolEdit), ",", ".");
    if (text.empty())
        return;
    const double q = core::ParseAmount(text);
    if (q == core::kNotANumber) {
        KolEdit.Clear();
        SetActiveControl(&KolEdit);
        return;
    }
    // The amount is computed only on the side named by MsKolSum. With "Kt" there, a Kt side,
    // quantity 3 and price 5, VEdit gets 15, replacing what it held; a "-Kt" side doesn't match
    // and keeps its amount.
    if (KolLevel != 0 && MsKolSum == STL.Caption())
        VEdit.SetText(
            core::FloatToStr(common::RoundUpByMask(common::CurrentSession().AmountMask, q * pr)));
}

void Tform888::VEditExit() {
    std::string text = core::StringReplace(common::TrimmedText(VEdit), ",", ".");
    // A trailing "*" stands for 20 percent of the number before it: "500*" becomes 100. When that
    // part isn't a number, the text goes unchanged to the check below.
    if (!text.empty() && text.back() == '*') {
        const double base = core::ParseAmount(text.substr(0, text.size() - 1));
        if (base != core::kNotANumber)
            text = core::FloatToStr(0.2 * base);
        VEdit.SetText(text);
    }
    if (core::ParseAmount(text) == core::kNotANumber) {
        VEdit.Clear();
        SetActiveControl(&VEdit);
        return;
    }
    // EditT is disabled while the right side of a new article is entered, so the focus then skips
    // to the closing button.
    SetActiveControl(EditT.Enabled() ? static_cast<ui::Control*>(&EditT) : &BtnEndK);
}

// ---- The side's fields and the row ----

void Tform888::StoreSide() {
    // FL is the prefix of the field names: 'L' writes LKSm, LAN1 to LAN5, LKol and LSum, 'R' the
    // same set for the right. The table must already be in edit or insert state.
    const std::string s(1, FL);
    auto& t = *tbW888;
    t.FieldByName(s + "KSm").SetAsString(common::TrimmedText(Accnt));
    // A hidden field may still hold text from an earlier account, so hidden levels are stored
    // empty and a hidden quantity as 0.
    for (int n = 1; n <= 5; ++n)
        t.FieldByName(s + "AN" + std::to_string(n))
            .SetAsString(LevelEdit(n).Visible() ? common::TrimmedText(LevelEdit(n))
                                                : std::string());
    t.FieldByName(s + "Kol").SetAsFloat(KolEdit.Visible() ? AmountOf(KolEdit) : 0);
    t.FieldByName(s + "Sum").SetAsFloat(AmountOf(VEdit));
    // On the right side of a new article the text is locked and the row keeps the one stored with
    // the left side.
    if (EditT.Enabled())
        t.FieldByName("Text").SetAsString(EditT.Text());
}

void Tform888::LoadSide() {
    // Reads back what StoreSide wrote but doesn't show or hide fields, so AccntExit has to follow,
    // as in KrgBtnClick.
    const std::string s(1, FL);
    auto& t = *tbW888;
    Accnt.SetText(t.FieldByName(s + "KSm").AsString());
    for (int n = 1; n <= 5; ++n)
        LevelEdit(n).SetText(t.FieldByName(s + "AN" + std::to_string(n)).AsString());
    KolEdit.SetText(NumberText(t.FieldByName(s + "Kol")));
    VEdit.SetText(NumberText(t.FieldByName(s + "Sum")));
    EditT.SetText(t.FieldByName("Text").AsString());
}

// Gets the open row ready but leaves posting to the caller. It returns false, before building
// anything, when the four figures add up to 0, nulls counting as 0; callers that heed the result
// cancel the row then.
bool Tform888::PrepareRowPost() {
    auto& t = *tbW888;
    const auto num = [&t](const char* f) {
        const data::Field& x = t.FieldByName(f);
        return x.IsNull() ? 0.0 : x.AsFloat();
    };
    if (num("LKol") + num("LSum") + num("RKol") + num("RSum") == 0)
        return false;
    for (const char* s : {"L", "R"}) {
        std::string shown = t.FieldByName(std::string(s) + "KSm").AsString();
        for (int n = 1; n <= 5; ++n) {
            // Empty codes leave no gap in the shown text: account 411 with codes 7, none and 3
            // reads "411/7/3".
            const std::string code =
                t.FieldByName(s + std::string("AN") + std::to_string(n)).AsString();
            if (!code.empty())
                shown += "/" + code;
        }
        t.FieldByName(std::string(s) + "AN").SetAsString(shown);
    }
    return true;
}

void Tform888::ShowTotals() {
    const auto& s = common::CurrentSession();
    const auto sum = [this](const char* f) {
        return tbW888 && tbW888->Active() ? tbW888->Sum(f) : 0.0;
    };
    edLSum.SetCaption(Masked(s.AmountMask, sum("LSum")));
    edLKol.SetCaption(Masked(s.QuantityMask, sum("LKol")));
    edRSum.SetCaption(Masked(s.AmountMask, sum("RSum")));
    edRKol.SetCaption(Masked(s.QuantityMask, sum("RKol")));
}

void Tform888::EndEntry() {
    AccntP.Hide();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EdBtn, &OkBtn, &DK, &KD, &DD, &KK})
        c->SetEnabled(true);
    SetActiveControl(&DK);
}

// ---- Closing a side ----

void Tform888::BtnEndKClick() {
    // Closing a side writes into the open row, so without one there is nothing to do.
    if (!tbW888 || !tbW888->Editing())
        return;
    KolP.Hide();
    SalK.SetCaption("");
    SalS.SetCaption("");
    Price.SetCaption("");
    if (!SideComplete()) {
        // Called for its message and for the focus on the first missing field; the result isn't
        // needed, as the side stays open either way.
        ANEnbl(9);
        return;
    }
    const auto& session = common::CurrentSession();
    // A side without quantity and amount would leave the row unstored: it stays open.
    if (AmountOf(VEdit) == 0 && (!KolEdit.Visible() || AmountOf(KolEdit) == 0)) {
        ui::ShowPlainMessage("Не е въведена стойност!");
        SetActiveControl(&VEdit);
        return;
    }
    StoreSide();
    // A correction rewrites only the side that was opened; the other side's fields stay in the
    // row, and its shown text is rebuilt along with this one.
    if (Correcting) {
        DBGrid1.SetEnabled(true);
        if (PrepareRowPost())
            tbW888->Post();
        else
            tbW888->Cancel();
        AccntP.Hide();
        OkBtn.SetEnabled(true);
        return;
    }
    if (FL == 'L') {
        tbW888->FieldByName("LWidSm").SetAsString(P1);
        PrepareRowPost(); // the grid shows the left side while the right one is entered
        // Suma is the amount the right rows have to cover and Ost what they have covered so far.
        // The row stays open, since the right side goes into the same one.
        SmText = EditT.Text();
        Suma = AmountOf(VEdit);
        Ost = 0;
        leftAccount_ = common::TrimmedText(Accnt);
        FL = 'R';
        STL.SetCaption(P2);
        ResetSidePanel(true);
        KolEdit.Clear();
        // The whole left amount is offered, so an article with a single counterpart needs only its
        // account and codes.
        VEdit.SetText(core::FloatToStr(Suma));
        EditT.SetEnabled(false);
        SetActiveControl(&Accnt);
        if (!NPSmKt.empty()) {
            Accnt.SetText(NPSmKt);
            AccntExit();
        }
        return;
    }
    tbW888->FieldByName("RWidSm").SetAsString(P2);
    // With Suma 100 and a first right row of 60, Ost is 60 and the rest 40: the row is posted and
    // row 2 opens with 40 offered. Once that is accepted the rest is 0 and the article closes. A
    // right side of 120 leaves -20 and opens a further row too.
    Ost += AmountOf(VEdit);
    const double rest = Suma - Ost;
    // Comparing the formatted texts ignores binary remainders smaller than the amount's last
    // decimal, which would otherwise keep the article open.
    if (Masked(session.AmountMask, rest) != Masked(session.AmountMask, 0)) {
        PrepareRowPost();
        tbW888->Post();
        ++Row;
        tbW888->Append();
        tbW888->FieldByName("MRow").SetAsInteger(MRow);
        tbW888->FieldByName("Row").SetAsInteger(Row);
        // StoreSide skips the locked text, so a further row gets it from SmText. Its left figures
        // stay unset, and the left total counts the amount once.
        tbW888->FieldByName("Text").SetAsString(SmText);
        // The rest of an amount is rounded to the amount's decimals.
        const double preset = common::RoundUpByMask(session.AmountMask, rest);
        ResetSidePanel(true);
        KolEdit.Clear();
        VEdit.SetText(core::FloatToStr(preset));
        SetActiveControl(&Accnt);
        return;
    }
    // A red pair moves an amount within one account, so both sides must name the same one; the
    // analytic codes aren't compared. The left account was kept in leftAccount_ because Accnt now
    // holds the right one.
    const bool red = (P1 == "-Dt" && P2 == "Dt") || (P1 == "-Kt" && P2 == "Kt");
    if (red && leftAccount_ != common::TrimmedText(Accnt)) {
        ui::ShowMessageDialog("Некоректна счетоводна операция!\r\n(-Dt/Dt или -Kt/Kt  в различни "
                              "сметки)",
                              ui::mtError, "PELVA '98", {ui::mbOK});
        tbW888->Cancel();
    } else {
        PrepareRowPost();
        tbW888->Post();
    }
    EndEntry();
}

void Tform888::RunBtnClick() {
    if (!tbW888)
        return;
    // The open row has to leave edit state before the table is walked. If it gets posted, the loop
    // below finds it by its MRow and deletes it with the rest.
    if (tbW888->Editing()) {
        try {
            if (PrepareRowPost())
                tbW888->Post();
            else
                tbW888->Cancel();
        } catch (const std::exception&) {
            tbW888->Cancel();
        }
    }
    // After a delete the next row is expected under the cursor, so moving on as well would skip
    // it.
    for (tbW888->First(); !tbW888->Eof();) {
        if (tbW888->FieldByName("MRow").AsInteger() == MRow)
            tbW888->Delete();
        else
            tbW888->Next();
    }
    ShowTotals();
    // The number is given back, so the next article takes it again.
    --MRow;
    FL = 'L';
    KolP.Hide();
    EndEntry();
}

// ---- Correction ----

void Tform888::EdBtnClick() {
    if (Correcting) {
        ui::ShowPlainMessage("Системата е в режим на корекция!");
        return;
    }
    ChP.Hide();
    EdP.Show();
    DBGrid1.SetEnabled(true);
    AccntP.Hide();
    RunBtn.Hide();
    // Stays set after a side is closed, so several rows can be corrected in turn; newBtnClick ends
    // the mode.
    Correcting = true;
}

void Tform888::DelbtnClick() {
    if (!tbW888 || tbW888->IsEmpty()) {
        ui::ShowPlainMessage("Изтриване?!");
        return;
    }
    AccntP.Hide();
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              "Pelva'98", {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // Read before First moves the cursor off the chosen row. All rows of the article go, so no
    // part of a split is left behind; the other articles keep their numbers.
    const std::int64_t article = tbW888->FieldByName("MRow").AsInteger();
    for (tbW888->First(); !tbW888->Eof();) {
        if (tbW888->FieldByName("MRow").AsInteger() == article)
            tbW888->Delete();
        else
            tbW888->Next();
    }
    if (tbW888->IsEmpty()) {
        OkBtn.SetEnabled(false);
        EdBtn.SetEnabled(false);
    }
}

void Tform888::KrgBtnClick() {
    if (!tbW888 || tbW888->IsEmpty()) {
        ui::ShowPlainMessage("Липсват въведени статии!");
        return;
    }
    // Grid columns 0 to 3 belong to the left side, those from 4 on to the right.
    const char side = DBGrid1.SelectedIndex() > 3 ? 'R' : 'L';
    const std::string kind = tbW888->FieldByName(side == 'R' ? "RWidSm" : "LWidSm").AsString();
    // The further rows of a split have no left kind, so choosing their left side opens nothing.
    if (core::Trim(kind).empty())
        return;
    FL = side;
    AccntP.Show();
    STL.SetCaption(kind);
    EditT.SetEnabled(true);
    tbW888->Edit();
    LoadSide();
    // Has to be set before AccntExit runs, which compares the account with it to decide whether
    // the loaded codes stay.
    Acc = common::TrimmedText(Accnt);
    // Keeps the cursor on the row being edited; BtnEndKClick unlocks the grid when the side
    // closes.
    DBGrid1.SetEnabled(false);
    inHandler_ = true;
    AccntExit();
    inHandler_ = false;
}

} // namespace ledger
