// The consignment-protocol windows' shared header checks and commands.
#include "sales/ProtocolWindow.h"

#include <initializer_list>
#include <utility>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/KartLookup.h"
#include "common/PeriodCheck.h"
#include "documents/DocumentDateCheck.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/TDlgForm.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/ProtocolRowViews.h"

namespace sales {

namespace protocol_window {
namespace {

constexpr const char* kCaption = "PELVA '98";

} // namespace
} // namespace protocol_window

std::string ProtocolNumberRefusal(const std::string& number) {
    // One forbidden character anywhere is enough: "12/3" is refused, "123" gives an empty string.
    // An empty number passes too.
    if (number.find_first_of("-*,./") == std::string::npos)
        return {};
    return "Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"";
}

ProtocolWindow::ProtocolWindow(ui::Component* owner, std::string name, int docType)
    : documents::TFmCust_M(owner, std::move(name)), docType_(docType) {
    BuildControls();
    ENDoc.OnExit = [this](ui::Component&) { ENDocExit(); };
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    // Each of these controls gets a tag of 107 or more in BuildControls, which GlobalEnter relies
    // on. The date fields have no handler here, so a missing date is noticed when a later control
    // is entered.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ENDoc, &Sdel, &edValuta, &edprice,
                                                              &NachPl, &btnnew, &EdBtn})
        c->OnEnter = [this](ui::Component& s) { GlobalEnter(&s); };
}

ProtocolWindow::~ProtocolWindow() = default;

bool ProtocolWindow::WithDiscounts() const {
    return docType_ == kProtocolNed;
}

void ProtocolWindow::BuildControls() {
    Label10.SetCaption("Плащане до ");
    btnStorno.SetVisible(false);
    // The tags number the header in entry order and GlobalEnter compares them with its thresholds,
    // so a new or moved field needs a tag that fits both. The two line buttons share 116, the
    // highest, and therefore require the whole header.
    const std::pair<ui::Control*, int> tags[] = {
        {&edID, 101},    {&edNm, 102},     {&edCity, 103},  {&edAddr, 104},    {&edDanN, 105},
        {&SchDate, 106}, {&Sdel, 107},     {&ENDoc, 109},   {&MaskEditd, 110}, {&SrokPL, 112},
        {&NachPl, 113},  {&edValuta, 114}, {&edprice, 115}, {&btnnew, 116},    {&EdBtn, 116}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    int order = 0;
    // Tab order follows the position in this list, from 0 for SchDate to 13 for Button1, so
    // inserting a control shifts those after it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SchDate, &Sdel, &ENDoc, &MaskEditd, &SrokPL, &NachPl, &edValuta, &LVal, &edprice,
             &btnnew, &EdBtn, &delBtn, &OkBtn, &Button1})
        c->SetTabOrder(order++);
}

void ProtocolWindow::FormCreate() {
    // The base form is set up first, so that the settings below are not overwritten by it.
    TFmCust_M::FormCreate();
    SLErr.Clear();
    SetBounds(1, 1, Width(), Height());
    DiscountFlg = false;
    // The lines keep the order they were entered in.
    if (TempCDS)
        TempCDS->SetIndexName("");
}

core::DateTime ProtocolWindow::AccountingDate() const {
    return DateOrToday(SchDate);
}

// ---- Entry order ---------------------------------------------------------------------------

void ProtocolWindow::GlobalEnter(ui::Component* Sender) {
    // In silent mode no message may wait for a user, so the header is not checked.
    if (SilentMode || Sender == nullptr)
        return;
    const int T = Sender->Tag();
    // Tags below 106 belong to the customer's own fields, which must stay reachable while the
    // customer is incomplete.
    if (T < 106)
        return;
    auto stop = [](ui::Control& c, const std::string& text) {
        ui::ShowPlainMessage(text);
        c.SetFocus();
    };
    // Customer data comes before the rest of the header, so a gap there is reported first
    // whichever control was entered.
    if (const auto missing = FirstMissingCustomerField(true); missing.Field) {
        stop(*missing.Field, missing.Text);
        return;
    }
    // From is the lowest tag that requires the field. Entering the payment way (113) requires deal
    // kind, document date and payment term, while the number (109) requires only the deal kind.
    // Each From is higher than the field's own tag, so sending the focus back to a missing field
    // does not make that field complain about itself.
    const struct {
        int From;
        bool Missing;
        ui::Control& Field;
        const char* Text;
    } header[] = {{109, common::TrimmedText(Sdel).empty(), Sdel, "Липсва вид сделка!"},
                  {112, BlankDate(MaskEditd), MaskEditd, "Липсва дата на документа!"},
                  {113, BlankDate(SrokPL), SrokPL, "Липсва срок за плащане!"},
                  {114, common::TrimmedText(NachPl).empty(), NachPl, "Липсва начин на плащане!"},
                  {115, common::TrimmedText(edValuta).empty(), edValuta, "Липсва вид валута!"}};
    // The rows are in entry order and the loop stops at the first gap, so the user gets one
    // message at a time.
    for (const auto& h : header)
        if (T >= h.From && h.Missing) {
            stop(h.Field, h.Text);
            return;
        }
}

