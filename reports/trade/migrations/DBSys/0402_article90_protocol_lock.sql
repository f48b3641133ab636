-- The months whose protocol under art. 90(2) is posted: one row per month with the archive
-- numbers of its document (type 998), written in that document's save.
CREATE TABLE ProtCh90_al2_Finish (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    Sar1 BIGINT NOT NULL DEFAULT 0,
    Sar2 BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Mesec)
);
