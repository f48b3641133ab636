-- The stock a hand-held device counted in a warehouse at a date: one row per warehouse, article
-- and date, compared with the system's stock of that date.
CREATE TABLE IF NOT EXISTS PPCNAL (
    Sklad VARCHAR(10) NOT NULL COLLATE BG,
    Id VARCHAR(30) NOT NULL COLLATE BG,
    Data DATE NOT NULL,
    NalKol REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (Sklad, Id, Data)
);
