// The production report's postings from its lines and its registers.
#include "production/posting/ProductionReportPosting.h"

#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductAccount.h"
#include "production/posting/ProductionReportRowViews.h"

namespace production {

namespace {

namespace prr = report_rows;

constexpr const char* kOwnAccount = "_30";
constexpr const char* kProductsOut = "99";

ledger::AccountPath ReportPath(const std::string& account, const std::string& an1,
                               const std::string& an2, const std::string& an3) {
    ledger::AccountPath p;
    p.Sm = core::Trim(account);
    p.An[0] = core::Trim(an1);
    p.An[1] = core::Trim(an2);
    p.An[2] = core::Trim(an3);
    return p;
}

// "_30": the product is received on its card's products account, as the receipt of finished
// goods takes it; a card without one refuses the save naming the field to fill.
std::string ProductAccount(data::Session& db, const prr::ProductRow& line) {
    const std::string account = core::Trim(line.Smetka());
    if (account != kOwnAccount)
        return account;
    const std::string own = CardProductAccount(db, line.IzdelieID());
    if (own.empty())
        throw ledger::DocumentError(MissingProductAccountText(line.IzdelieID()));
    return own;
}

} // namespace

ledger::BuiltDocument BuildProductionReport(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows) {
    const prr::HeaderRow h(ledger::HeaderRow(rows, prr::kHeader));
    bool anyProduct = false;
    for (const auto& row : rows)
        anyProduct = anyProduct || row.TipRec == prr::kProduct;
    if (!anyProduct)
        throw ledger::DocumentError("Няма въведени редове!");
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(h.NDoc());
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(h.Data()));
    if (!doc.Head.DataDoc)
        throw ledger::DocumentError("Некоректно въведена дата");
    doc.Head.DataSch = doc.Head.DataDoc;
    const std::string production = core::Trim(h.SmPro());
    const std::string workshop = core::Trim(h.Zveno());
    const std::string branch = core::Trim(h.Klon());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == prr::kMaterial) {
            const prr::MaterialRow m(row);
            // "0": no intermediate account, the production account is debited.
            std::string through = core::Trim(m.SmMej());
            if (through == "0")
                through.clear();
            const ledger::AccountPath dt =
                through.empty() ? ReportPath(production, m.VidRazhod(), workshop, m.IzdelieID())
                                : ReportPath(through, m.VidRazhod(), workshop, m.IzdelieID());
            ledger::AccountPath kt = ReportPath(m.SmIzp(), m.SkladIzp(), m.MatID(), branch);
            postings.Post(row.No, dt, kt, m.Stojn(), m.Kol());
        } else if (row.TipRec == prr::kProduct) {
            const prr::ProductRow p(row);
            postings.Post(
                row.No, ReportPath(ProductAccount(db, p), h.SkladIzd(), p.IzdelieID(), branch),
                ReportPath(production, kProductsOut, workshop, p.IzdelieID()), p.Stojn(), p.Kol());
        } else if (row.TipRec != prr::kHeader) {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreProductionReport(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                           const ledger::BuiltDocument& built,
                           const ledger::StoredDocument& stored) {
    const prr::HeaderRow h(ledger::HeaderRow(rows, prr::kHeader));
    const std::string number = core::Trim(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    const std::string account = core::Trim(h.SmPro());
    data::Database& d = db.Db();
    // The number is held here, in the save's transaction, not only when it was typed.
    if (!d.QueryValue("SELECT 1 FROM DBProd.OP WHERE NDoc = ?1 AND Smetka = ?2", {number, account})
             .IsNull())
        throw ledger::DocumentError("Съществуващ номер");
    const data::Value day(core::ToIsoDate(*built.Head.DataDoc));
    const std::int64_t vid = core::TryStrToInt(core::Trim(h.Vid())).value_or(0);
    d.Execute("INSERT INTO DBProd.OP (NDoc, Data, vid, Smetka, sar1, sar2) VALUES (?1, ?2, ?3, "
              "?4, ?5, ?6)",
              {number, day, vid, account, stored.Arh.Sar1, stored.Arh.Sar2});
    d.Execute("INSERT OR REPLACE INTO DBProd.OtchPro (VID, Data, NDoc, Zveno1ID, Zveno2ID, "
              "Zveno3ID) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
              {vid, day, number, core::Trim(h.SkladMat()), core::Trim(h.Zveno()),
               core::Trim(h.SkladIzd())});
    d.Execute("DELETE FROM DBProd.OtPrNds WHERE VID = ?1 AND Data = ?2 AND NDoc = ?3",
              {vid, day, number});
    for (const auto& row : rows) {
        if (row.TipRec != prr::kProduct)
            continue;
        const prr::ProductRow p(row);
        d.Execute("INSERT INTO DBProd.OtPrNds (VID, Data, NDoc, IzdelieID, IzdelieText, "
                  "ReceptaID, IzdelieKol, IzdelieMqrkaID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                  {vid, day, number, core::Trim(p.IzdelieID()), p.IzdelieText(),
                   core::Trim(p.ReceptaID()), p.Kol(), core::Trim(p.MqrkaID())});
    }
}

ledger::DocumentType ProductionReportType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = ned < 3900 ? 380 : 390;
    type.RightL3 = ned;
    type.CheckValues = &prr::CheckRowValues;
    type.Build = &BuildProductionReport;
    type.AfterStore = &StoreProductionReport;
    return type;
}

} // namespace production
