-- The values of an order's register row that a header correction (612, 712) replaced, kept
-- under the correction's archive numbers until it is reversed.
CREATE TABLE ORDER_CORRECTION_PREV (
    SAR1 BIGINT NOT NULL,
    SAR2 BIGINT NOT NULL,
    NED INTEGER NOT NULL,
    NDoc VARCHAR(20) COLLATE BG NOT NULL,
    ExpDate DATE,
    DeliveryDate DATE,
    PPC_Nom VARCHAR(40) COLLATE BG,
    PPC_Date DATE,
    DeliveryAddr VARCHAR(250) COLLATE BG,
    PodID VARCHAR(20) COLLATE BG,
    DeliveryCondt VARCHAR(100) COLLATE BG,
    Remark VARCHAR(250) COLLATE BG,
    ZState INTEGER,
    ZState_RDT DATE,
    ZState_Usr INTEGER,
    PRIMARY KEY (SAR1, SAR2)
);
