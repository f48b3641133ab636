-- The temporary customs declaration's VAT payer flag (DDS of the first row).
CREATE TABLE ParamSK (
    Id INTEGER NOT NULL PRIMARY KEY,
    DDS BOOLEAN NOT NULL DEFAULT 0
);

INSERT INTO ParamSK (Id, DDS) VALUES (1, 0);
