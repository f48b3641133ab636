// The customer panel and the accounting date of the proforma, offer and order window.
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/PeriodCheck.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "documents/CustomerLookup.h"
#include "documents/DocumentServices.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "sales/InvoiceCustomer.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/ProformaRules.h"
#include "sales/TProforma.h"

namespace sales {

namespace {

// Value of edPoluEGN.Tag that marks the field as holding a contract number.
// FillProformaCustomerFields then leaves its text alone, edIDExit empties it and stops there with
// the focus on it, and edPoluEGNExit passes it to AcceptContractNumber.
constexpr int kPfContractTag = 1000;

// Case and outer spaces do not matter: " t ", "True" and "1" give true. Other text, an empty one
// included, gives false, so a missing flag field counts as off.
bool PfTrueText(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    return t == "TRUE" || t == "1" || t == "T";
}

// The text of a card field; "" for a missing field or a null.
std::string PfCardText(data::MemTable& card, const std::string& field) {
    const data::Field* f = card.FindField(field);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// The name and the EU flag of a country; False when it is not in the catalogue.
bool PfCountryRow(const std::string& code, std::string& name, bool& euro) {
    // Both results are reset before the lookup, so an unknown country, or a lookup that throws,
    // leaves an empty name and a false flag instead of the caller's old values.
    name.clear();
    euro = false;
    std::string res;
    if (core::Trim(code).empty() ||
        !common::KartNoToName("FBDATA", "Strana", "Text_Text,EURO", core::Trim(code), res, true))
        return false;
    // The two columns come back in one string with a zero character between them: "Germany", zero,
    // "1" gives the name "Germany" and euro true. Without the separator the whole string is the
    // name and euro stays false.
    const auto zero = res.find('\0');
    name = res.substr(0, zero);
    euro = zero != std::string::npos && PfTrueText(res.substr(zero + 1));
    return true;
}

} // namespace

// Takes over the customer typed in edID: checks the number, copies the card into the window,
// derives the EU, branch, discount and deal settings, then runs the exits of the filled fields.
// The steps read each other's results through the window's fields, so their order matters.
void TProforma::edIDExit(ui::Component*) {
    // The focus moves and SetText calls below can bring control back here. A nested call returns
    // at once, before it can reset StopFL or fill the fields a second time.
    const ui::ReentryGuard running(inProformaCustomerExit_);
    if (running.Again())
        return;
    // StopFL is the shared stop signal of the exits. It must be cleared before they run, or a
    // refusal for the last customer would also stop this one.
    StopFL = false;
    // The previous customer's discount choice is dropped before the lookup, so it is gone from the
    // buttons even when the new number is refused.
    if (OtsPoKlient.Checked()) {
        OtsPoKlient.SetChecked(false);
        KlOts.SetText("0");
    }
    if (!FindProformaCustomer())
        return;
    // CustMemTB may be dereferenced here because FindProformaCustomer returned true, which means
    // that it found the card.
    auto& card = *CustMemTB;
    const std::string id = core::Trim(PfCardText(card, "id"));
    FillProformaCustomerFields(card, id);
    double percent = 0;
    // This sets the texts of edprice and NachPl without running their exits;
    // RunCustomerFieldsExits does that later, once the country and branch are settled.
    const std::string priceList = TakeProformaCustomerTerms(card, percent);

    const std::string country = core::Trim(Strana.Text());
    std::string countryName;
    bool euro = false;
    // A lookup that throws counts as a country outside the EU, so the entry of the customer goes
    // on.
    try {
        PfCountryRow(country, countryName, euro);
    } catch (const std::exception&) {
        euro = false;
    }
    // The setting switches this flag off even for an EU country, while EULB stays visible.
    // NewLineVatColumn therefore looks at both.
    intrastatfl = euro && !common::ReadBoolSetting(4, 802, 880, 817);

    // BranchHelp is set after a successful count, so leaving the field again does not reopen the
    // list. edIDDblClick clears it when a different customer is picked.
    if (common::ReadBoolSetting(1, 703, 789, 4051) && !SilentMode && !BranchHelp)
        ChooseProformaBranch(id);
    SelectedCustID = id;

    std::string place = PlaceOfDeal();
    if (core::Trim(place).empty())
        place = common::FirmText("city");

    // The customer's own percent comes before group discounts. With 5 on the card, the click reads
    // the percent again by edID and sets Discount to -5; with 0, PoStoki is checked if the
    // customer has group discounts.
    if (percent > 0) {
        // Checking the button runs its click.
        OtsPoKlient.SetChecked(true);
    } else if (HasGroupDiscounts(id)) {
        ui::App().Beep();
        PoStoki.SetChecked(true);
    }

    // "2" is for a customer with a country other than BG, "1" for BG or an empty country. SdelExit
    // follows because the text is set by code.
    Sdel.SetText(!country.empty() && core::UpperCase(country) != "BG" ? "2" : "1");
    SdelExit();
    if (!RunCustomerFieldsExits(priceList, place))
        return;

    // In contract mode the exit ends at the contract field, so the steps below, the credit check
    // among them, are not reached.
    if (edPoluEGN.Tag() == kPfContractTag) {
        edPoluEGN.Clear();
        edPoluEGN.SetFocus();
        return;
    }
    SchDate.SetFocus();
    // Both settings must be on. The flag also opens the limit and debt part of SchDateExit, so it
    // has to be set before that call.
    KRLimitiFL =
        common::ReadBoolSetting(1, 703, 789, 325) && common::ReadBoolSetting(1, 703, 789, 326);
    if (KRLimitiFL)
        SchDateExit();
    // SchDateExit sets StopFL when it refuses a customer for overdue invoices. Without this test
    // the focus would leave edID, where the user has to enter another number.
    if (!StopFL && !core::Trim(Napr.Text()).empty() && btnnew.CanFocus())
        btnnew.SetFocus();
}

// The typed number: empty, unknown or blocked is refused with its message and the focus back;
// "0" and a locked field stop silently. False when the exit stops here.
bool TProforma::FindProformaCustomer() {
    const std::string number = core::Trim(edID.Text());
    if (number.empty()) {
        for (ui::Edit* e : {&edID, &edNm, &Strana, &edCity, &edAddr, &edPhon, &edBank, &edBankS,
                            &edMOL, &edDanN, &edpoluAddr, &edpoluPass, &edPoluEGN})
            e->Clear();
        EULB.Hide();
        edID.SetFocus();
        ShowMessage788("Попълнете полето: Клиент");
        return false;
    }
    if (number == "0" || edID.ReadOnly())
        return false;
    if (!documents::FindCustomerCard(number, CustMemTB)) {
        ShowMessage788(number + " Липсва в картотеката на контрагентите!");
        for (ui::Edit* e : {&edID, &edNm, &edCity, &edAddr, &edBank, &edBankS, &edMOL, &edDanN})
            e->Clear();
        edID.SetFocus();
        return false;
    }
    // The block flag is read from the card just found, so this test has to follow the lookup.
    // CustMemTB then holds a refused customer, and callers must go by the result.
    if (PfTrueText(PfCardText(*CustMemTB, "BlockFL"))) {
        ui::ShowPlainMessage("Избраният клиент е БЛОКИРАН !");
        edID.Clear();
        edID.SetFocus();
        return false;
    }
    return true;
}

// The header's customer fields from the card.
void TProforma::FillProformaCustomerFields(data::MemTable& card, const std::string& id) {
    auto text = [&card](const std::string& field) { return PfCardText(card, field); };
    // The number as written on the card replaces what was typed. Fields that are missing or null
    // on the card become empty, so nothing of the previous customer stays behind in them.
    edID.SetText(id);
    // The session's language chooses the name column: a suffix "_1" reads "text_1", an empty one
    // reads "text".
    edNm.SetText(text("text" + common::CurrentSession().LanguageSuffix));
    edCity.SetText(text("Sity"));
    Strana.SetText(text("Strana"));
    // Must follow the new country text: it refreshes the country's caption and the EU label, and
    // NewLineVatColumn reads that label's visibility.
    StranaExit();
    edAddr.SetText(text("Addr"));
    edPhon.SetText(text("telefon"));
    edMOL.SetText(text("Molfakt"));
    edpolu.SetText(text("Polfakt"));
    edDanN.SetText(text("DanN"));
    edBULStat.SetText(text("BulStat"));
    edpoluAddr.SetText(text("PolfaktAddr"));
    edpoluPass.SetText(text("PolfaktPass"));
    if (edPoluEGN.Tag() != kPfContractTag)
        edPoluEGN.SetText(text("PolfaktEgn"));
}

// The card's terms: payment days, batches, bonus days, price list, contract, the supplier's
// bank for VAT, discount (into percent) and payment way. Returns the card's price list.
std::string TProforma::TakeProformaCustomerTerms(data::MemTable& card, double& percent) {
    auto text = [&card](const std::string& field) { return PfCardText(card, field); };
    KLSrokPL = text("SrokPL");
    UseCustPart = PfTrueText(text("PartFL"));
    // Empty or unreadable text gives 0 days. SchDateExit passes the value on to the debt
    // calculation.
    BonusDays = core::TryStrToInt(core::Trim(text("SrokPlExt"))).value_or(0);
    const std::string priceList = core::Trim(text("PriceList"));
    // An empty price list on the card leaves the one in the window, and the empty return value
    // makes RunCustomerFieldsExits skip the price list's exit. The payment way below is kept in
    // the same manner.
    if (!priceList.empty())
        edprice.SetText(priceList);
    if (common::ReadBoolSetting(4, 702, 755, 613))
        ContractNom = text("FDeloN");
    // The DDSSM field decides for both values: when it is empty, Dost_bankA and Dost_bank keep
    // what they had, so the pair is not mixed from two sources.
    if (common::ReadBoolSetting(1, 703, 789, 4047) && !core::Trim(text("DDSSM")).empty()) {
        Dost_bankA = text("DDSSM");
        Dost_bank = text("DDSBanka");
    }
    percent = core::ParseAmountDef(core::Trim(text("ProcentTo")), 0);
    const std::string way = core::Trim(text("NachPl"));
    if (!way.empty())
        NachPl.SetText(way);
    return priceList;
}

// The customer's branches: the branch chosen locks the customer's fields; a failed count
// clears the branch and the bank.
void TProforma::ChooseProformaBranch(const std::string& id) {
    int branches = 0;
    if (CountCustomerBranches(id, branches)) {
        // Set before the list opens, so a customer without branches, or a list closed without a
        // choice, is not asked about again.
        BranchHelp = true;
        if (branches > 0)
            PickBranch();
        // Locking edID also makes FindProformaCustomer and edIDDblClick return early, so the
        // customer cannot be changed there. edBank is not in the list, so its double click can
        // still pick another branch.
        if (!core::Trim(PodID).empty())
            for (ui::Edit* e : {&edID, &edNm, &edCity, &Strana, &edAddr, &edPhon, &edBankS, &edMOL,
                                &edpolu, &edDanN, &edBULStat, &edpoluAddr}) {
                e->SetReadOnly(true);
                e->SetColor(ui::clBtnFace);
            }
    } else {
        PodID.clear();
        edBank.Clear();
        edBankS.Clear();
    }
}

// The exits of the fields the card filled, in the window's order, with the place of the deal
// set among them; false when one stopped.
bool TProforma::RunCustomerFieldsExits(const std::string& priceList, const std::string& place) {
    if (StopFL)
        return false;
    if (!priceList.empty()) {
        // The card's price list is written again just before its exit, so the exit works on it
        // whatever has run since the card was read. StopFL is tested after each exit because the
        // exits report a refusal through it.
        edprice.SetText(priceList);
        edpriceExit();
        if (StopFL)
            return false;
    }
    if (!core::Trim(NachPl.Text()).empty()) {
        NachPlExit();
        if (StopFL)
            return false;
    }
    SDMiasto.SetText(place);
    if (!BlankDate(MaskEditd)) {
        MaskEditdExit();
        if (StopFL)
            return false;
    }
    if (!core::Trim(Napr.Text()).empty()) {
        NaprExit(false);
        if (StopFL)
            return false;
    }
    return true;
}

void TProforma::edIDDblClick() {
    if (edID.ReadOnly())
        return;
    std::string res;
    common::ShowCustomerHelp(edID, "", res);
    // A list closed without a choice returns an empty text, which empties the field and ends here
    // without running edIDExit.
    edID.SetText(res);
    if (core::Trim(res).empty())
        return;
    // Picking "15" again while "15" is selected keeps its branch. Picking "16" clears PodID and
    // BranchHelp, so edIDExit can offer the branches of the new customer.
    if (core::Trim(res) != core::Trim(SelectedCustID)) {
        BranchHelp = false;
        PodID.clear();
    }
    edIDExit();
}

void TProforma::edIDKeyUp(int& key) {
    if (key == ui::VK_F9) {
        // The key is set to 0 before the list opens, so it counts as handled.
        key = 0;
        PickBranch();
    } else if (key == ui::VK_F10) {
        key = 0;
        edIDDblClick();
    }
}

void TProforma::PickBranch() {
    const std::string customer = core::Trim(edID.Text());
    if (customer.empty())
        return;
    // The pick opens again until a branch is chosen, but only over a customer that has one.
    int branches = 0;
    // The branches are counted only when the setting is on. With it off, or with no branches, one
    // closed list ends the method with the branch cleared.
    const bool insist = common::ReadBoolSetting(1, 703, 789, 4051) &&
                        CountCustomerBranches(customer, branches) && branches > 0;
    for (;;) {
        std::string extra, res;
        common::ShowHelpListEx(
            "", "FBDATA", "Podelenia", "ID", "Text_text,CUID,Text_Text_1,BULSTAT,City,Addr,MOL,Tel",
            "(CuId=" + data::FilterLiteral(core::Trim(customer)) + ")",
            "CUID;ID;City;Addr;Tel;Banka;BSmetka;BULSTAT;Mol;FMol;FAddr;LK;EGN;Text_Text", extra, 0,
            0, 0, "Поделения", -1, -1, -1, -1, true,
            "Поделение №#150@Наименование на поделението#300@Контрагент №#100@Конртагент "
            "Име#200@БУЛСТАТ#50@Град#100@Адрес#150@МОЛ#100@Телефон#100@Факс#100",
            "", "Klienty", "ID", false, "ID", "CUID", nullptr, res);
        // The values follow the order of the column list in the call: 0 CUID, 1 ID, 2 City, 3
        // Addr, 4 Tel, 7 BULSTAT, 8 Mol, 9 FMol, 10 FAddr, 11 LK, 12 EGN, 13 Text_Text. Changing
        // that list means changing the indexes below.
        const std::vector<std::string> values = core::Split(extra, ';');
        if (!core::Trim(res).empty() && values.size() > 1) {
            auto value = [&values](std::size_t i) {
                return i < values.size() ? values[i] : std::string();
            };
            PodID = value(1);
            edBank.SetText(value(1));
            edBankS.SetText(value(13));
            // An empty branch value keeps the text already in the window, usually the customer's
            // own. The branch number and name above are written even when empty.
            auto take = [&value](std::size_t i, ui::Edit& e) {
                if (!value(i).empty())
                    e.SetText(value(i));
            };
            take(2, edCity);
            take(3, edAddr);
            take(4, edPhon);
            take(7, edBULStat);
            take(8, edMOL);
            take(9, edpolu);
            // With VuskelFL the field takes the branch's City instead of its FAddr.
            take(VuskelFL ? 2 : 10, edpoluAddr);
            take(11, edpoluPass);
            take(12, edPoluEGN);
            return;
        }
        ui::ShowPlainMessage("Не сте избрали поделение!");
        PodID.clear();
        edBank.Clear();
        edBankS.Clear();
        if (!insist)
            return;
    }
}

void TProforma::edBankDblClick() {
    PickBranch();
}

void TProforma::edBankExit() {
    if (core::Trim(edID.Text()).empty() || SilentMode)
        return;
    std::string name;
    // A branch that is found only refreshes its name. Otherwise the name, the number and PodID are
    // cleared together, and the focus goes back for a customer order.
    if (CustomerBranchName(edID.Text(), PodID, name)) {
        edBankS.SetText(name);
        return;
    }
    edBankS.Clear();
    edBank.Clear();
    PodID.clear();
    if (Tag() == kCustomerOrderDoc)
        edBank.SetFocus();
}

void TProforma::StranaExit() {
    try {
        std::string name;
        bool euro = false;
        // An unknown or empty country gives an empty name and false, so the old caption and the EU
        // label disappear.
        PfCountryRow(Strana.Text(), name, euro);
        StranaCap.SetCaption(name);
        EULB.SetVisible(euro);
    } catch (const std::exception&) {
        // the country's name is only shown
    }
}

void TProforma::edPoluEGNDblClick() {
    InvoiceContractDblClick(*this);
}

void TProforma::edPoluEGNKeyDown(int& key) {
    InvoiceContractKeyDown(*this, key);
}

void TProforma::edPoluEGNExit() {
    if (edPoluEGN.Tag() == kPfContractTag)
        AcceptContractNumber(*this);
}

void TProforma::SchDateExit() {
    // This guard has its own flag, separate from that of edIDExit, which calls this method while
    // its own guard is held.
    const ui::ReentryGuard running(inAccountingDateExit_);
    if (running.Again() || StopFL || BlankDate(SchDate) || SilentMode)
        return;
    if (!TakeAccountingPeriod(*this, BlankDate, common::ReadBoolSetting(4, 802, 880, 501)))
        return;
    const std::string dateText = core::Trim(SchDate.Text());
    const auto date = core::TryStrToDate(dateText);
    if (!date)
        return;
    // The time of day is dropped first: 31.12.2006 18:00 still goes to the else branch, and
    // 1.1.2007 is the first date that comes in here.
    if (std::floor(date->value) > core::EncodeDate(2006, 12, 31).value) {
        DanL.Show();
        DanSD.Show();
        DataDanS.Show();
        const bool taxDateFollows = common::ReadBoolSetting(1, 703, 789, 3026);
        // A typed DataDanS is kept; a blank one is filled when setting 3026 is on or 4036 is off.
        // MaskEditd differs: with 3026 on it is overwritten even when filled.
        if (BlankDate(DataDanS) && (taxDateFollows || !common::ReadBoolSetting(1, 703, 789, 4036)))
            DataDanS.SetText(dateText);
        if (BlankDate(MaskEditd) || taxDateFollows) {
            MaskEditd.SetText(dateText);
            MaskEditdExit();
        }
        // The field is hidden but its value still counts, as NewLineVatColumn reads it. A foreign
        // country gives "2" first; for BG or no country, setting 4009 with Cnt2 checked also does.
        Sdel.Hide();
        const std::string country = core::UpperCase(core::Trim(Strana.Text()));
        if (!country.empty() && country != "BG")
            Sdel.SetText("2");
        else if (common::ReadBoolSetting(1, 703, 789, 4009) && Cnt2.Checked())
            Sdel.SetText("2");
        else
            Sdel.SetText("1");
        SdelExit();
        SDelLB.SetVisible(DeliveryConditions.Visible());
        SdelL.SetVisible(DeliveryConditions.Visible());
        if (core::Trim(WidDoc.Text()).empty()) {
            WidDoc.SetText("1");
            WidDocExit();
        }
    } else {
        DanL.Hide();
        DanSD.Hide();
        DataDanS.Hide();
        Sdel.Show();
        SDelLB.Show();
        SdelL.Show();
    }

    const std::string customer = core::Trim(edID.Text());
    if (common::ReadBoolSetting(1, 703, 800, 19)) {
        double amount = 0;
        OpenOrderAmount(customer, amount);
        SumNotUsedZaiavki = amount;
        // The open order amount is shown with 20% added for a VAT-registered firm: 100 appears as
        // 120. SumNotUsedZaiavki keeps the plain 100.
        const double factor = common::IsFirmVatRegistered() ? 1.2 : 1;
        const std::string mask = common::CurrentSession().AmountMask;
        SumZ.SetCaption("Сума от пр.поръчки\r\n" +
                        core::FormatFloat(mask.empty() ? "#,##0.00" : mask, amount * factor));
        SumZ.Show();
    }

    if (!KRLimitiFL && !common::ReadBoolSetting(1, 703, 789, 3003))
        return;
    std::string limit;
    double limitAmount = 0;
    // No customer, no limit row or an unreadable limit all give a limit of 0.
    if (!customer.empty() &&
        common::KartNoToName("FBDATA", "ZUQLimit_Kart", "Limit", customer, limit, true))
        limitAmount = core::ParseAmountDef(core::Trim(limit), 0);
    KrLimit = core::Currency::FromDouble(limitAmount);
    const bool checkOverdue = common::ReadBoolSetting(1, 703, 789, 330);
    bool overdue = false;
    CustZadulj = core::Currency::FromDouble(
        documents::GetCustomerDebt(customer, dateText, overdue, checkOverdue ? 1 : 0,
                                   common::ReadBoolSetting(1, 703, 789, 332), BonusDays));
    // With setting 331 on, overdue invoices stop only a customer whose limit is above 0; with it
    // off they stop a customer with limit 0 too.
    if (checkOverdue && overdue &&
        (!common::ReadBoolSetting(1, 703, 789, 331) || KrLimit.Raw() > 0)) {
        ui::ShowMessageDialog("Клиент:" + customer + " - " + edNm.Text() + "\r\n" +
                                  "Има просрочени фактури!",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        // Tells edIDExit, when it is the caller, to leave the focus on edID. The number is emptied
        // and OkBtn disabled, so the document cannot be confirmed with that button for this
        // customer.
        StopFL = true;
        edID.Clear();
        OkBtn.SetEnabled(false);
        edID.SetFocus();
    }
}

} // namespace sales
