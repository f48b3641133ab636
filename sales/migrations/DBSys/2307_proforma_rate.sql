-- The exchange rate of a proforma's amount; 0 where none was written.
ALTER TABLE F_Proformi ADD COLUMN ValKurs REAL NOT NULL DEFAULT 0;
