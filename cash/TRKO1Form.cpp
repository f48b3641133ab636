// The cash payment order in leva: the power of attorney, the two-pass mode and the preliminary
// order loaded into the window for posting.
#include "cash/TRKO1Form.h"

#include <memory>

#include "cash/LevaOrderRecords.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/PostedDocuments.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace cash {

namespace {

// The year of the session's accounting period.
int WorkYear() {
    const common::ClientSession* s = common::InstalledSession();
    // Without a session the year is 0, and the searches for preliminary orders then ask for year
    // 0.
    return s != nullptr ? core::DecodeDate(s->WorkPeriodStart).year : 0;
}

} // namespace

// Lays out the two-pass panel and the power of attorney, but places only the latter in the window.
// The panel stays hidden and unplaced until SetUpTwoPasses finds the mode on, and the tick starts
// set, so an order counts as posted until then.
TRKO1Form::TRKO1Form(ui::Component* owner) : CashOrderWindow(owner, OrderCurrency::Leva, true) {
    OSC_CB.SetCaption("Осчетоводяване");
    OldDocE.SetTag(30);
    OldDocE.SetMaxLength(20);
    ui::RowLayout osc(OSCPanel, 2);
    osc.PlaceFree({{&OSC_CB}}, 0);
    osc.Place(Label13, "Документ за извличане №", OldDocE, 14, 0, 1);
    osc.SizeToFit(OSCPanel);
    // The power of attorney on one row of its group, after the direction.
    GroupBox1.SetCaption("Пълномощно:");
    PMDate.SetEditMask("!99/99/9999;0;_");
    PMDate.SetMaxLength(10);
    PMOt.SetMaxLength(40);
    ui::RowLayout power(GroupBox1, Layout().RowHeight());
    power.Place(Label14, "№:", PMNum, 12, 0);
    power.Place(Label15, "Дата:", {{&PMDate, 11}, {&SpeedButton2, 2}}, 0, 1);
    power.Place(Label16, "От:", PMOt, 30, 0, 2);
    // Comes after the last Place, since the size follows from the placed controls, and before the
    // group itself is put into the window.
    power.SizeToFit(GroupBox1);
    PlaceControls(&GroupBox1);
    OSCPanel.SetVisible(false);
    OSC_CB.SetChecked(true);
    OldDocE.OnDblClick = [this](ui::Component&) { OldDocEDblClick(); };
    OldDocE.OnExit = [this](ui::Component&) { OldDocEExit(); };
    OldDocE.OnKeyUp = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
    PMDate.OnExit = [this](ui::Component&) { PMDateExit(); };
    PMDate.OnKeyPress =
        ui::Bind(static_cast<CashOrderWindow*>(this), &CashOrderWindow::DateKeyPress);
    SpeedButton2.OnClick = [this](ui::Component&) { common::PickDate(PMDate); };
    PMOt.OnExit = [this](ui::Component&) { PMOtExit(); };
}

void TRKO1Form::SetUpTwoPasses() {
    Izvlecheno = false;
    Two_Passes = common::GetNastr(1, 707, 7077, 1) == "1";
    OSCPanel.SetVisible(Two_Passes);
    if (Two_Passes) {
        // kOwnSize keeps the size the constructor gave the panel. The window is fitted again
        // afterwards because it has gained a row.
        Layout().PlaceFree({{&OSCPanel, ui::RowLayout::kOwnSize}}, NextRow());
        FitToLayout();
    }
    // The tick is the opposite of the mode: with two passes a new order starts unticked and goes
    // to the preliminary table, otherwise it starts ticked.
    OSC_CB.SetChecked(!Two_Passes);
}

std::string TRKO1Form::Masiv() const {
    return OSC_CB.Checked() ? "RKOLv" : "PreRKOLv";
}

// Has to follow the same tick as Masiv, so that a number comes from the series of its table. With
// Kasier "3", ticked gives RKOLv with RKO3 and unticked gives PreRKOLv with preRKO3.
std::string TRKO1Form::Counter() const {
    return (OSC_CB.Checked() ? "RKO" : "preRKO") + core::Trim(Kasier);
}

