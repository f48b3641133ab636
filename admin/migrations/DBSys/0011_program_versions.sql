-- The versions of the program that worked with the firm, each with the time of its first login,
-- and the change notes of each version, one line per row (users 1: the notes for the support,
-- shown in red behind the history's hidden switch).
CREATE TABLE Version (
    Ver VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    VerDate TIMESTAMP NOT NULL
);
CREATE TABLE VerHistory (
    Ver VARCHAR(20) COLLATE BG NOT NULL,
    VerDate DATE NOT NULL,
    users BOOLEAN NOT NULL DEFAULT 0,
    History VARCHAR(250) COLLATE BG
);
CREATE INDEX VerHistory_Ver ON VerHistory (Ver, VerDate, users);
INSERT INTO VerHistory (Ver, VerDate, users, History) VALUES
    ('5.0.12.045', '2026-12-31', 0, 'Магазин: доставка, връщане в склад и прехвърляне между магазини.'),
    ('5.0.12.045', '2026-12-31', 0, 'Администриране: потребители и права, настройки на пощата.'),
    ('5.0.12.045', '2026-12-31', 0, 'Обмен на данни: внос на картотеки от XML файлове.'),
    ('5.0.12.045', '2026-12-31', 0, 'Мерни единици за Метро (4.701.799).'),
    ('5.0.12.045', '2026-12-31', 1, 'Кодът за достъп се задава при първото му поискване.');
