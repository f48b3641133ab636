// The items or semi-products made in a period: the items produced on the requests of materials
// for production (362), summed per item or listed per production order.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

struct ProducedItemsQuery {
    core::DateTime From{}, To{};
    std::string Workshop;        // the production warehouse of the request; empty: all
    std::string Group, Subgroup; // the item's group and subgroup (Mat.Gr, Mat.GrCh); empty: all
    int Vid = 2;                 // 1 semi-products, 2 finished items
    int OB = 1;                  // 1 summed per item, 2 per production order
};

// The longest workshop, group or subgroup code the report takes.
inline constexpr int kMaxProducedItemsCode = 30;

// The selection the workstation sends in FindProizv's ISession: the group and the subgroup
// joined by a tab, never a condition; Parse refuses anything longer than the codes allow.
std::string ProducedItemsSelection(const std::string& group, const std::string& subgroup);
void ParseProducedItemsSelection(const std::string& selection, std::string& group,
                                 std::string& subgroup);

// Rows ordered by order and item: An1 (the order's number, empty when summed), An4 (its date,
// empty when summed), Mat, ImeMat, An2 (the recipe; not kept by the request, empty), FirstKol,
// CenaSch (the value), Mrka1t and Mrka2 (the item's first and second unit), FirstEdCena (the
// quantity in the second unit; 0, not kept), Gr. Reads the non-reversed requests of both
// arrays; every filter bound; an over-long code is refused (core::Error).
std::unique_ptr<data::MemTable> ProducedItems(data::Session& db, const ProducedItemsQuery& q);

} // namespace trade
