// The product line dialog: its controls by rows, the staged checks and the recipe explosion.
#include "production/TOPLIzdKForm.h"

#include <cmath>
#include <limits>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "production/TPrPlanProiz.h"

namespace production {

namespace {

// Runs the product line dialog as a chain of checks driven by control tags. Entering a control
// calls ControlFields with its tag, which checks what the earlier controls hold and sends the
// focus back to the first that fails. The last stage explodes the recipe into PVloMat and locks
// the three inputs, so the lines and the inputs stay in step. OK runs the chain again and, if
// CanZapis comes out true, packs the line into RetSud and closes the dialog.
constexpr int kIzdColumns = 8;
// Above 30, so that the OK stage runs all the checks, and below 1000, where ControlFields returns
// without checking.
constexpr int kIzdOkTag = 70;
// The issuing account that stands for the material's own account.
constexpr const char* kMaterialOwnAccount = "_60";

// NaN marks unreadable text, so the caller can tell it from a typed zero; test it with std::isnan,
// since NaN compares unequal even to itself.
double IzdNumber(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), std::numeric_limits<double>::quiet_NaN());
}

// A position past the end of a short line reads as empty. The static string keeps the returned
// reference valid after the call; a reference into the line lives only as long as the line.
const std::string& IzdValue(const std::vector<std::string>& line, std::size_t k) {
    static const std::string empty;
    return k < line.size() ? line[k] : empty;
}

} // namespace

TOPLIzdKForm::TOPLIzdKForm(ui::Component* owner) : ui::Form(owner, "OPLIzdKForm") {
    SetCaption("Изделия");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    NMatE.SetTag(10);
    NRecE.SetTag(20);
    KolE.SetTag(30);
    OKBitBtn.SetTag(kIzdOkTag);
    QuitBtn.SetTag(1001);
    OKBitBtn.SetCaption("OK");
    QuitBtn.SetCaption("&Изход");
    QuitBtn.SetCancel(true);
    QuitBtn.SetModalResult(ui::mrCancel);
    RedSG.SetColCount(kIzdColumns);
    RedSG.SetRowCount(2);
    RedSG.SetFixedCols(0);
    const char* headings[kIzdColumns] = {"N ред", "N склад",    "N материал", "Наименование",
                                         "Мярка", "По рецепта", "Вложено",    "Стойност"};
    for (int c = 0; c < kIzdColumns; ++c)
        RedSG.SetCells(c, 0, headings[c]);

    ui::RowLayout rows(*this);
    rows.Place(NRC, "Ред N:", {{&NRL, 6}}, 0);
    rows.Place(NMatC, "N изделие:", {{&NMatE, 20}, {&NMatL, 40}}, 1);
    rows.Place(NRecC, "N рецепта:", {{&NRecE, 10}, {&NRecL, 40}}, 2);
    rows.Place(KolC, "Количество:", {{&KolE, 14}, {&MqrkaL, 10}}, 3);
    rows.PlaceFree({{&RedSG, 100}}, 4, 0, 10);
    rows.PlaceFree({{&OKBitBtn}, {&QuitBtn}}, 14);
    rows.SizeToFit(*this);

    // The line number is read on show because the report assigns it after construction. NMatE is
    // disabled once the recipe has been exploded, hence the CanFocus test.
    OnShow = [this](ui::Component&) {
        NRL.SetCaption(LineNo);
        if (NMatE.CanFocus())
            SetActiveControl(&NMatE);
    };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // The product field comes first and has nothing before it to check, and the exit button is
    // left out so that moving to it raises no message.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&NRecE, &KolE, &OKBitBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
    // F1 in the quantity: the preliminary plan of this product line.
    KolE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key != ui::VK_F1)
            return;
        // Unreadable text becomes 0 and is refused together with zero and negative quantities; the
        // key is then left as it came.
        const double kol = core::ParseAmountDef(core::Trim(KolE.Text()), 0);
        if (core::Trim(NMatE.Text()).empty() || core::Trim(NRecE.Text()).empty() || !(kol > 0))
            return;
        key = 0;
        OpenPreliminaryPlanFor(NMatE.Text(), NRecE.Text(), kol);
    };
}

