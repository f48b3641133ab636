-- The day a registered sales invoice was handed to the e-invoicing service; null while it has
-- not been exported.
ALTER TABLE F_PROD ADD COLUMN Ext DATE;
