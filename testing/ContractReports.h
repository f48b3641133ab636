// Contract report 500 as the contract designer stores it: the caption "Стойност по договор" in
// 1:3, the label cell 2:3 with that caption, and in 3:3 the formula 2:3*1.2 over it.
#pragma once
#include <string>

#include "platform/report/GridFile.h"
#include "testing/TestServer.h"

namespace testkit {

inline void AddContractReport500(TestServer& server) {
    report::Grid bg;
    bg.Cols = 5;
    bg.Rows = 5;
    bg.Cells[{1, 3}].Text = "Стойност по договор";
    bg.Cells[{2, 3}].Text = ":Label:2:3:Стойност по договор";
    bg.Cells[{3, 3}].Text = "2:3*1.2";
    report::Grid opz = bg;
    opz.Cells[{1, 3}].Text = "";
    opz.Cells[{2, 3}].Text = ":Label:2:3:Стойност по договор\n;\n";
    opz.Cells[{3, 3}].Text = "2:3\n1.2\n*\n;\n";
    server.OpenFirm()->Db().Execute(
        "INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, OPZ) VALUES "
        "(500, 'По договор', 10, ?1, ?1, ?1, ?2)",
        {report::WriteGrid(bg), report::WriteGrid(opz)});
    server.FirmExec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (500, "
                    "':Label:2:3:Стойност по договор', 'Label'), (500, '2:3', 'Kletka'), "
                    "(500, '1.2', 'NumberLiteral')");
}

} // namespace testkit
