// The product line dialog: its controls by rows, the staged checks and the recipe explosion.
#include "production/TOPLIzdKForm.h"

#include <cmath>
#include <limits>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"

namespace production {

namespace {

constexpr int kIzdColumns = 9;
constexpr int kIzdOkTag = 70;
// The issuing account that stands for the material's own account.
constexpr const char* kMaterialOwnAccount = "_60";

int WorkstationOperation() {
    const TDataSnapClient_Frm* m = DataModule();
    return m != nullptr ? m->ProdOperation : 0;
}

double IzdNumber(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), std::numeric_limits<double>::quiet_NaN());
}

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
    const char* headings[kIzdColumns] = {"N ред",        "N склад", "N материал",
                                         "Наименование", "Мярка",   "По рецепта",
                                         "Вложено",      "Вид",     "Стойност"};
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

    OnShow = [this](ui::Component&) {
        NRL.SetCaption(LineNo);
        if (NMatE.CanFocus())
            SetActiveControl(&NMatE);
    };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&NRecE, &KolE, &OKBitBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
}

void TOPLIzdKForm::ControlFields(int tag) {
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
        const double kol = IzdNumber(KolE.Text());
        if (std::isnan(kol)) {
            SetActiveControl(&KolE);
            return;
        }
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
    bool stop = false;
    for (const RecipeNeed& n : *needs) {
        if (stop)
            break;
        std::string card;
        common::ServerSqlFields("SELECT Id, Gr, FLMat, FLGp FROM DBKart.Mat WHERE Id = :id",
                                {{"id", data::Value(n.NeedID)}}, "Id,Gr,FLMat,FLGp", card);
        auto f = core::Split(card, '\0');
        f.resize(4);
        if (core::Trim(f[0]) != n.NeedID) {
            ui::ShowPlainMessage("Материал: '" + n.NeedID + "' (" +
                                 std::to_string(core::Length(n.NeedID)) + " символа)\r\n" +
                                 " Не е намерен в картотеката!");
            continue;
        }
        const int vidMat = core::Trim(f[2]) == "1"   ? 2
                           : core::Trim(f[3]) == "1" ? 1
                                                     : WorkstationOperation();
        const double kol = common::RoundUpByMask(s.QuantityMask, n.Kol);
        double remainder = n.PartFl ? kol : 0;
        for (;;) {
            MaterialLine m(25);
            m[0] = product;
            m[1] = LineNo;
            m[2] = "*";
            m[3] = n.NeedID;
            m[4] = core::Trim(f[1]);
            m[8] = n.Name;
            m[9] = n.MrId;
            m[10] = n.MrName;
            m[11] = core::FormatFloat(s.QuantityMask, kol);
            m[12] =
                core::FormatFloat(s.QuantityMask, n.PartFl && remainder < kol ? remainder : kol);
            m[13] = m[14] = m[15] = m[16] = "0";
            m[17] = core::Trim(Report.Sklad);
            m[18] = n.Kind == "1" ? "1" : "0";
            const int r = OPMaterial("*", m, AutoKol && !n.PartFl, remainder, vidMat, false,
                                     n.PartFl, n.Tochki);
            if (r == ui::mrOk) {
                if (MatExist(m)) {
                    ui::ShowPlainMessage(
                        "Такъв материал съществува. Корeгирайте количеството!\r\nРед №: " + m[2] +
                        "\r\nМатериал: " + m[3] + " - " + m[8] + "\r\n\r\n" +
                        "Дублираният ред няма да бъде обработен!");
                    break;
                }
                m[2] = std::to_string(PVloMat.size() + 1);
                const double used = core::ParseAmountDef(core::Trim(m[12]), 0);
                PVloMat.push_back(std::move(m));
                ShowMaterials();
                if (!n.PartFl || used <= 0)
                    break;
                remainder = common::RoundUpByMask(s.QuantityMask, remainder - used);
                if (remainder <= 0 || common::FloatEquals(remainder, 0))
                    break;
                continue;
            }
            // A refused line under scan-only keeps the product line from being taken.
            CanZapis = !TOVloMLForm::ScanOnly;
            stop = r == TOVloMLForm::kStopRecipe;
            break;
        }
    }
    ShowMaterials();
    return true;
}