// ---- Header fields -------------------------------------------------------------------------

void ProtocolWindow::ENDocExit() {
    // The messages and focus changes below can raise the exit event again while this handler is
    // still running; the guard makes the nested call return at once. It must stay a named local to
    // last until the end of the method.
    const ui::ReentryGuard running(inNumberExit_);
    if (running.Again())
        return;
    const std::string number = common::TrimmedText(ENDoc);
    // An empty number may be left: on 9716 the save draws one.
    if (number.empty())
        return;
    // The character check is for 9716 only; the register check after it applies to both types.
    if (WithDiscounts()) {
        if (const std::string refusal = ProtocolNumberRefusal(number); !refusal.empty()) {
            ui::ShowMessageDialog(refusal, ui::mtWarning, protocol_window::kCaption, {ui::mbOK});
            ENDoc.Clear();
            ENDoc.SetFocus();
            return;
        }
    }
    bool taken = false;
    try {
        taken = common::DocNumberExists("S_ProtVal", number, "DBSys");
    } catch (const std::exception& e) {
        // An unanswered check does not pass the number.
        ui::ShowPlainMessage(e.what());
        // The typed number is kept so that leaving the field again repeats the check, whereas a
        // number found to be taken is cleared.
        ENDoc.SetFocus();
        return;
    }
    if (taken) {
        ui::ShowPlainMessage("Съществуващ номер протокол!");
        ENDoc.Clear();
        ENDoc.SetFocus();
    }
}

void ProtocolWindow::SchDateExit() {
    TakeAccountingPeriod(*this);
}

void ProtocolWindow::MaskEditdExit() {
    // A blank date is let through here; GlobalEnter asks for it once a control with tag 112 or
    // higher is entered.
    if (BlankDate(MaskEditd))
        return;
    const std::string text = common::TrimmedText(MaskEditd);
    const auto doc = core::TryStrToDate(text);
    // CheckValueType answers true for a text that is not a date.
    if (common::CheckValueType(text, 'D', true) || !doc) {
        MaskEditd.Clear();
        MaskEditd.SetFocus();
        return;
    }
    // An accounting date that is blank or does not read is passed as no value, so the check
    // decides what to do without it.
    const auto sch =
        BlankDate(SchDate) ? std::nullopt : core::TryStrToDate(common::TrimmedText(SchDate));
    if (const std::string refusal = documents::CheckDocumentDate(doc, sch); !refusal.empty()) {
        ShowMessage788(refusal);
        MaskEditd.Clear();
        MaskEditd.SetFocus();
        return;
    }
    // The base handling runs only for a date that passed both checks.
    TFmCust_M::MaskEditdExit();
}

void ProtocolWindow::SdelExit() {
    const std::string code = common::TrimmedText(Sdel);
    std::string name;
    // The integer test comes first, so text that is not a number is refused without a lookup. The
    // name column depends on the session language: its suffix is added to "SDELKA".
    if (!core::IsValidInteger(code) ||
        !common::KartNoToName("FBDATA", "DDS_SDELKI",
                              "SDELKA" + common::CurrentSession().LanguageSuffix, code, name,
                              true)) {
        Sdel.Clear();
        SdelL.SetCaption("");
        ShowMessage788("Некоректно въведенa вид сделка");
        Sdel.SetFocus();
        return;
    }
    // The base handler runs before the VAT flag and the caption are set, so the values given here
    // are the ones that stay. Deal kind 3, for example, ends with the flag off.
    TFmCust_M::SdelExit();
    // The protocol's own rule: deal kinds 1 and 2 carry VAT.
    Fl_DDS = code == "1" || code == "2";
    SdelL.SetCaption(name);
}

// ---- Lines and commands --------------------------------------------------------------------

void ProtocolWindow::AddGoodsLines(int kind) {
    // Starts empty and is passed to the shared entry routine, which carries the warehouse from
    // line to line; a new call begins without a default.
    std::string warehouse;
    AddSalesGoodsLines(*this,
                       {.Kind = kind,
                        .DocType = docType_,
                        .Sign = protocol_rows::kGoods,
                        .Next = NextWarehouse::OfLastLine,
                        .InvoiceDialog = WithDiscounts()},
                       warehouse);
}

void ProtocolWindow::EdBtnClick() {
    // With no lines there is no current row to read the kind from.
    if (LineCount() == 0)
        return;
    const int wath = static_cast<int>(TempCDS->FieldByName("Wath").AsInteger());
    // Only these three kinds can be corrected in the goods dialog; on other lines, such as one
    // with kind 0, the button does nothing.
    if (wath != 200 && wath != 205 && wath != 210)
        return;
    // The totals are recalculated only after a correction that was accepted.
    if (CorrectSalesGoodsLine(*this, wath, docType_, protocol_rows::kGoods, WithDiscounts()))
        CalcSum(false);
}

void ProtocolWindow::Button1Click() {
    Close();
}

void ProtocolWindow::btnStornoClick() {
    ReverseDocumentOfType(docType_);
}

} // namespace sales
