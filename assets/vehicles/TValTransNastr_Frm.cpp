// The transport report's settings card.
#include "assets/vehicles/TValTransNastr_Frm.h"

#include <algorithm>

#include "catalogs/KartFields.h"
#include "common/ServerAccess.h"
#include "ledger/reports/AnalyticLevelPicks.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Value.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

std::string AccountName(const std::string& account) {
    std::string name;
    if (core::Trim(account).empty() ||
        !common::ServerSqlFields("SELECT MS_Text FROM DBPelva.MS WHERE Ms_id = :a",
                                 {{"a", data::Value(core::Trim(account))}}, "MS_Text", name))
        return {};
    return core::Trim(name);
}

void MarkRed(TValTransNastr_Frm& f) {
    if (f.KartState == 0)
        return;
    ui::Font font = f.DataFilt.GetFont();
    font.FontColor = ui::clRed;
    f.DataFilt.SetFont(font);
}

} // namespace

std::string AppendCode(const std::string& list, const std::string& code) {
    const std::string l = core::Trim(list);
    return l.empty() ? code : l + "," + code;
}

TValTransNastr_Frm::TValTransNastr_Frm(ui::Component* owner) : TFmKart(owner, "ValTransNastr_Frm") {
    SetCaption("ValTransNastr_Frm");
    tbKart.DatabaseName = "DBSys";
    tbKart.TableName = "TransportNastr";
    struct Field {
        ui::Label& L;
        const char* Caption;
        ui::Edit& E;
        const char* Name;
    };
    const Field fields[] = {
        {lbName, "Наименование", edName, "Text_Text"},
        {lbRSmetka, "Сметка за разходи", RSmetka, "RSmetka"},
        {lbRTrAn, "№ на Ан.ниво за 'Вид транспорт'", RTrAn, "RTrAn"},
        {lbRDataAn, "№ на Ан.ниво съдържащо 'Дата курс'", RDataAn, "RDataAn"},
        {lbPrSmetka, "Сметка за приходи", PrSmetka, "PrSmetka"},
        {lbPrTrAn, "№ на Ан.ниво за 'Вид транспорт'", PrTrAn, "PrTrAn"},
        {lbPRDataAn, "№ на Ан.ниво съдържащо 'Дата курс'", PRDataAn, "PRDataAn"},
        {lbPrIzpAn, "№ на Ан.ниво за 'Изпълнител'", PrIzpAn, "PrIzpAn"},
        {lbPrKlientAn, "№ на Ан.ниво съдържащо 'Краен клиент'", PrKlientAn, "PrKlientAn"},
        {lbTrFilt, " Вид транспорт", TrFilt, "TrFilt"},
        {lbDataFilt, "Дата курс", DataFilt, "DataFilt"},
        {lbIzpFilt, "Изпълнител", IzpFilt, "IzpFilt"}};
    ui::RowLayout rows(*this, catalogs::KartRowTop(0));
    int row = 0;
    for (const auto& f : fields) {
        if (&f.E == &RSmetka)
            rows.Place(f.L, f.Caption, {{&f.E, 10}, {&RSm_Text, 30}}, row);
        else if (&f.E == &PrSmetka)
            rows.Place(f.L, f.Caption, {{&f.E, 10}, {&PrSm_TExt, 30}}, row);
        else
            rows.Place(f.L, f.Caption, f.E, &f.E == &edName || row >= 9 ? 40 : 6, row);
        ++row;
        f.E.SetTag(100);
        BindField(f.E, f.Name);
    }
    const int width = std::max(560, rows.Width());
    SetBounds(Left(), Top(), width, rows.Height() + 52);
    plFind.SetBounds(0, 0, width, 34);
    plButtons.SetBounds(0, rows.Height() + 8, width, 44);
    RSmetka.OnExit = [this](ui::Component&) { RSm_Text.SetCaption(AccountName(RSmetka.Text())); };
    PrSmetka.OnExit = [this](ui::Component&) {
        PrSm_TExt.SetCaption(AccountName(PrSmetka.Text()));
    };
    TrFilt.OnDblClick = [this](ui::Component&) {
        FTrDblClick(TrFilt, RSmetka.Text(), RTrAn.Text());
    };
    DataFilt.OnDblClick = [this](ui::Component&) {
        FTrDblClick(DataFilt, RSmetka.Text(), RDataAn.Text());
    };
    IzpFilt.OnDblClick = [this](ui::Component&) {
        FTrDblClick(IzpFilt, PrSmetka.Text(), PrIzpAn.Text());
    };
}

void TValTransNastr_Frm::tbKartAfterScroll() {
    TFmKart::tbKartAfterScroll();
    RSm_Text.SetCaption(AccountName(RSmetka.Text()));
    PrSm_TExt.SetCaption(AccountName(PrSmetka.Text()));
}

void TValTransNastr_Frm::btnNewClick() {
    TFmKart::btnNewClick();
    MarkRed(*this);
}

void TValTransNastr_Frm::btnEditClick() {
    TFmKart::btnEditClick();
    MarkRed(*this);
}

void TValTransNastr_Frm::FTrDblClick(ui::Edit& list, const std::string& account,
                                     const std::string& level) {
    if (KartState == 0)
        return;
    const auto n = core::TryStrToInt(core::Trim(level));
    if (!n || *n < 1 || *n > 5 || core::Trim(account).empty())
        return;
    // The level's catalogue: the account's field MS_L<n> in the chart.
    std::string catalogue;
    const std::string field = "MS_L" + std::to_string(*n);
    if (!common::ServerSqlFields("SELECT " + field + " FROM DBPelva.MS WHERE Ms_id = :a",
                                 {{"a", data::Value(core::Trim(account))}}, field, catalogue) ||
        core::Trim(catalogue).empty())
        return;
    std::string code;
    if (!ledger::PickAnalyticLevelCode(core::Trim(catalogue), code) || code.empty())
        return;
    list.SetText(AppendCode(list.Text(), code));
}

} // namespace assets
