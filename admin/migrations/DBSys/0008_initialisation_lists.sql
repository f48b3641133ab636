-- What the initialisation of a firm before it goes live erases and numbers anew: TbEmpt lists
-- the tables whose rows are erased (when DelFlag is set), TbNumInit the counter tables whose
-- counter starts again at FirstValue. A new firm erases the daily and the archive arrays.
CREATE TABLE TbEmpt (
    AliasName VARCHAR(20) NOT NULL,
    TableName VARCHAR(40) NOT NULL,
    DelFlag BOOLEAN NOT NULL DEFAULT 1,
    PRIMARY KEY (AliasName, TableName)
);

CREATE TABLE TbNumInit (
    AliasName VARCHAR(20) NOT NULL,
    TableName VARCHAR(40) NOT NULL,
    "Text" VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    FirstValue BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (AliasName, TableName)
);

INSERT INTO TbEmpt (AliasName, TableName, DelFlag) VALUES
    ('DbSysD', 'SYS_VD_D', 1), ('DbSysD', 'SYS_VR_D', 1), ('DbSysD', 'SYS_VS_D', 1),
    ('DbSysD', 'S_MST_D', 1), ('DbSysD', 'S_OV_D', 1), ('DbSysD', 'S_GK_D', 1),
    ('DbSysD', 'S_AMS_D', 1), ('DbSysD', 'S_AMK_D', 1),
    ('DbSysA', 'SYS_VD_A', 1), ('DbSysA', 'SYS_VR_A', 1), ('DbSysA', 'SYS_VS_A', 1),
    ('DbSysA', 'S_MST_A', 1), ('DbSysA', 'S_OV_A', 1), ('DbSysA', 'S_GK_A', 1),
    ('DbSysA', 'S_AMS_A', 1), ('DbSysA', 'S_AMK_A', 1);
