-- The rate a currency was last used at by the windows that convert into it (the budget); empty
-- until one is entered, read as 1.
ALTER TABLE Wid_Valuta ADD COLUMN Kurs REAL;
