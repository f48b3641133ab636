-- The registers of the warehouse documents: one row per document number, written by the
-- document's save, read by the number checks, the prints and the pulls of other documents.
-- Year/Month and Godina/Mesec are the stored document's period, ArhNo1/ArhNo2 and Sar1/Sar2 its
-- archive numbers.

-- Transfers between warehouses (301): DocType "1" marks a weighbridge note.
CREATE TABLE Prem_Skl (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    Data DATE,
    Otskl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    ToSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Cust VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    SumKol REAL NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    DocType VARCHAR(10) COLLATE BG NOT NULL DEFAULT ''
);
CREATE INDEX Prem_Skl_Arh ON Prem_Skl (Sar1, Sar2, Data);

-- The numbers drawn for transfers (301), their archive numbers and warehouses.
CREATE TABLE MPre (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    OtSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    ToSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT ''
);

-- Transfers with import into the duty-free warehouse (309); Mit the customs document.
CREATE TABLE MPreVnos (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    OtSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    ToSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Mit VARCHAR(40) COLLATE BG NOT NULL DEFAULT ''
);

-- Transfers between branches (305).
CREATE TABLE MPreKlon (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    OtSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    ToSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT ''
);

-- Transfers by contract and unit (3059).
CREATE TABLE MPreDZ (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    OtSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    ToSkl VARCHAR(20) COLLATE BG NOT NULL DEFAULT ''
);

-- Issue requests (302, 3021, 3025); Skl the issuing warehouse.
CREATE TABLE MIsk (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    Skl VARCHAR(20) COLLATE BG NOT NULL DEFAULT ''
);

-- Warehouse receipts (303, 3035); Skl the receiving warehouse.
CREATE TABLE MSkr (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    Skl VARCHAR(20) COLLATE BG NOT NULL DEFAULT ''
);

-- Transfers from code to code (304): the numbers drawn from the counter (MpreCode) and the
-- numbers of the stored documents, typed or drawn (Prem_Code).
CREATE TABLE MpreCode (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Prem_Code (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Year INTEGER NOT NULL DEFAULT 0,
    Month INTEGER NOT NULL DEFAULT 0,
    ArhNo1 INTEGER NOT NULL DEFAULT 0,
    ArhNo2 INTEGER NOT NULL DEFAULT 0,
    Data DATE
);

-- Inventories (313).
CREATE TABLE MOpis (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    Data DATE
);

-- Breakdowns by recipe (314, 315): numbered per year.
CREATE TABLE MRazpad (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL,
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    Data DATE,
    PRIMARY KEY (NoIsk, Godina)
);

-- Protocols of goods returned from consignment (9755).
CREATE TABLE ConsiProtBAck (
    Nprot VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    SAR1 INTEGER NOT NULL DEFAULT 0,
    SAR2 INTEGER NOT NULL DEFAULT 0
);

-- Protocols of returned goods (9719); NCust the client.
CREATE TABLE S_ProtBack (
    NProt VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    NCust VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0
);

-- Protocols of goods issued by invoice (9723).
CREATE TABLE S_ProtIzp (
    NProt VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0
);

-- Packing lists by customer order (615): the client, the packer (Mol) and the order packed.
CREATE TABLE F_PackList (
    NDoc VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Cust VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    DData DATE,
    Mol VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    ZNum VARCHAR(20) COLLATE BG NOT NULL DEFAULT ''
);

-- Barcode label prints of the packaging production; the next number is the greatest plus one.
CREATE TABLE F_PrnBarCode (
    NDoc VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Data DATE,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0
);
