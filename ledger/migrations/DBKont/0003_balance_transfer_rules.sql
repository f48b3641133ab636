-- The rules of the transfer of balances: an old account with a filter on its analytic codes
-- ("*" or empty: any code) moved to a new account with the codes of the new path ("*" or empty:
-- the old path's code at that level).
CREATE TABLE IF NOT EXISTS smChange (
    Smetka VARCHAR(6) COLLATE BG NOT NULL,
    AN1 VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    AN2 VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    AN3 VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    AN4 VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    AN5 VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Smetka_N VARCHAR(6) COLLATE BG NOT NULL DEFAULT '',
    AN1_N VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    AN2_N VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    AN3_N VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    AN4_N VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    AN5_N VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    PRIMARY KEY (Smetka, AN1, AN2, AN3, AN4, AN5)
);
