-- The country of origin of a material in its extended card, printed on the Billa goods receipt.
ALTER TABLE ExtendMat ADD COLUMN Cntr VARCHAR(40) COLLATE BG;
