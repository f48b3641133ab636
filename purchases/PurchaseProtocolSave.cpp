// The save of the purchase protocol window ("Запис"): the last checks, the protocol's number
// (drawn from its deal's counter until free, or the typed one tested in its scope), the screen
// document with its VAT ledger rows and its post through the server; a refused attempt leaves
// the window as the user left it.
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/VatPeriods.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentDateCheck.h"
#include "documents/PostingVariants.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/PurchaseProtocolWindow.h"
#include "purchases/posting/PurchaseProtocolPosting.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "sales/ProformaRecordSet.h"

namespace purchases {

namespace {

namespace pr = protocol_rows;

// The message 2015 that opens the feature again for the next protocol.
constexpr int kReopenFeatureMessage = 2015;
// Travels with message 2015 as its first parameter; the second is the DOCKIND of the window that
// was just saved.
constexpr int kProtocolMenu = 973;

// Shared by the three field checks of OkBtnClick, which show it and then move the focus to the
// empty field.
constexpr const char* kFillField = "Моля, попълнете полето за да продължите!";

std::string Plain(double v) {
    return core::DotFloatToStr(v);
}

// A number of a field's text read with the tolerant reader, as the plain number text.
std::string ParsedText(data::DataSet& ds, const char* name) {
    const double v = core::ParseAmount(core::Trim(FieldText(ds, name)));
    // The marker for unreadable text is turned into 0 here, so it never reaches a document row as
    // if it were an amount.
    return Plain(v == kAmountNotANumber ? 0 : v);
}

// A parameter account extended by setting 1/703/788/45.
std::string ExtendedAccount(const std::string& account) {
    // Both VAT ledger rows build their parameter account here, as account 17 in the purchases row
    // and account 27 in the sales row. Branch and unit come from the session at the moment of
    // saving, not from the boxes of the window.
    const auto& s = common::CurrentSession();
    return sales::ProformaAccountPath(account, common::GetNastr(1, 703, 788, 45),
                                      std::to_string(s.CurrentBranch), s.CurrentUnit);
}

} // namespace

// Returns true when the save may go on. With an empty box and a deal that has a counter, it draws
// numbers until one is free and puts it in ENDoc, where the row writers read it later, so it must
// run before writeSMPrtDost. A typed number is only tested. False means that the user has already
// seen a message.
bool PurchaseProtocolWindow::NumberProtocol() {
    // A deal that is not a whole number counts as 0, which belongs to none of the numbered deals,
    // so only VOPFL can then lead to a drawn number.
    const int deal = core::TryStrToInt(core::Trim(Sdel.Text())).value_or(0);
    const std::string supplier = core::Trim(edID.Text());
    const std::string typed = core::Trim(ENDoc.Text());
    // Deals 11 and 19 draw a number in weighbridge mode only, deals 15 and 21 to 26 in any mode,
    // and VOPFL sends every deal this way. Deals 12 to 14 can therefore get in through VOPFL
    // alone, and the next test turns them away.
    if (typed.empty() && (VOPFL || deal == 15 || (deal >= 21 && deal <= 26) ||
                          (PapirFL && (deal == 11 || deal == 19)))) {
        const auto scope = ProtocolNumberScope(deal, supplier);
        if (!scope || (deal >= 12 && deal <= 14)) {
            ui::ShowPlainMessage("Няма брояч за номер на протокол с вид сделка " +
                                 std::to_string(deal) + "!");
            return false;
        }
        // The loop is bounded so that a counter that keeps giving taken numbers ends in a message
        // and not in an endless save. The limit itself is included: with a limit of 5, six numbers
        // would be tried.
        for (int taken = 0; taken <= common::kMaxTakenNumbers; ++taken) {
            std::int64_t n = 0;
            // The weighbridge number is part of the counter's name, so weighbridge 3 draws from
            // KANTAR_NOM3 and each weighbridge has a sequence of its own. Of the remaining deals,
            // 21 and 22 share one counter and the others use NumVOP_Prot, the one that
            // ShowCounters opens.
            if (deal == 11 || deal == 19)
                n = common::GetNextDocNumber("KANTAR_NOM" + KantarNom, false);
            else
                n = common::GetDocNumber(deal == 21 || deal == 22 ? "Num_Prot163A" : "NumVOP_Prot",
                                         0, false, "", "");
            // Zero or less means that no number was obtained; trying again is left to the user.
            if (n <= 0) {
                ui::ShowPlainMessage("Не може да бъде получен номер на протокол!");
                return false;
            }
            const std::string number = std::to_string(n);
            // A number counts as taken only within the scope of this deal and supplier. The scope
            // may be dereferenced because a missing one has already returned above.
            if (!common::DocNumberExists("PrtDost", number, "FBDATA", *scope)) {
                ENDoc.SetText(number);
                return true;
            }
        }
        ui::ShowPlainMessage("Няма свободен номер на протокол!");
        return false;
    }
    const auto scope = ProtocolNumberScope(deal, supplier);
    // Without a scope there is nothing to compare with, and an empty number passes here too. That
    // is why OkBtnClick asks for the number of deal 14 before it calls this method.
    if (!scope || typed.empty())
        return true;
    if (common::DocNumberExists("PrtDost", typed, "FBDATA", *scope)) {
        ui::ShowPlainMessage("Съществува документ с номер : " + typed);
        Focus(ENDoc);
        return false;
    }
    return true;
}

namespace {

// A row of the protocol's screen document: its number, kind and values.
void AppendProtocolRow(data::DataSet& records, std::int64_t no, const data::RowWriter& w) {
    // The three columns of a record are the running number, the row kind and the values packed by
    // the writer. The server post receives just these records, so whatever a row needs must be in
    // its writer by now.
    records.AppendRecord({no, w.TipRec(), w.Sud()});
}

// The goods line l as the document's goods row.
void AppendGoodsRow(data::DataSet& records, std::int64_t no, std::int64_t sign, data::DataSet& l,
                    const std::string& bskl, const std::string& priceMask,
                    const std::string& setting58) {
    // The line's sign becomes the row kind, which is why the caller tests it with GoodsRow::IsKind
    // first.
    pr::GoodsWriter g(sign);
    g.SetSkld(FieldText(l, "Skld")).SetMat_Usl(FieldText(l, "Mat_Usl"));
    g.SetNoPart(FieldText(l, "NoPart")).SetMrka1(FieldText(l, "mrka1"));
    g.SetMrka2(FieldText(l, "mrka2"))
        .SetKol1(FieldNumber(l, "Kol1"))
        .SetKol2(FieldNumber(l, "Kol2"));
    // Quantities, price and amounts go in as numbers, while the setters ending in Text further
    // down take the field's text as it stands.
    g.SetEdCena(FieldNumber(l, "EdCena"))
        .SetSuma(FieldNumber(l, "Suma"))
        .SetDDS(FieldNumber(l, "DDS"));
    // Formatting and parsing again rounds the price to the places of the mask: with "0.00", 1.236
    // is stored as 1.24.
    g.SetCenaSch(core::ParseAmount(core::FormatFloat(priceMask, FieldNumber(l, "CenaSch"))));
    g.SetSmetka(FieldText(l, "Smetka")).SetAn1(FieldText(l, "An1"));
    g.SetAn2(FieldText(l, "An2")).SetAn3(FieldText(l, "An3")).SetAn4(FieldText(l, "An4"));
    g.SetAn5(FieldText(l, "An5")).SetMSmetka(FieldText(l, "MSmetka"));
    // The value comes from the header's BSkl box and not from the line, so all goods rows of one
    // document carry the same one.
    g.SetSmetka_Pr(FieldText(l, "Smetka_Pr")).SetBSkl(bskl);
    g.SetAn3_Pr(FieldText(l, "An3_pr")).SetDanOsnovaText(FieldText(l, "DanOsnova"));
    g.SetDDSPrc(FieldText(l, "DDSPrc")).SetIntraSndCntr(FieldText(l, "IntraSndCntr"));
    g.SetIntraMdCntr(FieldText(l, "IntraMdCntr"));
    g.SetIntraStatPrc(FieldText(l, "IntraStatPrc"));
    g.SetIntraStojn(FieldText(l, "IntraStojn")).SetSetting58(setting58);
    g.SetWath(FieldText(l, "Wath")).SetIntraCode(FieldText(l, "IntraCode"));
    g.SetD1(FieldText(l, "D1")).SetD2(FieldText(l, "D2")).SetD3(FieldText(l, "D3"));
    g.SetD4(FieldText(l, "D4")).SetD5(FieldText(l, "D5"));
    // Settles the spelling of the flag: " true " and "TRUE" both become "True", and everything
    // else, an empty field included, becomes "False".
    g.SetSecMqrkaFlag(core::SameText(core::Trim(FieldText(l, "SecMqrkaFlag")), "True") ? "True"
                                                                                       : "False");
    g.SetKoefText(FieldText(l, "koef")).SetRS(FieldText(l, "RS"));
    g.SetConsiFl(FieldText(l, "ConsiFl")).SetDE(FieldText(l, "DE"));
    g.SetPE_DEText(FieldText(l, "PE_DE")).SetCSTSM(FieldText(l, "CSTSM"));
    g.SetFirstKolText(FieldText(l, "FirstKol"));
    g.SetFirstEdCenaText(FieldText(l, "FirstEdCena")).SetCKLSM(FieldText(l, "CKLSM"));
    g.SetMSSM(FieldText(l, "MSSM"));
    AppendProtocolRow(records, no, g);
}

// The service line l as the document's service row, numbered among the lines.
void AppendServiceRow(data::DataSet& records, std::int64_t no, std::int64_t sign,
                      data::DataSet& l) {
    pr::ServiceWriter s(sign);
    // The record number counts the header as 1, so the first line is record 2 and gets Nomer 1.
    // Goods and text lines count as well: a service in the third line has Nomer 3.
    s.SetNomer(std::to_string(no - 1)).SetMat_Usl(FieldText(l, "Mat_Usl"));
    // The amounts pass through ParsedText, so an unreadable one is stored as 0 and the decimal
    // sign does not depend on how the field was typed.
    s.SetKol1Text(ParsedText(l, "Kol1")).SetKol2Text(ParsedText(l, "Kol2"));
    s.SetSumaText(ParsedText(l, "Suma")).SetEdCenaText(ParsedText(l, "EdCena"));
    s.SetDDSText(ParsedText(l, "DDS")).SetSmetka(FieldText(l, "Smetka"));
    s.SetAn1(FieldText(l, "An1")).SetAn2(FieldText(l, "An2")).SetAn3(FieldText(l, "An3"));
    s.SetAn4(FieldText(l, "An4")).SetAn5(FieldText(l, "An5"));
    // The line has one value, and it fills both Suma and SumaKt.
    s.SetMSmetka(FieldText(l, "MSmetka")).SetSumaKtText(ParsedText(l, "Suma"));
    s.SetDanOsnova(FieldText(l, "DanOsnova")).SetDDSPrc(FieldText(l, "DDSPrc"));
    s.SetDDSOsnovanie(FieldText(l, "DDSOsnovanie")).SetDDSFull(FieldText(l, "DDSFull"));
    AppendProtocolRow(records, no, s);
}

} // namespace

// Record numbers run without gaps: header 1, then the lines, then the ledger rows. With three
// lines the lines are 2 to 4, the purchases row is 5 and the sales row is 6. The lines must be
// written before the ledger rows, because they yield both the count and lastText.
void PurchaseProtocolWindow::writeSMPrtDost(data::DataSet& records) {
    AppendProtocolHeader(records);
    std::string lastText;
    const std::int64_t lines = AppendProtocolLines(records, lastText);
    const int dealCode = core::TryStrToInt(core::Trim(Sdel.Text())).value_or(0);
    if (VOPFL || dealCode == 21 || dealCode == 22 || dealCode == 23)
        AppendVatLedgerRow(records, lines + 2, lastText);
    // This condition includes VOPFL, so the purchases row has been written whenever this row is,
    // and number lines + 2 is never left out.
    if (VOPFL && dealCode == 15 && common::ReadBoolSetting(4, 802, 880, 508))
        AppendSelfChargedVatRow(records, lines + 3, lastText);
}

void PurchaseProtocolWindow::AppendProtocolHeader(data::DataSet& records) {
    const std::string schDate = core::Trim(SchDate.Text());
    const std::string number = core::Trim(ENDoc.Text());
    const std::string supplier = core::Trim(edID.Text());
    const std::string deal = core::Trim(Sdel.Text());
    const std::string branch = std::to_string(common::CurrentSession().CurrentBranch);
    pr::HeaderWriter h;
    const double rate = core::ParseAmount(core::Trim(edvalK.Text()));
    h.SetSchDate(schDate).SetSdel(deal).SetENDoc(number).SetDocDate(core::Trim(MaskEditd.Text()));
    h.SetSrokPL(core::Trim(SrokPL.Text())).SetNachPl(core::Trim(NachPl.Text()));
    h.SetValuta(core::Trim(edValuta.Text())).SetRate(rate);
    h.SetNDost(supplier).SetDostName(edNm.Text()).SetDostCity(edCity.Text());
    h.SetDostAddr(edAddr.Text()).SetDostBank(edBank.Text()).SetDostBankAccount(edBankS.Text());
    h.SetDostVatNo(edDanN.Text()).SetDostBulstat(edBULStat.Text());
    // The totals come from the window's own fields and not from the boxes on screen, so they must
    // be up to date with the lines before the save starts.
    h.SetSum(Sum).SetDDS(DDS).SetSumDDS(SumDDS);
    // DOCKIND alone chooses between returned and received goods; every kind other than the
    // returned one gets the second text.
    h.SetDescription(DOCKIND == kReturnedProtocolNed ? "Върнати стоки с протокол"
                                                     : "Стоки получени с протокол");
    h.SetKlon(branch).SetVOPFL(VOPFL ? "True" : "False");
    h.SetIntrSdelka(IntrSdelka).SetIntrUslDost(IntrUslDost).SetIntrRegion(IntrRegion);
    h.SetIntrTrans(IntrTrans).SetIntrNacTr(IntrNacTr).SetDanakSum(DanakSum);
    h.SetBSkl(core::Trim(BSkl.Text())).SetVopNFakt(core::Trim(VopNFakt.Text()));
    h.SetVopFaktData(core::Trim(VopFaktData.Text())).SetPIS_Num(PIS_Num);
    h.SetLaborantEd(core::Trim(LaborantEd.Text())).SetLaborantName(LaborantName.Caption());
    h.SetRemarke(Remarke.Text()).SetDriverName(DriverName).SetBranchID(BranchID.Text());
    AppendProtocolRow(records, 1, h);
}

// The lines in their order (numbered from 2); returns their count and the last line's text.
std::int64_t PurchaseProtocolWindow::AppendProtocolLines(data::DataSet& records,
                                                         std::string& lastText) {
    const auto& session = common::CurrentSession();
    // The setting and the masks are read once before the loop, so all lines of a document are
    // written under the same rules.
    const std::string setting58 = common::ReadBoolSetting(1, 973, 9713, 58) ? "True" : "False";
    std::string priceMask = session.PriceMask.empty() ? std::string("0.00") : session.PriceMask;
    const std::string bskl = core::Trim(BSkl.Text());
    data::DataSet& l = *TempCDS;
    std::int64_t no = 1;
    // Walks the table the grid shows and leaves it at its end. The caller restores the user's row,
    // and the AfterScroll handler runs along the way.
    for (l.First(); !l.Eof(); l.Next()) {
        ++no;
        lastText = FieldText(l, "Text");
        // An unreadable sign becomes 0 and is then sorted like any other value by the tests below.
        const std::int64_t sign = core::TryStrToInt64(core::Trim(FieldText(l, "Sign"))).value_or(0);
        if (pr::GoodsRow::IsKind(sign)) {
            AppendGoodsRow(records, no, sign, l, bskl, priceMask, setting58);
        } else if (pr::ServiceRow::IsKind(sign)) {
            AppendServiceRow(records, no, sign, l);
        } else if (sign == pr::kText) {
            pr::TextWriter t;
            t.SetText(FieldText(l, "Text"));
            AppendProtocolRow(records, no, t);
        } else {
            // A line of another kind still gets a record with its sign and no values. Skipping it
            // after the number was raised would leave a gap in the numbering.
            records.AppendRecord({no, sign, std::string()});
        }
    }
    return no - 1;
}

// The purchases ledger's row of an intra-community acquisition or of a protocol of deals 21-23.
void PurchaseProtocolWindow::AppendVatLedgerRow(data::DataSet& records, std::int64_t no,
                                                const std::string& lastText) {
    const auto& session = common::CurrentSession();
    const std::string schDate = core::Trim(SchDate.Text());
    const std::string number = core::Trim(ENDoc.Text());
    const std::string supplier = core::Trim(edID.Text());
    const int dealCode = core::TryStrToInt(core::Trim(Sdel.Text())).value_or(0);
    const std::string branch = std::to_string(session.CurrentBranch);
    const std::string amountMask =
        session.AmountMask.empty() ? std::string("0.00") : session.AmountMask;
    // Level, supplier and protocol number form one path: level 401, supplier 120 and protocol 45
    // give "401/120/45".
    const std::string supplierPath =
        documents::GetParamAccLevel(3000, 0) + "/" + supplier + "/" + number;
    const std::string docDate = core::Trim(MaskEditd.Text());
    pr::VatLedgerWriter v;
    // The last line's text describes the row by default. Deal 15 puts a prefix before it and deal
    // 24 uses the deal's name instead, both only in VOP mode.
    std::string description = lastText;
    if (VOPFL && dealCode == 15)
        description = "ВОП:" + lastText;
    else if (VOPFL && dealCode == 24)
        description = SdelName.Caption();
    std::string sm, a1, a2, a3, a4, a5;
    // Fills the account and its five parts through the arguments; this row uses only the account.
    documents::GetParamAccountParts(sm, a1, a2, a3, a4, a5, 1);
    v.SetSchDate(schDate).SetRegime("1").SetDescription(description).SetVidDoc("9");
    v.SetNDoc(number).SetDocDate(docDate).SetPeriod(std::to_string(Period));
    v.SetLedger(dealCode == 23 ? "3" : "1").SetDeal("0").SetNDost(supplier);
    v.SetDostName(edNm.Text()).SetDostCityAddr(edCity.Text() + "," + edAddr.Text());
    v.SetDostVatNo(edDanN.Text()).SetBase(Sum);
    // Only the VAT is rounded by the amount mask; base and total go in as the window holds them.
    v.SetVAT(common::RoundUpByMask(amountMask, DDS)).SetTotal(SumDDS);
    v.SetAccount17(ExtendedAccount(core::Trim(sm)));
    // The setters have the same signature, so pointers to them let one loop put "0" in all twelve
    // items.
    for (auto set : {&pr::VatLedgerWriter::SetEmpty18, &pr::VatLedgerWriter::SetEmpty19,
                     &pr::VatLedgerWriter::SetEmpty20, &pr::VatLedgerWriter::SetEmpty21,
                     &pr::VatLedgerWriter::SetEmpty22, &pr::VatLedgerWriter::SetEmpty23,
                     &pr::VatLedgerWriter::SetEmpty24, &pr::VatLedgerWriter::SetEmpty25,
                     &pr::VatLedgerWriter::SetItem28, &pr::VatLedgerWriter::SetItem29,
                     &pr::VatLedgerWriter::SetItem30, &pr::VatLedgerWriter::SetItem31})
        (v.*set)("0");
    v.SetBranch(branch).SetAccount27(supplierPath);
    // The prefix depends on the deal, and the texts of the two total boxes follow it: deal 21 with
    // 100.00 and 20.00 gives "121#100.00#20.00". A deal outside these lists, possible in VOP mode,
    // adds no group.
    std::string group;
    if (dealCode == 15 || dealCode == 23)
        group = "1#";
    else if (dealCode == 21 || dealCode == 22 || dealCode == 24)
        group = "121#";
    else if (dealCode == 25 || dealCode == 26)
        group = "8#";
    if (!group.empty())
        v.AddGroup(group + ObSuma.Text() + "#" + ObDDS.Text());
    AppendProtocolRow(records, no, v);
}

// The sales ledger's row of the self-charged VAT of an intra-community acquisition.
void PurchaseProtocolWindow::AppendSelfChargedVatRow(data::DataSet& records, std::int64_t no,
                                                     const std::string& lastText) {
    const auto& session = common::CurrentSession();
    const std::string schDate = core::Trim(SchDate.Text());
    const std::string number = core::Trim(ENDoc.Text());
    const std::string supplier = core::Trim(edID.Text());
    const std::string deal = core::Trim(Sdel.Text());
    const std::string branch = std::to_string(session.CurrentBranch);
    const std::string amountMask =
        session.AmountMask.empty() ? std::string("0.00") : session.AmountMask;
    const std::string supplierPath =
        documents::GetParamAccLevel(3000, 0) + "/" + supplier + "/" + number;
    const std::string docDate = core::Trim(MaskEditd.Text());
    // OkBtnClick refuses an unreadable date before this point; if one came through, the row would
    // get regime "0", period 0 and the older form of the groups.
    const auto date = core::TryStrToDate(schDate);
    pr::VatLedgerWriter v;
    v.SetSchDate(schDate);
    // The first day counts: 1 January 2014 gives "1" and 31 December 2013 gives "0".
    v.SetRegime(date && *date >= core::EncodeDate(2014, 1, 1) ? "1" : "0");
    v.SetDescription(lastText).SetVidDoc("09").SetNDoc(number).SetDocDate(docDate);
    // The period is looked up from the accounting date here, while the purchases row takes the
    // window's Period field.
    v.SetPeriod(std::to_string(date ? common::FindVatPeriod(*date) : 0)).SetLedger("2");
    v.SetDeal(deal).SetNDost(supplier).SetDostName(edNm.Text());
    v.SetDostCityAddr(edCity.Text() + " " + edAddr.Text()).SetDostVatNo(edDanN.Text());
    // Unlike the purchases row, this one reads its amounts back from the total boxes, with 0 for
    // text that is no number.
    const auto parsed = [](const ui::Edit& e) {
        const double x = core::ParseAmount(core::Trim(e.Text()));
        return x == kAmountNotANumber ? 0.0 : x;
    };
    v.SetBase(parsed(ObSuma)).SetVAT(parsed(ObDDS)).SetTotal(parsed(Edit3));
    // The accounts are the mirror image of the purchases row: there the supplier path is account
    // 27 and the parameter account is 17, here they change places.
    v.SetAccount17(supplierPath).SetBranch(branch);
    std::string sm, a1, a2, a3, a4, a5;
    documents::GetParamAccountForKind(sm, a1, a2, a3, a4, a5, "1");
    v.SetAccount27(ExtendedAccount(core::Trim(sm))).SetItem28("0");
    // True from 1 January 2007 on. The limit is the last day of 2006 and the comparison is strict.
    if (date && *date > core::EncodeDate(2006, 12, 31)) {
        std::string prefix;
        // With VAT the document date becomes the accounting date, item 28 holds the VAT and the
        // second group begins with 0. Amounts 100.00 and 20.00 give "0#100.00#20.00"; with VAT
        // 0.00 the same group is "#100.00#0.00".
        if (parsed(ObDDS) != 0) {
            v.SetVidDoc("09").SetNDoc(number).SetDocDate(schDate);
            v.SetItem28(core::FormatFloat(amountMask, parsed(ObDDS)));
            prefix = "0";
        }
        v.SetItem29(documents::GetParamAccLevel(3000, 0));
        // The empty group keeps the first place taken, so the amounts are always the second group.
        // Earlier dates add the empty one alone.
        v.AddGroup("");
        v.AddGroup(prefix + "#" + ObSuma.Text() + "#" + ObDDS.Text());
    } else {
        v.AddGroup("");
    }
    AppendProtocolRow(records, no, v);
}

// Checks that cost nothing come first, then the number is drawn, the records are built and the
// server is asked. Each refusal returns with the window open and its lines in place, so the user
// can correct the field and press the button again.
void PurchaseProtocolWindow::OkBtnClick() {
    // TempCDS is null when the lines table could not be borrowed, so that case ends here as well
    // and the code below may use the pointer freely.
    if (!TempCDS || TempCDS->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // Consignment shares only the test for empty lines; its own save takes over before the checks
    // for received goods.
    if (Consignment())
        return SaveConsignment();
    const auto refuse = [this](ui::Control& c) {
        ui::ShowPlainMessage(kFillField);
        Focus(c);
    };
    if (core::Trim(Sdel.Text()) == "14" && core::Trim(ENDoc.Text()).empty())
        return refuse(ENDoc);
    // A hidden field is not asked for, since the user could not reach it to fill it in.
    if (LaborantPan.Visible() && core::Trim(LaborantEd.Text()).empty())
        return refuse(LaborantEd);
    if (PapirFL && BSkl.Visible() && core::Trim(BSkl.Text()).empty())
        return refuse(BSkl);
    // The parsed date is kept because AfterDocumentSaved needs it once the server has accepted the
    // document.
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text()));
    if (!date) {
        ui::ShowPlainMessage(documents::kMissingAccountingDate);
        Focus(SchDate);
        return;
    }
    // Keeps a second click from starting another save while this one runs. Every way out that
    // leaves the window open must enable the button again.
    OkBtn.SetEnabled(false);
    try {
        if (!NumberProtocol()) {
            OkBtn.SetEnabled(true);
            return;
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream)) {
            OkBtn.SetEnabled(true);
            return;
        }
        // Writing the rows runs through the grid's table to its end, so the user's current row is
        // remembered here and restored afterwards.
        const auto bookmark = TempCDS->GetBookmark();
        writeSMPrtDost(*records);
        if (TempCDS->BookmarkValid(bookmark))
            TempCDS->GotoBookmark(bookmark);
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        auto& session = common::CurrentSession();
        std::int64_t sar1 = 0, sar2 = 0;
        // The calls that follow depend on this success: session numbers, follow-up work and
        // closing are skipped when the server refuses.
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime())) {
            OkBtn.SetEnabled(true);
            return;
        }
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        documents::AfterDocumentSaved(true, "", "", *date, Tag(), sar1, sar2, "");
        // Copied to a local because closing frees the window, and DOCKIND is still needed for the
        // message.
        const int kind = DOCKIND;
        // Must come before Close: the lines are still in TempCDS, and their presence is what makes
        // the window ask before it drops work.
        ForgetTypedWork();
        Close();
        // Posted and not called directly, so the main form handles it only after this click
        // handler has ended and the saved window is out of the way.
        if (ui::Form* main = ui::App().MainForm())
            ui::App().PostMessage(*main, kReopenFeatureMessage, kProtocolMenu, kind);
    } catch (const std::exception& e) {
        OkBtn.SetEnabled(true);
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

} // namespace purchases
