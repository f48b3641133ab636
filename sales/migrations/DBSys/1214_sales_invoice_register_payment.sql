-- The payment way's name of a registered sales invoice, filled from its posted head by the
-- register's repair pass.
ALTER TABLE F_PROD ADD COLUMN NachPl VARCHAR(80) COLLATE BG NOT NULL DEFAULT '';
