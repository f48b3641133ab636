-- The register of the retail-chain goods receipts: one row per receipt number, written when the
-- receipt is stored. Godina/Mesec and Sar1/Sar2 are the stored document's period and archive
-- numbers, NCust the customer.
CREATE TABLE F_stokBilla (
    NDoc VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    NCust VARCHAR(20) COLLATE BG NOT NULL DEFAULT ''
);
