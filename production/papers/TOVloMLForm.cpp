// The materials dialog: its controls by rows, the stock of the issuing path, the code with its
// scanner forms and recipe filter, the staged checks, the lock and the line built on OK.
#include "production/papers/TOVloMLForm.h"

#include <cmath>
#include <limits>
#include <optional>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PostingContext.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "documents/PostingVariants.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "production/AltCodeSearch.h"
#include "production/Launchers.h"
#include "production/ProductionSettings.h"

namespace production {

// Shared by all instances of the dialog. While it is true, the key handlers below block pasting
// and the lookups in the code field, and FormInit hides "&Изход" except for waste and locked
// lines.
bool TOVloMLForm::ScanOnly = false;

namespace {

constexpr int kVloOkTag = 70;
constexpr int kSemiProduct = 0;
constexpr int kMaterial = 1;
// A full line has values 0 to 24, and OKBitBtnClick fills them by fixed position. FillFields and
// TakenBy read the same positions, so a value cannot be moved in one place alone.
constexpr std::size_t kVloValues = 25;
// The longest code the scanner may hand over.
constexpr int kMaxScannedCode = 200;
constexpr const char* kOwnAccount = "_30";
constexpr const char* kOwnThrough = "_60";

// Reads a line shorter than k as an empty value instead of running past its end. The returned
// reference points into the line, so it must not outlive it.
const std::string& VloValue(const MaterialLine& line, std::size_t k) {
    static const std::string empty;
    return k < line.size() ? line[k] : empty;
}

// The material's card fields, read with one bound statement.
struct MatCard {
    std::string Name, FirstMr, SecondMr, Koef, Gr, GrCh, GrChCh, Smetka;
    bool Stop = false;
};

// Gives nothing for an empty code, a failed query or a code without a card, so callers treat these
// three alike.
std::optional<MatCard> ReadMatCard(const std::string& code) {
    std::string res;
    if (code.empty() ||
        !common::ServerSqlFields(
            "SELECT Id, Text_Text, FirstMr, SecondMr, Koef, Gr, GrCh, GrChCh, Smetka, FlStop "
            "FROM DBKart.Mat WHERE Id = :id",
            {{"id", data::Value(code)}},
            "Id,Text_Text,FirstMr,SecondMr,Koef,Gr,GrCh,GrChCh,Smetka,FlStop", res) ||
        res.empty())
        return std::nullopt;
    auto f = core::Split(res, '\0');
    // Pads a short answer so that the indexes up to 9 below stay valid. Missing columns then read
    // as empty.
    f.resize(10);
    // The values go in by position, so the order of the strings in MatCard must follow the column
    // order of the query. Column 0, the Id, is left out.
    MatCard c{core::Trim(f[1]), core::Trim(f[2]), core::Trim(f[3]), core::Trim(f[4]),
              core::Trim(f[5]), core::Trim(f[6]), core::Trim(f[7]), core::Trim(f[8])};
    const std::string stop = core::UpperCase(core::Trim(f[9]));
    c.Stop = stop == "1" || stop == "TRUE";
    return c;
}

// A code shorter than two characters gives a shorter prefix and so matches nothing.
bool IsCylinderPrefix(const std::string& code) {
    const std::string p = core::UpperCase(code.substr(0, 2));
    return p == "CT" || p == "CF" || p == "CH" || p == "CC" || p == "CS";
}

} // namespace

// Sums the issued quantities under account, warehouse and material, the key order that NalKol
// looks up and OKBitBtnClick adds to. Two lines of 2 and 3.5 from the same stock give 5.5. A
// quantity that cannot be read counts as 0.
TakenQuantities TakenBy(const std::vector<MaterialLine>& lines) {
    TakenQuantities taken;
    for (const auto& m : lines)
        taken[{core::Trim(VloValue(m, 15)), core::Trim(VloValue(m, 17)),
               core::Trim(VloValue(m, 3))}] += core::ParseAmountDef(core::Trim(VloValue(m, 12)), 0);
    return taken;
}

// Lays out the controls and wires the events. Entering a later field checks the fields before it
// through ControlFields, and leaving a field works out what depends on it.
TOVloMLForm::TOVloMLForm(ui::Component* owner) : ui::Form(owner, "OVloMLForm") {
    SetCaption("Вложени материали");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    VidRG.SetCaption(" Вид ");
    VidRG.Items().Add("Полуфабрикат");
    VidRG.Items().Add("Материал");
    VidRG.SetColumns(2);
    VidRG.SetItemIndex(kMaterial);
    NMatE.SetMaxLength(kMaxScannedCode);
    NSkladE.SetMaxLength(20);
    // The tags are the stages of ControlFields, which checks the fields lying before the given
    // tag. Entering the quantity (30) checks warehouse and material, the second quantity (35) adds
    // the first one, and OK (70) adds both. A new field needs a tag that fits these thresholds.
    const std::pair<ui::Control*, int> tags[] = {
        {&VidRG, 3}, {&NSkladE, 5},          {&NMatE, 10},     {&KolE, 30},
        {&Kol2, 35}, {&OKBitBtn, kVloOkTag}, {&SkipBtn, 1001}, {&BitBtn2, 1002}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    OKBitBtn.SetCaption("OK");
    SkipBtn.SetCaption("&Изход");
    SkipBtn.SetCancel(true);
    SkipBtn.SetModalResult(kSkip);
    BitBtn2.SetCaption("Изход от рецептата");
    BitBtn2.SetModalResult(kStopRecipe);
    NalGB.SetCaption("Складова наличност:");
    OstKolCap.SetVisible(false);

    ui::RowLayout nal(NalGB, 18);
    nal.Place(NalKolC, "Количество :", {{&NalKolL, 14}}, 0);
    nal.Place(NalStojnC, "Стойност     :", {{&NalStojnL, 14}}, 1);
    nal.Place(NalEdCenaC, "Ед. цена      :", {{&NalEdCenaL, 14}}, 2);
    nal.SizeToFit(NalGB);
    ui::RowLayout rows(*this);
    rows.Place(NRC, "Номер ред:", {{&NRL, 6}}, 0);
    rows.PlaceFree({{&VidRG, 30}}, 1, 0, 2);
    rows.Place(NSkladC, "N склад:", {{&NSkladE, 8}, {&SkladL, 30}}, 3);
    rows.Place(NMatC, "N материал:", {{&NMatE, 20}, {&NMatL, 36}}, 4);
    rows.Place(KolRecC, "Кол-во по рецепта:", {{&KolRecL, 14}, {&OstKolCap, 30}}, 5);
    rows.Place(KolC, "Вложено кол-во:", {{&KolE, 14}, {&MqrkaL, 10}}, 6);
    rows.Place(Kol2C, "Кол-во по 2ра мярка", {{&Kol2, 14}, {&M2, 10}}, 7);
    rows.Place(SMCap, "Сметка:", {{&SMLabel, 40}}, 8);
    const int nalRows = rows.RowsFor(NalGB.Height());
    rows.PlaceFree({{&NalGB, ui::RowLayout::kOwnSize}}, 9, 0, nalRows);
    rows.PlaceFree({{&OKBitBtn}, {&SkipBtn}, {&BitBtn2}}, 9 + nalRows);
    rows.SizeToFit(*this);
    // Hidden until NMatEproc finds a card with a conversion factor.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Kol2C, &Kol2, &M2})
        c->SetVisible(false);

    // Each showing starts again with OpCode 2, so a 5 left by a cylinder scan does not carry over
    // and "@" codes are split again.
    OnShow = [this](ui::Component&) {
        OpCode = 2;
        if ((MatFilterFL || WasteFL) && NMatE.CanFocus()) {
            SetActiveControl(&NMatE);
            NMatE.SelectAll();
        }
    };
    OnKeyPress = [this](ui::Component& s, char32_t& key) {
        // The scanner's leading character is collected, never typed.
        if (ScanOnly && key == U'\x02') {
            BarCode += '\x02';
            key = 0;
            return;
        }
        common::EnterAsTab(s, key);
    };
    // The handler takes the stage from the control's own tag, so the tags must be set before the
    // fields can be entered.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&NMatE, &KolE, &Kol2, &OKBitBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    // The stock belongs to one warehouse, so it is read again when the warehouse is left. Without
    // a material there is no path to read, and GetSmIzp could complain about the missing account.
    NSkladE.OnExit = [this](ui::Component&) {
        if (!core::Trim(NMatE.Text()).empty())
            NalKol();
    };
    NMatE.OnExit = [this](ui::Component&) { NMatEExit(); };
    KolE.OnExit = [this](ui::Component&) { KolEExit(); };
    Kol2.OnExit = [this](ui::Component&) { Kol2Exit(); };
    NMatE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        if (ScanOnly && key == 'V' && (shift & ui::ssCtrl) != 0) {
            key = 0; // nothing is pasted while materials come only from the scanner
        } else if (key == ui::VK_F9 && !ScanOnly) {
            key = 0;
            StockList();
        } else if (key == ui::VK_F10 && !ScanOnly) {
            key = 0;
            PickMaterial();
        } else if (key == ui::VK_F11 && !ScanOnly) {
            key = 0;
            if (const auto code = SearchByAltCode())
                NMatE.SetText(*code);
        }
    };
    // "+" brings back the recipe's material after another code was typed. Without a recipe filter
    // the key is typed as usual.
    NMatE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+' && MatFilterFL) {
            key = 0;
            NMatE.SetText(MatFilter);
        }
    };
    NMatE.OnDblClick = [this](ui::Component&) {
        if (!ScanOnly)
            PickMaterial();
    };
    // Captures the form pointer alone and is copied into both handlers, so it stays usable after
    // the constructor has ended.
    const auto pickSklad = [this] {
        std::string chosen;
        common::ShowHelpList(NSkladE.Text(), "FBDATA", "Skld", "Id", "Text_text", "", "", "", 4,
                             702, 756, "756. Картотека - Складове", "№ Склад#100@Наименование#500",
                             0, chosen);
        if (core::Trim(chosen).empty())
            return;
        NSkladE.SetText(core::Trim(chosen));
        SetActiveControl(&NMatE);
    };
    NSkladE.OnDblClick = [pickSklad](ui::Component&) { pickSklad(); };
    NSkladE.OnKeyDown = [pickSklad](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            pickSklad();
        }
    };
    // "+" enters the stock left after the quantities already taken, "-" the quantity still needed.
    // "-" works while the remainder caption is shown, that is, when OstatukKol is not zero.
    // Clearing the key keeps the sign itself out of the field.
    KolE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        const auto& s = common::CurrentSession();
        if (key == U'+') {
            key = 0;
            KolE.SetText(core::FormatFloat(s.QuantityMask, nalKol_));
        } else if (key == U'-' && OstKolCap.Visible()) {
            key = 0;
            KolE.SetText(core::FormatFloat(s.QuantityMask, OstatukKol));
        }
    };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
}

