// Sales invoices for the e-invoice export written straight into a firm as a save leaves them:
// the register row of F_PROD and the posted head and rows of the daily array, built through the
// invoice's row writers; the firm's VAT number and a client taking part in the export.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class Database;
}

namespace testkit {

struct EInvoiceLineSample {
    std::string Article;
    double Quantity = 1, Price = 0, VatPercent = 20;
    std::string BasisCode; // VAT-basis code of the line, "" for none
};

struct EInvoiceSample {
    std::string NDoc = "318";
    std::string Day = "14.02.2014"; // dd.MM.yyyy
    int WidDoc = 1;                 // 1 invoice, 3 credit note
    std::string NachPl = "2";       // 2 by bank, 1 cash
    std::string Client = "K1";
    std::string BankAccount = "UNCRBGSF/BG80UNCR70001519562303";
    std::vector<EInvoiceLineSample> Lines = {{"M1", 1, 100, 20, "2"}, {"M2", 2, 50, 20, ""}};
    std::int64_t Sar1 = 0; // 0: the next free
    double ObSuma = -1;    // -1: the lines' gross total
};

// The firm's VAT number BG123456789, the articles M1 and M2, and client K1 "Клиент Едно ООД"
// taking part in the export (K2 "Клиент Две" outside it).
void PrepareEInvoiceFirm(data::Database& db);

// Writes the invoice 789: F_PROD's row (the export date empty) and its posted document with the
// head, the goods lines and the VAT row. Returns Sar1.
std::int64_t AddEInvoice(data::Database& db, const EInvoiceSample& sample);

} // namespace testkit
