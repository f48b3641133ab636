// The packing list's pallet summary, packaging materials, save, reload, extraction and prints.
#include <exception>
#include <map>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/FeatureRights.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/DocumentKinds.h"
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "features/FeatureRegistry.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/packaging/PackingFields.h"
#include "warehouse/packaging/PackingRules.h"
#include "warehouse/packaging/TDunovartaBBC_Frm.h"
#include "warehouse/packaging/TPacket_Frm.h"
#include "warehouse/packaging/TScanPackMats_Frm.h"
#include "warehouse/posting/PackingListRowViews.h"
#include "warehouse/transfers/TransferLineFields.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace pl = packing_list_rows;

// Both ways of getting a number, typed or drawn, are checked against this one register.
constexpr const char* kPackListRegister = "F_PackList";
constexpr const char* kPackListCounter = "Num_PackList";

std::string PackedNumberText(data::DataSet& ds, const char* field) {
    return core::FloatToStr(LineNumber(ds, field));
}

// A field the table lacks, a null and a false all give "False". LoadStoredRecords reads the word
// back for SampleFL and SpliceFL.
std::string PackedFlag(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f != nullptr && !f->IsNull() && f->AsBoolean() ? "True" : "False";
}

// Line breaks of a stored value as "^^", and back.
std::string WithHats(const std::string& v) {
    // A stored record is split into values at its line breaks, so a break inside a value would
    // shift every later position. "A1\r\nA2" becomes "A1^^A2". The pair "\r\n" is replaced first;
    // the other way round a stray "\r" would stay before each "^^".
    return core::StringReplace(core::StringReplace(v, "\r\n", "^^"), "\n", "^^");
}
std::string WithoutHats(const std::string& v) {
    // A break always returns as "\r\n", even where the value held a lone "\n" before it was
    // stored.
    return core::StringReplace(v, "^^", "\r\n");
}

// "a x b x c" keeps its first two parts.
std::string FirstTwoSizes(const std::string& v) {
    // "600x400x120" gives "600x400", while "600x400" has only two parts and returns unchanged.
    // Only a lower-case x separates the parts.
    const std::vector<std::string> parts = core::Split(v, 'x');
    return parts.size() >= 3 ? parts[0] + "x" + parts[1] : v;
}

// A code without a catalogue row gives an empty name, not an error.
std::string PackedMaterialName(const std::string& code) {
    auto m = PackingRow("SELECT Text_Text FROM DBKart.Mat WHERE Id = :id", {{"id", code}});
    return m ? LineText(*m, "Text_Text") : std::string();
}

} // namespace

