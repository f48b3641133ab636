-- The VAT groups of a document: one row per VAT-ledger column with its tax base and VAT.
CREATE TABLE DDSGrp (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    DanOsnova FLOAT,
    DDS FLOAT
);
