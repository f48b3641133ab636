// The purchase protocol's header fields: the pick lists and the exit step of every field (the
// supplier with the weighbridge defaults, the accounting date that decides VOP mode, the dates,
// currency and rate, the deal code with the Intrastat data, payment, price list, branch,
// warehouse or vehicle, technician, the VOP invoice date and the protocol number).
#include <exception>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/IdentityNumbers.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/CustomerLookup.h"
#include "documents/DocumentServices.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/PurchaseProtocolWindow.h"

namespace purchases {

namespace {

// Empty text, "0" and anything else count as false; "1" and "True" in either letter case, with
// blanks around them, count as true.
bool TrueText(const std::string& text) {
    const std::string t = core::Trim(text);
    return t == "1" || core::SameText(t, "True");
}

std::string Pick(const std::string& init, const std::string& table, const std::string& key,
                 const std::string& shown, const std::string& filter, int menu2, int feature,
                 const std::string& caption, const std::string& columns, int width) {
    // The list's own result is not looked at: what counts is the text left in res, so callers test
    // for an empty string to tell that nothing was chosen.
    std::string res;
    common::ShowHelpList(init, "FBDATA", table, key, shown, "", "", filter, 4, menu2, feature,
                         caption, columns, width, res);
    return res;
}

} // namespace

// Empties just the fields copied from the supplier's card. The number itself, the country and the
// mark in edID's tag stay, so callers clear edID themselves where they need to.
void PurchaseProtocolWindow::ClearSupplier() {
    for (ui::Edit* e : {&edNm, &edCity, &edAddr, &edBank, &edBankS, &edDanN, &edBULStat})
        e->Clear();
}

// ---- Supplier ----------------------------------------------------------------------------

void PurchaseProtocolWindow::edIDExit() {
    const std::string number = core::Trim(edID.Text());
    // An emptied number wipes the old supplier's data even while SilentFl is set; the silent check
    // comes after. The number "0" is accepted without a lookup and leaves the fields as they are.
    if (number.empty())
        ClearSupplier();
    if (SilentFl || number.empty() || number == "0")
        return;
    std::unique_ptr<data::MemTable> card;
    // A lookup that succeeds but hands back no card is treated like a failed one, since the card
    // is dereferenced right below.
    if (!documents::FindCustomerCard(number, card) || !card) {
        ui::ShowPlainMessage("Липсва ");
        edID.Clear();
        ClearSupplier();
        return;
    }
    auto& c = *card;
    // Checked before the first field is filled, so that no data of a blocked supplier reaches the
    // window.
    if (TrueText(FieldText(c, "BlockFL"))) {
        ui::ShowPlainMessage("Избраният доставчик е БЛОКИРАН !");
        edID.Clear();
        Focus(edID);
        return;
    }
    // The column's name is put together from the session's language suffix, so the supplier's name
    // follows the language in use.
    edNm.SetText(FieldText(c, ("text" + common::CurrentSession().LanguageSuffix).c_str()));
    edCity.SetText(FieldText(c, "Sity"));
    edAddr.SetText(FieldText(c, "Addr"));
    edBank.SetText(FieldText(c, "banka"));
    edBankS.SetText(FieldText(c, "bankCode"));
    edDanN.SetText(FieldText(c, "DanN"));
    edBULStat.SetText(FieldText(c, "BulStat"));
    const std::string country = core::Trim(FieldText(c, "Strana"));
    Cntr.SetText(country);
    std::string found;
    // Two columns are asked for in one lookup and come back in one string with a zero character
    // between them: the country's name, then its Euro flag. A second part of "1" sets the tag of
    // Cntr to 100, anything else sets it to 0. A missing second part is read as no flag.
    if (!country.empty() &&
        common::KartNoToName("FBDATA", "Strana", "Text_Text,Euro", country, found, true)) {
        const auto parts = core::Split(found, '\0');
        CntrCap.SetCaption(parts.empty() ? std::string() : parts[0]);
        Cntr.SetTag(parts.size() > 1 && TrueText(parts[1]) ? 100 : 0);
    } else if (PapirFL && country.empty()) {
        // A card without a country gets BG in weighbridge mode. It has to be in place before
        // WeighbridgeDefaults, because the accounting-date step there reads Cntr to decide VOP
        // mode.
        Cntr.SetText("BG");
        CntrCap.SetCaption("България");
    } else {
        CntrCap.SetCaption("");
        Cntr.SetTag(0);
    }
    // The card's price list replaces the one in the field only when the field is in use and the
    // card names a list; empty and "0" both mean none, and the current value then stays.
    if (EdPrice.Visible()) {
        const std::string list = core::Trim(FieldText(c, "PriceList"));
        if (!list.empty() && list != "0")
            EdPrice.SetText(list);
    }
    // The ordinary window marks the supplier as loaded with tag 101 and leaves the rest to the
    // user, starting at the accounting date. With PapirFL the header is filled in one go instead,
    // and the tag becomes 1001.
    if (!PapirFL) {
        edID.SetTag(101);
        Focus(SchDate);
        return;
    }
    WeighbridgeDefaults(c);
}

// Fills the header for a weighbridge purchase by setting each field and then calling its exit step
// by hand, so the values pass the same checks and fill the same captions as typed ones. The order
// matters: the deal code and the currency rate both read the accounting date, so the date goes in
// first.
void PurchaseProtocolWindow::WeighbridgeDefaults(data::MemTable& card) {
    edID.SetTag(1001);
    const std::string number = core::Trim(edID.Text());
    SchDate.SetText(TodayText());
    SchDateExit();
    // The deal follows from the kind of identity number. A personal number gives 19, a company
    // number gives 21, and either gives 11 when the card is marked ExpToEFakt. A number that is
    // neither leaves the deal field untouched, and SdelExit then judges whatever is there.
    const bool eInvoice = TrueText(FieldText(card, "ExpToEFakt"));
    if (common::IsValidEGN(number))
        Sdel.SetText(eInvoice ? "11" : "19");
    else if (common::IsValidBulstat(number))
        Sdel.SetText(eInvoice ? "11" : "21");
    SdelExit();
    // MaskEditdExit fills a blank due date with a later day outside VOP mode. The due date is
    // therefore set after it, which makes document and due date the same day here.
    MaskEditd.SetText(SchDate.Text());
    MaskEditdExit();
    SrokPL.SetText(SchDate.Text());
    SrokPLExit();
    edValuta.SetText("1");
    edValutaExit();
    // Set after edValutaExit, which writes the rate it looked up into this field; in the reverse
    // order the fixed rate of 1 would be overwritten.
    edvalK.SetText("1");
    edvalKExit();
    NachPl.SetText("1");
    NachPlExit();
    // The card's FDELON goes into the warehouse field, which holds the vehicle in this mode;
    // BSklExit then also picks up the driver's name.
    const std::string vehicle = core::Trim(FieldText(card, "FDELON"));
    if (!vehicle.empty()) {
        BSkl.SetText(vehicle);
        BSklExit();
    }
    if (BranchID.Visible()) {
        std::string res;
        int branches = 0;
        // A failed query, a false result and an unreadable count all end as 0 branches, so trouble
        // with the server leads to the path without a branch and does not stop the filling of the
        // header.
        try {
            if (common::ServerSqlFields("SELECT COUNT(*) AS Cnt FROM DBKart.Podelenia WHERE "
                                        "CuId = :cu",
                                        {{"cu", data::Value(number)}}, "Cnt", res))
                branches = core::TryStrToInt(core::Trim(res)).value_or(0);
        } catch (const std::exception&) {
            branches = 0;
        }
        if (branches > 0) {
            // While SilentFl is set, edIDExit returns before its lookup, so a focus change around
            // the list cannot load the supplier again and restart these defaults.
            SilentFl = true;
            PickBranch();
            SilentFl = false;
        } else {
            BranchID.Clear();
            BranchName.SetCaption("");
            btnnewClick();
        }
    }
    if (core::Trim(LaborantEd.Text()).empty())
        Focus(LaborantEd);
}

// Leaving the list without a choice keeps the present supplier. A choice goes through edIDExit, so
// the block check and the filling of the fields are the same as for a typed number.
void PurchaseProtocolWindow::PickSupplier() {
    const std::string res = Pick(edID.Text(), "Klienty", "Id", "text_text,Addr,DanN", "", 702, 777,
                                 "777. Картотека - Контрагенти",
                                 "№ Контрагент#100@Наименование#300@Адрес#300@VAT#100", 600);
    if (core::Trim(res).empty())
        return;
    edID.SetText(res);
    edIDExit();
}

// ---- Dates -------------------------------------------------------------------------------

void PurchaseProtocolWindow::SchDateExit() {
    ApplyAccountingDate(true);
}

// Decides VOP mode from country and date, checks the period and adapts the window. Returns false
// only when the period check refuses the date; a blank or unreadable date returns true and changes
// nothing. SdelExit calls it with moveFocus false so that the focus is not taken away from the
// deal code.
bool PurchaseProtocolWindow::ApplyAccountingDate(bool moveFocus) {
    const auto date = FieldDate(SchDate);
    if (!date)
        return true;
    std::string euro;
    // VOPFL is decided anew only when a country is given and found; otherwise it keeps its last
    // value, and consignment never changes it here. The comparison is strict: for a country with
    // the Euro flag 31.12.2006 gives false and 01.01.2007 gives true.
    if (!Consignment() && !core::Trim(Cntr.Text()).empty() &&
        common::KartNoToName("FBDATA", "Strana", "Euro", core::Trim(Cntr.Text()), euro, true))
        VOPFL = TrueText(euro) && *date > core::EncodeDate(2006, 12, 31);
    VopLb.SetVisible(VOPFL);
    // The setting is read only in VOP mode, as the && stops earlier otherwise. A refused date is
    // cleared, so later steps that read SchDate find no date instead of one from a closed period.
    if (!common::CheckAccountingPeriod(core::Trim(SchDate.Text()), Period,
                                       VOPFL && common::ReadBoolSetting(4, 802, 880, 501))) {
        SchDate.Clear();
        Focus(SchDate);
        return false;
    }
    ShowVopMode(*date);
    if (VOPFL && moveFocus)
        Focus(MaskEditd);
    return true;
}

// Brings labels and fields in line with VOPFL. It decides nothing about the mode itself, so it has
// to be called again after each change of VOPFL or of the date.
void PurchaseProtocolWindow::ShowVopMode(core::DateTime date) {
    VopLb.SetVisible(VOPFL);
    // For dates before 01.12.2013 the four invoice controls keep their present visibility; they
    // are not hidden. From that day on they show in VOP mode, and also outside it for the deals 21
    // and 22.
    if (date >= core::EncodeDate(2013, 12, 1)) {
        const std::string deal = core::Trim(Sdel.Text());
        const bool shown = VOPFL || deal == "21" || deal == "22";
        for (ui::Control* c :
             {static_cast<ui::Control*>(&VopFaktLb), static_cast<ui::Control*>(&VopNFakt),
              static_cast<ui::Control*>(&VopOtLb), static_cast<ui::Control*>(&VopFaktData)})
            c->SetVisible(shown);
    }
    // The payment fields disappear in VOP mode, so the payment code is set to "1" for the user,
    // who can no longer reach the field.
    Label12.SetVisible(!VOPFL);
    NachPl.SetVisible(!VOPFL);
    NachPlL.SetVisible(!VOPFL);
    if (VOPFL) {
        NachPl.SetText("1");
        // One date field has two meanings: the date of the tax event in VOP mode, the payment due
        // date otherwise. That is why MaskEditdExit and SrokPLExit treat it differently in the two
        // modes.
        Label18.SetCaption("Дата на Данъчното събитие");
        ENDoc.SetColor(ui::clBtnFace);
    } else {
        Label18.SetCaption("Срок за плащане");
        ENDoc.SetColor(ui::clWindow);
    }
}

void PurchaseProtocolWindow::MaskEditdExit() {
    if (BlankDateText(MaskEditd.Text()))
        return;
    // CheckValueType answers true when the text does not pass, so true leads to the refusal; the
    // same holds for its other uses in the header.
    if (common::CheckValueType(core::Trim(MaskEditd.Text()), 'D', true)) {
        MaskEditd.Clear();
        Focus(MaskEditd);
        return;
    }
    // Only a blank due date is filled, so one the user has typed survives a later change of the
    // document date.
    if (!BlankDateText(SrokPL.Text()))
        return;
    const auto doc = FieldDate(MaskEditd);
    // Outside VOP mode the due date is five days on, with 28.03.2024 giving 02.04.2024; in VOP
    // mode the tax event falls on the document's own day.
    if (doc)
        SrokPL.SetText(core::FormatDateTime("dd.mm.yyyy", core::IncDay(*doc, (VOPFL ? 0 : 5))));
}

void PurchaseProtocolWindow::SrokPLExit() {
    if (BlankDateText(SrokPL.Text()))
        return;
    if (common::CheckValueType(core::Trim(SrokPL.Text()), 'D', true)) {
        SrokPL.Clear();
        Focus(SrokPL);
        return;
    }
    const auto due = FieldDate(SrokPL);
    const auto doc = FieldDate(MaskEditd);
    // A due date equal to the document date passes; only an earlier one is refused. In VOP mode
    // the field is the tax event date, which may precede the document, so the two are not
    // compared. If either date is missing there is nothing to compare.
    if (!VOPFL && due && doc && *due < *doc) {
        ui::ShowPlainMessage("Некоректно въведен срок за плащане!");
        SrokPL.Clear();
        Focus(SrokPL);
    }
}

void PurchaseProtocolWindow::VopFaktDataExit() {
    // The date is demanded only together with an invoice number, and only while the field shows.
    // An unreadable date is left in place for the user to correct.
    if (!VopFaktData.Visible() || core::Trim(VopNFakt.Text()).empty())
        return;
    if (BlankDateText(VopFaktData.Text()) || !FieldDate(VopFaktData)) {
        Focus(VopFaktData);
        ui::ShowPlainMessage("Попълнете полето за да продължите!");
    }
}

// ---- Currency and rate -------------------------------------------------------------------

void PurchaseProtocolWindow::edValutaExit() {
    const std::string code = core::Trim(edValuta.Text());
    // On consignment the header check asks for the currency.
    if (code.empty() && Consignment())
        return;
    if (code.empty()) {
        // Name and rate go together with the code, so that no rate of an earlier currency remains
        // beside an empty field.
        ValutaL.SetCaption("");
        edvalK.Clear();
        ui::ShowMessageDialog("Моля, попълнете полето за да продължите!", ui::mtWarning,
                              "PELVA '98", {ui::mbOK});
        Focus(edValuta);
        return;
    }
    const std::string name = CatalogueName("FBDATA", "Wid_Valuta", CatalogueTextField(), code);
    // An unknown code is handled like an empty one, but the code is cleared too, so the next exit
    // asks for it again.
    if (name.empty()) {
        ui::ShowPlainMessage("Липсва ");
        ValutaL.SetCaption("");
        edValuta.Clear();
        edvalK.Clear();
        Focus(edValuta);
        return;
    }
    ValutaL.SetCaption(name);
    double rate = 0;
    const auto date = FieldDate(SchDate);
    // The rate is looked up for the accounting date, or for today while that is blank. Without a
    // positive rate the field is emptied, and edvalKExit then asks the user for one instead of
    // leaving the old currency's rate.
    if (ledger::GetCurrencyRate(code, rate, date.value_or(core::Date())) && rate > 0)
        edvalK.SetText(core::FormatFloat(common::CurrentSession().RateMask, rate));
    else
        edvalK.Clear();
    // The sums depend on the currency and rate just set, so they are worked out only now, after
    // both are in the fields.
    CalcSum();
}

void PurchaseProtocolWindow::edvalKExit() {
    const std::string text = core::Trim(edvalK.Text());
    if (text.empty() && Consignment())
        return;
    if (text.empty()) {
        ui::ShowPlainMessage("Въведете курс различен от нула!");
        Focus(edvalK);
        return;
    }
    const double rate = core::ParseAmount(text);
    // ParseAmount reports unreadable text through a special value, not an exception. Readable text
    // is written back in the session's rate format, so the field shows the rate with the precision
    // used elsewhere.
    if (rate != kAmountNotANumber) {
        edvalK.SetText(core::FormatFloat(common::CurrentSession().RateMask, rate));
        return;
    }
    edvalK.Clear();
    Focus(edvalK);
}

void PurchaseProtocolWindow::PickCurrency() {
    const std::string res =
        Pick(edValuta.Text(), "Wid_Valuta", "id", CatalogueTextField(), "", 701, 711,
             "711. Вид валута", "Валута Код#60@Наименование#200@Съкращение#60", 320);
    // Unlike in the supplier's list, leaving without a choice empties the field here. The exit
    // step is then skipped on purpose of the branch below, as it would answer an empty code with
    // its warning.
    edValuta.SetText(res);
    if (core::Trim(res).empty())
        ValutaL.SetCaption("");
    else
        edValutaExit();
}

// ---- Deal code ---------------------------------------------------------------------------

void PurchaseProtocolWindow::SdelExit() {
    // The checks run from the date to the type, the range and the catalogue, and the first that
    // fails clears the code and returns the focus. Only an accepted code may switch VOP mode on or
    // open the Intrastat data.
    const std::string text = core::Trim(Sdel.Text());
    // One common way out for a refused code: number and name go together, so the caption cannot
    // describe a deal that is no longer there.
    const auto refuse = [this] {
        Sdel.Clear();
        SdelName.SetCaption("");
        Focus(Sdel);
    };
    if (text.empty() && Consignment())
        return;
    if (text.empty())
        return refuse();
    // The accounting-date step first, so that VOP mode is current; the focus stays here.
    if (!ApplyAccountingDate(false))
        return refuse();
    if (common::CheckValueType(text, 'I', true))
        return refuse();
    // A number that cannot be converted becomes 0, which lies outside each of the ranges below and
    // is therefore refused there.
    const int code = core::TryStrToInt(text).value_or(0);
    // Goods on consignment are bought with the deals 11 to 18 only.
    const bool valid = Consignment() ? code >= 11 && code <= 18
                       : VOPFL       ? (code == 15 || (code >= 21 && code <= 26))
                                     : code >= 11 && code <= 26;
    // In VOP mode 15 and 23 pass while 19 is refused; outside it 19 passes as well. On consignment
    // 18 passes and 21 does not.
    if (!valid) {
        ui::ShowPlainMessage("Невалиден код за покупка!");
        return refuse();
    }
    const std::string name = CatalogueName(
        "FBDATA", "DDS_SDELKI", "SDELKA" + common::CurrentSession().LanguageSuffix, text);
    // A code inside the range still has to exist in the catalogue, which also supplies the name
    // shown beside it.
    if (name.empty())
        return refuse();
    SdelName.SetCaption(name);
    // The deals 15 and 23 are the ones that carry Intrastat data; the others are finished once
    // their name is shown.
    if (Consignment() || (code != 15 && code != 23))
        return;
    // Deal 23 switches VOP mode on whatever the supplier's country is. The date step at the top
    // has already set the window for the earlier mode, so it is set again here; without a date
    // only the label can be shown.
    if (code == 23) {
        VOPFL = true;
        if (const auto date = FieldDate(SchDate))
            ShowVopMode(*date);
        else
            VopLb.SetVisible(true);
    }
    // With this setting on, the Intrastat dialog is left out. The VOP switch for deal 23 stands
    // above it and takes effect either way.
    if (common::ReadBoolSetting(4, 802, 880, 817))
        return;
    documents::IntrastatData d;
    // The window's present values go into the dialog and come back from it, so opening it again
    // shows what was entered before. A field added to the data needs a line in both blocks, or its
    // value is lost.
    d.SndCntr = SndCountry;
    d.VidSd = IntrSdelka;
    d.StatPrc = IntrStatPrc;
    d.UslDost = IntrUslDost;
    d.Region = IntrRegion;
    d.Transport = IntrTrans;
    d.NacTR = IntrNacTr;
    documents::EditIntrastatData(d);
    SndCountry = d.SndCntr;
    IntrSdelka = d.VidSd;
    IntrStatPrc = d.StatPrc;
    IntrUslDost = d.UslDost;
    IntrRegion = d.Region;
    IntrTrans = d.Transport;
    IntrNacTr = d.NacTR;
    // Kept in the session as well, so that the country outlives this window.
    common::CurrentSession().LastSndCountry = d.SndCntr;
}

void PurchaseProtocolWindow::PickDeal() {
    if (Sdel.ReadOnly())
        return;
    // The list offers deals that fit the current mode, but the filter is only a help: the chosen
    // code still goes through SdelExit, which applies the number ranges.
    const std::string filter =
        Consignment() ? std::string("D.GRID=2")
                      : std::string("(GRID=2)") + (VOPFL ? "And(D.VOPFL>=1)" : "And(D.VOPFL<>1)");
    const std::string res =
        Pick(Sdel.Text(), "DDS_SDELKI", "SDid", "SDELKA" + common::CurrentSession().LanguageSuffix,
             filter, 801, 874, "874. Сделки по ЗДДС", "", 320);
    Sdel.SetText(res);
    if (core::Trim(res).empty())
        SdelName.SetCaption("");
    else
        SdelExit();
}

// ---- Payment, price list, branch, warehouse, technician ------------------------------------

void PurchaseProtocolWindow::NachPlExit() {
    const std::string code = core::Trim(NachPl.Text());
    // An empty payment code is allowed here and just clears the name; only a code missing from the
    // catalogue brings the user back.
    if (code.empty()) {
        NachPlL.SetCaption("");
        return;
    }
    const std::string name = CatalogueName("FBDATA", "nachPl", CatalogueTextField(), code);
    if (name.empty()) {
        ui::ShowPlainMessage("Липсва ");
        NachPl.Clear();
        NachPlL.SetCaption("");
        Focus(NachPl);
        return;
    }
    NachPlL.SetCaption(name);
}

void PurchaseProtocolWindow::PickPayment() {
    const std::string res = Pick(NachPl.Text(), "nachPl", "id", CatalogueTextField(), "", 701, 781,
                                 "781. Начин на плащане", "", 320);
    NachPl.SetText(res);
    if (core::Trim(res).empty())
        NachPlL.SetCaption("");
    else
        NachPlExit();
}

void PurchaseProtocolWindow::EdPriceExit() {
    const std::string code = core::Trim(EdPrice.Text());
    // An empty price list is accepted. An unknown one is cleared without a message, and the
    // returning focus is the only sign.
    if (code.empty() || !CatalogueName("FBDATA", "Prices", CatalogueTextField(), code).empty())
        return;
    EdPrice.Clear();
    Focus(EdPrice);
}

void PurchaseProtocolWindow::PickPriceList() {
    const std::string res = Pick(EdPrice.Text(), "Prices", "id", CatalogueTextField(), "", 701, 793,
                                 "793. Вид цена", "Ц. Листа#80@Наименование#200@Валута#60", 320);
    if (core::Trim(res).empty())
        return;
    EdPrice.SetText(res);
    EdPriceExit();
}

void PurchaseProtocolWindow::BranchIDExit() {
    const std::string branch = core::Trim(BranchID.Text());
    if (branch.empty()) {
        BranchName.SetCaption("");
        return;
    }
    std::string name;
    bool found = false;
    try {
        // A branch number is looked up together with its supplier, supplier first, so the same
        // number under another supplier is not accepted. An exception from the lookup counts as
        // not found.
        found = common::KartArrayNoToName(
            "FBDATA", "Podelenia", "Text_Text",
            {common::KeyValue::Unicode(core::Trim(edID.Text())), common::KeyValue::Unicode(branch)},
            name, 0);
    } catch (const std::exception&) {
        found = false;
    }
    if (!found) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        BranchName.SetCaption("");
        // The number typed stays in the field for correction; only the name is cleared.
        Focus(BranchID);
        return;
    }
    BranchName.SetCaption(name);
}

