// Fills a firm's data directory with what a firm needs and does not have yet.
#include "admin/FirmSeed.h"

#include "admin/PasswordHash.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace admin {

const std::vector<std::string>& FirmaNames() {
    // clang-format off
    static const std::vector<std::string> names = {
        "F_Text", "F_textGB", "F_textAlt", "FAddr_text", "FAddr_textGB", "FAddr_TextAlt",
        "City", "F_Banka", "F_BKodSm", "F_Tel", "F_fax", "F_Email", "F_http", "F_DN",
        "F_BULSTAT", "F_EVRO", "FBoss_prof", "FBoss_profGb", "FBoss_profAlt", "FBoss_text",
        "FBoss_EGN", "FBoss_TextGb", "FFoss_TextAlt", "FSchet_Text", "FSchet_ENG",
        "FSchet_TextGB", "FSchet_TextAlt", "FUpaln_Vid", "FUpaln_lice", "FUpaln_EGN",
        "FUpaln_AdrKores", "FUpaln_Addr", "FUpaln_City", "FUpaln_PostCode", "FDDSPoslReg",
        "FDDSPoslPrekr", "FDDSBank", "FDDSSM", "IzhNum", "VetNom", "FNoKlon"};
    // clang-format on
    return names;
}

const std::vector<SettingDefault>& DefaultSettings() {
    static const std::vector<SettingDefault> list = {
        {4, 802, 700, 1, "2"},      // decimals of amounts
        {4, 802, 700, 2, "3"},      // decimals of quantities
        {4, 802, 700, 7, "4"},      // decimals of unit prices
        {4, 802, 700, 8, "5"},      // decimals of exchange rates
        {4, 802, 700, 13, "2"},     // decimals of currency amounts
        {4, 802, 700, 3, "True"},   // the firm is registered for VAT
        {4, 802, 700, 15, "False"}, // the branch element is not in use
        {4, 802, 700, 14, "False"}, // no warehouse receipt after a purchase invoice
        {4, 802, 700, 9, "True"},   // account 501 is synthetic
        {4, 802, 700, 5, "1"},      // base currency: the lev (Wid_Valuta 1)
    };
    return list;
}

SeedResult SeedFirmData(data::Session& session, const FirmSeed& seed) {
    for (const auto& u : seed.Users) {
        if (u.Id <= 0)
            throw core::Error("Невалиден номер на потребител: " + std::to_string(u.Id));
        if (!u.PasswordHash.empty() && !IsPasswordHash(u.PasswordHash))
            throw core::Error("Паролата на потребител " + std::to_string(u.Id) +
                              " трябва да е защитена (argon2id), а не в явен вид");
    }

    SeedResult r;
    r.Migrations = data::ApplyRegisteredMigrations(session);
    data::Database& db = session.Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);

    for (const auto& name : FirmaNames())
        r.FirmaRows += static_cast<int>(
            db.Execute("INSERT INTO DBPelva.Firma(ST_Name, ST_Value) SELECT ?, ? WHERE NOT EXISTS "
                       "(SELECT 1 FROM DBPelva.Firma WHERE ST_Name = ?)",
                       {name, name == "F_Text" ? seed.FirmName : std::string(), name}));

    const core::DateTime today = core::Date();
    const int year = core::DecodeDate(today).year;
    const auto single = [&](const std::string& table, const std::string& fields,
                            const std::vector<data::Value>& values) {
        std::string marks;
        for (std::size_t i = 0; i < values.size(); ++i)
            marks += i ? ", ?" : "?";
        r.SingleRows += static_cast<int>(
            db.Execute("INSERT INTO DBSys." + table + "(" + fields + ") SELECT " + marks +
                           " WHERE NOT EXISTS (SELECT 1 FROM DBSys." + table + ")",
                       values));
    };
    single("SchYearMon", "Year, Mon", {year, core::DecodeDate(today).month});
    single("SchPer", "FDate, LDate",
           {core::ToIsoDate(core::EncodeDate(year, 1, 1)),
            core::ToIsoDate(core::EncodeDate(year, 12, 31))});
    single("DayState", "State, FirmaExport", {"800", "False"});
    single("SYS_VD", "ID", {1});

    for (const auto& s : DefaultSettings())
        r.Settings += static_cast<int>(db.Execute(
            "INSERT INTO DBSys.ASYS(VidRab, SubRab, Nomer, VidNastr, Nastr) SELECT ?, ?, ?, ?, ? "
            "WHERE NOT EXISTS (SELECT 1 FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND "
            "Nomer = ? AND VidNastr = ?)",
            {s.VidRab, s.SubRab, s.Nomer, s.VidNastr, s.Nastr, s.VidRab, s.SubRab, s.Nomer,
             s.VidNastr}));

    for (const auto& u : seed.Users) {
        const auto added = db.Execute(
            "INSERT INTO DBPelva.SPOTR(SPOTR_Id, SPOTRNm_Text, SPOTR_Pass) SELECT ?, ?, ? "
            "WHERE NOT EXISTS (SELECT 1 FROM DBPelva.SPOTR WHERE SPOTR_Id = ?)",
            {u.Id, u.Name, u.PasswordHash, u.Id});
        if (added == 0)
            continue;
        ++r.Users;
        if (u.AllRights)
            r.Rights += static_cast<int>(db.Execute(
                "INSERT INTO DBPelva.Prava(Spotr_Id, Spotr_L1, Spotr_L2, Spotr_L3) "
                "SELECT ?, S.SVIRAL1_id, S.SVIRAL2_id, S.SVIRAL3_id FROM DBPelva.SVIRAL3 S "
                "WHERE NOT EXISTS (SELECT 1 FROM DBPelva.Prava P WHERE P.Spotr_Id = ? AND "
                "P.Spotr_L1 = S.SVIRAL1_id AND P.Spotr_L2 = S.SVIRAL2_id AND "
                "P.Spotr_L3 = S.SVIRAL3_id)",
                {u.Id, u.Id}));
    }
    tx.Commit();
    return r;
}

} // namespace admin
