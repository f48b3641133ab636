// The art. 90(2) protocol: the firm's identifiers, the rows grouped by material and the totals.
#include "vat/TProt90_2.h"

#include <map>
#include <string>

#include "common/ClientSession.h"

namespace vat {

// Prints the art. 90(2) protocol from rows that are first condensed to one per material. The
// constructor defines BTb, binds the report to it and lays out the bands, taking the firm's texts
// from the session at that moment. LoadRows then fills BTb from the caller's rows and has to run
// before printing. The number and month labels are placed here but get no caption in this code.
TProt90_2::TProt90_2(ui::Component* owner) : VatLayoutBase(owner, "Prot90_2", true, false) {
    BTb.Name = "BTb";
    BTb.AddFieldDef("ID_Mat", data::FieldType::String, 30);
    BTb.AddFieldDef("Mat", data::FieldType::String, 200);
    for (const char* f : {"Kol", "Dost", "Prod", "Pech", "DDS"})
        BTb.AddFieldDef(f, data::FieldType::Float);
    BTb.CreateDataSet();
    R833.SetDataSet(&BTb);
    const common::ClientSession& s = common::CurrentSession();

    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(120);
    QRL.SetCaption("ПРОТОКОЛ по чл.90 ал.2");
    Label(QRBand1, "FirmCap", "Фирма:", 12, 44, 60);
    Label(QRBand1, "Firm", s.FirmText("f_text"), 76, 44, 400);
    Label(QRBand1, "IdCap", "ИД. ном.", 12, 64, 60);
    Label(QRBand1, "Bulstat", s.FirmText("f_bulstat"), 76, 64, 160);
    Label(QRBand1, "DnCap", "ДДС ном.", 250, 64, 70);
    Label(QRBand1, "Dn", s.FirmText("f_dn"), 324, 64, 160);
    NomL.SetBounds(12, 86, 300, 16);
    MesL.SetBounds(320, 86, 300, 16);

    ColumnHeader.SetHeight(36);
    ColumnHeader.FrameRef().Bottom = true;
    Detail.SetHeight(20);
    struct Column {
        const char* Name;
        const char* Heading;
        const char* FieldName;
        bool Amount;
        int Width;
    };
    // Heading, detail field and total are all derived from this list, so they stay aligned. Kol is
    // summed in BTb but has no column.
    const Column columns[] = {
        {"QID_Mat", "№", "ID_Mat", false, 60},
        {"QMat", "Наименование", "Mat", false, 210},
        {"QDost", "Сума по цена на покупка", "Dost", true, 110},
        {"QProd", "Сума по продажна цена", "Prod", true, 110},
        {"QPech", "Разлика", "Pech", true, 100},
        {"QDDS", "ДДС", "DDS", true, 100},
    };
    Summary.SetHeight(60);
    Summary.FrameRef().Top = true;
    Label(Summary, "TotalCap", "ОБЩО:", 0, 4, 200);
    int left = 0;
    // The left edges are running sums of the widths: 0, 60, 270, 380, 490 and 590. Fields are 4
    // narrower than their column, which leaves a gap.
    for (const Column& c : columns) {
        Label(ColumnHeader, "H" + std::string(c.Name), c.Heading, left, 2, c.Width, 32)
            .SetAlignment(ui::TextAlignment::Center);
        Field(Detail, c.Name, BTb, c.FieldName, left, 2, c.Width - 4, c.Amount);
        if (c.Amount)
            Expr(Summary, "S" + std::string(c.Name), std::string("SUM(BTb.") + c.FieldName + ")",
                 left, 4, c.Width - 4, true);
        left += c.Width;
    }
    Label(Summary, "ChiefCap", "ГЛАВЕН СЧЕТОВОДИТЕЛ: ...........................................",
          0, 34, 420);
    FSchet_Text.SetCaption(s.FirmText("fschet_text"));
    FSchet_Text.SetBounds(424, 34, 200, 16);
}

// Reads the source from its first row to the end and leaves it there. Rows of 10 and 5 in Dost
// under one ID_Mat become a single row with 15.
void TProt90_2::LoadRows(data::DataSet& Prot90_2) {
    struct Group {
        std::string Mat;
        double Kol = 0, Dost = 0, Prod = 0, Pech = 0, DDS = 0;
        // Tells a new group from one whose name is empty. Without it the initial empty Mat would
        // sort before all names and never be replaced.
        bool Named = false;
    };
    std::map<std::string, Group> groups;
    for (Prot90_2.First(); !Prot90_2.Eof(); Prot90_2.Next()) {
        Group& g = groups[Prot90_2.FieldByName("ID_Mat").AsString()];
        const std::string mat = Prot90_2.FieldByName("Mat").AsString();
        if (!g.Named || mat < g.Mat)
            g.Mat = mat;
        g.Named = true;
        g.Kol += Prot90_2.FieldByName("Kol").AsFloat();
        g.Dost += Prot90_2.FieldByName("Dost").AsFloat();
        g.Prod += Prot90_2.FieldByName("Prod").AsFloat();
        g.Pech += Prot90_2.FieldByName("Pech").AsFloat();
        g.DDS += Prot90_2.FieldByName("DDS").AsFloat();
    }
    BTb.EmptyDataSet();
    // The map yields its keys in string order, so ID 10 prints before ID 2. The values must follow
    // the order of the field definitions in the constructor.
    for (const auto& [id, g] : groups)
        BTb.AppendRecord({data::Value(id), data::Value(g.Mat), data::Value(g.Kol),
                          data::Value(g.Dost), data::Value(g.Prod), data::Value(g.Pech),
                          data::Value(g.DDS)});
}

} // namespace vat