void PurchaseProtocolWindow::PickBranch() {
    // The supplier goes into the filter as a literal the pick list binds, never as SQL.
    const std::string res =
        Pick(BranchID.Text(), "Podelenia", "Id", "text_text",
             "(CuID=" + data::FilterLiteral(core::Trim(edID.Text())) + ")", 702, 778,
             "778. Картотека - Поделения", "№ Склад#100@Наименование#500", 320);
    if (core::Trim(res).empty())
        return;
    BranchID.SetText(res);
    BranchIDExit();
}

void PurchaseProtocolWindow::BSklExit() {
    const std::string code = core::Trim(BSkl.Text());
    if (code.empty())
        return;
    std::string found;
    bool known = false;
    try {
        // Name and MOL come back in one string, parted by a zero character. The second part is
        // used only in weighbridge mode, where this field is the vehicle and MOL gives the
        // driver's name.
        known = common::KartNoToName("FBDATA", "Skld", CatalogueTextField() + ",MOL", code, found,
                                     true);
    } catch (const std::exception&) {
        known = false;
    }
    if (known) {
        const auto parts = core::Split(found, '\0');
        SklCap.SetCaption(parts.empty() ? std::string() : parts[0]);
        if (PapirFL) {
            DriverName = parts.size() > 1 ? parts[1] : std::string();
            if (core::Trim(Remarke.Text()).empty())
                Focus(Remarke);
        }
        return;
    }
    // With this setting on, a code unknown to the catalogue is kept and merely has no name;
    // otherwise it is refused and cleared. A failed lookup takes the same path as an unknown code.
    if (common::ReadBoolSetting(1, 973, 9713, 63)) {
        SklCap.SetCaption("");
        return;
    }
    ui::ShowMessageDialog("Няма такъв склад в картотеката!", ui::mtWarning, "PELVA '98",
                          {ui::mbOK});
    BSkl.Clear();
    SklCap.SetCaption("");
    Focus(BSkl);
}

