-- The registers of the cash orders in leva, one row per stored order keyed by year and number:
-- receipts (PKOLv), posted payments (RKOLv) and preliminary payments (PreRKOLv, Osce set once a
-- posted order takes it over). SAR1/SAR2 are the archive numbers, ADate the document date (ISO).
CREATE TABLE PKOLv (
    Godina INTEGER NOT NULL,
    NPKO VARCHAR(20) COLLATE BG NOT NULL,
    Mesec INTEGER,
    SAR1 INTEGER,
    SAR2 INTEGER,
    Suma REAL,
    ADate DATE,
    PRIMARY KEY (Godina, NPKO)
);

CREATE TABLE RKOLv (
    Godina INTEGER NOT NULL,
    NRKO VARCHAR(20) COLLATE BG NOT NULL,
    Mesec INTEGER,
    SAR1 INTEGER,
    SAR2 INTEGER,
    Suma REAL,
    ADate DATE,
    PRIMARY KEY (Godina, NRKO)
);

CREATE TABLE PreRKOLv (
    Godina INTEGER NOT NULL,
    NRKO VARCHAR(20) COLLATE BG NOT NULL,
    Mesec INTEGER,
    SAR1 INTEGER,
    SAR2 INTEGER,
    Osce BOOLEAN NOT NULL DEFAULT 0,
    Suma REAL,
    ADate DATE,
    PRIMARY KEY (Godina, NRKO)
);
