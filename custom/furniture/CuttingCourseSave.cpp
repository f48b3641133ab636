// The save of the production by cutting course: the needs of each produced semi-product counted
// once from its recipe, the stock of each material asked through NalKumData, and the document's
// rows written through the row views; a refusal or a failed save leaves the grid as typed.
#include <exception>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/NumberHelpers.h"
#include "custom/furniture/TVuskel_SemiProd.h"
#include "custom/posting/CuttingCourseRowViews.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/MessageDialog.h"

namespace custom {

namespace {

namespace ct = cutting_rows;

// Checks and writes a production document from the typed quantities, with SaveBtnClick leading the
// steps. CountMaterials fills MTB with the need, stock and unit price of each material, and
// BuildRecords then prices its rows from that same table, so it must run second. Both take the
// produced rows from ProducedRows and the quantities from QuantityOf, which keeps the checked and
// the written figures alike. The typed work is dropped and the window closed only after the server
// has saved the records.
double Num(data::DataSet& ds, const char* f) {
    const data::Field& field = ds.FieldByName(f);
    return field.IsNull() ? 0.0 : field.AsFloat();
}

std::string Str(data::DataSet& ds, const char* f) {
    return core::Trim(ds.FieldByName(f).AsString());
}

// The recipe quantity is stated for recKol units, so it is scaled by produced / recKol and rounded
// up: 6 for a recipe of 4 units gives 15 when 10 are produced. Rounding happens per recipe line,
// before the totals are summed.
double QuantityOf(double kol, double produced, double recKol) {
    return common::RoundUpByMask(common::CurrentSession().QuantityMask, kol * (produced / recKol));
}

double AmountOf(double v) {
    return common::RoundUpByMask(common::CurrentSession().AmountMask, v);
}

// The produced grid rows, in the grid's order, with their quantities.
struct Produced {
    std::string Semi;
    // Kol is the produced quantity; Dif is the part that BuildRecords writes as a surplus row when
    // it is above 0.
    double Kol, Dif;
};

// Rows with an empty, zero or negative RPKol are left out, so Kol is above 0 in each result and
// can be divided by. The list is a copy, which lets callers move the grid's cursor while they go
// through it.
std::vector<Produced> ProducedRows(data::MemTable& grid) {
    std::vector<Produced> out;
    for (grid.First(); !grid.Eof(); grid.Next())
        if (Num(grid, "RPKol") > 0)
            out.push_back({Str(grid, "SMID"), Num(grid, "RPKol"), Num(grid, "DifKol")});
    return out;
}

// Asks the stock of the material in MTB's current row; false when the server gave no answer.
bool AskStock(data::MemTable& mtb, const std::string& warehouse) {
    ledger::StockAtDateQuery q;
    q.Subject = "M:" + Str(mtb, "Smetka");
    q.Warehouse = warehouse;
    q.Article = Str(mtb, "MatID");
    q.Date = core::Date();
    data::MemTable rows;
    const ledger::StockAtDateLoad got = ledger::ReadStockAtDate(q, rows);
    // Only a failed read counts as no answer; a read that brings no rows goes on and records a
    // stock of 0.
    if (got == ledger::StockAtDateLoad::Failed)
        return false;
    double kol = 0, sum = 0, edc = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        kol += Num(rows, "NalKol");
        sum += Num(rows, "NalSum");
        edc = Num(rows, "NalEdc");
    }
    mtb.Edit();
    mtb.FieldByName("NalKol").SetAsFloat(kol);
    mtb.FieldByName("NalValue").SetAsFloat(sum);
    // The unit price is the average over all stock rows: 10 pieces for 50 and 30 for 70 give 120 /
    // 40 = 3. Without a positive quantity the last row's NalEdc stands in, which also avoids
    // dividing by zero.
    mtb.FieldByName("NalEDC").SetAsFloat(kol > 0 ? sum / kol : edc);
    mtb.Post();
    return true;
}

} // namespace

