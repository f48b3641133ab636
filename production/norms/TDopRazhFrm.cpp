// The additional-cost settings window: loading, the account checks, the variants of the cost
// account's layout and the one save.
#include "production/norms/TDopRazhFrm.h"

#include <memory>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "features/FeatureForms.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/posting/AdditionalCosts.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

// Edits the settings of the additional-cost distribution: the cost accounts, the product accounts
// and the basis of distribution. FormCreate loads them from the server; leaving a field tidies its
// text and rebuilds the matching list, DPSM or SMList, so text and list stay in step. The cost
// account must also pass a layout check against Varianti, a stored setting that can be changed
// from a key combination in the cost field. The save button repeats the tidying and the check
// before it sends everything in one call.
constexpr const char* kDopRazhCaption = "PELVA '98";
constexpr const char* kBadLayout = "Посочената сметка не е настроена правилно!";
// The four parts of the setting's key, used for both reading and writing, so the two cannot drift
// apart.
constexpr int kVariantsKey[] = {4, 550, 551, 1};

void SayToSettingsUser(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kDopRazhCaption, {ui::mbOK});
}

std::string JoinAccounts(const std::vector<std::string>& accounts) {
    std::string out;
    for (const auto& a : accounts)
        out += (out.empty() ? "" : ",") + a;
    return out;
}

// The table name is built into the query, since a name cannot be passed as a parameter; the
// callers give fixed names. A failed query gives an empty list, just like an empty table. NRed
// order matters, because the first cost account is the one checked.
std::vector<std::string> StoredAccountsOf(const char* table) {
    std::vector<std::string> out;
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable(std::string("SELECT Smetka FROM DBSys.") + table + " ORDER BY NRed",
                               {}, 1, rows) &&
        rows)
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back(core::Trim(rows->FieldByName("Smetka").AsString()));
    return out;
}

} // namespace

// Removes spaces and tabs anywhere, then one closing comma: " 601, 602 ," becomes "601,602".
std::string NormalizeAccountList(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\t')
            out += c;
    if (!out.empty() && out.back() == ',')
        out.pop_back();
    return out;
}

// Skips empty items, so "601,,602" gives two accounts and a lone comma gives none.
std::vector<std::string> AccountsOfList(const std::string& normalized) {
    std::vector<std::string> out;
    for (const auto& a : core::Split(normalized, ','))
        if (!a.empty())
            out.push_back(a);
    return out;
}

TDopRazhFrm::TDopRazhFrm(ui::Component* owner) : ui::Form(owner, "DopRazhFrm") {
    SetCaption("551.Разпределяне на ДР по ГП");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Single);
    GroupBox1.SetCaption(" Счетоводна сметка за разходите ");
    RSM.SetHint("Счетоводна сметка в която ще се натрупват разходите");
    GroupBox2.SetCaption(" Счетоводни сметки за ГП ");
    VidRzp.SetCaption(" Разпределят се ");
    // The order carries meaning: the item's index, 0 or 1, is the value loaded and saved as Rzp.
    VidRzp.Items().SetText("Месечен оборот\nТекущо салдо");
    BitBtn1.SetCaption("Запис");
    BitBtn2.SetCaption("Изход");
    RSM.SetMaxLength(250);
    GPSM.SetMaxLength(250);

    // The two boxes are fitted to their fields first, because the form's rows below are reckoned
    // from the finished height of GroupBox1. If that takes 3 rows, the boxes start at rows 0 and
    // 3, VidRzp at 6 and the buttons at 9.
    ui::RowLayout cost(GroupBox1, 18);
    cost.PlaceFree({{&RSM, 40}}, 0);
    cost.SizeToFit(GroupBox1);
    ui::RowLayout products(GroupBox2, 18);
    products.PlaceFree({{&GPSM, 40}}, 0);
    products.SizeToFit(GroupBox2);
    ui::RowLayout rows(*this);
    const int boxRows = rows.RowsFor(GroupBox1.Height());
    rows.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, boxRows);
    rows.PlaceFree({{&GroupBox2, ui::RowLayout::kOwnSize}}, boxRows, 0, boxRows);
    rows.PlaceFree({{&VidRzp, 40}}, 2 * boxRows, 0, 3);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, 2 * boxRows + 3);
    rows.SizeToFit(*this);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    RSM.OnExit = [this](ui::Component&) { RSMExit(); };
    GPSM.OnExit = [this](ui::Component&) { GPSMExit(); };
    RSM.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        RSMKeyDown(key, shift);
    };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
}

