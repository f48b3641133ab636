-- The shop's accounts (one row, written by the "Магазин" page of the system settings): the shop
-- account kept at sale prices with VAT and its analytic layout (1 to 4), the markup and VAT
-- accounts of the goods in the shops, the liabilities and revenue accounts of the sales report.
CREATE TABLE Mag_params (
    MagSmetka VARCHAR(6) COLLATE BG NOT NULL DEFAULT '',
    MagSmetkaVID SMALLINT NOT NULL DEFAULT 1 CHECK (MagSmetkaVID BETWEEN 1 AND 4),
    NadcSmetka VARCHAR(6) COLLATE BG NOT NULL DEFAULT '',
    DDSSmetka VARCHAR(6) COLLATE BG NOT NULL DEFAULT '',
    ZadSmetka VARCHAR(6) COLLATE BG NOT NULL DEFAULT '',
    PrihodiSmetka VARCHAR(6) COLLATE BG NOT NULL DEFAULT '',
    KolStoin BOOLEAN NOT NULL DEFAULT 0
);

-- The registers of the posted shop documents, one per document type, keyed by the document
-- number: deliveries (306), sales reports (307), transfers between shops (308) and returns to a
-- warehouse (311); year and month of the accounting date and the archive numbers.
CREATE TABLE MMagazin (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL,
    Month INTEGER NOT NULL,
    ArhNo1 BIGINT NOT NULL,
    ArhNo2 BIGINT NOT NULL
);
CREATE TABLE MMagazinOTC (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL,
    Month INTEGER NOT NULL,
    ArhNo1 BIGINT NOT NULL,
    ArhNo2 BIGINT NOT NULL
);
CREATE TABLE MMagazinPrem (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL,
    Month INTEGER NOT NULL,
    ArhNo1 BIGINT NOT NULL,
    ArhNo2 BIGINT NOT NULL
);
CREATE TABLE MMagazinBack (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL,
    Month INTEGER NOT NULL,
    ArhNo1 BIGINT NOT NULL,
    ArhNo2 BIGINT NOT NULL
);
