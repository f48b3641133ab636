-- The VAT of each registered sales invoice, which the check of the VAT ledger against the
-- postings compares with the posted VAT.
ALTER TABLE F_PROD ADD COLUMN DDS REAL NOT NULL DEFAULT 0;