// Rebuilds each pallet's totals, reel lists and codes from the packed rows, in three passes:
// reset, gather by pallet number, then describe and encode. Returns 0 when done, 99 when a pallet
// has no positive gross or net weight, and 98 when its codes can't be made, with the reason in
// barcodeError_. It also leaves the net total in NettoTotal, which saving needs for the average
// reel weight. No pallets gives 0 with a net total of 0.
int TPacket_Frm::FillPaletiCDS() {
    NettoTotal = 0;
    barcodeError_.clear();
    data::MemTable& p = *PaletiCDS;
    if (p.IsEmpty())
        return 0;
    for (p.First(); !p.Eof(); p.Next()) {
        // Written as a negated "greater than zero", so zero and negative weights are both refused.
        if (!(LineNumber(p, "Bruto") > 0) || !(LineNumber(p, "Neto") > 0))
            return 99;
        p.Edit();
        // The derived fields are cleared before the gathering, so a pallet that has lost its last
        // reel doesn't keep its earlier totals. It also makes the method repeatable: printing and
        // then saving gives the same figures.
        p.FieldByName("Kol").SetAsFloat(0);
        p.FieldByName("BBList").SetAsString("");
        p.FieldByName("Samples").SetAsString("");
        p.FieldByName("BWSplices").SetAsString("");
        p.FieldByName("BBCount").SetAsInteger(0);
        // IzvlFl is set when a stored list is opened as a document, and only then does the count
        // in PalCount replace the one on each pallet. Text that is not a whole number counts as 0.
        if (IzvlFl)
            p.FieldByName("PaletsCount")
                .SetAsInteger(core::TryStrToInt(PackingTyped(PalCount)).value_or(0));
        p.Post();
    }
    // The reels of each pallet in the packed rows' order.
    struct PalletSum {
        std::vector<PalletReel> Reels;
        std::string Samples, Splices;
        double Kol = 0;
        int Count = 0;
    };
    // The sums are gathered apart from the pallet table, so each pallet is edited and posted once,
    // however many reels it holds.
    std::map<int, PalletSum> sums;
    SkipAfterPost = true;
    for (PackTB->First(); !PackTB->Eof(); PackTB->Next()) {
        // D4 carries the pallet number as text. Text that is no number becomes 0 and is looked up
        // like any other number.
        const int pid = core::TryStrToInt(core::Trim(LineText(*PackTB, "D4"))).value_or(0);
        if (!p.FindKey({data::Value(static_cast<std::int64_t>(pid))})) {
            // The message does not stop the work: the row is left out of every pallet's sums and
            // the walk goes on to the next one.
            ui::ShowPlainMessage("Липсва палет с този номер!");
            continue;
        }
        PalletSum& s = sums[pid];
        const std::string batch = LineText(*PackTB, "NoPart");
        // Reels are added in row order, and that order is what CompactReelList receives.
        s.Reels.push_back({LineText(*PackTB, "Mat_Usl"), batch});
        const data::Field& sample = PackTB->FieldByName("SampleFL");
        const data::Field& splice = PackTB->FieldByName("SpliceFL");
        // A null flag counts as not set. Batches are listed one to a line, each with its own line
        // break, so a pallet's list ends with a break; WithHats turns these breaks into "^^" on
        // saving.
        if (!sample.IsNull() && sample.AsBoolean())
            s.Samples += batch + "\r\n";
        if (!splice.IsNull() && splice.AsBoolean())
            s.Splices += batch + "\r\n";
        s.Kol += LineNumber(*PackTB, "Kol1");
        ++s.Count;
    }
    SkipAfterPost = false;
    for (const auto& [pid, s] : sums) {
        // The search also places the cursor on the pallet that Edit then changes, so it is needed
        // although each number in the map was found once already.
        if (!p.FindKey({data::Value(static_cast<std::int64_t>(pid))}))
            continue;
        p.Edit();
        p.FieldByName("BBList").SetAsString(CompactReelList(s.Reels));
        p.FieldByName("Samples").SetAsString(s.Samples);
        p.FieldByName("BWSplices").SetAsString(s.Splices);
        p.FieldByName("Kol").SetAsFloat(s.Kol);
        p.FieldByName("BBCount").SetAsInteger(s.Count);
        p.Post();
    }
    const std::string order = PackingTyped(Znum);
    // Read once before the loop, because all pallets of the list share the same number.
    const std::string gs1 = common::GetNastr(1, 703, 615, 105);
    for (p.First(); !p.Eof(); p.Next()) {
        NettoTotal += LineNumber(p, "Neto");
        const std::string mat = core::Trim(LineText(p, "MatID"));
        // Stays 0 when the material is not in the catalogue or its GarPer is not a whole number.
        int shelf = 0;
        p.Edit();
        if (auto m = PackingRow("SELECT Text_AltText, GarPer, \"Size\" AS Size, MEOpak, Cena FROM "
                                "DBKart.Mat WHERE Id = :id",
                                {{"id", mat}})) {
            shelf = core::TryStrToInt(core::Trim(LineText(*m, "GarPer"))).value_or(0);
            // For customer 1124 the description is the alternative text and the material code, as
            // in "Film V100". For the others it is the text with three catalogue values, so Size
            // 50, MEOpak 20 and Cena 3 give "Film 50/20/3". Without a catalogue row the
            // description stays as it was.
            p.FieldByName("PDescr").SetAsString(
                DFCust == "1124" ? LineText(*m, "Text_AltText") + " " + mat
                                 : LineText(*m, "Text_AltText") + " " + LineText(*m, "Size") + "/" +
                                       LineText(*m, "MEOpak") + "/" + LineText(*m, "Cena"));
        }
        p.FieldByName("CFOAnalysis").SetAsString(order);
        p.FieldByName("Remark").SetAsString(mat);
        p.FieldByName("MFBatchID").SetAsString(order);
        // Each pallet overwrites this member, so after the loop it holds the call-off of the last
        // pallet.
        PMICallOff = LineText(p, "CallOff");
        PalletCodeInput in;
        // Either the customer or the packing type can select the 1505 or 1525 codes, and 1505 is
        // tested first: customer 1525 with packing type 1505 gets "1505". In all other cases the
        // customer's own number goes through.
        in.Buyer = DFCust == "1505" || PackType == "1505"   ? "1505"
                   : DFCust == "1525" || PackType == "1525" ? "1525"
                                                            : DFCust;
        in.Gs1Number = gs1;
        in.Vdr = VDR;
        in.OrderNum = order;
        in.PMICode = LineText(p, "PMICode");
        in.PStatus = LineText(p, "PStatus");
        in.PMIOrder = LineText(p, "PMIOrder");
        in.CallOff = LineText(p, "CallOff");
        in.MFBatchID = order;
        in.PID = p.FieldByName("PID").AsInteger();
        // With no date on the pallet the input keeps its default PDate.
        if (!p.FieldByName("PDate").IsNull())
            in.PDate = p.FieldByName("PDate").AsDateTime();
        in.ShelfDays = shelf;
        // Kol was summed from the reels in the pass above, so the codes must be made after it;
        // made earlier, they would carry the 0 of the reset.
        in.Kol = LineNumber(p, "Kol");
        in.Neto = LineNumber(p, "Neto");
        in.Bruto = LineNumber(p, "Bruto");
        const PalletCodes codes = MakePalletCodes(in);
        if (!codes.Error.empty()) {
            // Cancel drops the half-made changes of this pallet, while those before it stay
            // posted. The caller shows barcodeError_ to the user, so it must be set before
            // returning 98.
            p.Cancel();
            barcodeError_ = codes.Error;
            return 98;
        }
        p.FieldByName("BC_I").SetAsString(codes.BC_I);
        p.FieldByName("BC_H").SetAsString(codes.BC_H);
        p.FieldByName("BC_Q").SetAsString(codes.BC_Q);
        p.Post();
    }
    return 0;
}