// A stage runs when the tag is above its number: tag 30 checks the product and the recipe, tag 70
// adds the quantity. CanZapis becomes true only when the run reaches the last line, so each early
// return past the guard leaves it false.
void TOPLIzdKForm::ControlFields(int tag) {
    // Moving the focus or showing a message in here can fire OnEnter again; the nested call
    // returns before it touches CanZapis.
    const ui::ReentryGuard guard(busy_);
    if (guard.Again())
        return;
    CanZapis = false;
    if (tag >= 1000)
        return;
    NRL.SetCaption(LineNo);
    const std::string product = core::Trim(NMatE.Text());
    if (tag > 10) {
        std::string name;
        // The full code is tried first, then the code without its last dotted part, so a suffixed
        // code passes when its base code has a card. An empty code fails without a lookup.
        const bool known =
            !product.empty() &&
            (common::KartNoToName("FBDATA", "Mat", "Text_Text", product, name, true) ||
             common::KartNoToName("FBDATA", "Mat", "Text_Text", common::StripAfterLastDot(product),
                                  name, true));
        if (!known) {
            NMatL.SetCaption("");
            ui::ShowPlainMessage("N изделие " + product + " не фигурира в картотеката.");
            SetActiveControl(&NMatE);
            return;
        }
        NMatL.SetCaption(core::Trim(name));
        // Cleared first, so the previous product's unit cannot stay behind if the read yields
        // nothing.
        firstMr_.clear();
        common::ServerSqlFields("SELECT FirstMr FROM DBKart.Mat WHERE Id = :id",
                                {{"id", data::Value(product)}}, "FirstMr", firstMr_);
        firstMr_ = core::Trim(firstMr_);
        std::string unit;
        common::KartNoToName("FBDATA", "Mrka", "TextS_text", firstMr_, unit, true);
        MqrkaL.SetCaption(core::Trim(unit));
    }
    if (tag > 20 && core::Trim(NRecE.Text()).empty()) {
        SetActiveControl(&NRecE);
        return;
    }
    if (tag > 30) {
        // Zero gets past this test and is refused, with a message, by InsertRecRedove.
        const double kol = IzdNumber(KolE.Text());
        if (std::isnan(kol)) {
            SetActiveControl(&KolE);
            return;
        }
        // Entering the OK button and then clicking it both reach this stage; lines already built
        // are kept rather than exploded twice.
        if (PVloMat.empty()) {
            KolE.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, kol));
            if (!InsertRecRedove(kol)) {
                SetActiveControl(&KolE);
                return;
            }
            for (ui::Edit* e : {&NMatE, &NRecE, &KolE})
                e->SetEnabled(false);
        }
    }
    CanZapis = true;
}

