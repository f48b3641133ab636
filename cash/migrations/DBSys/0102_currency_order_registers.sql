-- The registers of the currency cash orders, one row per stored order keyed by number and year:
-- receipts (S_ValPKO) and payments (S_ValRKO). SAR1/SAR2 are the archive numbers, ADate the
-- document date (ISO), Suma the total in leva.
CREATE TABLE S_ValPKO (
    NPKO VARCHAR(20) COLLATE BG NOT NULL,
    Godina INTEGER NOT NULL,
    Mesec INTEGER,
    SAR1 INTEGER,
    SAR2 INTEGER,
    ADate DATE,
    Suma REAL,
    PRIMARY KEY (NPKO, Godina)
);

CREATE TABLE S_ValRKO (
    NRKO VARCHAR(20) COLLATE BG NOT NULL,
    Godina INTEGER NOT NULL,
    Mesec INTEGER,
    SAR1 INTEGER,
    SAR2 INTEGER,
    ADate DATE,
    Suma REAL,
    PRIMARY KEY (NRKO, Godina)
);
