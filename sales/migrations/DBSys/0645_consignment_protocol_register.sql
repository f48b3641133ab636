-- The register of the consignment protocols (9716 and 9711): one row per protocol number,
-- written when the protocol is stored and kept when it is reversed, so that its number stays
-- used. Godina/Mesec and Sar1/Sar2 are the stored document's period and archive numbers, NCust
-- the customer, DataDoc the protocol's date and Padej its due date.
CREATE TABLE S_ProtVal (
    NProt VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    NCust VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    DataDoc DATE,
    Padej DATE
);
CREATE INDEX S_ProtVal_NCust ON S_ProtVal (NCust);