void TRKO1Form::OkBtnClick() {
    // The tick may have changed since the window opened, so both names are taken again before the
    // inherited handler runs.
    masiv = Masiv();
    masiv_Count = Counter();
    CashOrderWindow::OkBtnClick();
}

void TRKO1Form::FillPaymentHead(LevaOrderEntry& o) const {
    o.PMNum = PMNum.Text();
    o.PMDate = core::Trim(PMDate.Text());
    o.PMOt = PMOt.Text();
    o.Masiv = Masiv();
    // The number is handed over only when that order was really loaded; one merely typed into the
    // field is left out.
    o.OldDoc = Izvlecheno ? core::Trim(OldDocE.Text()) : "";
    o.Osc = OSC_CB.Checked();
}

void TRKO1Form::ShowStoredPaymentHead(const LevaOrderEntry& o) {
    PMNum.SetText(o.PMNum);
    PMDate.SetText(o.PMDate);
    PMOt.SetText(o.PMOt);
    // Holds the stored order's table until OkBtnClick sets it again from the tick.
    masiv = o.Masiv;
}

void TRKO1Form::PMDateExit() {
    const std::string text = core::Trim(PMDate.Text());
    // Text without a single digit counts as no date and passes, so the date is optional. Text with
    // digits that does not parse is warned about, cleared and given the focus again.
    if (text.find_first_of("0123456789") == std::string::npos || ledger::ParseDocumentDate(text))
        return;
    Warn("Некоректно въведена дата");
    PMDate.SetText("");
    SetActiveControl(&PMDate);
}

void TRKO1Form::PMOtExit() {
    // The focus goes to the OK button only when it is enabled. The cast gives both branches one
    // pointer type.
    SetActiveControl(OkBtn.Enabled() ? static_cast<ui::Control*>(&OkBtn) : &BtnAdd);
}

void TRKO1Form::OldDocEDblClick() {
    std::string res, extra;
    // Lists the work year's orders not yet posted. Picking one only fills in the number;
    // OldDocEExit loads it, and checks the posted state again because a number can also be typed.
    common::ShowHelpListEx(OldDocE.Text(), "DBSys", "preRKOLv", "NRKO", "Suma,ADate",
                           "OSCE=False AND Godina=" + std::to_string(WorkYear()), "", extra, 999,
                           999, 999, "", 320, 350, -1, -1, true, "Ордер №@Сума@Дата", "", "", "",
                           false, "", "", nullptr, res);
    if (!res.empty())
        OldDocE.SetText(res);
}

void TRKO1Form::OldDocEExit() {
    const std::string number = core::Trim(OldDocE.Text());
    if (number.empty())
        return;
    const auto found = FindPreliminaryOrder(WorkYear(), number);
    if (!found) {
        Warn("Не съществува такъв Разходен касов ордер");
    } else if (found->Osce) {
        Warn("№" + number + " e вече осчетоводен!");
        OldDocE.SetText("");
        return;
    } else {
        // The preliminary order is loaded into this window, so that the order posted from here
        // names it and it cannot be posted twice.
        std::unique_ptr<data::MemTable> records;
        const common::ClientSession* s = common::InstalledSession();
        const int user = data::ExtractDocumentRecords(
            &documents::PostedDocumentExtractor(), found->Godina, found->Mesec, 7077, found->Sar1,
            found->Sar2, true, &records, "", "", s != nullptr ? s->CurrentUserNo : 0, {});
        // The tests run in this order: a user number of at least 1, then a table that was
        // returned, and only then is it dereferenced and loaded into the window.
        Izvlecheno = user >= 1 && records && LoadStoredOrder(*records);
        if (Izvlecheno) {
            OldDocE.SetText(number);
            ViewKasaNapr();
            // The exit handlers are run by hand, as if the user had left the fields, so that what
            // they derive matches the loaded order. A blank direction is skipped.
            if (!core::Trim(NaprE.Text()).empty())
                NaprEExit();
            EOSumExit();
        }
    }
    // A loaded order is ticked, which turns Masiv and Counter to the final table and series. A
    // load that fails leaves the order unticked and so preliminary.
    OSC_CB.SetChecked(Izvlecheno);
}

} // namespace cash
