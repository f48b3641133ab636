-- The numbers of the price-change documents (605), typed or drawn from the counter, with the
-- stored document's period, archive numbers and date.
CREATE TABLE Prom_Cen (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    Data DATE
);