// Text that is not a number gives NaN, so the checks can tell it from an entered 0. Callers must
// test with isnan before calculating.
double TOVloMLForm::Number(const ui::Edit& e) const {
    return core::ParseAmountDef(core::Trim(e.Text()), std::numeric_limits<double>::quiet_NaN());
}

void TOVloMLForm::SetQuantity(double q) {
    KolE.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, q));
}

// Sets the starting kind and warehouse. The report, OstatukKol and the waste and lock flags must
// be filled in before the call, because they are read here.
void TOVloMLForm::FormInit(int RSKnd, const std::string& NZPSkl) {
    if (RSKnd >= 1) {
        // RSKnd counts from 1 and the radio items from 0: 1 selects the semi-product, 2 the
        // material. The warehouse NZPSkl is taken for semi-products when it is given.
        VidRG.SetItemIndex(RSKnd - 1);
        if (VidRG.ItemIndex() == kSemiProduct && !core::Trim(NZPSkl).empty())
            NSkladE.SetText(core::Trim(NZPSkl));
    } else if (common::ReadBoolSetting(1, 380, 3712, 21)) {
        VidRG.SetItemIndex(core::Trim(Report.SmIzpNas) == kOwnAccount ? kMaterial : kSemiProduct);
    } else {
        VidRG.SetItemIndex(kMaterial);
    }
    // The hidden controls still steer the dialog: GetSmIzp reads the kind and NalKol the
    // warehouse, so the warehouse is filled in although nobody sees it.
    if (Report.Classic) {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&VidRG, &NSkladC, &NSkladE, &SkladL})
            c->SetVisible(false);
        NSkladE.SetText(core::Trim(Report.Sklad));
    }
    // Runs after the assignments above, so a warehouse given for semi-products wins over the
    // report's.
    if (core::Trim(NSkladE.Text()).empty())
        NSkladE.SetText(core::Trim(Report.Sklad));
    OstKolCap.SetVisible(!common::FloatEquals(OstatukKol, 0));
    if (OstKolCap.Visible())
        OstKolCap.SetCaption("Необходимо кол-во: " +
                             core::FormatFloat(common::CurrentSession().QuantityMask, OstatukKol));
    // Waste lines are issued from the report's warehouse even when another one was set above.
    if (WasteFL) {
        SetCaption("Използвани материали за ПОДГОТОВКА/НАСТОЙКА на машината!");
        SetColor(ui::clYellow);
        NSkladE.SetText(core::Trim(Report.Sklad));
    }
    SkipBtn.SetVisible(!ScanOnly || WasteFL || TronvelaLock);
    if (ScanOnly)
        SetBorderIcons(0);
}

