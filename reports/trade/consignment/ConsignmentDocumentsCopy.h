// The copy of the consignment documents (3/400/450): the stored headers and screen-document
// rows of every consignment protocol and return, rebuilt into the user's work tables.
#pragma once
#include <string>

namespace trade {

// Temp.ConsiHeads (the columns of SYS_VD) and Temp.ConsiRows (those of SYS_VR) created anew
// and filled from both arrays with the documents of the registers S_ProtVal and S_ProtBack.
// Asks nothing and shows nothing but a refusal of the server. The number of documents copied.
int CopyConsignmentDocuments();

// The feature's procedure: the copy, then how many documents it took (or the refusal); the
// title is not used.
void ExtractConsignmentDocuments(const std::string& Title);

} // namespace trade
