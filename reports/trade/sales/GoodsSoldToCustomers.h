// The goods and services sold to customers in a period: by invoice (3/313/800), to a customer
// (801) and by customer group (804), from the document report tables of the sales kinds.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

// 1 the lines by customer, article and invoice; 3 per customer its articles; 4 one line of
// sums per customer, the largest first.
enum class GoodsSoldKind { Lines = 1, Articles = 3, Sums = 4 };

struct GoodsSoldParams {
    GoodsSoldKind Kind = GoodsSoldKind::Lines;
    std::string Customer, Invoice, CustomerGroup; // empty: all
    core::DateTime From{}, To{};
};

// The lines of the unreversed sales documents of the period (the kinds of setting 1/313/3139):
// NFakt, Cust, CustGrp, Id ("_" and the code for a service), Kol, EdCena, Sum, DDS, SumDDS
// (in the local currency at the invoice's rate, 1 when it has none) and Schcena. Throws
// core::Error with the user's message when the setting is missing or the period has no
// documents.
std::unique_ptr<data::MemTable> GoodsSoldLines(const GoodsSoldParams& P);

// Builds the lines and previews them on the kind's layout; the message of a refusal or of no
// lines in a box. False when nothing was previewed.
bool BuildGoodsSoldToCustomersReport(const GoodsSoldParams& P);

void ReportGoodsSoldByInvoice(const std::string& Title);
void ReportGoodsSoldToCustomer();
void ReportGoodsSoldByCustomerGroup(const std::string& Title);

} // namespace trade
