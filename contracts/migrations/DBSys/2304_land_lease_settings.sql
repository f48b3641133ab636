-- The land-lease settings: rows 1 to 3 an account (Smetka) with its analytic level identifiers
-- joined by "/" (Nastr); rows 4 to 6 the name of a part of the rent (Smetka) and its share of
-- the rent in percent (Procent).
CREATE TABLE AgroNastr (
    kod INTEGER NOT NULL PRIMARY KEY,
    Smetka VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Nastr VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    Procent REAL
);