// Loads the dialog from the line in RetSud, which the caller must have set. Values that are
// missing from a short line come out empty.
void TOVloMLForm::FillFields(int RSKnd, const std::string& NZPSkl) {
    const auto& s = common::CurrentSession();
    NRL.SetCaption(VloValue(RetSud, 2));
    if (RSKnd <= 0 && common::ReadBoolSetting(1, 380, 3712, 21))
        VidRG.SetItemIndex(core::TryStrToInt(core::Trim(VloValue(RetSud, 18))).value_or(kMaterial));
    // The line's own warehouse comes back unless the report fixes it (classic mode) or FormInit
    // has already put in the given semi-product warehouse.
    if (!Report.Classic && (RSKnd == 0 || RSKnd == 2 || (RSKnd == 1 && core::Trim(NZPSkl).empty())))
        NSkladE.SetText(core::Trim(VloValue(RetSud, 17)));
    // The line's own material becomes the filter. It must be set before ControlFields below, which
    // compares the code with it when the filter is on.
    MatFilter = core::Trim(VloValue(RetSud, 3));
    NMatE.SetText(MatFilter);
    NMatL.SetCaption(VloValue(RetSud, 8));
    KodMqrka = core::Trim(VloValue(RetSud, 9));
    MqrkaL.SetCaption(VloValue(RetSud, 10));
    KolRecL.SetCaption(core::FormatFloat(
        s.QuantityMask, core::ParseAmountDef(core::Trim(VloValue(RetSud, 11)), 0)));
    KolE.SetText(core::Trim(VloValue(RetSud, 12)));
    // The quantity is already in its field because stage 70 checks it too. The stock is read after
    // a passed check, so a refused line does not get a second message from NalKol.
    ControlFields(kVloOkTag);
    if (CanZapis)
        NalKol();
}

