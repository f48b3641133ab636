-- The stock reservations of document 310: per reservation the warehouse, the kind of the item
-- ("М" material, "С" goods, "ГП" finished product), the item, the customer, the quantity and
-- the term, with the archive numbers, the row of the document and the order number.
CREATE TABLE Reserve (
    Sar1 INTEGER NOT NULL,
    Sar2 INTEGER NOT NULL,
    RowNo INTEGER NOT NULL,
    Sklad VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Vid VARCHAR(4) COLLATE BG NOT NULL DEFAULT '',
    Stoka VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    Klient VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Kol REAL NOT NULL DEFAULT 0,
    Srok DATE,
    NDoc VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    PRIMARY KEY (Sar1, Sar2, RowNo)
);
CREATE INDEX Reserve_Item ON Reserve (Sklad, Vid, Stoka);
