// The customer, receiver and dealer of the sales invoice.
#include "sales/InvoiceCustomer.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/CustomerLookup.h"
#include "documents/TFmCust_M.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"

namespace sales {

namespace {

constexpr int kMaxBarcodeLength = 40; // the width of Klienty.Barcode
// The Tag value that turns edPoluEGN from the receiver's PolfaktEgn into a contract number. The
// card's filling, the focus rules and the contract handlers each test it.
constexpr int kContractTag = 1000;

// Appended to the name column ("text" or "Text") so that customers and dealers are named in the
// session's language.
std::string Suffix() {
    return common::CurrentSession().LanguageSuffix;
}

// Spaces and case do not matter: " t " is true. Other texts are false, the empty one too, so a
// flag column that is null or absent in the card reads as false.
bool TextAsBool(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    return t == "TRUE" || t == "1" || t == "T";
}

// Runs a dependent handler whose errors do not stop the customer's loading.
template <typename F> void IgnoringErrors(F&& f) {
    // A return inside the passed lambda leaves just the lambda. What the handler set before it
    // threw stays set, so callers still test StopFL afterwards.
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Tells a touched mask from a blank one and does not check the date: "12.__.____" counts as
// filled, hence the extra TryStrToDate before SdelExit. A blank mask made of spaces, "  .  .    ",
// trims to ".  .".
bool DateFilled(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    return !t.empty() && t != "__.__.____" && t != ".  .";
}

// Empties the typed number as well, so a caller that needs it in a message must have copied it
// before. ContractNom is not touched here; the empty-number path clears it itself.
void ClearCustomer(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    for (ui::Edit* e :
         {&f.edID, &f.edNm, ctx.Strana, &f.edCity, &f.edAddr, &f.edPhon, &f.edBank, &f.edBankS,
          &f.edMOL, &f.edDanN, &f.edBULStat, &f.edpolu, &f.edpoluAddr, &f.edpoluPass, &f.edPoluEGN})
        e->Clear();
    ctx.EULB->Hide();
}

bool UserIsDealer() {
    std::string res;
    const int user = common::CurrentSession().CurrentUserNo;
    // A negative user number stands for no dealer and saves the lookup.
    if (user < 0)
        return false;
    return common::KartNoToName("FBDATA", "Spotr", "Diler", std::to_string(user), res, true) &&
           TextAsBool(res);
}

// The focus rules once the customer is loaded.
void MoveFocusOn(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    // With the contract tag the number has to be entered anew for each loaded customer: the card's
    // filling skips this field, so the text of the customer before would otherwise remain. The
    // other focus rules are not reached.
    if (f.edPoluEGN.Tag() == kContractTag) {
        f.edPoluEGN.Clear();
        f.edPoluEGN.SetFocus();
        return;
    }
    // The default target. Each later SetFocus overrides it, so the order of the steps below is
    // their rising priority.
    f.SchDate.SetFocus();
    const bool debtCheck =
        common::ReadBoolSetting(1, 703, 789, 325) || common::ReadBoolSetting(1, 703, 789, 3003);
    // The date's exit runs at once, because ExpiredFaktFL is read right after it; when that is
    // set, the focus returns to the customer's number and nothing further is started.
    if (debtCheck) {
        f.SchDateExit();
        if (ctx.ExpiredFaktFL) {
            f.edID.SetFocus();
            return;
        }
    }
    if (!core::Trim(ctx.Napr->Text()).empty() && f.btnnew.Enabled())
        f.btnnew.SetFocus();
    const bool truckMissing =
        ctx.TransportPan->Visible() && core::Trim(ctx.EdTruck->Text()).empty();
    // With both settings on, the new line is started without a click by the user. Each return
    // inside the lambda, and an error too, ends at the return after it, so the last truck rule is
    // not run in this mode.
    if (common::ReadBoolSetting(1, 703, 789, 904) && common::ReadBoolSetting(1, 703, 789, 919)) {
        IgnoringErrors([&] {
            // When debtCheck is on, the date's exit has already run above and must not run twice.
            if (!debtCheck) {
                f.SchDateExit();
                if (ctx.ExpiredFaktFL) {
                    f.edID.SetFocus();
                    return;
                }
            }
            // An empty truck field takes the focus instead of starting a line.
            if (truckMissing) {
                ctx.EdTruck->SetFocus();
                return;
            }
            if (!f.SilentMode && f.btnnew.Enabled())
                f.btnnew.Click();
        });
        return;
    }
    if (truckMissing && !f.SilentMode)
        ctx.EdTruck->SetFocus();
}

} // namespace

// Lets the handlers use the context's controls without testing each one. The first null in the
// order of this list is the one named in the error. A control newly used by a handler belongs in
// the list; the NaprExit callback is not in it and is tested where it is called.
void InvoiceFieldContext::Require() const {
    const std::pair<const void*, const char*> controls[] = {{Strana, "Strana"},
                                                            {StranaCap, "StranaCap"},
                                                            {EULB, "EULB"},
                                                            {OtsPoKlient, "OtsPoKlient"},
                                                            {KlOts, "KlOts"},
                                                            {PoStoki, "PoStoki"},
                                                            {EdDiler, "EdDiler"},
                                                            {DilerLb, "DilerLb"},
                                                            {TransportPan, "TransportPan"},
                                                            {EdTruck, "EdTruck"},
                                                            {SDMiasto, "SDMiasto"},
                                                            {WidDoc, "WidDoc"},
                                                            {Napr, "Napr"},
                                                            {DanL, "DanL"},
                                                            {DanSD, "DanSD"},
                                                            {DataDanS, "DataDanS"},
                                                            {RejOblaganeCap, "RejOblaganeCap"},
                                                            {DDSRejimEd, "DDSRejimEd"},
                                                            {RejimName, "RejimName"},
                                                            {SDelLB, "SDelLB"},
                                                            {TegloCap, "TegloCap"}};
    for (const auto& [control, name] : controls)
        if (control == nullptr)
            throw core::Error(std::string("Липсва контрола ") + name);
}

namespace {

// Shared by HasGroupDiscounts and GroupDiscountsRead, so that the direct check and the read asked
// ahead send the same statement. A change of the parameter or the field has to be made in both.
constexpr const char* kGroupDiscountsSql =
    "SELECT CustID FROM DBKart.OtsPoStoki_kart WHERE CustID = :cu";

} // namespace

bool HasGroupDiscounts(const std::string& number) {
    std::string res;
    // Both a failed read and an empty CustID count as no group discounts.
    return common::ServerSqlFields(kGroupDiscountsSql, {{"cu", data::Value(number)}}, "CustID",
                                   res) &&
           !res.empty();
}

net::BatchedCall GroupDiscountsRead(const std::string& number) {
    return common::ServerSqlFieldsRead(kGroupDiscountsSql, {{"cu", data::Value(number)}}, "CustID");
}

bool FindInvoiceCustomer(const std::string& number, std::unique_ptr<data::MemTable>& row) {
    // The number has priority: a text that is one customer's number and another's barcode finds
    // the first. The text goes in untrimmed here, while the barcode search trims it.
    if (documents::FindCustomerCard(number, row))
        return true;
    const std::string code = core::Trim(number);
    // An empty text could match cards with an empty Barcode, and one of 41 characters or more
    // cannot fit the column, so neither is sent to the server.
    if (code.empty() || core::Length(code) > kMaxBarcodeLength)
        return false;
    std::unique_ptr<data::MemTable> found;
    try {
        // Barcodes may repeat; ordering by Id makes the choice the same each time.
        if (!common::ServerSqlTable("SELECT * FROM DBKart.Klienty WHERE Barcode = :bc ORDER BY Id",
                                    {{"bc", data::Value(code)}}, 1, found) ||
            !found)
            return false;
    } catch (const std::exception&) {
        // A failed barcode search reads as "not found" and leaves row as it was after the card
        // search. Errors of the card search itself are not caught here.
        return false;
    }
    found->First();
    if (found->Eof())
        return false;
    row = std::move(found);
    return true;
}

std::string ReceiverAddress(const std::string& addr, const std::string& town,
                            const std::string& country, bool joinBy1) {
    if (joinBy1)
        return addr + '\x01' + town + '\x01' + country;
    // For example "Main 5", "Sofia" and "BG" give "Main 5, Sofia, BG", while "-" comes back alone,
    // without the town and the country.
    if (core::Length(addr) <= 2)
        return addr;
    return addr + ", " + town + ", " + country;
}

bool CountCustomerBranches(const std::string& number, int& count) {
    // Set first, so that count is 0 on each failing path; the result tells a failure from a
    // customer without branches.
    count = 0;
    std::string res;
    try {
        if (!common::ServerSqlFields(
                "SELECT COUNT(*) AS PCount FROM DBKart.Podelenia WHERE CuId = :cu",
                {{"cu", data::Value(core::Trim(number))}}, "PCount", res))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // An answer that is not a whole number counts as no branches, still with True.
    count = core::TryStrToInt(core::Trim(res)).value_or(0);
    return true;
}

bool EnsureCustomerPriceList(const std::string& number, const std::string& name) {
    const std::string key = core::Trim(number);
    std::string found;
    // The FBDATA row decides whether the list exists. It is written last, so when either write
    // fails a later call finds no row and tries both again.
    if (common::KartNoToName("FBDATA", "Prices", "id", key, found, true))
        return true;
    // The values travel apart by ";": a name that holds one would shift the fields after it.
    std::string shown = name;
    // "Ivanov; Sons" is written as "Ivanov, Sons".
    for (char& ch : shown)
        if (ch == ';')
            ch = ',';
    const std::string currency = common::CurrentSession().Nastr_4_802_700_5;
    const std::vector<common::KeyValue> keys = {common::KeyValue::Unicode(key)};
    // Field names are split by "," and values by ";", so the two lists must keep the same count
    // and order.
    if (!common::WriteTableFields("DBKart", "Prices", keys, "id,Text_Text,val",
                                  key + ";" + shown + ";" + currency, true, ",", ";"))
        return false;
    // Eleven fields: the key, the name and the currency, then eight zeros for GrFl to ExportFl. A
    // column added to the list needs its value at the same place.
    return common::WriteTableFields(
        "FBDATA", "Prices", keys,
        "id,Text_Text,val,GrFl,PrcFl,PartFl,KorsaFl,FixFl,CuCheck,MinPrc,ExportFl",
        key + ";" + shown + ";" + currency + ";0;0;0;0;0;0;0;0", true, ",", ";");
}

std::string PlaceOfDeal() {
    // Counters 0, 1 and 2 have a setting of their own; any other number falls back to the firm's
    // city.
    switch (common::CurrentSession().ArhCounter) {
    case 0:
        return common::GetNastr(1, 703, 789, 515);
    case 1:
        return common::GetNastr(955, 0, 0, 13);
    case 2:
        return common::GetNastr(955, 0, 0, 14);
    default:
        return common::FirmText("city");
    }
}

// Serves the country field's exit and is also called by FillCustomerFields after the code is set,
// since it reads the code from the control. An error in the lookup does not stop the customer's
// loading.
void InvoiceStranaExit(InvoiceFieldContext& ctx) {
    IgnoringErrors([&] {
        std::string res;
        const std::string code = core::Trim(ctx.Strana->Text());
        if (!code.empty() &&
            common::KartNoToName("FBDATA", "Strana", "Text_Text,EURO", code, res, true)) {
            // The lookup returns both columns in one text with a zero character between them: the
            // name before it, the EURO flag after it. Without a zero the whole text is the name
            // and EULB is hidden, and the flag part is not cut out.
            const auto zero = res.find('\0');
            ctx.StranaCap->SetCaption(res.substr(0, zero));
            ctx.EULB->SetVisible(zero != std::string::npos && TextAsBool(res.substr(zero + 1)));
        } else {
            ctx.EULB->Hide();
        }
    });
}

namespace {

// A field of the customer's card row; "" when absent or null.
std::string CardText(data::MemTable& c, const std::string& field) {
    // A missing column is not an error, so the loading works with card tables that lack some
    // fields.
    const auto* fl = c.FindField(field);
    return fl && !fl->IsNull() ? fl->AsString() : std::string();
}

// The typed number: empty, unknown or blocked is refused with its message and the focus back.
// False when the exit stops here ("0" stops silently).
bool FindTypedCustomer(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    const std::string number = core::Trim(f.edID.Text());
    if (number.empty()) {
        ClearCustomer(f, ctx);
        f.ContractNom.clear();
        f.edID.SetFocus();
        f.ShowMessage788("Попълнете полето: Клиент");
        return false;
    }
    // Stops before the lookup, so the fields and the card loaded earlier stay as they are.
    if (number == "0")
        return false;
    // On success CustMemTB holds the row; the caller dereferences it without a test, relying on
    // this function's True.
    if (!FindInvoiceCustomer(number, f.CustMemTB)) {
        f.ShowMessage788(number + " Липсва в картотеката на контрагентите!");
        ClearCustomer(f, ctx);
        f.edID.SetFocus();
        return false;
    }
    // Tested before any header field is filled, so the data and terms of a blocked customer do not
    // reach the invoice.
    if (TextAsBool(CardText(*f.CustMemTB, "BlockFl"))) {
        ui::ShowPlainMessage("Този клиент е БЛОКИРАН!");
        f.edID.Clear();
        f.edID.SetFocus();
        return false;
    }
    return true;
}

// The header's customer fields from the card.
void FillCustomerFields(documents::TFmCust_M& f, InvoiceFieldContext& ctx, data::MemTable& card,
                        const std::string& id) {
    const auto text = [&card](const std::string& field) { return CardText(card, field); };
    // The card's own id replaces the typed text, which may have been a barcode. The contract check
    // and the client discount later look the customer up by this field.
    f.edID.SetText(id);
    f.edNm.SetText(text("text" + Suffix()));
    f.edCity.SetText(text("Sity"));
    ctx.Strana->SetText(text("Strana"));
    InvoiceStranaExit(ctx);
    f.edAddr.SetText(text("Addr"));
    f.edPhon.SetText(text("telefon"));
    f.edBank.SetText(text("banka"));
    f.edBankS.SetText(text("bankCode"));
    f.edMOL.SetText(text("Molfakt"));
    f.edpolu.SetText(text("Polfakt"));
    f.edDanN.SetText(text("DanN"));
    f.edBULStat.SetText(text("BulStat"));
    f.edpoluAddr.SetText(ReceiverAddress(text("PolfaktAddr"), text("DostGrad"), text("DostStrana"),
                                         common::ReadBoolSetting(1, 703, 789, 4037)));
    f.edpoluPass.SetText(text("PolfaktPass"));
    // Under the contract tag the field belongs to the contract number and must not receive the
    // PolfaktEgn value.
    if (f.edPoluEGN.Tag() != kContractTag)
        f.edPoluEGN.SetText(text("PolfaktEgn"));
}

// The card's terms: payment days, batches, price list, bonus days, payment way and discount.
// Returns the card's price list ("" when none).
std::string TakeCustomerTerms(documents::TFmCust_M& f, InvoiceFieldContext& ctx,
                              data::MemTable& card) {
    const auto text = [&card](const std::string& field) { return CardText(card, field); };
    f.KLSrokPL = text("SrokPL");
    f.UseCustPart = TextAsBool(text("PartFL"));
    const std::string priceList = core::Trim(text("PriceList"));
    // A card without a price list keeps the one already in the window; the payment way below
    // follows the same rule.
    if (!priceList.empty())
        f.edprice.SetText(priceList);
    // Missing or unreadable days become 0, so that the days of the customer before do not stay.
    f.BonusDays = core::TryStrToInt(core::Trim(text("SrokPlExt"))).value_or(0);
    if (const std::string way = core::Trim(text("NachPL")); !way.empty())
        f.NachPl.SetText(way);
    // Overwritten for each customer, with 0 when the card has no percent. OfferCustomerDiscount
    // takes the 0 as the sign to look for group discounts.
    ctx.CustDiscount = core::TryStrToFloat(core::Trim(text("ProcentTo"))).value_or(0);
    return priceList;
}

// The customer's branches: the branch chosen (F9) locks the customer's fields; a failed count
// clears the branch and the bank.
void ChooseCustomerBranch(documents::TFmCust_M& f, InvoiceFieldContext& ctx,
                          const std::string& id) {
    int branches = 0;
    if (CountCustomerBranches(id, branches)) {
        // InvoiceCustomerExit tests this flag before calling here, so the branch help does not
        // open again while it is set. It is set even when the customer has no branches, but not
        // after a failed count.
        f.BranchHelp = true;
        if (branches > 0) {
            // Opens the branch choice through the key handler of edID, as if the user had pressed
            // F9.
            int key = ui::VK_F9;
            f.edIDKeyUp(key);
        }
        // PodID is read after the key handler. When it is empty, no branch is in use and the
        // fields stay editable.
        if (!core::Trim(f.PodID).empty())
            for (ui::Edit* e :
                 {&f.edID, &f.edNm, &f.edCity, ctx.Strana, &f.edAddr, &f.edPhon, &f.edBankS,
                  &f.edMOL, &f.edpolu, &f.edDanN, &f.edBULStat, &f.edpoluAddr}) {
                e->SetReadOnly(true);
                e->SetColor(ui::clBtnFace);
            }
    } else {
        f.PodID.clear();
        f.edBank.Clear();
        f.edBankS.Clear();
    }
}

// The exits of the fields the card filled, in the window's order; false when one stopped.
bool RunFilledFieldsExits(documents::TFmCust_M& f, InvoiceFieldContext& ctx,
                          const std::string& priceList) {
    // SdelExit ran just before this and its errors were ignored, so a stop it asked for is noticed
    // here.
    if (f.StopFL)
        return false;
    if (!priceList.empty()) {
        // Set again right before its exit, so that edpriceExit works on the card's list whatever
        // the branch choice or SdelExit did to the field.
        f.edprice.SetText(priceList);
        IgnoringErrors([&] { f.edpriceExit(); });
        if (f.StopFL)
            return false;
    }
    if (!core::Trim(f.NachPl.Text()).empty()) {
        // Errors of this exit and of the two below go up to the caller, unlike those of the price
        // list's exit.
        f.NachPlExit();
        if (f.StopFL)
            return false;
    }
    // The callback may be unset, as Require does not check it; the step is then skipped.
    if (!core::Trim(ctx.Napr->Text()).empty() && ctx.NaprExit) {
        ctx.NaprExit();
        if (f.StopFL)
            return false;
    }
    if (DateFilled(f.MaskEditd)) {
        f.MaskEditdExit();
        if (f.StopFL)
            return false;
    }
    return true;
}

// The customer's own discount, or else the group discounts by goods.
void OfferCustomerDiscount(InvoiceFieldContext& ctx, const std::string& id) {
    // The customer's own percent wins, and the server is then not asked about the groups.
    if (ctx.CustDiscount > 0) {
        // The format drops trailing zeros: 5.0 is shown as "5". The text is in place before the
        // check box is set.
        ctx.KlOts->SetText(core::FormatFloat("0.##########", ctx.CustDiscount));
        ui::App().Beep();
        // The check box's click runs the discount's own handler.
        ctx.OtsPoKlient->SetChecked(true);
    } else if (HasGroupDiscounts(id)) {
        ui::App().Beep();
        ctx.PoStoki->SetChecked(true);
    }
}

// The dealer: the user when a dealer, else the card's; false when its exit stopped.
bool TakeCustomerDealer(documents::TFmCust_M& f, InvoiceFieldContext& ctx, data::MemTable& card) {
    // With the dealer field hidden there is nothing to take, and the loading goes on.
    if (!ctx.EdDiler->Visible())
        return true;
    std::string dealer;
    // A user who is a dealer sells under his own number, whatever dealer the card names.
    if (UserIsDealer())
        dealer = std::to_string(common::CurrentSession().CurrentUserNo);
    else
        dealer = core::Trim(CardText(card, "Diler"));
    if (!dealer.empty()) {
        ctx.EdDiler->SetText(dealer);
        // An unknown dealer sets StopFL and puts the focus in EdDiler. The False then keeps
        // MoveFocusOn from taking the focus away.
        IgnoringErrors([&] { InvoiceDealerExit(f, ctx); });
        if (f.StopFL)
            return false;
    }
    return true;
}

} // namespace

// Runs in a fixed order: find the card, fill the fields, take the terms, choose a branch, run the
// dependent exits, then the discount, the dealer and the focus. The later steps read controls that
// the earlier ones filled. A step that stops ends the whole run, and what was filled by then
// stays.
void InvoiceCustomerExit(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    ctx.Require();
    // Focus moves and handlers run from here can fire the exit of edID again; the nested call must
    // not load the customer a second time.
    if (ctx.InCustomerExit)
        return;
    const ui::ReentryGuard running(ctx.InCustomerExit);
    // The dependent exits report a stop through this flag, so one left from an earlier run would
    // end this one.
    f.StopFL = false;
    // The percent of the customer before is dropped first, even when the new number is then
    // refused.
    if (ctx.OtsPoKlient->Checked()) {
        ctx.OtsPoKlient->SetChecked(false);
        ctx.KlOts->SetText("0");
    }
    if (!FindTypedCustomer(f, ctx))
        return;
    // A reference to the table CustMemTB owns, used down to the dealer step, so the table must
    // outlive the handlers run in between.
    data::MemTable& card = *f.CustMemTB;
    const auto text = [&card](const std::string& field) { return CardText(card, field); };
    // Taken from the card and not from edID, because the customer may have been found by barcode.
    const std::string id = core::Trim(text("id"));
    FillCustomerFields(f, ctx, card, id);
    const std::string priceList = TakeCustomerTerms(f, ctx, card);

    const std::string country = core::Trim(ctx.Strana->Text());
    std::string countryRow;
    const bool countryFound =
        !country.empty() &&
        common::KartNoToName("FBDATA", "Strana", "Text_Text,EURO", country, countryRow, true);
    const auto zero = countryRow.find('\0');
    // True when the country is known, its EURO flag is on and the setting is off. The test of zero
    // must precede substr: npos + 1 is 0, and the name itself would be read as the flag.
    ctx.intrastatfl = countryFound && zero != std::string::npos &&
                      TextAsBool(countryRow.substr(zero + 1)) &&
                      !common::ReadBoolSetting(4, 802, 880, 817);

    f.FaktoringFL = TextAsBool(text("Faktoring"));
    if (common::ReadBoolSetting(4, 702, 755, 613))
        f.ContractNom = text("FDeloN");
    // A card without an account keeps the bank data the form already has.
    if (common::ReadBoolSetting(1, 703, 789, 4047) && !core::Trim(text("DDSSM")).empty()) {
        f.Dost_bankA = text("DDSSM");
        f.Dost_bank = text("DDSBanka");
    }
    // In silent mode nobody can answer the branch help, so it is not opened.
    if (common::ReadBoolSetting(1, 703, 789, 4051) && !f.BranchHelp && !f.SilentMode)
        ChooseCustomerBranch(f, ctx, id);
    if (f.FaktoringFL) {
        f.DDSSM = text("DDSSM");
        f.DDSBank = text("DDSBanka");
        // EULB serves two marks. InvoiceStranaExit has already decided the EU one, and factoring
        // takes the label when that one is not shown.
        if (!ctx.EULB->Visible()) {
            ctx.EULB->SetCaption("ФАКТОРИНГ");
            ctx.EULB->Show();
        }
    }
    if (const std::string place = PlaceOfDeal(); !core::Trim(place).empty())
        ctx.SDMiasto->SetText(place);
    // An empty or unknown country clears the caption.
    ctx.StranaCap->SetCaption(countryFound ? countryRow.substr(0, zero) : std::string());

    f.Sdel.SetText(documents::DealTypeForCountry(country));
    // DateFilled accepts a half-typed date, so the text must also parse before the deal type's
    // exit runs.
    if (DateFilled(f.SchDate) && core::TryStrToDate(core::Trim(f.SchDate.Text())))
        IgnoringErrors([&] { f.SdelExit(); });
    if (!RunFilledFieldsExits(f, ctx, priceList))
        return;
    // The customer's own list has his number as its key, so id is what goes in the field. It
    // replaces the card's list after that one's exit has run. The name for a new list comes from
    // edNm.
    if (common::ReadBoolSetting(1, 703, 789, 4005) && EnsureCustomerPriceList(id, f.edNm.Text()))
        f.edprice.SetText(id);
    OfferCustomerDiscount(ctx, id);
    if (!TakeCustomerDealer(f, ctx, card))
        return;
    MoveFocusOn(f, ctx);
}

void InvoiceContractDblClick(documents::TFmCust_M& f) {
    if (f.edPoluEGN.Tag() != kContractTag)
        return;
    std::string res;
    // The help shows the contracts of the customer in edID. FilterLiteral turns the number into a
    // literal, so its text cannot break the filter expression.
    common::ShowHelpList(f.edPoluEGN.Text(), "DBKart", "Dogovori", "Id", "Text_Text", "", "",
                         "(Klient=" + data::FilterLiteral(core::Trim(f.edID.Text())) + ")", 4, 702,
                         793, "Dogovori", "№ Контрагент@Наименование", 320, res);
    if (!res.empty())
        f.edPoluEGN.SetText(res);
}

void InvoiceContractKeyDown(documents::TFmCust_M& f, int& key) {
    if (key != ui::VK_F10)
        return;
    // Zeroed even when no handler is set, so the caller sees the key as used up.
    key = 0;
    // Goes through the event and not straight to InvoiceContractDblClick, so it runs whatever
    // handler the form has assigned.
    if (f.edPoluEGN.OnDblClick)
        f.edPoluEGN.OnDblClick(f.edPoluEGN);
}

bool AcceptContractNumber(documents::TFmCust_M& f) {
    const std::string contract = core::Trim(f.edPoluEGN.Text());
    // Silent mode takes the text as it is, even an empty one, since there is nobody to correct it.
    if (!f.SilentMode) {
        // "0" passes without a lookup. An empty text skips the lookup too but stays invalid. "15"
        // passes when the Klient of contract 15 equals the number in edID.
        bool valid = contract == "0";
        if (!contract.empty() && !valid) {
            std::string customer;
            valid =
                common::KartNoToName("DBKart", "Dogovori", "Klient", contract, customer, true) &&
                core::Trim(customer) == core::Trim(f.edID.Text());
        }
        if (!valid) {
            ui::ShowPlainMessage("Моля, попълнете полето за да продължите!");
            f.edPoluEGN.SetFocus();
            return false;
        }
    }
    // Reached just for an accepted text; a refusal leaves the former ContractNom.
    f.ContractNom = contract;
    return true;
}

void InvoiceContractExit(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    ctx.Require();
    // The order matters: without the contract tag the field holds other data and must not be
    // checked as a contract. After a refusal the focus stays where AcceptContractNumber put it.
    if (f.edPoluEGN.Tag() != kContractTag || !AcceptContractNumber(f))
        return;
    if (ctx.TransportPan->Visible() && !f.SilentMode)
        ctx.EdTruck->SetFocus();
}

void InvoiceDealerDblClick(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    ctx.Require();
    std::string res;
    common::ShowHelpList(ctx.EdDiler->Text(), "FBDATA", "Kart_Dilers", "id", "Text" + Suffix(), "",
                         "", "", 4, 702, 776, "776.Картотека - Дилъри / Дистрибутори",
                         "Дилър №#80@Наименование#300", 320, res);
    if (res.empty()) {
        ctx.DilerLb->SetCaption("");
        return;
    }
    ctx.EdDiler->SetText(res);
    // Setting the text does not look up the name, so the exit is run to check the number and show
    // the dealer.
    InvoiceDealerExit(f, ctx);
}

void InvoiceDealerKeyDown(documents::TFmCust_M& f, InvoiceFieldContext& ctx, int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    InvoiceDealerDblClick(f, ctx);
}

void InvoiceDealerExit(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    ctx.Require();
    const std::string dealer = core::Trim(ctx.EdDiler->Text());
    if (dealer.empty()) {
        ctx.DilerLb->SetCaption("");
        return;
    }
    std::string name;
    if (common::KartNoToName("FBDATA", "Kart_Dilers", "Text" + Suffix(), dealer, name, true)) {
        ctx.DilerLb->SetCaption(name);
        return;
    }
    // Set before the message and the focus move: TakeCustomerDealer ignores errors of this handler
    // but must still see the stop.
    f.StopFL = true;
    ui::ShowPlainMessage("Дилър № " + dealer + " Липсва в картотеката!");
    ctx.EdDiler->Clear();
    ctx.DilerLb->SetCaption("");
    ctx.EdDiler->SetFocus();
}

} // namespace sales
