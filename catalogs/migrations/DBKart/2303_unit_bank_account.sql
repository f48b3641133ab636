-- The bank account of a unit (an Id of BankSSm): the invoices of the unit's service contracts
-- name its bank.
ALTER TABLE Zvena ADD COLUMN S3 VARCHAR(10) COLLATE BG;