void PurchaseProtocolWindow::PickWarehouse() {
    const std::string res = Pick(BSkl.Text(), "Skld", "Id", "text_text", "", 702, 756,
                                 "756. Картотека - Складове", "№ Склад#100@Наименование#500", 320);
    if (core::Trim(res).empty())
        return;
    BSkl.SetText(res);
    BSklExit();
}

void PurchaseProtocolWindow::LaborantEdExit() {
    const std::string code = core::Trim(LaborantEd.Text());
    // An empty code skips the lookup and ends in the same refusal as an unknown one, so the
    // technician cannot be left out on this step.
    const std::string name =
        code.empty() ? std::string() : CatalogueName("FBDATA", "MOL", CatalogueTextField(), code);
    if (name.empty()) {
        ui::ShowMessageDialog("Моля, попълнете полето за да продължите!\nПоле: \"Лаборант\"",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        LaborantEd.Clear();
        LaborantName.SetCaption("");
        Focus(LaborantEd);
        return;
    }
    LaborantName.SetCaption(name);
    // The focus goes to the first field still to be filled: the warehouse or vehicle, then the
    // remark, and the OK button when neither is visible and empty.
    if (BSkl.Visible() && core::Trim(BSkl.Text()).empty())
        Focus(BSkl);
    else if (Remarke.Visible() && core::Trim(Remarke.Text()).empty())
        Focus(Remarke);
    else
        Focus(OkBtn);
}

void PurchaseProtocolWindow::PickTechnician() {
    const std::string res = Pick(LaborantEd.Text(), "MOL", "Id", "text_text", "", 702, 756,
                                 "756. Картотека - МОЛ", "МОЛ №#100,МОЛ - име и фамилия#400", 320);
    if (core::Trim(res).empty())
        return;
    LaborantEd.SetText(res);
    LaborantEdExit();
}

// ---- Protocol number ---------------------------------------------------------------------

void PurchaseProtocolWindow::ENDocExit() {
    const std::string number = core::Trim(ENDoc.Text());
    // An empty number passes, so the check for duplicates concerns only numbers typed by the user.
    if (number.empty())
        return;
    if (Consignment() && ForbiddenProtocolNumber(number)) {
        ui::ShowMessageDialog("Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        ENDoc.Clear();
        return;
    }
    bool taken = false;
    try {
        // The number has to be free within one supplier, not in general, and each kind of protocol
        // looks in its own table. The supplier must therefore be chosen before this check means
        // anything.
        taken = ProtocolNumberTaken(Consignment() ? "ConsiPrt" : "PrtDost", core::Trim(edID.Text()),
                                    number);
    } catch (const std::exception& e) {
        // When the check itself fails, the number is kept and the error is shown, as nothing is
        // known about whether it is taken.
        ui::ShowPlainMessage(e.what());
        return;
    }
    if (taken) {
        ui::ShowPlainMessage("Съществуващ номер протокол за избрания доставчик!");
        ENDoc.Clear();
        Focus(ENDoc);
    }
}

} // namespace purchases