// Finds the issuing account SmIzp. A semi-product takes it from a setting, and a material takes
// the report's account or, when that is "_30", the account on its card. MSmetka becomes "_60" in
// the card case, which tells OKBitBtnClick to look up the through account; otherwise it is "0".
bool TOVloMLForm::GetSmIzp() {
    MSmetka = "0";
    if (VidRG.ItemIndex() == kSemiProduct) {
        SmIzp = core::Trim(common::GetNastr(6, 30, 311, 611));
        return true;
    }
    if (core::Trim(Report.SmIzpNas) != kOwnAccount) {
        SmIzp = core::Trim(Report.SmIzpNas);
        return true;
    }
    const auto card = ReadMatCard(core::Trim(NMatE.Text()));
    // An unknown code and a card without an account both end in the message below.
    SmIzp = card ? card->Smetka : std::string();
    MSmetka = kOwnThrough;
    if (SmIzp.empty()) {
        ui::ShowPlainMessage("Не е въведен материал или Липсва сметка ");
        return false;
    }
    return true;
}

// Reads the balance at the report's date and deducts what other lines already take. The result
// tells whether the ledger had a quantity before that deduction, so it stays true when other lines
// have used the stock up.
bool TOVloMLForm::NalKol() {
    nalKol_ = nalStojn_ = nalCena_ = 0;
    const auto& s = common::CurrentSession();
    bool any = false;
    if (GetSmIzp()) {
        const std::string sklad = core::Trim(NSkladE.Text());
        const std::string code = core::Trim(NMatE.Text());
        const std::string path =
            SmIzp + "/" + sklad + "/" + code + "/" + std::to_string(s.CurrentBranch);
        SMLabel.SetCaption(path);
        // With an unreadable report date the balance stays at zero, and OK then reports a shortage
        // for a positive quantity.
        if (const auto day = core::TryStrToDate(core::Trim(Report.Data)))
            ledger::GetAccountQtyValuePrice(path, nalKol_, nalStojn_, *day, nalCena_, false, false);
        any = !common::FloatEquals(nalKol_, 0);
        if (MMKols != nullptr) {
            const auto it = MMKols->find({SmIzp, sklad, code});
            if (it != MMKols->end()) {
                // The unit value must be worked out before the quantity is reduced. With 10 units
                // worth 50 and 4 taken, the unit is 5, and 6 units worth 30 remain.
                const double unit =
                    common::FloatEquals(nalKol_, 0) || common::FloatEquals(nalStojn_, 0)
                        ? 0
                        : nalStojn_ / nalKol_;
                nalKol_ -= common::RoundUpByMask(s.QuantityMask, it->second);
                if (nalKol_ > 0 && !common::FloatEquals(nalKol_, 0)) {
                    nalStojn_ = common::RoundUpByMask(s.AmountMask, nalKol_ * unit);
                } else {
                    // With nothing left the value and price drop to zero, while the quantity can
                    // stay negative and is shown so.
                    nalStojn_ = 0;
                    nalCena_ = 0;
                }
            }
        }
    }
    NalKolL.SetCaption(core::FormatFloat(s.QuantityMask, nalKol_));
    NalStojnL.SetCaption(core::FormatFloat(s.AmountMask, nalStojn_));
    NalEdCenaL.SetCaption(core::FormatFloat(s.PriceMask, nalCena_));
    return any;
}

