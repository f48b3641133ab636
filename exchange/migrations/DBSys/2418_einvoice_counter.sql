-- The counter of the e-invoice export protocols (5567): one row, the last number in NUMFakt, in
-- the shape of the other document counters.
CREATE TABLE Num_EFaktura (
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
INSERT INTO Num_EFaktura (NUMFakt) VALUES (0);
