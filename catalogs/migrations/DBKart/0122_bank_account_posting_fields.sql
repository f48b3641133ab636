-- What the bank statements read of the bank catalogues: the firm's default bank (DefFl), and of
-- a bank account its name, its account in the chart with the number it is known by, and the
-- analytic levels of that account that hold the bank, the account, the balance and the currency.
ALTER TABLE Banks ADD COLUMN DefFl BOOLEAN NOT NULL DEFAULT 0;
ALTER TABLE BankSSm ADD COLUMN Name VARCHAR(40) COLLATE BG;
ALTER TABLE BankSSm ADD COLUMN Smetka VARCHAR(10) COLLATE BG;
ALTER TABLE BankSSm ADD COLUMN Num VARCHAR(20) COLLATE BG;
ALTER TABLE BankSSm ADD COLUMN NivoBanka INTEGER;
ALTER TABLE BankSSm ADD COLUMN NivoSmetka INTEGER;
ALTER TABLE BankSSm ADD COLUMN NivoZaSaldo INTEGER;
ALTER TABLE BankSSm ADD COLUMN NivoValuta INTEGER;
