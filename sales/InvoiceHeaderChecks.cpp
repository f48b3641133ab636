// The header of the sales invoice windows: kind, direction, entry order and number.
#include "sales/InvoiceHeaderChecks.h"

#include <exception>
#include <initializer_list>
#include <utility>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/PeriodCheck.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/DocumentDateCheck.h"
#include "documents/TFmCust_M.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DirectionInvoiceParts.h"

namespace sales {

namespace {

// Says the refusal, empties the field, its name and alsoEmpty, and moves the focus to focus.
bool Refuse(const CheckReply& reply, const std::string& text, ui::Edit& field, ui::Label& name,
            ui::Control& focus, ui::Edit* alsoEmpty = nullptr) {
    reply.Say(text);
    field.Clear();
    name.SetCaption("");
    if (alsoEmpty != nullptr)
        alsoEmpty->Clear();
    reply.Focus(focus);
    return false;
}

// The code typed; an empty field's name is cleared.
std::string CodeOrNoName(const ui::Edit& field, ui::Label& name) {
    std::string code = common::TrimmedText(field);
    if (code.empty())
        name.SetCaption("");
    return code;
}

} // namespace

bool BlankDate(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    return t.empty() || t == "__.__.____" || t == "  .  .    " || t == ".  .";
}

core::DateTime DateOrToday(const ui::MaskEdit& e) {
    if (!BlankDate(e))
        if (auto d = core::TryStrToDate(core::Trim(e.Text())))
            return *d;
    return core::Date();
}

bool TakeAccountingPeriod(documents::TFmCust_M& f, bool (*blank)(const ui::MaskEdit&),
                          bool vatClosed) {
    if (blank(f.SchDate))
        return false;
    int period = 0;
    if (!common::CheckAccountingPeriod(common::TrimmedText(f.SchDate), period, vatClosed)) {
        f.SchDate.Clear();
        f.SchDate.SetFocus();
        return false;
    }
    f.Period = period;
    return true;
}

CheckReply PlainReply(documents::QuietFocus& quiet) {
    return {[](const std::string& text) { ui::ShowPlainMessage(text); },
            [&quiet](ui::Control& c) { quiet.Move(c); }};
}

void LayOutKindAndDirection(ui::Label& kindCap, ui::Edit& kind, ui::Label& kindName,
                            ui::Label& directionCap, ui::Edit& direction,
                            ui::Label& directionName) {
    kindCap.SetCaption("Вид документ");
    kindCap.SetBounds(500, 118, 110, 16);
    kind.SetBounds(500, 134, 40, 22);
    kindName.SetBounds(544, 138, 200, 16);
    directionCap.SetCaption("Счетоводно направление");
    directionCap.SetBounds(490, 160, 160, 16);
    direction.SetBounds(490, 176, 60, 22);
    directionName.SetBounds(554, 180, 200, 16);
    for (ui::Edit* e : {&kind, &direction})
        e->SetMaxLength(20);
}

void SetDealCurrency(documents::TFmCust_M& f, bool lockFirst) {
    if (common::TrimmedText(f.Sdel) == "2") {
        f.edValuta.Clear();
        f.edValuta.SetEnabled(true);
        f.LVal.SetEnabled(true);
        return;
    }
    f.edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
    if (lockFirst) {
        f.edValuta.SetEnabled(false);
        f.LVal.SetEnabled(false);
    }
    f.documents::TFmCust_M::edValutaExit();
    f.edValuta.SetEnabled(false);
    f.LVal.SetEnabled(false);
}

void SetHeaderEntryOrder(documents::TFmCust_M& f, ui::Edit& kind, ui::Edit& direction) {
    const std::pair<ui::Control*, int> tags[] = {
        {&f.SchDate, 106},   {&f.Sdel, 107},    {&kind, 108},       {&f.ENDoc, 109},
        {&f.MaskEditd, 110}, {&f.SrokPL, 112},  {&f.edValuta, 113}, {&f.edprice, 114},
        {&f.NachPl, 115},    {&direction, 116}, {&f.btnnew, 117},   {&f.EdBtn, 117},
        {&f.delBtn, 117}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.SchDate, &f.Sdel, &kind, &f.ENDoc, &f.MaskEditd, &f.SrokPL, &f.edValuta, &f.LVal,
             &f.edprice, &f.NachPl, &direction, &f.btnnew, &f.EdBtn, &f.delBtn})
        c->SetTabOrder(order++);
}

