-- The register of the quick payments of liabilities, one row per stored document keyed by year
-- and number: the archive numbers (Sar1, Sar2), the month and the document date (ISO).
CREATE TABLE MQuickPay (
    NDoc VARCHAR(20) COLLATE BG NOT NULL,
    Godina INTEGER NOT NULL,
    Mesec INTEGER,
    Sar1 INTEGER,
    Sar2 INTEGER,
    DataDoc DATE,
    PRIMARY KEY (Godina, NDoc)
);
