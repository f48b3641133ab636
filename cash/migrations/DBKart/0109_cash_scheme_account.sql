-- The cash account in leva of the receipts' posting schemes, rewritten from the settings page
-- "Каса II" (its first six characters); the intermediate account MSmetka stays as it is.
ALTER TABLE PKON501 ADD COLUMN Smetka VARCHAR(6) COLLATE BG;
