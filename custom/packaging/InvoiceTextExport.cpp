// The invoice's text file: the print tables read, the lines made and written in one step.
#include "custom/packaging/InvoiceTextExport.h"

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"

namespace custom {

namespace {

// A tab or a line break inside a value would split the line or the field.
std::string Clean(const std::string& text) {
    std::string out = text;
    // Each of these characters becomes one space, so a CR LF pair leaves two. They are single
    // bytes that never occur inside a longer UTF-8 character, so other letters stay whole.
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return out;
}

std::string Text(data::DataSet& t, const char* field) {
    // A missing or null field becomes an empty text, which keeps the later fields of the line in
    // their places.
    const data::Field* f = t.FindField(field);
    return f && !f->IsNull() ? Clean(f->AsString()) : std::string();
}

double RowNumber(data::DataSet& t, const char* field) {
    const data::Field* f = t.FindField(field);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

void OpenTemp(data::Table& t, const std::string& name) {
    t.SetDatabaseName("Temp");
    t.SetTableName(name);
    t.Open();
}

} // namespace

std::string WriteInvoiceTextFile(data::Session& work, const std::string& suffix,
                                 core::DateTime invoiceDate, const std::string& folder,
                                 const std::string& priceMask) {
    data::Table head(work), rows(work);
    OpenTemp(head, "RPrintFakt" + suffix);
    head.First();
    const std::string noDoc = core::Trim(head.Eof() ? std::string() : Text(head, "NoDoc"));
    OpenTemp(rows, "RPrintFaktP" + suffix);
    const std::string date = core::FormatDateTime("yyyymmdd", invoiceDate);
    std::string file;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // The price without tax is worked out per unit: a SumBezDDS of 250 for 10 units gives 25,
        // written in priceMask. A zero quantity is caught first, because there is nothing to
        // divide by.
        const double kol = RowNumber(rows, "Kol1");
        const std::string net =
            kol == 0 ? std::string("0")
                     : core::FormatFloat(priceMask, RowNumber(rows, "SumBezDDS") / kol);
        // Every line has eleven fields split by ten tabs; the last three are empty. EdCena is
        // written as the table gives it, without the mask.
        file += Text(rows, "ID") + "S\t" + Text(rows, "Text") + "\t" + Text(rows, "Kol1") + "\t" +
                Text(rows, "Mrka1") + "\t" + Text(rows, "EdCena") + "\t" + net + "\t" + date +
                "\t" + Text(rows, "Partida") + "\t\t\t\r\n";
    }
    if (file.empty())
        throw core::Error("Фактурата няма редове!");
    // Slashes would be read as folders in the path: the number 12/5 gives the file 12_5.S$$.
    const std::string path = core::IncludeTrailingPathDelimiter(folder) +
                             core::StringReplace(core::StringReplace(noDoc, "/", "_"), "\\", "_") +
                             ".S$$";
    std::string encoded;
    // The whole text is converted before the file is touched, so a character that Windows-1251
    // lacks leaves an earlier file as it was.
    try {
        encoded = core::Utf8ToCp1251(file);
    } catch (const std::exception& e) {
        throw core::Error(std::string("Текстът на фактурата не може да се запише в кодова "
                                      "таблица Windows-1251: ") +
                          e.what());
    }
    try {
        core::WriteFileAtomically(path, encoded);
    } catch (const std::exception&) {
        throw core::Error("Файлът не може да бъде записан: " + path);
    }
    return path;
}

void ExportInvoiceToTextFile(const std::string& Suffix, core::DateTime InvoiceDate) {
    // The print is already done at this point, so an error ends in a message and does not reach
    // the caller.
    try {
        WriteInvoiceTextFile(common::WorkSession(), Suffix, InvoiceDate, core::DesktopDir(),
                             common::CurrentSession().PriceMask);
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

} // namespace custom
