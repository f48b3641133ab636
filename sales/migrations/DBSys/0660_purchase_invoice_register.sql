-- The register of posted purchase invoices: one row per supplier and invoice number, with the
-- array and archive numbers of the posted document.
CREATE TABLE F_Dost (
    NDost VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    NDoc VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    OtData DATE,
    DataSch DATE,
    SrokPl DATE,
    Osnova REAL NOT NULL DEFAULT 0,
    DDS REAL NOT NULL DEFAULT 0,
    ObSuma REAL NOT NULL DEFAULT 0,
    Valuta VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    ValKurs REAL NOT NULL DEFAULT 0,
    NachPl VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (NDost, NDoc)
);
