// The local store of posted documents: the firm's document store of the general ledger over the
// workstation's local data, installed as the local operations of the document helpers, so that
// local mode saves, finds, extracts and reverses documents as the server does.
#pragma once

namespace documents {

// Fills LocalStore() with the ledger's document store on common::LocalSession() (nothing is
// stored while no local session is set).
void InstallLedgerLocalStore();

} // namespace documents