std::vector<HeaderEntryStep> HeaderEntrySteps(documents::TFmCust_M& f, ui::Edit& kind,
                                              ui::Edit& direction, const HeaderEntryRules& rules) {
    auto empty = [](const ui::Control& c) { return common::TrimmedText(c).empty(); };
    std::vector<HeaderEntryStep> steps = {
        {107, rules.Blank(f.SchDate), &f.SchDate, documents::kMissingAccountingDate},
        {108, empty(f.Sdel), &f.Sdel, rules.DealText},
        {109, empty(kind), &kind, rules.KindText},
        {112, rules.Blank(f.MaskEditd), &f.MaskEditd, "Липсва дата на документа!"},
        {113, rules.Blank(f.SrokPL), &f.SrokPL, "Липсва срок за плащане!"},
        {114, empty(f.edValuta), &f.edValuta, "Липсва вид валута!"}};
    if (rules.PriceList != nullptr)
        steps.push_back(
            {114, empty(*rules.PriceList), rules.PriceList, "Не е  посочена ценова листа!"});
    steps.push_back({rules.PaymentFrom, empty(f.NachPl), &f.NachPl, "Липсва начин на плащане!"});
    steps.push_back({rules.DirectionFrom, empty(direction), &direction, rules.DirectionText});
    return steps;
}

const HeaderEntryStep* FirstMissingHeaderStep(int tag, const std::vector<HeaderEntryStep>& steps) {
    for (const auto& s : steps)
        if (tag >= s.From && s.Missing)
            return &s;
    return nullptr;
}

void StopAtFirstMissingEntry(documents::TFmCust_M& f, int tag, int from, bool withVatNumber,
                             const std::function<std::vector<HeaderEntryStep>()>& steps,
                             const EntryStop& stop) {
    if (tag < from)
        return;
    if (const auto missing = f.FirstMissingCustomerField(withVatNumber); missing.Field) {
        stop(*missing.Field, missing.Text, missing.Plain);
        return;
    }
    const auto all = steps();
    if (const HeaderEntryStep* step = FirstMissingHeaderStep(tag, all))
        stop(*step->Field, step->Text, false);
}

EntryStop FocusingStop(documents::TFmCust_M& f, std::function<void(const std::string&)> say) {
    return [&f, say = std::move(say)](ui::Control& c, const std::string& text, bool plain) {
        if (plain)
            ui::ShowPlainMessage(text);
        else
            say(text);
        c.SetFocus();
        f.StopFL = true;
    };
}

void PickDocumentKind(documents::TFmCust_M& f, ui::Edit& kind, ui::Label& kindName,
                      const CheckReply& reply, const std::function<void()>& kindExit,
                      const DocumentKindList& list) {
    const std::string deal = common::TrimmedText(f.Sdel);
    if (deal.empty()) {
        if (list.RefusalEmpties) {
            Refuse(reply, "Не е избран вид сделка!", kind, kindName, f.Sdel);
        } else {
            reply.Say("Не е избран вид сделка!");
            reply.Focus(f.Sdel);
        }
        return;
    }
    std::string joined, joinedKey, filter = list.Filter;
    if (list.OfDeal) {
        const auto dealNo = core::TryStrToInt(deal);
        if (!dealNo)
            return;
        joined = "Sdelki_Fakt";
        joinedKey = "VidDoc";
        filter = "D1.Sdelki=" + std::to_string(*dealNo);
    }
    std::string res;
    common::ShowHelpList(kind.Text(), "FBDATA", "MD", "MD_id",
                         "MD" + common::CurrentSession().LanguageSuffix, joined, joinedKey, filter,
                         list.Group, list.Menu, list.Feature, "810. Видове първични документи",
                         list.Columns, list.Width, res);
    if (res.empty() && list.NoChoiceEmpties)
        kind.Clear();
    documents::TFmCust_M::TakeChoice(res, kind, list.NoChoiceClearsName ? &kindName : nullptr,
                                     kindExit);
}

bool TakeDocumentKind(documents::TFmCust_M& f, ui::Edit& kind, ui::Label& kindName,
                      const CheckReply& reply, const KindRefusals& refusals) {
    const std::string code = CodeOrNoName(kind, kindName);
    if (code.empty())
        return false;
    std::string name;
    if (!direction_parts::DocumentKindName(code, name))
        return Refuse({refusals.SayUnknown ? refusals.SayUnknown : reply.Say, reply.Focus},
                      refusals.UnknownText, kind, kindName, kind);
    if (!direction_parts::KindFitsDeal(common::TrimmedText(f.Sdel), code))
        return Refuse(reply, "Избрания вид документ е несъвместим с вида сделка!", kind, kindName,
                      kind, refusals.ClearsDeal ? &f.Sdel : nullptr);
    kindName.SetCaption(name);
    return true;
}

