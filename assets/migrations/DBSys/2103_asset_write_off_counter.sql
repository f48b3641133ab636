-- The number counter of the write-offs of assets (715), shaped as the other document counters,
-- with its first row.
CREATE TABLE DA_OTPCount (
    NUMFakt BIGINT NOT NULL DEFAULT 0,
    NUM1 BIGINT NOT NULL DEFAULT 0,
    OVR1 TEXT NOT NULL DEFAULT '',
    OVR2 TEXT NOT NULL DEFAULT '',
    REs1 TEXT NOT NULL DEFAULT '',
    REs2 TEXT NOT NULL DEFAULT '',
    LastDate1 VARCHAR(10) NOT NULL DEFAULT '',
    LastDate2 VARCHAR(10) NOT NULL DEFAULT '',
    Nom INTEGER PRIMARY KEY
);
INSERT INTO DA_OTPCount (NUMFakt) VALUES (0);
