// The table write rights the subsystems register with the server: exactly the rows the generic
// row writes have always allowed, no right lost and none added.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "server/api/TableWriteRights.h"
#include "testing/TestServer.h"

namespace table_write_rights_test {

// The rights as they stood when the server kept them in one list of its own.
const server::TableWriteRight kExpected[] = {
    {"DBKart", "Mat", 4, 702, 755},
    {"DBKart", "Mat_Pics", 4, 702, 755},
    {"DBKart", "Klienty", 4, 702, 777},
    {"DBKart", "ZUQLimit_Kart", 4, 702, 7952},
    {"DBKart", "kartminkols", 4, 701, 770},
    {"DBPelva", "Firma", 4, 802, 803},
    {"DBSys", "Logo", 4, 802, 803},
    {"DBPelva", "MS", 4, 802, 804},
    {"DBKont", "AccRazchet", 6, 75, 731},
    {"DBSys", "SKor", 4, 802, 824},
    {"DBPelva", "MA", 4, 802, 816},
    {"DBPelva", "Man", 4, 802, 816},
    {"DBSys", "SchYearMon", 4, 802, 855},
    {"DBSys", "SchPer", 4, 802, 855},
    {"DBSys", "DayState", 0, 0, 0},
    {"DBSys", "DDS_Period", 4, 802, 855},
    {"DBSys", "MesO", 2, 850, 822},
    {"DBSys", "SchYearMon", 2, 898, 899},
    {"DBSys", "SchPer", 2, 898, 899},
    {"DBKont", "smChange", 2, 810, 998},
    {"DBSys", "Val_Smetki", 2, 891, 892}, // the register of currency accounts
    {"DBSys", "ParamAcc", 4, 802, 881},
    {"DBKart", "PKOValNpr502", 4, 802, 881},
    {"DBKart", "PKOValNprKt", 4, 802, 881},
    {"DBKart", "NprVPKO", 4, 802, 881},
    {"DBKart", "KodAVOtchet", 6, 67, 699}, // the advance report's directions
    // The bank posting directions.
    {"DBKart", "Bank1LvNprDt", 6, 67, 695},
    {"DBKart", "Bank1LvNprKt", 6, 67, 695},
    {"DBKart", "Bank1NprDt", 6, 67, 695},
    {"DBKart", "Bank1NprKt", 6, 67, 695},
    // The budget payment orders' templates and catalogues.
    {"DBKart", "Plt_Budj", 1, 709, 7094},
    {"DBKart", "Plt_Budj", 4, 708, 7084},
    {"DBKart", "Budj_Org", 4, 708, 7081},
    {"DBKart", "Wid_Pl", 4, 708, 7082},
    {"DBKart", "Wid_Budj_Ska", 4, 708, 7083},
    {"DBKart", "BGBanks", 4, 702, 787}, // the national bank codes
    // The budget's rows and its caption languages.
    {"DBSys", "BUJET", 4, 950, 951},
    {"DBSys", "BUJET", 3, 955, 9551},
    {"DBSys", "BUJLang", 4, 950, 951},
    {"DBSys", "BUJLang", 3, 955, 9551},
    // The asset card and its accessories.
    {"DBKart", "DA_Main", 4, 901, 773},
    {"DBKart", "DA_Prinadlej", 4, 901, 773},
    // The vehicle register's card files.
    {"DBKart", "TR_KART_MPS", 4, 910, 9101},
    {"DBKart", "TR_KART_PODRAJKA", 4, 910, 9102},
    {"DBKart", "TR_KART_GRPODRAJKA", 4, 910, 9103},
    {"DBKart", "TR_KART_MARKA", 4, 910, 9104},
    {"DBKart", "TR_KART_MODEL", 4, 910, 9105},
    {"DBKart", "TR_KART_PREVSVO", 4, 910, 9106},
    {"DBKart", "TR_KART_TIP", 4, 910, 9107},
    // The fuel settings, the transfer settings and the transport report's settings.
    {"DBSys", "SprGorivoNastr", 4, 572, 5721},
    {"DBSys", "VTransNastr", 4, 330, 370},
    {"DBSys", "TransportNastr", 4, 960, 961},
    {"DBSys", "NumFakt_Prod", 1, 703, 789},
    {"DBSys", "NumFakt_Prod", 1, 975, 789},
    {"DBSys", "NumFakt_Prod", 1, 703, 729},
    {"DBSys", "NumFakt_Prod", 1, 972, 9721},
    {"DBSys", "NumFakt_Prod", 1, 703, 788},
    {"DBSys", "NumFakt_Prod", 1, 703, 787},
    {"DBSys", "NumFakt_Prod", 1, 703, 799},
    {"DBSys", "Num_Zaiavki", 1, 703, 610},
    {"DBSys", "Num_EFaktura", 5, 50, 567},
    {"DBSys", "F_Proformi", 1, 703, 609},
    {"DBSys", "F_Proformi", 1, 703, 610},
    {"DBSys", "F_Proformi", 1, 703, 614},
    {"DBSys", "F_Proformi", 1, 703, 788},
    {"DBSys", "F_Proformi", 1, 703, 787},
    {"DBSys", "F_Proformi", 1, 703, 799},
    {"DBSys", "F_Proformi", 2, 850, 830},
    {"DBKart", "Zvena", 4, 702, 757},
    {"DBKart", "Zvena", 4, 330, 343},
    {"DBKart", "DictWords", 4, 701, 783},
    {"DBKart", "Dictionary", 4, 701, 784},
    {"DBKart", "BarcodeType", 4, 701, 785},
    {"DBKart", "Skld", 4, 702, 756},
    {"DBKart", "Color", 4, 702, 758},
    {"DBKart", "Size", 4, 702, 759},
    {"DBKart", "Usl", 4, 702, 766},
    {"DBKart", "Kart_Dilers", 4, 702, 776},
    {"DBKart", "Podelenia", 4, 702, 778},
    {"DBKart", "Mol", 4, 702, 788},
    {"DBKart", "Banks", 4, 702, 789},
    {"DBKart", "BankSSm", 4, 702, 790},
    {"DBKart", "MD", 4, 702, 791},
    {"DBKart", "Dogovori", 4, 702, 793},
    {"DBKart", "GrpOtstupki", 4, 702, 794},
    {"DBKart", "Otstupki", 4, 702, 795},
    {"DBKart", "CustExtend", 4, 702, 797},
    {"DBKart", "ExtendMat", 4, 702, 798},
    {"DBKart", "Akcizi", 4, 702, 855},
    {"DBKart", "IzpZaiavki", 4, 702, 7953},
    {"DBKart", "Intrastat_3Strana", 4, 703, 729},
    {"DBKart", "Strana", 4, 703, 730},
    {"DBKart", "Region", 4, 703, 731},
    {"DBKart", "Vid_Sdelka", 4, 703, 732},
    {"DBKart", "StatProc", 4, 703, 733},
    {"DBKart", "Usl_Dost", 4, 703, 734},
    {"DBKart", "Vid_Transport", 4, 703, 735},
    {"DBKart", "MitnicheskiKod", 4, 703, 736},
    {"DBKart", "SmPoZvena", 4, 801, 804},
    {"DBKart", "Kart_EMail", 6, 60, 655},
    {"DBKart", "NachPl", 4, 701, 781},
    {"DBKart", "Cust_grup", 4, 701, 790},
    {"DBKart", "Cust_SubGrp", 4, 701, 790},
    {"DBKart", "Mrka", 4, 701, 791},
    {"DBKart", "Mrka_metro", 4, 701, 799},
    {"DBKart", "MatGr", 4, 701, 792},
    {"DBKart", "MatGrCh", 4, 701, 792},
    {"DBKart", "MatGrChCh", 4, 701, 792},
    {"DBKart", "Prices", 4, 701, 793},
    {"DBKart", "USL_Grp", 4, 701, 794},
    {"DBKart", "USL_SUBGr", 4, 701, 794},
    {"DBKart", "ValutenKurs", 4, 702, 796},
    {"DBKart", "PricesMat", 4, 702, 799},
    {"DBKart", "Mat_Pics", 4, 702, 7551},
    {"DBKart", "DDSOsnovanie", 4, 801, 877},
    {"DBKart", "DDSPokupki_Osnovanie", 4, 801, 878},
    {"DBPelva", "F_Struct", 4, 802, 801},
    {"DBKart", "USERS_GROUP", 4, 802, 881},
    {"DBKart", "KartPrefix", 4, 802, 881},
    {"DBSys", "ExtIco", 4, 802, 881},
    {"DBSys", "Logo", 4, 802, 881},
    {"DBSys", "BalNastr", 4, 802, 881},
    {"DBSys", "OPR_Nastr", 4, 802, 881},
    {"DBSys", "BalLang", 4, 802, 881},
    {"DBSys", "OPR_Lang", 4, 802, 881},
    {"DBPelva", "Oborotna_Lang", 4, 802, 881},
    {"DBKart", "FiltyrDniZakysnenie", 4, 802, 881},
    {"DBPelva", "MA", 4, 802, 815},
    {"DBKart", "DA_Gr", 4, 901, 774},
    {"DBKart", "DA_GrGr", 4, 901, 774},
    {"DBKart", "DA_GrGrGr", 4, 901, 774},
    {"DBKart", "MPolet", 4, 1000, 1010},
    {"DBKart", "MEKOTAX", 4, 1000, 1011},
    {"DBKart", "MEKOPAK", 4, 1000, 1012},
    {"DBKart", "VarMSm", 6, 67, 777},
    // The code lists of labels and documents.
    {"DBKart", "BarCode_Lang", 4, 701, 782},
    {"DBKart", "Content", 4, 702, 760},
    {"DBKart", "Kart_MadeIn", 4, 702, 761},
    {"DBKart", "Prices_USL", 4, 702, 801},
    {"DBKart", "Papki", 4, 801, 805},
    {"DBKart", "MD", 4, 801, 810},
    {"DBKart", "DDSRejim", 4, 801, 873},
    {"DBKart", "SvobodenText", 4, 801, 876},
    // The consignment settings window.
    {"DBSys", "ConsiNastr", 4, 570, 571},
    // The provisions on receivables' settings.
    {"DBSys", "Proviz_1", 6, 67, 700},
    {"DBSys", "Proviz_2", 6, 67, 700},
    {"DBSys", "Proviz_GRP", 6, 67, 700},
    {"DBSys", "Proviz_4", 6, 67, 700},
    {"DBSys", "Proviz_3", 6, 67, 700},
    // The VAT return's editor, of the period and of the year.
    {"DBSys", "DDSDeklar", 3, 308, 896},
    {"DBSys", "DDSDeklar", 3, 308, 897},
    // The production accounts of the settings, the calculation items and the expense-kind
    // accounts of main and auxiliary production.
    {"DBProd", "SmOsnPro", 6, 30, 311},
    {"DBProd", "SmSpomPro", 6, 30, 311},
    {"DBProd", "SmStatCalc", 4, 337, 3377},
    {"DBProd", "Ukaz60MSM", 4, 337, 3363},
    {"DBProd", "Ukaz60MSMSP", 4, 337, 3364},
    // The production card files and the norm tables.
    {"DBKart", "MatBCena", 4, 330, 200},
    {"DBProd", "Needs", 4, 330, 331},
    {"DBProd", "WORKERS", 4, 330, 341},
    {"DBProd", "WRKGRPS", 4, 330, 342},
    {"DBKart", "StatCalc", 4, 330, 361},
    {"DBKart", "NormRazh", 4, 330, 361},
    {"DBKart", "KoefRazpr", 4, 330, 361},
    {"DBKart", "NormRazh", 4, 330, 366},
    {"DBProd", "UkazMS", 4, 330, 363},
    {"DBProd", "NormiRN", 4, 337, 3398},
    {"DBProd", "KoefRN", 4, 337, 3399},
    {"DBProd", "RNormGP", 4, 550, 552},
    {"DBProd", "NdsGrps", 6, 60, 830},
    // The land-lease card files.
    {"DBKart", "Owners", 4, 560, 561},
    {"DBKart", "Naslednici", 4, 560, 562},
    {"DBKart", "ob6tini", 4, 560, 563},
    {"DBKart", "Areas", 4, 560, 564},
    {"DBKart", "agromas", 4, 560, 565},
    {"DBKart", "agroareas", 4, 560, 566},
    {"DBKart", "ARVnoski", 4, 560, 567},
    {"DBKart", "AgroDogovori", 4, 560, 568},
    {"DBKart", "DogovoriLising", 4, 700, 7001},
    // The shop's markup tables by material and by group.
    {"DBKart", "mag_procenti", 4, 803, 804},
    {"DBKart", "Kart_YulmoLenta", 4, 540, 542},
    {"DBKart", "GorvuGrp", 4, 701, 789},
    {"DBKart", "mag_Gr_Stoki", 4, 803, 805},
};

// Turns a right into one line of text, such as "DBKart.Mat 4/702/755", so that rights can be
// sorted, compared and printed as plain strings. Both tests lean on it: a field left out here
// would no longer be compared by either of them.
std::string Row(const server::TableWriteRight& r) {
    // All three numbers belong in the text because one table may hold several rights that differ
    // in a single number: DBSys.NumFakt_Prod has both 1/703/789 and 1/975/789. The names keep
    // their case, so this comparison is stricter than the lookup by name, and a right registered
    // under another spelling counts as a different row.
    return r.Schema + "." + r.Table + " " + std::to_string(r.L1) + "/" + std::to_string(r.L2) +
           "/" + std::to_string(r.L3);
}

// The rows of a that b lacks, counting repeats.
std::vector<std::string> Without(const std::vector<std::string>& a,
                                 const std::vector<std::string>& b) {
    // Both lists must already be sorted in the plain string order, since std::set_difference walks
    // them side by side and its result is undefined otherwise. Nothing is sorted here; the caller
    // does it.
    std::vector<std::string> out;
    // Repeats are matched one for one: a row that stands m times in a and n times in b comes out m
    // - n times, or not at all when n is the larger. A right registered twice but listed once is
    // therefore reported once as added, which a plain search for each row would miss.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Lays the rows out for a failure message. Each row brings its own line break in front, so the
// first one starts below the "lost:" or "added:" label, and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& rows) {
    std::string out;
    for (const auto& r : rows)
        out += "\n  " + r;
    return out;
}

// Compares the two lists in both directions, as one difference alone would let either a missing or
// an extra right through. The order in which rights are registered plays no part. A deliberate
// change to a registered right needs the same change in kExpected, or this test fails.
TEST(TableWriteRights, TheServerGrantsExactlyTheRightsItAlwaysHas) {
    // The rights are read from a server rather than from a list filled by the test, so what is
    // checked is what registration produced. They are read straight after construction, with no
    // call made first, so registration has to be complete by then.
    testkit::TestServer srv("table-write-rights");
    std::vector<std::string> registered, expected;
    for (const auto& r : srv.Server().TableWrites().All())
        registered.push_back(Row(r));
    // kExpected stands in order of subject, with rights of one table sometimes far apart, as the
    // two of DBKart.Zvena with DBSys.SchPer's further up, so its rows can't be compared by
    // position.
    for (const auto& r : kExpected)
        expected.push_back(Row(r));
    // Both sorts must come before the first call of Without. The order is that of text, not of
    // numbers, which does no harm as long as both lists share it.
    std::sort(registered.begin(), registered.end());
    std::sort(expected.begin(), expected.end());
    // A right with one changed number shows up in both checks: were DBKart.Mat registered as
    // 4/702/756, 4/702/755 would be listed as lost and 4/702/756 as added. EXPECT lets the second
    // check run after the first fails, so both halves are printed.
    EXPECT_EQ(Without(expected, registered), std::vector<std::string>{})
        << "lost:" << Joined(Without(expected, registered));
    EXPECT_EQ(Without(registered, expected), std::vector<std::string>{})
        << "added:" << Joined(Without(registered, expected));
}

// Works on a list of its own, without a server, and pins down how Of matches names, what it
// returns and in which order.
TEST(TableWriteRights, ATableIsFoundWhateverTheCaseOfItsName) {
    server::TableWriteRights rights;
    // The third row has the same table name in another schema. It must stay out of the result,
    // which shows that the schema takes part in the match.
    rights.Allow({{"DBSys", "F_Proformi", 1, 703, 609},
                  {"DBSys", "F_Proformi", 2, 850, 830},
                  {"DBKart", "F_Proformi", 4, 702, 755}});
    // Schema and table are both asked for in a different case from the one registered, so each has
    // to be matched without regard to case.
    const auto found = rights.Of("dbsys", "F_PROFORMI");
    // ASSERT ends the test here on a wrong count; with fewer than two rows the indexing below
    // would read past the end.
    ASSERT_EQ(found.size(), 2u);
    // The text carries the spelling given to Allow, not the one asked for, and the rows come in
    // the order they were allowed.
    EXPECT_EQ(Row(found[0]), "DBSys.F_Proformi 1/703/609");
    EXPECT_EQ(Row(found[1]), "DBSys.F_Proformi 2/850/830");
    // The name asked for lacks only the last letter, so a match on the beginning of a name would
    // fail here. A table without rights gives an empty list.
    EXPECT_TRUE(rights.Of("DBSys", "F_Proform").empty());
}

} // namespace table_write_rights_test
