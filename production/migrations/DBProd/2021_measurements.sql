-- The control measurements of products (347): one row per document with its product and the
-- name of its measurements file.
CREATE TABLE F_Measurements (
    NDoc VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Data DATE,
    MatID VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    FName VARCHAR(120) COLLATE BG NOT NULL DEFAULT '',
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0
);
