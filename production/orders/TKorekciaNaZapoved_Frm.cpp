// The correction of a production order: its controls by rows, the order's lookup, the switch to
// editing and the save as document 345.
#include "production/orders/TKorekciaNaZapoved_Frm.h"

#include <exception>
#include <memory>
#include <vector>

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UserInput.h"
#include "production/ShownDates.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/posting/ProductionOrderRowViews.h"

namespace production {

namespace {

// Drives the correction of a stored order. A number is typed or picked, ZPNumExit reads the order
// into the fields and remembers the item code and perforation it holds, editing opens the fields,
// and the save sends the new and the remembered values together in one record. The flag loaded_
// gates this path: it is set after a successful read, and without it neither editing nor saving
// starts. SetEditable derives the state of the fields and buttons from its argument and that flag.
constexpr int kCorrectionMenuGroup = 300;
constexpr int kCorrectionReopen = 2015;

// Padding to count lets the caller index the fields without checks: with count 6, a reply of two
// parts yields those two and four empty strings.
std::vector<std::string> OrderFields(const std::string& res, std::size_t count) {
    std::vector<std::string> out = core::Split(res, '\0');
    out.resize(count);
    return out;
}

} // namespace

TKorekciaNaZapoved_Frm::TKorekciaNaZapoved_Frm(ui::Component* owner)
    : ui::Form(owner, "KorekciaNaZapoved_Frm") {
    SetTag(kOrderCorrectionNed);
    SetCaption("Корекция на заповед за производство");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetKeyPreview(true);
    HotFoil.SetCaption("Hot Foil / Топъл печат");
    KorBtn.SetCaption("Корекция");
    ZapisBtn.SetCaption("Запис");
    for (ui::Edit* e : {&DataE, &ZNumE, &ProdE}) {
        e->SetReadOnly(true);
        e->SetColor(ui::clBtnFace);
    }
    ui::RowLayout rows(*this);
    rows.Place(ZPNumC, "Заповед №", {{&ZPNum, 16}}, 0);
    rows.Place(DataC, "От Дата", {{&DataE, 12}}, 1);
    rows.Place(ZNumC, "По заявка №", {{&ZNumE, 16}}, 2);
    rows.Place(ProdC, "Код на продукта", {{&ProdE, 16}, {&ProdNameL, 40}}, 3);
    rows.Place(CustItemC, "Код от клиента", {{&CustItemCode, 24}}, 4);
    rows.Place(PerfoC, "Перфорация", {{&Perfo, 40}}, 5);
    rows.PlaceFree({{&HotFoil, 30}}, 6, 1);
    rows.PlaceButtons({&KorBtn, &ZapisBtn}, 7);
    SetBounds(0, 0, rows.Width(), rows.Height());
    SetEditable(false);
    KorBtn.SetEnabled(false);
    documents::AskBeforeDroppingWork(*this, nullptr);

    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    ZPNum.OnDblClick = [this](ui::Component&) { ZPNumDblClick(); };
    ZPNum.OnExit = [this](ui::Component&) { ZPNumExit(); };
    // Leaving the read-only product code starts the editing, so moving through the fields with
    // Enter works without the button. A disabled save button is the sign that editing is not yet
    // on; without that test, leaving this field during editing would throw the focus back to the
    // customer code.
    ProdE.OnExit = [this](ui::Component&) {
        if (loaded_ && !ZapisBtn.Enabled())
            KorBtnClick();
    };
    KorBtn.OnClick = [this](ui::Component&) { KorBtnClick(); };
    ZapisBtn.OnClick = [this](ui::Component&) { ZapisBtnClick(); };
}

// Editing and saving open together, while the correction button is their reverse and also needs a
// loaded order. Set loaded_ before calling this, because the button's state is read from it here.
void TKorekciaNaZapoved_Frm::SetEditable(bool on) {
    for (ui::Edit* e : {&CustItemCode, &Perfo}) {
        e->SetReadOnly(!on);
        e->SetColor(on ? ui::clWindow : ui::clBtnFace);
    }
    HotFoil.SetEnabled(on);
    ZapisBtn.SetEnabled(on);
    KorBtn.SetEnabled(!on && loaded_);
}

void TKorekciaNaZapoved_Frm::ZPNumDblClick() {
    std::string extra, result;
    common::ShowHelpListEx(ZPNum.Text(), "FBDATA", "Prod_Plan", "NDoc", "Data,IzdelieId,ZNum,Perfo",
                           "", "", extra, 1, kCorrectionMenuGroup, kOrderCorrectionNed,
                           "Заповеди за производство", 750, 350, -1, -1, true,
                           "№ Заповед#100@От Дата#80@Код на продукта#100@По Заявка №#100@"
                           "Перфорация#150",
                           "", "", "", false, "", "", nullptr, result);
    if (core::Trim(result).empty())
        return;
    ZPNum.SetText(core::Trim(result));
    ZPNumExit();
}

bool TKorekciaNaZapoved_Frm::ZPNumExit() {
    const std::string number = core::Trim(ZPNum.Text());
    std::string res;
    // An empty number, a failed query and an empty reply end alike. The other fields keep what
    // they showed, but with loaded_ down both buttons are off and their handlers return at once.
    if (number.empty() ||
        !common::ServerSqlFields("SELECT Data, IzdelieID, ZNum, Perfo, CuItemId, HotFoil FROM "
                                 "Prod_Plan WHERE NDoc = :n",
                                 {{"n", data::Value(number)}},
                                 "Data,IzdelieID,ZNum,Perfo,CuItemId,"
                                 "HotFoil",
                                 res) ||
        res.empty()) {
        loaded_ = false;
        SetEditable(false);
        ui::ShowPlainMessage("Не съществува документ с номер  " + number);
        if (ZPNum.CanFocus())
            ZPNum.SetFocus();
        return false;
    }
    const auto f = OrderFields(res, 6);
    DataE.SetText(ShownStoredDate(f[0]));
    ProdE.SetText(core::Trim(f[1]));
    ZNumE.SetText(core::Trim(f[2]));
    Perfo.SetText(f[3]);
    CustItemCode.SetText(core::Trim(f[4]));
    // The remembered values are taken before AltNum may fill an empty code below. With no stored
    // code and an AltNum of "A7", the field shows A7 while the old value stays empty, as the order
    // holds it.
    Old_CuItemCode = CustItemCode.Text();
    Old_Perfo = f[3];
    // Accepts 1 or "true" in any casing; other text, empty included, leaves the box unchecked.
    const std::string hot = core::UpperCase(core::Trim(f[5]));
    HotFoil.SetChecked(hot == "1" || hot == "TRUE");
    std::string name;
    common::KartNoToName("FBDATA", "Mat", "Text_Text", ProdE.Text(), name, true);
    ProdNameL.SetCaption(name);
    if (CustItemCode.Text().empty()) {
        std::string alt;
        if (common::KartNoToName("FBDATA", "Mat", "AltNum", ProdE.Text(), alt, true))
            CustItemCode.SetText(core::Trim(alt));
    }
    // Comes before SetEditable, which enables the correction button only for a loaded order.
    loaded_ = true;
    SetEditable(false);
    ui::ClearUserEdited(*this); // the number only opened the stored order
    return true;
}

void TKorekciaNaZapoved_Frm::KorBtnClick() {
    if (!loaded_)
        return;
    SetEditable(true);
    if (CustItemCode.CanFocus())
        CustItemCode.SetFocus();
}

bool TKorekciaNaZapoved_Frm::ZapisBtnClick() {
    if (!loaded_)
        return false;
    // Locks the fields and the save button before sending, so a second click does not send the
    // document again. After a failure the typed values stay, and the correction button opens them
    // for another try.
    SetEditable(false);
    namespace por = order_rows;
    por::CorrectionWriter c;
    c.SetData(core::FormatDateTime("dd.mm.yyyy", core::Date())).SetNDoc(core::Trim(ZPNum.Text()));
    c.SetZNum(ZNumE.Text()).SetIzdelieID(ProdE.Text()).SetCuItemID(core::Trim(CustItemCode.Text()));
    c.SetPerfo(Perfo.Text()).SetOldCuItemID(Old_CuItemCode).SetOldPerfo(Old_Perfo);
    c.SetHotFoil(HotFoil.Checked() ? "True" : "False");
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        // The record takes its type and text from the writer at this point, so the Set calls have
        // to come earlier.
        records->AppendRecord({1, c.TipRec(), c.Sud()});
        return documents::SaveDocumentAndReopen(*this, records, *stream, core::Date(),
                                                kCorrectionReopen, kCorrectionMenuGroup);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

void OpenProductionOrderCorrection(int feature, const std::string& caption) {
    ui::Form* main = ui::App().MainForm();
    auto& f = features::CreateFeatureForm<TKorekciaNaZapoved_Frm>(main);
    // A positive feature number replaces the tag set by the constructor; a blank caption keeps the
    // constructor's title.
    f.SetTag(feature > 0 ? feature : kOrderCorrectionNed);
    if (!core::Trim(caption).empty())
        f.SetCaption(caption);
    // Inside a main window the form becomes its child and is freed on closing; without one, its
    // style and close action stay as they were.
    if (main != nullptr) {
        f.SetFormStyle(ui::FormStyle::MDIChild);
        f.OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    }
    f.Show();
}

} // namespace production