// Checks the code in the field and fills in name, units and second quantity. It returns 0 when the
// code is accepted and -1 when it is refused. op 1 opens the material list first, and op 5 passes
// a code already matched to the recipe.
int TOVloMLForm::NMatEproc(int op) {
    std::string code = core::Trim(NMatE.Text());
    // After a cylinder scan OKBitBtnClick comes back here through ControlFields with op 5. The
    // code was checked during the scan, so the card is not read again.
    if (op == 5 && common::StripAfterLastDot(code) == MatFilter)
        return 0;
    if (op == 1) {
        PickMaterial();
        code = core::Trim(NMatE.Text());
    }
    const auto at = code.find('@');
    // A scanned code may carry a suffix after "@". "1001.7@25" gives the code "1001.7" and, at
    // workstation operation 0, the quantity 25; at other operations the 25 is dropped.
    if (at != std::string::npos && OpCode < 5) {
        const std::string before = code.substr(0, at);
        const std::string after = core::Trim(code.substr(at + 1));
        const std::string batch = common::TextAfterLastSeparator(before, ".");
        // Either the suffix CYL or an "I" as the fourth character of the batch marks a cylinder,
        // as in batch "123I5". Such a scan is accepted at the end of this method without pressing
        // OK.
        const bool cylinder =
            core::UpperCase(after) == "CYL" || (batch.size() >= 4 && batch[3] == 'I');
        if (cylinder) {
            OpCode = 5;
            autoAccept_ = true;
        } else if (WorkstationOperation() == 0) {
            KolE.SetText(after);
        }
        code = core::Trim(before);
        NMatE.SetText(code);
    }
    const auto card = ReadMatCard(code);
    if (!card) {
        ui::ShowPlainMessage("Няма такъв материал в картотеката!");
        SetActiveControl(&NMatE);
        return -1;
    }
    // A batch of the recipe's material is allowed: with the filter "1001" the code "1001.7" passes
    // and "1002" is refused.
    if (MatFilterFL && code != MatFilter) {
        // A cylinder code entered by hand in the visible dialog is refused even if its batch fits
        // the recipe. The exact filter code never gets this far.
        const bool typedCylinder = Visible() && !autoAccept_ && IsCylinderPrefix(code);
        if (typedCylinder || common::StripAfterLastDot(code) != MatFilter) {
            NMatE.SetText(MatFilter);
            ui::ShowPlainMessage(typedCylinder ? "Цилиндрите се избират само с баркод!"
                                               : "Избраният материал не отговаря на рецептата!");
            SetActiveControl(&NMatE);
            return -1;
        }
    }
    NMatL.SetCaption(card->Name);
    KodMqrka = card->FirstMr;
    Mr2 = card->SecondMr;
    Koef = card->Koef;
    gr_ = card->Gr;
    if (card->Stop) {
        ui::ShowPlainMessage("Този код: " + code + " е блокиран или забранен (спрян от употреба)!");
        SetActiveControl(&NMatE);
        return -1;
    }
    if (op == 1) {
        SetActiveControl(&KolE);
        return 0;
    }
    const auto& s = common::CurrentSession();
    std::string unit;
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", KodMqrka, unit, true);
    MqrkaL.SetCaption(core::Trim(unit));
    const bool second = !Koef.empty();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Kol2C, &Kol2, &M2})
        c->SetVisible(second);
    if (second) {
        // The second quantity is the first times the factor: 10 with a factor of 2.5 shows 25. An
        // unreadable first quantity counts as 0 here.
        const double factor = core::ParseAmountDef(Koef, 0);
        const double q = Number(KolE);
        Kol2.SetText(core::FormatFloat(s.QuantityMask, std::isnan(q) ? 0 : q * factor));
        std::string unit2;
        common::KartNoToName("FBDATA", "Mrka", "TextS_text", Mr2, unit2, true);
        M2.SetCaption(core::Trim(unit2));
    }
    if (autoAccept_) {
        // Cleared before the call because OKBitBtnClick can lead back into this method, which
        // would otherwise press OK again.
        autoAccept_ = false;
        OKBitBtnClick();
    }
    return 0;
}

