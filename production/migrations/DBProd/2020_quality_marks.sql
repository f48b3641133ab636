-- The quality marks of reels (3063): one row per document with its order, product and operation.
CREATE TABLE F_QualityMarks (
    NDoc VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    DataDoc DATE,
    CardOrder VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    CardItemID VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    Action INTEGER NOT NULL DEFAULT 0,
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0
);
