// The protocol under art. 90(2) (3/313/813): the margin-taxed sales rows of a VAT period, per
// article the sales and purchase values, the margin and the VAT in it, previewed on TProt90_2 and
// then, on the user's Yes, posted once per month as document type 998.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace vat {

// The VAT rate of the setting text: a whole number, anything else 20.
int MarginVatRate(const std::string& setting);
// The VAT in a margin at a rate, to 0.01: margin × rate / (100 + rate).
double MarginVat(double margin, int rate);

struct Article90Totals {
    double Margin = 0, Vat = 0;
};

// Prot90_2: ID_Mat, Mat, Kol, Prod, Dost, Pech, DDS, Smetka, An1 .. An5, one row per sales row
// of kind 22 with the margin basis "14" in the documents of [From, To] (both arrays; the document
// types of the setting when it lists any); rows that cannot be read are left out.
Article90Totals ReadArticle90Rows(core::DateTime From, core::DateTime To, data::MemTable& Prot90_2);

// Posts the protocol of ToDate's month: refused when the month is posted, without the VAT
// account of row 9000, or with nothing to post; the account of the VAT is asked (Cancel ends).
// True when the document was stored.
bool PostVatArticle90Protocol(core::DateTime ToDate, data::MemTable& Prot90_2,
                              const Article90Totals& Totals);

void ReportVatArticle90Protocol(const std::string& Title);
// The protocol of a period without its steps: preview, then the posting question.
void BuildVatArticle90Protocol(int Period, core::DateTime From, core::DateTime To);

} // namespace vat
