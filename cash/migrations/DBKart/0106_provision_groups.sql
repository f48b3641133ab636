-- The provision groups of receivables (the third analytic level of the provisions account) with
-- the percentage provided for.
CREATE TABLE ProviziiGrupi (
    Grupa VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_text VARCHAR(80) COLLATE BG,
    Percent FLOAT
);
