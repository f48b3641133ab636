-- The warranty cards numbered by a sales invoice's save (counter "GarKarti"): one row per card
-- number with the customer, the invoice's number, the stored document's period, archive numbers
-- and document type, by which the card is printed again.
CREATE TABLE MGarKarti (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Klient VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    NFakt VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    NED INTEGER NOT NULL DEFAULT 0
);