// Needs are first summed per material over all produced semi-products and only then compared with
// the stock. Two products needing 6 and 7 of one material are thus checked as 13 and refused
// against a stock of 10, though each alone would pass.
bool TVuskel_SemiProd::CountMaterials() {
    // Emptied first, so that a second attempt after a refusal does not add to the earlier needs.
    MTB.EmptyDataSet();
    for (const Produced& p : ProducedRows(TempTB)) {
        bool any = false;
        for (RecTB->First(); !RecTB->Eof(); RecTB->Next()) {
            if (Str(*RecTB, "SID") != p.Semi)
                continue;
            any = true;
            const double q = QuantityOf(Num(*RecTB, "Kol"), p.Kol, Num(*RecTB, "RecKol"));
            const std::string mat = Str(*RecTB, "MatID");
            if (MTB.FindKey({data::Value(mat)})) {
                MTB.Edit();
                MTB.FieldByName("NeedKol").SetAsFloat(Num(MTB, "NeedKol") + q);
                MTB.Post();
            } else {
                // The values go in by position and must follow MTB's column order; the zeros are
                // places for figures that are filled in later.
                MTB.AppendRecord(
                    {Str(*RecTB, "Smetka"), mat, q, 0.0, 0.0, 0.0, 0.0, Str(*RecTB, "MatName")});
            }
        }
        // A produced semi-product without a single recipe line stops the save, since its materials
        // could not be counted.
        if (!any) {
            ui::ShowPlainMessage("Няма  данни!");
            return false;
        }
    }
    for (MTB.First(); !MTB.Eof(); MTB.Next()) {
        if (!AskStock(MTB, SkladMat))
            continue;
        const double need = Num(MTB, "NeedKol"), have = Num(MTB, "NalKol");
        // The small tolerance keeps rounding noise from sums of doubles from being reported as a
        // shortage when need and stock are equal.
        if (need > have + 1e-9) {
            ui::ShowPlainMessage("Недостиг на материали (" + Str(MTB, "MatID") + ": нужни " +
                                 core::FloatToStr(need) + ", налични " + core::FloatToStr(have) +
                                 ")!");
            return false;
        }
        MTB.Edit();
        MTB.FieldByName("NeedValue").SetAsFloat(AmountOf(Num(MTB, "NalEDC") * need));
        MTB.Post();
    }
    return true;
}

