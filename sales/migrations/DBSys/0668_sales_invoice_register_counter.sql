-- The invoice counter of a registered sales invoice: 0 for the first counter, 1 for the second.
ALTER TABLE F_PROD ADD COLUMN Counter INTEGER NOT NULL DEFAULT 0;
