// The sales invoice as it is shown: the contract field, the grid's columns, the tab position of
// the tax-event date, quick entry of the header from the settings and the second counter.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "documents/TArhNoForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/DBGrid.h"
#include "sales/InvoiceHeaderFields.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

namespace {

constexpr int kContractFieldTag = 1000;

// Clears SilentMode on every road out of quick entry.
class SilentOff {
public:
    explicit SilentOff(bool& flag) : flag_(flag) {}
    // Writes false, not the value found at the start, so a silent mode that was already on before
    // the guard was made is off afterwards too.
    ~SilentOff() { flag_ = false; }
    SilentOff(const SilentOff&) = delete;
    SilentOff& operator=(const SilentOff&) = delete;

private:
    bool& flag_;
};

std::string SettingText(int a, int b, int c, int d) {
    return core::Trim(common::GetNastr(a, b, c, d));
}

} // namespace

// Counter 0 takes the general default at once, 1 and 2 have settings of their own, and other
// numbers are looked up in USERS_GROUP. Whatever comes back blank ends at the same default:
// counter 2 with (955, 0, 0, 16) empty gives the value of (1, 703, 789, 938).
std::string QuickEntryCustomer(int arhCounter) {
    const std::string fallback = SettingText(1, 703, 789, 938);
    std::string customer;
    switch (arhCounter) {
    case 0:
        return fallback;
    case 1:
        customer = SettingText(955, 0, 0, 15);
        break;
    case 2:
        customer = SettingText(955, 0, 0, 16);
        break;
    default:
        try {
            if (!common::KartNoToName("FBDATA", "USERS_GROUP", "DefCustID",
                                      std::to_string(arhCounter), customer, true))
                customer.clear();
        } catch (const std::exception&) {
            // A catalogue without the user groups has no default of its own.
            customer.clear();
        }
        // SettingText trims for the other branches, but the looked-up value is trimmed here; one
        // made only of spaces would otherwise pass the empty test below and block the fallback.
        customer = core::Trim(customer);
        break;
    }
    return customer.empty() ? fallback : customer;
}

// Gathers the keys first and hands them over in one call with the borrowed reads. Keys 4049, 3046,
// 904, 944, 3010 and 3061 are the ones tested by ShowContractField, ArrangeGrid, QuickEntryOn and
// StartOnSecondCounter below, so a changed key there has to change here too. The values that quick
// entry fills in, 910 to 915, are not in the list.
void TNewOtsFAFakt::ReadOpeningAhead() {
    // The creation, the showing, and the header's exits on the usual road through them.
    static const std::vector<std::array<std::int32_t, 4>> kKeys{
        {1, 703, 800, 14},   {1, 703, 800, 28},   {1, 703, 800, 31},   {1, 390, 3912, 122},
        {1, 703, 788, 999},  {1, 703, 789, 3011}, {1, 703, 789, 555},  {1, 703, 789, 4011},
        {1, 703, 800, 32},   {1, 703, 800, 33},   {1, 703, 789, 3050}, {1, 703, 615, 100},
        {1, 703, 615, 106},  {1, 703, 789, 4016}, {1, 703, 789, 4049}, {4, 802, 880, 859},
        {1, 703, 789, 3046}, {1, 703, 789, 4007}, {1, 703, 789, 3048}, {1, 703, 789, 958},
        {1, 703, 789, 3030}, {1, 703, 789, 904},  {1, 703, 789, 944},  {1, 703, 789, 3010},
        {1, 703, 789, 3061}, {1, 703, 789, 3054}, {1, 703, 789, 4037}, {4, 702, 755, 613},
        {1, 703, 789, 4047}, {1, 703, 789, 4051}, {1, 703, 789, 515},  {1, 703, 789, 3034},
        {1, 703, 789, 4005}, {1, 703, 789, 325},  {1, 703, 789, 3003}, {4, 802, 880, 501},
        {1, 703, 789, 4009}, {4, 802, 453, 1},    {1, 703, 789, 3012}, {4, 802, 880, 860}};
    // The line structure and the name of the firm's currency go with them.
    std::vector<common::AheadRead> with;
    if (auto read = common::BorrowLineStructureAhead("W789"))
        with.push_back(std::move(*read));
    if (auto read = FirmCurrencyNameAhead())
        with.push_back(std::move(*read));
    // The archive-number notice of its first save reads its settings with these.
    static const std::vector<std::array<std::int32_t, 4>> keys = [] {
        // Joined once, on the first call, and kept for later ones; kKeys itself stays unchanged.
        std::vector<std::array<std::int32_t, 4>> all = kKeys;
        const auto& notice = documents::ArchiveNoticeSettings();
        all.insert(all.end(), notice.begin(), notice.end());
        return all;
    }();
    common::ReadSettingsAhead(keys, std::move(with));
    common::OpenKartArrays({{"FBDATA", "Napr_Prod"},
                            {"DBKart", "SmPoZvena"},
                            {"FBDATA", "Klienty"},
                            {"FBDATA", "Sdelki_fakt"}});
}

void TNewOtsFAFakt::ShowContractField() {
    if (!common::ReadBoolSetting(1, 703, 789, 4049))
        return;
    // The base form's label of edPoluEGN.
    Label4.SetCaption("№ Договор");
    edPoluEGN.SetTag(kContractFieldTag);
}

