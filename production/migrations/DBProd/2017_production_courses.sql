-- The production courses: per product line of a course (NDoc, started on DataSch) the client
-- order it is made for, the recipe and the quantities ordered and produced, with the waybill
-- and invoice that took the products out. Filled by the course documents; read by the product
-- line dialog of the production report and by the sales invoice's waybill lines.
CREATE TABLE Prod_Kurs (
    RecId VARCHAR(20) COLLATE BG,
    NDoc VARCHAR(20) COLLATE BG,
    DataSch DATE,
    MatId VARCHAR(40) COLLATE BG,
    ZNum VARCHAR(20) COLLATE BG,
    Cust VARCHAR(20) COLLATE BG,
    ZKol REAL NOT NULL DEFAULT 0,
    DKol REAL NOT NULL DEFAULT 0,
    OrgRec VARCHAR(20) COLLATE BG,
    Skl VARCHAR(20) COLLATE BG,
    SM VARCHAR(20) COLLATE BG,
    God INTEGER,
    Mes INTEGER,
    ST VARCHAR(40) COLLATE BG,
    CuItemID VARCHAR(40) COLLATE BG,
    ScanDoc VARCHAR(20) COLLATE BG,
    ScanDate DATE,
    TovCustId VARCHAR(20) COLLATE BG,
    FaktNom VARCHAR(20) COLLATE BG
);
CREATE INDEX Prod_Kurs_Line ON Prod_Kurs (MatId, ZNum, NDoc);