bool TakeDirection(documents::TFmCust_M& f, ui::Edit& direction, ui::Label& directionName,
                   const CheckReply& reply) {
    direction_parts::Direction d;
    const std::string code = CodeOrNoName(direction, directionName);
    if (code.empty())
        return false;
    if (!direction_parts::ReadDirection(code, d))
        return Refuse(reply, "Липсва ", direction, directionName, direction);
    directionName.SetCaption(d.Name);
    f.GSmetka = d.Account;
    f.GVari = d.Variant;
    return true;
}

bool PickDirection(ui::Edit& direction, ui::Label& directionName, const DirectionList& list) {
    std::string res;
    common::ShowHelpList(direction.Text(), "FBDATA", "Napr_Prod", "id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", list.Group,
                         list.Menu, list.Feature, list.Title, "Шифър/Код#80@Наименование#320",
                         list.Width, res);
    if (!res.empty() || list.NoChoiceEmpties)
        direction.SetText(res);
    if (!res.empty())
        return true;
    if (list.NoChoiceClearsName)
        directionName.SetCaption("");
    return false;
}

void LeaveChosenDirection(bool toLines, ui::Control& lines, const std::function<void()>& exit) {
    if (toLines)
        lines.SetFocus();
    else
        exit();
}

namespace {

bool FlagText(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    return t == "TRUE" || t == "1" || t == "T";
}

} // namespace

std::optional<SalesDirection> TakeSalesDirection(ui::Edit& direction, ui::Label& directionName,
                                                 const CheckReply& reply) {
    const std::string code = CodeOrNoName(direction, directionName);
    if (code.empty())
        return std::nullopt;
    std::string row;
    if (!common::KartArrayNoToName("FBDATA", "Napr_Prod",
                                   "Smetka,Vari,MarjFl,Text" +
                                       common::CurrentSession().LanguageSuffix,
                                   {common::KeyValue::Unicode(code)}, row, 0)) {
        Refuse(reply, "Не е намерено счетоводно направление!", direction, directionName, direction);
        return std::nullopt;
    }
    const auto values = core::Split(row, '\0');
    auto value = [&values](std::size_t i) { return i < values.size() ? values[i] : std::string(); };
    return SalesDirection{value(0), value(1), value(3), FlagText(value(2))};
}

std::optional<SalesDirection> ReadTypedDirection(ui::Edit& direction, ui::Label& directionName,
                                                 const char* unknownText, const CheckReply& reply) {
    const std::string code = CodeOrNoName(direction, directionName);
    if (code.empty())
        return std::nullopt;
    std::string row;
    if (!common::KartNoToName("FBDATA", "Napr_Prod",
                              "Smetka,Vari,Text" + common::CurrentSession().LanguageSuffix, code,
                              row, true)) {
        Refuse(reply, unknownText, direction, directionName, direction);
        return std::nullopt;
    }
    SalesDirection d{common::LookupToken(row, 0), common::LookupToken(row, 1),
                     common::LookupToken(row, 2)};
    directionName.SetCaption(d.Name);
    return d;
}

bool NumberIsFree(ui::Edit& number, const std::string& table, const std::string& takenText,
                  const CheckReply& reply, bool clearTaken) {
    bool taken = false;
    try {
        taken = common::DocNumberExists(table, common::TrimmedText(number));
    } catch (const std::exception& e) {
        // An unanswered check does not pass the number.
        reply.Say(e.what());
        reply.Focus(number);
        return false;
    }
    if (!taken)
        return true;
    reply.Say(takenText);
    if (clearTaken)
        number.Clear();
    reply.Focus(number);
    return false;
}

std::string InvoiceNumberPrefix() {
    return common::GetNastr(1, 703, 789, 3019);
}

std::optional<std::int64_t> TakeTypedInvoiceNumber(ui::Edit& number, const std::string& takenText,
                                                   const CheckReply& reply, bool clearTaken) {
    const std::string prefix = InvoiceNumberPrefix();
    const std::string typed = common::TrimmedText(number);
    const auto read = catalogs::ReadDocumentNumber(prefix, typed);
    if (!read) {
        reply.Say(catalogs::DocumentNumberFormError(prefix, typed));
        reply.Focus(number);
        return std::nullopt;
    }
    number.SetText(read->Text);
    if (!NumberIsFree(number, "F_Prod", takenText, reply, clearTaken))
        return std::nullopt;
    return read->N;
}

} // namespace sales
