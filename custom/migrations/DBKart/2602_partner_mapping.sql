-- The warehouses a customer of a customer group may be served from, and the goods groups of
-- each warehouse (a comma-separated list of MatGr codes; ALLGR 1 for all of them). Written by
-- the mapping window (4/701/789), read by the partner's exchange.
CREATE TABLE GorvuGrp (
    CS_ID VARCHAR(20) COLLATE BG NOT NULL,
    GR_ID VARCHAR(20) COLLATE BG NOT NULL,
    SKL VARCHAR(50) COLLATE BG NOT NULL,
    ST_GR VARCHAR(200) COLLATE BG,
    ALLGR SMALLINT,
    PRIMARY KEY (CS_ID, GR_ID, SKL)
);
