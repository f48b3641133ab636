-- The document type of a posted sales invoice (789, 788, 787, ...): the reprint by number
-- prints 787 and 788 from their posted rows.
ALTER TABLE F_PROD ADD COLUMN Ned INTEGER NOT NULL DEFAULT 0;
