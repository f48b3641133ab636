-- The closed VAT months, one row per month: the closing document (date, number, archive
-- numbers) and the amounts it settled. A document dated in such a month is not reversed.
CREATE TABLE IF NOT EXISTS DDSFINISH (
    God INTEGER NOT NULL,
    Mes INTEGER NOT NULL,
    Data DATE,
    NDoc VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Sar1 BIGINT NOT NULL DEFAULT 0,
    Sar2 BIGINT NOT NULL DEFAULT 0,
    Pokupki REAL NOT NULL DEFAULT 0,
    Prodajbi REAL NOT NULL DEFAULT 0,
    PrSum REAL NOT NULL DEFAULT 0,
    OSTSUM REAL NOT NULL DEFAULT 0,
    SL4538 REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (God, Mes)
);
