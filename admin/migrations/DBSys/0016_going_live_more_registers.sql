-- The registers that the initialisation before going live erases besides (their owners register
-- them as erased before going live): the shop's, the production's with the furniture maker's
-- planning, the contracts', the fixed assets' movements, the print history, the closed VAT and
-- art. 90(2) months and the used protocol numbers; and the counters it starts again. A row the
-- administrator already listed (6/75/749) is kept as it is.
INSERT INTO TbEmpt (AliasName, TableName, DelFlag) VALUES
    ('DBSys', 'MMagazin', 1), ('DBSys', 'MMagazinOTC', 1), ('DBSys', 'MMagazinPrem', 1),
    ('DBSys', 'MMagazinBack', 1),
    ('DBSys', 'F_Komplekt', 1), ('DBProd', 'Prod_Plan', 1), ('DBProd', 'F_PackOrders', 1),
    ('DBProd', 'OP', 1), ('DBProd', 'OtchPro', 1), ('DBProd', 'OtPrNds', 1),
    ('DBProd', 'Prod_Kurs', 1), ('DBProd', 'F_QualityCheck', 1), ('DBProd', 'QualityState', 1),
    ('DBProd', 'F_QualityMarks', 1), ('DBProd', 'F_Measurements', 1),
    ('DBProd', 'PROD_RESERVE', 1), ('DBProd', 'PROD_SEMI1', 1), ('DBProd', 'Prod_Semi2', 1),
    ('DBProd', 'Prod_Masiv', 1), ('DBProd', 'Prod_Ramki', 1), ('DBProd', 'Prod_Exped', 1),
    ('DBSys', 'EmDogowori', 1), ('DBSys', 'DOGU_ACTIVNI_PREV', 1),
    ('DBSys', 'ORDER_CORRECTION_PREV', 1), ('DBSys', 'Reserve', 1),
    ('DBSys', 'DA_PV', 1), ('DBSys', 'DA_Otp', 1), ('DBSys', 'DA_Prem', 1),
    ('DBSys', 'S_PRN_A', 1), ('DbSysA', 'S_PRN_A', 1),
    ('DBSys', 'DDSFINISH', 1), ('DBSys', 'ProtCh90_al2_Finish', 1), ('DBSys', 'Num_VOPProt', 1)
ON CONFLICT DO NOTHING;

INSERT INTO TbNumInit (AliasName, TableName, "Text", FirstValue) VALUES
    ('DBSys', 'MMagazinCount', 'Доставки в магазин', 0),
    ('DBSys', 'MMagazinOTCCount', 'Отчети за продажби от магазин', 0),
    ('DBSys', 'MMagazinPremCount', 'Прехвърляне между магазини', 0),
    ('DBSys', 'Mag_Back', 'Връщане от магазин в склад', 0),
    ('DBSys', 'Num_EFaktura', 'Протоколи за експорт на е-фактури', 0),
    ('DBSys', 'DA_PVCount', 'Въвеждане в експлоатация на ДА', 0),
    ('DBSys', 'DA_OTPCount', 'Отписване на ДА', 0),
    ('DBSys', 'DA_PremCount', 'Преместване на ДА', 0),
    ('DBSys', 'TRANSPORT_PROT', 'Протоколи за превозни средства', 0)
ON CONFLICT DO NOTHING;
