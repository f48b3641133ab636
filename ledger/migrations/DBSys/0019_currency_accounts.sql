-- The register of currency accounts revalued at month end: the account, the analytic level whose
-- code is the currency's number, and whether its balances are an asset or a liability.
CREATE TABLE IF NOT EXISTS Val_Smetki (
    Smetka VARCHAR(6) COLLATE BG NOT NULL PRIMARY KEY,
    NivoValuta SMALLINT NOT NULL CHECK (NivoValuta BETWEEN 1 AND 5),
    Type VARCHAR(10) COLLATE BG NOT NULL CHECK (Type IN ('Актив', 'Пасив'))
);
