// The plan's rows, their records and the plans' numbering.
#include "production/plans/PlanDocument.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/ListHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"
#include "production/posting/ProductionOrderRowViews.h"

namespace production {

namespace {

namespace plr = order_rows;

// Keeps a plan's head, rows and instruction in memory until they are written out as numbered
// records. Accept pads rows on the way in, Erase renumbers what is left, and AppendRecords reads
// the collected state without changing it. AppendRecords writes Head.NDoc as it stands, so a
// number from DrawPlanNumber has to be put there first.
constexpr int kMaxPlanNumberDraws = 50;

// A line beyond the record's end reads as empty, since Redove is public and a row put there
// directly may be shorter than Accept makes it. The static string keeps the returned reference
// valid.
const std::string& LineOf(const PlanRow& row, std::size_t k) {
    static const std::string empty;
    return k < row.size() ? row[k] : empty;
}

std::string InstructionToStored(const std::string& text) {
    std::string out;
    bool first = true;
    for (const std::string& line : core::SplitLines(text)) {
        out += (first ? "" : "^^") + line;
        first = false;
    }
    return out;
}

} // namespace

void PlanDocument::Accept(PlanRow row) {
    // Pads short rows without cutting longer ones, and has to come before row[1] is read.
    row.resize(std::max(row.size(), kPlanRowLines));
    if (StOper.empty())
        StOper = row[1];
    Redove.push_back(std::move(row));
}

void PlanDocument::Erase(std::size_t index) {
    if (index >= Redove.size())
        return;
    Redove.erase(Redove.begin() + static_cast<std::ptrdiff_t>(index));
    common::RenumberListColumn(Redove, 0);
}

void PlanDocument::SetInstruction(const std::string& text) {
    if (!core::Trim(text).empty())
        Instruction = text;
}

void PlanDocument::AppendRecords(data::DataSet& records) const {
    std::int64_t no = 1;
    plr::HeaderWriter h;
    h.SetData(Head.Data).SetNDoc(Head.NDoc).SetZveno(Head.Zveno).SetCustID(Head.CustID);
    h.SetZNum(Head.ZNum).SetZData(Head.ZData).SetStOper(StOper).SetDeliveryDate(Head.DeliveryDate);
    if (!Redove.empty()) {
        // The copies of the first row as saved.
        const PlanRow& r = Redove.front();
        // These follow the row that is first now, while StOper keeps the first product entered:
        // accept T-1 and T-2, erase T-1, and the head holds StOper T-1 but product T-2.
        h.SetProdId(LineOf(r, 1)).SetPerfo(LineOf(r, 15)).SetBBinSet(LineOf(r, 16));
        h.SetHotFoil(LineOf(r, 17)).SetPackCode(LineOf(r, 18)).SetTotalBobin(LineOf(r, 14));
        h.SetCuItemCode(LineOf(r, 2)).SetDoubleBobin(LineOf(r, 19));
    }
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    for (const PlanRow& r : Redove) {
        PlanRow lines(r);
        lines.resize(kPlanRowLines);
        // The row takes the number its record is about to get, so the counter may advance only
        // afterwards. Two rows and an instruction give head 1, rows 2 and 3, instruction 4.
        const plr::ProductWriter w(plr::ProductRow(plr::kProduct, no, std::move(lines)));
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
    if (!core::Trim(Instruction).empty()) {
        plr::InstructionWriter i;
        i.SetText(InstructionToStored(Instruction));
        records.AppendRecord({no++, i.TipRec(), i.Sud()});
    }
}

std::optional<std::string> DrawPlanNumber() {
    const std::string account = common::ReadBoolSetting(1, 703, 789, 4019)
                                    ? "#" + std::to_string(common::CurrentSession().ArhCounter)
                                    : std::string();
    for (int i = 0; i < kMaxPlanNumberDraws; ++i) {
        const std::int64_t n = common::GetDocNumber("Num_PlanProizv", 0, false, account, "");
        if (n <= 0)
            break;
        const std::string number = std::to_string(n);
        std::string res;
        // A failed query does not count as a free number; the next one is drawn instead.
        if (common::ServerSqlFields("SELECT 1 FROM Prod_Plan WHERE NDoc = :n",
                                    {{"n", data::Value(number)}}, "1", res) &&
            res.empty())
            return number;
    }
    ui::ShowPlainMessage("Не може да бъде получен свободен номер!");
    return std::nullopt;
}

} // namespace production
