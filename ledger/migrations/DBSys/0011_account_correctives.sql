-- The correctives of account paths: SmStr is an account with its analytic codes joined by "/"
-- (inner empty codes kept, the trailing "/" dropped), Korektiv the corrective kept for it.
CREATE TABLE IF NOT EXISTS SKor (
    SmStr VARCHAR(120) COLLATE BG NOT NULL PRIMARY KEY,
    Korektiv VARCHAR(60) COLLATE BG NOT NULL DEFAULT ''
);
