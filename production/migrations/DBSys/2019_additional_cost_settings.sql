-- The settings of the additional-cost distribution: the accounts that collect the costs with
-- the way they are distributed (Rzp 0 the month's turnover, 1 the balance), and the
-- finished-product accounts; the first row of each in NRed order is the one the run uses.
CREATE TABLE DopRazhSM (
    NRed INTEGER NOT NULL PRIMARY KEY,
    Smetka VARCHAR(20) COLLATE BG NOT NULL,
    Rzp INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE GPSmetki (
    NRed INTEGER NOT NULL PRIMARY KEY,
    Smetka VARCHAR(20) COLLATE BG NOT NULL
);
