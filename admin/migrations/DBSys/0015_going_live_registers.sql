-- The registers of the documents that the initialisation before going live erases with them
-- (their owners register them as erased before going live), and the counters it starts again
-- at the numbers a new firm starts from.
INSERT INTO TbEmpt (AliasName, TableName, DelFlag) VALUES
    ('DbSysD', 'S_VD_DK', 1), ('DbSysD', 'S_VS_DK', 1),
    ('DBSys', 'F_PROD', 1), ('DBSys', 'F_Oferti', 1), ('DBSys', 'F_Zaiavki', 1),
    ('DBSys', 'F_ExpNote', 1), ('DBSys', 'F_Proformi', 1), ('DBSys', 'F_DostOferti', 1),
    ('DBSys', 'F_DostZaiavki', 1), ('DBSys', 'F_stokBilla', 1), ('DBSys', 'S_ProtVal', 1),
    ('DBSys', 'F_Dost', 1), ('DBSys', 'MGarKarti', 1), ('DBSys', 'ZaiaveniKol', 1),
    ('DBSys', 'Prem_Skl', 1), ('DBSys', 'MPre', 1), ('DBSys', 'MPreVnos', 1),
    ('DBSys', 'MPreKlon', 1), ('DBSys', 'MPreDZ', 1), ('DBSys', 'MIsk', 1), ('DBSys', 'MSkr', 1),
    ('DBSys', 'MpreCode', 1), ('DBSys', 'Prem_Code', 1), ('DBSys', 'MOpis', 1),
    ('DBSys', 'MRazpad', 1), ('DBSys', 'ConsiProtBAck', 1), ('DBSys', 'S_ProtBack', 1),
    ('DBSys', 'S_ProtIzp', 1), ('DBSys', 'F_PackList', 1), ('DBSys', 'F_PrnBarCode', 1),
    ('DBSys', 'Prom_Cen', 1),
    ('DBSys', 'PKOLv', 1), ('DBSys', 'RKOLv', 1), ('DBSys', 'PreRKOLv', 1),
    ('DBSys', 'S_ValPKO', 1), ('DBSys', 'S_ValRKO', 1), ('DBSys', 'MQuickPay', 1),
    ('DBSys', 'MAvOtchet', 1), ('DBSys', 'MValOtchet', 1),
    ('DBSys', 'ABankIzvlLv', 1), ('DBSys', 'ABankIzvl', 1), ('DBSys', 'ABankRedsLv', 1),
    ('DBSys', 'ABankReds', 1), ('DBSys', 'MIzvl', 1), ('DBSys', 'MIzvlVal', 1),
    ('DBSys', 'DDSPROD_EURO', 1), ('DBSys', 'S_DDDS', 1), ('DBSys', 'DDSPROD_BACKUP', 1),
    ('DBSys', 'S_DDDS_BACKUP', 1), ('DBSys', 'DDSDeklar', 1), ('DBSys', 'INTRASTAT', 1),
    ('DBSys', 'PrtDost', 1), ('DBSys', 'ProtCh82_al5', 1), ('DBSys', 'ConsiPrt', 1),
    ('DBSys', 'DostaveniKol', 1);

INSERT INTO TbNumInit (AliasName, TableName, "Text", FirstValue) VALUES
    ('DBSys', 'SYS_VD', 'Архивни номера на документите', 0),
    ('DBSys', 'NumFakt_Prod', 'Фактури за продажба', 0),
    ('DBSys', 'numfakt_proformi', 'Проформа фактури', 0),
    ('DBSys', 'num_oferti', 'Оферти', 0),
    ('DBSys', 'Num_Zaiavki', 'Заявки', 0),
    ('DBSys', 'num_ExpNote', 'Експедиционни бележки', 0),
    ('DBSys', 'num_DostOferti', 'Оферти на доставчици', 0),
    ('DBSys', 'num_DostZaiavki', 'Заявки към доставчици', 0),
    ('DBSys', 'Num_Prot', 'Протоколи', 0);