void TDopRazhFrm::FormCreate() {
    DPSM = StoredAccountsOf("DopRazhSM");
    SMList = StoredAccountsOf("GPSmetki");
    std::string rzp;
    common::ServerSqlFields("SELECT Rzp FROM DBSys.DopRazhSM ORDER BY NRed LIMIT 1", {}, "Rzp",
                            rzp);
    // A missing or unreadable value, or any number but 1, selects the first option.
    VidRzp.SetItemIndex(core::TryStrToInt(core::Trim(rzp)).value_or(0) == 1 ? 1 : 0);
    RSM.SetText(JoinAccounts(DPSM));
    GPSM.SetText(JoinAccounts(SMList));
    Varianti = common::GetNastr(kVariantsKey[0], kVariantsKey[1], kVariantsKey[2], kVariantsKey[3]);
}

void TDopRazhFrm::GPSMExit() {
    // Product accounts are only tidied and split; no check against the chart of accounts is made
    // for them.
    GPSM.SetText(NormalizeAccountList(GPSM.Text()));
    SMList = AccountsOfList(GPSM.Text());
}

bool TDopRazhFrm::CostAccountAccepted() {
    // An empty list is refused without a message, so callers test for it themselves. Otherwise the
    // first account in the list is the one looked up.
    if (DPSM.empty())
        return false;
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT MS_Levels, MS_L1, MS_L2, MS_L3 FROM DBPelva.MS WHERE Ms_id = :A",
            {{"A", data::Value(DPSM.front())}}, "MS_Levels,MS_L1,MS_L2,MS_L3", res) ||
        res.empty()) {
        SayToSettingsUser("Посочената сметка липсва в сметкоплана");
        return false;
    }
    // The fields come back in one string parted by null characters, in the order they were asked
    // for: the level count at 0, the three levels at 1 to 3. An unreadable count becomes 0 and
    // fails the test for at least two levels.
    const int levels = core::TryStrToInt(core::Trim(common::Qstr(res, 0, U'\0'))).value_or(0);
    if (levels < 2 ||
        !CostAccountLayoutFits(Varianti, common::Qstr(res, 1, U'\0'), common::Qstr(res, 2, U'\0'),
                               common::Qstr(res, 3, U'\0'))) {
        SayToSettingsUser(kBadLayout);
        RSM.SetFocus();
        return false;
    }
    return true;
}

void TDopRazhFrm::RSMExit() {
    RSM.SetText(NormalizeAccountList(RSM.Text()));
    DPSM = AccountsOfList(RSM.Text());
    // The result is not used: the user is warned but the text stays, and the save runs the same
    // check again and stops on it.
    if (!DPSM.empty())
        CostAccountAccepted();
}

void TDopRazhFrm::RSMKeyDown(int& key, ui::ShiftState shift) {
    // Alt must be the only modifier held. Other keys leave with their code unchanged.
    if ((key != 78 && key != 110) || shift != ui::ssAlt)
        return;
    key = 0;
    std::string value = Varianti;
    if (!ui::InputQuery("PELVA '98", "Варианти за настройка на сметка за ДР", value))
        return;
    value = core::Trim(value);
    // A blank or unchanged answer is not stored, so the setting cannot be emptied from here.
    if (value.empty() || value == Varianti)
        return;
    // Written at once, independently of the save button. Varianti is updated too, so the next
    // account check already uses the new variants.
    common::SetNastr(kVariantsKey[0], kVariantsKey[1], kVariantsKey[2], kVariantsKey[3], value);
    Varianti = value;
}

void TDopRazhFrm::BitBtn1Click() {
    // Rebuilds both lists from the current text instead of relying on the exit handlers having
    // run. The empty test comes before the account check, which needs a first account and asks the
    // server.
    RSM.SetText(NormalizeAccountList(RSM.Text()));
    DPSM = AccountsOfList(RSM.Text());
    GPSMExit();
    if (DPSM.empty() || SMList.empty()) {
        SayToSettingsUser("Посочете поне една сметка!");
        return;
    }
    if (!CostAccountAccepted())
        return;
    std::string msg;
    // Sends the tidied texts, not the lists. Success shows no message and leaves the window open;
    // a refusal shows the server's text or, if it is empty, the general one.
    if (!common::ConnectedServer().Prod_SaveAdditionalCostSettings(
            RSM.Text(), GPSM.Text(), VidRzp.ItemIndex() == 1 ? 1 : 0, msg))
        SayToSettingsUser(msg.empty() ? std::string("Настройките не са записани!") : msg);
}

void TDopRazhFrm::BitBtn2Click() {
    Close();
}

void RegisterAdditionalCostSettingsWindow() {
    features::RegisterFeatureWindow<TDopRazhFrm>("TDopRazhFrm");
}

} // namespace production