// One running number goes through all the rows: the header, the orders served, the materials with
// their surplus rows. The kinds are told apart by Dtype * 10 plus 0, 1, 2 or 3. Returns nullptr
// when the record set cannot be created.
std::unique_ptr<data::MemTable> TVuskel_SemiProd::BuildRecords(std::int64_t number) {
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> unused;
    if (!data::CreateDocumentRecordSet(records, unused))
        return nullptr;
    std::int64_t no = 1;
    ct::HeaderWriter h(Dtype * 10);
    h.SetData(core::FormatDateTime("dd.mm.yyyy", core::Date()))
        .SetNDoc(std::to_string(number))
        .SetCourse(core::Trim(CRNum.Text()));
    records->AppendRecord({no++, h.TipRec(), h.Sud()});
    const std::vector<Produced> produced = ProducedRows(TempTB);
    for (const Produced& p : produced) {
        double rest = p.Kol;
        // The produced quantity is handed to the open orders in MemTB's order until it is used up:
        // 10 produced against open 4, 5 and 3 gives rows of 4, 5 and 1.
        for (MemTB->First(); !MemTB->Eof() && rest > 0; MemTB->Next()) {
            if (Str(*MemTB, "LotID") != p.Semi)
                continue;
            const double open = Num(*MemTB, "ZKol");
            ct::ServedWriter s(Dtype * 10 + 1);
            s.SetDataSch(
                 core::FormatDateTime("dd.mm.yyyy", MemTB->FieldByName("DataSch").AsDateTime()))
                .SetNDoc(Str(*MemTB, "NDoc"))
                .SetRowId(Str(*MemTB, "RowId"))
                .SetZNum(Str(*MemTB, "ZNum"))
                .SetCust(Str(*MemTB, "Cust"))
                .SetLotID(Str(*MemTB, "LotID"))
                .SetMatID(Str(*MemTB, "MatID"))
                .SetKol(open > rest ? rest : open);
            records->AppendRecord({no++, s.TipRec(), s.Sud()});
            // The full open quantity is subtracted even when less was served, so rest may end
            // below 0, which stops the loop just as 0 does.
            rest -= open;
        }
    }
    for (const Produced& p : produced) {
        double value = 0;
        bool first = true;
        for (RecTB->First(); !RecTB->Eof(); RecTB->Next()) {
            if (Str(*RecTB, "SID") != p.Semi)
                continue;
            const std::string mat = Str(*RecTB, "MatID");
            const double q = QuantityOf(Num(*RecTB, "Kol"), p.Kol, Num(*RecTB, "RecKol"));
            // FindKey also moves MTB to the material, so NalEDC is read from the right row; a
            // material not found there is valued at 0.
            const double v = MTB.FindKey({data::Value(mat)}) ? AmountOf(Num(MTB, "NalEDC") * q) : 0;
            value += v;
            ct::MaterialWriter m(Dtype * 10 + 2);
            m.SetSmetka(Str(*RecTB, "Smetka"))
                .SetSemiID(p.Semi)
                .SetMatID(mat)
                .SetKol(q)
                .SetStoinost(v)
                .SetSkladMat(SkladMat)
                .SetSkladReady(SkladReady)
                .SetSemiKol(first ? p.Kol : 0);
            // The produced quantity stands on the first material row only and is 0 on the others,
            // so a sum over the rows counts it once.
            first = false;
            records->AppendRecord({no++, m.TipRec(), m.Sud()});
        }
        // The cost summed from the material rows is written back to the grid row of the
        // semi-product.
        if (TempTB.FindKey({data::Value(p.Semi)})) {
            TempTB.Edit();
            TempTB.FieldByName("RPValue").SetAsFloat(value);
            TempTB.Post();
        }
        // The surplus is valued at the unit cost just computed: materials of 120 for 10 produced
        // make a surplus of 2 worth 24.
        if (p.Dif > 0) {
            ct::SurplusWriter s(Dtype * 10 + 3);
            s.SetSmetka("611")
                .SetSemiID(p.Semi)
                .SetSkladSemi(SkladSemi)
                .SetSkladReady(SkladReady)
                .SetKol(p.Dif)
                .SetStoinost(AmountOf(p.Dif * (value / p.Kol)));
            records->AppendRecord({no++, s.TipRec(), s.Sud()});
        }
    }
    return records;
}

bool TVuskel_SemiProd::SaveBtnClick() {
    if (!loaded_ || TempTB.RecordCount() == 0)
        return false;
    // Posts the row still being edited, so that a quantity just typed is seen by ProducedRows.
    DBGrid1.PostRow();
    if (ProducedRows(TempTB).empty()) {
        ui::ShowPlainMessage("Не са въведени данни!");
        return false;
    }
    // Holds saving_ on until the method is left, whether by a return or by an exception, so no
    // exit has to reset it.
    struct Saving {
        bool& On;
        explicit Saving(bool& on) : On(on) { On = true; }
        ~Saving() { On = false; }
    } saving(saving_);
    try {
        if (!CountMaterials())
            return false;
        // The number is requested only after the materials have passed, so a shortage ends the
        // save before this call.
        const std::int64_t number =
            common::GetNextDocNumber("VUSKEL_S" + std::to_string(Dtype), false);
        std::unique_ptr<data::MemTable> records = BuildRecords(number);
        if (!records)
            return false;
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveRecordsViaServer(records, Dtype, sar1, sar2))
            return false;
        // Reached only after a successful save; the earlier returns leave the typed quantities in
        // place for another try.
        ForgetTypedWork();
        documents::RunAfterSaveStep(true, false, "", "", core::Date(), Dtype, sar1, sar2, "");
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
    Close();
    return true;
}

} // namespace custom
