-- The menu tree of a new installation: groups, sub-menus and features with their texts.
-- A menu caption reads "<id>. <text>".
INSERT INTO SVIRAL1 (SVIRAL1_id, SVIRAL1_Text, SVIRAL1_TextGB) VALUES
    (1, 'Документи', 'Documents'),
    (2, 'Обработки', 'Processing'),
    (3, 'Справки', 'Reports'),
    (4, 'Картотеки и настройки', 'Card files and settings'),
    (5, 'Експорт', 'Export'),
    (6, 'Администриране', 'Administration');

INSERT INTO SVIRAL2 (SVIRAL1_id, SVIRAL2_id, SVIRAL2_Text, SVIRAL2_TextGB) VALUES
    (1, 703, 'Продажби', 'Sales'),
    (1, 704, 'Покупки', 'Purchases'),
    (1, 705, 'Складови документи', 'Warehouse documents'),
    (1, 805, 'Обмен и осчетоводяване', 'Exchange and posting'),
    (4, 702, 'Основни картотеки', 'Main card files'),
    (4, 802, 'Фирма, сметкоплан и настройки', 'Firm, chart of accounts and settings'),
    (5, 50, 'Експорт на данни', 'Data export'),
    (6, 60, 'Потребители и права', 'Users and rights'),
    (6, 999, 'Сервиз', 'Service');

INSERT INTO SVIRAL3 (SVIRAL1_id, SVIRAL2_id, SVIRAL3_id, SVIRAL3_Text, SVIRAL3_TextGB) VALUES
    (1, 703, 610, 'Заявка за доставка на стоки', 'Order for delivery of goods'),
    (1, 703, 789, 'Издаване на фактура с отстъпки', 'Sales invoice with discounts'),
    (1, 704, 725, 'Фактура - покупки', 'Purchase invoice'),
    (1, 705, 301, 'Преместване от склад в склад', 'Transfer between warehouses'),
    (1, 705, 302, 'Искане за разход', 'Issue request'),
    (1, 705, 303, 'Складова разписка за получаване', 'Warehouse receipt'),
    (1, 805, 888, 'Осчетоводяване на документи', 'Posting of documents'),
    (4, 702, 755, 'Картотека материали и стоки', 'Materials and goods'),
    (4, 702, 777, 'Картотека - Контрагенти', 'Customers and suppliers'),
    (4, 802, 803, 'Информация за фирмата', 'Firm data'),
    (4, 802, 804, 'Сметкоплан', 'Chart of accounts'),
    (4, 802, 855, 'Счетоводна година и разрешен период', 'Accounting year and allowed period'),
    (5, 50, 555, 'Дневник на въведените документи', 'Journal of entered documents'),
    (6, 60, 600, 'Нов потребител', 'New user'),
    (6, 60, 650, 'Права на потребителите', 'User rights'),
    (6, 60, 670, 'Изтриване на потребител', 'Delete a user'),
    (6, 999, 9999, 'Проверка за нова версия', 'Check for a new version');
