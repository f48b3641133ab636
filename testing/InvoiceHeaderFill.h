// The header of a sales invoice window filled as the user leaves it for the lines: customer 15
// "Алфа ООД" as its card gives it, 05.03.2026, deal 1, kind 1, leva, by bank, the direction "S".
#pragma once

namespace testkit {

// Window: a sales invoice window (its edits and `NaprExit`).
template <class Window> void FillInvoiceHeaderOfCustomer15(Window& f) {
    f.edID.SetText("15");
    f.edNm.SetText("Алфа ООД");
    f.edCity.SetText("София");
    f.edAddr.SetText("ул. Шипка 5");
    f.edBULStat.SetText("123456789");
    f.edMOL.SetText("Иван");
    f.edpolu.SetText("Петър");
    f.edpoluPass.SetText("123");
    f.SchDate.SetText("05.03.2026");
    f.Sdel.SetText("1");
    f.WidDoc.SetText("1");
    f.MaskEditd.SetText("05.03.2026");
    f.SrokPL.SetText("25.03.2026");
    f.edValuta.SetText("BGN");
    f.LVal.SetText("1");
    f.NachPl.SetText("2");
    f.DDSRejimEd.SetText("1");
    f.Napr.SetText("S");
    f.NaprExit();
}

} // namespace testkit