// Works out the packaging materials for the chosen packaging: looks up its recipe, checks stock
// for each need, spreads the cost over the packed rows and opens the scanning window. The result
// in PackMats goes into the saved document, so the packed rows and pallets must be complete before
// this runs, as the needs are counted from them.
void TPacket_Frm::PackIDExit() {
    const auto& session = common::CurrentSession();
    if (PackTB->IsEmpty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const std::string code = PackingTyped(PackID);
    // An empty code skips the query and ends in the same message as an unknown one.
    auto pack = code.empty() ? nullptr
                             : PackingRow("SELECT Text_Text, Gr FROM DBKart.Mat WHERE Id = :id",
                                          {{"id", code}});
    if (!pack) {
        PackName.SetCaption("");
        ui::ShowPlainMessage("Липсва в картотеката!");
        return;
    }
    // Only materials of group PAC count as packaging, and the focus goes back to the field so that
    // another code can be typed.
    if (core::Trim(LineText(*pack, "Gr")) != "PAC") {
        ui::ShowPlainMessage("Некоректен код!");
        SetActiveControl(&PackID);
        return;
    }
    // Leaving the field again starts the list afresh; otherwise the same needs would be added
    // twice.
    PackMats->EmptyTable();
    PackName.SetCaption(LineText(*pack, "Text_Text"));
    std::unique_ptr<data::MemTable> needs;
    // The left joins keep a need whose material has no catalogue row. CheckId is then null, and
    // the loop can name that material and stop; an inner join would drop it silently and the list
    // would come out short. Needs whose code starts with 701 or 702 are left out.
    if (!common::ServerSqlTable(
            "SELECT Rc.*, Mt.Id AS CheckId, Mt.Smetka, Mt.Text_Text AS MatName, Mr.TextS_Text AS "
            "MrName FROM DBProd.RECNEEDS Rc LEFT JOIN DBKart.Mat Mt ON Mt.Id = Rc.NeedID LEFT "
            "JOIN DBKart.Mrka Mr ON Mr.Id = Mt.FirstMr WHERE Rc.IzdelieID = :item AND "
            "Rc.ReceptaID = :recipe AND NOT Rc.NeedId LIKE '701%' AND NOT Rc.NeedId LIKE '702%'",
            {{"item", code}, {"recipe", PackingTyped(PackRecID)}}, 1, needs) ||
        !needs) {
        ui::ShowPlainMessage("Не е открита рецепта за посочената опаковка!");
        return;
    }
    // The row PackTB stands on decides for the whole list whether it is counted by pieces. The
    // need per material and the spreading of the cost must both use this one answer.
    const std::string current = LineText(*PackTB, "Mat_Usl");
    const bool byRows = CountedByPieces(current);
    const int rows = PackTB->RecordCount();
    const double packed = PackTB->Sum("Kol1");
    // Stock is taken as of the date typed in SchDate, or as of today when that is not a date.
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text())).value_or(core::Date());
    for (needs->First(); !needs->Eof(); needs->Next()) {
        const std::string need = core::Trim(LineText(*needs, "NeedId"));
        const std::string name = LineText(*needs, "MatName");
        if (needs->FieldByName("CheckId").IsNull() ||
            core::Trim(LineText(*needs, "CheckId")).empty()) {
            ui::ShowPlainMessage("Материал:" + need + "\r\n" + "Липсва в картотеката!");
            // Materials already added for earlier needs are removed too, so each stop in this loop
            // leaves PackMats empty and not half filled.
            PackMats->EmptyTable();
            return;
        }
        double qty = 0, value = 0, price = 0;
        // The account key is made of the material's account, warehouse 11 and its code: account
        // 302 and material 5001 give "302/11/5001". The same warehouse goes into the PackMats row
        // below, so the two must change together.
        ledger::GetAccountQtyValuePrice(core::Trim(LineText(*needs, "Smetka")) + "/11/" + need, qty,
                                        value, date, price, false, false);
        // A negative balance value would give a meaningless price, so the work stops before any
        // cost is worked out from it.
        if (value < 0) {
            ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nОткрита е отрицателна "
                                 "себестоност за материал: \r\n" +
                                 need + " - " + name + "\r\n" +
                                 "поради което обработката не може да продължи!");
            PackMats->EmptyTable();
            return;
        }
        const data::Field& partField = needs->FieldByName("PartFL");
        const bool partFL = !partField.IsNull() && partField.AsBoolean();
        // The recipe quantity is turned into the need for this list from the pallet count, the
        // number of rows and the packed quantity; partFL and byRows are passed along to steer it.
        // A null PartFL counts as false.
        const double amount =
            PackagingNeed(LineNumber(*needs, "Need_KolBrutto"), partFL, byRows,
                          PaletiCDS->RecordCount(), rows, packed, session.QuantityMask);
        // Having some stock is a condition of its own: with stock 0 and need 0 the second test
        // would pass, but the first still sends the material to the shortage message.
        if (qty > 0 && qty >= amount) {
            // The values are given by position, so their order must match the fields of PackMats.
            // The cost is the needed quantity times the price, rounded by the amount mask: 4 at
            // 2.50 gives 10.00.
            PackMats->AppendRecord(
                {data::Value(core::Trim(LineText(*needs, "Smetka"))), data::Value("11"),
                 data::Value(need), data::Value(amount),
                 data::Value(common::RoundUpByMask(session.AmountMask, amount * price)),
                 data::Value(false), data::Value(name), data::Value(LineText(*needs, "MrName"))});
            continue;
        }
        // A shortage always stops the work.
        ui::ShowPlainMessage(
            "Има недостиг на количество.\r\n" + need + " - " + name + "\r\n" +
            "Необходимо кол-во:" + core::FormatFloat(session.QuantityMask, amount) +
            " Налично:" + core::FormatFloat(session.QuantityMask, qty));
        PackMats->EmptyTable();
        return;
    }
    // The cost spread over the packed rows.
    std::vector<double> weights;
    // Goods counted by pieces weigh the same per row, others by their quantity. Two rows of 30 and
    // 10 therefore weigh 1 and 1, or 30 and 10.
    for (PackTB->First(); !PackTB->Eof(); PackTB->Next())
        weights.push_back(byRows ? 1.0 : LineNumber(*PackTB, "Kol1"));
    // The shares are read back by row position below without a bounds check, so there must be one
    // for each weight, in the order of the rows.
    const std::vector<double> shares =
        SpreadPackagingCost(PackMats->Sum("NeedSuma"), weights, session.AmountMask);
    // The flag stays up for the whole run of posts and is lowered after the last one. The controls
    // are switched off for the same stretch, so the grid does not follow each row.
    SkipAfterPost = true;
    PackTB->DisableControls();
    std::size_t i = 0;
    for (PackTB->First(); !PackTB->Eof(); PackTB->Next(), ++i) {
        PackTB->Edit();
        // The sum is built from Suma, not from its own earlier value, so running this again does
        // not add the cost twice. With Suma 100 and a share of 2.50 the row gets 102.50 here and
        // 2.50 in PackOnlySuma.
        PackTB->FieldByName("PackIncludedSuma").SetAsFloat(LineNumber(*PackTB, "Suma") + shares[i]);
        PackTB->FieldByName("PackOnlySuma").SetAsFloat(shares[i]);
        PackTB->Post();
    }
    PackTB->EnableControls();
    SkipAfterPost = false;
    auto scan = ui::MakeForm<TScanPackMats_Frm>(*PackMats);
    // Saving opens only when the scanning window is closed with OK; closing it in another way
    // disables the button, even if it was enabled before.
    SaveBtn.SetEnabled(scan->ShowModal() == ui::mrOk);
}

