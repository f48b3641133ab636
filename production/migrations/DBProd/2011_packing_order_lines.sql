-- A packing order holds one F_PackOrders row per line (customer, order, product), so the
-- number alone no longer keys the table; the rows stored before are kept.
CREATE TABLE F_PackOrders_Lines (
    NDoc VARCHAR(20) COLLATE BG NOT NULL,
    DataSch DATE,
    ZNum VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    CustID VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    MatID VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    MaxOnPal INTEGER NOT NULL DEFAULT 0,
    PackID VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    RecID VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Packed BOOLEAN,
    Sar1 BIGINT NOT NULL DEFAULT 0,
    Sar2 BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (NDoc, CustID, ZNum, MatID)
);
INSERT INTO F_PackOrders_Lines (NDoc, DataSch, ZNum, CustID, MaxOnPal, PackID, RecID, Packed)
    SELECT NDoc, DataSch, ZNum, CustID, MaxOnPal, PackID, RecID, Packed FROM F_PackOrders;
DROP TABLE F_PackOrders;
ALTER TABLE F_PackOrders_Lines RENAME TO F_PackOrders;
CREATE INDEX F_PackOrders_Data ON F_PackOrders (DataSch);
