-- The receiving warehouse's materially responsible person of a transfer with import (309), by
-- which the transfer reports filter.
ALTER TABLE MPreVnos ADD COLUMN MOL2 VARCHAR(20) COLLATE BG NOT NULL DEFAULT '';
