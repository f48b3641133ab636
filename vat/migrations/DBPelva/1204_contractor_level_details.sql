-- The address and VAT number of a code of the contractor level, which the VAT row dialogs show
-- when contractors are kept as an analytic level.
ALTER TABLE Man ADD COLUMN MAN_Plus VARCHAR(120) COLLATE BG;
ALTER TABLE Man ADD COLUMN MAN_Plus1 VARCHAR(20) COLLATE BG;
