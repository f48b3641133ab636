-- The ledgers' structure templates keep the ledgers' columns: the market, VAT, total and eco-tax
-- amounts of the current ledger, the eco-tax of the older one.
ALTER TABLE Struct_DDSProd_euro ADD COLUMN PazSum REAL;
ALTER TABLE Struct_DDSProd_euro ADD COLUMN DDSSum REAL;
ALTER TABLE Struct_DDSProd_euro ADD COLUMN ObSum REAL;
ALTER TABLE Struct_DDSProd_euro ADD COLUMN EkoTaxa REAL;
ALTER TABLE SS_DDDS ADD COLUMN EkoTaxa REAL;
