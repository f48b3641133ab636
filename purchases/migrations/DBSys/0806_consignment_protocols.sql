-- The register of the protocols of goods received on consignment: one row per stored protocol,
-- its number unique per supplier, with the archive numbers the reprint looks it up by.
CREATE TABLE ConsiPrt (
    NCust VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    NProt VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    DateP DATE,
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (NCust, NProt)
);
