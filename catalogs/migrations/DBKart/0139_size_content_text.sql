-- The size entry's content text, which the weighed-goods label prints in place of the entry's
-- name when it is filled.
ALTER TABLE Size ADD COLUMN LDSC VARCHAR(250) COLLATE BG;
