-- The packaging declaration (eco tax): per invoice, customer and material the quantity sold,
-- the tax per unit and the tax amount.
CREATE TABLE Spr_Ekopak (
    Data DATE NOT NULL,
    NDoc VARCHAR(20) COLLATE BG NOT NULL,
    Cust VARCHAR(20) COLLATE BG NOT NULL,
    ID VARCHAR(20) COLLATE BG NOT NULL,
    EdCena REAL,
    Kol REAL,
    Dop REAL,
    Suma REAL,
    PRIMARY KEY (Data, NDoc, Cust, ID)
);