void TOVloMLForm::NMatEExit() {
    std::string code = core::Trim(NMatE.Text());
    if (code.empty())
        return;
    // At workstation operation 1 a leading "^" marks a semi-product: "^5001@12" becomes "5001".
    // The kind is switched before NalKol runs because the issuing account depends on it.
    if (WorkstationOperation() == 1 && code[0] == '^') {
        VidRG.SetItemIndex(kSemiProduct);
        code = code.substr(1);
        const auto at = code.find('@', 1);
        if (at != std::string::npos)
            code = code.substr(0, at);
        NMatE.SetText(code);
    }
    if (NMatEproc(2) < 0)
        return;
    NalKol();
    // With this setting the quantity is entered in the second unit, and Kol2Exit converts it back,
    // so the first field is locked. Lines built silently keep their quantity.
    if (!SilentFL && Kol2.Visible() && common::ReadBoolSetting(1, 380, 3712, 29) &&
        WorkstationOperation() == 0) {
        KolE.SetReadOnly(true);
        KolE.SetColor(ui::clBtnFace);
        SetActiveControl(&Kol2);
    }
}

void TOVloMLForm::Kol2Exit() {
    const auto& s = common::CurrentSession();
    const std::string text = core::Trim(Kol2.Text());
    const auto star = text.find('*', 1);
    if (star != std::string::npos) {
        const double a = core::ParseAmountDef(core::Trim(text.substr(0, star)), 0);
        const double b = core::ParseAmountDef(core::Trim(text.substr(star + 1)), 0);
        Kol2.SetText(core::FormatFloat(s.QuantityMask, a * b));
    }
    const double second = core::ParseAmountDef(core::Trim(Kol2.Text()), 0);
    const double factor = core::ParseAmountDef(Koef, 0);
    // A zero factor would divide by zero, and a zero second quantity leaves the first as it was.
    if (!common::FloatEquals(second, 0) && !common::FloatEquals(factor, 0))
        SetQuantity(common::RoundUpByMask(s.QuantityMask, second / factor));
}

// Under the lock, holds the entered quantity within TronvelaMaxDif percent of what is needed.
// Deviations up and down count alike.
void TOVloMLForm::KolEExit() {
    if (!TronvelaLock || TronvelaMaxDif <= 0 || SilentFL)
        return;
    const double q = Number(KolE);
    if (std::isnan(q))
        return;
    const double recipe = core::ParseAmountDef(core::Trim(KolRecL.Caption()), 0);
    // Without a remainder still needed, the recipe's quantity is what is needed.
    const double needed = common::FloatEquals(OstatukKol, 0) ? recipe : OstatukKol;
    // When a line may be taken in parts, using up the whole stock is accepted although it falls
    // short of the need. A quantity above the stock also passes here, but OKBitBtnClick refuses
    // it.
    if (PartFL && (nalKol_ <= q || common::FloatEquals(q, needed)))
        return;
    if (common::FloatEquals(recipe, 0))
        return;
    // The percentage is always of the recipe's quantity, also when a remainder is needed. For a
    // recipe of 200, a need of 50 and an entry of 60, the difference of 10 is 5%. The small
    // addition keeps a value exactly at the limit from failing through rounding.
    if (std::fabs(needed - q) / (recipe / 100) <= TronvelaMaxDif + 1e-9)
        return;
    const int answer = ui::ShowMessageDialog(
        "Надхвърляте заложеният лимит от " + core::FloatToStr(TronvelaMaxDif) +
            "% разлика!!!\r\nМоля, коригирайте кол-вото за да продължите.",
        ui::mtWarning, ui::kProgramCaption, {ui::mbOK, ui::mbCancel});
    // Cancel leaves the whole recipe, while OK returns to the quantity for correction.
    if (answer == ui::mrCancel) {
        SetModalResult(kStopRecipe);
        return;
    }
    SetActiveControl(&KolE);
}