int TOPLIzdKForm::OPMaterial(const std::string& nr, MaterialLine& Sud, bool AutoFL, double OstKol,
                             int VidMat, bool Waste, bool PartidnoVlagane, double MaxDif) {
    auto d = ui::MakeForm<TOVloMLForm>();
    d->Report = Report;
    d->TronvelaLock = LockMats;
    d->TronvelaMaxDif = MaxDif;
    d->PartFL = PartidnoVlagane;
    d->MMKols = &MMTbKols;
    d->NIzdelieID = core::Trim(NMatE.Text());
    bool filter = false;
    if (LockMats) {
        filter = core::Trim(Sud.size() > 4 ? Sud[4] : std::string()) == "1";
        TOVloMLForm::ScanOnly = filter;
    }
    d->WasteFL = Waste;
    d->SilentFL = true;
    d->MatFilterFL = filter;
    d->OstatukKol = OstKol;
    d->FormInit(VidMat, core::Trim(common::GetNastr(1, 380, 3712, 34)));
    d->AFL = AutoFL;
    d->KolOnly = common::ReadBoolSetting(1, 390, 3912, 105);
    d->NRL.SetCaption(nr);
    d->NRedIzd = LineNo;
    d->RetSud = Sud;
    if (Sud.size() > 3 && !core::Trim(Sud[3]).empty())
        d->FillFields(VidMat, core::Trim(common::GetNastr(1, 380, 3712, 34)));
    else
        d->KolE.SetText("0");
    d->SilentFL = false;
    int result = 0;
    if (!AutoFL) {
        result = d->ShowModal();
    } else {
        d->OKBitBtnClick();
        result = d->ModalResult();
    }
    if (result == ui::mrOk)
        Sud = d->RetSud;
    return result;
}

bool TOPLIzdKForm::MatExist(const MaterialLine& line) const {
    for (const auto& m : PVloMat)
        if (IzdValue(m, 23) != "True" && IzdValue(m, 3) == IzdValue(line, 3) &&
            IzdValue(m, 17) == IzdValue(line, 17))
            return true;
    return false;
}

void TOPLIzdKForm::ShowMaterials() {
    RedSG.SetRowCount(PVloMat.empty() ? 2 : static_cast<int>(PVloMat.size()) + 1);
    for (int c = 0; c < kIzdColumns; ++c)
        RedSG.SetCells(c, 1, "");
    const auto& s = common::CurrentSession();
    for (std::size_t i = 0; i < PVloMat.size(); ++i) {
        const MaterialLine& m = PVloMat[i];
        const int row = static_cast<int>(i) + 1;
        const auto qty = [&s, &m](std::size_t k) {
            return core::FormatFloat(s.QuantityMask,
                                     core::ParseAmountDef(core::Trim(IzdValue(m, k)), 0));
        };
        const std::string kind = IzdValue(m, 23) == "True"            ? "W"
                                 : core::Trim(IzdValue(m, 18)) != "0" ? "M"
                                                                      : "ПФ";
        const std::string cells[kIzdColumns] = {
            IzdValue(m, 2), IzdValue(m, 17), IzdValue(m, 3), IzdValue(m, 8), IzdValue(m, 10),
            qty(11),        qty(12),         kind,           qty(13)};
        for (int c = 0; c < kIzdColumns; ++c)
            RedSG.SetCells(c, row, cells[c]);
    }
}

void TOPLIzdKForm::OKBitBtnClick() {
    ControlFields(kIzdOkTag);
    if (!CanZapis)
        return;
    const auto& s = common::CurrentSession();
    double sum = 0;
    for (const auto& m : PVloMat)
        sum += core::ParseAmountDef(core::Trim(IzdValue(m, 13)), 0);
    sum = common::RoundUpByMask(s.AmountMask, sum);
    const double kol = IzdNumber(KolE.Text());
    std::string unit;
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", firstMr_, unit, true);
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
