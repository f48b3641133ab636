// The posting builder and the register row of the packing list.
#include "warehouse/posting/PackingListPosting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/PackingListRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace pl = packing_list_rows;

// Amounts are paired in hundredths so that a split never leaves a crumb.
std::int64_t Cents(double amount) {
    return static_cast<std::int64_t>(std::llround(amount * 100));
}

struct Side {
    std::int64_t Row = 0;
    ledger::AccountPath Path;
    std::int64_t Left = 0; // cents not yet paired
    double Quantity = 0;   // materials: the quantity not yet paired
};

} // namespace

ledger::DocumentType PackingListType() {
    ledger::DocumentType type;
    type.Ned = kPackingListNed;
    type.RightL1 = 1;
    type.RightL2 = 703;
    type.RightL3 = kPackingListNed;
    type.CheckValues = &pl::CheckRowValues;
    type.Build = &BuildPackingList;
    type.AfterStore = &StorePackingList;
    return type;
}

ledger::BuiltDocument BuildPackingList(data::Session& db,
                                       const std::vector<ledger::DocumentRow>& rows) {
    const pl::HeaderRow header(WarehouseHeaderRow(rows, pl::kHeader));
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(header.SchDate(), header.Endoc(), header.DocDate());
    std::vector<Side> materials, reels;
    for (const auto& row : rows) {
        if (row.TipRec == pl::kMaterial) {
            const pl::MaterialRow m(row);
            Side s;
            s.Row = row.No;
            s.Path.Sm = core::Trim(m.Smetka());
            SetLevel(s.Path, 1, core::Trim(m.Sklad()));
            SetLevel(s.Path, 2, core::Trim(m.MatID()));
            s.Left = Cents(m.NeedSuma());
            s.Quantity = m.NeedKol();
            materials.push_back(s);
        } else if (row.TipRec == pl::kReel) {
            const pl::ReelRow r(row);
            Side s;
            s.Row = row.No;
            s.Path.Sm = "611";
            SetLevel(s.Path, 1, core::Trim(r.SkladGP()));
            SetLevel(s.Path, 2, core::Trim(r.Mat_Usl()));
            s.Left = Cents(r.PackOnlySuma());
            reels.push_back(s);
        } else if (row.TipRec != pl::kHeader && row.TipRec != pl::kPallet &&
                   row.TipRec != pl::kPacked) {
            ledger::RefuseRowKind(row);
        }
    }
    ledger::PostingCollector postings(db);
    std::size_t r = 0;
    for (Side& m : materials) {
        while (m.Left > 0) {
            while (r < reels.size() && reels[r].Left <= 0)
                ++r;
            if (r == reels.size()) {
                // More cost than shares: the rest goes to the last reel.
                if (reels.empty())
                    break;
                Side& last = reels.back();
                postings.PostMove(m.Row, last.Path, m.Path, m.Left / 100.0, 0, m.Quantity);
                m.Left = 0;
                m.Quantity = 0;
                break;
            }
            Side& reel = reels[r];
            const std::int64_t part = std::min(m.Left, reel.Left);
            const double qty = part == m.Left ? m.Quantity
                                              : m.Quantity * static_cast<double>(part) /
                                                    static_cast<double>(m.Left);
            postings.PostMove(m.Row, reel.Path, m.Path, part / 100.0, 0, qty);
            m.Left -= part;
            m.Quantity -= qty;
            reel.Left -= part;
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void StorePackingList(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                      const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const pl::HeaderRow header(WarehouseHeaderRow(rows, pl::kHeader));
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    if (!db.Db().QueryValue("SELECT 1 FROM DBSys.F_PackList WHERE NDoc = ?", {number}).IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + number);
    const core::DateTime date = built.Head.DataDoc.value_or(stored.DataSch);
    db.Db().Execute("INSERT INTO DBSys.F_PackList (NDoc, Cust, DData, Mol, Sar1, Sar2, ZNum) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {number, core::Trim(header.DFCust()), core::ToIsoDate(date),
                     std::to_string(stored.User), stored.Arh.Sar1, stored.Arh.Sar2,
                     core::Trim(header.ZNum())});
}

void RegisterPackingListType() {
    ledger::RegisterDocumentType(PackingListType());
}

} // namespace warehouse