// Edits a copy of the columns and writes it back at the end, so each early return leaves the
// grid's columns as they were.
void TNewOtsFAFakt::ArrangeGrid() {
    std::vector<ui::DBGridColumn> cols = DBGrid1.Columns();
    // The highest index used below is 14, so a grid with fewer than 15 columns would be read past
    // its end.
    if (cols.size() < 15)
        return;
    // This setting goes before YOSKFlag: with both on, only this layout is applied and
    // NoYOSKDiscount is not shown here.
    if (common::ReadBoolSetting(1, 703, 789, 3046)) {
        cols[1].Width = 130;
        cols[2].Width = 210;
        for (int i : {5, 6, 8, 9, 11, 12})
            cols[i].Visible = false;
    } else if (YOSKFlag) {
        NoYOSKDiscount.Show();
        cols[1].Width = 70;
        cols[2].Width = 260;
        cols[5].Visible = cols[6].Visible = false;
        cols[8].Width = 60;
        cols[8].Title = "Отс.процент";
        cols[10].Title = "Сума";
        cols[10].Width = 100;
        for (int i : {11, 12, 13, 14})
            cols[i].Visible = false;
    } else {
        return;
    }
    DBGrid1.SetColumns(std::move(cols));
}

// Setting 904 turns quick entry on for every session, 944 only for those with a counter above 0.
// With 944 alone, counter 0 gets false and counter 3 gets true.
bool TNewOtsFAFakt::QuickEntryOn() const {
    return common::ReadBoolSetting(1, 703, 789, 904) ||
           (common::ReadBoolSetting(1, 703, 789, 944) && common::CurrentSession().ArhCounter > 0);
}

// Fields are filled and their exit handlers called by hand, so the order of the blocks is the
// order in which the handlers run. The customer comes last and gets the focus, without its exit
// being called here.
void TNewOtsFAFakt::QuickEntry() {
    SilentMode = true;
    const SilentOff off(SilentMode);
    const auto& session = common::CurrentSession();

    Cnt1.SetChecked(true);
    const core::DateTime today = core::Date();
    const std::string todayText = core::FormatDateTime("dd.mm.yyyy", today);
    SchDate.SetText(todayText);
    // The comparison is strict, so 1 January 2007 is the first day that takes this branch.
    if (today.value > core::EncodeDate(2006, 12, 31).value) {
        DanL.Show();
        DanSD.Show();
        DataDanS.Show();
        const std::string tax = core::Trim(DataDanS.Text());
        // A tax-event date already entered is kept; an empty field or the bare mask of underscores
        // takes the date just put in SchDate.
        if (tax.empty() || tax == "__.__.____" || tax == "  .  .    ")
            DataDanS.SetText(SchDate.Text());
        Sdel.Hide();
        // A provisional value for the exits that run before Sdel is set again from setting 910
        // further down.
        Sdel.SetText("1");
        SdelExit();
        if (core::Trim(WidDoc.Text()).empty()) {
            WidDoc.SetText("1");
            WidDocExit();
        }
        Label11.Hide();
        SdelL.Hide();
    }

    MaskEditd.SetText(todayText);
    MaskEditdExit();
    Sdel.SetText(SettingText(1, 703, 789, 910));
    SdelExit();

    if (VatRegimeApplies(today.value)) {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&DDSRejimEd, &RejOblaganeCap, &RejimName})
            c->Show();
        // A blank setting leaves the regime field as it stands and does not run its exit.
        if (const std::string regime = SettingText(1, 703, 789, 941); !regime.empty()) {
            DDSRejimEd.SetText(regime);
            InvoiceVatRegimeExit(Ctx);
        }
    } else {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&DDSRejimEd, &RejOblaganeCap, &RejimName})
            c->Hide();
    }

    WidDoc.SetText(SettingText(1, 703, 789, 911));
    WidDocExit();
    NachPl.SetText(SettingText(1, 703, 789, 912));
    NachPlExit();

    // The currency's exit reads the rate only outside silent mode.
    SilentMode = false;
    edValuta.SetText(SettingText(1, 703, 789, 913));
    edValutaExit();
    SilentMode = true;

    const std::string fixedPrices = core::Trim(session.FixedPriceList);
    // A price list fixed for the session wins over setting 914, which is read only when there is
    // none.
    edprice.SetText(fixedPrices.empty() ? SettingText(1, 703, 789, 914) : fixedPrices);
    edpriceExit();
    Napr.SetText(SettingText(1, 703, 789, 915));
    NaprExit();

    edID.SetText(QuickEntryCustomer(session.ArhCounter));
    // Cleared before the focus moves, so whatever the focus sets off runs outside silent mode; the
    // guard's later write then changes nothing.
    SilentMode = false;
    if (edID.CanFocus())
        edID.SetFocus();
}

// Follows the same pattern as QuickEntryOn: 3010 counts for every session, 3061 only with a
// counter above 0.
void TNewOtsFAFakt::StartOnSecondCounter() {
    const bool second =
        common::ReadBoolSetting(1, 703, 789, 3010) ||
        (common::ReadBoolSetting(1, 703, 789, 3061) && common::CurrentSession().ArhCounter > 0);
    // Only a window that shows the second counter can start on it.
    if (!second || !ColPn.Visible() || !Cnt2.Visible())
        return;
    // Checking a box that is already checked changes nothing, so in that case the click handler is
    // called directly.
    if (Cnt2.Checked())
        Cnt2Click();
    else
        Cnt2.SetChecked(true);
}

} // namespace sales