// Rebuilds PVloMat from the recipe. It returns false with the list empty when the quantity is zero
// or the recipe gives no result, and the caller then goes back to the quantity.
bool TOPLIzdKForm::InsertRecRedove(double quantity) {
    PVloMat.clear();
    if (common::FloatEquals(quantity, 0)) {
        ui::ShowPlainMessage("Въведете количество различно от нула!");
        return false;
    }
    const std::string product = core::Trim(NMatE.Text());
    const auto needs = ExplodeRecipe(product, core::Trim(NRecE.Text()), quantity);
    if (!needs)
        return false;
    const auto& s = common::CurrentSession();
    const auto date = core::TryStrToDate(core::Trim(ZaData));
    for (const RecipeNeed& n : *needs) {
        // The report's account serves for the materials unless it is empty or the marker; in those
        // cases the account is read from the card of each material in turn.
        std::string account = core::Trim(SmIzp);
        if (account == kMaterialOwnAccount || account.empty()) {
            account.clear();
            common::ServerSqlFields("SELECT Smetka FROM DBKart.Mat WHERE Id = :id",
                                    {{"id", data::Value(n.NeedID)}}, "Smetka", account);
            account = core::Trim(account);
        }
        const double kol = common::RoundUpByMask(s.QuantityMask, n.Kol);
        // Without a readable report date no stock is looked up, so the price stays 0 and the
        // line's value with it.
        double have = 0, value = 0, price = 0;
        if (date)
            ledger::GetAccountQtyValuePrice(account + "/" + Sklad + "/" + n.NeedID + "/" +
                                                std::to_string(s.CurrentBranch),
                                            have, value, *date, price, false, false);
        // Fields are addressed by position, and those not set below stay empty. ShowMaterials and
        // OKBitBtnClick read the same positions, so a change here must be made there too.
        MaterialLine m(25);
        m[0] = product;
        m[1] = LineNo;
        m[2] = std::to_string(PVloMat.size() + 1);
        m[3] = n.NeedID;
        m[8] = n.Name;
        m[9] = n.MrId;
        m[10] = n.MrName;
        m[11] = core::FormatFloat(s.QuantityMask, common::RoundUpByMask(s.QuantityMask, n.Kol));
        // The quantity by recipe and the quantity put in start out equal.
        m[12] = core::FormatFloat(s.QuantityMask, kol);
        // The value comes from the rounded quantity, so it agrees with the one stored beside it:
        // 2.5 at a price of 3.2 gives 8.
        m[13] = core::FormatFloat(s.AmountMask, common::RoundUpByMask(s.AmountMask, kol * price));
        m[14] = core::FormatFloat(s.PriceMask, price);
        m[15] = account;
        m[17] = Sklad;
        m[21] = "0";
        m[23] = "False";
        PVloMat.push_back(std::move(m));
    }
    ShowMaterials();
    return true;
}

void TOPLIzdKForm::ShowMaterials() {
    // Keeps at least one row under the headings: no lines give 2 rows, three lines give 4. Row 1
    // is then blanked, so an empty list leaves no old text in it.
    RedSG.SetRowCount(PVloMat.empty() ? 2 : static_cast<int>(PVloMat.size()) + 1);
    for (int c = 0; c < kIzdColumns; ++c)
        RedSG.SetCells(c, 1, "");
    // Maps grid columns to positions in a material line, in the order of the headings: column 0
    // shows position 2, column 7 shows position 13.
    constexpr std::size_t kShown[kIzdColumns] = {2, 17, 3, 8, 10, 11, 12, 13};
    for (std::size_t i = 0; i < PVloMat.size(); ++i)
        for (int c = 0; c < kIzdColumns; ++c)
            RedSG.SetCells(c, static_cast<int>(i) + 1, IzdValue(PVloMat[i], kShown[c]));
}

void TOPLIzdKForm::OKBitBtnClick() {
    // The result is taken from this call, not from the CanZapis left by entering the button.
    ControlFields(kIzdOkTag);
    if (!CanZapis)
        return;
    const auto& s = common::CurrentSession();
    double sum = 0;
    // Adds up the values as they were rounded and formatted in the lines, so the total matches the
    // grid; an unreadable value counts as 0.
    for (const auto& m : PVloMat)
        sum += core::ParseAmountDef(core::Trim(IzdValue(m, 13)), 0);
    sum = common::RoundUpByMask(s.AmountMask, sum);
    const double kol = IzdNumber(KolE.Text());
    std::string unit;
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", firstMr_, unit, true);
    // Positions 15 to 21 are not filled here and go back empty.
    RetSud.assign(22, "");
    RetSud[0] = LineNo;
    RetSud[1] = core::Trim(NMatE.Text());
    RetSud[2] = NMatL.Caption();
    RetSud[3] = core::Trim(NRecE.Text());
    RetSud[4] = firstMr_;
    RetSud[5] = core::Trim(unit);
    RetSud[6] = core::FormatFloat(s.QuantityMask, kol);
    // The products are received at the value of the materials put into them.
    RetSud[7] = core::FormatFloat(s.AmountMask, sum);
    RetSud[8] = "0";
    RetSud[9] = SmZapr;
    RetSud[10] = "0";
    RetSud[11] = core::Trim(KolE.Text());
    RetSud[12] = core::FormatFloat(s.AmountMask, sum);
    RetSud[13] = "False";
    RetSud[14] = "0";
    SetModalResult(ui::mrOk);
}

} // namespace production