// Checks the fields in order up to the stage and leaves the result in CanZapis. The first failure
// gets the focus and ends the check.
void TOVloMLForm::ControlFields(int tag) {
    // Moving the focus inside a check fires OnEnter, which calls this method again. The inner call
    // returns before it touches CanZapis, so the outer result stands.
    const ui::ReentryGuard guard(busy_);
    if (guard.Again())
        return;
    // Set to false first, so that each early return below counts as a refusal.
    CanZapis = false;
    common::ResetSessionClock();
    if (tag >= 1000) {
        CanZapis = true;
        return;
    }
    if (tag > 5) {
        const std::string sklad = core::Trim(NSkladE.Text());
        std::string name;
        if (!common::KartNoToName("FBDATA", "Skld", "Text_Text", sklad, name, true)) {
            SkladL.SetCaption("");
            ui::ShowPlainMessage("N склад " + sklad + " не фигурира в картотеката.");
            // In classic mode the warehouse field is hidden and cannot take the focus.
            if (NSkladE.CanFocus())
                SetActiveControl(&NSkladE);
            return;
        }
        SkladL.SetCaption(core::Trim(name));
    }
    if (tag > 10) {
        const std::string code = core::Trim(NMatE.Text());
        if (!ReadMatCard(code)) {
            ui::ShowPlainMessage("Няма такъв материал в картотеката! " + code);
            SetActiveControl(&NMatE);
            return;
        }
        if (NMatEproc(OpCode) < 0)
            return;
    }
    const auto& s = common::CurrentSession();
    if (tag > 30) {
        const double q = Number(KolE);
        if (std::isnan(q)) {
            SetActiveControl(&KolE);
            return;
        }
        SetQuantity(q);
    }
    if (tag > 36) {
        // A hidden second quantity counts as 0 and cannot block the line.
        const double q2 = Kol2.Visible() ? Number(Kol2) : 0;
        if (std::isnan(q2)) {
            SetActiveControl(&Kol2);
            return;
        }
        if (Kol2.Visible())
            Kol2.SetText(core::FormatFloat(s.QuantityMask, q2));
    }
    CanZapis = true;
}

// Checks the fields and the stock, then builds RetSud and closes with mrOk. When something is
// refused, RetSud and MMKols stay as they were.
void TOVloMLForm::OKBitBtnClick() {
    const auto& s = common::CurrentSession();
    // A line built without leaving the code field has no stock read yet.
    if (common::FloatEquals(nalKol_, 0))
        NalKol();
    ControlFields(kVloOkTag);
    if (!CanZapis)
        return;
    const std::string code = core::Trim(NMatE.Text());
    const double q = common::RoundUpByMask(s.QuantityMask, Number(KolE));
    // A quantity above the stock is let through if both are equal at the precision of the quantity
    // mask, so rounding alone does not cause a shortage.
    if (q > nalKol_ && !common::FloatEquals(q, common::RoundUpByMask(s.QuantityMask, nalKol_))) {
        ui::ShowPlainMessage(
            "Недостиг на материали(стока):\r\n" + code + "-" + NMatL.Caption() +
            "\r\nНеобходимо количество: " + core::FormatFloat(s.QuantityMask, q) +
            "\r\nНалично количество: " + core::FormatFloat(s.QuantityMask, nalKol_));
        if (AFL) {
            // The automatic line is shown so that it can be corrected.
            AFL = false;
            // The nested showing builds the line itself, and its result is passed on as this
            // dialog's own. AFL is cleared first so that a further shortage returns to the
            // quantity field instead of opening the dialog again.
            SetModalResult(ShowModal());
            return;
        }
        SetActiveControl(&KolE);
        return;
    }
    if (core::Trim(NIzdelieID).empty()) {
        ui::ShowPlainMessage("Липсва код на изделието!");
        return;
    }
    const auto card = ReadMatCard(code);
    const std::string group = card ? card->Gr : gr_;
    const int kind = GetExpenseKindOfMatGroup(group);
    // "_60" is a marker, not an account. It is replaced by the first entry for the expense kind,
    // or by "2" when there is none, and then by the posting variant if that resolves to something.
    std::string through = MSmetka;
    if (through == kOwnThrough) {
        std::string found;
        // A table name cannot be bound as a parameter, so the report's value is compared and one
        // of two fixed names goes into the statement.
        const std::string table = Report.Ukaz60Mas == "Ukaz60MSMSP" ? "Ukaz60MSMSP" : "Ukaz60MSM";
        common::ServerSqlFields("SELECT MSmetka FROM DBProd." + table +
                                    " WHERE VidRazhod = :kind ORDER BY ID",
                                {{"kind", data::Value(std::to_string(kind))}}, "MSmetka", found);
        through = core::Trim(found);
        if (through.empty()) {
            ui::ShowPlainMessage("Не същестува Вид разход, по подразбиране = '2'!");
            through = "2";
        }
        // This changes the shared posting context, and the material stays in An2 after the call.
        common::CurrentPostingContext().An2 = code;
        std::string resolved;
        documents::ResolvePostingVariant(through, resolved);
        if (!core::Trim(resolved).empty())
            through = core::Trim(resolved);
    }
    // The value comes from the average price, not from a share of the stock's value: 3 units at
    // 2.50 give 7.50.
    const double value = common::RoundUpByMask(s.AmountMask, q * nalCena_);
    MaterialLine m(kVloValues);
    m[0] = core::Trim(NIzdelieID);
    m[1] = core::Trim(NRedIzd);
    m[2] = NRL.Caption();
    m[3] = code;
    m[4] = group;
    m[5] = card ? card->GrCh : std::string();
    m[6] = card ? card->GrChCh : std::string();
    m[7] = std::to_string(kind);
    m[8] = NMatL.Caption();
    m[9] = KodMqrka;
    m[10] = MqrkaL.Caption();
    m[11] =
        core::FormatFloat(s.QuantityMask, core::ParseAmountDef(core::Trim(KolRecL.Caption()), 0));
    m[12] = core::FormatFloat(s.QuantityMask, q);
    m[13] = core::FormatFloat(s.AmountMask, value);
    m[14] = core::FormatFloat(s.PriceMask, nalCena_);
    m[15] = SmIzp;
    m[16] = through;
    m[17] = core::Trim(NSkladE.Text());
    m[18] = Report.Classic && (core::Trim(Report.SmIzpNas) != kOwnAccount || Report.OPIPF == 0)
                ? "0"
                : std::to_string(VidRG.ItemIndex());
    // Values 19 and 20 come from settings, the second chosen by the report's OPVid. For a classic
    // report with OPIPF 0 they are the issuing account and the account on the product's card.
    if (!Report.Classic || Report.OPIPF != 0) {
        m[19] = core::Trim(common::GetNastr(6, 30, 311, 611));
        m[20] = core::Trim(common::GetNastr(6, 30, 311, Report.OPVid + 3));
    } else {
        m[19] = SmIzp;
        std::string own;
        common::ServerSqlFields("SELECT Smetka FROM DBKart.Mat WHERE Id = :id",
                                {{"id", data::Value(core::Trim(NIzdelieID))}}, "Smetka", own);
        m[20] = core::Trim(own);
    }
    // Records what stays in stock after this line: 10 available and 4 issued give 6. Two-character
    // groups starting with "C" and group "3" record 0, as does a stock that is used up.
    const bool keepsRest = !(group.size() == 2 && group[0] == 'C') && group != "3";
    const double rest = common::RoundUpByMask(s.QuantityMask, nalKol_ - q);
    m[21] = keepsRest && rest > 0 && !common::FloatEquals(rest, 0)
                ? core::FormatFloat(s.QuantityMask, rest)
                : "0";
    m[22] = std::to_string(WorkstationOperation());
    m[23] = WasteFL ? "True" : "False";
    m[24] = InternalZNum;
    RetSud = std::move(m);
    // Lets the next line's NalKol see the reduced stock. This only adds, so when a line is
    // corrected, the caller must first take its old quantity out, or it is counted twice.
    if (MMKols != nullptr)
        (*MMKols)[{SmIzp, core::Trim(NSkladE.Text()), code}] += q;
    SetModalResult(ui::mrOk);
}

