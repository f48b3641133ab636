-- The headings of the turnover sheet from the start of the year in the other languages: row 1
-- English, row 2 the alternative language (kept as the firm writes it).
CREATE TABLE Oborotna_Lang (
    Kod INTEGER NOT NULL PRIMARY KEY,
    Balans VARCHAR(80) COLLATE BG,
    God VARCHAR(30) COLLATE BG,
    Mes VARCHAR(30) COLLATE BG,
    Suma VARCHAR(40) COLLATE BG,
    Aktiv VARCHAR(40) COLLATE BG,
    Pasiv VARCHAR(40) COLLATE BG,
    TekGod VARCHAR(40) COLLATE BG,
    PreGod VARCHAR(40) COLLATE BG,
    Razdeli VARCHAR(40) COLLATE BG
);

INSERT INTO Oborotna_Lang (Kod, Balans, God, Mes, Suma, Aktiv, Pasiv, TekGod, PreGod, Razdeli)
VALUES
    (1, 'TURNOVER SHEET FROM THE BEGINNING OF THE YEAR', 'Year:', 'Month:', 'Account',
     'Opening balance of the year', 'Opening balance of the month', 'Turnovers of the month',
     'Turnovers from the beginning of the year', 'Current balance'),
    (2, 'ОБОРОТНА ВЕДОМОСТ ОТ НАЧАЛОТО НА ГОДИНАТА', 'Година:', 'Месец:', 'Балансова сметка',
     'Салдо в нач. на годината', 'Салдо в нач. на месеца', 'Обороти за месеца',
     'Обороти от нач. на годината', 'Салдо в момента');
