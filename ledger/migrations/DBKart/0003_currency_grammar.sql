-- The grammar of amounts in words: a currency's name after one ("лев"), the gender of its name
-- ("м", "ж" or "с"; "един", "една", "едно" agree with it) and its fraction unit's name after 01
-- ("стотинка"). Filled for the currencies a new firm has, where their names are unchanged.
ALTER TABLE Wid_Valuta ADD COLUMN Text_Edn VARCHAR(40) COLLATE BG;
ALTER TABLE Wid_Valuta ADD COLUMN Text_DropEdn VARCHAR(40) COLLATE BG;
ALTER TABLE Wid_Valuta ADD COLUMN Rod VARCHAR(1) COLLATE BG;

UPDATE Wid_Valuta SET Text_Edn = 'лев', Rod = 'м' WHERE Text_Text = 'лева';
UPDATE Wid_Valuta SET Text_Edn = 'евро', Rod = 'с' WHERE Text_Text = 'евро';
UPDATE Wid_Valuta SET Text_Edn = 'щатски долар', Rod = 'м' WHERE Text_Text = 'щатски долара';
UPDATE Wid_Valuta SET Text_DropEdn = 'стотинка' WHERE Text_Drop = 'стотинки';
UPDATE Wid_Valuta SET Text_DropEdn = 'евроцент' WHERE Text_Drop = 'евроцента';
UPDATE Wid_Valuta SET Text_DropEdn = 'цент' WHERE Text_Drop = 'цента';