void TOVloMLForm::PickMaterial() {
    std::string extra, result;
    const std::string filter = common::ReadBoolSetting(4, 702, 755, 605) ? "(FlMat=1)" : "";
    common::ShowHelpListEx(NMatE.Text(), "FBDATA", "Mat", "ID", "Text_Text", filter, "", extra, 755,
                           702, 4, "755. Картотека - Материали", 550, 450, -2, -2, true,
                           "Означение#150@Наименование#500", "", "", "", false, "", "", nullptr,
                           result);
    // Closing the list without a choice keeps the code already in the field.
    if (!core::Trim(result).empty())
        NMatE.SetText(core::Trim(result));
}

void TOVloMLForm::StockList() {
    catalogs::StockAvailabilityRequest r;
    if (VidRG.ItemIndex() == kMaterial) {
        r.Kind = "M";
    } else {
        // For semi-products GetSmIzp reads the account from a setting, so it cannot fail here and
        // its result is not needed.
        GetSmIzp();
        r.Kind = SmIzp;
    }
    // An unreadable report date leaves the request's default year and month.
    if (const auto day = core::TryStrToDate(core::Trim(Report.Data))) {
        const auto d = core::DecodeDate(*day);
        r.Year = d.year;
        r.Month = d.month;
    }
    r.Warehouse = core::Trim(NSkladE.Text());
    r.KolOnly = KolOnly;
    const auto res = catalogs::ShowStockLookupEx(r, core::Trim(NMatE.Text()));
    if (res.Status == catalogs::StockLookupStatus::NoData) {
        ui::ShowPlainMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    if (res.Status != catalogs::StockLookupStatus::Chosen || core::Trim(res.Code).empty())
        return;
    NMatE.SetText(core::Trim(res.Code));
    NMatL.SetCaption(res.Name);
    // Entering the quantity runs stage 30 of ControlFields, so the picked code passes the same
    // recipe and stop checks as a typed one.
    SetActiveControl(&KolE);
}

} // namespace production
