-- The markups of the shop: by material (Stoka, the material's Id) and by group of materials
-- (Gr, the group's Id), each a percent or, with the percent 0, a fixed sale unit price with VAT.
CREATE TABLE mag_procenti (
    Stoka VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Procent REAL NOT NULL DEFAULT 0,
    Suma REAL NOT NULL DEFAULT 0
);
CREATE TABLE mag_Gr_Stoki (
    Gr VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Procent REAL NOT NULL DEFAULT 0,
    Suma REAL NOT NULL DEFAULT 0
);