namespace {

// The number: a typed one must be free, an empty one takes the next free counter value. False
// when neither is to be had.
bool TakePackingNumber(TPacket_Frm& f) {
    const std::string typed = PackingTyped(f.Endoc);
    if (!typed.empty()) {
        // The register is checked on every save, so a number that was accepted earlier but has
        // been used since is refused.
        if (!common::DocNumberExists(kPackListRegister, typed, "", ""))
            return true;
        ui::ShowMessageDialog("Съществува документ с номер  " + typed, ui::mtWarning, kCaption,
                              {ui::mbOK});
        f.SetActiveControl(&f.Endoc);
        return false;
    }
    std::optional<std::string> drawn;
    // A counter value may already be in the register, for instance because someone typed it, so
    // several are tried. The limit keeps a long run of taken numbers from looping without end.
    for (int tries = 0; tries < common::kMaxTakenNumbers && !drawn; ++tries) {
        const std::int64_t n = common::GetDocNumber(kPackListCounter, 0, false, "", "");
        // Zero or a negative value means that the counter gave no number, and saving stops without
        // a message from here.
        if (n <= 0)
            return false;
        if (!common::DocNumberExists(kPackListRegister, std::to_string(n), "", ""))
            drawn = std::to_string(n);
    }
    if (!drawn)
        return false;
    // The number goes into the field because the header is written from there. If a later step
    // fails it stays there, and the next attempt checks it as a typed one.
    f.Endoc.SetText(*drawn);
    return true;
}

// The packed lines: plain ones, or the reels with their weights (the net total spread at the
// average over the scanned reels, the last one taking what is left).
void AppendPackedLines(TPacket_Frm& f, data::MemTable& records, std::int64_t& no, double average) {
    // With a net total of 100, three reels and an average of 33.33, the first two reels get 33.33
    // each and the last gets 100 - 66.66 = 33.34, so the reels add up to the total. The average
    // comes from the scanned count but the last reel is found by the row count, so the two counts
    // must agree for the last share to be a fair one.
    double nettoLeft = f.NettoTotal;
    const int rows = f.PackTB->RecordCount();
    int row = 0;
    for (f.PackTB->First(); !f.PackTB->Eof(); f.PackTB->Next(), ++row) {
        if (!f.DunovartaFL) {
            pl::PackedWriter w;
            w.SetMat_Usl(LineText(*f.PackTB, "Mat_Usl")).SetSkld(LineText(*f.PackTB, "SKLD"));
            w.SetKol1(LineNumber(*f.PackTB, "Kol1")).SetMSI(PackedNumberText(*f.PackTB, "MSI"));
            w.SetD2(LineText(*f.PackTB, "D2")).SetD3(LineText(*f.PackTB, "D3"));
            w.SetD4(LineText(*f.PackTB, "D4")).SetD5(LineText(*f.PackTB, "D5"));
            // The running number is shared by reference between all the appending functions: the
            // header takes 1, and rows, pallets and materials go on from there without a gap.
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
            continue;
        }
        pl::ReelWriter w;
        w.SetSkladGP(PackingTyped(f.SkladGP));
        // Code and batch are stored as one value, such as "V100.A17". Loading splits it at the
        // last dot, so the code may contain dots but the batch may not.
        w.SetMat_Usl(LineText(*f.PackTB, "Mat_Usl") + "." + LineText(*f.PackTB, "NoPart"));
        w.SetKol1(LineNumber(*f.PackTB, "Kol1")).SetEdCena(LineNumber(*f.PackTB, "EdCena"));
        w.SetSuma(LineNumber(*f.PackTB, "Suma")).SetMSI(PackedNumberText(*f.PackTB, "MSI"));
        w.SetD1(LineText(*f.PackTB, "D1"))
            .SetD2(LineText(*f.PackTB, "D2"))
            .SetD3(LineText(*f.PackTB, "D3"));
        w.SetD4(LineText(*f.PackTB, "D4")).SetD5(LineText(*f.PackTB, "D5"));
        w.SetSampleFL(PackedFlag(*f.PackTB, "SampleFL"))
            .SetSpliceFL(PackedFlag(*f.PackTB, "SpliceFL"));
        w.SetTeglo(LineNumber(*f.PackTB, "Teglo")).SetMSmetka(LineText(*f.PackTB, "MSmetka"));
        w.SetPackIncludedSuma(LineNumber(*f.PackTB, "PackIncludedSuma"));
        w.SetPackOnlySuma(LineNumber(*f.PackTB, "PackOnlySuma"));
        if (f.WeightStatFL) {
            const double net = row + 1 < rows ? average : nettoLeft;
            nettoLeft -= average;
            w.SetWeightKol(net).SetWeightStatFL("True");
        } else {
            // Without weighing statistics the quantity itself is stored as the weight, and the
            // flag "False" tells the two cases apart.
            w.SetWeightKol(LineNumber(*f.PackTB, "Kol1")).SetWeightStatFL("False");
        }
        w.SetEmpty20("");
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
}

void AppendPallets(data::MemTable& p, data::MemTable& records, std::int64_t& no) {
    for (p.First(); !p.Eof(); p.Next()) {
        // LoadPallet reads these values back by position, so the order of the fields in the record
        // and the indexes there must stay in step.
        pl::PalletWriter w;
        w.SetPID(PackedNumberText(p, "PID")).SetPStatus(LineText(p, "PStatus"));
        w.SetNeto(LineNumber(p, "Neto"))
            .SetBruto(LineNumber(p, "Bruto"))
            .SetNote(LineText(p, "Note"));
        w.SetPMICode(LineText(p, "PMICode"));
        // A pallet without a date stores an empty value, which keeps the later positions in place;
        // on loading, the date is then left unset.
        w.SetPDate(p.FieldByName("PDate").IsNull()
                       ? std::string()
                       : core::DateToStr(p.FieldByName("PDate").AsDateTime()));
        w.SetKol(LineNumber(p, "Kol"))
            .SetMatId(LineText(p, "MatID"))
            .SetCallOff(LineText(p, "CallOff"));
        // Vendor, MF_Id, Receiver, BBList, Samples and BWSplices may hold several lines and are
        // stored with "^^". LoadPallet must turn back the same six.
        w.SetVendor(WithHats(LineText(p, "Vendor"))).SetMF_ID(WithHats(LineText(p, "MF_Id")));
        w.SetReceiver(WithHats(LineText(p, "Receiver"))).SetPMIOrder(LineText(p, "PMIOrder"));
        w.SetBC_I(LineText(p, "BC_I")).SetBC_H(LineText(p, "BC_H")).SetBC_Q(LineText(p, "BC_Q"));
        w.SetPDescr(LineText(p, "PDescr")).SetCFOAnalysis(LineText(p, "CFOAnalysis"));
        w.SetRemark(LineText(p, "Remark")).SetMFBatchID(LineText(p, "MFBatchID"));
        w.SetReceiverID(LineText(p, "ReceiverID")).SetBBList(WithHats(LineText(p, "BBList")));
        w.SetSamples(WithHats(LineText(p, "Samples")))
            .SetPaletWeight(PackedNumberText(p, "PaletWeight"));
        w.SetPaletSize(LineText(p, "PaletSize")).SetPaletsCount(PackedNumberText(p, "PaletsCount"));
        w.SetBWSplices(WithHats(LineText(p, "BWSplices")))
            .SetPaletHeight(PackedNumberText(p, "PaletHeight"));
        w.SetMatName(LineText(p, "MatName")).SetBBDimension(LineText(p, "BBDimension"));
        w.SetPerfoInfo(LineText(p, "PerfoInfo")).SetPackType(LineText(p, "PackType"));
        w.SetBBCount(PackedNumberText(p, "BBCount"));
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
}

// These records document what the packaging used up. LoadStoredRecords passes over them, so
// opening a list does not fill PackMats from them.
void AppendMaterials(data::MemTable& mats, data::MemTable& records, std::int64_t& no) {
    for (mats.First(); !mats.Eof(); mats.Next()) {
        pl::MaterialWriter w;
        w.SetSmetka(LineText(mats, "Smetka")).SetSklad(LineText(mats, "Sklad"));
        w.SetMatID(LineText(mats, "MatID")).SetNeedKol(LineNumber(mats, "NeedKol"));
        w.SetNeedSuma(LineNumber(mats, "NeedSuma"));
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
}

} // namespace

// Checks the input, brings the pallets up to date, takes a number and then writes the header, the
// packed rows, the pallets and the materials as one record set. Number taking comes after all
// checks of the fields, so a refused form uses up no counter value.
void TPacket_Frm::SaveBtnClick() {
    auto& session = common::CurrentSession();
    // Reels are stored with their warehouse, so it is required for them even when the field is
    // hidden.
    const bool needsWarehouse = SkladGP.Visible() || DunovartaFL;
    if (PackTB->IsEmpty() || PackingTyped(Znum).empty() ||
        (needsWarehouse && PackingTyped(SkladGP).empty())) {
        Warn("Попълнете необходимите полетата!!!");
        return;
    }
    // The order must be present in the register of orders; the number itself is all that is
    // checked here.
    if (!PackingRow("SELECT NDoc FROM DBSys.F_Zaiavki WHERE NDoc = :n",
                    {{"n", PackingTyped(Znum)}})) {
        ui::ShowPlainMessage("Не съществува заявка с този номер!");
        return;
    }
    // Packaging is required only where the form shows the field for it.
    if (PackID.Visible() && PackingTyped(PackID).empty()) {
        SetActiveControl(&PackID);
        ui::ShowPlainMessage(kPackFillField);
        return;
    }
    if (DunovartaFL) {
        // This must run before the average is worked out, since it sets NettoTotal. It also
        // refreshes the pallet codes in case the order, the rows or the weights changed after the
        // last print.
        const int filled = FillPaletiCDS();
        if (filled == 99) {
            ui::ShowPlainMessage("Открити са не попълнети полета (Бруто,Нето) !");
            return;
        }
        if (filled != 0) {
            ui::ShowPlainMessage(barcodeError_);
            return;
        }
    }
    const double scanned = core::ParseAmountDef(core::Trim(ScanedCount.Caption()), 0);
    // A scanned count that is empty, zero or not a number gives an average of 0 and avoids
    // dividing by zero. A net total of 120 over 4 reels gives 30.
    const double average =
        scanned > 0 ? common::RoundUpByMask(session.QuantityMask, NettoTotal / scanned) : 0;
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text()));
    if (!date) {
        Warn("Попълнете необходимите полетата!!!");
        SetActiveControl(&SchDate);
        return;
    }
    try {
        // The function has already told the user about a taken number, so there is nothing to add
        // here.
        if (!TakePackingNumber(*this))
            return;
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        std::int64_t no = 1;
        const std::string dateText = core::DateToStr(*date);
        pl::HeaderWriter h;
        // LoadStoredRecords finds the header values by their position: SchDate at 0, Endoc at 3,
        // ZNum at 8 and so on. The constant zeros hold places in that order and can't be dropped.
        h.SetSchDate(dateText).SetZero2("0").SetZero3("0").SetEndoc(PackingTyped(Endoc));
        h.SetDocDate(dateText).SetDFCust(DFCust).SetZero7("0").SetZero8("0").SetZNum(
            PackingTyped(Znum));
        h.SetUserNo(std::to_string(session.CurrentUserNo)).SetInvNum(PackingTyped(InvNum));
        h.SetSkladGP(PackingTyped(SkladGP)).SetFirmAddrGB(session.FirmText("faddr_textgb"));
        h.SetCustAddr(CustAddr).SetPalCount(PackingTyped(PalCount)).SetMaxKol(PackingTyped(MaxKol));
        h.SetNote(NoteEd.Text());
        if (PackMats->IsEmpty())
            h.SetTotalSumaText("0");
        else
            h.SetTotalSuma(PackMats->Sum("NeedSuma"));
        // The cursor may stand on any row after the user's work, so it is moved to make
        // FirstMat_Usl the material of the first row.
        PackTB->First();
        h.SetFirstMat_Usl(LineText(*PackTB, "Mat_Usl")).SetPackOrderNum(PackingTyped(PackOrderNum));
        h.SetPackID(PackingTyped(PackID)).SetPackRecID(PackingTyped(PackRecID));
        h.SetScanedCount(core::Trim(ScanedCount.Caption()));
        h.SetOrderClosing(OrderClosing.Checked() ? "True" : "False");
        h.SetPallets(std::to_string(PaletiCDS->RecordCount()));
        records->AppendRecord({no++, h.TipRec(), h.Sud()});
        // The header has to be numbered before these calls, and the three of them fix the order of
        // the records in the document.
        AppendPackedLines(*this, *records, no, average);
        AppendPallets(*PaletiCDS, *records, no);
        AppendMaterials(*PackMats, *records, no);
        documents::SaveDocumentAndReopen(*this, records, *stream, *date, 2015, 703);
    } catch (const std::exception& e) {
        // An exception from number taking, record building or saving ends here as a warning, and
        // the form stays open with its data.
        Warn(e.what());
    }
}

namespace {

// A stored pallet's row (replacing the pallet of the same number); with the header also the
// order, the size, the height, the material's name and the bag dimensions.
void LoadPallet(data::MemTable& p, const std::vector<std::string>& l, bool withHeader) {
    const int pid = core::TryStrToInt(core::Trim(PackingLine(l, 0))).value_or(0);
    // Pallets are looked up by number, so an existing one is deleted before the stored one is
    // added. A number that can't be read is taken as 0.
    if (p.FindKey({data::Value(static_cast<std::int64_t>(pid))}))
        p.Delete();
    p.Append();
    // A position the record does not have leaves the field untouched, so a short record loads
    // without blanking the rest.
    const auto put = [&](const char* field, std::size_t i, bool breaks = false) {
        if (i < l.size())
            p.FieldByName(field).SetAsString(breaks ? WithoutHats(l[i]) : l[i]);
    };
    const auto putNumber = [&](const char* field, std::size_t i) {
        if (i < l.size())
            p.FieldByName(field).SetAsFloat(core::ParseAmountDef(core::Trim(l[i]), 0));
    };
    p.FieldByName("PID").SetAsInteger(pid);
    put("PStatus", 1);
    putNumber("Neto", 2);
    putNumber("Bruto", 3);
    put("Note", 4);
    put("PMICode", 5);
    // An empty or unreadable date leaves PDate unset, which FillPaletiCDS allows for.
    if (const auto d = core::TryStrToDate(core::Trim(PackingLine(l, 6))))
        p.FieldByName("PDate").SetAsDateTime(*d);
    putNumber("Kol", 7);
    put("MatID", 8);
    put("CallOff", 9);
    put("Vendor", 10, true);
    put("MF_Id", 11, true);
    put("Receiver", 12, true);
    put("PMIOrder", 13);
    put("BC_I", 14);
    put("BC_H", 15);
    put("BC_Q", 16);
    put("PDescr", 17);
    put("CFOAnalysis", 18);
    put("Remark", 19);
    put("MFBatchID", 20);
    put("ReceiverID", 21);
    put("BBList", 22, true);
    put("Samples", 23, true);
    putNumber("PaletWeight", 24);
    put("PaletSize", 25);
    if (l.size() > 26)
        p.FieldByName("PaletsCount")
            .SetAsInteger(core::TryStrToInt64(core::Trim(l[26])).value_or(0));
    put("BWSplices", 27, true);
    // Some fields already set above are overwritten here in a shortened form, so this block has to
    // come after them.
    if (withHeader) {
        const std::string order = PackingLine(l, 13);
        // Keeps what stands before the first question mark: "4500?2" gives "4500". Without one,
        // find returns npos and the whole text is kept.
        p.FieldByName("PMIOrder").SetAsString(order.substr(0, order.find('?')));
        p.FieldByName("PaletSize").SetAsString(FirstTwoSizes(PackingLine(l, 25)));
        p.FieldByName("PaletHeight")
            .SetAsInteger(core::TryStrToInt(core::Trim(PackingLine(l, 28))).value_or(0));
        const std::string mat = core::Trim(PackingLine(l, 8));
        // A record with 29 values or fewer has no name of its own, and the catalogue supplies it.
        p.FieldByName("MatName").SetAsString(l.size() > 29 ? l[29] : PackedMaterialName(mat));
        std::string dim = PackingLine(l, 30);
        // Only a record that ends before this position gets its dimensions from the catalogue, put
        // together as Size/MEOpak/Cena. An unknown material leaves them empty.
        if (l.size() <= 30) {
            if (auto m = PackingRow("SELECT \"Size\" AS Size, MEOpak, Cena FROM DBKart.Mat "
                                    "WHERE Id = :id",
                                    {{"id", mat}}))
                dim = LineText(*m, "Size") + "/" + LineText(*m, "MEOpak") + "/" +
                      LineText(*m, "Cena");
        }
        p.FieldByName("BBDimension").SetAsString(dim);
        put("PerfoInfo", 31);
    }
    p.Post();
}

} // namespace

// Fills the form from the records of a stored list. With the header flag it also restores the
// date, the number, the order and the packaging fields; without it the caller is expected to have
// set the order itself, as ExtrBtnClick does.
void TPacket_Frm::LoadStoredRecords(data::MemTable& records, bool withHeader) {
    for (records.First(); !records.Eof(); records.Next()) {
        const std::int64_t kind = records.FieldByName("TipRec").AsLargeInt();
        // The mode of the form picks the records: header, pallets and reels in one, plain packed
        // rows in the other. Records of other kinds are skipped.
        const bool wanted = DunovartaFL
                                ? (kind == pl::kHeader || kind == pl::kPallet || kind == pl::kReel)
                                : kind == pl::kPacked;
        if (!wanted)
            continue;
        const std::vector<std::string> l =
            PackingRecordLines(records.FieldByName("SUD").AsString());
        if (kind == pl::kHeader) {
            if (withHeader) {
                SchDate.SetText(PackingLine(l, 0));
                Endoc.SetText(PackingLine(l, 3));
                Znum.SetText(PackingLine(l, 8));
                // The order is loaded as soon as its number is set and before the stored fields
                // below, so the stored values stand whatever loading the order puts there.
                LoadOrder();
                NoteEd.SetText(PackingLine(l, 16));
                PackOrderNum.SetText(PackingLine(l, 19));
                PackID.SetText(PackingLine(l, 20));
                PackRecID.SetText(PackingLine(l, 21));
            }
            // A header too short to hold a value leaves the field as it is, where PackingLine
            // alone would blank it.
            if (l.size() > 10)
                InvNum.SetText(PackingLine(l, 10));
            if (l.size() > 14)
                PalCount.SetText(PackingLine(l, 14));
            if (l.size() > 15) {
                MaxKol.SetText(PackingLine(l, 15));
                // Setting the text from code is not the same as the user leaving the field, so the
                // exit handler is called directly.
                MaxKolExit();
            }
            SkipAfterPost = true;
        } else if (kind == pl::kPallet) {
            LoadPallet(*PaletiCDS, l, withHeader);
        } else if (kind == pl::kPacked) {
            data::MemTable& t = *PackTB;
            t.Append();
            t.FieldByName("Mat_Usl").SetAsString(PackingLine(l, 0));
            t.FieldByName("Text").SetAsString(PackedMaterialName(PackingLine(l, 0)));
            t.FieldByName("SKLD").SetAsString(PackingLine(l, 1));
            t.FieldByName("Kol1").SetAsFloat(
                core::ParseAmountDef(core::Trim(PackingLine(l, 2)), 0));
            t.FieldByName("MSI").SetAsInteger(
                core::TryStrToInt(core::Trim(PackingLine(l, 3))).value_or(0));
            t.FieldByName("D2").SetAsString(PackingLine(l, 4));
            t.FieldByName("D3").SetAsString(PackingLine(l, 5));
            t.FieldByName("D4").SetAsString(PackingLine(l, 6));
            t.FieldByName("D5").SetAsString(PackingLine(l, 7));
            // The flag is up only around this post, so a stored row does not set off what follows
            // a post made by hand.
            SkipAfterPost = true;
            t.Post();
            SkipAfterPost = false;
        } else if (kind == pl::kReel) {
            data::MemTable& t = *PackTB;
            const std::string code = PackingLine(l, 1);
            t.Append();
            // The reverse of the joining done on saving: "V100.A17" gives material "V100" and
            // batch "A17".
            t.FieldByName("Mat_Usl").SetAsString(common::StripAfterLastDot(code));
            t.FieldByName("NoPart").SetAsString(common::TextAfterLastSeparator(code, "."));
            t.FieldByName("Text").SetAsString(PackedMaterialName(code));
            // The warehouse is stored with each reel but shown once on the form, so the last reel
            // loaded decides what the field shows.
            SkladGP.SetText(PackingLine(l, 0));
            t.FieldByName("Kol1").SetAsFloat(
                core::ParseAmountDef(core::Trim(PackingLine(l, 2)), 0));
            t.FieldByName("EdCena").SetAsFloat(
                core::ParseAmountDef(core::Trim(PackingLine(l, 3)), 0));
            t.FieldByName("Suma").SetAsFloat(
                core::ParseAmountDef(core::Trim(PackingLine(l, 4)), 0));
            // A record with fewer than six values ends at Suma at the latest, so the optional
            // columns below have nothing to read.
            if (l.size() < 6) {
                SkipAfterPost = true;
            } else {
                t.FieldByName("MSI").SetAsInteger(
                    core::TryStrToInt(core::Trim(PackingLine(l, 5))).value_or(0));
                const char* d[] = {"D1", "D2", "D3", "D4", "D5"};
                // D1 to D5 stand at positions 6 to 10.
                for (std::size_t i = 0; i < 5; ++i)
                    t.FieldByName(d[i]).SetAsString(PackingLine(l, 6 + i));
                // An empty value leaves the flag null. "1" and "True" in either case set it, and
                // other text clears it.
                const auto flag = [&](const char* field, std::size_t i) {
                    const std::string v = core::Trim(PackingLine(l, i));
                    if (!v.empty())
                        t.FieldByName(field).SetAsBoolean(v == "1" || core::SameText(v, "True"));
                };
                flag("SampleFL", 11);
                flag("SpliceFL", 12);
                if (!core::Trim(PackingLine(l, 13)).empty())
                    t.FieldByName("Teglo").SetAsFloat(
                        core::ParseAmountDef(core::Trim(PackingLine(l, 13)), 0));
                // With the header the value is cut to its first two parts, so "50x20x3" becomes
                // "50x20"; otherwise it is taken whole.
                if (!core::Trim(PackingLine(l, 14)).empty())
                    t.FieldByName("MSmetka").SetAsString(
                        withHeader ? FirstTwoSizes(PackingLine(l, 14)) : PackingLine(l, 14));
            }
            try {
                t.Post();
            } catch (const std::exception& e) {
                // A row that can't be posted is dropped with its message, and loading goes on with
                // the next record, so one bad reel does not block the list.
                t.Cancel();
                ui::ShowPlainMessage(e.what());
            }
            SkipAfterPost = false;
        }
    }
    PaletiCDS->First();
    PackTB->First();
}

// Lets the user pick a stored list and loads its rows and pallets into the open form. The picker
// gives the number in result, and the date, the two record bounds and the order number in extra.
void TPacket_Frm::ExtrBtnClick() {
    std::string extra, result;
    common::ShowHelpListEx(
        "", "FBDATA", "F_PackList", "NDoc", "DData,ZNum,Cust,Text_Text", "# DData,NDoc Desc",
        "DData,Sar1,Sar2,ZNum", extra, 755, 702, 4, "", 700, 350, -1, -1, true,
        "Пак.Лист №#80@От Дата#80@По заявка №#80@Клиент №#100@ Име на клента#350", "", "Klienty",
        "Id", false, "Id", "Cust", nullptr, result);
    const std::vector<std::string> v = core::Split(extra, ',');
    // Leaving the picker without a choice does not give four values, so the form stays unchanged.
    // This test must come before the tables are emptied.
    if (v.size() != 4)
        return;
    SkipAfterPost = true;
    PackTB->EmptyTable();
    PaletiCDS->EmptyTable();
    SkipAfterPost = false;
    // The order is set from the picked row, because the records are loaded below without restoring
    // it from the header.
    Znum.SetText(v[3]);
    LoadOrder();
    const auto dd = core::TryStrToDate(core::Trim(v[0]));
    const core::DateParts parts = core::DecodeDate(dd.value_or(core::DateTime()));
    std::unique_ptr<data::MemTable> records;
    const int got = data::ExtractDocumentRecords(
        &documents::PostedDocumentExtractor(), parts.year, parts.month, 615,
        core::TryStrToInt64(core::Trim(v[1])).value_or(0),
        core::TryStrToInt64(core::Trim(v[2])).value_or(0), true, &records, "", core::Trim(v[0]),
        common::CurrentSession().CurrentUserNo, {});
    if (got <= 0 || !records) {
        ui::ShowMessageDialog("Документа не е намерен", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    LoadStoredRecords(*records, false);
    // The list keeps its number: saving it again is refused by the number check.
    Endoc.SetText(core::Trim(result));
    // FillPaletiCDS will then keep the PaletsCount stored on each pallet and not take it from
    // PalCount.
    IzvlFl = false;
}

// Prints the pallet labels and then the packing list from what is on the form, without saving. The
// pallets are recalculated first, so the print shows the current rows.
void TPacket_Frm::PrnPalletListClick() {
    if (PackTB->IsEmpty()) {
        ui::ShowPlainMessage("Няма маркирани бобини!");
        return;
    }
    const int filled = FillPaletiCDS();
    if (filled != 0) {
        // Only 98 comes with a reason in barcodeError_; the other failure means that weights are
        // not filled in.
        ui::ShowMessageDialog(filled == 98 ? barcodeError_ : std::string("Има непопълнени полета!"),
                              ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    TDunovartaBBC_Frm labels(nullptr);
    data::MemTable& to = labels.PallCDS;
    for (PaletiCDS->First(); !PaletiCDS->Eof(); PaletiCDS->Next()) {
        to.Append();
        for (int i = 0; i < to.FieldCount(); ++i) {
            data::Field& f = to.Fields(i);
            // Values are matched by field name, so the two tables may differ in field order. A
            // label field that the pallets don't have stays empty.
            if (const data::Field* from = PaletiCDS->FindField(f.FieldName()))
                f.SetValue(from->AsValue());
        }
        to.Post();
    }
    to.First();
    labels.ShowReport("frxPalet");
    const auto& session = common::CurrentSession();
    const std::string from = session.FirmText("faddr_textgb") + ", BULGARIA";
    // The product name printed for the whole list is that of the first packed row.
    PackTB->First();
    const std::string product = LineText(*PackTB, "Text");
    // The packing type selects the layout, and each layout has a variable of its own: the note for
    // 1124, the row number for the others. The same condition is repeated below and must be kept
    // equal to this one.
    const char* layout = PackType == "1124" ? "frxPackingList" : "frxNonPMI_Packing";
    report::LoadedLayout& l = labels.Layout(layout);
    l.SetVariable("ZOVazuved", from);
    l.SetVariable("ReceiverAddr", CustAddr);
    l.SetVariable("InvoiceNum", PackingTyped(InvNum));
    // The list has not been saved at this point, so the words for a preliminary print stand in
    // place of its number and date.
    l.SetVariable("PackNumAndDate", "  Предварителен печат");
    l.SetVariable("ProductName", product);
    if (PackType == "1124")
        l.SetVariable("NoteTxt", NoteEd.Text().empty() ? "_" : NoteEd.Text());
    else
        l.SetVariable("RowNum", "0");
    labels.ShowReport(layout);
}

bool LoadPackingListIntoForm(const documents::ExtractedDocument& doc) {
    ui::Form* main = ui::App().MainForm();
    // With a main form the window belongs to it and opens as its child. Without one, release gives
    // up the smart pointer, so that the window outlives this function.
    TPacket_Frm& f =
        main ? ui::CreateForm<TPacket_Frm>(*main) : *ui::MakeForm<TPacket_Frm>().release();
    if (main)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    f.SetTag(615);
    f.Show();
    // The records must be present, as they are used without a check. They are loaded with the
    // header, so the form also gets its date, number and order from the document.
    f.LoadStoredRecords(*doc.Records, true);
    // From here on the pallet count typed on the form goes onto every pallet when the pallets are
    // next recalculated.
    f.IzvlFl = true;
    return true;
}

// Makes the window available in two ways: as a feature opened from the program, and as the loader
// that shows a stored document of this kind.
void RegisterPackingWindow() {
    features::RegisterFeatureForm(
        "TPacket_Frm", [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            TPacket_Frm& f = owner == nullptr ? *ui::MakeForm<TPacket_Frm>().release()
                                              : ui::CreateForm<TPacket_Frm>(*owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            // The same number serves as the window's tag here, in LoadPackingListIntoForm, and as
            // the feature and document kind registered below, so they have to be changed together.
            f.SetTag(615);
            f.Show();
            return f;
        });
    documents::ExtractionLoader loader;
    loader.Menu1 = 1;
    loader.Menu2 = 703;
    loader.Feature = 615;
    loader.Load = &LoadPackingListIntoForm;
    documents::RegisterDocumentKind({.Ned = 615, .Extraction = loader});
}

} // namespace warehouse
